/*
 * Writes sprite placements as attributes of an XML tree built in memory, then saves it in one go.
 * Elements follow the order of the list, and an empty list still gives a file with a bare root.
 */
#include "tools/art/SpriteSetFile.h"

#include <tinyxml2.h>

#include <stdexcept>

namespace Vermora::Art
{
void WriteSpriteSetFile(const std::vector<Placement>& placements, const std::filesystem::path& path)
{
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement("sprites");
    document.InsertEndChild(root);
    for (const Placement& placement : placements)
    {
        // The document owns the elements it creates, so nothing is deleted here.
        tinyxml2::XMLElement* sprite = document.NewElement("sprite");
        sprite->SetAttribute("name", placement.name.c_str());
        sprite->SetAttribute("x", placement.x);
        sprite->SetAttribute("y", placement.y);
        sprite->SetAttribute("width", placement.width);
        sprite->SetAttribute("height", placement.height);
        sprite->SetAttribute("center-offset-x", double(placement.pivot.x));
        sprite->SetAttribute("center-offset-y", double(placement.pivot.y));
        root->InsertEndChild(sprite);
    }
    // tinyxml2 reports a failed save by its return code, which becomes an exception here.
    if (document.SaveFile(path.string().c_str()) != tinyxml2::XML_SUCCESS)
        throw std::runtime_error("Can't write " + path.string());
}
} // namespace Vermora::Art

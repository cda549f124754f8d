#include "DrawEngine/SpriteSetFile.h"

#include "common/Exception.h"
#include "common/GameFiles.h"
#include "common/XmlHelpers.h"
#include "engine/base/Exception.h"

#include <tinyxml2.h>

namespace Vermora::Graphics
{
namespace
{
struct MissingValue
{
};

int32_t RequiredInt(const tinyxml2::XMLElement* element, const char* name)
{
    const char* text = element->Attribute(name);
    if (!text)
        throw MissingValue();
    return ParseInt(text);
}

float RequiredFloat(const tinyxml2::XMLElement* element, const char* name)
{
    float value = 0;
    if (!element->Attribute(name) || !ReadXmlFloat(element, name, value))
        throw MissingValue();
    return value;
}

// The first child of that name and every element after it.
template <typename Visit> void ForEachFrom(const tinyxml2::XMLElement* parent, const char* firstName, Visit visit)
{
    for (const tinyxml2::XMLElement* element = parent->FirstChildElement(firstName); element;
         element = element->NextSiblingElement())
        visit(element);
}

SpriteDef ReadDef(const tinyxml2::XMLElement* element)
{
    SpriteDef def;
    const char* name = element->Attribute("name");
    if (!name)
        throw MissingValue();
    def.name = name;
    def.x = RequiredInt(element, "x");
    def.y = RequiredInt(element, "y");
    def.width = RequiredInt(element, "width");
    def.height = RequiredInt(element, "height");
    def.centreOffsetX = RequiredFloat(element, "center-offset-x");
    def.centreOffsetY = RequiredFloat(element, "center-offset-y");
    if (element->Attribute("direction"))
        ReadXmlFloat(element, "direction", def.direction);
    if (const tinyxml2::XMLElement* mesh = element->FirstChildElement("mesh"))
        ForEachFrom(mesh, "polygon", [&](const tinyxml2::XMLElement* polygon) {
            const char* const Corners[3][2] = {{"x1", "y1"}, {"x2", "y2"}, {"x3", "y3"}};
            for (const auto& corner : Corners)
            {
                float x = float(RequiredInt(polygon, corner[0]));
                float y = float(RequiredInt(polygon, corner[1]));
                def.mesh.push_back({x, y, x, y});
            }
        });
    return def;
}
} // namespace

SpriteSet ReadSpriteSetFile(GameFiles& files, const std::string& name)
{
    std::string failure = "Can't read sprite set file '" + name + "'.";
    SpriteSet set;
    try
    {
        tinyxml2::XMLDocument document;
        if (!files.LoadXml(document, name))
            throw MissingValue();
        const tinyxml2::XMLElement* root = document.FirstChildElement("sprites");
        if (!root)
            throw MissingValue();
        ForEachFrom(root, "sprite", [&](const tinyxml2::XMLElement* element) { set.Add(ReadDef(element)); });
    }
    catch (const MissingValue&)
    {
        throw Common::Exception(failure);
    }
    catch (const Common::Exception&)
    {
        throw Common::Exception(failure);
    }
    catch (Corvane::Exception* error)
    {
        Corvane::ptr<Corvane::Exception> owned = Corvane::ptr<Corvane::Exception>::FromRaw(error);
        throw Common::Exception(failure);
    }
    return set;
}
} // namespace Vermora::Graphics

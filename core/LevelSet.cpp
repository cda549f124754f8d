/*
 * Turns the XML level list into level records and finds them by key. Loading walks two groups and
 * appends both to one container, while a second list notes the positions of the single levels.
 * Each record is built from its own element: the file names come from one base path, and absent
 * follow-up keys fall back to the level's own key. Lookups hand out pointers into the container,
 * which stay valid because appending to a deque moves no element.
 */
#include "core/LevelSet.h"

#include "common/Exception.h"
#include "common/GameFiles.h"
#include "common/XmlHelpers.h"

#include <tinyxml2.h>

namespace Vermora
{

namespace
{

// The first "level" child and every element after it, whatever its name.
template <class Visit> void ForEachLevel(const tinyxml2::XMLElement* group, Visit visit)
{
    // Either group may be absent from the file; it then adds no levels.
    if (!group)
        return;
    for (const tinyxml2::XMLElement* element = group->FirstChildElement("level"); element;
         element = element->NextSiblingElement())
        visit(element);
}

} // namespace

void LevelSet::Load(GameFiles& files, const std::string& path)
{
    tinyxml2::XMLDocument document;
    (void)files.LoadXml(document, path);
    const tinyxml2::XMLElement* root = document.FirstChildElement("levels");
    if (!root)
        throw Common::Exception("Wrong format of level list '" + path + "': there is no root element 'levels'");
    ForEachLevel(root->FirstChildElement("service-levels"),
                 [this](const tinyxml2::XMLElement* element) { levels.push_back(ReadLevel(element)); });
    ForEachLevel(root->FirstChildElement("single-levels"),
                 [this](const tinyxml2::XMLElement* element)
                 {
                     levels.push_back(ReadLevel(element));
                     // The position is taken after the append: with 3 service levels loaded before
                     // it, the first single level gets 3.
                     singleLevels.push_back(uint32_t(levels.size() - 1));
                 });
}

LevelInfo LevelSet::ReadLevel(const tinyxml2::XMLElement* element)
{
    LevelInfo level;
    std::string path;
    ReadXmlString(element, "key", level.key);
    ReadXmlString(element, "title-key", level.titleKey);
    ReadXmlString(element, "description-key", level.descriptionKey);
    ReadXmlString(element, "number", level.number);
    ReadXmlString(element, "next-level-key", level.nextLevelKey);
    ReadXmlString(element, "next-level-key-on-loose", level.nextLevelKeyOnLoss);
    ReadXmlString(element, "path", path);
    level.mapPath = path + ".xml";
    level.scriptPath = path + ".lua";
    level.infoBase = path + "_info";
    level.dialoguesBase = path + "_dialogues";
    level.constantsBase = path + "_consts";
    // Must follow the reading of the key, which it copies.
    if (level.nextLevelKey.empty())
        level.nextLevelKey = level.key;
    if (level.nextLevelKeyOnLoss.empty())
        level.nextLevelKeyOnLoss = level.key;
    return level;
}

LevelInfo* LevelSet::Find(const std::string& key)
{
    for (LevelInfo& level : levels)
        if (level.key == key)
            return &level;
    return nullptr;
}

} // namespace Vermora

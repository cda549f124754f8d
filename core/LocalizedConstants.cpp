/*
 * Holds the texts of every language in memory and looks a key up in the language current at the
 * time of the call, so a language change needs no reload. Common and level texts live in two rows
 * of maps, indexed by the position in the language list. One reader fills both rows, either at
 * once or, for common texts, through queued tasks that load one language each.
 */
#include "core/LocalizedConstants.h"

#include "common/Exception.h"
#include "common/GameFiles.h"
#include "common/XmlHelpers.h"
#include "core/Languages.h"

#include <tinyxml2.h>

namespace Vermora
{

// The number of maps is fixed here; languages added to the list later get none.
LocalizedConstants::LocalizedConstants(GameFiles& files)
    : common(LanguageCount(), TextMap{{"", ""}}), level(LanguageCount(), TextMap{{"", ""}}), files(files)
{
}

std::string LocalizedConstants::Get(const std::string& key) const
{
    uint32_t language = CurrentLanguage();
    if (language < common.size())
    {
        if (auto found = common[language].find(key); found != common[language].end())
            return found->second;
        if (auto found = level[language].find(key); found != level[language].end())
            return found->second;
    }
    throw Common::Exception("There is no constant '" + key + "'");
}

void LocalizedConstants::LoadCommon(const std::string& base)
{
    for (uint32_t language = 0; language < common.size(); ++language)
        LoadItems(common[language], PathOf(base, language));
}

void LocalizedConstants::LoadLevel(const std::string& base)
{
    for (uint32_t language = 0; language < level.size(); ++language)
        LoadItems(level[language], PathOf(base, language));
}

void LocalizedConstants::QueueCommon(Common::TaskQueue& queue, const std::string& base)
{
    // The task copies the base but holds only a pointer to this object, which must stay alive
    // until the task has run.
    for (uint32_t language = 0; language < common.size(); ++language)
        queue.Push([this, language, base] { LoadCommonForLanguage(language, base); });
}

void LocalizedConstants::LoadCommonForLanguage(uint32_t language, const std::string& base)
{
    LoadItems(common.at(language), PathOf(base, language));
}

void LocalizedConstants::ClearLevel()
{
    for (TextMap& map : level)
        map.clear();
}

void LocalizedConstants::LoadItems(TextMap& map, const std::string& path)
{
    tinyxml2::XMLDocument document;
    (void)files.LoadXml(document, path);
    const tinyxml2::XMLElement* root = document.FirstChildElement("items");
    if (!root)
        throw Common::Exception("Error format of constant file '" + path + "'");
    for (const tinyxml2::XMLElement* item = root->FirstChildElement("item"); item; item = item->NextSiblingElement())
    {
        const char* key = item->Attribute("key");
        // Items are stored one by one, so those before a keyless item remain in the map when this
        // throws.
        if (!key)
            throw Common::Exception("Error format of constant file '" + path + "'");
        map[key] = GetElementText(item);
    }
}

std::string LocalizedConstants::PathOf(const std::string& base, uint32_t language) const
{
    return base + "_" + LanguageCode(language) + ".xml";
}

} // namespace Vermora

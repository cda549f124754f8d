/*
 * Keeps one process-wide list of language codes and the index of the current one. The list is read
 * from an XML file, and a code's position in it is the number by which callers refer to that
 * language, so the file's order decides the numbering. The index starts at 0 and is checked
 * against the list when it is set.
 */
#include "core/Languages.h"

#include "common/Exception.h"
#include "common/GameFiles.h"
#include "common/XmlHelpers.h"

#include <tinyxml2.h>

#include <algorithm>
#include <vector>

namespace Vermora
{

namespace
{

std::vector<std::string> languages;
uint32_t currentLanguage = 0;

} // namespace

void LoadLanguages(const std::string& path, GameFiles& files)
{
    tinyxml2::XMLDocument document;
    (void)files.LoadXml(document, path);
    const tinyxml2::XMLElement* root = document.FirstChildElement("languages");
    if (!root)
        throw Common::Exception("Error format of languages file '" + path + "'");
    // Cleared only once the root is found, so a file without it leaves the earlier list in place.
    languages.clear();
    for (const tinyxml2::XMLElement* element = root->FirstChildElement("language"); element;
         element = element->NextSiblingElement())
        languages.push_back(GetElementText(element));
}

uint32_t LanguageIndex(const std::string& code)
{
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == code)
            return uint32_t(i);
    throw Common::Exception("Unknown language");
}

bool IsKnownLanguage(const std::string& code)
{
    return std::find(languages.begin(), languages.end(), code) != languages.end();
}

std::string LanguageCode(uint32_t index)
{
    if (index >= languages.size())
        throw Common::Exception("Unknown language");
    return languages[index];
}

uint32_t LanguageCount()
{
    return uint32_t(languages.size());
}

uint32_t CurrentLanguage()
{
    return currentLanguage;
}

void SetCurrentLanguage(uint32_t index)
{
    // An empty list rejects 0 too, so loading has to come first.
    if (index >= languages.size())
        throw Common::Exception("Unknown language");
    currentLanguage = index;
}

} // namespace Vermora

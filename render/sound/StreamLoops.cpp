/*
 * Reads a stream's loop description from XML into the list that SoundEngine steps through in
 * document order, raising one format error for whatever does not fit.
 */
#include "render/sound/StreamLoops.h"

#include "common/Exception.h"
#include "common/XmlHelpers.h"

#include <tinyxml2.h>

#include <cstring>

namespace Vermora
{
namespace
{
[[noreturn]] void RaiseFormatError(const std::string& path)
{
    throw Common::Exception("Неправильный формат файла-описателя лупов '" + path + "'");
}

// The initial 0 is never returned for a missing or unreadable attribute, as both cases raise.
int32_t ReadLoopValue(const tinyxml2::XMLElement* element, const char* name, const std::string& path)
{
    int32_t value = 0;
    if (!element->Attribute(name) || !ReadXmlInt(element, name, value))
        RaiseFormatError(path);
    return value;
}
} // namespace

StreamLoops ReadStreamLoops(const tinyxml2::XMLDocument& document, const std::string& path)
{
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root || std::strcmp(root->Name(), "loops") != 0)
        RaiseFormatError(path);
    StreamLoops result;
    const char* repeatAll = root->Attribute("repeat-all");
    // The comparison is exact, so "True" or "1" leaves it off.
    result.repeatAll = repeatAll && std::strcmp(repeatAll, "true") == 0;
    for (const tinyxml2::XMLElement* element = root->FirstChildElement("loop"); element; element = element->NextSiblingElement())
    {
        // A begin of -1 becomes 4294967295; if the library refuses that position, OnLoopSync goes
        // back to the start of the stream.
        StreamLoop loop;
        // Zero extension: a negative position lands far beyond any stream's end.
        loop.begin = uint32_t(ReadLoopValue(element, "begin", path));
        loop.end = uint32_t(ReadLoopValue(element, "end", path));
        loop.repeat = ReadLoopValue(element, "repeat", path);
        result.loops.push_back(loop);
    }
    return result;
}
} // namespace Vermora

#pragma once

#include "zloat/Zloat.h"

#include <string>

namespace tinyxml2
{
class XMLElement;
}

namespace Vermora::Game
{

// ParseZloat of a level file's value, which must be finite: a value too large for binary32 (read as
// infinity, or refused by the number reader) or a malformed one raises Common::Exception naming the
// file, the element, its line and the attribute.
zloat ParseLevelZloat(const std::string& file, const tinyxml2::XMLElement& element, const char* name, const char* text);
// ReadXmlZloat of a level file's value under the same rule.
bool ReadLevelZloat(const std::string& file, const tinyxml2::XMLElement& element, const char* name, zloat& target);

// A direction as it enters the world: kept when it lies within a few thousand turns of zero,
// else reduced into [0, 2pi], so that the sines and cosines the world takes of it stay in range.
zloat EnteringDirection(zloat direction);

} // namespace Vermora::Game

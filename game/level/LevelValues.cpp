/*
 * Reads numbers from level files and turns both malformed text and non-finite results into one
 * kind of exception that says where the value stands. It also brings far-off directions back into
 * one turn before they are used.
 */
#include "game/level/LevelValues.h"

#include "common/Exception.h"
#include "common/XmlHelpers.h"
#include "zloat/ZloatHelpers.h"

#include <tinyxml2.h>

#include <stdexcept>

namespace Vermora::Game
{

namespace
{

// The angle helpers' turn limit: nearer directions keep their bits.
constexpr zloat DirectionLimit = (ZloatPi * ZloatFromInt(2)) * ZloatFromInt(8192);

// Masking off the sign leaves infinity as the bound: finite values lie below it, while both
// infinities and NaNs are at or above it.
bool IsFinite(zloat value)
{
    return (value.Bits() & Binary32Internal::MagnitudeMask) < Binary32Internal::Infinity;
}

[[noreturn]] void Refuse(const std::string& file, const tinyxml2::XMLElement& element, const char* name,
                         const char* reason)
{
    throw Common::Exception("Error loading of box '" + file + "': the '" + name + "' of <" + element.Name() +
                            "> on line " + std::to_string(element.GetLineNum()) + " is " + reason);
}

zloat Checked(const std::string& file, const tinyxml2::XMLElement& element, const char* name, zloat value)
{
    if (!IsFinite(value))
        Refuse(file, element, name, "not a finite number");
    return value;
}

constexpr const char* NotANumber = "not a plain decimal number";

} // namespace

zloat ParseLevelZloat(const std::string& file, const tinyxml2::XMLElement& element, const char* name, const char* text)
{
    // std::invalid_argument and std::out_of_range both derive from std::logic_error, so either
    // ends in the same message.
    try
    {
        return Checked(file, element, name, ParseZloat(text));
    }
    catch (const std::logic_error&)
    {
        Refuse(file, element, name, NotANumber);
    }
}

bool ReadLevelZloat(const std::string& file, const tinyxml2::XMLElement& element, const char* name, zloat& target)
{
    // Working on a copy leaves the target as it was when the attribute is absent or refused, which
    // is what lets callers preload a default.
    zloat value = target;
    try
    {
        if (!ReadXmlZloat(&element, name, value))
            return false;
    }
    catch (const std::logic_error&)
    {
        Refuse(file, element, name, NotANumber);
    }
    target = Checked(file, element, name, value);
    return true;
}

zloat EnteringDirection(zloat direction)
{
    // The limit is about 51472 radians, so 100 comes back bit for bit while 60000 is reduced.
    return ZloatAbs(direction) <= DirectionLimit ? direction : NormalizeAngle(direction);
}

} // namespace Vermora::Game

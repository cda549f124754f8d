/*
 * Gives scripts canned answers and keeps a record of what they ask for. Commands become one log
 * line each, while lookups by name fill out parameters and report whether the name is known. An
 * unknown dialogue or constant raises Common::Exception instead.
 */
#include "tests/game/support/FakeScriptServices.h"

#include "common/Exception.h"

namespace Vermora::Game::Testing {

int32_t FakeEngineScriptService::GetCountOf(ObjectKind kind, const std::string& filter)
{
    // The cast writes the kind as its number, and the quotes keep an empty filter visible.
    log.push_back("GetCountOf " + std::to_string(int32_t(kind)) + " '" + filter + "'");
    return count;
}

bool FakeEngineScriptService::GetDisplayState(const std::string& name, uint8_t& on, std::string& text)
{
    // On a miss both out parameters keep the caller's values.
    if (name != "Display" || !displayKnown)
        return false;
    on = 1;
    text = "Hi";
    return true;
}

void FakeEngineScriptService::SetDisplayState(const std::string& name, uint8_t on, const std::string& text,
    int32_t indication)
{
    log.push_back("SetDisplayState " + name + " " + std::to_string(on) + " '" + text + "' " + std::to_string(indication));
}

void FakeEngineScriptService::SetDisplayMode(const std::string& name, uint8_t on, int32_t indication)
{
    log.push_back("SetDisplayMode " + name + " " + std::to_string(on) + " " + std::to_string(indication));
}

void FakeEngineScriptService::SetDisplayText(const std::string& name, const std::string& text, int32_t indication)
{
    log.push_back("SetDisplayText " + name + " '" + text + "' " + std::to_string(indication));
}

bool FakeEngineScriptService::GetLampState(const std::string& name, uint8_t& mode)
{
    // Written for unknown lamps too, so only the return value tells whether the mode counts.
    mode = 2;
    return name == "Lamp";
}

void FakeEngineScriptService::SetLampState(const std::string& name, uint8_t mode)
{
    log.push_back("SetLampState " + name + " " + std::to_string(mode));
}

void FakeEngineScriptService::SetFeederState(const std::string& name, bool power, bool announce, zloat rate)
{
    // The rate goes in as its raw bits, which lets a test compare it exactly instead of through
    // rounded decimals.
    log.push_back("SetFeederState " + name + " " + (power ? "on" : "off") + " " + (announce ? "announce" : "quiet") +
        " " + std::to_string(rate.Bits()));
}

bool FakeEngineScriptService::GetWormLength(const std::string& name, int32_t& length)
{
    length = 7;
    return name == "Worm" || name == "Player1";
}

void FakeEngineScriptService::GetTimeCounter(int32_t& minutes, int32_t& seconds, int32_t& tenths)
{
    minutes = 1;
    seconds = 15;
    tenths = 3;
}

bool FakeEngineScriptService::CanAttachPlayerTo(const std::string& name)
{
    return name == "Worm";
}

void FakeOtherScriptService::ExecuteDialog(const std::string& name, int32_t mode)
{
    // Thrown before the log line is written, so a failed dialogue leaves no trace there.
    if (name == "missing")
        throw Common::Exception("Unknown dialogue 'missing'");
    log.push_back("ExecuteDialog " + name + " " + std::to_string(mode));
}

std::string FakeConstants::Get(const std::string& key) const
{
    // A lookup with find adds no entry for a missing key.
    auto found = texts.find(key);
    if (found == texts.end())
        throw Common::Exception("There is no constant '" + key + "'");
    return found->second;
}

} // namespace Vermora::Game::Testing

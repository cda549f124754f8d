/*
 * Lets a script host run with no engine, dialogue system or text files behind it. The three fakes
 * are independent: the engine and other services each own a log, so the order of calls between the
 * two is not recorded, and the constants come from a map the test fills. Tests set the public
 * fields before running a script and read the logs afterwards.
 */
#pragma once

#include "common/Exception.h"
#include "game/IConstants4Script.h"
#include "game/IEngineScriptService.h"
#include "game/IOtherScriptService.h"

#include <map>
#include <string>
#include <vector>

// Fakes of the script host's services, header-only for every test program that hosts scripts.
namespace Vermora::Game::Testing
{

// Writes every request into a log as "<Request> <arguments...>" and answers from its fields.
class FakeEngineScriptService : public IEngineScriptService
{
public:
    // Returns the count field whatever the kind and filter are; the arguments show up only in the
    // log.
    int32_t GetCountOf(ObjectKind kind, const std::string& filter) override;
    void CreateRandomBerry() override { log.push_back("CreateRandomBerry"); }
    void CreateRandomInvisibleAphid() override { log.push_back("CreateRandomInvisibleAphid"); }
    // Setters do not feed back into this answer: after SetDisplayText the text read here is still
    // the fixed one.
    bool GetDisplayState(const std::string& name, uint8_t& on, std::string& text) override;
    void SetDisplayState(const std::string& name, uint8_t on, const std::string& text, int32_t indication) override;
    void SetDisplayMode(const std::string& name, uint8_t on, int32_t indication) override;
    void SetDisplayText(const std::string& name, const std::string& text, int32_t indication) override;
    bool GetLampState(const std::string& name, uint8_t& mode) override;
    void SetLampState(const std::string& name, uint8_t mode) override;
    void SetFeederState(const std::string& name, bool power, bool announce, zloat rate) override;
    bool GetWormLength(const std::string& name, int32_t& length) override;
    void StartTimeCounter() override { log.push_back("StartTimeCounter"); }
    // Fixed at 1 minute, 15 seconds and 3 tenths, that is 75.3 seconds, whether or not
    // StartTimeCounter was called.
    void GetTimeCounter(int32_t& minutes, int32_t& seconds, int32_t& tenths) override;
    bool CanAttachPlayerTo(const std::string& name) override;
    void AttachPlayerTo(const std::string& name) override { log.push_back("AttachPlayerTo " + name); }
    void StartTracking(const std::string& name) override { log.push_back("StartTracking " + name); }
    void StopTracking(const std::string& name) override { log.push_back("StopTracking " + name); }
    void Win() override { log.push_back("Win"); }
    void Fail() override { log.push_back("Fail"); }

    std::vector<std::string> log;
    // Handed back by GetCountOf; change it to lead a script down another branch.
    int32_t count = 3;
    // Known objects: "Display" (on 1, text "Hi"), "Lamp" (mode 2), "Worm" (length 7).
    bool displayKnown = true;
};

// Answers questions about the player and the input devices, and logs dialogue and helper requests.
// Only the player name can be set by a test; the devices and the rating are fixed.
class FakeOtherScriptService : public IOtherScriptService
{
public:
    // Overwrites whatever the caller's string held.
    void GetPlayerName(std::string& name) override { name = playerName; }
    void GetControlDevice(std::string& device) override { device = "mouse"; }
    void GetDefaultDevice(std::string& device) override { device = "gamepad"; }
    int32_t GetPlayerWriggleRating() override { return 4; }
    void HideWriggleHelper() override { log.push_back("HideWriggleHelper"); }
    void ExecuteDialog(const std::string& name, int32_t mode) override;

    // Separate from the engine service's log, so each is checked on its own.
    std::vector<std::string> log;
    std::string playerName = "Ann";
};

// Constants looked up by key in a plain map, with an exception for a key that is absent.
class FakeConstants : public IConstants4Script
{
public:
    std::string Get(const std::string& key) const override;

    // Filled by the test or by a loader; an empty text is a valid entry and differs from a missing
    // key.
    std::map<std::string, std::string> texts;
};

// Kind number 4 with filter "a" is logged as "GetCountOf 4 'a'".
inline int32_t FakeEngineScriptService::GetCountOf(ObjectKind kind, const std::string& filter)
{
    log.push_back("GetCountOf " + std::to_string(int32_t(kind)) + " '" + filter + "'");
    return count;
}

inline bool FakeEngineScriptService::GetDisplayState(const std::string& name, uint8_t& on, std::string& text)
{
    // Clearing displayKnown makes even "Display" unknown, which lets a test reach a script's path
    // for a missing display.
    if (name != "Display" || !displayKnown)
        return false;
    on = 1;
    text = "Hi";
    return true;
}

inline void FakeEngineScriptService::SetDisplayState(const std::string& name, uint8_t on, const std::string& text,
                                                     int32_t indication)
{
    // std::to_string prints the uint8_t as a number; appended directly it would become a
    // character. On 1, text "Hi" and indication 0 give "SetDisplayState Display 1 'Hi' 0".
    log.push_back("SetDisplayState " + name + " " + std::to_string(on) + " '" + text + "' " +
                  std::to_string(indication));
}

inline void FakeEngineScriptService::SetDisplayMode(const std::string& name, uint8_t on, int32_t indication)
{
    // No text appears in this line, which sets it apart from a full state change.
    log.push_back("SetDisplayMode " + name + " " + std::to_string(on) + " " + std::to_string(indication));
}

inline void FakeEngineScriptService::SetDisplayText(const std::string& name, const std::string& text,
                                                    int32_t indication)
{
    log.push_back("SetDisplayText " + name + " '" + text + "' " + std::to_string(indication));
}

inline bool FakeEngineScriptService::GetLampState(const std::string& name, uint8_t& mode)
{
    // Set before the name is checked, so a caller must look at the result first.
    mode = 2;
    return name == "Lamp";
}

inline void FakeEngineScriptService::SetLampState(const std::string& name, uint8_t mode)
{
    log.push_back("SetLampState " + name + " " + std::to_string(mode));
}

inline void FakeEngineScriptService::SetFeederState(const std::string& name, bool power, bool announce, zloat rate)
{
    // Flags are spelled out as words, and the rate is the decimal form of its bit pattern, not its
    // value.
    log.push_back("SetFeederState " + name + " " + (power ? "on" : "off") + " " + (announce ? "announce" : "quiet") +
                  " " + std::to_string(rate.Bits()));
}

inline bool FakeEngineScriptService::GetWormLength(const std::string& name, int32_t& length)
{
    length = 7;
    // "Player1" has a length as well, yet CanAttachPlayerTo refuses it, so the two checks can be
    // told apart.
    return name == "Worm" || name == "Player1";
}

inline void FakeEngineScriptService::GetTimeCounter(int32_t& minutes, int32_t& seconds, int32_t& tenths)
{
    minutes = 1;
    seconds = 15;
    tenths = 3;
}

inline bool FakeEngineScriptService::CanAttachPlayerTo(const std::string& name)
{
    return name == "Worm";
}

inline void FakeOtherScriptService::ExecuteDialog(const std::string& name, int32_t mode)
{
    // The name "missing" is reserved for testing how a host deals with an exception from a
    // service.
    if (name == "missing")
        throw Common::Exception("Unknown dialogue 'missing'");
    log.push_back("ExecuteDialog " + name + " " + std::to_string(mode));
}

inline std::string FakeConstants::Get(const std::string& key) const
{
    auto found = texts.find(key);
    // The message carries the key, so a test can tell which lookup failed.
    if (found == texts.end())
        throw Common::Exception("There is no constant '" + key + "'");
    return found->second;
}

} // namespace Vermora::Game::Testing

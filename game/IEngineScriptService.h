#pragma once

#include "game/ObjectKind.h"
#include "zloat/Zloat.h"

#include <cstdint>
#include <string>

namespace Vermora::Game
{

// What the level script may do to the world. Objects are named; a name stands for the first
// object of the front layer with exactly that name, and a missing object is not an error.
class IEngineScriptService
{
public:
    virtual ~IEngineScriptService() = default;

    // Objects of the kind in the current layer that pass the kind's count test with the filter.
    virtual int32_t GetCountOf(ObjectKind kind, const std::string& filter) = 0;
    // Plants a black berry root at a random free place on allowed ground (up to 50 attempts).
    virtual void CreateRandomBerry() = 0;
    // Places a white aphid at a random free place the camera does not see (one attempt).
    virtual void CreateRandomInvisibleAphid() = 0;

    virtual bool GetDisplayState(const std::string& name, uint8_t& on, std::string& text) = 0;
    // Indication 1 sends "triggered_indication", 2 "released_indication", others nothing.
    virtual void SetDisplayState(const std::string& name, uint8_t on, const std::string& text, int32_t indication) = 0;
    virtual void SetDisplayMode(const std::string& name, uint8_t on, int32_t indication) = 0;
    virtual void SetDisplayText(const std::string& name, const std::string& text, int32_t indication) = 0;
    // Lamp modes: 0 lit, 1 dark, 2 blinking.
    virtual bool GetLampState(const std::string& name, uint8_t& mode) = 0;
    virtual void SetLampState(const std::string& name, uint8_t mode) = 0;
    virtual void SetFeederState(const std::string& name, bool power, bool announce, zloat rate) = 0;
    // "Player1" and "Player2" also name the players' worms.
    virtual bool GetWormLength(const std::string& name, int32_t& length) = 0;

    virtual void StartTimeCounter() = 0;
    virtual void GetTimeCounter(int32_t& minutes, int32_t& seconds, int32_t& tenths) = 0;

    virtual bool CanAttachPlayerTo(const std::string& name) = 0;
    virtual void AttachPlayerTo(const std::string& name) = 0;
    // The tracked list may hold an object twice; StopTracking removes every entry.
    virtual void StartTracking(const std::string& name) = 0;
    virtual void StopTracking(const std::string& name) = 0;

    // Tell the presentation only; the world keeps ticking.
    virtual void Win() = 0;
    virtual void Fail() = 0;
};

} // namespace Vermora::Game

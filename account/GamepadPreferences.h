#pragma once

#include <cstdint>

namespace tinyxml2
{
class XMLElement;
}

namespace Vermora::UserAccount
{
// One player's gamepad settings; the buttons hold action codes (see MousePreferences).
class GamepadPreferences
{
public:
    GamepadPreferences() = default;
    virtual ~GamepadPreferences() = default;
    // The element name of the block in the settings file.
    virtual const char* ElementName() const = 0;

    void Read(const tinyxml2::XMLElement* root);
    void Write(tinyxml2::XMLElement* root) const;

    int32_t index = -1;
    float sensibility = 0.5f;
    bool isRightStickEnabled = false;
    bool isVibrationOn = true;
    float vibrationVolume = 0.5f;
    int32_t lt = 5;
    int32_t rt = 1;
    int32_t lb = 1;
    int32_t rb = 4;
    int32_t a = 4;
    int32_t b = 1;
    int32_t x = 4;
    int32_t y = 1;
};

class Player1GamepadPreferences : public GamepadPreferences
{
public:
    Player1GamepadPreferences() { index = 0; }
    const char* ElementName() const override { return "player-1-gamepad-preferences"; }
};

class Player2GamepadPreferences : public GamepadPreferences
{
public:
    Player2GamepadPreferences() { index = 1; }
    const char* ElementName() const override { return "player-2-gamepad-preferences"; }
};
} // namespace Vermora::UserAccount

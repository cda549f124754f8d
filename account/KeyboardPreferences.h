#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tinyxml2
{
class XMLElement;
}

namespace Vermora::UserAccount
{
// One player's keyboard controls: control N (1 forward, 2 left, 3 right, 4 back, 5 special) has
// three engine key codes, "a", "b" and "c"; 0 is no key.
class KeyboardPreferences
{
public:
    static constexpr int ControlCount = 5;
    static constexpr int KeysPerControl = 3;
    using ControlKeys = std::array<int32_t, KeysPerControl>;

    virtual ~KeyboardPreferences() = default;
    // The element name of the block in the settings file.
    virtual const char* ElementName() const = 0;
    // Writes the player's default keys; is-enabled stays.
    virtual void SetDefaults() = 0;

    // Control n from 1 to ControlCount.
    ControlKeys& Control(int n) { return keys[std::size_t(n - 1)]; }
    const ControlKeys& Control(int n) const { return keys[std::size_t(n - 1)]; }

    void Read(const tinyxml2::XMLElement* root);
    void Write(tinyxml2::XMLElement* root) const;

    bool isEnabled = true;
    std::array<ControlKeys, ControlCount> keys{};
};

class Player1KeyboardPreferences : public KeyboardPreferences
{
public:
    Player1KeyboardPreferences() { SetDefaults(); }
    const char* ElementName() const override { return "player-1-keyboard-preferences"; }
    void SetDefaults() override;
};

class Player2KeyboardPreferences : public KeyboardPreferences
{
public:
    Player2KeyboardPreferences() { SetDefaults(); }
    const char* ElementName() const override { return "player-2-keyboard-preferences"; }
    void SetDefaults() override;
};
} // namespace Vermora::UserAccount

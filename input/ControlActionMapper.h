#pragma once

#include <cstdint>

namespace Vermora
{
class UserSettings;
}

namespace Vermora::Game
{
class Creature;
}

namespace Vermora::UserInput
{
// Turns gamepad event codes into pending controls of player 1's creature, by the worm rule for
// a player-controlled worm head and by the creature rule for any other creature.
class ControlActionMapper
{
public:
    explicit ControlActionMapper(const UserSettings& settings) : settings(settings) {}

    void Apply(int32_t code, Game::Creature& creature) const;
    // Only a button or trigger release; what another device's lock lets through, so that no
    // control stays held.
    void ApplyRelease(int32_t code, Game::Creature& creature) const;

private:
    // The action code of the button or trigger of the player-1 gamepad settings; 0 for other codes.
    int32_t ActionOf(int32_t code) const;
    void ApplyButton(int32_t code, Game::Creature& creature) const;
    // Horizontal: first direction left, second right.
    static void ApplyTurn(int32_t axisCode, int32_t code, Game::Creature& creature);
    // Vertical: first direction forward (control 1), second back (control 4).
    static void ApplyForwardBack(int32_t axisCode, int32_t code, Game::Creature& creature);

    const UserSettings& settings;
};
} // namespace Vermora::UserInput

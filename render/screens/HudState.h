#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vermora::Render
{
// One swallowed item of the worm's stomach.
struct HudStomachItem
{
    bool live = true;
    float progress = 0; // swallow progress 0..1
    float size = 0;     // the item's size value
};

// What the HUD shows of player 1's creature, read from the world once per frame.
struct HudWorm
{
    bool isWormHead = false;
    bool playerDriven = false;
    float size = 0;
    float targetSize = 0;
    int32_t headSegments = 0;
    int32_t bodySegments = 0;
    bool tailCut = false;
    float speed = 0;
    float acceleration = 0;
    float baseSpeed = 0;
    bool sharpTurn = false;
    // The computer controller's turn state: 0 none, 1 left, 2 right.
    int32_t aiTurn = 0;
    std::array<float, 2> mass{};
    float growMultiplier = 1;
    float adrenalineCharge = 0;
    float adrenalineUse = 0;
    float eggReadiness = 0;
    float eggPulse = 0;
    float eggWobble = 0;
    float eggDrop = 0;
    std::vector<HudStomachItem> stomach;
};

// The boss of the level: the first tracked blob named "BOSS".
struct HudBoss
{
    bool present = false;
    float value = 0; // normalised size
    bool reproducing = false;
    // Tracked objects other than the boss that are not eaten.
    int32_t others = 0;
};

// Everything the HUD reads of the box, the level and the frame.
struct HudState
{
    bool hasCreature = false;
    bool inGame = false;
    HudWorm worm;
    bool canReplay = false;
    bool adrenalineEnabled = false;
    bool eggLayingEnabled = false;
    std::array<std::string, 3> progress;
    HudBoss boss;
    bool dialogueActive = false;
    float glassLevel = 0;
    bool gamepad = false;
    std::string nextLevelKey;
    int32_t framesPerSecond = 0;
    int32_t batches = 0;
    int32_t objects = 0;
};
} // namespace Vermora::Render

/*
 * Keeps the ids of the program's sounds in static slots that can be read without passing an object
 * around. The slots are static inline, so all code including this header shares the same
 * variables. Each starts at -1, and SoundCatalogueLoader's queued tasks write the engine's ids
 * into them, so a reader can meet -1 until the matching task has run.
 */
#pragma once

#include <array>
#include <cstddef>

namespace Vermora::Render
{
// Braces alone would set the takes to 0, which would no longer read as "not loaded"; filling with
// -1 gives arrays the same starting state as the single slots.
template <std::size_t N>
constexpr std::array<int, N> UnloadedTakes()
{
    std::array<int, N> takes{};
    takes.fill(-1);
    return takes;
}

// The program-wide sample slots: an engine sample id, or -1 while not loaded. Sounds with takes
// have an array, take n in element n - 1. StaticNoise holds a stream id.
struct SoundCatalogue
{
    // The array's size also decides how many files are loaded, because QueueTakes deduces N from
    // it. Raising a size from 5 to 6 makes the loader ask for a sixth numbered file.
    template <std::size_t N>
    using Takes = std::array<int, N>;

    static inline int Win = -1;
    static inline int Defeat = -1;
    static inline int Pop = -1;
    static inline int MenuIn = -1;
    static inline int Click = -1;
    // These three are queued one by one, since the first file's name carries no number.
    static inline Takes<3> ReplicShow = UnloadedTakes<3>();
    static inline int JekaReplic = -1;
    static inline int ShpilkaReplic = -1;
    static inline int ProfReplic = -1;
    static inline int ShowChar = -1;
    static inline int HideChar = -1;
    static inline int ReplicsShift = -1;
    static inline int WriggleLeft = -1;
    static inline int WriggleRight = -1;
    static inline int LampHitch = -1;
    static inline int LampHitchOff = -1;
    static inline int LampHitchOn = -1;
    static inline int Crack = -1;
    static inline Takes<5> WormBite = UnloadedTakes<5>();
    static inline Takes<5> WormEat = UnloadedTakes<5>();
    static inline Takes<3> WormHiss = UnloadedTakes<3>();
    static inline Takes<2> WormJump = UnloadedTakes<2>();
    static inline Takes<2> WormDie = UnloadedTakes<2>();
    static inline int WormBirth = -1;
    static inline int WormJumpPrepare = -1;
    static inline int WormJumpCancel = -1;
    static inline int WormDrop = -1;
    static inline int WormEggStart = -1;
    static inline int WormEggPush = -1;
    static inline int WormEggDrop = -1;
    static inline int WormAdrenalineReady = -1;
    static inline int WormAdrenalineUse = -1;
    static inline Takes<5> AphidSqueal = UnloadedTakes<5>();
    static inline Takes<5> AphidBleat = UnloadedTakes<5>();
    static inline Takes<5> AphidEat = UnloadedTakes<5>();
    static inline Takes<5> BugSqueal = UnloadedTakes<5>();
    static inline Takes<5> BugHiss = UnloadedTakes<5>();
    static inline Takes<5> BerryEat = UnloadedTakes<5>();
    static inline int FleaJump = -1;
    static inline Takes<5> FleaBleat = UnloadedTakes<5>();
    static inline int FleaDrop = -1;
    static inline int LarvaSqueeze = -1;
    static inline int LarvaQuickSqueeze = -1;
    static inline Takes<2> FlyEat = UnloadedTakes<2>();
    static inline int FlyTakeoff = -1;
    static inline Takes<2> BlobRise = UnloadedTakes<2>();
    static inline Takes<2> BlobDrop = UnloadedTakes<2>();
    static inline Takes<5> BlobMove = UnloadedTakes<5>();
    static inline int Spray = -1;
    static inline int DisplayTriggered = -1;
    static inline int DisplayReleased = -1;
    static inline int FeederOn = -1;
    static inline int FeederOff = -1;
    static inline int FeederLightOn = -1;
    static inline int FeederLightOff = -1;
    static inline int FeederCreature = -1;
    // Filled by LoadStream, so it belongs with the engine's stream calls; passing it to PlaySample
    // would mix up two kinds of id.
    static inline int StaticNoise = -1;
};
} // namespace Vermora::Render

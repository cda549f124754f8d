#pragma once

#include "game/ILevelScript.h"
#include "game/script/ScriptLimits.h"
#include "zloat/Zloat.h"

#include <array>
#include <cstdint>
#include <string>

struct lua_State;

namespace Vermora
{
class GameFiles;
}

namespace Vermora::Game
{

class IConstants4Script;
class IEngineScriptService;
class IOtherScriptService;

// The host of one level's Lua script: runs it with the game's host functions, calls its
// callbacks and keeps the level variables it set. Scripts are data players share, so they
// run without the libraries that reach the operating system.
class LevelScript : public ILevelScript
{
public:
    // What the host functions reach; start-up sets them once for the whole process.
    struct Services
    {
        IEngineScriptService* engine = nullptr;
        IOtherScriptService* other = nullptr;
        GameFiles* files = nullptr;
        const IConstants4Script* constants = nullptr;
    };
    static void SetServices(const Services& services);
    static const Services& GetServices();
    // The most recently made host, which RefreshSettings acts on; null once it is gone.
    static LevelScript* GetCurrent();
    static bool IsProgressRefreshRequested();
    static void RequestProgressRefresh();

    // Makes the state; requests a progress refresh and becomes the current host.
    LevelScript();
    LevelScript(const LevelScript&) = delete;
    LevelScript& operator=(const LevelScript&) = delete;
    ~LevelScript() override;

    // Runs the script file read through the game file service and reads its level variables.
    // A script that does not compile or fails raises Common::Exception with Lua's message.
    void Load(const std::string& path);
    // Reads the seven settings again; a bad WormGrowMultiplier raises the literal parser's error.
    void ReadSettings();

    void CallInit();
    void CallProcessTick() override;
    void CallProgressInfo() override;
    void CallWatchEvent(const std::string& event, int32_t otherKind, const std::string& otherName, int32_t sourceKind,
                        const std::string& sourceName) override;

    int32_t GetLowerLevel() const override { return lowerLevel; }
    bool IsMapWithoutPlayer() const override { return isMapWithoutPlayer; }
    zloat GetWormGrowMultiplier() const override { return wormGrowMultiplier; }
    bool IsDumbWormsMode() const override { return isDumbWormsMode; }
    bool IsAdrenalineEnabled() const override { return isAdrenalineEnabled; }
    bool IsJumpingEnabled() const override { return isJumpingEnabled; }
    bool IsEggLayingEnabled() const override { return isEggLayingEnabled; }
    bool CanReplay() const { return canReplay; }

    bool IsInitialised() const { return initialised; }
    bool HasCheckConditions() const { return hasCheckConditions; }
    const std::string& GetBriefingDialog() const { return briefingDialog; }
    const std::string& GetStartingDialog() const { return startingDialog; }
    const std::string& GetMusic() const { return music; }
    // The lines the script's ProgressInfo returned last, for the HUD.
    const std::array<std::string, 3>& GetProgressLines() const { return progressLines; }

private:
    // Runs the steps protected, as the script's code with its budget; an error is logged and
    // raised as Common::Exception.
    template <class Steps> void RunScriptCode(Steps& steps);

    Script::ScriptLimits limits;
    lua_State* lua;
    bool hasInit = false;
    bool hasProgressInfo = false;
    bool hasWatchEvent = false;
    bool hasCheckConditions = false;
    bool hasProcessTick = false;
    bool initialised = false;
    std::string briefingDialog;
    std::string startingDialog;
    std::string music;
    int32_t lowerLevel = 0; // also for a script that failed to load
    std::array<std::string, 3> progressLines;
    zloat wormGrowMultiplier = zloat::FromBits(0x3F800000);
    bool isMapWithoutPlayer = false;
    bool isDumbWormsMode = false;
    bool canReplay = true;
    bool isAdrenalineEnabled = true;
    bool isEggLayingEnabled = false;
    bool isJumpingEnabled = true;
};

} // namespace Vermora::Game

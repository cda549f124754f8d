#pragma once

// Steamworks: start-up, callbacks, and the utilities, friends, apps and controller interfaces reached
// through the context. Steam does not run on this system: SteamAPI_Init answers false and the context
// holds no interface, so callers take their "Steam not running" road.

#include <cstdint>

typedef uint64_t ControllerHandle_t;
typedef uint64_t ControllerDigitalActionHandle_t;

// The most controller handles GetConnectedControllers writes.
#define STEAM_CONTROLLER_MAX_COUNT 16

#define STEAMUTILS_INTERFACE_VERSION "SteamUtils008"
#define STEAMFRIENDS_INTERFACE_VERSION "SteamFriends015"
#define STEAMAPPS_INTERFACE_VERSION "STEAMAPPS_INTERFACE_VERSION008"

enum ENotificationPosition
{
    k_EPositionTopLeft = 0,
    k_EPositionTopRight = 1,
    k_EPositionBottomLeft = 2,
    k_EPositionBottomRight = 3,
};

struct ControllerDigitalActionData_t
{
    // Whether the action is on, and whether it can be on at all now.
    bool bState;
    bool bActive;
};

class ISteamUtils
{
public:
    virtual void SetOverlayNotificationPosition(ENotificationPosition position) = 0;
    virtual bool IsSteamInBigPictureMode() = 0;

protected:
    ~ISteamUtils() = default;
};

class ISteamFriends
{
public:
    // UTF-8; valid until the next call.
    virtual const char* GetPersonaName() = 0;

protected:
    ~ISteamFriends() = default;
};

class ISteamApps
{
public:
    // The language's name, such as "english".
    virtual const char* GetCurrentGameLanguage() = 0;

protected:
    ~ISteamApps() = default;
};

class ISteamController
{
public:
    virtual bool Init() = 0;
    virtual bool Shutdown() = 0;
    virtual void RunFrame() = 0;
    // Fills up to STEAM_CONTROLLER_MAX_COUNT handles; answers how many.
    virtual int GetConnectedControllers(ControllerHandle_t* handles) = 0;
    virtual ControllerDigitalActionHandle_t GetDigitalActionHandle(const char* actionName) = 0;
    virtual ControllerDigitalActionData_t GetDigitalActionData(ControllerHandle_t controller,
                                                               ControllerDigitalActionHandle_t action) = 0;

protected:
    ~ISteamController() = default;
};

// The interfaces of the running client, of the versions above; each null while it is absent.
struct SteamContext
{
    ISteamUtils* utils;
    ISteamFriends* friends;
    ISteamApps* apps;
    ISteamController* controller;
};

// True when a Steam client runs; only then does the context hold interfaces.
bool SteamAPI_Init();
void SteamAPI_RunCallbacks();
const SteamContext& SteamInternal_ContextInit();

inline ISteamUtils* SteamUtils()
{
    return SteamInternal_ContextInit().utils;
}

inline ISteamFriends* SteamFriends()
{
    return SteamInternal_ContextInit().friends;
}

inline ISteamApps* SteamApps()
{
    return SteamInternal_ContextInit().apps;
}

inline ISteamController* SteamController()
{
    return SteamInternal_ContextInit().controller;
}

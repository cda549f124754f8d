#pragma once

#include "game/ObjectKind.h"
#include "game/ObjectParams.h"
#include "game/QueryResult.h"
#include "zloat/Zloat.h"

#include <cstdint>
#include <string>

namespace Vermora::Game {

class Object;

// The one face through which game objects reach the world. Every operation addresses
// the engine's current layer (the front layer except while the back layer ticks).
class IObjectService {
public:
    virtual ~IObjectService() = default;

    // Objects whose centre lies in the rectangle grown by their radius.
    virtual QueryResult QueryRect(zloat x0, zloat y0, zloat x1, zloat y1, bool filtered) = 0;
    // Objects whose circle touches the query circle; elevation matters only when filtered.
    virtual QueryResult QueryCircle(zloat x, zloat y, zloat elevation, zloat radius, bool filtered) = 0;
    // Objects whose circle contains the point.
    virtual QueryResult QueryPoint(zloat x, zloat y, bool filtered) = 0;
    virtual int32_t GetCountOf(ObjectKind kind, const std::string& filter) = 0;

    // Each draws exactly one output of the world's generator; RandomPoint draws two.
    virtual int32_t Random(int32_t n) = 0; // [0, n), n >= 1
    virtual zloat RandomAngle() = 0;       // [0, 6.281]
    virtual zloat Jitter(zloat a, zloat b) = 0;
    virtual zloat RandomFraction() = 0; // [0, 0.999]
    virtual void RandomPoint(zloat& x, zloat& y) = 0;

    virtual bool IsOutside(zloat x, zloat y) = 0;
    // Routing of a named event; objects call it through Object::SendEvent.
    virtual void OnObjectEvent(Object* source, const std::string& event, Object* other) = 0;

    virtual Object* CreateObject(const ObjectParams& params, Object* linked) = 0;
    virtual Object* CreateBodyPart(ObjectKind kind, Object& partOwner) = 0;
    // Adds an object built by the caller to the current layer; null is ignored.
    virtual void AdoptObject(Object* object) = 0;
    // Queues the object for deletion at the end of the current layer's tick pass.
    virtual void RemoveObject(Object* object) = 0;
    virtual void AddUnfiledObject(Object* object) = 0;
    virtual int32_t GetSplashColor(const Object& object) = 0;
    virtual void SpawnPuddle(zloat x, zloat y, zloat size, int32_t colour, bool splash, Object* link1,
        Object* link2) = 0;
    virtual void SpawnDrop(zloat x, zloat y, zloat size, zloat direction, int32_t colour) = 0;

    virtual zloat GetWidth() = 0;
    virtual zloat GetHeight() = 0;
    virtual zloat GetGrowMultiplier() = 0;
    virtual bool IsDumbWormsMode() = 0;
    virtual bool IsMapWithoutPlayer() = 0;
    virtual bool IsAdrenalineEnabled() = 0;
    virtual bool IsJumpingEnabled() = 0;
    virtual bool IsEggLayingEnabled() = 0;
};

} // namespace Vermora::Game

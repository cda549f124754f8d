#pragma once

#include "game/ObjectKind.h"
#include "game/ObjectParams.h"
#include "game/ObjectTag.h"
#include "zloat/Zloat.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane {
class StreamWriter;
}

namespace Vermora::Game {

class IObjectService;

// Object flag bits.
enum ObjectFlag : uint32_t {
    FlagPlayerDriven = 0x1,
    FlagEdible = 0x2,
    FlagCreature = 0x4,
    FlagWalker = 0x8,
    FlagFlyer = 0x10,
    FlagJumper = 0x20,
    FlagWormPart = 0x40,
    FlagWormHead = 0x80,
    FlagWormSegment = 0x100,
    FlagEgg = 0x200,
    FlagShelter = 0x400,
    FlagFeeder = 0x800,
    FlagStand = 0x2000,
    FlagBug = 0x20000,
    FlagBugHead = 0x40000,
    FlagBugBody = 0x80000,
    FlagHolder = 0x100000,
};

// The common root of everything that lives in a level. All quantities are world units,
// radians and seconds.
class Object : public ObjectTag {
public:
    // Weak handle shared by everyone who refers to the object; object is null once it died.
    struct Watcher {
        explicit Watcher(Object* object) : object(object) {}
        Object* object;
    };

    Object(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
        zloat minSize, zloat maxSize);
    ~Object() override;

    // Called on every object of a layer before the layer's tick pass.
    virtual void BeginTick();
    // Advances by the scaled time step; false asks the engine to remove the object.
    virtual bool Tick(zloat dt) = 0;
    virtual void SetSize(zloat s);
    virtual void SetDirection(zloat d);
    virtual void SetSpeed(zloat f);
    virtual void SetName(const std::string& newName);
    // Called when the object is queued for removal.
    virtual void OnRemove();
    // Appends the state record; derived classes write this base part first.
    virtual void WriteState(Corvane::StreamWriter& writer) const;
    // Reports a named happening: first to the owner's routing, then to the own view.
    virtual void SendEvent(const std::string& event, Object* other);

    void StoreSize(zloat s);
    // Places the object without any other effect; whoever calls it outside a tick refiles it.
    void MoveTo(zloat newX, zloat newY);
    zloat GetRadius() const;
    zloat GetScaledSize() const;
    std::shared_ptr<Watcher> GetWatcher() const { return watcherHolder; }

    uint32_t GetFlags() const { return flags; }
    bool HasFlag(uint32_t flag) const { return (flags & flag) != 0; }
    ObjectKind GetKind() const { return kind; }
    const std::string& GetName() const { return name; }
    bool IsAlive() const { return alive; }
    bool IsExposed() const { return exposed; }
    zloat GetX() const { return x; }
    zloat GetY() const { return y; }
    zloat GetElevation() const { return elevation; }
    zloat GetReach() const { return reach; }
    zloat GetBoundsBaseSize() const { return boundsBaseSize; }
    zloat GetDisplayBaseSize() const { return displayBaseSize; }
    zloat GetDirection() const { return direction; }
    zloat GetSize() const { return size; }
    zloat GetNormalisedSize() const { return normalisedSize; }
    zloat GetMinSize() const { return minSize; }
    zloat GetMaxSize() const { return maxSize; }
    IObjectService* GetOwner() const { return owner; }

protected:
    std::shared_ptr<Watcher> watcherHolder;
    uint32_t flags = 0;
    ObjectKind kind;
    std::string name;
    bool alive = true;
    bool exposed = true;
    zloat x;
    zloat y;
    zloat elevation;
    zloat reach;
    zloat boundsBaseSize;
    zloat displayBaseSize;
    zloat direction;
    IObjectService* owner; // the engine's service face; may be null for detached helpers
    zloat size;
    zloat normalisedSize;
    zloat minSize;
    zloat maxSize;
};

} // namespace Vermora::Game

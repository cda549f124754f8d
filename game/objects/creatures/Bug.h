#pragma once

#include "game/objects/base/StraightWalkerAI.h"
#include "game/objects/base/Walker.h"

#include <memory>
#include <optional>

namespace Vermora::Game
{

class BugBody;
class BugHead;
class ObjectFactory;
class WormStomach;

// What tells the bug kinds apart.
struct BugValues
{
    zloat boundsBaseSize;
    zloat displayBaseSize;
    zloat minSize;
    zloat maxSize;
    ObjectKind headKind;
    ObjectKind bodyKind;
    zloat turnTime;
    zloat walkTime;
};

// A walking creature of three objects: the bug itself, never eaten, and an edible head and
// body that follow it. It lives while both parts are present.
class Bug : public Walker
{
public:
    Bug(const ObjectParams& params, IObjectService* owner, bool player, const BugValues& values);

    // The three bug kinds, their parts and the engine's puddles when a part is eaten.
    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    // Sizes and places the parts with the bug.
    void SetSize(zloat s) override;
    void SetDirection(zloat d) override;
    // The walker record, then the behaviour.
    void WriteState(Corvane::StreamWriter& writer) const override;
    // Kills the bug without a swallow.
    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;
    bool ShouldAvoid(Object& object) override;

    virtual bool HasBothParts() const;

    // The part while present (existing and not eaten), else null.
    BugHead* GetHead() const;
    BugBody* GetBody() const;

protected:
    // The worm's stomach when the threat is a worm head the bug reacts to, else null.
    WormStomach* ReactingTo(Object& threat) const;
    // Flees from the threat and takes the fright.
    void FleeFrom(Object& threat);

private:
    void RefreshParts();

    std::shared_ptr<Object::Watcher> head;
    std::shared_ptr<Object::Watcher> body;
    std::optional<StraightWalkerAI> ai;
};

} // namespace Vermora::Game

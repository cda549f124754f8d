#pragma once

#include "engine/base/Timer.h"
#include "game/objects/base/Controllable.h"
#include "game/objects/base/Food.h"

namespace Vermora::Game
{

class ObjectFactory;

// A living food that takes five control inputs: it can be frightened for a moment and
// handed to the player or taken back.
class Creature : public Food, public Controllable
{
public:
    Creature(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
             zloat minSize, zloat maxSize);

    // Applies the pending inputs.
    void BeginTick() override;
    // Runs the fright timer, then the food rule.
    bool Tick(zloat dt) override;
    // The creature record: the food record, the input mask, the fright state.
    void WriteState(Corvane::StreamWriter& writer) const override = 0;

    // Frightened for 0.5 s; a fright while frightened starts the 0.5 s again.
    virtual void Frighten(Object& source);
    virtual void OnPlayerAttached();
    virtual void OnPlayerDetached();

    // Where the player's mouse points in world units; written by the presentation, never read by the world.
    void SetMouseTarget(zloat x, zloat y)
    {
        mouseTargetX = x;
        mouseTargetY = y;
    }
    zloat GetMouseTargetX() const { return mouseTargetX; }
    zloat GetMouseTargetY() const { return mouseTargetY; }

    // Makes the engine's player attach and detach reach creatures.
    static void Register(ObjectFactory& factory);

    bool IsFrightened() const { return frightened; }
    const Corvane::Timer& GetFrightTimer() const { return frightTimer; }

private:
    zloat mouseTargetX, mouseTargetY;

protected:
    // Advances the fright timer; the fright ends when it fires.
    void UpdateFright(zloat dt);

    bool frightened = false;
    Corvane::Timer frightTimer;
};

} // namespace Vermora::Game

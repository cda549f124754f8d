#pragma once

#include "game/Object.h"

namespace Vermora::Game
{

class ObjectFactory;

// A cable reel on the floor whose two discs turn slowly; it ignores every direction.
class FloorReel : public Object
{
public:
    // Draws the first disc angle, then the second.
    FloorReel(const ObjectParams& params, IObjectService* owner, bool rusty);

    // FLOORREEL for IObjectService::CreateObject: not rusty.
    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    void SetDirection(zloat d) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    bool IsRusty() const { return rusty; }
    zloat GetFirstAngle() const { return firstAngle; }
    zloat GetSecondAngle() const { return secondAngle; }

private:
    bool rusty;
    zloat firstAngle;
    zloat secondAngle;
};

} // namespace Vermora::Game

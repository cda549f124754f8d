#pragma once

#include "game/Object.h"

#include <memory>

namespace Vermora::Game
{

class ObjectFactory;

// A coloured splash on the floor: grows to its size, stays wet while an object it belongs
// to exists, then dries away (a splash fades out instead of shrinking).
class Puddle : public Object
{
public:
    // link1, link2: the objects the puddle belongs to, or null.
    Puddle(const ObjectParams& params, IObjectService* owner, int32_t colour, Object* link1, Object* link2,
           bool splash);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    // Makes the engine's puddle spawning build puddles.
    static void Register(ObjectFactory& factory);

    int32_t GetColour() const { return colour; }
    int32_t GetVariant() const { return variant; }
    zloat GetWet() const { return wet; }
    zloat GetFade() const { return fade; }
    bool IsSplash() const { return splash; }

private:
    int32_t colour;
    int32_t variant = 0; // picture, 0..7
    zloat wet;           // shine, falls to 0.4
    bool splash;
    zloat phase; // growth progress, 0..1
    zloat rate;  // growth per second
    zloat dry;   // drying progress, 0..1
    zloat fade;  // opacity of a splash
    bool settled = false;
    zloat target; // size at the start of growth
    zloat extra;  // growth added by its end
    std::shared_ptr<Watcher> link1;
    std::shared_ptr<Watcher> link2;
};

} // namespace Vermora::Game

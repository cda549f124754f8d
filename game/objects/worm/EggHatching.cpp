/*
 * Turns an egg's "birth" event into a young worm. Register installs one rule for the three egg
 * kinds; Hatch then spills two puddles, makes the worm head, hands it the player if the egg or its
 * mother was the player's creature, links it to the egg and gives it to the engine.
 */
#include "game/GameEngine.h"
#include "game/ObjectFactory.h"
#include "game/objects/worm/Egg.h"
#include "game/objects/worm/WormHead.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat InnerPuddle = 0.8_z;
constexpr zloat OuterPuddle = 1.4_z;
constexpr zloat HatchlingSize = 0.175_z;

constexpr ObjectKind EggKinds[] = {REDEGG, GREENEGG, WHITEEGG};

ObjectKind WormKindOf(ObjectKind eggKind)
{
    return eggKind == REDEGG ? REDWORMHEAD : eggKind == GREENEGG ? GREENWORMHEAD : BLACKWORMHEAD;
}

void Hatch(GameEngine& engine, Egg& egg)
{
    int32_t colour = engine.GetSplashColor(egg);
    // An egg of size 0.3 leaves puddles of 0.24 and 0.42, both in the egg's splash colour.
    engine.SpawnPuddle(egg.GetX(), egg.GetY(), egg.GetSize() * InnerPuddle, colour, false, &egg, nullptr);
    engine.SpawnPuddle(egg.GetX(), egg.GetY(), egg.GetSize() * OuterPuddle, colour, true, &egg, nullptr);
    ObjectParams params(WormKindOf(egg.GetKind()), egg.GetX(), egg.GetY(), HatchlingSize,
                        egg.GetDirection() + egg.GetWobble(), Zero);
    Object* player = engine.GetPlayerCreature();
    // GetParent is null for an eaten mother, so the player passes on through a mother only while
    // she is uneaten.
    bool forPlayer = player && (player == &egg || player == egg.GetParent());
    auto* hatchling = new WormHead(params, &engine, forPlayer, true);
    if (forPlayer)
    {
        engine.AttachPlayer(hatchling);
        engine.OnObjectEvent(&egg, "player_hatched", &egg);
    }
    // This link makes the cracked egg wait for the worm before it shrinks.
    egg.SetHatchling(*hatchling);
    engine.AdoptObject(hatchling);
    Box* box = engine.GetBox();
    if (box && engine.GetCurrentLayer() == &box->front)
        box->AddToWatchList(*hatchling, false);
}

} // namespace

void Egg::Register(ObjectFactory& factory)
{
    for (ObjectKind kind : EggKinds)
        factory.RegisterEventRule(kind,
                                  [](GameEngine& engine, Object& source, const std::string& event, Object*)
                                  {
                                      // The rule is called for other events of the egg too, such
                                      // as "pulse" and "crack". The cast relies on these three
                                      // kinds belonging to Egg objects.
                                      if (event == "birth")
                                          Hatch(engine, static_cast<Egg&>(source));
                                  });
}

} // namespace Vermora::Game

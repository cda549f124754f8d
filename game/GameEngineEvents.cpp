/*
 * Carries an event to those who react to it, in a fixed order: viewer, engine rules, level script.
 * Viewer and script are told only while the front layer is current; the engine's rules run for the
 * back layer too. These leave puddles, switch slow motion and pass the player from a feeder to the
 * creature it made, then call the kind's own rule from the factory.
 */
#include "game/GameEngine.h"

#include "game/IViewer.h"

namespace Vermora::Game {

namespace {

constexpr zloat Factor08 = 0.8_z;
constexpr zloat Factor12 = 1.2_z;
constexpr zloat Factor13 = 1.3_z;

// A puddle under the source: its size times factor (or its size unscaled), in its splash colour.
struct PuddleRule {
    const char* event;
    zloat factor;
    bool scaled;
    bool splash;
};

const PuddleRule* PuddleRuleFor(ObjectKind kind, const std::string& event)
{
    static constexpr PuddleRule Berry{"eaten", Factor13, true, true};
    static constexpr PuddleRule Creature{"eaten", Factor12, true, false};
    static constexpr PuddleRule Egg{"eaten", Factor13, true, false};
    static constexpr PuddleRule Bleeding{"bleed", Factor08, true, false};
    // Unscaled, so the zero factor is not used and the puddle takes the head's own size.
    static constexpr PuddleRule WormHead{"eaten", zloat(), false, false};
    const PuddleRule* rule = nullptr;
    switch (kind) {
    case BERRY:
        rule = &Berry;
        break;
    case GREENAPHID:
    case REDAPHID:
    case WHITEAPHID:
    case FLEA:
    case FLY:
        rule = &Creature;
        break;
    case REDEGG:
    case GREENEGG:
    case WHITEEGG:
        rule = &Egg;
        break;
    case WORMSEGMENT:
        rule = &Bleeding;
        break;
    case BLACKWORMHEAD:
    case GREENWORMHEAD:
    case REDWORMHEAD:
        rule = &WormHead;
        break;
    default:
        return nullptr;
    }
    // A kind has one puddle event here: "eaten" on a worm segment gives null, since its rule waits
    // for "bleed".
    return event == rule->event ? rule : nullptr;
}

bool SwitchesSlowMotion(ObjectKind kind)
{
    return kind == FLY || kind == BLACKWORMHEAD || kind == GREENWORMHEAD || kind == REDWORMHEAD;
}

bool HandsOverCreatures(ObjectKind kind)
{
    return kind == REDBUGFEEDER || kind == GREENBUGFEEDER || kind == GREENAPHIDFEEDER || kind == REDAPHIDFEEDER ||
        kind == FLEAFEEDER;
}

} // namespace

void GameEngine::OnObjectEvent(Object* source, const std::string& event, Object* other)
{
    bool front = box && currentLayer == &box->front;
    if (front && viewer)
        viewer->OnObjectEvent(source, event, other);
    if (source)
        ApplyEventRules(*source, event, other);
    ILevelScript* script = box ? box->GetScript() : nullptr;
    // The script gets the other object first and the source second. Without another object it is
    // not called; a missing source becomes kind -1 with an empty name.
    if (front && other && script)
        script->CallWatchEvent(event, other->GetKind(), ScriptNameOf(*other), source ? source->GetKind() : -1,
            source ? ScriptNameOf(*source) : "");
}

void GameEngine::ApplyEventRules(Object& source, const std::string& event, Object* other)
{
    ObjectKind kind = source.GetKind();
    if (const PuddleRule* rule = PuddleRuleFor(kind, event)) {
        // A berry of size 0.5 leaves a puddle of 0.5 x 1.3 = 0.65.
        zloat size = rule->scaled ? source.GetSize() * rule->factor : source.GetSize();
        SpawnPuddle(source.GetX(), source.GetY(), size, GetSplashColor(source), rule->splash, nullptr, nullptr);
    }
    if (SwitchesSlowMotion(kind)) {
        if (event == "adrenaline_use")
            slowMotionRequested = true;
        else if (event == "adrenaline_off")
            slowMotionRequested = false;
    }
    // Applies when the player sits in the feeder itself. The slot is changed directly, not through
    // AttachPlayer, so the slow-motion request stays and no detach hook runs. The nested event
    // reaches the script before "creature_maked" does.
    if (HandsOverCreatures(kind) && event == "creature_maked" && other && GetPlayerCreature() == &source) {
        box->player1 = other->GetWatcher();
        if (other->HasFlag(FlagCreature) && factory.GetPlayerAttached())
            factory.GetPlayerAttached()(*other);
        OnObjectEvent(&source, "player_attached_to_creature", other);
    }
    if (const EventRule& rule = factory.GetEventRule(kind))
        rule(*this, source, event, other);
}

} // namespace Vermora::Game

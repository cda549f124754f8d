/*
 * Decides from an object's flags, kind and worm state which of the editor's object buttons apply
 * to it. The answer is a fresh set on each call, and nothing is remembered between calls. Rules
 * write to the same set one after another, so moving a rule can change the result.
 */
#include "render/editor/EditorObjectButtons.h"

#include "game/Object.h"
#include "game/objects/worm/WormHead.h"

namespace Vermora::Render
{
namespace
{
constexpr int32_t GreenWorm = 1;

// Turns a button id into its place in the set: id 84 is entry 4. The index is not checked, so the
// id must lie in 80 to 90.
bool& Shown(ObjectButtonSet& set, int32_t id)
{
    return set[size_t(id - EditorIds::FirstObjectButton)];
}

void ShowPlayers(ObjectButtonSet& set)
{
    Shown(set, EditorIds::Player1) = true;
    Shown(set, EditorIds::Player2) = true;
}
} // namespace

ObjectButtonSet ObjectButtonsFor(const Game::Object& object)
{
    // The empty braces start every button as hidden, so the rules below need only name what
    // differs.
    ObjectButtonSet set{};
    for (int32_t id : {EditorIds::Rename, EditorIds::Resize, EditorIds::Rotate, EditorIds::Delete})
        Shown(set, id) = true;
    if (object.HasFlag(Game::FlagWormHead))
    {
        Shown(set, EditorIds::Resize) = false;
        Shown(set, EditorIds::Route) = true;
        // The flag tested above is what permits this unchecked cast.
        const auto& worm = static_cast<const Game::WormHead&>(object);
        // A head of this colour gets none of the attack buttons.
        if (worm.GetColour() != GreenWorm)
        {
            switch (worm.GetEatingMode())
            {
            // At most one attack button is shown, chosen by the current eating mode.
            case 1:
            case 2:
                Shown(set, EditorIds::AttackAll) = true;
                break;
            case 3:
                Shown(set, EditorIds::AttackOthers) = true;
                break;
            case 4:
                Shown(set, EditorIds::AttackPlayer) = true;
                break;
            default:
                break;
            }
        }
    }
    if (object.HasFlag(Game::FlagEgg) || object.HasFlag(Game::FlagCreature))
        ShowPlayers(set);
    if (object.HasFlag(Game::FlagFeeder))
    {
        // Takes back the rotate button that the common rule has just switched on.
        Shown(set, EditorIds::Rotate) = false;
        ShowPlayers(set);
    }
    // Runs last, so it has the final word: a DISPLAY without any of the flags above keeps just
    // Rename and Delete.
    switch (object.GetKind())
    {
    case Game::TREE:
        Shown(set, EditorIds::Rotate) = false;
        break;
    case Game::LAMP:
    case Game::STAIN:
        Shown(set, EditorIds::Fade) = true;
        break;
    case Game::DISPLAY:
        Shown(set, EditorIds::Rotate) = false;
        Shown(set, EditorIds::Resize) = false;
        break;
    case Game::LIGHT:
        Shown(set, EditorIds::Fade) = true;
        Shown(set, EditorIds::Rotate) = false;
        break;
    default:
        break;
    }
    return set;
}
} // namespace Vermora::Render

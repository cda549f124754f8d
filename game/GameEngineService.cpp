/*
 * Gives game objects their view of the current layer: spatial queries, random numbers, creation
 * and removal of objects, and the level's settings. A query takes a list from queryPool, gathers
 * candidates from the map cells it covers and keeps those that pass an exact geometric test. The
 * random helpers all rest on Draw, so the order and number of calls decide every later result. New
 * objects come from the factory's creators and enter the world through AddObject, whereas removal
 * only queues them. Settings are read from the box's script, with a fixed default for each when
 * there is none.
 */
#include "game/GameEngine.h"

#include "common/Exception.h"
#include "game/IViewer.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game {

namespace {

constexpr zloat Zero;
constexpr zloat One = zloat::FromBits(0x3F800000);
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat Two = zloat::FromBits(0x40000000);
constexpr zloat Thousand = zloat::FromBits(0x447A0000);
// In filtered circle queries, elevations that differ by this much or more count as apart.
constexpr zloat ElevationGap = 20_z;

// Clears the top bit, so that the value and its remainders also fit a signed int32_t without
// turning negative.
uint32_t Positive(uint32_t m)
{
    return m & 0x7FFFFFFF;
}

// A bound of 0 would make Below divide by zero, and a negative one would become a huge unsigned
// divisor.
void RequireBound(int32_t n)
{
    if (n < 1)
        throw Common::Exception("Random bound must be at least 1: " + std::to_string(n));
}

uint32_t Below(uint32_t m, int32_t n)
{
    return Positive(m) % uint32_t(n);
}

// Calls visit once for each object over the range (exposed ones only when filtered).
template <typename Visit>
void VisitEachOnce(Layer& layer, const CellRange& range, bool filtered, Visit visit)
{
    // An object can be listed in several cells. All marks in the range are cleared before any is
    // set, or marks left by an earlier query would hide objects from this one. The marks sit on
    // the objects themselves, so visit must not start another such walk over them.
    layer.ForEachCell(range, [](MapCell& cell) {
        for (Object* object : cell.boundsObjects)
            object->queryMark = false;
    });
    layer.ForEachCell(range, [&](MapCell& cell) {
        if (filtered && !cell.hasBoundsObjects)
            return;
        for (Object* object : cell.boundsObjects) {
            if (object->queryMark)
                continue;
            // Marked before the exposure test, so an unexposed object is not tested again in its
            // next cell.
            object->queryMark = true;
            if (filtered && !object->IsExposed())
                continue;
            visit(object);
        }
    });
}

} // namespace

// A single cell is searched, so no marks are needed. An object's radius is half its base size
// times its size, and a point exactly on the edge counts as inside.
QueryResult GameEngine::QueryPoint(zloat x, zloat y, bool filtered)
{
    std::vector<Object*>& found = *queryPool.Take();
    QueryResult result(queryPool, &found);
    MapCell& cell = currentLayer->CellAt(x, y);
    if (filtered && !cell.hasBoundsObjects)
        return result;
    for (Object* object : cell.boundsObjects) {
        if (filtered && !object->IsExposed())
            continue;
        if (Distance(x, y, object->GetX(), object->GetY()) <= (object->GetBoundsBaseSize() * object->GetSize()) * Half)
            found.push_back(object);
    }
    return result;
}

QueryResult GameEngine::QueryCircle(zloat x, zloat y, zloat elevation, zloat radius, bool filtered)
{
    std::vector<Object*>& found = *queryPool.Take();
    QueryResult result(queryPool, &found);
    CellRange range = currentLayer->RangeOf(x - radius, y - radius, x + radius, y + radius);
    if (range.IsEmpty())
        return result;
    VisitEachOnce(*currentLayer, range, filtered, [&](Object* object) {
        if (filtered) {
            // An object is level with the query if its positive reach comes up to the query's
            // elevation, or if the two elevations differ by less than 20. With no reach and
            // elevation 0 it is found from elevation 19 but not from 20; a reach of 50 also makes
            // it found from 45.
            bool tall = Zero < object->GetReach() && elevation <= object->GetReach();
            if (!tall && ElevationGap <= ZloatAbs(object->GetElevation() - elevation))
                return;
        }
        // Two circles touch when their centres are no further apart than the sum of their radii;
        // exact contact counts.
        zloat reach = (object->GetBoundsBaseSize() * object->GetSize()) * Half + radius;
        if (Distance(x, y, object->GetX(), object->GetY()) <= reach)
            found.push_back(object);
    });
    return result;
}

QueryResult GameEngine::QueryRect(zloat x0, zloat y0, zloat x1, zloat y1, bool filtered)
{
    std::vector<Object*>& found = *queryPool.Take();
    QueryResult result(queryPool, &found);
    CellRange range = currentLayer->RangeOf(x0, y0, x1, y1);
    if (range.IsEmpty())
        return result;
    VisitEachOnce(*currentLayer, range, filtered, [&](Object* object) {
        zloat r = (object->GetBoundsBaseSize() * object->GetSize()) * Half;
        zloat ox = object->GetX();
        zloat oy = object->GetY();
        // The rectangle grows by the radius on each side and keeps square corners. With its corner
        // at (100, 100), an object of radius 10 at (109, 109) is found, although its circle does
        // not reach the corner.
        if (x0 - r <= ox && ox <= x1 + r && y0 - r <= oy && oy <= y1 + r)
            found.push_back(object);
    });
    return result;
}

// For a kind without a count test every object of that kind counts and the filter has no effect.
int32_t GameEngine::GetCountOf(ObjectKind kind, const std::string& filter)
{
    const CountTest& test = factory.GetCountTest(kind);
    int32_t count = 0;
    for (Object* object : currentLayer->objects)
        if (object->GetKind() == kind && (!test || test(*object, filter)))
            ++count;
    return count;
}

uint32_t GameEngine::Draw()
{
    return uint32_t(random());
}

int32_t GameEngine::Random(int32_t n)
{
    // The bound is checked before drawing, so a rejected call uses up no random number.
    RequireBound(n);
    return int32_t(Below(Draw(), n));
}

zloat GameEngine::RandomAngle()
{
    // The largest result, 6.281, stays just below a full turn of about 6.2832 radians.
    return ZloatFromUInt32(Positive(Draw()) % 6282) / Thousand;
}

// Spreads a by up to the share b in either direction. With a = 2 and b = 0.5, c runs from -1000 to
// 999 and the result from 1 to 2.999.
zloat GameEngine::Jitter(zloat a, zloat b)
{
    zloat c = ZloatFromInt(int32_t(Positive(Draw()) % 2000) - 1000);
    return a + ((a * b) * c) / Thousand;
}

zloat GameEngine::RandomFraction()
{
    return ZloatFromUInt32(Positive(Draw()) % 1000) / Thousand;
}

void GameEngine::RandomPoint(zloat& x, zloat& y)
{
    int32_t width = Binary32ToInt32(currentLayer->width);
    int32_t height = Binary32ToInt32(currentLayer->height);
    // Both bounds are checked before the first draw, so a failure changes neither the generator
    // nor the outputs. x is drawn before y.
    RequireBound(width);
    RequireBound(height);
    x = ZloatFromInt(int32_t(Below(Draw(), width)));
    y = ZloatFromInt(int32_t(Below(Draw(), height)));
}

// The lower edges belong to the layer and the upper ones do not: x = 0 is inside, x = width is
// outside.
bool GameEngine::IsOutside(zloat x, zloat y)
{
    return x < Zero || y < Zero || currentLayer->width <= x || currentLayer->height <= y;
}

Object* GameEngine::CreateObject(const ObjectParams& params, Object* linked)
{
    // Only these kinds are made through the object service; the others have their own ways.
    static constexpr ObjectKind Creatable[] = {BERRY, GREENAPHID, REDAPHID, WHITEAPHID, FLEA,
        GREENBUG, REDBUG, FEEDERSTAND, LIGHT, DISPLAYSTAND};
    bool listed = false;
    for (ObjectKind kind : Creatable)
        listed = listed || kind == params.kind;
    const ObjectCreator& creator = factory.GetObjectCreator(params.kind);
    // A kind must be on the list and also have a creator; having a creator alone is not enough.
    if (!listed || !creator)
        throw Common::Exception("CreateObject: unsupported object kind " + ObjectKindName(params.kind));
    Object* object = creator(params, *this, linked);
    AddObject(object);
    return object;
}

Object* GameEngine::CreateBodyPart(ObjectKind kind, Object& partOwner)
{
    const ObjectCreator& creator = factory.GetBodyPartCreator(kind);
    if (!creator)
        throw Common::Exception("CreateBodyPart: unsupported object kind " + ObjectKindName(kind));
    // A part starts at its owner's position with its size and direction, but without speed. A
    // LIGHT gets direction zero instead of the owner's.
    ObjectParams params(kind, partOwner.GetX(), partOwner.GetY(), partOwner.GetSize(),
        kind == LIGHT ? Zero : partOwner.GetDirection(), Zero);
    Object* object = creator(params, *this, &partOwner);
    AddObject(object);
    return object;
}

void GameEngine::AdoptObject(Object* object)
{
    if (object)
        AddObject(object);
}

void GameEngine::RemoveObject(Object* object)
{
    if (!object)
        return;
    // OnRemove runs at once, while the object itself stays alive in the queue, so pointers to it
    // hold for the rest of the pass.
    object->OnRemove();
    currentLayer->removalQueue.push_back(object);
}

int32_t GameEngine::GetSplashColor(const Object& object)
{
    // A rule registered for the kind takes precedence; the table below serves kinds without one,
    // and 0 is the answer for those not listed.
    if (const SplashColorRule& rule = factory.GetSplashColor(object.GetKind()))
        return rule(object);
    switch (object.GetKind()) {
    case BLACKWORMHEAD:
    case FLEA:
    case WHITEEGG:
    case GREENBUG:
    case GREENBUGHEAD:
    case GREENBUGBODY:
        return 3;
    case GREENWORMHEAD:
    case GREENAPHID:
    case GREENEGG:
        return 5;
    case WORMSEGMENT:
        return 3;
    case BERRY:
        return 7;
    case WHITEAPHID:
    case REDBUG:
    case REDBUGHEAD:
    case REDBUGBODY:
        return 8;
    case FLY:
        return 4;
    case FIREBUG:
    case FIREBUGHEAD:
    case FIREBUGBODY:
        return 9;
    case BLOB:
        return 6;
    default:
        return 0;
    }
}

void GameEngine::SpawnPuddle(zloat x, zloat y, zloat size, int32_t colour, bool splash, Object* link1, Object* link2)
{
    const PuddleCreator& creator = factory.GetPuddleCreator();
    if (!creator)
        throw Common::Exception("CreateObject: unsupported object kind " + ObjectKindName(PUDDLE));
    ObjectParams params(PUDDLE, x, y, size, Zero, Zero);
    // An even draw gives a scattered puddle, whose first blot has half the size; an odd draw gives
    // one puddle of full size.
    bool scatter = (Draw() & 1) == 0;
    if (scatter)
        params.size = size * Half;
    Object* first = creator(params, *this, colour, link1, link2, splash);
    AddObject(first);
    if (!scatter)
        return;
    zloat d = first->GetBoundsBaseSize() * first->GetSize();
    zloat s = size;
    uint32_t closing;
    do {
        // Starts from the full size, so for size 0.4 the first blot and the first satellite are
        // both 0.2, the second satellite 0.1 and so on.
        s = s * Half;
        zloat a = RandomAngle();
        // Each axis has its own jitter, which puts the satellite 1 to 2.999 times d away before
        // the sine is applied. The quarter turn added here makes this sine a cosine.
        zloat nx = x + (ZloatSin(a + ZloatHalfPi) * d) * Jitter(Two, Half);
        zloat ny = y + (ZloatSin(a) * d) * Jitter(Two, Half);
        uint32_t v = Draw() & 3;
        // All draws for the satellite are made before this test, so one that falls outside the
        // layer uses up as many as one that is placed. Three out of four satellites splash,
        // whatever the caller's splash says.
        if (!IsOutside(nx, ny))
            AddObject(creator(ObjectParams(PUDDLE, nx, ny, s, Zero, Zero), *this, colour, link1, link2, v != 0));
        closing = Draw();
    } while (Positive(closing) % 3 == 0);
}

void GameEngine::SpawnDrop(zloat x, zloat y, zloat size, zloat direction, int32_t colour)
{
    const DropCreator& creator = factory.GetDropCreator();
    if (!creator)
        throw Common::Exception("CreateObject: unsupported object kind " + ObjectKindName(DROP));
    AddObject(creator(ObjectParams(DROP, x, y, size, direction, Zero), *this, colour));
}

zloat GameEngine::GetWidth()
{
    return currentLayer->width;
}

zloat GameEngine::GetHeight()
{
    return currentLayer->height;
}

zloat GameEngine::GetGrowMultiplier()
{
    ILevelScript* script = box ? box->GetScript() : nullptr;
    // Without a script the multiplier is 1, which leaves growth unscaled.
    return script ? script->GetWormGrowMultiplier() : One;
}

bool GameEngine::IsDumbWormsMode()
{
    ILevelScript* script = box ? box->GetScript() : nullptr;
    return script && script->IsDumbWormsMode();
}

bool GameEngine::IsMapWithoutPlayer()
{
    ILevelScript* script = box ? box->GetScript() : nullptr;
    return script && script->IsMapWithoutPlayer();
}

bool GameEngine::IsAdrenalineEnabled()
{
    ILevelScript* script = box ? box->GetScript() : nullptr;
    // Adrenaline and jumping are allowed unless a script forbids them, while the other switches
    // stay off without a script.
    return !script || script->IsAdrenalineEnabled();
}

bool GameEngine::IsJumpingEnabled()
{
    ILevelScript* script = box ? box->GetScript() : nullptr;
    return !script || script->IsJumpingEnabled();
}

bool GameEngine::IsEggLayingEnabled()
{
    ILevelScript* script = box ? box->GetScript() : nullptr;
    return script && script->IsEggLayingEnabled();
}

} // namespace Vermora::Game

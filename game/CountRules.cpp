/*
 * Decides, kind by kind, whether an object counts when the level script asks how many there are.
 * RegisterCountRules hands the factory one test per listed kind. A test gets the object and the
 * script's filter text and returns true for an object that counts.
 */
#include "game/CountRules.h"

#include "game/ObjectFactory.h"
#include "game/objects/worm/Egg.h"
#include "game/objects/base/Food.h"
#include "game/objects/worm/WormHead.h"

#include <string>

namespace Vermora::Game
{

namespace
{

const zloat BigShare = 0.7_z;
// Comes to about 0.343; the red bug's limit comes to about 0.505.
const zloat BigGreenBug = zloat::FromBits(0x3EFAE148) * BigShare; // 0.49 x 0.7
const zloat BigRedBug = zloat::FromBits(0x3F389374) * BigShare;   // 0.721 x 0.7

bool LivingWorm(const Object& object, const std::string&)
{
    const auto* head = dynamic_cast<const WormHead*>(&object);
    return head && head->IsNeckIntact();
}

CountTest EggOfColour(const char* colour)
{
    // The pointer itself is captured, so the text must outlive the test, as string literals do.
    return [colour](const Object& object, const std::string& filter)
    {
        const auto* egg = dynamic_cast<const Egg*>(&object);
        return !(egg && egg->IsCracked()) && (filter.empty() || filter == colour);
    };
}

CountTest BugBiggerThan(zloat threshold)
{
    // An empty filter counts a bug of whatever size and "BigOnly" one strictly above the
    // threshold: a green bug of 0.35 passes, one of 0.34 does not. Other text counts none.
    return [threshold](const Object& object, const std::string& filter)
    { return filter.empty() || (filter == "BigOnly" && threshold < object.GetSize()); };
}

bool BlobOutsideMouths(const Object& object, const std::string&)
{
    const auto* food = dynamic_cast<const Food*>(&object);
    return !(food && food->IsInMouth());
}

} // namespace

void RegisterCountRules(ObjectFactory& factory)
{
    for (ObjectKind kind : {BLACKWORMHEAD, GREENWORMHEAD, REDWORMHEAD})
        factory.RegisterCountTest(kind, LivingWorm);
    factory.RegisterCountTest(REDEGG, EggOfColour("Red"));
    factory.RegisterCountTest(GREENEGG, EggOfColour("Green"));
    factory.RegisterCountTest(WHITEEGG, EggOfColour("White"));
    factory.RegisterCountTest(GREENBUG, BugBiggerThan(BigGreenBug));
    factory.RegisterCountTest(REDBUG, BugBiggerThan(BigRedBug));
    factory.RegisterCountTest(BLOB, BlobOutsideMouths);
}

} // namespace Vermora::Game

/*
 * Hands out object ids from one file-wide counter and counts the live tags, without locking.
 */
#include "game/ObjectTag.h"

#include <limits>

namespace Vermora::Game {

namespace {

constexpr zloat MinusOne = zloat::FromBits(0xBF800000);

int32_t nextId = 0;
int32_t liveCount = 0;

} // namespace

ObjectTag::ObjectTag() : filedX(MinusOne), filedY(MinusOne), filedSize(MinusOne)
{
    // Starting over here keeps id + 1 from overflowing; the highest id given is 2147483646.
    if (nextId == std::numeric_limits<int32_t>::max())
        nextId = 0;
    id = nextId;
    nextId = id + 1;
    ++liveCount;
}

ObjectTag::~ObjectTag()
{
    --liveCount;
}

int32_t ObjectTag::GetLiveCount()
{
    return liveCount;
}

void ObjectTag::SetNextId(int32_t next)
{
    nextId = next;
}

} // namespace Vermora::Game

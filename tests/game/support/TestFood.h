#pragma once

#include "game/objects/base/Food.h"

namespace Vermora::Game::Testing
{

// An edible object of any kind; Eaten starts a swallow without an eater.
class TestFood : public Food
{
public:
    TestFood(const ObjectParams& params, IObjectService* owner)
        : Food(params, owner, ZloatFromInt(10), ZloatFromInt(10), zloat(), ZloatFromInt(10))
    {
        flags |= FlagEdible;
    }
    void WriteState(Corvane::StreamWriter&) const override {}
    void Eaten(Object*, zloat, zloat, zloat, zloat) override
    {
        StartSwallow(nullptr, zloat(), ZloatFromInt(1), zloat(), zloat());
    }
};

} // namespace Vermora::Game::Testing

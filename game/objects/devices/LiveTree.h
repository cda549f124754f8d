#pragma once

#include "engine/base/Timer.h"
#include "game/objects/devices/Tree.h"

#include <array>
#include <cstddef>

namespace Vermora::Game
{

// A tree whose seven branches swing when it is touched, each for a random time that
// shrinks with the strength of the touch.
class LiveTree : public Tree
{
public:
    static constexpr size_t BranchCount = 7;

    LiveTree(const ObjectParams& params, IObjectService* owner, bool inPot, int32_t type, zloat displayBaseSize,
             zloat anchorDisplayBaseSize, zloat anchorDistance);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;
    // Sets the shake strength; every branch at rest starts a swing.
    void Touch(Object& toucher, zloat strength) override;

    // The swing of branch 0..6 now, 0 at rest.
    zloat GetBranchValue(size_t branch) const;

private:
    std::array<Corvane::Timer, BranchCount> branchTimers;
    zloat shakeStrength;
};

class LiveTree1 : public LiveTree
{
public:
    LiveTree1(const ObjectParams& params, IObjectService* owner, bool inPot);
};

class LiveTree2 : public LiveTree
{
public:
    LiveTree2(const ObjectParams& params, IObjectService* owner, bool inPot);
};

class LiveTree3 : public LiveTree
{
public:
    LiveTree3(const ObjectParams& params, IObjectService* owner, bool inPot);
};

} // namespace Vermora::Game

#pragma once

#include "game/objects/base/Food.h"

#include <memory>

namespace Vermora::Game
{

class Bug;

// An edible part that follows its bug: a head ahead of the bug's centre or a body behind
// it. The part stays in the world as food when its bug is gone.
class BugPart : public Food
{
public:
    // ahead: placed ahead of the bug (a head) rather than behind it (a body); offset: share
    // of the bug's scaled size between the bug's centre and the part.
    BugPart(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
            zloat minSize, zloat maxSize, Bug* bug, bool ahead, zloat offset);

    // The food record, then the offset.
    void WriteState(Corvane::StreamWriter& writer) const override;

    // The bug while it exists, else null.
    Bug* GetBug() const;

protected:
    // The food rule, then (out of a mouth) the placement beside the bug; answers the alive flag.
    bool Follow(zloat dt);
    void PlaceAt(const Bug& bug, zloat share);
    // Shrinks toward remnant at 0.003 per second.
    void ShrinkTo(zloat remnant, zloat dt);

private:
    std::shared_ptr<Object::Watcher> bug;
    bool ahead;
    zloat offset;
};

} // namespace Vermora::Game

#pragma once

#include "zloat/Zloat.h"

namespace Vermora::Game
{

class Object;
class WormHead;

// Food in a worm's mouth and the game's one can-eat test. Minimal form: the can-eat test
// is complete; nothing is swallowed yet, so digesting and letting go have nothing to do.
class WormStomach
{
public:
    explicit WormStomach(WormHead& head);

    // Whether the worm may swallow the object.
    bool CanEat(const Object* object) const;
    void Digest(zloat dt);
    // Lets go of every food swallowed no further than limit.
    void ReleaseAll(zloat limit);

    bool IsChewing() const { return chewing; }

private:
    WormHead& head;
    bool chewing = false;
};

} // namespace Vermora::Game

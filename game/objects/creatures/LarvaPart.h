#pragma once

#include "game/objects/base/Creature.h"

#include <cstdint>
#include <memory>

namespace Vermora::Game
{

class LarvaHead;

// One of the seven edible parts of a larva: a head (index 0 or 6) or a segment (1 to 5),
// linked to its neighbours and to the larva's front head.
class LarvaPart : public Creature
{
public:
    // frontHead: the larva's front head, null for the front head itself.
    LarvaPart(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
              zloat minSize, zloat maxSize, LarvaHead* frontHead);

    // A segment sinks to the floor once the larva is dead.
    bool Tick(zloat dt) override;
    // The creature record, then index and look index.
    void WriteState(Corvane::StreamWriter& writer) const override;
    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;
    // Parts are not frightened.
    void Frighten(Object& threat) override;

    virtual void SetPosition(zloat newX, zloat newY);
    virtual void SetHeight(zloat z);

    void Link(LarvaPart* previous, LarvaPart* next, int32_t index);
    void SetLookIndex(int32_t value) { lookIndex = value; }
    // Replaces the size range and clamps the size into it.
    void SetSizeRange(zloat newMin, zloat newMax);

    // The part when present and not eaten, else null.
    LarvaHead* GetHead() const;
    LarvaPart* GetNext() const;
    LarvaPart* GetPrevious() const;
    // The front head this part belongs to, eaten or not.
    const Object* GetFrontHeadObject() const;

    int32_t GetIndex() const { return index; }
    int32_t GetLookIndex() const { return lookIndex; }

protected:
    int32_t index = 0;
    int32_t lookIndex = 0;
    std::shared_ptr<Object::Watcher> frontHead;
    std::shared_ptr<Object::Watcher> previous;
    std::shared_ptr<Object::Watcher> next;
};

// The part a watcher names when it exists and is not eaten, else null.
LarvaPart* PresentLarvaPart(const std::shared_ptr<Object::Watcher>& watcher);

} // namespace Vermora::Game

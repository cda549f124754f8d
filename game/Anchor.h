#pragma once

#include "game/Object.h"

namespace Vermora::Game {

// Inert object that ties a device (display, stand, lamp, tree, floor humidifier) to a
// point the presentation needs. It belongs to its device and writes the device's state
// after its own.
template <class T>
class Anchor : public Object {
public:
    Anchor(T& device, IObjectService* owner, zloat displayBaseSize)
        : Object(ObjectParams(ANCHOR, device.GetX(), device.GetY(), OneSize(), zloat(), zloat()), owner,
              zloat(), displayBaseSize, MinSize(), MaxSize()),
          device(device)
    {
        flags |= FlagHolder;
        exposed = false;
    }

    bool Tick(zloat) override { return true; }

    void WriteState(Corvane::StreamWriter& writer) const override
    {
        Object::WriteState(writer);
        device.WriteState(writer);
    }

    T& GetDevice() const { return device; }

    // Presentation state, no part of the world's record: the scene gatherer marks the anchors
    // it has taken.
    void MarkCollected() { collected = true; }
    bool IsCollected() const { return collected; }

private:
    static zloat OneSize() { return zloat::FromBits(0x3F800000); }
    static zloat MinSize() { return zloat::FromBits(0x38D1B717); } // 0.0001
    static zloat MaxSize() { return zloat::FromBits(0x42C80000); } // 100

    T& device;
    bool collected = false;
};

} // namespace Vermora::Game

#pragma once

#include "game/Object.h"

namespace Vermora::Game {

// What the scene gatherer needs of any anchor: the device it belongs to.
class AnchorBase : public Object {
public:
    using Object::Object;
    virtual Object& GetAnchoredObject() const = 0;
};

// Inert object that ties a device (display, stand, lamp, tree, floor humidifier) to a
// point the presentation needs. It belongs to its device and writes the device's state
// after its own.
template <class T>
class Anchor : public AnchorBase {
public:
    Anchor(T& device, IObjectService* owner, zloat displayBaseSize)
        : AnchorBase(ObjectParams(ANCHOR, device.GetX(), device.GetY(), OneSize(), zloat(), zloat()), owner,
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
    Object& GetAnchoredObject() const override { return device; }

    // The scene gatherer's mark (the tag's gathered mark) on the anchors it has taken.
    void MarkCollected() { gathered = true; }
    bool IsCollected() const { return gathered; }

private:
    static zloat OneSize() { return zloat::FromBits(0x3F800000); }
    static zloat MinSize() { return zloat::FromBits(0x38D1B717); } // 0.0001
    static zloat MaxSize() { return zloat::FromBits(0x42C80000); } // 100

    T& device;
};

} // namespace Vermora::Game

#pragma once

#include "game/Object.h"

#include <cstdint>

namespace Vermora::Game
{

class ObjectFactory;

// A glow the presentation draws with a colour and a brightness. It stands alone in a level
// or belongs to a device (a lamp, a feeder's slot, a ramp lamp), which moves and removes it.
class Light : public Object
{
public:
    // colour: 0 warm, 1 cold, 2 green, 3 red, 4 blue, 5 violet; feeders use 6 and 7.
    // device: the owner, or null for a light of its own.
    Light(const ObjectParams& params, IObjectService* owner, int32_t colour, const Object* device);

    // LIGHT for IObjectService::CreateObject and CreateBodyPart: colour 0, tied to the
    // linked object.
    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    zloat GetBrightness() const { return brightness; }
    void SetBrightness(zloat value) { brightness = value; }
    int32_t GetColour() const { return colour; }
    void SetColour(int32_t value) { colour = value; }
    bool IsStandalone() const { return standalone; }
    int32_t GetDeviceKind() const { return deviceKind; }

private:
    zloat brightness;
    int32_t colour;
    bool standalone;
    int32_t deviceKind; // the device's ObjectKind, 0 when standalone
};

} // namespace Vermora::Game

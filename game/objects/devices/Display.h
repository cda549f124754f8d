#pragma once

#include "engine/base/Timer.h"
#include "game/objects/base/Anchor.h"
#include "game/objects/devices/DisplayStand.h"
#include "game/objects/base/OwnedPart.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vermora::Game
{

class ObjectFactory;

// A rectangular screen in a level, on one or two stands and with four corner anchors. The
// level script switches it and sets its text; it reports worm heads and player-driven
// creatures entering and leaving its rectangle.
class Display : public Object
{
public:
    // params' x and y are the top-left corner; width and height are raised to at least 164.
    // editing: the engine's editing flag (the display is exposed only while editing).
    Display(const ObjectParams& params, IObjectService* owner, zloat width, zloat height, bool editing,
            bool oneStandOnly);

    // DISPLAY for IObjectService::CreateObject: no extent of its own (164 by 164), not
    // editing, two stands allowed.
    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    // The display keeps size 1.
    void SetSize(zloat s) override;
    void SetDirection(zloat d) override;
    void SetSpeed(zloat f) override;
    // Removes the anchors, then stand B, then stand A.
    void OnRemove() override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    // Moves the far corner: extent, centre, base sizes, stands and anchors follow.
    void Resize(zloat x1, zloat y1);
    // Sets the collected mark of each anchor there is, for the presentation's scene gatherer.
    void MarkAnchorsCollected();

    // The script's state byte: 0 off, 1 on, 2 and 3 on in the green and red colours.
    uint8_t GetState() const { return state; }
    void SetState(uint8_t value) { state = value; }
    bool IsOn() const { return state != 0; }
    const std::string& GetText() const { return text; }
    void SetText(const std::string& value) { text = value; }

    bool HasTwoStands() const { return twoStands; }
    bool IsOneStandOnly() const { return oneStandOnly; }
    zloat GetLeftX() const { return leftX; }
    zloat GetTopY() const { return topY; }
    zloat GetWidth() const { return width; }
    zloat GetHeight() const { return height; }
    int32_t GetNoiseVariant() const { return noiseVariant; }
    DisplayStand* GetStandA() const { return standA.Get(); }
    DisplayStand* GetStandB() const { return standB.Get(); }
    // Corner anchor 0..3, null when missing.
    Anchor<Display>* GetAnchor(int32_t corner) const { return anchors[size_t(corner)].Get(); }

private:
    // The stand at (sx, sy) on the side, made when missing, with its anchor placed.
    void PlaceStand(OwnedPart<DisplayStand>& stand, bool side, zloat sx, zloat sy);

    bool twoStands = false;
    bool oneStandOnly;
    zloat leftX;
    zloat topY;
    zloat width;
    zloat height;
    uint8_t state = 1;
    std::string text;
    OwnedPart<DisplayStand> standA;
    OwnedPart<DisplayStand> standB;
    std::array<OwnedPart<Anchor<Display>>, 4> anchors;
    std::vector<std::shared_ptr<Watcher>> inside;
    Corvane::Timer noiseTimer;
    int32_t noiseVariant = 0;
};

} // namespace Vermora::Game

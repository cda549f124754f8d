#pragma once

#include "game/objects/base/Anchor.h"
#include "game/objects/base/Stand.h"
#include "game/objects/base/OwnedPart.h"

namespace Vermora::Game
{

class Display;
class ObjectFactory;

// One of the one or two stands a display rests on; it carries an anchor.
class DisplayStand : public Stand
{
public:
    // Makes and adopts the anchor; the display sets the side and places the anchor.
    DisplayStand(const ObjectParams& params, IObjectService* owner, Display& display);

    // DISPLAYSTAND for IObjectService::CreateObject, linked to its display.
    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    // Removes the anchor.
    void OnRemove() override;
    void WriteState(Corvane::StreamWriter& writer) const override;
    void Touch(Object& toucher, zloat strength) override;

    // Puts the anchor at its place for the stand's side and size.
    void PlaceAnchor();

    // false for stand A, true for stand B.
    bool GetSide() const { return side; }
    void SetSide(bool value) { side = value; }
    Display& GetDisplay() const { return display; }
    Anchor<DisplayStand>* GetAnchor() const { return anchor.Get(); }

private:
    bool side = false;
    Display& display;
    OwnedPart<Anchor<DisplayStand>> anchor;
};

} // namespace Vermora::Game

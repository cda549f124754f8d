#pragma once

#include "dialogues/IDialogueRenderer.h"

namespace Vermora::Virevoru
{
// The presentation's wriggle hint as the Core and the level script's service see it: what the
// dialogue steps drive, and the player's wriggle rating.
class IWrigglingHelper : public Dialogues::IWriggleHint
{
public:
    // True while the hint rates the player's wriggling.
    virtual bool IsRating() const = 0;
    virtual float GetRating() const = 0;
};
} // namespace Vermora::Virevoru

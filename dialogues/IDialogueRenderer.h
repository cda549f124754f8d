#pragma once

#include <cstdint>

namespace Vermora::Dialogues
{
// What dialogue steps do to the presentation's controls tutorial hint.
class ITutorialHint
{
public:
    virtual ~ITutorialHint() = default;
    // Starts that variant (1 to 8) of the hint and shows it.
    virtual void Show(int32_t variant) = 0;
    // False makes the hint fade out.
    virtual void SetShown(bool shown) = 0;
    // True while the player chooses a control device.
    virtual void SetDeviceSelection(bool selecting) = 0;
};

// What dialogue steps do to the presentation's wriggle hint.
class IWriggleHint
{
public:
    virtual ~IWriggleHint() = default;
    virtual void Show() = 0;
    // Shows the hint and restarts its rating and history.
    virtual void StartRating() = 0;
    // False makes the hint fade out, which is how it is hidden.
    virtual void SetShown(bool shown) = 0;
};

// The presentation's face toward the dialogue engine: the two hints its steps drive.
class IDialogueRenderer
{
public:
    virtual ~IDialogueRenderer() = default;
    virtual ITutorialHint& GetTutorialView() = 0;
    virtual IWriggleHint& GetWriggleHelper() = 0;
};
} // namespace Vermora::Dialogues

/*
 * Advances the wriggling hint by one step per update and plays a sound when an event names a side.
 */
#include "render/WrigglingHelperView.h"

#include "render/ViewContext.h"
#include "render/sound/SoundCatalogue.h"

namespace Vermora::Render
{
WrigglingHelperView::WrigglingHelperView(const ViewContext& context) : context(context)
{
    helper.Reset();
}

void WrigglingHelperView::Update(float dt, float slowMotion, const WriggleInputs* worm)
{
    if (!helper.IsVisible() || !worm)
        return;
    // The fade, the rating and the hint all take this one scaled step: slow motion 0.5 gives 0.575
    // of dt.
    const float scaled = (1 - 0.85f * slowMotion) * dt;
    // A false answer ends the step here, before the worm's inputs are read.
    if (!helper.UpdateFade(scaled))
        return;
    helper.ReadSide(*worm);
    helper.UpdateRating(scaled);
    helper.Update(scaled, *worm);
}

void WrigglingHelperView::OnEvent(const std::string& name)
{
    if (name == "go_wriggle_left")
        context.Play(SoundCatalogue::WriggleLeft);
    else if (name == "go_wriggle_right")
        context.Play(SoundCatalogue::WriggleRight);
}
} // namespace Vermora::Render

#pragma once

#include "dialogues/IDialogueRenderer.h"

namespace Vermora::Render::Testing
{
// A dialogue renderer whose tutorial and wriggle hints stay hidden.
class QuietHints : public Dialogues::IDialogueRenderer, Dialogues::ITutorialHint, Dialogues::IWriggleHint
{
public:
    Dialogues::ITutorialHint& GetTutorialView() override { return *this; }
    Dialogues::IWriggleHint& GetWriggleHelper() override { return *this; }
    void Show(int32_t) override {}
    void Show() override {}
    void StartRating() override {}
    void SetShown(bool) override {}
    void SetDeviceSelection(bool) override {}
};
} // namespace Vermora::Render::Testing

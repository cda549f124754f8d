#pragma once

namespace Vermora::Render
{
struct ViewContext;
struct HudSprites;
struct DialogueSprites;
struct TutorialSprites;
struct VerticalGaugeSprites;
struct WriggleSprites;

// Copies the font set's role fonts, screen metrics and GUI slots and the preloaded sprites into what the views
// read; called after every screen-class change and after loading.
void ApplyPresentationTables(ViewContext& context);
void ApplyPresentationTables(HudSprites& sprites);
void ApplyPresentationTables(DialogueSprites& sprites);
void ApplyPresentationTables(TutorialSprites& sprites);
void ApplyPresentationTables(VerticalGaugeSprites& sprites);
void ApplyPresentationTables(WriggleSprites& sprites);
} // namespace Vermora::Render

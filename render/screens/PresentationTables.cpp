/*
 * Fills the views' own sprite, font and metric structures from the global tables Fonts,
 * ScreenMetrics, GuiSprites, Preloaded and DialoguePersons. There is one overload for each
 * structure, and the argument's type picks it. The values are copied, so a structure keeps its old
 * ids after a table changes until its overload runs again.
 */
#include "render/screens/PresentationTables.h"

#include "render/DialoguePersonSprites.h"
#include "render/screens/DialogueView.h"
#include "render/FontSet.h"
#include "render/screens/HudView.h"
#include "render/PreloadedSprites.h"
#include "render/screens/TutorialView.h"
#include "render/VerticalGauge.h"
#include "render/ViewContext.h"
#include "render/screens/WrigglingHelperView.h"

#include <algorithm>
#include <iterator>

namespace Vermora::Render
{
void ApplyPresentationTables(ViewContext& context)
{
    // Assigned by position, so the order here must follow the members of the fonts structure.
    context.fonts = {Fonts.HugeFont, Fonts.LargeFont,    Fonts.MediumFont,
                     Fonts.SmallFont, Fonts.TextFont,    Fonts.LargeTextFont};
    // Only the source gives the length: the destination array must hold at least as many entries
    // as ScreenMetrics.
    std::copy(std::begin(ScreenMetrics), std::end(ScreenMetrics), context.screenMetrics.begin());
    ViewSprites& sprites = context.sprites;
    sprites.bullet = GuiSprites.bullet;
    sprites.bulletSmooth = GuiSprites.bullet_smooth;
    sprites.block = GuiSprites.block;
    sprites.blockEmpty = GuiSprites.block_empty;
    // The views' shared egg is the dialogue one; the HUD's egg below comes from a different slot.
    sprites.egg = GuiSprites.dialogue_egg;
    sprites.eggCracked = GuiSprites.egg_cracked;
    sprites.whitePixel = Preloaded.white_pixel;
    sprites.personCard = Preloaded.person_card;
    sprites.greenlightBanner = Preloaded.greenlight_banner;
    std::copy(std::begin(Preloaded.LanguageSprites), std::end(Preloaded.LanguageSprites), sprites.languages.begin());
}

void ApplyPresentationTables(HudSprites& sprites)
{
    sprites.corner = Preloaded.corner;
    sprites.strip = GuiSprites.strip;
    sprites.stripEmpty = GuiSprites.strip_empty;
    sprites.worm = GuiSprites.worm;
    sprites.wormEmpty = GuiSprites.worm_empty;
    sprites.egg = GuiSprites.egg;
    sprites.eggFrame = GuiSprites.egg_frame;
    sprites.hbarLeft = GuiSprites.hbar_frame_left;
    sprites.hbarMiddle = GuiSprites.hbar_frame_middle;
    sprites.hbarRight = GuiSprites.hbar_frame_right;
    sprites.arrow = GuiSprites.arrow;
}

void ApplyPresentationTables(DialogueSprites& sprites)
{
    sprites.fade = Preloaded.dialogue_fade;
    sprites.timer = GuiSprites.timer;
    sprites.balloon = Preloaded.baloon;
    // Both corner rows run left then right, top before bottom; whoever indexes the array depends
    // on this order.
    sprites.corners = {Preloaded.baloon_corner_top_left, Preloaded.baloon_corner_top_right,
                       Preloaded.baloon_corner_bottom_left, Preloaded.baloon_corner_bottom_right};
    sprites.arrows = {Preloaded.baloon_arrow_horizontal_left, Preloaded.baloon_arrow_horizontal_right,
                      Preloaded.baloon_arrow_vertical_left, Preloaded.baloon_arrow_vertical_right};
    // The bounds are written out: 3 persons, 2 sizes and 5 emotions. A longer table needs them
    // raised here too. Note that size is the last index in emotions, after the emotion.
    for (size_t person = 0; person < 3; ++person)
        for (size_t size = 0; size < 2; ++size)
        {
            sprites.bodies[person][size] = DialoguePersons.body[person][size];
            for (size_t emotion = 0; emotion < 5; ++emotion)
                sprites.emotions[person][emotion][size] = DialoguePersons.emotions[person][emotion][size];
        }
}

void ApplyPresentationTables(TutorialSprites& sprites)
{
    const PreloadedSprites& p = Preloaded;
    // Replaces the whole structure by position. Reordering or inserting a member of
    // TutorialSprites without the same change here would put ids of the same type in the wrong
    // slots, with no complaint from the compiler.
    sprites = {p.hint_cirle, p.key, p.key_arrow, p.long_key, p.mouse, p.mouse_left_button, p.mouse_right_button,
               p.gamepad, p.gamepad_lt, p.gamepad_rt, p.gamepad_stick, p.gamepad_button};
}

void ApplyPresentationTables(VerticalGaugeSprites& sprites)
{
    // By position again; the white pixel goes last.
    sprites = {GuiSprites.vbar_frame_top, GuiSprites.vbar_frame_middle, GuiSprites.vbar_frame_bottom,
               Preloaded.white_pixel};
}

void ApplyPresentationTables(WriggleSprites& sprites)
{
    sprites.arrowLeft = GuiSprites.help_arrow_left;
    sprites.arrowRight = GuiSprites.help_arrow_right;
    sprites.ring = GuiSprites.help_arrow_ring;
    sprites.hbarMiddle = GuiSprites.hbar_frame_middle;
    sprites.light = Preloaded.light;
    sprites.dot = Preloaded.dot;
    // The nested gauge is filled by the overload above, so both share one mapping.
    ApplyPresentationTables(sprites.gauge);
}
} // namespace Vermora::Render

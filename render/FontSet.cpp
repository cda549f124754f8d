/*
 * Picks the fonts, interface sprites and layout numbers that suit the language and the output
 * size, and publishes them in the globals Fonts, GuiSprites and ScreenMetrics. ApplyScreenClass
 * goes through Load, which sets the font paths, then the class, then asks GetFont for each role;
 * the sprite and metric tables are read with that same class. The globals hold copies, so a change
 * of language or size shows only after these methods run again.
 */
#include "render/FontSet.h"

#include "DrawEngine/SpriteRegistry.h"
#include "account/UserSettings.h"
#include "common/CaseConverter.h"
#include "common/Screen.h"
#include "render/DialoguePersonSprites.h"
#include "render/PreloadedSprites.h"

#include <algorithm>

namespace Vermora::Render
{
RoleFonts Fonts;
float ScreenMetrics[20] = {};
GuiSpriteSlots GuiSprites{};

namespace
{
// The order matters: Load finds most roles as a base entry plus the class, so the sizes of a
// family must stay in rising order.
const char* const EntryNames[FontSet::Entries] = {"Bicubik_24",  "Bicubik_32",  "Bicubik_42", "Bicubik_50", "Bicubik_70",
                                                  "Bicubik_90",  "Bicubik_100", "Bicubik_140", "Bicubik_180", "DejaVu_16",
                                                  "DejaVu_22",   "DejaVu_26",   "DejaVu_30"};
// Index of the first DejaVu entry; from here on the fonts load without a case table.
constexpr int32_t FirstDejaVu = 9;

// Metrics 2 to 19 by class; metric 1 is a third of the output height.
constexpr float Metrics[20][3] = {{0, 0, 0},          {0, 0, 0},       {10, 15, 20},    {1.5f, 2.5f, 3.5f},
                                  {18, 19, 20},       {40, 60, 80},    {33, 40, 52},    {90, 120, 160},
                                  {60, 74, 92},       {20, 25, 30},    {144, 196, 242}, {137, 185, 230},
                                  {71, 88, 116},      {0.55f, 0.55f, 0.75f}, {140, 176, 231}, {50, 62, 82},
                                  {45, 55, 65},       {140, 160, 180}, {250, 350, 400}, {400, 500, 600}};

struct SlotVariants
{
    int32_t* slot;
    const int32_t* variants[3]; // small, medium, big
};

const PreloadedSprites& P = Preloaded;
GuiSpriteSlots& G = GuiSprites;
// Holds addresses, not sprite ids, so it can be built before the sprites are loaded. The ids are
// read in ApplyScreenClass, which therefore has to run after the gui and dialogues sets have
// filled Preloaded.
const SlotVariants Slots[] = {
    {&G.bullet, {&P.bullet_small, &P.bullet_medium, &P.bullet_big}},
    {&G.bullet_smooth, {&P.bullet_smooth_small, &P.bullet_smooth_medium, &P.bullet_smooth_big}},
    {&G.block, {&P.block_small, &P.block_medium, &P.block_big}},
    {&G.block_empty, {&P.block_empty_small, &P.block_empty_medium, &P.block_empty_big}},
    {&G.dialogue_egg, {&P.dialogue_egg_small, &P.dialogue_egg_medium, &P.dialogue_egg_big}},
    {&G.egg_cracked, {&P.egg_cracked_small, &P.egg_cracked_medium, &P.egg_cracked_big}},
    {&G.arrow, {&P.arrow_small, &P.arrow_medium, &P.arrow_big}},
    {&G.worm, {&P.worm_small, &P.worm_medium, &P.worm_big}},
    {&G.worm_empty, {&P.worm_empty_small, &P.worm_empty_medium, &P.worm_empty_big}},
    {&G.egg_frame, {&P.egg_frame_small, &P.egg_frame_medium, &P.egg_frame_big}},
    {&G.egg, {&P.egg_small, &P.egg_medium, &P.egg_big}},
    {&G.strip, {&P.strip_small, &P.strip_medium, &P.strip_big}},
    {&G.strip_empty, {&P.strip_empty_small, &P.strip_empty_medium, &P.strip_empty_big}},
    {&G.help_arrow_right, {&P.help_arrow_right_small, &P.help_arrow_right_medium, &P.help_arrow_right_big}},
    {&G.help_arrow_left, {&P.help_arrow_left_small, &P.help_arrow_left_medium, &P.help_arrow_left_big}},
    {&G.help_arrow_ring, {&P.help_arrow_ring_small, &P.help_arrow_ring_medium, &P.help_arrow_ring_big}},
    {&G.hbar_frame_left, {&P.hbar_frame_left_small, &P.hbar_frame_left_medium, &P.hbar_frame_left_big}},
    {&G.hbar_frame_middle, {&P.hbar_frame_middle_small, &P.hbar_frame_middle_medium, &P.hbar_frame_middle_big}},
    {&G.hbar_frame_right, {&P.hbar_frame_right_small, &P.hbar_frame_right_medium, &P.hbar_frame_right_big}},
    {&G.vbar_frame_top, {&P.vbar_frame_top_small, &P.vbar_frame_top_medium, &P.vbar_frame_top_big}},
    {&G.vbar_frame_middle, {&P.vbar_frame_middle_small, &P.vbar_frame_middle_medium, &P.vbar_frame_middle_big}},
    {&G.vbar_frame_bottom, {&P.vbar_frame_bottom_small, &P.vbar_frame_bottom_medium, &P.vbar_frame_bottom_big}},
    {&G.timer, {&P.timer_small, &P.timer_medium, &P.timer_big}}};
} // namespace

int32_t ScreenClass(float width, float height)
{
    // Both bounds are exclusive: 1920 by 1080 gives 2, 1280 by 720 gives 1, and a shorter side of
    // exactly 715 gives 0.
    float shorter = std::min(width, height);
    return shorter > 960 ? 2 : shorter > 715 ? 1 : 0;
}

FontSet::FontSet(UserSettings& settings, Graphics::SpriteRegistry& registry, const Common::Screen& output,
                 GameFiles& files)
    : settings(settings), registry(registry), output(output), files(files)
{
}

void FontSet::MakeFontPaths(const std::string& code)
{
    // Load comes through here every time; without this return it would discard the loaded entries
    // and load the same fonts again.
    if (code == language)
        return;
    // Has to come before the entries are overwritten, because their font indices are lost there.
    if (!language.empty())
        for (const FontEntry& entry : entries)
            if (entry.loaded)
                registry.ReleaseFontPage(entry.index);
    for (int32_t i = 0; i < Entries; ++i)
        entries[i] = FontEntry{"Fonts/" + code + "/" + EntryNames[i], false, i >= FirstDejaVu, -1};
    language = code;
}

// The entry must be 0 to 12, and MakeFontPaths must have filled the paths before the first call.
int32_t FontSet::GetFont(int32_t entry)
{
    FontEntry& font = entries[entry];
    if (!font.loaded)
    {
        if (font.noCaseMap)
            font.index = registry.LoadFont(nullptr, font.path + ".fnt", font.path + ".png");
        else
        {
            // The family's table beside the font: the file name up to its first "_" (a code with "_" stays whole).
            std::string::size_type nameStart = font.path.rfind('/') + 1;
            // For example Fonts/xx/Bicubik_24 gives Fonts/xx/BicubikCase.xml, one table for all
            // the Bicubik sizes.
            std::string caseMapPath = font.path.substr(0, font.path.find('_', nameStart)) + "Case.xml";
            CaseConverter caseMap(files, caseMapPath);
            font.index = registry.LoadFont(&caseMap, font.path + ".fnt", font.path + ".png");
        }
        font.loaded = true;
    }
    return font.index;
}

void FontSet::Load()
{
    MakeFontPaths(settings.common.language);
    int32_t c = screenClass = ScreenClass(output.GetWidth(), output.GetHeight());
    // Class 1 takes entries 7, 4, 2, 1, 10 and 11 for the first six roles. The largest sum, 10 +
    // 2, is the last entry, so a new class would need more entries. DisplayFont is Bicubik_32 in
    // every class.
    Fonts.HugeFont = GetFont(6 + c);
    Fonts.LargeFont = GetFont(3 + c);
    Fonts.MediumFont = GetFont(1 + c);
    Fonts.SmallFont = GetFont(0 + c);
    Fonts.TextFont = GetFont(9 + c);
    Fonts.LargeTextFont = GetFont(10 + c);
    Fonts.DisplayFont = GetFont(1);
}

void FontSet::ApplyScreenClass()
{
    Load();
    SelectDialoguePersonSprites(screenClass);
    for (const SlotVariants& slot : Slots)
        *slot.slot = *slot.variants[screenClass];
    ScreenMetrics[1] = output.GetHeight() / 3;
    // Starts at 2 because metric 1 was just computed from the height; in class 2, metric 5 becomes
    // 80.
    for (int metric = 2; metric < 20; ++metric)
        ScreenMetrics[metric] = Metrics[metric][screenClass];
}
} // namespace Vermora::Render

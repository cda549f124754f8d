/*
 * Holds the editor's fixed tables: the hint text key of each button, the tool behind each tool
 * button, and the items and layout of each palette. The tables are tied together by button ids, so
 * an item id has to agree in the hint keys, the palette and the rows. Palettes are looked up by
 * tool but rows by mode id, and the two numberings differ. The lookups return references or
 * pointers into the tables, which last as long as the program.
 */
#include "render/editor/EditorTables.h"

#include "common/Exception.h"

#include <array>

namespace Vermora::Render
{
namespace
{
// The position is the button id, so the order matters: entry 10 is the mud item and entry 80 the
// rename button. A key inserted or dropped in the middle shifts the hints of all later buttons,
// and a list that is too short still compiles, leaving empty keys at its end.
const std::array<std::string, EditorIds::Count> HintKeys = {
    "Editor arrow mode hint",
    "Editor creature mode hint",
    "Editor landscape mode hint",
    "Editor farm mode hint",
    "Editor tree mode hint",
    "Editor save hint",
    "Editor zoom out hint",
    "Editor zoom in hint",
    "Editor back view hint",
    "Editor front view hint",
    "Editor mud hint",
    "Editor dirt hint",
    "Editor stone hint",
    "Editor sawdust hint",
    "Editor grass hint",
    "Editor glass on grass hint",
    "Editor plastic on grass hint",
    "Editor metall hint",
    "Editor glass on metall hint",
    "Editor rusty metall hint",
    "Editor glass on rusty metall hint",
    "Editor plastic on metall hint",
    "Editor grill hint",
    "Editor unique tile hint",
    "Editor redberry hint",
    "Editor blackberry hint",
    "Editor aphid hint",
    "Editor red aphid hint",
    "Editor white aphid hint",
    "Editor flea hint",
    "Editor larva hint",
    "Editor fly hint",
    "Editor fire bug hint",
    "Editor red bug hint",
    "Editor green bug hint",
    "Editor violet bug hint",
    "Editor white egg hint",
    "Editor green egg hint",
    "Editor red egg hint",
    "Editor black worm hint",
    "Editor green worm hint",
    "Editor red worm hint",
    "Editor blob hint",
    "Editor green aphid farm hint",
    "Editor red aphid farm hint",
    "Editor white aphid farm hint",
    "Editor green bug farm hint",
    "Editor red bug farm hint",
    "Editor flea farm hint",
    "Editor trigger farm hint",
    "Editor ventipane hint",
    "Editor ventiduct hint",
    "Editor rusty ventipane hint",
    "Editor rusty ventiduct hint",
    "Editor display hint",
    "Editor lamp hint",
    "Editor drytree1 hint",
    "Editor drytree2 hint",
    "Editor drytree3 hint",
    "Editor livetree1 hint",
    "Editor livetree2 hint",
    "Editor livetree3 hint",
    "Editor warm light hint",
    "Editor cold light hint",
    "Editor green light hint",
    "Editor red light hint",
    "Editor blue light hint",
    "Editor violet light hint",
    "Editor dark stain hint",
    "Editor white stain hint",
    "Editor sprayer hint",
    "Editor floor tube hint",
    "Editor rusty floor tube hint",
    "Editor floor reel hint",
    "Editor rusty floor reel hint",
    "Editor floor humidifier hint",
    "Editor ramp hint",
    "Editor ramp lamp hint",
    "Editor humidifier hint",
    "Editor delete ramp hint",
    "Editor rename button hint",
    "Editor resize button hint",
    "Editor rotate button hint",
    "Editor fade button hint",
    "Editor player1 button hint",
    "Editor player2 button hint",
    "Editor attack all button hint",
    "Editor attack others button hint",
    "Editor attack player button hint",
    "Editor route button hint",
    "Editor delete button hint",
};

// The tool of each tool button: pick and move, creatures, terrain, devices and plants, ramp.
constexpr std::array<int32_t, EditorIds::ToolButtons> ModeTools = {0, 2, 1, 3, 4};

// By tool 1 to 4; the device palette keeps brushes 3 and 4 crossed between ids 46 and 47.
const std::array<std::vector<PaletteEntry>, 4> Palettes = {{
    {{10, 1}, {11, 6}, {14, 7}, {17, 2}, {18, 3}, {19, 4}, {20, 5}, {23, 0}},
    {{24, 0}, {25, 1}, {26, 2}, {27, 3}, {28, 4}, {29, 5}, {30, 6}, {31, 7}, {32, 8}, {33, 9}, {34, 10}, {35, 11}, {36, 12}, {37, 13}, {38, 14}, {39, 15}, {40, 16}, {41, 17}, {42, 18}},
    {{43, 0}, {44, 1}, {45, 2}, {46, 4}, {47, 3}, {48, 5}, {49, 6}, {50, 7}, {51, 8}, {52, 9}, {53, 10}, {54, 11}, {55, 12}, {56, 13}, {57, 14}, {58, 15}, {59, 16}, {60, 17}, {61, 18}, {62, 19}, {63, 20}, {64, 21}, {65, 22}, {66, 23}, {67, 24}, {68, 25}, {69, 26}, {70, 27}, {71, 28}, {72, 29}, {73, 30}, {74, 31}, {75, 32}},
    {{76, 0}, {77, 1}, {78, 2}, {79, 3}},
}};

// By mode id 1 to 4 (creatures, terrain, devices and plants, ramp).
const std::array<std::vector<PaletteRow>, 5> Rows = {{
    {},
    {{{40, {26, 27, 28}}, {90, {29, 30, 31}}, {140, {32, 33, 34, 35}}, {190, {36, 37, 38}}, {240, {39, 40, 41}},
      {290, {24, 25, 42}}}},
    {{{40, {23, 10}}, {90, {17, 18}}, {140, {19, 20}}, {190, {11, 14}}}},
    {{{40, {43, 44, 45, 46, 47, 48}},
      {90, {50, 51, 52, 53}},
      {140, {71, 72, 73, 74, 75}},
      {190, {49, 54, 55, 70, 68, 69}},
      {240, {59, 60, 61, 56, 57, 58}},
      {290, {62, 63, 64, 65, 66, 67}}}},
    {{{40, {76, 79}}, {90, {77, 78}}}},
}};
} // namespace

// Checks the range first because the array access below does not.
const std::string& EditorHintKey(int32_t id)
{
    if (id < 0 || id >= EditorIds::Count)
        throw Common::Exception("There is no editor button " + std::to_string(id));
    return HintKeys[size_t(id)];
}

// Mode ids 1 and 2 are swapped against the tools: button 1 selects tool 2 and button 2 selects
// tool 1. Pass the result, not the button id, to PaletteOf. For mode 1 that gives the palette of
// items 24 to 42, the same items that PaletteRowsOf(1) lays out.
int32_t ToolOfModeButton(int32_t id)
{
    // Raises std::out_of_range for an id above 4, and for a negative one, which the cast turns
    // into a huge index.
    return ModeTools.at(size_t(id));
}

const std::vector<PaletteEntry>* PaletteOf(int32_t tool)
{
    // Tool 0 has no palette, so callers must be ready for null.
    if (tool < 1 || tool > int32_t(Palettes.size()))
        return nullptr;
    // Tools count from 1 and the array from 0, so tool 3 reads entry 2.
    return &Palettes[size_t(tool - 1)];
}

// Takes the mode id, not the tool. Entry 0 is an empty list, so mode 0 needs no special case here.
const std::vector<PaletteRow>& PaletteRowsOf(int32_t modeId)
{
    // Static, so that the reference stays valid after the return; all ids out of range share it.
    static const std::vector<PaletteRow> none;
    if (modeId < 0 || modeId >= int32_t(Rows.size()))
        return none;
    return Rows[size_t(modeId)];
}
} // namespace Vermora::Render

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vermora::Render
{
// The editor view's button ids: tool buttons 0 to 4, palette items 10 to 79, object buttons 80 to 90.
namespace EditorIds
{
constexpr int32_t ToolButtons = 5;
constexpr int32_t Save = 5;
constexpr int32_t ZoomOut = 6;
constexpr int32_t ZoomIn = 7;
constexpr int32_t BackLayer = 8;
constexpr int32_t FrontLayer = 9;
constexpr int32_t Rename = 80;
constexpr int32_t Resize = 81;
constexpr int32_t Rotate = 82;
constexpr int32_t Fade = 83;
constexpr int32_t Player1 = 84;
constexpr int32_t Player2 = 85;
constexpr int32_t AttackAll = 86;
constexpr int32_t AttackOthers = 87;
constexpr int32_t AttackPlayer = 88;
constexpr int32_t Route = 89;
constexpr int32_t Delete = 90;
constexpr int32_t FirstObjectButton = Rename;
constexpr int32_t ObjectButtons = 11;
constexpr int32_t Count = 91;
} // namespace EditorIds

// A palette item and the editor brush it chooses.
struct PaletteEntry
{
    int32_t id;
    int32_t brush;
};

// One row of a palette as laid out: its height and its item ids from left to right.
struct PaletteRow
{
    int32_t y;
    std::vector<int32_t> ids;
};

// The texts key of the hint of a button id; raises Common::Exception for an id outside 0 to 90.
const std::string& EditorHintKey(int32_t id);
// The editor tool a tool button (ids 0 to 4) selects.
int32_t ToolOfModeButton(int32_t id);
// The palette of an editor tool in id order; null for a tool without palette.
const std::vector<PaletteEntry>* PaletteOf(int32_t tool);
// The palette rows of a tool button's mode; empty for a mode without palette.
const std::vector<PaletteRow>& PaletteRowsOf(int32_t modeId);
} // namespace Vermora::Render

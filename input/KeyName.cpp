/*
 * Gives the caption of a key code. Digits, letters, numpad digits and function keys are computed
 * from their position in a range; other codes are searched for in the table, and one found nowhere
 * gives UNKNOWN.
 */
#include "input/KeyName.h"

#include "engine/input/Keys.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Vermora
{
namespace
{
namespace Keys = Corvane::Input::Keys;

// 170-175 come from no key; they name values a settings file may hold.
constexpr std::array<std::pair<uint32_t, const char*>, 36> Captions = {{
    {Keys::Backspace, "BACK"}, {Keys::Tab, "TAB"},       {Keys::Enter, "ENTER"},    {Keys::Pause, "PAUSE"},
    {Keys::ScrollLock, "SCROLL"}, {Keys::Escape, "ESC"}, {Keys::Insert, "INSERT"},  {Keys::Delete, "DEL"},
    {Keys::Space, "SPACE"},   {Keys::Plus, "PLUS"},      {Keys::Comma, "COMMA"},    {Keys::Minus, "MINUS"},
    {Keys::Period, "DOT"},    {Keys::Slash, "SLASH"},    {Keys::Home, "HOME"},      {Keys::Left, "LEFT"},
    {Keys::Up, "UP"},         {Keys::Right, "RIGHT"},    {Keys::Down, "DOWN"},      {Keys::PageUp, "PGUP"},
    {Keys::PageDown, "PGDOWN"}, {Keys::End, "END"},      {Keys::Grave, "~"},        {Keys::NumLock, "NUMLOCK"},
    {170, "NUMMULT"},         {171, "NUMPLUS"},          {173, "NUMMINUS"},         {174, "NUMDEL"},
    {175, "NUMSLASH"},        {Keys::LeftShift, "LSHIFT"}, {Keys::RightShift, "RSHIFT"}, {Keys::CapsLock, "CAPS"},
    {Keys::LeftWin, "LWIN"},  {Keys::RightWin, "RWIN"},  {Keys::Ctrl, "CTRL"},      {Keys::Alt, "ALT"},
}};

bool InRange(uint32_t code, uint32_t first, uint32_t last)
{
    // Both ends belong to the range, which is why callers pass Digit0 + 9 and not + 10.
    return code >= first && code <= last;
}
} // namespace

std::string KeyName(uint32_t code)
{
    // The code itself becomes the character, so digit and letter codes must equal their character
    // codes.
    if (InRange(code, Keys::Digit0, Keys::Digit0 + 9) || InRange(code, Keys::A, Keys::Z))
        return std::string(1, char(code));
    // The distance from Numpad0 is the digit: Numpad0 + 7 gives NUM7.
    if (InRange(code, Keys::Numpad0, Keys::Numpad0 + 9))
        return "NUM" + std::to_string(code - Keys::Numpad0);
    // Function keys count from 1, so F1 at distance 0 needs the + 1.
    if (InRange(code, Keys::F1, Keys::F12))
        return "F" + std::to_string(code - Keys::F1 + 1);
    auto found = std::find_if(Captions.begin(), Captions.end(), [code](const auto& caption) { return caption.first == code; });
    return found != Captions.end() ? found->second : "UNKNOWN";
}
} // namespace Vermora

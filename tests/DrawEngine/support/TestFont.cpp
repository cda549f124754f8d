/*
 * Builds the text descriptor of a small font whose round metrics let tests work out positions by
 * hand.
 */
#include "tests/DrawEngine/support/TestFont.h"

namespace Vermora::Graphics::Testing
{
namespace
{
std::string Char(int id, int x, int width, int advance)
{
    return "char id=" + std::to_string(id) + " x=" + std::to_string(x) + " y=2 width=" + std::to_string(width) +
           " height=9 xoffset=0 yoffset=1 xadvance=" + std::to_string(advance) + " page=0\n";
}
} // namespace

std::string TestFontDescriptor()
{
    std::string text = "info face=\"Test\" size=10\ncommon lineHeight=10 base=8 scaleW=64 scaleH=32 pages=1\n"
                       "page id=0 file=\"test.png\"\nchars count=30\n";
    // The space, '?' and 'O' have widths that differ from their advances, so a test can tell which
    // of the two was used.
    text += Char(32, 0, 2, 4) + Char('?', 2, 5, 6) + Char('O', 7, 7, 8) + Char('{', 14, 3, 3) + Char('}', 17, 3, 3);
    for (int letter = 'a'; letter <= 'w'; ++letter)
        text += Char(letter, 20, 5, 5);
    // Codes 97 and 98 are 'a' and 'b'.
    return text + "kerning first=97 second=98 amount=-1\n";
}
} // namespace Vermora::Graphics::Testing

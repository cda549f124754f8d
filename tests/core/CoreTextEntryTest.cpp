/*
 * Feeds characters and backspaces to the Core and reads the typed name back from the menu. SetUp
 * writes a page with just the login item and must load it before the welcome mode is set, as the
 * text goes into that item.
 */
#include "core/Core.h"

#include "tests/core/support/CoreFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Vermora::Virevoru::Testing
{
namespace
{
class CoreTextEntry : public CoreFixture
{
protected:
    void SetUp() override
    {
        folder.Write("Menus/TestWelcome.xml",
                     "<page id=\"WelcomeMenu\"><welcome-input id=\"LoginItem\"><value/></welcome-input></page>");
        menu.Load("Menus/TestWelcome.xml");
        core.SetMode(ModeWelcome);
    }

    std::string Name() const { return menu.GetValues("LoginItem").front(); }

    void Type(const std::u16string& text)
    {
        for (char16_t c : text)
            core.OnCharacter(c);
    }
};
} // namespace

TEST_F(CoreTextEntry, WelcomeNameTakesAtMostTwentyCodePoints)
{
    Type(u"Жук");
    EXPECT_EQ(Name(), "Жук");
    // Three letters are there already, so 17 of these 23 fit, up to q. The Cyrillic letters take
    // two bytes each in UTF-8, so a limit in bytes would stop earlier.
    Type(u"abcdefghijklmnopqrstuvw");
    EXPECT_EQ(Name(), "Жукabcdefghijklmnopq") << "a 21st code point is refused";
    core.OnBackspace();
    EXPECT_EQ(Name(), "Жукabcdefghijklmnop");
}

TEST_F(CoreTextEntry, RefusedCharactersChangeNothing)
{
    drawEngine.missingGlyphs = {u'@'};
    Type(u"a@");
    core.OnCharacter(char16_t(0xD83D));
    EXPECT_EQ(Name(), "a") << "no glyph, and a lone surrogate half, are not typed";

    core.SetMode(ModeMainMenu);
    Type(u"b");
    core.OnBackspace();
    EXPECT_EQ(Name(), "a") << "only the welcome page and the editor take text";
}

} // namespace Vermora::Virevoru::Testing

/*
 * Feeds small XML menu texts through a real Menu and checks the item tree, the indices and the
 * error messages that come out. Cases that differ only in their data sit in tables, and the loops
 * over those tables clear the menu before each case so that ids can be used again. Texts reach the
 * menu through a file in the test's game folder, because the menu loads by file name. Error
 * messages are compared whole, so a changed wording or a line number counted differently in the
 * loader fails here.
 */
#include "menus/Menu.h"
#include "tests/menus/MenuFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Menus
{

namespace
{

using MenuFile = Testing::MenuFixture;

struct IndexCase
{
    const char* attribute;
    int32_t index;
};

// The number is read leniently: leading blanks and a plus sign are accepted and reading stops at
// the first character that does not fit, so " 7x" gives 7. Text without a number, an empty
// attribute and a missing one give 0. The set these are put on has no values, so 3 and -1 come
// back as written instead of being clamped.
constexpr IndexCase IndexCases[] = {
    {R"(index="3")", 3},   {R"(index="abc")", 0}, {R"(index="")", 0},   {"", 0},
    {R"(index="-1")", -1}, {R"(index=" 7x")", 7}, {R"(index="+2")", 2},
};

struct KindCase
{
    const char* element;
    int32_t kind;
};

// Element names are matched with their case: "set" gives a set, while "Set" is not recognised and
// ends up as a plain item, just like "page".
constexpr KindCase KindCases[] = {
    {"page", MenuItemPlain},
    {"settings", MenuItemSettings},
    {"level", MenuItemLevel},
    {"levels-menu", MenuItemLevelsMenu},
    {"set", MenuItemSet},
    {"slider", MenuItemSlider},
    {"control-key", MenuItemControlKey},
    {"welcome-input", MenuItemWelcomeInput},
    {"back", MenuItemBack},
    {"Set", MenuItemPlain},
};

struct ErrorCase
{
    const char* what;
    const char* text;
    const char* error;
};

constexpr ErrorCase ErrorCases[] = {
    {"duplicate in one file", R"(<page id="P"><page id="X"/><set id="X"/></page>)", "Menu item 'X' already loaded"},
    {"duplicate of an earlier file", R"(<page id="Earlier"/>)", "Menu item 'Earlier' already loaded"},
    {"include of an unknown item", R"(<page id="P"><include id="Later"/></page>)", "Unknown menu item 'Later'"},
    {"include of itself", "<page id=\"P\">\n<include id=\"P\"/></page>",
     "Menu include of 'P' names its own ancestor in 'Menus/Test.xml' at line 2"},
    {"include of a grandparent", "<page id=\"P\"><page id=\"Q\">\n\n<include id=\"P\"/></page></page>",
     "Menu include of 'P' names its own ancestor in 'Menus/Test.xml' at line 3"},
    {"item without id", "<page id=\"P\">\n<set title=\"T\"/></page>",
     "Menu element 'set' without 'id' in 'Menus/Test.xml' at line 2"},
    {"include without id", "<page id=\"P\"><include/></page>",
     "Menu element 'include' without 'id' in 'Menus/Test.xml' at line 1"},
    {"a second language set", R"(<page id="P"><language-set id="L1"/><language-set id="L2"/></page>)",
     "Menu item 'lang_0' already loaded"},
    {"not well-formed", R"(<page id="P"><set id="S"></page>)", "Error format of menu file 'Menus/Test.xml'"},
    {"no root element", "<!-- nothing -->", "Error format of menu file 'Menus/Test.xml'"},
};

} // namespace

TEST_F(MenuFile, ReadsTheItemAttributes)
{
    Load(R"(<settings id="P" title="Page" hint="Page hint"><set id="S" title="T"/></settings>)");
    const MenuItem* page = menu.FindItem("P");
    EXPECT_EQ(page->title, "Page");
    EXPECT_EQ(page->hint, "Page hint");
    EXPECT_EQ(page->kind, MenuItemSettings);
    EXPECT_EQ(page->index, 0);
    EXPECT_EQ(ChildIds("P"), std::vector<std::string>{"S"});
    EXPECT_EQ(menu.FindItem("S")->hint, "");
    EXPECT_FALSE(page->OnActivate);

    for (const IndexCase& c : IndexCases)
    {
        // Without this the second case would end in the "already loaded" error for S.
        menu.Clear();
        Load(std::string(R"(<set id="S" )") + c.attribute + "/>");
        EXPECT_EQ(menu.GetIndex("S"), c.index) << c.attribute;
    }
    for (const KindCase& c : KindCases)
    {
        menu.Clear();
        Load(std::string("<") + c.element + R"( id="K"/>)");
        EXPECT_EQ(menu.FindItem("K")->kind, c.kind) << c.element;
    }
}

// An index past a page's entries or a set's values is brought within them when read, so the keys of the
// open page never step out of range.
TEST_F(MenuFile, AnIndexPastTheItemsIsClampedWhenRead)
{
    // P has the three children S, T and Q, so 7 becomes 2, the last one. S has two values, so 9
    // becomes 1, and the negative index of T becomes 0.
    Load(R"(<page id="P" index="7"><set id="S" index="9"><value>a</value><value>b</value></set>
            <set id="T" index="-3"><value>a</value></set><page id="Q"/></page>)");
    EXPECT_EQ(menu.GetIndex("P"), 2);
    EXPECT_EQ(menu.GetIndex("S"), 1);
    EXPECT_EQ(menu.GetIndex("T"), 0);
    // The page opens on index 2, which is Q. Activate comes last because activating a page item
    // leaves P for it.
    menu.OpenPage("P");
    EXPECT_NO_THROW(menu.Press());
    EXPECT_NO_THROW(menu.Left());
    EXPECT_NO_THROW(menu.Right());
    EXPECT_NO_THROW(menu.Activate());
}

TEST_F(MenuFile, ValuesAreNeverItems)
{
    // An empty value element still counts, as an empty string, while the comment and the bare text
    // are skipped. The page between the values goes to the children and leaves the order of the
    // values alone.
    Load(R"(<set id="S"><value>a</value><!-- note --><value/><page id="C"/><value>c</value>text</set>)");
    EXPECT_EQ(menu.GetValues("S"), (std::vector<std::string>{"a", "", "c"}));
    EXPECT_EQ(ChildIds("S"), std::vector<std::string>{"C"});
}

TEST_F(MenuFile, ALanguageSetGrowsOneEntryPerLanguageAndABackEntry)
{
    // The fixture's list has three languages, so three values follow "own" and three lang_ items
    // follow "First". What the file itself gives comes before the generated entries, with the back
    // item at the very end.
    Load(R"(<language-set id="L" title="Language"><value>own</value><page id="First"/></language-set>)");
    EXPECT_EQ(menu.GetValues("L"),
              (std::vector<std::string>{"own", "OwnLanguageName", "OwnLanguageName", "OwnLanguageName"}));
    EXPECT_EQ(ChildIds("L"), (std::vector<std::string>{"First", "lang_0", "lang_1", "lang_2", "LanguagesBack"}));
    for (const char* id : {"lang_0", "lang_1", "lang_2"})
    {
        EXPECT_EQ(menu.FindItem(id)->title, "Language") << id;
        EXPECT_EQ(menu.FindItem(id)->kind, MenuItemPlain) << id;
    }
    EXPECT_EQ(menu.FindItem("LanguagesBack")->title, "Back");
    EXPECT_EQ(menu.FindItem("LanguagesBack")->kind, MenuItemBack);
}

TEST_F(MenuFile, AnIncludeSharesTheVeryItem)
{
    // Deep is nested inside Shared and can still be included directly, since an include looks up
    // any loaded id and not just the top items of a file. The title and the child written on the
    // include itself are dropped.
    Load(R"(<page id="Shared"><page id="Deep"/></page>)", "Menus/First.xml");
    Load(R"(<page id="Main"><include id="Shared" title="ignored"><page id="Ignored"/></include>
              <include id="Deep"/></page>)",
         "Menus/Second.xml");
    // These compare pointers, so an equal copy would fail; a binding or index set on the item
    // therefore shows in both places.
    EXPECT_EQ(menu.FindItem("Main")->children[0], menu.FindItem("Shared"));
    EXPECT_EQ(menu.FindItem("Main")->children[1], menu.FindItem("Deep"));
    EXPECT_EQ(menu.FindItem("Shared")->title, "");
    EXPECT_FALSE(menu.HasItem("Ignored"));

    int runs = 0;
    menu.SetOnActivate("Deep", [&] { ++runs; });
    menu.OpenPage("Main");
    menu.Down();
    menu.Activate();
    menu.OpenPage("Shared");
    menu.Activate();
    EXPECT_EQ(runs, 2) << "one binding acts in both places";
}

TEST_F(MenuFile, ErrorsEndTheLoadingWithAClearMessage)
{
    for (const ErrorCase& c : ErrorCases)
    {
        menu.Clear();
        // Loaded again for each case because Clear has just removed it. The duplicate across files
        // needs it, and the other texts do not use its id.
        Load(R"(<page id="Earlier"/>)", "Menus/Earlier.xml");
        EXPECT_EQ(LoadError(c.text), c.error) << c.what;
    }
    EXPECT_EQ(Vermora::Testing::ErrorOf([&] { menu.Load("Menus/None.xml"); }), "Failed to load file Menus/None.xml");
    // A failed lookup throws and does not return null, which is why the tests use the result of
    // FindItem without checking it.
    EXPECT_EQ(Vermora::Testing::ErrorOf([&] { menu.FindItem("Nope"); }), "Unknown menu item 'Nope'");
}

} // namespace Vermora::Menus

/*
 * Loads one tree of pages and checks where the cursor, the page stack and the event queue stand
 * after each command. Single moves are table driven and start from a page opened afresh; the
 * longer tests walk in and out of pages and depend on the order of their calls, since each step
 * starts where the last one ended. Events are popped between steps, because the queue keeps
 * whatever has not been read.
 */
#include "menus/Menu.h"
#include "tests/menus/MenuFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Menus
{

namespace
{

// A root list with a nested page, a levels grid of 10 levels and a back item, and a settings page
// with a language set over five languages.
constexpr const char* Tree = R"(
<page id="Root" title="Root">
  <page id="A" title="A">
    <page id="A1"><page id="A1a"/></page>
    <page id="A2"/>
    <back id="ABack"/>
  </page>
  <page id="B"/>
  <levels-menu id="Levels">
    <level id="L1"/><level id="L2"/><level id="L3"/><level id="L4"/><level id="L5"/>
    <level id="L6"/><level id="L7"/><level id="L8"/><level id="L9"/><level id="L10"/>
    <back id="LevelsBack"/>
  </levels-menu>
  <settings id="Options">
    <language-set id="Lang"/>
  </settings>
</page>)";

// The language list is replaced before the tree is loaded, so Lang gets five language items and a
// back item. No page is open when a test starts.
class MenuNavigation : public Testing::MenuFixture
{
protected:
    MenuNavigation()
    {
        UseLanguages({"rus", "eng", "spa", "ita", "por"});
        Load(Tree);
    }

    // Opens the page with the cursor on the index and forgets the events that took.
    void OpenAt(const std::string& page, int32_t index)
    {
        menu.OpenPage(page);
        menu.SetCurrentIndex(index);
        PopEvents();
    }
};

enum class Move
{
    Up,
    Down,
    Left,
    Right
};

// from and to are positions among the page's children. When they are equal the move is blocked,
// and no event may be queued.
struct MoveCase
{
    const char* page;
    int32_t from;
    Move move;
    int32_t to;
};

// On the levels page Down adds 7, so 2 goes to 9; from 4 it would reach 11, past the last child,
// and lands on the back item 10. Left and Right stop at the ends of a row: 6 does not go on to 7,
// nor 7 back to 6. The back item is reached by Right from 9 but not left again by Left. Lang steps
// by 2 in the same way, so 5 goes up to 3, and Up from 1 ends on 0.
constexpr MoveCase MoveCases[] = {
    {"A", 0, Move::Up, 0},
    {"A", 2, Move::Down, 2},
    {"A", 0, Move::Down, 1},
    {"A", 2, Move::Up, 1},
    // 11 children: a grid of 7 columns, then the back item 10.
    {"Levels", 2, Move::Down, 9},
    {"Levels", 4, Move::Down, 10},
    {"Levels", 9, Move::Down, 10},
    {"Levels", 10, Move::Down, 10},
    {"Levels", 10, Move::Up, 9},
    {"Levels", 9, Move::Up, 2},
    {"Levels", 3, Move::Up, 3},
    {"Levels", 0, Move::Up, 0},
    {"Levels", 6, Move::Right, 6},
    {"Levels", 7, Move::Left, 7},
    {"Levels", 8, Move::Left, 7},
    {"Levels", 0, Move::Right, 1},
    {"Levels", 9, Move::Right, 10},
    {"Levels", 10, Move::Left, 10},
    // Five languages and the back item: two columns.
    {"Lang", 4, Move::Right, 5},
    {"Lang", 3, Move::Right, 3},
    {"Lang", 3, Move::Left, 2},
    {"Lang", 2, Move::Left, 2},
    {"Lang", 4, Move::Down, 5},
    {"Lang", 0, Move::Down, 2},
    {"Lang", 1, Move::Up, 0},
    {"Lang", 5, Move::Up, 3},
};

} // namespace

TEST_F(MenuNavigation, DirectionsMoveTheSelectionByThePageKind)
{
    for (const MoveCase& c : MoveCases)
    {
        OpenAt(c.page, c.from);
        switch (c.move)
        {
        case Move::Up:
            menu.Up();
            break;
        case Move::Down:
            menu.Down();
            break;
        case Move::Left:
            menu.Left();
            break;
        case Move::Right:
            menu.Right();
            break;
        }
        std::string label =
            std::string(c.page) + " from " + std::to_string(c.from) + " move " + std::to_string(int(c.move));
        EXPECT_EQ(menu.GetSelectedIndex(), c.to) << label;
        // The queue must hold exactly one event for a real move and none for a blocked one.
        std::vector<int32_t> expected;
        if (c.to != c.from)
            expected.push_back(MenuEventSelectionMoved);
        EXPECT_EQ(PopEvents(), expected) << label;
    }
}

TEST_F(MenuNavigation, PagesStackAndRememberTheCursor)
{
    menu.OpenPage("Root");
    EXPECT_TRUE(menu.IsCurrentPage("Root"));
    // The root page is not on the stack, which lists the pages entered below it in order, with the
    // open one last.
    EXPECT_TRUE(menu.GetPageStack().empty());

    // Root opens on index 0, which is A, so the first activation enters A and the second enters
    // A1.
    menu.Activate();
    EXPECT_TRUE(menu.IsCurrentPage("A"));
    EXPECT_EQ(Selected(), "A1");
    menu.Activate();
    EXPECT_TRUE(menu.IsCurrentPage("A1"));
    std::vector<MenuItem*> stack = menu.GetPageStack();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0]->id, "A");
    EXPECT_EQ(stack[1]->id, "A1");
    EXPECT_EQ(PopEvents(), (std::vector<int32_t>{MenuEventActivated, MenuEventActivated}));

    menu.Back();
    EXPECT_TRUE(menu.IsCurrentPage("A"));
    EXPECT_EQ(Selected(), "A1") << "back on the cursor where the page was entered";
    // Moves the cursor of A to A2 before leaving it, which is what the later return to A has to
    // find.
    menu.Down();
    menu.Back();
    EXPECT_TRUE(menu.IsCurrentPage("Root"));
    EXPECT_EQ(Selected(), "A");
    // Going back queues the same event as activating, so Back, Down, Back reads activated, moved,
    // activated.
    EXPECT_EQ(PopEvents(), (std::vector<int32_t>{MenuEventActivated, MenuEventSelectionMoved, MenuEventActivated}));

    menu.Activate();
    EXPECT_EQ(Selected(), "A2") << "re-entered where it was left";
    // From A2 this reaches ABack, whose activation leaves the page just as Back does.
    menu.Down();
    menu.Activate();
    EXPECT_TRUE(menu.IsCurrentPage("Root")) << "a back item goes back";
    EXPECT_EQ(PopEvents(), (std::vector<int32_t>{MenuEventActivated, MenuEventSelectionMoved, MenuEventActivated}));
}

TEST_F(MenuNavigation, BackAtTheRootRunsItsOnBackWithoutAnEvent)
{
    int backs = 0;
    menu.SetOnBack("A", [&] { ++backs; });
    // Opening A directly makes it the root, although the tree has it under Root. So its callback
    // runs on Back here, but not while A1 is open on top of it.
    menu.OpenPage("A");
    menu.Activate();
    menu.Back();
    EXPECT_EQ(backs, 0) << "a page below the root goes back first";
    PopEvents();
    menu.Back();
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(menu.IsCurrentPage("A"));
    EXPECT_TRUE(PopEvents().empty());

    menu.Close();
    menu.Back();
    EXPECT_EQ(backs, 1) << "nothing while no page is open";
}

TEST_F(MenuNavigation, OpenPageStartsAtTheRememberedOrTheOwnIndex)
{
    // Nothing is remembered for A yet, so its own index decides: 2 is the third child, ABack.
    menu.SetIndex("A", 2);
    menu.OpenPage("A");
    EXPECT_EQ(Selected(), "ABack");
    EXPECT_TRUE(PopEvents().empty());

    menu.OpenPage("Root");
    // Two moves take Root from A over B to Levels. Opening Root directly afterwards, without going
    // back, still finds the position that was stored when Levels was entered.
    menu.Down();
    menu.Down();
    menu.Activate();
    menu.OpenPage("Root");
    EXPECT_EQ(Selected(), "Levels") << "the position left on entering the levels";
}

TEST_F(MenuNavigation, ALanguageSetOpensOnItsOwnIndex)
{
    menu.OpenPage("Options");
    // The index of a language set is the chosen language, and the page opens on that entry so that
    // the cursor starts on the language in use.
    menu.SetIndex("Lang", 3);
    menu.Activate();
    EXPECT_TRUE(menu.IsCurrentPage("Lang"));
    EXPECT_EQ(Selected(), "lang_3");
    menu.Back();
    EXPECT_TRUE(menu.IsCurrentPage("Options"));
    EXPECT_EQ(Selected(), "Lang");
}

TEST_F(MenuNavigation, PressQueuesTheEventOfTheItemKind)
{
    Load(R"(<page id="Kinds"><page id="K0"/><settings id="K1"/><level id="K2"/><levels-menu id="K4"/>
              <set id="K5"/><slider id="K7"/><control-key id="K8"/><welcome-input id="K9"/><back id="K10"/></page>)",
         "Menus/Kinds.xml");
    menu.OpenPage("Kinds");
    std::vector<int32_t> events;
    // Item by item the press gives 1 for the level K2, 2 for the pages K0, K1 and K4 and the back
    // item K10, and 4 for the value kinds K5, K7, K8 and K9.
    for (size_t i = 0; i < menu.FindItem("Kinds")->children.size(); ++i)
    {
        menu.SetCurrentIndex(int32_t(i));
        // Drops what moving the cursor queued, so that the single event counted below is that of
        // the press.
        PopEvents();
        menu.Press();
        std::vector<int32_t> one = PopEvents();
        ASSERT_EQ(one.size(), 1u);
        events.push_back(one[0]);
    }
    EXPECT_EQ(events, (std::vector<int32_t>{2, 2, 1, 2, 4, 4, 4, 4, 2}));
    EXPECT_TRUE(menu.IsCurrentPage("Kinds")) << "a press changes nothing else";
}

TEST_F(MenuNavigation, ClosedMenuAndClearedMenu)
{
    // With no page open there is no current item to return, so this throws, while the commands
    // below quietly do nothing.
    EXPECT_EQ(Vermora::Testing::ErrorOf([&] { menu.CurrentItem(); }), "Menu current item index is out of range");
    menu.Up();
    menu.Press();
    menu.Activate();
    EXPECT_EQ(menu.PopEvent(), MenuEventNone);

    // Leaves A with its cursor on A2, index 1; the end of the test relies on that position. The
    // Down at Root queues an event that has to survive the Clear.
    menu.OpenPage("Root");
    menu.Activate();
    menu.Down();
    menu.Back();
    PopEvents();
    menu.Down();
    menu.Clear();
    EXPECT_FALSE(menu.HasItem("A"));
    EXPECT_EQ(menu.GetOpenPage(), nullptr);
    EXPECT_TRUE(menu.GetPageStack().empty());
    EXPECT_EQ(menu.PopEvent(), MenuEventSelectionMoved) << "queued events stay";
    EXPECT_EQ(Vermora::Testing::ErrorOf([&] { menu.OpenPage("A"); }), "Unknown menu item 'A'");
    // Asking about an unknown page throws as well; it does not simply answer false.
    EXPECT_EQ(Vermora::Testing::ErrorOf([&] { menu.IsCurrentPage("A"); }), "Unknown menu item 'A'");

    // The ids are free again after Clear, so the same tree loads without a duplicate error. The
    // new A opens on A2 because the position is kept under its id and not with the old item.
    Load(Tree);
    menu.OpenPage("Root");
    menu.Activate();
    EXPECT_EQ(Selected(), "A2") << "remembered positions outlive Clear";
}

} // namespace Vermora::Menus

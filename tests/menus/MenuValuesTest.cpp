/*
 * Checks how values change on a settings page and who hears of it. A change can show in three
 * places, the item's index, the event queue and the activation callback, and the tests look at
 * them separately because they do not go together: a step at a bound runs the callback without an
 * event, and a step under the select hook queues an event without the callback. Select has to come
 * before an action, since it moves the cursor and empties both logs.
 */
#include "engine/input/Keys.h"
#include "menus/Menu.h"
#include "tests/menus/MenuFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Menus
{

namespace
{

namespace Keys = Corvane::Input::Keys;

// A settings page with one item of every value kind; every item counts its activations.
class MenuValues : public Testing::MenuFixture
{
protected:
    MenuValues()
    {
        Load(R"(
<settings id="Options">
  <set id="Set"><value>a</value><value>b</value><value>c</value></set>
  <slider id="Slider" index="11"/>
  <language-set id="Lang"/>
  <control-key id="Key"/>
  <page id="Plain"/>
  <set id="Empty"/>
</settings>)");
        // The lambda copies the pointer to a string literal, which outlives the loop, so each
        // callback logs its own id.
        for (const char* id : {"Set", "Slider", "Lang", "Key", "Plain", "Empty"})
            menu.SetOnActivate(id, [this, id] { activations.push_back(id); });
        // The hook reads covered when the menu asks, so a test can switch it between two calls.
        menu.SetSelectHook([this] { return covered; });
        menu.OpenPage("Options");
    }

    // Scans the children for the id; an unknown id leaves the cursor where it was. Events and
    // activations are dropped afterwards, so a test sees just what follows.
    void Select(const std::string& id)
    {
        const std::deque<MenuItem*>& children = menu.FindItem("Options")->children;
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i]->id == id)
                menu.SetCurrentIndex(int32_t(i));
        PopEvents();
        activations.clear();
    }

    // The ids in the order their callbacks ran, so repeated activations can be counted too.
    std::vector<std::string> activations;
    bool covered = false;
};

// event says whether the value really changes. The callback is expected to run in either case.
struct StepCase
{
    const char* id;
    int32_t from;
    int32_t step;
    int32_t to;
    bool event;
};

// Set has three values and Lang three languages, so both stop at 2; the slider stops at 12. From
// -1 a step forward lands on 0, the first value.
constexpr StepCase StepCases[] = {
    {"Set", 0, +1, 1, true},     {"Set", 2, +1, 2, false},     {"Set", 0, -1, 0, false},
    {"Set", -1, +1, 0, true},    {"Slider", 11, +1, 12, true}, {"Slider", 12, +1, 12, false},
    {"Slider", 0, -1, 0, false}, {"Lang", 1, +1, 2, true},     {"Lang", 2, +1, 2, false},
};

} // namespace

TEST_F(MenuValues, LeftAndRightStepWithinTheBoundsAndApplyEveryTime)
{
    for (const StepCase& c : StepCases)
    {
        Select(c.id);
        // Stores the value without queuing an event or running the callback; otherwise the checks
        // below would count them as part of the step.
        menu.SetIndex(c.id, c.from);
        c.step > 0 ? menu.Right() : menu.Left();
        std::string label = std::string(c.id) + " from " + std::to_string(c.from);
        EXPECT_EQ(menu.GetIndex(c.id), c.to) << label;
        EXPECT_EQ(PopEvents(), c.event ? std::vector<int32_t>{MenuEventValueChanged} : std::vector<int32_t>{}) << label;
        // Runs at a bound as well: Right on the slider at 12 leaves 12 and queues nothing, yet its
        // callback is called.
        EXPECT_EQ(activations, std::vector<std::string>{c.id}) << label;
    }
    // A plain page and a set without values have nothing to step, so neither an event nor an
    // activation may come.
    for (const char* id : {"Plain", "Empty"})
    {
        Select(id);
        menu.Right();
        EXPECT_TRUE(PopEvents().empty()) << id;
        EXPECT_TRUE(activations.empty()) << id;
    }
}

TEST_F(MenuValues, ActivatingASetStepsForwardAndWraps)
{
    Select("Set");
    menu.SetIndex("Set", 0);
    std::vector<int32_t> seen;
    // Starting from 0 the values are 1, 2 and 0 again. Right would stay at 2, so only activation
    // wraps. Each step brings one event and one callback.
    for (int i = 0; i < 3; ++i)
    {
        menu.Activate();
        seen.push_back(menu.GetIndex("Set"));
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(activations.size(), 3u);
    EXPECT_EQ(PopEvents(), (std::vector<int32_t>{3, 3, 3}));
}

TEST_F(MenuValues, AControlKeyWaitsForTheNextKeyPastSideModifiers)
{
    // A false result means the menu did not take the key, so the caller can still use it.
    EXPECT_FALSE(menu.OnKey('A')) << "nothing waits";
    Select("Key");
    menu.Activate();
    EXPECT_TRUE(menu.IsWaitingForKey());
    EXPECT_TRUE(activations.empty()) << "applied only when a key is captured";
    EXPECT_EQ(PopEvents(), std::vector<int32_t>{MenuEventActivated});

    // The left and right modifier codes are taken but do not end the wait. The general Shift code
    // does, and it is what gets stored as the item's index.
    for (int32_t modifier :
         {Keys::LeftShift, Keys::RightShift, Keys::LeftCtrl, Keys::RightCtrl, Keys::LeftAlt, Keys::RightAlt})
        EXPECT_TRUE(menu.OnKey(modifier)) << modifier;
    EXPECT_TRUE(menu.IsWaitingForKey());
    EXPECT_TRUE(menu.OnKey(Keys::Shift));
    EXPECT_FALSE(menu.IsWaitingForKey());
    EXPECT_EQ(menu.GetIndex("Key"), Keys::Shift);
    EXPECT_EQ(activations, std::vector<std::string>{"Key"});
    EXPECT_EQ(PopEvents(), std::vector<int32_t>{MenuEventValueChanged});
    EXPECT_FALSE(menu.OnKey('B'));

    menu.Activate();
    EXPECT_TRUE(menu.OnKey(Keys::Escape));
    EXPECT_EQ(menu.GetIndex("Key"), Keys::Escape);
    EXPECT_TRUE(menu.IsCurrentPage("Options")) << "Escape is captured, not taken as back";
}

TEST_F(MenuValues, TheKeyWaitOutlivesMovingAway)
{
    // The wait belongs to the menu and not to the item, but a key is taken only while a control
    // key is selected. So 'A' is refused on Set and accepted back on Key without a second
    // Activate.
    Select("Key");
    menu.Activate();
    Select("Set");
    EXPECT_FALSE(menu.OnKey('A')) << "the selected item is no control key";
    Select("Key");
    EXPECT_TRUE(menu.OnKey('A'));
    EXPECT_EQ(menu.GetIndex("Key"), 'A');
}

TEST_F(MenuValues, TheSelectHookSwallowsActionsButNotValueSteps)
{
    int backs = 0;
    menu.SetOnBack("Options", [&] { ++backs; });
    // With the hook answering true, Activate and Back stop before they change a value, queue an
    // event or run a callback.
    covered = true;

    Select("Set");
    menu.SetIndex("Set", 0);
    menu.Activate();
    menu.Back();
    EXPECT_EQ(menu.GetIndex("Set"), 0);
    EXPECT_EQ(backs, 0);
    EXPECT_TRUE(PopEvents().empty());

    menu.Right();
    EXPECT_EQ(menu.GetIndex("Set"), 1) << "the value still steps";
    EXPECT_EQ(PopEvents(), std::vector<int32_t>{MenuEventValueChanged});
    EXPECT_TRUE(activations.empty()) << "but is not applied";

    Select("Slider");
    menu.SetSliderValue(5);
    EXPECT_EQ(menu.GetIndex("Slider"), 5);
    EXPECT_EQ(PopEvents(), std::vector<int32_t>{MenuEventValueChanged});
    EXPECT_TRUE(activations.empty());

    // Activate would be swallowed while covered, so the wait has to begin with the hook off. It is
    // on again when the key arrives.
    covered = false;
    Select("Key");
    menu.Activate();
    covered = true;
    EXPECT_TRUE(menu.OnKey('Q'));
    EXPECT_EQ(activations, std::vector<std::string>{"Key"}) << "a captured key is applied regardless";

    covered = false;
    // Options was opened directly and is the root, so Back runs its callback once the hook lets it
    // through.
    menu.Back();
    EXPECT_EQ(backs, 1);
}

TEST_F(MenuValues, SliderValueFromTheViewOnlyOnASlider)
{
    Select("Slider");
    menu.SetSliderValue(7);
    EXPECT_EQ(menu.GetIndex("Slider"), 7);
    EXPECT_EQ(activations, std::vector<std::string>{"Slider"});
    EXPECT_EQ(PopEvents(), std::vector<int32_t>{MenuEventValueChanged});

    Select("Set");
    menu.SetIndex("Set", 1);
    // The call goes to the selected item, which is a set here, so it is ignored: no new value, no
    // event and no callback.
    menu.SetSliderValue(7);
    EXPECT_EQ(menu.GetIndex("Set"), 1);
    EXPECT_TRUE(activations.empty());
    EXPECT_TRUE(PopEvents().empty());
}

TEST_F(MenuValues, RefreshCallbacksRunInRegistrationOrder)
{
    std::vector<std::string> calls;
    menu.SetOnRefresh("Slider", [&] { calls.push_back("slider"); });
    // A list counts as one registration in its place. Tick calls it once although it names two
    // items, and refreshing either of them alone runs the same callback.
    menu.SetOnRefreshList({"Set", "Lang"}, [&] { calls.push_back("pair"); });
    menu.SetOnRefresh("Key", [&] { calls.push_back("key"); });
    menu.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"slider", "pair", "key"})) << "a list is refreshed once";

    calls.clear();
    menu.Refresh("Lang");
    // Nothing is registered for Plain, so this adds no call and is no error.
    menu.Refresh("Plain");
    EXPECT_EQ(calls, std::vector<std::string>{"pair"});

    menu.SetValues("Key", {"A", "B", "C"});
    EXPECT_EQ(menu.GetValues("Key"), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Vermora::Testing::ErrorOf(
                  [&] {
                      // Set is a known id and Nope is not. The binding must be refused as a whole;
                      // if it were kept for Set, the Tick below would make more than three calls.
                      menu.SetOnRefreshList({"Set", "Nope"}, [] {});
                  }),
              "Unknown menu item 'Nope'");
    calls.clear();
    menu.Tick();
    EXPECT_EQ(calls.size(), 3u) << "a failed binding adds nothing";
}

TEST_F(MenuValues, ACallbackMayClearTheMenu)
{
    // The callback removes the very item being activated, so Activate cannot rely on that item
    // once the callback has returned. The activation event is still in the queue afterwards.
    menu.SetOnActivate("Plain", [this] { menu.Clear(); });
    Select("Plain");
    menu.Activate();
    EXPECT_FALSE(menu.HasItem("Plain"));
    EXPECT_EQ(PopEvents(), std::vector<int32_t>{MenuEventActivated});
}

} // namespace Vermora::Menus

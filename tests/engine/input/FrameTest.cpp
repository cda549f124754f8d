/*
 * Checks how input events pass from a manager to the frame that a reader goes through. Each test
 * queues events by hand, calls Update to turn them into the current frame, and then compares what
 * NextEvent delivers or what the frame's state shows. Events appended after an Update are not part
 * of the frame it made, so the order of these calls matters. The Manager tests cover releasing
 * everything that is held and filtering typed characters.
 */
#include "engine/input/Frame.h"

#include "engine/base/Exception.h"
#include "engine/input/Manager.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

namespace Corvane::Input
{
namespace
{
// Makes Append public and builds zeroed events, so that tests can queue input without a window or
// device.
class TestManager : public Manager
{
public:
    using Manager::Append;

    void Key(int32_t key, bool down)
    {
        Event event{};
        event.device = Event::Keyboard;
        event.type = down ? Event::KeyDown : Event::KeyUp;
        event.key = key;
        Append(event);
    }

    void Button(int32_t button, bool down)
    {
        Event event{};
        event.device = Event::Mouse;
        event.type = down ? Event::ButtonDown : Event::ButtonUp;
        event.button = button;
        Append(event);
    }
};

// The delivered events as (device * 1000 + type, key or button).
std::vector<std::pair<int, int>> Read(Frame& frame)
{
    std::vector<std::pair<int, int>> events;
    while (frame.NextEvent())
    {
        const Event& event = frame.GetCurrentEvent();
        // The key field is read for mouse and character events too: the tests expect the button
        // number or the character there, which relies on these fields sharing storage in Event.
        events.emplace_back(event.device * 1000 + event.type, event.key);
    }
    return events;
}

using Events = std::vector<std::pair<int, int>>;
// Keyboard events need no offset and mouse events need 1000, so these constants rely on Keyboard
// being device 0 and Mouse device 1.
constexpr int Down = Event::KeyDown;
constexpr int Up = Event::KeyUp;
constexpr int ButtonUp = 1000 + Event::ButtonUp;

// Three downs and two ups shrink to one of each: an event that doesn't change the key's state is
// not delivered, and this holds for the second release as well.
TEST(Frame, RepeatedKeyDownsAreSkipped)
{
    ptr<TestManager> manager(new TestManager());
    manager->Key(Keys::W, true);
    manager->Key(Keys::W, true);
    manager->Key(Keys::W, true);
    manager->Key(Keys::W, false);
    manager->Key(Keys::W, false);
    manager->Update();
    EXPECT_EQ(Read(*manager->GetCurrentFrame()), (Events{{Down, Keys::W}, {Up, Keys::W}}));
}

// The combined key goes down after the first side and comes up only after the last one. In the
// first case 225 and 226 are the two shifts and 237 is the combined key: releasing 225 leaves 226
// held, so 237 stays down until 226 is up.
TEST(Frame, CombinedModifierKeysFollowEitherSide)
{
    struct Case
    {
        std::vector<std::pair<int, bool>> pressed;
        Events expected;
    };
    const Case cases[] = {
        {{{Keys::LeftShift, true}, {Keys::RightShift, true}, {Keys::LeftShift, false}, {Keys::RightShift, false}},
         {{Down, 225}, {Down, 237}, {Down, 226}, {Up, 225}, {Up, 226}, {Up, 237}}},
        {{{Keys::RightCtrl, true}, {Keys::RightCtrl, false}}, {{Down, 228}, {Down, 238}, {Up, 228}, {Up, 238}}},
        {{{Keys::LeftAlt, true}, {Keys::RightAlt, true}, {Keys::RightAlt, false}, {Keys::LeftAlt, false}},
         {{Down, 233}, {Down, 239}, {Down, 234}, {Up, 234}, {Up, 233}, {Up, 239}}},
    };
    for (const Case& c : cases)
    {
        // A new manager for each case, so that no held key carries over to the next one.
        ptr<TestManager> manager(new TestManager());
        for (auto [key, down] : c.pressed)
            manager->Key(key, down);
        manager->Update();
        EXPECT_EQ(Read(*manager->GetCurrentFrame()), c.expected);
    }
}

// The state of a frame moves only as its events are read: at first it shows neither press, after
// one NextEvent just the key. The button event is left unread on purpose, and the next frame must
// still start with the button held and must not deliver the event again.
TEST(Frame, StateCarriesOverAndFollowsEventsRead)
{
    ptr<TestManager> manager(new TestManager());
    manager->Key(Keys::Up, true);
    manager->Button(0, true);
    manager->Update();
    ptr<Frame> first = manager->GetCurrentFrame();
    EXPECT_FALSE(first->GetState().keys[Keys::Up]);
    ASSERT_TRUE(first->NextEvent());
    EXPECT_TRUE(first->GetState().keys[Keys::Up]);
    EXPECT_FALSE(first->GetState().buttons[0]);

    manager->Update();
    ptr<Frame> second = manager->GetCurrentFrame();
    EXPECT_TRUE(second->GetState().keys[Keys::Up]);
    EXPECT_TRUE(second->GetState().buttons[0]);
    EXPECT_FALSE(second->NextEvent());
}

TEST(Frame, GetCurrentEventBeforeNextEventRaises)
{
    ptr<TestManager> manager(new TestManager());
    manager->Update();
    try
    {
        manager->GetCurrentFrame()->GetCurrentEvent();
        FAIL() << "no exception";
    }
    catch (Exception* error)
    {
        // Exceptions are thrown as pointers, so the smart pointer takes hold of this one before
        // anything else can leave the block.
        ptr<Exception> held(error);
        std::ostringstream text;
        error->PrintStack(text);
        EXPECT_EQ(text.str(), "There is no current event");
    }
}

// The first Update after the request gives an empty frame, and the releases come with the second.
// Keys come before buttons, and the combined Shift follows LeftShift because no other shift is
// held.
TEST(Manager, ReleaseAllReleasesHeldKeysAndButtonsAtTheSecondUpdate)
{
    ptr<TestManager> manager(new TestManager());
    manager->Key(Keys::W, true);
    manager->Key(Keys::LeftShift, true);
    manager->Button(0, true);
    manager->Button(2, true);
    manager->Update();
    manager->RequestReleaseAll();
    manager->Update();
    EXPECT_TRUE(Read(*manager->GetCurrentFrame()).empty());
    manager->Update();
    EXPECT_EQ(Read(*manager->GetCurrentFrame()),
              (Events{{Up, Keys::W}, {Up, Keys::LeftShift}, {Up, Keys::Shift}, {ButtonUp, 0}, {ButtonUp, 2}}));

    // Everything is up by now, so a further request has nothing to release.
    manager->RequestReleaseAll();
    manager->Update();
    manager->Update();
    EXPECT_TRUE(Read(*manager->GetCurrentFrame()).empty());
}

// The same character is queued before, during and after text input, and only the middle one
// arrives. The key press is delivered as usual.
TEST(Manager, CharactersAreDroppedWhileTextInputIsOff)
{
    ptr<TestManager> manager(new TestManager());
    Event character{};
    character.device = Event::Keyboard;
    character.type = Event::Character;
    character.character = u'x';
    manager->Append(character);
    manager->StartTextInput();
    manager->Key(Keys::A, true);
    manager->Append(character);
    manager->StopTextInput();
    manager->Append(character);
    manager->Update();
    EXPECT_EQ(Read(*manager->GetCurrentFrame()), (Events{{Down, Keys::A}, {Event::Character, u'x'}}));
}

// The key that led to the text entry went down and up before it started; its character, even when it comes
// after the start, is not typed. The next key's is, and starting again while on changes nothing.
TEST(Manager, TheKeyPressedBeforeTextInputStartedIsNotTyped)
{
    ptr<TestManager> manager(new TestManager());
    Event space{};
    space.device = Event::Keyboard;
    space.type = Event::Character;
    space.character = u' ';
    Event letter = space;
    letter.character = u'b';
    manager->Key(Keys::Space, true);
    manager->Key(Keys::Space, false);
    manager->StartTextInput();
    manager->Append(space);
    manager->Key(Keys::W, true);
    // If this second start began text input afresh, W would count as a key pressed before it and
    // the 'b' would be lost.
    manager->StartTextInput();
    manager->Append(letter);
    manager->Update();
    EXPECT_EQ(Read(*manager->GetCurrentFrame()),
              (Events{{Down, Keys::Space}, {Up, Keys::Space}, {Down, Keys::W}, {Event::Character, u'b'}}));
}
} // namespace
} // namespace Corvane::Input

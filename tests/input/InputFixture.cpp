/*
 * Builds the input layer over fakes and plays the part of the window system in tests. The core,
 * menu, renderer and window fakes write into one log, so a test sees the order across them as well
 * as the calls. Start puts a creature in a new box and attaches it as the player before the input
 * layer gets its services. After that the event methods pass events on together with one key and
 * mouse state that lasts for the whole test.
 */
#include "tests/input/InputFixture.h"

#include "engine/input/Event.h"
#include "game/ObjectParams.h"

#include <utility>

namespace Vermora::UserInput::Testing
{
namespace
{
std::string Flag(bool value)
{
    return value ? "true" : "false";
}

std::string Position(int x, int y)
{
    return std::to_string(x) + "," + std::to_string(y);
}
} // namespace

void FakeCore::AddModeSwitchHandler(std::function<void(Virevoru::ModeSwitch)> handler)
{
    handlers.push_back(std::move(handler));
}

void FakeCore::OnDialogueKey(bool skip, bool confirm)
{
    log.push_back("core DialogueKey " + Flag(skip) + " " + Flag(confirm));
}

void FakeCore::Switch(int newMode)
{
    // The old mode is caught before it is overwritten, and the new one is set before the handlers
    // run, so a handler that asks for the mode gets the new one. Handlers must not add handlers
    // here, since the list could move under the loop.
    Virevoru::ModeSwitch change{newMode, mode};
    mode = newMode;
    for (const auto& handler : handlers)
        handler(change);
}

bool FakeRenderer::OnMouseMove(int x, int y)
{
    log.push_back("renderer Move " + Position(x, y));
    return handles;
}

bool FakeRenderer::OnMouseDown(int x, int y, bool leftButton)
{
    log.push_back("renderer Down " + Position(x, y) + " " + Flag(leftButton));
    return handles;
}

bool FakeRenderer::OnMouseUp(int x, int y, bool leftButton)
{
    log.push_back("renderer Up " + Position(x, y) + " " + Flag(leftButton));
    return handles;
}

void FakeWindow::ShowSelectionCursor(bool selected)
{
    log.push_back("window Selection " + Flag(selected));
}

void FakeWindow::SetFullScreen(bool on)
{
    fullScreen = on;
    log.push_back("window FullScreen " + Flag(on));
}

void FakePad::Poll(std::vector<int32_t>& events)
{
    // Polls with nothing queued count too, so pollCount shows that the pad was asked, not that it
    // had events.
    ++pollCount;
    if (polls.empty())
        return;
    events.insert(events.end(), polls.front().begin(), polls.front().end());
    polls.pop_front();
}

TestCreature::TestCreature(Game::IObjectService* owner)
    : Creature(
          Game::ObjectParams(Game::NOTHING, ZloatFromInt(100), ZloatFromInt(100), ZloatFromInt(1), zloat(), zloat()),
          owner, ZloatFromInt(10), ZloatFromInt(10), zloat::FromBits(0x3DCCCCCD), ZloatFromInt(2))
{
}

std::string TestCreature::Pending() const
{
    std::string text;
    for (int input = 1; input <= InputCount; ++input)
        text += GetPendingInput(input) ? '1' : '0';
    return text;
}

InputFixture::InputFixture(int padCount)
{
    std::vector<std::unique_ptr<IGamepad>> owned;
    for (int i = 0; i < padCount; ++i)
    {
        auto pad = std::make_unique<FakePad>();
        // The plain pointer is kept for the test while ownership goes to the input layer; moving
        // the owner leaves the pad at the same address.
        pads.push_back(pad.get());
        owned.push_back(std::move(pad));
    }
    Start(std::move(owned));
}

InputFixture::InputFixture(std::vector<std::unique_ptr<IGamepad>> owned)
{
    // The pads member stays empty here, so a test with its own pads must keep its own pointers.
    Start(std::move(owned));
}

void InputFixture::Start(std::vector<std::unique_ptr<IGamepad>> owned)
{
    engine.CreateBox(ZloatFromInt(1000), ZloatFromInt(1000), nullptr);
    creature = new TestCreature(&engine);
    engine.AdoptObject(creature);
    engine.AttachPlayer(creature);
    input.Init(InputServices{window, core, renderer, engine, settings, menu, indicator}, std::move(owned));
}

void InputFixture::Key(int32_t key, bool down)
{
    Corvane::Input::Event event{};
    event.device = Corvane::Input::Event::Keyboard;
    event.type = down ? Corvane::Input::Event::KeyDown : Corvane::Input::Event::KeyUp;
    event.key = key;
    // The state changes before the event goes out, so the handler sees the key already down or up.
    state.keys[key] = down;
    input.OnEvent(event, state);
}

void InputFixture::Character(char16_t code)
{
    Corvane::Input::Event event{};
    event.device = Corvane::Input::Event::Keyboard;
    event.type = Corvane::Input::Event::Character;
    event.character = code;
    input.OnEvent(event, state);
}

void InputFixture::Mouse(int32_t type, int32_t button)
{
    Corvane::Input::Event event{};
    event.device = Corvane::Input::Event::Mouse;
    event.type = type;
    event.button = button;
    // Other mouse events leave the button state as it was.
    if (type == Corvane::Input::Event::ButtonDown || type == Corvane::Input::Event::ButtonUp)
        state.buttons[button] = type == Corvane::Input::Event::ButtonDown;
    input.OnEvent(event, state);
}

void InputFixture::Motion(float dx)
{
    Corvane::Input::Event event{};
    event.device = Corvane::Input::Event::Mouse;
    event.type = Corvane::Input::Event::RawMotion;
    event.motion = {dx, 0.0f, 0};
    input.OnEvent(event, state);
}

void InputFixture::Cursor(int32_t x, int32_t y)
{
    Corvane::Input::Event event{};
    event.device = Corvane::Input::Event::Mouse;
    event.type = Corvane::Input::Event::CursorPosition;
    event.cursor = {x, y};
    state.cursorX = x;
    state.cursorY = y;
    input.OnEvent(event, state);
}

Log InputFixture::TakeLog()
{
    Log taken;
    taken.swap(log);
    return taken;
}
} // namespace Vermora::UserInput::Testing

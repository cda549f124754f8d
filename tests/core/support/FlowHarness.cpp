/*
 * Drives the real game flow one frame at a time over faked presentation objects. The constructor
 * loads the languages, settings and dialogues, then connects the engine, the scripts' services and
 * the input layer. Key and text helpers send events straight into the input layer, while Frame
 * advances the parts in a fixed order. The waiting helpers repeat Frame until a condition holds,
 * and the menu helpers build on both.
 */
#include "tests/core/support/FlowHarness.h"

#include "account/SettingsFile.h"
#include "core/Languages.h"
#include "engine/input/Event.h"
#include "engine/input/Keys.h"
#include "game/LevelScript.h"
#include "menus/MenuItem.h"
#include "zloat/Zloat.h"

#include <bit>
#include <cstdint>

namespace Vermora::Virevoru::Testing
{
namespace
{
namespace Keys = Corvane::Input::Keys;

// The data folder's name with its separator, as start-up gives it.
std::string DataFolderOf(const Vermora::Testing::DataFolder& folder)
{
    return folder.GetRoot().string() + "/";
}

// The Languages list must be filled before the texts and the dialogues are made.
GameFiles& WithLanguages(GameFiles& files)
{
    LoadLanguages("Texts/languages.xml", files);
    return files;
}
} // namespace

// Members are built in the header's order, whatever the order of this list. The folder must exist
// before files takes its path, and texts fills the language list that dialogues needs. The random
// source of the dialogues is a constant 0, so runs repeat exactly.
FlowHarness::FlowHarness(const std::string& login)
    : files(DataFolderOf(folder), VERMORA_BINARY_DIR "/Vermora.dat"), inputManager(new Corvane::Input::Manager()),
      texts(WithLanguages(files)), menu(files), dialogues(files, [] { return 0; }), engine(&files),
      scriptService(renderer, settings.login, dialogues, indicator),
      core(window, inputManager, fader, menu, renderer, engine, drawEngine, soundEngine, settings, dialogues, music,
           levels, texts, files, indicator)
{
    settings.login = login;
    ReadOrCreateSettings(settings, files, SettingsPath());
    // The language code comes from the settings, so this has to follow reading them.
    SetCurrentLanguage(LanguageIndex(settings.common.language));
    dialogues.Init(renderer, settings);
    engine.SetViewer(&renderer);
    // The services are shared by all level scripts and point at members of this harness. Two
    // harnesses alive at once would replace each other's services.
    Game::LevelScript::SetServices({&engine, &scriptService, &files, &texts});
    input.Init({window, core, renderer, engine, settings, menu, indicator}, {});
}

FlowHarness::~FlowHarness()
{
    // The destructor's body runs before the members are destroyed, so no script service is left
    // pointing at a dead engine or file set.
    Game::LevelScript::SetServices({});
}

void FlowHarness::Frame(float dt)
{
    input.Update(dt);
    if (!dialogues.IsModal())
        engine.Tick(zloat::FromBits(std::bit_cast<uint32_t>(dt)));
    if (dialogues.IsActive())
        dialogues.Update(dt);
    core.Update(dt);
    // Comes last, so a continuation that becomes due runs after the Core's update, and the Core
    // sees its effects in the next frame.
    fader.Update(dt);
}

bool FlowHarness::RunUntil(const std::function<bool()>& condition, int maxFrames)
{
    // The condition is tested before each frame, so no frame runs when it already holds. The
    // default limit of 2000 frames at 0.02 s is 40 s of game time.
    for (int frame = 0; frame < maxFrames; ++frame)
    {
        if (condition())
            return true;
        Frame();
    }
    return condition();
}

void FlowHarness::WaitUncovered()
{
    RunUntil([this] { return fader.IsUncovered(); });
}

void FlowHarness::KeyDown(int32_t key)
{
    Corvane::Input::Event event{};
    event.device = Corvane::Input::Event::Keyboard;
    event.type = Corvane::Input::Event::KeyDown;
    event.key = key;
    // The state changes before the event is sent, so a handler that looks at the state already
    // finds the key down. It stays down for later events until KeyUp.
    state.keys[key] = true;
    input.OnEvent(event, state);
}

void FlowHarness::KeyUp(int32_t key)
{
    Corvane::Input::Event event{};
    event.device = Corvane::Input::Event::Keyboard;
    event.type = Corvane::Input::Event::KeyUp;
    event.key = key;
    state.keys[key] = false;
    input.OnEvent(event, state);
}

void FlowHarness::Key(int32_t key)
{
    KeyDown(key);
    KeyUp(key);
}

void FlowHarness::Type(const std::u16string& text)
{
    for (char16_t c : text)
    {
        // One event goes out per UTF-16 unit, and the key state is left alone, so text does not
        // look like held keys.
        Corvane::Input::Event event{};
        event.device = Corvane::Input::Event::Keyboard;
        event.type = Corvane::Input::Event::Character;
        event.character = c;
        input.OnEvent(event, state);
    }
}

bool FlowHarness::RunToMainMenu()
{
    bool open = RunUntil([this] { return core.GetMode() == ModeMainMenu; });
    WaitUncovered();
    // Tells only whether the menu mode was reached; the wait for the fader does not change the
    // answer.
    return open;
}

void FlowHarness::Choose(const std::string& id)
{
    const std::deque<Menus::MenuItem*>& children = menu.GetOpenPage()->children;
    int32_t target = 0;
    while (target < int32_t(children.size()) && children[size_t(target)]->id != id)
        ++target;
    int32_t kind = menu.GetOpenPage()->kind;
    bool grid = kind == Menus::MenuItemLevelsMenu || kind == Menus::MenuItemLanguageSet;
    // Grids step sideways within a row and up or down between rows; lists only up or down (left
    // and right change a list item's value).
    for (int step = 0; step < 40 && menu.GetSelectedIndex() != target; ++step)
    {
        // Remembered to notice a key that moved nothing, and to choose the direction anew at each
        // step, so an overshoot after a change of row is walked back.
        int32_t before = menu.GetSelectedIndex();
        if (grid)
        {
            Key(target > before ? Keys::Right : Keys::Left);
            // A sideways key that moved the selection is enough for this step. One that did not
            // has met the edge of the row, and the vertical key below takes over.
            if (menu.GetSelectedIndex() != before)
                continue;
        }
        Key(target > before ? Keys::Down : Keys::Up);
    }
    Key(Keys::Enter);
}

} // namespace Vermora::Virevoru::Testing

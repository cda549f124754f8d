#include "tests/core/support/FlowHarness.h"

#include "account/SettingsFile.h"
#include "core/Languages.h"
#include "game/LevelScript.h"
#include "menus/MenuItem.h"
#include "zloat/Zloat.h"

#include <bit>
#include <cstdint>

namespace Vermora::Virevoru::Testing
{
namespace
{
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

FlowHarness::FlowHarness(const std::string& login)
    : files(DataFolderOf(folder), VERMORA_BINARY_DIR "/Vermora.dat"), inputManager(new Corvane::Input::Manager()),
      texts(WithLanguages(files)), menu(files), dialogues(files, [] { return 0; }), engine(&files),
      scriptService(renderer, settings.login, dialogues, indicator),
      core(window, inputManager, fader, menu, renderer, engine, drawEngine, soundEngine, settings, dialogues, music,
           levels, texts, files, indicator)
{
    settings.login = login;
    ReadOrCreateSettings(settings, files, SettingsPath());
    SetCurrentLanguage(LanguageIndex(settings.common.language));
    dialogues.Init(renderer, settings);
    engine.SetViewer(&renderer);
    Game::LevelScript::SetServices({&engine, &scriptService, &files, &texts});
}

FlowHarness::~FlowHarness()
{
    Game::LevelScript::SetServices({});
}

void FlowHarness::Frame(float dt)
{
    if (!dialogues.IsModal())
        engine.Tick(zloat::FromBits(std::bit_cast<uint32_t>(dt)));
    if (dialogues.IsActive())
        dialogues.Update(dt);
    core.Update(dt);
    fader.Update(dt);
}

bool FlowHarness::RunUntil(const std::function<bool()>& condition, int maxFrames)
{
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

bool FlowHarness::RunToMainMenu()
{
    bool open = RunUntil([this] { return core.GetMode() == ModeMainMenu; });
    WaitUncovered();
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
        int32_t before = menu.GetSelectedIndex();
        if (grid)
        {
            if (target > before)
                menu.Right();
            else
                menu.Left();
            if (menu.GetSelectedIndex() != before)
                continue;
        }
        if (target > before)
            menu.Down();
        else
            menu.Up();
    }
    menu.Press();
    menu.Activate();
}

} // namespace Vermora::Virevoru::Testing

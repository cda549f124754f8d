#pragma once

#include "account/UserSettings.h"
#include "common/GameFiles.h"
#include "core/Core.h"
#include "core/LevelSet.h"
#include "core/LocalizedConstants.h"
#include "engine/base/ptr.h"
#include "engine/input/Manager.h"
#include "game/GameEngine.h"
#include "input/InputDeviceIndicator.h"
#include "menus/Menu.h"
#include "tests/core/support/FakeDialogues.h"
#include "tests/core/support/FakePresentation.h"
#include "tests/game/support/DataFolder.h"
#include "tests/game/support/FakeScriptServices.h"

#include <gtest/gtest.h>

namespace Vermora::Virevoru::Testing
{

// A Core over the data set's archive with the dialogues and the presentation faked; files the
// archive lacks are read from a fresh game folder.
class CoreFixture : public ::testing::Test
{
protected:
    CoreFixture();
    ~CoreFixture() override;

    // The level list read, the level of the key current and its map the current box.
    void LoadLevel(const std::string& key);

    Vermora::Testing::DataFolder folder;
    GameFiles files;
    UserSettings settings;
    FakeFader fader;
    FakeRenderer renderer;
    FakeMusicPlayer music;
    FakeSoundEngine soundEngine;
    FakeDrawEngine drawEngine;
    FakeMainWindow window;
    FakeDialogues dialogues;
    Corvane::ptr<Corvane::Input::Manager> inputManager;
    LocalizedConstants texts;
    Menus::Menu menu;
    LevelSet levels;
    InputDeviceIndicator indicator;
    Game::GameEngine engine;
    Game::Testing::FakeOtherScriptService scriptService;
    Core core;
};

} // namespace Vermora::Virevoru::Testing

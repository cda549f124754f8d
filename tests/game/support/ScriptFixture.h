#pragma once

#include "common/GameFiles.h"
#include "game/LevelScript.h"
#include "tests/game/support/DataFolder.h"
#include "tests/game/support/ErrorOf.h"
#include "tests/game/support/FakeScriptServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vermora::Game::Testing
{

using Vermora::Testing::ErrorOf;

// A script host over fake services and a game folder of its own.
class ScriptFixture : public ::testing::Test
{
protected:
    ScriptFixture();
    ~ScriptFixture() override;

    // Writes the text as "Levels/test.lua" and loads it in a new host.
    LevelScript& Load(const std::string& text);

    Vermora::Testing::DataFolder folder;
    GameFiles files{"", "Vermora.dat"};
    FakeEngineScriptService engine;
    FakeOtherScriptService other;
    FakeConstants constants;
    std::unique_ptr<LevelScript> script;
};

} // namespace Vermora::Game::Testing

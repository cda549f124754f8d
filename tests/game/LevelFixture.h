#pragma once

#include "common/GameFiles.h"
#include "game/GameEngine.h"
#include "tests/game/support/DataFolder.h"
#include "tests/game/support/FakeScriptServices.h"
#include "tests/game/support/FakeViewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vermora::Game::Testing {

// A game folder with the shipped terrain set and the blank script, an engine reading levels
// from it and level scripts running over fake services.
class LevelFixture : public ::testing::Test {
protected:
    LevelFixture();
    ~LevelFixture() override;

    // Writes "Levels/<name>.xml" with the text and, unless it exists, an empty script beside it.
    std::string WriteLevel(const std::string& name, const std::string& xml);
    // Writes the level as "Levels/test.xml" and loads it.
    Box& Load(const std::string& xml);
    std::string ReadText(const std::string& name) const;

    Vermora::Testing::DataFolder folder;
    GameFiles files{"", "Vermora.dat"};
    std::vector<std::string> log;
    FakeViewer viewer{log};
    FakeOtherScriptService other;
    FakeConstants constants;
    GameEngine engine{&files};
};

// A "map" document of the given size in cells with the given children.
std::string MapXml(const std::string& width, const std::string& height, const std::string& children = "");
// The two object layers of a map.
std::string Objects(const std::string& front, const std::string& back = "");
// The layer's objects of that kind, in list order.
std::vector<Object*> OfKind(const Layer& layer, ObjectKind kind);

} // namespace Vermora::Game::Testing

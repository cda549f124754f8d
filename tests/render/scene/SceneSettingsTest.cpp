#include "render/scene/ObjectView.h"
#include "tests/render/scene/support/MesaScene.h"

#include <gtest/gtest.h>

namespace Vermora::Render
{
namespace
{
class SceneSettingsTest : public ::testing::Test, protected Testing::MesaScene
{
protected:
    ~SceneSettingsTest() override { scene->SetRedBloodSetting(nullptr); }

    bool redBlood = false;
};

// The blood colour follows the player's setting from the next frame on, as the settings menu switches it.
TEST_F(SceneSettingsTest, TheBloodColourFollowsTheSettingEveryFrame)
{
    Load("level1");
    scene->SetRedBloodSetting(&redBlood);
    for (bool setting : {false, true, false})
    {
        redBlood = setting;
        Frame();
        EXPECT_EQ(scene->GetContext().redBlood, setting);
        EXPECT_EQ(BloodColour(0, scene->GetContext().redBlood).r > 0.5f, setting) << "index 0 follows the setting";
    }
}
} // namespace
} // namespace Vermora::Render

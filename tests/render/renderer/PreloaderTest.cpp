#include "render/DialoguePersonSprites.h"
#include "render/FontSet.h"
#include "render/GraphicsPreloader.h"
#include "render/PreloadedSprites.h"
#include "render/TerrainTiles.h"
#include "DrawEngine/SpriteRegistry.h"
#include "common/TaskQueue.h"

#include "tests/render/renderer/RendererFixture.h"
#include "tests/render/sound/RecordingEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Vermora::Render
{
namespace
{
class PreloaderTest : public Testing::DataSetEngine
{
protected:
    // Every task of the renderer's list against the real data set.
    void RunAllTasks()
    {
        Renderer::Peers peers;
        renderer.CreateRenderers(peers);
        Common::TaskQueue tasks;
        renderer.RegisterLoadingTasks(tasks);
        // The sprites' log line, the preloader's 20 tasks with the terrain's 7, the screen class and the
        // clean-up; no sounds without a sound engine.
        EXPECT_EQ(tasks.GetSize(), 1u + 20u + 7u + 1u + 1u);
        while (tasks.RunFront())
        {
        }
    }

    Renderer renderer{files, *engine, nullptr, gameEngine, settings};
};

TEST_F(PreloaderTest, FillsEveryTableFromTheDataSet)
{
    RunAllTasks();
    const PreloadedSprites& p = Preloaded;
    // The record is all ids; only the documented cells stay empty.
    const int32_t* ids = reinterpret_cast<const int32_t*>(&p);
    std::set<const int32_t*> empty = {&p.RampBorderSprites[0]};
    for (int colour = 1; colour < 3; ++colour)
        for (int jaw = 0; jaw < 4; ++jaw)
            empty.insert(&p.WormJawSprites[colour][jaw][4]);
    for (int icon : {12, 13, 15, 16, 21, 22})
        empty.insert(&p.EditorIconSprites[icon]);
    // Loaded by the loading and launch screens, not by the tasks.
    for (const int32_t* field : {&p.worm, &p.bottom_shadow, &p.logo_eng, &p.logo_rus, &p.title_eng, &p.title_rus,
                                 &p.lamp, &p.vertical_light, &p.loading_background, &p.ScreenLight, &p.darkness,
                                 &p.loadingTexture, &p.loadingLampTexture, &p.launchingTexture})
        empty.insert(field);
    std::set<int32_t> distinct;
    for (size_t i = 0; i < sizeof(PreloadedSprites) / sizeof(int32_t); ++i)
    {
        if (empty.count(&ids[i]))
            EXPECT_EQ(ids[i], 0) << "field " << i;
        else
        {
            EXPECT_NE(engine->registry->GetSprite(ids[i]), nullptr) << "field " << i;
            distinct.insert(ids[i]);
        }
    }
    EXPECT_NE(p.EditorIconSprites[29], p.EditorIconSprites[48]);
    EXPECT_GT(distinct.size(), 500u);

    // The terrain tables: every terrain slot has its plain tile.
    TerrainTiles& tiles = renderer.GetTerrainTiles();
    for (int32_t slot = 0; slot < TerrainTiles::Slots; ++slot)
    {
        EXPECT_GT(tiles.Get(slot, 15, TerrainTiles::TileSprite, 0), 0) << "slot " << slot;
        EXPECT_GT(tiles.Get(slot, 15, TerrainTiles::AtlasTexture, 0), 0) << "slot " << slot;
    }
    EXPECT_EQ(tiles.Get(0, 0, TerrainTiles::TileSprite, 11), -1);
}

// With a sound engine the list goes on with the catalogue's 105 tasks: 104 samples and the static noise.
TEST_F(PreloaderTest, WithASoundEngineTheSoundsAreLoadedAfterTheSprites)
{
    SoundTestSupport::RecordingEngine sound;
    Renderer withSound{files, *engine, &sound, gameEngine, settings};
    withSound.CreateRenderers({});
    Common::TaskQueue tasks;
    withSound.RegisterLoadingTasks(tasks);
    EXPECT_EQ(tasks.GetSize(), 136u);
    while (tasks.RunFront())
    {
    }
    size_t samples = 0;
    for (const std::string& call : sound.calls)
        samples += call.rfind("LoadSample 1 Sounds/", 0) == 0 && call.ends_with(".wav");
    EXPECT_EQ(samples, 104u);
    EXPECT_EQ(std::count(sound.calls.begin(), sound.calls.end(), "LoadStream Sounds/static.mp3 Sounds/static.xml"), 1);
    EXPECT_EQ(sound.calls.size(), 105u);
}

// 1280 x 720 is class 1: the middle fonts and variants, metric 1 a third of the height.
TEST_F(PreloaderTest, ScreenClassPicksFontsSpritesAndMetrics)
{
    RunAllTasks();
    FontSet& fonts = renderer.GetFontSet();
    EXPECT_EQ(fonts.GetScreenClass(), 1);
    EXPECT_EQ(Fonts.TextFont, fonts.GetFont(10));
    EXPECT_EQ(Fonts.HugeFont, fonts.GetFont(7));
    EXPECT_EQ(Fonts.DisplayFont, fonts.GetFont(1));
    EXPECT_FLOAT_EQ(ScreenMetrics[1], 240);
    EXPECT_FLOAT_EQ(ScreenMetrics[2], 15);
    EXPECT_FLOAT_EQ(ScreenMetrics[19], 500);
    EXPECT_EQ(GuiSprites.bullet, Preloaded.bullet_medium);
    EXPECT_EQ(GuiSprites.egg, Preloaded.egg_medium);
    EXPECT_EQ(GuiSprites.dialogue_egg, Preloaded.dialogue_egg_medium);
    EXPECT_EQ(GuiSprites.timer, Preloaded.timer_medium);
    EXPECT_EQ(DialoguePersons.body[1][0], Preloaded.PersonBodySprites[1][1]);
    EXPECT_EQ(DialoguePersons.emotions[2][4][1], Preloaded.PersonEmotionSprites[2][4][2]);

    // Loading again with the same language loads no font.
    int32_t text = Fonts.TextFont;
    fonts.Load();
    EXPECT_EQ(Fonts.TextFont, text);
    EXPECT_NE(engine->registry->GetFont(text)->texture, nullptr);
    // Another language releases the pages of the fonts loaded so far.
    fonts.MakeFontPaths("rus");
    EXPECT_EQ(engine->registry->GetFont(text)->texture, nullptr);
}

TEST(ScreenClass, FollowsTheShorterSide)
{
    struct Case
    {
        float width, height;
        int32_t screenClass;
    };
    for (Case c : {Case{1280, 720, 1}, Case{1920, 1080, 2}, Case{1024, 650, 0}, Case{1280, 960, 1},
                   Case{1280, 715, 0}, Case{720, 1280, 1}, Case{0, 0, 0}})
        EXPECT_EQ(ScreenClass(c.width, c.height), c.screenClass) << c.width << " x " << c.height;
}
} // namespace
} // namespace Vermora::Render

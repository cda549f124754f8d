/*
 * Checks how a LevelSet turns the XML list into LevelInfo entries and how keys are looked up. The
 * first test uses a small list with the odd cases in it, the second a wrong root, an empty list
 * and a missing file. The last one reads the real data set and checks that its links between
 * levels lead somewhere.
 */
#include "core/LevelSet.h"

#include "common/GameFiles.h"
#include "tests/game/support/DataFolder.h"
#include "tests/game/support/ErrorOf.h"

#include <gtest/gtest.h>

namespace Vermora
{

namespace
{

// Holds the cases the reader must cope with: a key used twice, an element that isn't named level,
// a path given as a child element, and levels without next keys.
const char* const LevelList = R"(<levels>
  <service-levels>
    <level key="demo" path="Levels/demo" title-key="Demo"/>
  </service-levels>
  <single-levels>
    <level key="one" number="1" title-key="One" description-key="Eat" next-level-key="two" path="Levels/x/lvl"/>
    <odd key="two" next-level-key-on-loose="one"><path>Levels/two</path></odd>
    <level key="demo" number="9" path="Levels/copy"/>
  </single-levels>
</levels>)";

} // namespace

TEST(LevelSet, ReadsServiceThenSingleLevels)
{
    Testing::DataFolder folder;
    folder.Write("Levels/levels.xml", LevelList);
    GameFiles files("", "Vermora.dat");
    LevelSet set;
    set.Load(files, "Levels/levels.xml");

    ASSERT_EQ(set.GetLevels().size(), 4u);
    // These are positions in GetLevels, not level numbers. Position 0 is the service level, so the
    // single levels start at 1.
    EXPECT_EQ(set.GetSingleLevels(), (std::vector<uint32_t>{1, 2, 3}));
    const LevelInfo* one = set.Find("one");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->titleKey, "One");
    EXPECT_EQ(one->descriptionKey, "Eat");
    EXPECT_EQ(one->number, "1");
    EXPECT_EQ(one->nextLevelKey, "two");
    EXPECT_EQ(one->nextLevelKeyOnLoss, "one") << "no key on loss leads back to the level";
    // The path in the list is a stem: each file name is "Levels/x/lvl" plus its own ending.
    EXPECT_EQ(one->mapPath, "Levels/x/lvl.xml");
    EXPECT_EQ(one->scriptPath, "Levels/x/lvl.lua");
    EXPECT_EQ(one->infoBase, "Levels/x/lvl_info");
    EXPECT_EQ(one->dialoguesBase, "Levels/x/lvl_dialogues");
    EXPECT_EQ(one->constantsBase, "Levels/x/lvl_consts");

    const LevelInfo* two = set.Find("two");
    ASSERT_NE(two, nullptr) << "any element after the first level is a level";
    // Without a next-level-key a level is followed by itself.
    EXPECT_EQ(two->nextLevelKey, "two");
    EXPECT_EQ(two->nextLevelKeyOnLoss, "one");
    EXPECT_EQ(two->mapPath, "Levels/two.xml") << "values may stand as child elements";

    // Compares addresses, as both entries have the key "demo". The second stays in the list at
    // position 3, but Find doesn't reach it.
    EXPECT_EQ(set.Find("demo"), &set.GetLevels()[0]) << "the first of two equal keys";
    EXPECT_EQ(set.Find("credits"), nullptr);
    EXPECT_EQ(set.GetCurrentLevel(), nullptr);
}

TEST(LevelSet, MissingRootOrFile)
{
    Testing::DataFolder folder;
    folder.Write("Levels/levels.xml", "<level-list><single-levels/></level-list>");
    folder.Write("Levels/empty.xml", "<levels/>");
    GameFiles files("", "Vermora.dat");
    LevelSet set;
    EXPECT_EQ(Testing::ErrorOf([&] { set.Load(files, "Levels/levels.xml"); }),
              "Wrong format of level list 'Levels/levels.xml': there is no root element 'levels'");
    // A right root without levels is no error and gives an empty list.
    set.Load(files, "Levels/empty.xml");
    EXPECT_TRUE(set.GetLevels().empty());
    EXPECT_NE(Testing::ErrorOf([&] { set.Load(files, "Levels/none.xml"); }), "");
}

TEST(LevelSet, DataSetHasTheKeysTheGameLooksUp)
{
    Testing::DataFolder folder;
    GameFiles files(VERMORA_SOURCE_DIR "/data", "Vermora.dat");
    LevelSet set;
    set.Load(files, VERMORA_SOURCE_DIR "/data/Levels/levels.xml");
    ASSERT_NE(set.Find("demo"), nullptr);
    EXPECT_EQ(set.Find("credits"), nullptr) << "credits is a next key, not a level";
    bool leadsToCredits = false;
    for (uint32_t index : set.GetSingleLevels())
    {
        const LevelInfo& level = set.GetLevels()[index];
        leadsToCredits = leadsToCredits || level.nextLevelKey == "credits";
        EXPECT_NE(level.nextLevelKeyOnLoss, "credits") << level.key;
        // Each next key must name a level of the list, with "credits" as the one exception. The
        // loss key, checked above, may not be "credits".
        EXPECT_TRUE(level.nextLevelKey == "credits" || set.Find(level.nextLevelKey)) << level.key;
    }
    EXPECT_TRUE(leadsToCredits);
}

} // namespace Vermora

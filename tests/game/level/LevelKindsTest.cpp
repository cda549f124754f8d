/*
 * Checks that level kind names and (kind, variant) pairs map onto each other. One test walks the
 * whole table both ways, the other pins single names, including lookups that must find nothing.
 */
#include "game/level/LevelKinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Vermora::Game {
namespace {

TEST(LevelKinds, EveryWrittenNameReadsBackAsItsKind)
{
    std::set<std::string> names;
    for (const LevelKind& entry : LevelKinds()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_EQ(FindLevelKind(entry.name), &entry) << entry.name;
        const char* written = WrittenKindName(entry.kind, entry.variant);
        ASSERT_NE(written, nullptr) << entry.name;
        const LevelKind* read = FindLevelKind(written);
        // The pair is compared here, not the address, so two names may share a kind and variant if
        // the written one leads back to the same pair.
        EXPECT_EQ(read->kind, entry.kind) << entry.name;
        EXPECT_EQ(read->variant, entry.variant) << entry.name;
    }
    EXPECT_EQ(names.size(), 43u);
}

TEST(LevelKinds, NamesTheFileUses)
{
    EXPECT_EQ(FindLevelKind("fly")->kind, FLY);
    EXPECT_EQ(FindLevelKind("blackberry")->variant, 1);
    EXPECT_EQ(FindLevelKind("violet-light")->variant, 5);
    EXPECT_EQ(FindLevelKind("Fly"), nullptr);
    EXPECT_EQ(FindLevelKind("segment"), nullptr);
    EXPECT_STREQ(WrittenKindName(BERRYROOT, 0), "redberry");
    EXPECT_STREQ(WrittenKindName(STAIN, 1), "white-stain");
    EXPECT_EQ(WrittenKindName(LIGHT, 6), nullptr);
    // These kinds have no written name, so asking for one gives null.
    for (ObjectKind kind : {WORMSEGMENT, ANCHOR, RAMPLAMP, HUMIDIFIER, VAPOR, FEEDERSTAND, BERRY})
        EXPECT_EQ(WrittenKindName(kind, 0), nullptr) << kind;
    EXPECT_EQ(FindTreeType("dry1"), 0);
    EXPECT_EQ(FindTreeType("live3"), 5);
    EXPECT_EQ(FindTreeType("palm"), -1);
}

} // namespace
} // namespace Vermora::Game

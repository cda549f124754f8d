/*
 * Checks how texts are loaded per language and looked up by key. A LocalizedConstants keeps common
 * and level texts apart and answers for the current language, which is set by a free function and
 * not by the object. The language list must be loaded before the texts, because it decides which
 * files are read. The fixture writes small files in two languages, and some keys are left out of
 * one file on purpose.
 */
#include "core/LocalizedConstants.h"

#include "common/GameFiles.h"
#include "core/Languages.h"
#include "tests/game/support/DataFolder.h"
#include "tests/game/support/ErrorOf.h"

#include <gtest/gtest.h>

namespace Vermora
{

namespace
{

using Testing::ErrorOf;

// Two languages with a common set and a level set.
class LocalizedConstantsTest : public ::testing::Test
{
protected:
    LocalizedConstantsTest()
    {
        // The two entries have different element names, yet both count as languages.
        folder.Write("Texts/languages.xml", "<languages><language>rus</language><lang>eng</lang></languages>");
        folder.Write(
            "Texts/GUI/gui_rus.xml",
            "<items><item key=\"Win!\">Победа!</item><item key=\"Both\">общий</item><x key=\"Empty\"/></items>");
        folder.Write("Texts/GUI/gui_eng.xml",
                     "<items><item key=\"Win!\">Win!</item><item key=\"Both\">common</item></items>");
        folder.Write("Levels/one_consts_rus.xml",
                     "<items><item key=\"Both\">уровень</item><item key=\"Goal\">Съешь</item></items>");
        // "Both" is missing here, and the item with the empty key is there to compete with the
        // common map's own empty entry.
        folder.Write("Levels/one_consts_eng.xml",
                     "<items><item key=\"Goal\">Eat</item><item key=\"\">blank</item></items>");
        LoadLanguages("Texts/languages.xml", files);
        // The language belongs to the process, so the one left by an earlier test has to be
        // replaced.
        SetCurrentLanguage(0);
    }

    Testing::DataFolder folder;
    GameFiles files{"", "Vermora.dat"};
};

} // namespace

TEST_F(LocalizedConstantsTest, LanguageList)
{
    EXPECT_EQ(LanguageCount(), 2u);
    EXPECT_EQ(LanguageIndex("eng"), 1u);
    EXPECT_EQ(LanguageCode(0), "rus");
    EXPECT_EQ(ErrorOf([] { LanguageIndex("spa"); }), "Unknown language");
    // Well-formed XML with the wrong root element, so the error is about the format and not the
    // parsing.
    folder.Write("Texts/bad.xml", "<language>rus</language>");
    EXPECT_EQ(ErrorOf([&] { LoadLanguages("Texts/bad.xml", files); }),
              "Error format of languages file 'Texts/bad.xml'");
}

TEST_F(LocalizedConstantsTest, CommonTextsAnswerBeforeTheLevels)
{
    LocalizedConstants constants(files);
    constants.LoadCommon("Texts/GUI/gui");
    constants.LoadLevel("Levels/one_consts");
    EXPECT_EQ(constants.Get("Win!"), "Победа!");
    // Both sets have this key in Russian; the level's text is hidden by the common one.
    EXPECT_EQ(constants.Get("Both"), "общий");
    EXPECT_EQ(constants.Get("Goal"), "Съешь");
    EXPECT_EQ(constants.Get("Empty"), "") << "an item without text";
    SetCurrentLanguage(1);
    EXPECT_EQ(constants.Get("Both"), "common");
    EXPECT_EQ(constants.Get("Goal"), "Eat");
    // The level's item with the empty key holds "blank", but the common map is asked first and
    // answers with its own empty text.
    EXPECT_EQ(constants.Get(""), "") << "the common map keeps the empty key";
    // Only the Russian file has this key. A lookup doesn't fall back to another language.
    EXPECT_EQ(ErrorOf([&] { constants.Get("Empty"); }), "There is no constant 'Empty'");

    constants.ClearLevel();
    EXPECT_EQ(ErrorOf([&] { constants.Get("Goal"); }), "There is no constant 'Goal'");
    EXPECT_EQ(constants.Get(""), "");
    EXPECT_EQ(constants.Get("Win!"), "Win!");
}

TEST_F(LocalizedConstantsTest, EmptyKeyItemReplacesTheEmptyEntry)
{
    folder.Write("Texts/E/e_rus.xml", "<items><item key=\"\">пусто</item></items>");
    // The English file has a right root and no items, which is accepted, so LoadCommon gets
    // through both languages.
    folder.Write("Texts/E/e_eng.xml", "<items/>");
    LocalizedConstants constants(files);
    constants.LoadCommon("Texts/E/e");
    EXPECT_EQ(constants.Get(""), "пусто");
}

TEST_F(LocalizedConstantsTest, QueuedLoadingOneTaskPerLanguage)
{
    LocalizedConstants constants(files);
    Common::TaskQueue queue;
    constants.QueueCommon(queue, "Texts/GUI/gui");
    ASSERT_EQ(queue.GetSize(), 2u);
    // Tasks run in the order of the language list, so after this one only Russian is there and the
    // English lookup below must still fail.
    EXPECT_TRUE(queue.RunFront());
    EXPECT_EQ(constants.Get("Both"), "общий");
    SetCurrentLanguage(1);
    EXPECT_EQ(ErrorOf([&] { constants.Get("Both"); }), "There is no constant 'Both'");
    EXPECT_TRUE(queue.RunFront());
    EXPECT_EQ(constants.Get("Both"), "common");
    EXPECT_TRUE(queue.IsEmpty());
    SetCurrentLanguage(0);
    constants.LoadCommonForLanguage(0, "Texts/GUI/gui");
    EXPECT_EQ(constants.Get("Both"), "общий") << "loading twice gives the same texts";
}

TEST_F(LocalizedConstantsTest, FormatErrorsKeepTheItemsBefore)
{
    // Reading stops at the item without a key: A, before it, is kept, while C, after it, is never
    // reached.
    folder.Write("Texts/B/b_rus.xml",
                 "<items><item key=\"A\">a</item><item>no key</item><item key=\"C\">c</item></items>");
    folder.Write("Texts/B/b_eng.xml", "<texts/>");
    LocalizedConstants constants(files);
    EXPECT_EQ(ErrorOf([&] { constants.LoadCommon("Texts/B/b"); }), "Error format of constant file 'Texts/B/b_rus.xml'");
    EXPECT_EQ(constants.Get("A"), "a");
    EXPECT_EQ(ErrorOf([&] { constants.Get("C"); }), "There is no constant 'C'");
    EXPECT_EQ(ErrorOf([&] { constants.LoadCommonForLanguage(1, "Texts/B/b"); }),
              "Error format of constant file 'Texts/B/b_eng.xml'");
    EXPECT_NE(ErrorOf([&] { constants.LoadCommon("Texts/None/none"); }), "");
}

TEST_F(LocalizedConstantsTest, LanguageWithoutTextNamesFilesWithoutCode)
{
    folder.Write("Texts/one.xml", "<languages><language/></languages>");
    // An empty code still gets its underscore: "Texts/P/p" plus "_" plus "" plus ".xml".
    folder.Write("Texts/P/p_.xml", "<items><item key=\"K\">v</item></items>");
    LoadLanguages("Texts/one.xml", files);
    SetCurrentLanguage(0);
    LocalizedConstants constants(files);
    constants.LoadCommon("Texts/P/p");
    EXPECT_EQ(constants.Get("K"), "v");
}

} // namespace Vermora

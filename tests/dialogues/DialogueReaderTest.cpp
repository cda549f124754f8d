/*
 * Compiles dialogue elements into steps and compares them as text, then reads whole files into a
 * title-keyed set. Single elements go through tinyxml2 and CompileElement in memory, while the
 * file test writes each input into a data folder and lets GameFiles find it. Steps are flattened
 * by Describe, so one string covers opcodes, operands, durations, replica text and order. Failures
 * of the file reader are compared by message, together with what the set holds afterwards.
 */
#include "dialogues/DialogueReader.h"

#include "common/GameFiles.h"
#include "tests/game/support/DataFolder.h"
#include "tests/game/support/ErrorOf.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <sstream>

namespace Vermora::Dialogues
{
namespace
{
// "opcode/a/b/duration" per step, text in quotes for replicas.
std::string Describe(const Steps& steps)
{
    std::ostringstream out;
    for (const Step& step : steps)
    {
        out << step.opcode << '/' << step.a << '/' << step.b << '/' << step.duration;
        // A step with empty text prints no quotes, so it looks the same as a step that has no
        // text.
        if (!step.text.empty())
            out << " \"" << step.text << '"';
        out << "; ";
    }
    return out.str();
}

// A parse failure is recorded with the element but does not stop the function, so each element
// passed in must be well-formed XML with a root.
std::string Compiled(const char* element)
{
    tinyxml2::XMLDocument document;
    EXPECT_EQ(document.Parse(element), tinyxml2::XML_SUCCESS) << element;
    Steps steps;
    CompileElement(document.RootElement(), steps);
    return Describe(steps);
}
} // namespace

TEST(DialogueReader, ElementsCompileToSteps)
{
    struct Case
    {
        const char* element;
        const char* steps;
    };
    // The first row traces the usual order: show (0), emotion (7, with smile as 4 in b), then
    // replica (8) with outer blanks trimmed and the inner line break kept. An unknown show action
    // drops the emotion too. A delay is read from its leading number, so '1.5x' gives 1.5, while
    // 'abc', 'nan' and '1e99' give 0. A missing delay leaves 0.3 on a pause and adds no extra
    // pause to a wait.
    const Case cases[] = {
        {"<prof action='show-center-left' emotion='smile'> Hello,\n  %username%! </prof>",
         "0/0/0/0.3; 7/0/4/0.3; 8/0/0/0.2 \"Hello,\n  %username%!\"; "},
        {"<jeka action='show-corner-right'/>", "3/1/0/0.3; "},
        {"<shpilka action='show-table-right' emotion='angry'/>", "6/2/0/0.3; 7/2/3/0.3; "},
        {"<shpilka action='hide'/>", "11/2/0/0.3; "},
        {"<prof action='show-sideways' emotion='sad'>Hm</prof>", "8/0/0/0.2 \"Hm\"; "},
        {"<user action='show-center-left' emotion='smile'>Me</user>", "8/3/0/0.2 \"Me\"; "},
        {"<user/>", ""},
        {"<pause/>", "9/1/0/0.3; "},
        {"<pause delay='1.5'/>", "9/1/0/1.5; "},
        {"<pause delay='abc'/>", "9/1/0/0; "},
        {"<pause delay='1.5x'/>", "9/1/0/1.5; "},
        {"<pause delay='-2'/>", "9/1/0/-2; "},
        {"<pause delay='nan'/>", "9/1/0/0; "},
        {"<pause delay='1e99'/>", "9/1/0/0; "},
        {"<pause delay='0x10'/>", "9/1/0/0; "},
        {"<pause delay='infinity'/>", "9/1/0/0; "},
        {"<pause delay='2.5e1'/>", "9/1/0/25; "},
        {"<wait/>", "10/1/0/0.3; "},
        {"<wait delay='2'/>", "10/1/0/0.3; 9/1/0/2; "},
        {"<hide area='all'/>", "12/1/0/0.3; "},
        {"<hide area='bottom-replics'/>", "17/1/0/0.3; "},
        {"<hide/>", ""},
        {"<hide area='everything'/>", ""},
        {"<controls-helper action='show-controls'/>", "18/1/0/0.3; "},
        {"<controls-helper action='hide'/>", "29/1/0/0.3; "},
        {"<controls-helper action='dance'/>", ""},
        {"<wriggling-helper action='show-rating'/>", "31/1/0/0.3; "},
        {"<go-background/>", "33/1/0/0.3; "},
        {"<go-foreground/>", "34/1/0/0.3; "},
        {"<go-modal delay='1.5'/>", "35/1/0/0.3; 10/1/0/0.3; 9/1/0/1.5; "},
        {"<Wait/>", ""},
        {"<unknown delay='0.5'/>", "9/1/0/0.5; "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compiled(c.element), c.steps) << c.element;
}

TEST(DialogueReader, FilesAndTheirErrors)
{
    Testing::DataFolder folder;
    GameFiles files("", "Vermora.dat");
    // Between wait and pause stand a comment and bare text, neither of which may become a step.
    folder.Write("a.xml", "<dialogues><dialogue title='t'><wait/><!-- note -->text<pause/></dialogue>"
                          "<other title='x'/><dialogue title='t'/><dialogue title='u'><wait/></dialogue></dialogues>");
    DialogueSet set;
    ReadDialogueFile(files, "a.xml", set);
    // This check is fatal because the lines below dereference both the first and the second 't'.
    ASSERT_EQ(set.count("t"), 2u) << "namesakes are all kept";
    EXPECT_EQ(Describe(*set.find("t")->second), "10/1/0/0.3; 9/1/0/0.3; ");
    EXPECT_TRUE(std::next(set.find("t"))->second->empty()) << "in file order";
    EXPECT_FALSE(set.contains("x"));
    EXPECT_TRUE(set.contains("u"));

    struct Case
    {
        const char* text;
        const char* error;
    };
    // A wrong root, unclosed tags and an empty file share one message. The row with the missing
    // title must stay last, because its text is read again after the loop.
    const Case cases[] = {
        {"<dialogue title='t'/>", "Incorrect dialogue, root tag 'dialogues' is absent."},
        {"<dialogues><dialogue title='t'>", "Incorrect dialogue, root tag 'dialogues' is absent."},
        {"", "Incorrect dialogue, root tag 'dialogues' is absent."},
        {"<dialogues><dialogue title='before'/><dialogue><wait/></dialogue><dialogue title='after'/></dialogues>",
         "У диалога отсутствует атрибут 'title'"},
    };
    for (const Case& c : cases)
    {
        folder.Write("bad.xml", c.text);
        DialogueSet bad;
        EXPECT_EQ(Testing::ErrorOf([&] { ReadDialogueFile(files, "bad.xml", bad); }), c.error) << c.text;
        EXPECT_FALSE(bad.contains("after"));
    }
    DialogueSet partial;
    // bad.xml still holds the last row here. Its message was checked in the loop, so only the
    // partly filled set matters now.
    static_cast<void>(Testing::ErrorOf([&] { ReadDialogueFile(files, "bad.xml", partial); }));
    EXPECT_TRUE(partial.contains("before")) << "dialogues before the error stay";
}
} // namespace Vermora::Dialogues

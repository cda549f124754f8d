/*
 * Turns dialogue XML into the flat step lists that the engine plays. ReadDialogueFile walks the
 * dialogues of a file and passes their child elements in document order to CompileElement, which
 * appends zero or more steps for each. Names are translated to numbers through the tables at the
 * top, and those for actions and areas are the opcodes themselves. One element can become several
 * steps, so the order in which they are appended is the order in which they play.
 */
#include "dialogues/DialogueReader.h"

#include "common/Exception.h"
#include "common/GameFiles.h"
#include "common/StringEdit.h"
#include "common/XmlHelpers.h"

#include <tinyxml2.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace Vermora::Dialogues
{
namespace
{
using Names = std::initializer_list<std::pair<const char*, int32_t>>;

constexpr float DefaultDuration = 0.3f;
constexpr float ReplicaDuration = 0.2f;

const Names SpeakerNames = {{"prof", Prof}, {"jeka", Jeka}, {"shpilka", Shpilka}, {"user", User}};
// These numbers are opcodes, not places: "show-corner-left" is 1 here, and
// DialogueEngine::ShowPlace turns it into place 2.
const Names ShowActions = {
    {"show-center-left", 0}, {"show-corner-left", 1}, {"show-center-right", 2}, {"show-corner-right", 3},
    {"show-table-left", 4},  {"show-table-center", 5}, {"show-table-right", 6},
};
const Names EmotionNames = {{"usual", Usual}, {"blink", Blink}, {"special", Special}, {"angry", Angry}, {"smile", Smile}};
const Names HideAreas = {
    {"all", HideAll},
    {"all-top", HideAllTop},
    {"all-bottom", HideAllBottom},
    {"all-replics", HideAllReplics},
    {"top-replics", HideTopReplics},
    {"bottom-replics", HideBottomReplics},
};
const Names ControlsActions = {
    {"show-controls", ShowControls},     {"show-selected-device", ShowSelectedDevice},
    {"select-device", SelectDevice},     {"show-moving", ShowMoving},
    {"show-sharp-moving", ShowSharpMoving}, {"show-jumping", ShowJumping},
    {"show-simple-turns", ShowSimpleTurns}, {"show-egg-laying", ShowEggLaying},
    {"show-stopping", ShowStopping},     {"show-adrenaline", ShowAdrenaline},
    {"show-autowriggle", ShowAutowriggle}, {"hide", HideControls},
};
const Names WriggleActions = {{"show", ShowWriggle}, {"show-rating", ShowWriggleRating}, {"hide", HideWriggle}};
const Names PlainElements = {{"wait", Wait}, {"go-background", GoBackground}, {"go-foreground", GoForeground}};

// The number of the name, or -1; a null name (a missing attribute) is none.
int32_t Lookup(const Names& names, const char* name)
{
    if (name)
        for (const auto& [known, number] : names)
            if (std::strcmp(known, name) == 0)
                return number;
    return -1;
}

// The leading decimal number of the text, 0 when there is none; never infinite or NaN, so a pause
// always ends.
float ReadDelay(const char* text)
{
    // The check is made after the cast, on the value the step timer will count down. A negative
    // delay passes through, and StartStepTimer later treats it as 0.
    float delay = float(ParseDecimal(text));
    return std::isfinite(delay) ? delay : 0.0f;
}

void Add(Steps& steps, int32_t opcode, int32_t a = 1, int32_t b = 0)
{
    // The default duration is also given to steps that finish at once, such as SetEmotion; they
    // never run the timer, so it costs them no time.
    steps.push_back(Step{opcode, a, b, "", DefaultDuration});
}

void CompileSpeaker(const tinyxml2::XMLElement* element, int32_t speaker, Steps& steps)
{
    // The player's element yields only a replica; its action and emotion are ignored.
    if (speaker != User)
    {
        const char* action = element->Attribute("action");
        // Opcode 0 is a valid show action, so a miss has to be told by -1 and not by zero. An
        // element of prof with "show-center-left", "smile" and a text gives three steps in this
        // order: opcode 0 for 0.3 s, SetEmotion with b = 4, then a Replica of 0.2 s. The speaker
        // is thus in place before PrepareReplica reads the place for the balloon.
        if (int32_t show = Lookup(ShowActions, action); show >= 0)
            Add(steps, show, speaker);
        else if (action && std::strcmp(action, "hide") == 0)
            Add(steps, HideSpeaker, speaker);
        if (int32_t emotion = Lookup(EmotionNames, element->Attribute("emotion")); emotion >= 0)
            Add(steps, SetEmotion, speaker, emotion);
    }
    std::string text = GetElementText(element);
    if (!text.empty())
        steps.push_back(Step{Replica, speaker, 0, Trim(text), ReplicaDuration});
}
} // namespace

void CompileElement(const tinyxml2::XMLElement* element, Steps& steps)
{
    const char* name = element->Name();
    const char* delay = element->Attribute("delay");
    if (std::strcmp(name, "pause") == 0)
    {
        // Here the delay is the length of the pause itself. Returning at once keeps the code at
        // the end from adding a second pause for the same attribute.
        steps.push_back(Step{Pause, 1, 0, "", delay ? ReadDelay(delay) : DefaultDuration});
        return;
    }
    if (int32_t plain = Lookup(PlainElements, name); plain >= 0)
        Add(steps, plain);
    else if (std::strcmp(name, "go-modal") == 0)
    {
        // GoModal finishes at once and playback comes to rest on the Wait. DialogueEngine::Advance
        // then clears the modal flag and steps over the Wait, so the two belong together in this
        // order.
        Add(steps, GoModal);
        Add(steps, Wait);
    }
    else if (std::strcmp(name, "hide") == 0)
    {
        if (int32_t area = Lookup(HideAreas, element->Attribute("area")); area >= 0)
            Add(steps, area);
    }
    else if (int32_t speaker = Lookup(SpeakerNames, name); speaker >= 0)
        CompileSpeaker(element, speaker, steps);
    else if (std::strcmp(name, "controls-helper") == 0)
    {
        if (int32_t action = Lookup(ControlsActions, element->Attribute("action")); action >= 0)
            Add(steps, action);
    }
    else if (std::strcmp(name, "wriggling-helper") == 0)
    {
        if (int32_t action = Lookup(WriggleActions, element->Attribute("action")); action >= 0)
            Add(steps, action);
    }
    // Reached by elements of other names too, even when the name or value was not recognised and
    // gave no step. A replica with a delay of 2 therefore plays for its 0.2 s and is followed by a
    // pause of 2 s.
    if (delay)
        steps.push_back(Step{Pause, 1, 0, "", ReadDelay(delay)});
}

void ReadDialogueFile(GameFiles& files, const std::string& path, DialogueSet& set)
{
    tinyxml2::XMLDocument document;
    // The result is dropped because a document left without content has no root element and raises
    // the exception below.
    static_cast<void>(files.LoadXml(document, path));
    const tinyxml2::XMLElement* root = document.FirstChildElement("dialogues");
    if (!root)
        throw Common::Exception("Incorrect dialogue, root tag 'dialogues' is absent.");
    for (const tinyxml2::XMLElement* dialogue = root->FirstChildElement("dialogue"); dialogue;
         dialogue = dialogue->NextSiblingElement("dialogue"))
    {
        auto steps = std::make_shared<Steps>();
        for (const tinyxml2::XMLElement* element = dialogue->FirstChildElement(); element; element = element->NextSiblingElement())
            CompileElement(element, *steps);
        const char* title = dialogue->Attribute("title");
        if (!title)
            throw Common::Exception("У диалога отсутствует атрибут 'title'");
        // A dialogue without elements is stored as an empty list, which Run ends at once.
        set.emplace(title, std::move(steps));
    }
}
} // namespace Vermora::Dialogues

/*
 * Checks the step from two raw XInput pad states to the event codes between them. Each state
 * becomes a record, and the newer record is asked for its changes against the older one, so
 * swapping the two would turn presses into releases.
 */
#include "input/GamepadRecord.h"

#include "input/GamepadEvent.h"

#include <gtest/gtest.h>

namespace Vermora::UserInput::Testing
{
namespace
{
using namespace GamepadEvent;
using Codes = std::vector<int32_t>;

Codes Changes(const XINPUT_GAMEPAD& from, const XINPUT_GAMEPAD& to)
{
    Codes codes;
    GamepadRecord::FromState(to).AppendChanges(GamepadRecord::FromState(from), codes);
    return codes;
}

struct RecordCase
{
    XINPUT_GAMEPAD from;
    XINPUT_GAMEPAD to;
    Codes codes;
    const char* what;
};

// The state fields run buttons, left trigger, right trigger, left stick X and Y, right stick X and
// Y, and those left out are zero. So {0, 0, 0, 10001, 10001, 0, 0} pushes the left stick right and
// up, one step past the dead zone of 10000.
const RecordCase RecordCases[] = {
    {{}, {0, 15, 15}, {}, "triggers at 15 count as released"},
    {{}, {0, 16, 16}, {LtPressed, RtPressed}, "16 counts as pressed"},
    {{0, 16, 16}, {}, {LtReleased, RtReleased}, "trigger releases"},
    {{}, {0, 0, 0, 10000, 10000, -10000, -10000}, {}, "sticks at exactly 10000 are centred"},
    {{}, {0, 0, 0, 10001, 10001, 0, 0}, {LeftStickRight, LeftStickUp}, "Y beyond the dead zone is up"},
    {{}, {0, 0, 0, -10001, -10001, -10001, 10001}, {LeftStickLeft, LeftStickDown, RightStickLeft, RightStickUp}, ""},
    {{0, 0, 0, -20000, 0, 0, -20000}, {}, {LeftStickXCentre, RightStickYCentre}, "back to the centre"},
    {{}, {0x0004 | 0x0001}, {PadLeft, PadUp}, "d-pad left and up"},
    {{0x0008 | 0x0002}, {}, {PadXCentre, PadYCentre}, "d-pad released"},
    {{}, {0x0100 | 0x0200, 255, 255}, {LtPressed, RtPressed, LbPressed, RbPressed}, "triggers before shoulders"},
    {{},
     {0x0010 | 0x0020 | 0x1000 | 0x2000 | 0x4000 | 0x8000},
     {StartPressed, BackPressed, APressed, BPressed, XPressed, YPressed},
     "the buttons last, in order"},
    {{0x1000 | 0x8000}, {0x1000}, {YReleased}, "only what changed"},
    {{0x0040 | 0x0080}, {}, {}, "thumb buttons are not read"},
};

TEST(GamepadRecord, ChangesGiveTheirEventCodesInThePadsOrder)
{
    for (const RecordCase& c : RecordCases)
        EXPECT_EQ(Changes(c.from, c.to), c.codes) << c.what;
}

TEST(GamepadRecord, TheFirstStateCentresEveryAxis)
{
    Codes codes;
    // A default record does not count as centred, so even a pad at rest reports its six axes once,
    // though no button or trigger releases.
    GamepadRecord::FromState(XINPUT_GAMEPAD{}).AppendChanges(GamepadRecord{}, codes);
    EXPECT_EQ(codes, (Codes{LeftStickXCentre, LeftStickYCentre, RightStickXCentre, RightStickYCentre, PadXCentre,
                            PadYCentre}));
}
} // namespace
} // namespace Vermora::UserInput::Testing

/*
 * Checks how game events become strengths for the two motors of a pad. An event starts or ends
 * effects inside the renderer, and each update then ages them and sends one left and right pair
 * while there is something to send. Send and Step wrap these two halves, so a test alternates
 * between them and reads the pair that comes back. A step of zero seconds shows the levels without
 * ageing anything.
 */
#include "input/IVibrationFeedback.h"
#include "render/sound/VibrationRenderer.h"
#include "tests/render/sound/SoundSource.h"

#include <gtest/gtest.h>

#include <utility>

using namespace SoundTestSupport;
using namespace Vermora::Game;
using Vermora::Render::VibrationCurve;
using Vermora::Render::VibrationPreferences;
using Vermora::Render::VibrationRenderer;

namespace
{
class RecordingPad : public Vermora::UserInput::IVibrationFeedback
{
public:
    void Vibrate(float left, float right) override { sent.emplace_back(left, right); }
    std::vector<std::pair<float, float>> sent;
};

class Vibration : public ::testing::Test
{
protected:
    // Player-driven by default, because the same bite or jump without that flag starts no effect.
    void Send(ObjectKind kind, const char* event, uint32_t flags = FlagPlayerDriven)
    {
        // The source ends with this call, while the effect it started lives on in the renderer.
        SoundSource source(kind, flags, 0, 0);
        source.SetNormalisedSize(0.5f);
        renderer.OnObjectEvent(source.watcher, event);
    }
    std::pair<float, float> Step(float dt)
    {
        pad.sent.clear();
        renderer.Update(dt);
        EXPECT_EQ(pad.sent.size(), 1u);
        // A failed EXPECT does not end the test, so an empty list needs an answer of its own; -1
        // matches no expected level.
        return pad.sent.empty() ? std::pair(-1.0f, -1.0f) : pad.sent.back();
    }

    RecordingPad pad;
    VibrationPreferences preferences;
    VibrationRenderer renderer{pad, preferences};
};

// The middle value tells the shapes apart: 0.5 is a straight line, 0.25 and 0.75 are bent ones.
// Curve 7 peaks halfway, and 8 gives 0 throughout.
TEST(VibrationCurves, EachCurveShapesItsEffect)
{
    struct Case
    {
        int curve;
        float at0, atHalf, at1;
    } cases[] = {
        {0, 1, 1, 1}, {1, 0, 0.75f, 1}, {2, 0, 0.25f, 1}, {3, 0, 0.5f, 1}, {4, 1, 0.25f, 0}, {5, 1, 0.75f, 0}, {6, 1, 0.5f, 0}, {7, 0, 1, 0}, {8, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_NEAR(VibrationCurve(c.curve, 0), c.at0, 1e-6f) << c.curve;
        EXPECT_NEAR(VibrationCurve(c.curve, 0.5f), c.atHalf, 1e-6f) << c.curve;
        EXPECT_NEAR(VibrationCurve(c.curve, 1), c.at1, 1e-6f) << c.curve;
    }
}

TEST_F(Vibration, ATailCutFallsAlongItsCurveThenTheMotorsGoQuietOnce)
{
    Send(GREENWORMHEAD, "tale_cutted");
    auto first = Step(0.0f);
    EXPECT_FLOAT_EQ(first.first, 0.4f);
    EXPECT_FLOAT_EQ(first.second, 0.5f);
    auto half = Step(0.2f);
    // A quarter of the first 0.4 is left, 0.1, and a further 0.3 seconds runs past the end.
    EXPECT_FLOAT_EQ(half.first, 0.4f * 0.25f);
    EXPECT_FLOAT_EQ(Step(0.3f).second, 0.0f); // done at the end of its curve
    EXPECT_TRUE(renderer.GetEffects().empty());
    // A constant kick ends at full level: one more update sends the quiet, later ones nothing.
    Send(GREENWORMHEAD, "drop_egg");
    EXPECT_FLOAT_EQ(Step(0.5f).first, 0.3f);
    EXPECT_EQ(Step(0.1f), std::pair(0.0f, 0.0f));
    pad.sent.clear();
    renderer.Update(0.1f);
    EXPECT_TRUE(pad.sent.empty());
}

TEST_F(Vibration, FlaggedEffectsLastUntilTheirStateEnds)
{
    Send(BLACKWORMHEAD, "push_egg");
    Step(0.1f);
    Send(BLACKWORMHEAD, "bite");
    auto both = Step(0.0f);
    EXPECT_FLOAT_EQ(both.first, 0.05f) << "the egg buzz on the left";
    EXPECT_FLOAT_EQ(both.second, 0.2f) << "the bite on the right";
    Send(BLACKWORMHEAD, "drop_egg");
    auto kick = Step(0.2f);
    EXPECT_FLOAT_EQ(kick.first, 0.3f);
    EXPECT_FLOAT_EQ(kick.second, 0.1f);
    EXPECT_EQ(renderer.GetEffects().size(), 1u) << "the buzz and the bite have ended";

    Send(REDWORMHEAD, "jump_preparing");
    Step(1.0f);
    // Ends the preparing effect, but it leaves the list only in an update.
    Send(REDWORMHEAD, "jumping");
    EXPECT_GT(Step(0.1f).first, 0.0f) << "still counted in the update that ends it";
    Step(0.5f);
    EXPECT_TRUE(renderer.GetEffects().empty());
}

TEST_F(Vibration, StrengthClampsAndSwitchesRule)
{
    preferences.vibrationVolume = 3.0f;
    Send(FLY, "eaten");
    // Threefold volume is cut off at 1 on both sides.
    EXPECT_EQ(Step(0.0f), std::pair(1.0f, 1.0f));
    // Empties the list, so the check below sees only the two events after it.
    renderer.Stop();
    Send(BLACKWORMHEAD, "bite", 0);
    Send(FLEA, "jumping", 0);
    EXPECT_TRUE(renderer.GetEffects().empty()) << "computer-driven creatures";
    Send(WHITEEGG, "pulse");
    EXPECT_EQ(renderer.GetEffects().back().leftAmplitude, 0.125f);
    preferences.isVibrationOn = false;
    pad.sent.clear();
    renderer.Update(0.1f);
    EXPECT_TRUE(pad.sent.empty());
    EXPECT_EQ(renderer.GetEffects().back().elapsed, 0.0f) << "effects do not age while switched off";
}

TEST_F(Vibration, OutsideTheGameThePadIsQuietAndTheBuzzWaits)
{
    Send(FLY, "takeoff");
    Step(0.5f);
    pad.sent.clear();
    renderer.Silence();
    // The motors are already quiet, so the second call sends nothing and one zero pair is
    // expected.
    renderer.Silence();
    EXPECT_EQ(pad.sent, (std::vector<std::pair<float, float>>{{0.0f, 0.0f}}));
    EXPECT_EQ(Step(0.1f).second, 0.1f) << "the buzz goes on";
    // Landing ends the buzz that silence only held back; the next update removes it.
    Send(FLY, "land");
    Step(0.1f);
    EXPECT_TRUE(renderer.GetEffects().empty());
}
} // namespace

#include "tools/soundgen/Music.h"

#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace Vermora::SoundGen
{
namespace
{
constexpr int StepsPerBeat = 4;
constexpr int IntroBeats = 8;
constexpr int BodyBeats = 16;
constexpr float TailSeconds = 0.5f;
constexpr float Peak = 0.8f;

// Left and right buffers; every part is placed with a pan.
struct Stereo
{
    Buffer left;
    Buffer right;
    explicit Stereo(float seconds) : left(seconds), right(seconds) {}

    void Add(Tone tone, float pan)
    {
        float amplitude = tone.amplitude;
        tone.amplitude = amplitude * std::min(1.0f, 1.0f - pan);
        left.Add(tone);
        tone.amplitude = amplitude * std::min(1.0f, 1.0f + pan);
        right.Add(tone);
    }
    void Add(Noise noise, Random& random, float pan)
    {
        Random copy = random;
        float amplitude = noise.amplitude;
        noise.amplitude = amplitude * std::min(1.0f, 1.0f - pan);
        left.Add(noise, copy);
        noise.amplitude = amplitude * std::min(1.0f, 1.0f + pan);
        right.Add(noise, random);
    }
};

float Step(float hz, int semitones)
{
    return hz * std::pow(2.0f, float(semitones) / 12.0f);
}

// Scale degree to semitones.
int Degree(int degree, bool minor)
{
    static constexpr int major[] = {0, 2, 4, 5, 7, 9, 11};
    static constexpr int minorScale[] = {0, 2, 3, 5, 7, 8, 10};
    int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    int index = degree - octave * 7;
    return 12 * octave + (minor ? minorScale[index] : major[index]);
}

// One bar's worth of material, drawn once per track and replayed: the body repeats exactly.
struct Bar
{
    std::vector<int> bass; // degree per step, -100 = rest
    std::vector<int> lead;
    int chord = 0;
};

std::vector<Bar> DrawBars(Random& random, int count)
{
    static constexpr int progression[] = {0, 5, 3, 4, 0, 3, 5, 4};
    std::vector<Bar> bars;
    int start = int(random.Uniform() * 4);
    for (int b = 0; b < count; ++b)
    {
        Bar bar;
        bar.chord = progression[(start + b) % 8];
        for (int s = 0; s < 4 * StepsPerBeat; ++s)
        {
            bar.bass.push_back(s % 4 == 0 ? bar.chord : (s % 4 == 2 && random.Uniform() < 0.5f ? bar.chord + 4 : -100));
            bar.lead.push_back(s % 2 == 0 && random.Uniform() < 0.55f ? bar.chord + int(random.Uniform() * 8) : -100);
        }
        bars.push_back(bar);
    }
    return bars;
}

void PlayBar(Stereo& out, const Bar& bar, const TrackStyle& style, float at, float stepSeconds, bool withLead, Random& random)
{
    float root = style.rootHz;
    // Pads: a detuned triad across the bar, spread left and right.
    for (int voice = 0; voice < 3; ++voice)
    {
        float hz = Step(root * 2, Degree(bar.chord + 2 * voice, style.minor));
        Tone pad{.start = at, .length = stepSeconds * 16, .fromHz = hz, .toHz = hz, .wave = Wave::Saw, .amplitude = 0.05f, .attack = stepSeconds * 4,
            .sustain = 0.5f, .vibratoHz = 0.3f, .vibratoDepth = 0.003f};
        out.Add(pad, -0.6f);
        pad.fromHz = pad.toHz = hz * 1.004f;
        out.Add(pad, 0.6f);
    }
    for (int s = 0; s < 16; ++s)
    {
        float t = at + stepSeconds * float(s);
        if (bar.bass[size_t(s)] > -100)
        {
            float hz = Step(root, Degree(bar.bass[size_t(s)], style.minor));
            out.Add(Tone{.start = t, .length = stepSeconds * 1.8f, .fromHz = hz, .toHz = hz, .wave = Wave::Triangle, .amplitude = 0.35f, .attack = 0.005f,
                        .sustain = 0.4f},
                0.0f);
        }
        if (withLead && bar.lead[size_t(s)] > -100)
        {
            float hz = Step(root * 4, Degree(bar.lead[size_t(s)], style.minor));
            out.Add(Tone{.start = t, .length = stepSeconds * 1.5f, .fromHz = hz, .toHz = hz, .wave = Wave::Square, .amplitude = 0.09f, .attack = 0.004f,
                        .sustain = 0.3f, .vibratoHz = 5, .vibratoDepth = 0.004f, .duty = 0.25f},
                0.3f);
        }
        if (!style.drums)
            continue;
        if (s % 4 == 0)
            out.Add(Tone{.start = t, .length = 0.18f, .fromHz = 130, .toHz = 45, .amplitude = 0.6f, .attack = 0.001f}, 0.0f);
        if (s == 4 || s == 12)
            out.Add(Noise{.start = t, .length = 0.15f, .amplitude = 0.35f, .lowHz = 400, .highHz = 6000, .toHighHz = 3000, .attack = 0.001f}, random, 0.1f);
        if (s % 2 == 1)
            out.Add(Noise{.start = t, .length = 0.04f, .amplitude = 0.12f, .lowHz = 6000, .highHz = 14000, .toHighHz = 14000, .attack = 0.001f}, random, -0.4f);
    }
}

// Interleaves and scales both sides by one gain, cut to the frame count.
std::vector<int16_t> Interleave(Stereo& stereo, size_t frames)
{
    std::vector<float> both;
    both.reserve(frames * 2);
    for (size_t i = 0; i < frames; ++i)
    {
        both.push_back(stereo.left.Samples()[i]);
        both.push_back(stereo.right.Samples()[i]);
    }
    return Finish(std::move(both), Peak, 0.0f);
}
} // namespace

const std::vector<TrackStyle>& TrackStyles()
{
    static const std::vector<TrackStyle> styles = {
        {"berserk_mode", 150, 55.0f, true, true},
        {"loading", 80, 65.41f, false, false},
        {"eggmans", 120, 73.42f, false, true},
        {"menu", 100, 61.74f, false, true},
        {"eda", 110, 58.27f, true, true},
        {"level_calm", 96, 69.30f, false, false},
        {"level_tense", 132, 51.91f, true, true},
    };
    return styles;
}

LoopedPiece ComposeTrack(const TrackStyle& style)
{
    Random random(style.name);
    // Whole frames per step, so the body's second pass lies exactly one body later.
    uint32_t stepFrames = uint32_t(std::lround(SampleRate * 60.0 / style.bpm / StepsPerBeat));
    float stepSeconds = float(stepFrames) / float(SampleRate);
    LoopedPiece piece;
    piece.introFrames = stepFrames * IntroBeats * StepsPerBeat;
    piece.bodyFrames = stepFrames * BodyBeats * StepsPerBeat;
    uint32_t tailFrames = uint32_t(TailSeconds * SampleRate);
    size_t frames = size_t(piece.introFrames) + piece.bodyFrames + tailFrames;
    // One bar more than the tail needs, so notes that ring over the cut are whole.
    Stereo out(float(frames) / SampleRate + stepSeconds * 16);
    std::vector<Bar> intro = DrawBars(random, IntroBeats / 4);
    std::vector<Bar> body = DrawBars(random, BodyBeats / 4);
    float barSeconds = stepSeconds * 16;
    for (size_t b = 0; b < intro.size(); ++b)
        PlayBar(out, intro[b], style, barSeconds * float(b), stepSeconds, false, random);
    float bodyStart = barSeconds * float(intro.size());
    for (size_t b = 0; b <= body.size(); ++b)
    {
        // Reseed per bar so the tail's bar repeats the body's first bar sample for sample.
        Random drums(style.name + "#" + std::to_string(b % body.size()));
        PlayBar(out, body[b % body.size()], style, bodyStart + barSeconds * float(b), stepSeconds, true, drums);
    }
    piece.samples = Interleave(out, frames);
    return piece;
}

LoopedPiece ComposeStatic()
{
    Random random("static");
    constexpr float Seconds = 3.0f;
    LoopedPiece piece;
    piece.bodyFrames = uint32_t(Seconds * SampleRate);
    uint32_t tailFrames = uint32_t(TailSeconds * SampleRate);
    size_t frames = size_t(piece.bodyFrames) + tailFrames;
    Stereo out(Seconds);
    out.Add(Noise{.length = Seconds, .amplitude = 0.25f, .lowHz = 300, .highHz = 5000, .toHighHz = 5000, .attack = 0.001f, .sustain = 0.999f}, random, 0.0f);
    for (int i = 0; i < 90; ++i)
    {
        float at = random.Uniform() * (Seconds - 0.02f);
        float amplitude = random.Between(0.3f, 1.0f);
        float pan = random.Signed();
        Random copy = random;
        out.left.AddClick(at, amplitude * std::min(1.0f, 1.0f - pan), 0.0008f, copy);
        out.right.AddClick(at, amplitude * std::min(1.0f, 1.0f + pan), 0.0008f, random);
    }
    // The tail repeats the start, so the loop end can be armed inside the decoded length.
    for (Buffer* side : {&out.left, &out.right})
    {
        std::vector<float>& samples = side->Samples();
        std::vector<float> head(samples.begin(), samples.begin() + tailFrames);
        samples.insert(samples.end(), head.begin(), head.end());
    }
    piece.samples = Interleave(out, frames);
    return piece;
}
} // namespace Vermora::SoundGen

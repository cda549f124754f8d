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

// The tune's eight bars: a two-bar phrase, its answer, a turn away and the phrase again, over chords
// that end on the fifth, which leads back to the start.
constexpr int ThemeBars = 8;
constexpr int StepsPerBar = 4 * StepsPerBeat;
constexpr int Chords[ThemeBars] = {0, 5, 3, 4, 5, 3, 0, 4};
constexpr float MinimumBodySeconds = 30;

struct Note
{
    int step;   // in the two-bar phrase
    int length; // in steps
    int degree;
};

// Two bars of note starts and lengths, in steps.
const std::vector<std::vector<std::pair<int, int>>>& Rhythms()
{
    static const std::vector<std::vector<std::pair<int, int>>> rhythms = {
        {{0, 4}, {4, 2}, {6, 2}, {8, 4}, {12, 4}, {16, 2}, {18, 2}, {20, 4}, {24, 8}},
        {{0, 6}, {6, 2}, {8, 2}, {10, 2}, {12, 4}, {16, 6}, {22, 2}, {24, 8}},
        {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 8}, {16, 2}, {18, 2}, {20, 2}, {22, 2}, {24, 8}},
        {{0, 3}, {3, 3}, {6, 2}, {8, 4}, {12, 4}, {16, 3}, {19, 3}, {22, 2}, {24, 8}},
        {{0, 4}, {6, 2}, {8, 6}, {14, 2}, {16, 4}, {22, 2}, {24, 8}},
    };
    return rhythms;
}

// A phrase that walks the scale by steps and small leaps from a chord tone.
std::vector<Note> DrawPhrase(Random& random)
{
    const auto& rhythm = Rhythms()[random.Next() % Rhythms().size()];
    int degree = 2 * int(random.Next() % 3);
    std::vector<Note> notes;
    for (auto [step, length] : rhythm)
    {
        notes.push_back(Note{step, length, degree});
        float move = random.Uniform();
        int by = move < 0.35f ? -1 : move < 0.7f ? 1 : move < 0.8f ? -2 : move < 0.9f ? 2 : move < 0.95f ? 4 : -3;
        degree = std::clamp(degree + by, -2, 9);
    }
    return notes;
}

// The tone of the chord (root, third, fifth in any octave) nearest to the degree.
int FitToChord(int degree, int chord)
{
    int best = chord;
    for (int octave = -1; octave <= 2; ++octave)
        for (int tone : {0, 2, 4})
        {
            int candidate = chord + tone + 7 * octave;
            if (std::abs(candidate - degree) < std::abs(best - degree))
                best = candidate;
        }
    return best;
}

// The track's tune: phrase A, A again, phrase B, A; the notes on the half bars fitted to their chord.
struct Theme
{
    std::vector<Note> a;
    std::vector<Note> b;

    // The notes that start in the bar of the tune, with steps counted from the bar's start.
    std::vector<Note> Bar(int bar) const
    {
        const std::vector<Note>& phrase = bar / 2 == 2 ? b : a;
        std::vector<Note> notes;
        for (Note note : phrase)
            if (note.step / StepsPerBar == bar % 2)
            {
                note.step %= StepsPerBar;
                if (note.step % (StepsPerBar / 2) == 0)
                    note.degree = FitToChord(note.degree, Chords[bar]);
                notes.push_back(note);
            }
        return notes;
    }
};

// One bar: pads, bass, the arpeggio and the drums; the tune's bar in the voice of its pass (none in the
// intro).
void PlayBar(Stereo& out, const TrackStyle& style, const Theme& theme, int bar, int pass, float at, float stepSeconds, Random& random)
{
    float root = style.rootHz;
    int chord = Chords[bar % ThemeBars];
    // Pads: a detuned triad across the bar, spread left and right.
    for (int voice = 0; voice < 3; ++voice)
    {
        float hz = Step(root * 2, Degree(chord + 2 * voice, style.minor));
        Tone pad{.start = at, .length = stepSeconds * 16, .fromHz = hz, .toHz = hz, .wave = Wave::Saw, .amplitude = 0.05f, .attack = stepSeconds * 4,
            .sustain = 0.5f, .vibratoHz = 0.3f, .vibratoDepth = 0.003f};
        out.Add(pad, -0.6f);
        pad.fromHz = pad.toHz = hz * 1.004f;
        out.Add(pad, 0.6f);
    }
    for (int s = 0; s < StepsPerBar; ++s)
    {
        float t = at + stepSeconds * float(s);
        bool bassHere = style.drivenBass ? s % 2 == 0 : s % 4 == 0 || s == 10;
        if (bassHere)
        {
            int degree = chord + (s == 10 || (style.drivenBass && s % 4 == 2) ? 4 : 0);
            float hz = Step(root, Degree(degree, style.minor));
            out.Add(Tone{.start = t, .length = stepSeconds * (style.drivenBass ? 1.6f : 1.8f), .fromHz = hz, .toHz = hz, .wave = Wave::Triangle,
                        .amplitude = 0.35f, .attack = 0.005f, .sustain = 0.4f},
                0.0f);
        }
        if (style.arpeggio && s % 2 == 0)
        {
            static constexpr int tones[] = {0, 2, 4, 7};
            float hz = Step(root * 4, Degree(chord + tones[(s / 2) % 4], style.minor));
            out.Add(Tone{.start = t, .length = stepSeconds * 2.5f, .fromHz = hz, .toHz = hz, .amplitude = 0.07f, .attack = 0.004f}, (s / 2) % 2 ? 0.5f : -0.5f);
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
    if (pass < 0)
        return;
    // Pass 0 states the tune, pass 1 takes it an octave up with a third below, further passes alternate.
    bool high = pass % 2 == 1;
    for (const Note& note : theme.Bar(bar % ThemeBars))
    {
        float t = at + stepSeconds * float(note.step);
        float length = stepSeconds * (float(note.length) - 0.3f);
        float hz = Step(root * (high ? 8 : 4), Degree(note.degree, style.minor));
        Tone lead{.start = t, .length = length, .fromHz = hz, .toHz = hz, .wave = style.lead, .amplitude = high ? 0.07f : 0.1f, .attack = 0.008f,
            .sustain = 0.5f, .vibratoHz = 5, .vibratoDepth = 0.004f, .duty = 0.25f};
        out.Add(lead, 0.2f);
        if (high)
        {
            lead.fromHz = lead.toHz = Step(root * 4, Degree(note.degree - 2, style.minor));
            lead.wave = Wave::Triangle;
            lead.amplitude = 0.08f;
            out.Add(lead, -0.3f);
        }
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
        {"berserk_mode", 150, 55.0f, true, true, Wave::Saw, false, true},
        {"loading", 80, 65.41f, false, false, Wave::Sine, true, false},
        {"eggmans", 120, 73.42f, false, true, Wave::Square, true, false},
        {"menu", 100, 61.74f, false, true, Wave::Square, false, false},
        {"eda", 110, 58.27f, true, true, Wave::Triangle, true, false},
        {"level_calm", 96, 69.30f, false, false, Wave::Triangle, true, false},
        {"level_tense", 132, 51.91f, true, true, Wave::Saw, false, true},
    };
    return styles;
}

LoopedPiece ComposeTrack(const TrackStyle& style)
{
    Random random(style.name);
    // Whole frames per step, so the body's second pass lies exactly one body later.
    uint32_t stepFrames = uint32_t(std::lround(SampleRate * 60.0 / style.bpm / StepsPerBeat));
    float stepSeconds = float(stepFrames) / float(SampleRate);
    float barSeconds = stepSeconds * StepsPerBar;
    int passes = int(std::ceil(MinimumBodySeconds / (barSeconds * ThemeBars)));
    int bodyBars = passes * ThemeBars;
    LoopedPiece piece;
    piece.introFrames = stepFrames * IntroBeats * StepsPerBeat;
    piece.bodyFrames = stepFrames * uint32_t(bodyBars * StepsPerBar);
    uint32_t tailFrames = uint32_t(TailSeconds * SampleRate);
    size_t frames = size_t(piece.introFrames) + piece.bodyFrames + tailFrames;
    // One bar more than the tail needs, so notes that ring over the cut are whole.
    Stereo out(float(frames) / SampleRate + barSeconds);
    Theme theme{DrawPhrase(random), DrawPhrase(random)};
    int introBars = IntroBeats / 4;
    for (int b = 0; b < introBars; ++b)
    {
        Random drums(style.name + "#intro" + std::to_string(b));
        PlayBar(out, style, theme, ThemeBars - introBars + b, -1, barSeconds * float(b), stepSeconds, drums);
    }
    float bodyStart = barSeconds * float(introBars);
    for (int b = 0; b <= bodyBars; ++b)
    {
        // Reseed per bar so the tail's bar repeats the body's first bar sample for sample.
        int bar = b % bodyBars;
        Random drums(style.name + "#" + std::to_string(bar));
        PlayBar(out, style, theme, bar, bar / ThemeBars, bodyStart + barSeconds * float(b), stepSeconds, drums);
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

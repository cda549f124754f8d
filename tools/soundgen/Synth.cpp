/*
 * Mixes enveloped tones, filtered noise and clicks into a float buffer, then turns the sum into
 * 16-bit samples. Each layer is added to what is already there and cut at the buffer's end, so
 * layers may overlap. Noises and clicks draw from the Random they are handed, so changing their
 * order changes the values each one gets. Finish sets the gain from the peak alone, while
 * FinishAtLoudness takes the offset out before it measures; both end in Scale, which clips and
 * rounds.
 */
#include "tools/soundgen/Synth.h"

#include "tools/soundgen/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vermora::SoundGen
{
namespace
{
constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// The phase is in cycles from 0 to 1, not radians; saw and triangle hold their shape only in that
// range, so the caller wraps it.
float Oscillate(Wave wave, float phase, float duty)
{
    switch (wave)
    {
    case Wave::Sine:
        return std::sin(TwoPi * phase);
    // With duty 0.25 the wave is 1.5 for a quarter of the cycle and -0.5 for the rest: the mean is
    // 0, but the peak passes 1.
    case Wave::Square:
        // Less the duty cycle's offset: every wave swings around 0.
        return (phase < duty ? 1.0f : -1.0f) - (2.0f * duty - 1.0f);
    case Wave::Saw:
        return 2.0f * phase - 1.0f;
    case Wave::Triangle:
        return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    }
    return 0.0f;
}

// One-pole filter coefficient for a corner frequency.
float Coefficient(float hz)
{
    return 1.0f - std::exp(-TwoPi * std::min(hz, 20000.0f) / float(SampleRate));
}
} // namespace

Random::Random(const std::string& name)
    : Random(0)
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    // Next would turn a zero state into zero forever.
    state = hash ? hash : 1;
}

uint32_t Random::Next()
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

float Envelope(float position, float attackShare, float sustainShare)
{
    if (position < attackShare)
        return position / attackShare;
    if (position < attackShare + sustainShare)
        return 1.0f;
    // With shares 0.1 and 0.4, position 0.75 is halfway down the fall and gives 0.5 squared, 0.25.
    // The lower bound avoids dividing by zero when attack and hold fill the whole length.
    float fall = (position - attackShare - sustainShare) / std::max(1e-6f, 1.0f - attackShare - sustainShare);
    float rest = 1.0f - std::clamp(fall, 0.0f, 1.0f);
    return rest * rest;
}

void Buffer::Add(const Tone& tone)
{
    size_t first = size_t(tone.start * SampleRate);
    size_t count = size_t(tone.length * SampleRate);
    float attackShare = std::min(0.9f, tone.attack / tone.length);
    double phase = 0;
    // The exponential glide as one factor per frame.
    double glide = std::pow(double(tone.toHz) / double(tone.fromHz), 1.0 / double(std::max<size_t>(count, 1)));
    double baseHz = tone.fromHz;
    for (size_t i = 0; i < count && first + i < samples.size(); ++i, baseHz *= glide)
    {
        float position = float(i) / float(count);
        float t = float(i) / float(SampleRate);
        float hz = float(baseHz);
        if (tone.vibratoDepth > 0)
            hz *= 1.0f + tone.vibratoDepth * std::sin(TwoPi * tone.vibratoHz * t);
        // Summing the phase frame by frame keeps the wave continuous while glide and vibrato
        // change the pitch; computing it from hz * t would make it jump.
        phase += double(hz) / SampleRate;
        phase -= std::floor(phase);
        float level = tone.amplitude * Envelope(position, attackShare, tone.sustain);
        if (tone.tremoloHz > 0)
            level *= 0.5f + 0.5f * std::sin(TwoPi * tone.tremoloHz * t);
        samples[first + i] += level * Oscillate(tone.wave, float(phase), tone.duty);
    }
}

void Buffer::Add(const Noise& noise, Random& random)
{
    size_t first = size_t(noise.start * SampleRate);
    size_t count = size_t(noise.length * SampleRate);
    float attackShare = std::min(0.9f, noise.attack / noise.length);
    float high = Coefficient(noise.lowHz);
    float lowState = 0;
    float highState = 0;
    float brownState = 0;
    // The corner glides exponentially; its coefficient is renewed every few frames.
    constexpr size_t CornerStep = 16;
    double glide = std::pow(double(noise.toHighHz) / double(noise.highHz), double(CornerStep) / double(std::max<size_t>(count, 1)));
    double corner = noise.highHz;
    float low = Coefficient(noise.highHz);
    for (size_t i = 0; i < count && first + i < samples.size(); ++i)
    {
        float position = float(i) / float(count);
        float white = random.Signed();
        if (noise.brown)
        {
            brownState = std::clamp(brownState + white * 0.1f, -1.0f, 1.0f);
            white = brownState;
        }
        // The first 16 frames use the coefficient set before the loop. With 1600 frames the corner
        // then takes 99 of 100 equal-ratio steps, ending just short of toHighHz.
        if (i % CornerStep == 0 && i > 0)
        {
            corner *= glide;
            low = Coefficient(float(corner));
        }
        // Two low-passes in a row: lowState follows the noise up to the gliding corner, highState
        // follows the part of that below lowHz, and their difference is the band between.
        lowState += low * (white - lowState);
        highState += high * (lowState - highState);
        float level = noise.amplitude * Envelope(position, attackShare, noise.sustain);
        if (noise.tremoloHz > 0)
            level *= 0.5f + 0.5f * std::sin(TwoPi * noise.tremoloHz * float(i) / SampleRate);
        samples[first + i] += level * (lowState - highState);
    }
}

void Buffer::AddClick(float at, float amplitude, float decaySeconds, Random& random)
{
    size_t first = size_t(at * SampleRate);
    // After four decay times about 2% of the amplitude is left, so the cut is small.
    size_t count = size_t(decaySeconds * 4 * SampleRate);
    for (size_t i = 0; i < count && first + i < samples.size(); ++i)
        samples[first + i] += amplitude * random.Signed() * std::exp(-float(i) / (decaySeconds * SampleRate));
}

namespace
{
float PeakOf(const std::vector<float>& samples)
{
    float highest = 0;
    for (float s : samples)
        highest = std::max(highest, std::fabs(s));
    return highest;
}

// Scales by the gain, fades the last fadeSeconds out, and rounds to 16-bit.
std::vector<int16_t> Scale(const std::vector<float>& samples, float gain, float fadeSeconds)
{
    size_t fade = std::min(samples.size(), size_t(fadeSeconds * SampleRate));
    std::vector<int16_t> result(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
    {
        float level = gain;
        size_t left = samples.size() - i;
        // A fade of 4 frames gives 3/4, 1/2, 1/4 and 0, so the last sample is silent. A fade of 0
        // never gets here, as left is at least 1.
        if (left <= fade)
            level *= float(left - 1) / float(fade);
        result[i] = int16_t(std::lround(std::clamp(samples[i] * level, -1.0f, 1.0f) * 32767.0f));
    }
    return result;
}
} // namespace

std::vector<int16_t> Finish(std::vector<float> samples, float peak, float fadeSeconds)
{
    float highest = PeakOf(samples);
    return Scale(samples, highest > 0 ? peak / highest : 0.0f, fadeSeconds);
}

void RemoveDc(std::vector<float>& samples)
{
    // A one-pole high-pass at 20 Hz follows the offset as it changes along the sound.
    const float pole = 1.0f - TwoPi * 20.0f / float(SampleRate);
    float previousIn = 0;
    float previousOut = 0;
    for (float& s : samples)
    {
        float out = s - previousIn + pole * previousOut;
        previousIn = s;
        previousOut = out;
        s = out;
    }
    // What mean is left goes out under a raised-cosine window, so both ends stay where they were.
    if (samples.size() < 2)
        return;
    double sum = 0;
    for (float s : samples)
        sum += s;
    double mean = sum / double(samples.size());
    double last = double(samples.size() - 1);
    // The window is 0 at both ends and 2 in the middle, averaging nearly 1, so subtracting it
    // times the mean removes almost all of the mean.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] -= float(mean * (1.0 - std::cos(2.0 * std::numbers::pi * double(i) / last)));
}

std::vector<int16_t> FinishAtLoudness(std::vector<float> samples, double loudnessDb, float peakCeiling, float fadeSeconds)
{
    RemoveDc(samples);
    double measured = LoudnessDb(samples, 1);
    float highest = PeakOf(samples);
    if (highest <= 0)
        return Scale(samples, 0, fadeSeconds);
    // The smaller gain wins: raising -26 dB to -20 dB asks for about 2.0, but a peak of 0.6 under
    // a ceiling of 0.89 allows only 1.48.
    float gain = std::min(float(std::pow(10.0, (loudnessDb - measured) / 20.0)), peakCeiling / highest);
    return Scale(samples, gain, fadeSeconds);
}
} // namespace Vermora::SoundGen

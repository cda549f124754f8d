#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vermora::SoundGen
{
constexpr int SampleRate = 44100;

// Seeded xorshift generator: the same name always makes the same sound.
class Random
{
public:
    explicit Random(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    explicit Random(const std::string& name);
    uint32_t Next();
    // [0, 1)
    float Uniform() { return float(Next() >> 8) * (1.0f / 16777216.0f); }
    float Between(float low, float high) { return low + (high - low) * Uniform(); }
    float Signed() { return Between(-1.0f, 1.0f); }

private:
    uint32_t state;
};

enum class Wave
{
    Sine,
    Square,
    Saw,
    Triangle
};

// One tone: pitch glides exponentially from start to end, attack then a decay to silence.
struct Tone
{
    float start = 0;     // seconds into the buffer
    float length = 0.2f; // seconds
    float fromHz = 440;
    float toHz = 440;
    Wave wave = Wave::Sine;
    float amplitude = 0.5f;
    float attack = 0.005f;
    float sustain = 0.0f; // share of the length held at full level before the decay
    float vibratoHz = 0;
    float vibratoDepth = 0; // in share of the pitch
    float tremoloHz = 0;    // amplitude modulation, depth 1
    float duty = 0.5f;      // of the square
};

// Band-limited noise: white noise through a high-pass and a low-pass, enveloped like a tone.
struct Noise
{
    float start = 0;
    float length = 0.2f;
    float amplitude = 0.5f;
    float lowHz = 20;    // high-pass corner
    float highHz = 8000; // low-pass corner, gliding to toHighHz
    float toHighHz = 8000;
    float attack = 0.002f;
    float sustain = 0.0f;
    float tremoloHz = 0;
    bool brown = false;
};

// A mono float buffer that tones and noises are added to.
class Buffer
{
public:
    explicit Buffer(float seconds) : samples(size_t(seconds * SampleRate), 0.0f) {}
    void Add(const Tone& tone);
    void Add(const Noise& noise, Random& random);
    // A short decaying impulse.
    void AddClick(float at, float amplitude, float decaySeconds, Random& random);

    std::vector<float>& Samples() { return samples; }
    const std::vector<float>& Samples() const { return samples; }

private:
    std::vector<float> samples;
};

// Scales the peak to the level, fades the last fadeSeconds out, and rounds to 16-bit.
std::vector<int16_t> Finish(std::vector<float> samples, float peak, float fadeSeconds);
// Takes the offset out: a 20 Hz high-pass, then the mean that is left, under a window that keeps the
// ends in place.
void RemoveDc(std::vector<float>& samples);
// Mono: the offset taken out, scaled to the loudness (LoudnessDb) unless a peak would pass the
// ceiling, then faded out and rounded to 16-bit.
std::vector<int16_t> FinishAtLoudness(std::vector<float> samples, double loudnessDb, float peakCeiling,
                                      float fadeSeconds);
// The envelope at position (0..1) of a sound: linear attack, hold, then a curved fall to 0.
float Envelope(float position, float attackShare, float sustainShare);
} // namespace Vermora::SoundGen

#include "tools/soundgen/SoundRecipes.h"

#include "tools/soundgen/Synth.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace Vermora::SoundGen
{
namespace
{
constexpr float PeakCeiling = 0.8913f; // -1 dBFS
constexpr float FadeOut = 0.02f;

using Recipe = std::function<Buffer(Random&, int)>;

std::vector<std::string> WithTakes(const std::string& base, int count)
{
    std::vector<std::string> names;
    for (int take = 1; take <= count; ++take)
        names.push_back(base + std::to_string(take));
    return names;
}

// Animal chirp sweeping down.
Buffer Squeal(Random& r, float fromHz, float toHz, Wave wave)
{
    float length = r.Between(0.15f, 0.25f);
    Buffer b(length);
    b.Add(Tone{.length = length, .fromHz = fromHz * r.Between(0.9f, 1.1f), .toHz = toHz * r.Between(0.9f, 1.1f), .wave = wave,
        .attack = 0.01f, .sustain = 0.3f, .vibratoHz = r.Between(20, 40), .vibratoDepth = 0.03f});
    return b;
}

Buffer Bleat(Random& r, float hz, float vibratoHz)
{
    float length = r.Between(0.27f, 0.33f);
    Buffer b(length);
    b.Add(Tone{.length = length, .fromHz = hz * r.Between(0.92f, 1.08f), .toHz = hz * r.Between(0.8f, 0.95f), .wave = Wave::Saw,
        .amplitude = 0.4f, .attack = 0.03f, .sustain = 0.5f, .vibratoHz = vibratoHz, .vibratoDepth = 0.06f});
    b.Add(Tone{.length = length, .fromHz = hz * 2.01f, .toHz = hz * 1.8f, .amplitude = 0.15f, .attack = 0.03f, .sustain = 0.4f,
        .vibratoHz = vibratoHz, .vibratoDepth = 0.06f});
    return b;
}

// Crunch: a few noise bursts with clicks.
Buffer Crunch(Random& r, float brightHz, float juiceHz)
{
    float length = r.Between(0.15f, 0.3f);
    Buffer b(length);
    int bursts = 3 + int(r.Uniform() * 3);
    for (int i = 0; i < bursts; ++i)
    {
        float at = length * float(i) / float(bursts) * r.Between(0.85f, 1.0f);
        b.Add(Noise{.start = at, .length = 0.05f, .amplitude = r.Between(0.5f, 1.0f), .lowHz = 300, .highHz = brightHz * r.Between(0.7f, 1.3f),
                  .toHighHz = brightHz * 0.5f},
            r);
        b.AddClick(at, 0.6f, 0.002f, r);
    }
    if (juiceHz > 0)
        b.Add(Tone{.length = length, .fromHz = juiceHz, .toHz = juiceHz * 0.6f, .amplitude = 0.3f, .attack = 0.01f});
    return b;
}

Buffer Hiss(Random& r, float lowHz, float highHz, float length)
{
    Buffer b(length);
    b.Add(Noise{.length = length, .amplitude = 0.8f, .lowHz = lowHz * r.Between(0.8f, 1.2f), .highHz = highHz, .toHighHz = highHz * r.Between(0.6f, 1.0f),
              .attack = 0.05f, .sustain = 0.4f},
        r);
    return b;
}

Buffer Beep(Random& r, float fromHz, float toHz, float length, Wave wave = Wave::Sine)
{
    Buffer b(length);
    b.Add(Tone{.length = length, .fromHz = fromHz * r.Between(0.98f, 1.02f), .toHz = toHz, .wave = wave, .attack = 0.003f, .sustain = 0.3f});
    b.AddClick(0, 0.2f, 0.001f, r);
    return b;
}

// A sequence of tones, one after the other.
Buffer Arpeggio(Random&, std::vector<float> notes, float step, float ringSeconds, Wave wave)
{
    Buffer b(step * float(notes.size()) + ringSeconds);
    for (size_t i = 0; i < notes.size(); ++i)
        b.Add(Tone{.start = step * float(i), .length = step + ringSeconds, .fromHz = notes[i], .toHz = notes[i], .wave = wave, .amplitude = 0.4f,
            .attack = 0.01f, .sustain = 0.2f, .duty = 0.25f});
    return b;
}

// Descending minor warble.
Buffer Warble(Random& r, float hz, float length)
{
    Buffer b(length);
    b.Add(Tone{.length = length, .fromHz = hz * r.Between(0.95f, 1.05f), .toHz = hz * 0.42f, .wave = Wave::Triangle, .amplitude = 0.6f,
        .attack = 0.02f, .sustain = 0.3f, .vibratoHz = r.Between(5, 8), .vibratoDepth = 0.05f});
    b.Add(Tone{.length = length, .fromHz = hz * 1.189f, .toHz = hz * 0.5f, .wave = Wave::Sine, .amplitude = 0.3f, .attack = 0.02f,
        .sustain = 0.3f, .vibratoHz = 6, .vibratoDepth = 0.04f});
    return b;
}

// Low wet squelch: noise over a low sine, the pitch gliding by the ratio.
Buffer Squelch(Random& r, float hz, float ratio, float length)
{
    Buffer b(length);
    b.Add(Tone{.length = length, .fromHz = hz * r.Between(0.85f, 1.15f), .toHz = hz * ratio, .amplitude = 0.7f, .attack = 0.02f,
        .vibratoHz = r.Between(15, 30), .vibratoDepth = 0.15f});
    b.Add(Noise{.length = length, .amplitude = 0.4f, .lowHz = 80, .highHz = 900, .toHighHz = 300 * ratio, .attack = 0.01f, .tremoloHz = r.Between(20, 40)}, r);
    return b;
}

Buffer Boing(Random& r, float hz, float length)
{
    Buffer b(length);
    b.Add(Tone{.length = length, .fromHz = hz * r.Between(0.9f, 1.1f), .toHz = hz * 2.5f, .wave = Wave::Sine, .amplitude = 0.7f, .attack = 0.005f,
        .sustain = 0.1f, .vibratoHz = 14, .vibratoDepth = 0.08f});
    b.AddClick(0, 0.4f, 0.003f, r);
    return b;
}

Buffer Buzz(Random& r, float hz, float length)
{
    Buffer b(length);
    b.Add(Tone{.length = length, .fromHz = hz * 0.7f, .toHz = hz * r.Between(1.2f, 1.4f), .wave = Wave::Saw, .amplitude = 0.5f, .attack = 0.05f,
        .sustain = 0.5f, .tremoloHz = 60});
    return b;
}

Buffer Thud(Random& r, float hz, float length)
{
    Buffer b(length);
    b.Add(Tone{.length = length, .fromHz = hz, .toHz = hz * 0.4f, .amplitude = 0.9f, .attack = 0.002f});
    b.Add(Noise{.length = length * 0.5f, .amplitude = 0.5f, .lowHz = 60, .highHz = 1500, .toHighHz = 200}, r);
    return b;
}

// Speech-like blips around a base pitch.
Buffer Voice(Random& r, float hz)
{
    int blips = 3 + int(r.Uniform() * 3);
    float step = 0.07f;
    Buffer b(step * float(blips) + 0.05f);
    for (int i = 0; i < blips; ++i)
    {
        float pitch = hz * r.Between(0.85f, 1.3f);
        b.Add(Tone{.start = step * float(i), .length = step * 0.9f, .fromHz = pitch, .toHz = pitch * r.Between(0.8f, 1.1f), .wave = Wave::Square,
            .amplitude = 0.3f, .attack = 0.008f, .sustain = 0.4f, .vibratoHz = 30, .vibratoDepth = 0.02f, .duty = 0.3f});
        b.Add(Tone{.start = step * float(i), .length = step * 0.9f, .fromHz = pitch * 3, .toHz = pitch * 2.6f, .amplitude = 0.1f, .attack = 0.008f});
    }
    return b;
}

Buffer Whoosh(Random& r, float fromHz, float toHz, float length)
{
    Buffer b(length);
    b.Add(Noise{.length = length, .amplitude = 0.9f, .lowHz = 200, .highHz = fromHz, .toHighHz = toHz * r.Between(0.9f, 1.1f), .attack = length * 0.4f}, r);
    return b;
}

Buffer Motor(Random& r, float fromHz, float toHz, float length)
{
    Buffer b(length);
    b.Add(Tone{.length = length, .fromHz = fromHz, .toHz = toHz, .wave = Wave::Saw, .amplitude = 0.4f, .attack = 0.05f, .sustain = 0.6f, .tremoloHz = 25});
    b.Add(Noise{.length = length, .amplitude = 0.2f, .lowHz = 100, .highHz = 2000, .toHighHz = 2000, .attack = 0.05f, .sustain = 0.6f}, r);
    return b;
}

Buffer ElectricBuzz(Random& r, float length, bool rising)
{
    Buffer b(length);
    b.Add(Tone{.length = length, .fromHz = rising ? 100.0f : 120.0f, .toHz = rising ? 120.0f : 90.0f, .wave = Wave::Square, .amplitude = 0.3f,
        .attack = 0.01f, .sustain = 0.5f, .tremoloHz = 50, .duty = 0.1f});
    for (int i = 0; i < 4; ++i)
        b.AddClick(length * r.Uniform() * 0.7f, 0.5f, 0.002f, r);
    return b;
}

Buffer Ticks(Random& r, int count, float spacing, float hz)
{
    Buffer b(spacing * float(count) + 0.05f);
    for (int i = 0; i < count; ++i)
    {
        b.AddClick(spacing * float(i), 0.6f, 0.0015f, r);
        b.Add(Tone{.start = spacing * float(i), .length = 0.03f, .fromHz = hz, .toHz = hz * 0.9f, .amplitude = 0.3f, .attack = 0.001f});
    }
    return b;
}

Buffer EggPush(Random& r)
{
    // Pulses of 0.5 s for 8 s: longer than the egg takes to pass the longest worm (60 segments at
    // 8 a second), which stops the sample when the egg drops.
    constexpr int Pulses = 16;
    Buffer b(0.5f * Pulses);
    for (int i = 0; i < Pulses; ++i)
        b.Add(Tone{.start = 0.5f * float(i), .length = 0.5f, .fromHz = 70, .toHz = 64, .wave = Wave::Triangle, .amplitude = 0.6f, .attack = 0.15f,
            .sustain = 0.3f, .vibratoHz = 5, .vibratoDepth = 0.02f});
    b.Add(Noise{.length = 0.5f * Pulses, .amplitude = 0.15f, .lowHz = 40, .highHz = 400, .toHighHz = 400, .attack = 0.2f, .sustain = 0.8f, .tremoloHz = 2, .brown = true}, r);
    return b;
}

float Semitones(float hz, int steps)
{
    return hz * std::pow(2.0f, float(steps) / 12.0f);
}

std::vector<float> Major(float root, std::vector<int> steps)
{
    std::vector<float> notes;
    for (int step : steps)
        notes.push_back(Semitones(root, step));
    return notes;
}

// Recipes by name; takes of one sound share the recipe and differ by their seed and take number.
const std::map<std::string, Recipe>& Recipes()
{
    static const std::map<std::string, Recipe> recipes = [] {
        std::map<std::string, Recipe> m;
        auto takes = [&](const std::string& base, int count, Recipe recipe) {
            for (const std::string& name : WithTakes(base, count))
                m[name] = recipe;
        };
        takes("aphid_squeal", 5, [](Random& r, int take) { return Squeal(r, 2600 - 60.0f * float(take), 1800, Wave::Sine); });
        takes("aphid_bleat", 5, [](Random& r, int take) { return Bleat(r, 600 + 70.0f * float(take), 12); });
        takes("aphid_eat", 5, [](Random& r, int) { return Crunch(r, 5000, 0); });
        takes("bug_squeal", 5, [](Random& r, int take) { return Squeal(r, 1500 - 50.0f * float(take), 800, Wave::Square); });
        takes("bug_hiss", 5, [](Random& r, int take) { return Hiss(r, 2500 + 300.0f * float(take), 9000, 0.5f); });
        takes("worm_bite", 5, [](Random& r, int take) {
            Buffer b(0.1f);
            b.AddClick(0, 1.0f, 0.004f, r);
            b.Add(Tone{.length = 0.08f, .fromHz = 260 + 25.0f * float(take), .toHz = 110, .wave = Wave::Square, .amplitude = 0.5f, .attack = 0.001f});
            return b;
        });
        m["worm_birth"] = [](Random& r, int) { return Arpeggio(r, Major(392, {0, 4, 7, 12, 16}), 0.1f, 0.3f, Wave::Triangle); };
        takes("worm_eat", 5, [](Random& r, int take) { return Crunch(r, 2500 + 200.0f * float(take), 180); });
        takes("worm_hiss", 3, [](Random& r, int take) { return Hiss(r, 1200 + 400.0f * float(take), 6000, 0.5f); });
        m["worm_jump_prepare"] = [](Random&, int) {
            Buffer b(2.0f);
            b.Add(Tone{.length = 2.0f, .fromHz = 200, .toHz = 800, .wave = Wave::Triangle, .amplitude = 0.6f, .attack = 0.1f, .sustain = 0.85f,
                .vibratoHz = 8, .vibratoDepth = 0.02f});
            return b;
        };
        takes("worm_jump", 2, [](Random& r, int take) { return Boing(r, 180 + 60.0f * float(take), 0.4f); });
        m["worm_jump_cancel"] = [](Random& r, int) { return Beep(r, 500, 200, 0.25f, Wave::Triangle); };
        m["worm_drop"] = [](Random& r, int) { return Thud(r, 110, 0.35f); };
        takes("worm_die", 2, [](Random& r, int take) { return Warble(r, 440 - 60.0f * float(take), 0.8f + 0.5f * float(take)); });
        m["worm_egg_start"] = [](Random& r, int) { return Squelch(r, 140, 1.8f, 0.35f); };
        m["worm_egg_push"] = [](Random& r, int) { return EggPush(r); };
        m["worm_egg_drop"] = [](Random& r, int) { return Squelch(r, 260, 0.4f, 0.3f); };
        m["worm_adrenaline_ready"] = [](Random& r, int) { return Arpeggio(r, Major(523, {0, 4, 7}), 0.08f, 0.25f, Wave::Square); };
        m["worm_adrenaline_use"] = [](Random& r, int) {
            Buffer b = Whoosh(r, 800, 7000, 0.5f);
            b.Add(Tone{.length = 0.5f, .fromHz = 300, .toHz = 1200, .wave = Wave::Saw, .amplitude = 0.3f, .attack = 0.05f, .sustain = 0.3f});
            return b;
        };
        takes("berry_eat", 5, [](Random& r, int take) { return Crunch(r, 3500, 300 + 40.0f * float(take)); });
        m["flea_jump"] = [](Random& r, int) { return Boing(r, 420, 0.3f); };
        takes("flea_bleat", 5, [](Random& r, int take) { return Bleat(r, 1000 + 60.0f * float(take), 18); });
        m["flea_drop"] = [](Random& r, int) { return Thud(r, 220, 0.2f); };
        m["larva_squeeze"] = [](Random& r, int) { return Squelch(r, 150, 0.7f, 0.3f); };
        m["larva_quick_squeeze"] = [](Random& r, int) { return Squelch(r, 200, 0.6f, 0.15f); };
        takes("fly_eat", 2, [](Random& r, int take) { return Crunch(r, 7000 + 500.0f * float(take), 0); });
        m["fly_takeoff"] = [](Random& r, int) { return Buzz(r, 180, 0.5f); };
        takes("blob_rise", 2, [](Random& r, int take) { return Squelch(r, 90 + 20.0f * float(take), 2.2f, 0.3f); });
        takes("blob_drop", 2, [](Random& r, int take) { return Squelch(r, 220 + 20.0f * float(take), 0.35f, 0.3f); });
        takes("blob_move", 5, [](Random& r, int take) { return Squelch(r, 120 + 10.0f * float(take), 1.0f, 0.3f); });
        m["display_triggered"] = [](Random& r, int) { return Arpeggio(r, {880, 1320}, 0.07f, 0.05f, Wave::Square); };
        m["display_released"] = [](Random& r, int) { return Arpeggio(r, {1320, 880}, 0.07f, 0.05f, Wave::Square); };
        m["feeder_on"] = [](Random& r, int) { return Motor(r, 40, 110, 0.6f); };
        m["feeder_off"] = [](Random& r, int) { return Motor(r, 110, 35, 0.6f); };
        m["feeder_light_on"] = [](Random& r, int) { return ElectricBuzz(r, 0.3f, true); };
        m["feeder_light_off"] = [](Random& r, int) { return ElectricBuzz(r, 0.2f, false); };
        m["feeder_creature"] = [](Random& r, int) {
            Buffer b = Arpeggio(r, {660, 990}, 0.06f, 0.2f, Wave::Sine);
            b.AddClick(0, 0.6f, 0.003f, r);
            return b;
        };
        takes("test", 3, [](Random& r, int take) { return Beep(r, 1000.0f * float(take), 1000.0f * float(take), 0.05f); });
        m["crack"] = [](Random& r, int) {
            Buffer b(0.12f);
            for (int i = 0; i < 4; ++i)
                b.AddClick(0.025f * float(i) * r.Between(0.8f, 1.2f), 1.0f - 0.2f * float(i), 0.002f, r);
            b.Add(Noise{.length = 0.1f, .amplitude = 0.4f, .lowHz = 1500, .highHz = 9000, .toHighHz = 4000}, r);
            return b;
        };
        m["win"] = [](Random& r, int) { return Arpeggio(r, Major(523, {0, 4, 7, 12, 16, 19, 24}), 0.12f, 0.6f, Wave::Square); };
        m["defeat"] = [](Random& r, int) { return Warble(r, 330, 1.5f); };
        m["show_char"] = [](Random& r, int) { return Whoosh(r, 500, 6000, 0.3f); };
        m["hide_char"] = [](Random& r, int) { return Whoosh(r, 6000, 500, 0.3f); };
        m["prof_replic"] = [](Random& r, int) { return Voice(r, 140); };
        m["jeka_replic"] = [](Random& r, int) { return Voice(r, 260); };
        m["shpilka_replic"] = [](Random& r, int) { return Voice(r, 420); };
        m["replic_show"] = [](Random& r, int) { return Whoosh(r, 1000, 4000, 0.2f); };
        m["replic_show2"] = [](Random& r, int) { return Whoosh(r, 1500, 5000, 0.15f); };
        m["replic_show3"] = [](Random& r, int) { return Whoosh(r, 800, 3000, 0.25f); };
        m["replics_shift"] = [](Random& r, int) { return Whoosh(r, 3000, 1200, 0.2f); };
        m["pop"] = [](Random& r, int) { return Beep(r, 400, 1400, 0.07f); };
        m["menu_in"] = [](Random& r, int) { return Arpeggio(r, {784, 1175}, 0.05f, 0.06f, Wave::Sine); };
        m["wriggle_left"] = [](Random& r, int) { return Ticks(r, 2, 0.05f, 700); };
        m["wriggle_right"] = [](Random& r, int) { return Ticks(r, 2, 0.05f, 1050); };
        m["spray"] = [](Random& r, int) { return Hiss(r, 3000, 12000, 0.6f); };
        m["click"] = [](Random& r, int) { return Ticks(r, 1, 0.05f, 2000); };
        m["lamp_hitch"] = [](Random& r, int) { return Ticks(r, 3, 0.04f, 300); };
        m["lamp_hitch_off"] = [](Random& r, int) { return ElectricBuzz(r, 0.15f, false); };
        m["lamp_hitch_on"] = [](Random& r, int) { return ElectricBuzz(r, 0.25f, true); };
        return m;
    }();
    return recipes;
}

int TakeOf(const std::string& name)
{
    char last = name.back();
    return last >= '1' && last <= '9' ? last - '0' : 1;
}
} // namespace

const std::vector<std::string>& SampleNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& [name, recipe] : Recipes())
            list.push_back(name);
        return list;
    }();
    return names;
}

std::vector<int16_t> MakeSample(const std::string& name)
{
    auto found = Recipes().find(name);
    if (found == Recipes().end())
        throw std::invalid_argument("no recipe for sound " + name);
    Random random(name);
    Buffer buffer = found->second(random, TakeOf(name));
    return FinishAtLoudness(std::move(buffer.Samples()), LoudnessOf(ClassOf(name)), PeakCeiling, FadeOut);
}

SoundClass ClassOf(const std::string& name)
{
    auto starts = [&](const char* prefix) { return name.rfind(prefix, 0) == 0; };
    if (starts("worm_"))
        return SoundClass::Worm;
    if (starts("display_") || starts("feeder_") || name == "spray")
        return SoundClass::Device;
    for (const char* creature : {"aphid_", "bug_", "berry_", "flea_", "larva_", "fly_", "blob_", "crack"})
        if (starts(creature))
            return SoundClass::Creature;
    return SoundClass::Interface;
}

double LoudnessOf(SoundClass soundClass)
{
    switch (soundClass)
    {
    case SoundClass::Interface:
        return -24;
    case SoundClass::Creature:
        return -19;
    case SoundClass::Worm:
        return -18;
    case SoundClass::Device:
        return -20;
    }
    return -24;
}
} // namespace Vermora::SoundGen

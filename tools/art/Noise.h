#pragma once

#include <cstdint>

namespace Vermora::Art
{
// Seeded value noise in 0..1, smooth between lattice points; wraps every `period` cells so it tiles.
class Noise
{
public:
    explicit Noise(uint32_t seed, int period = 256) : seed(seed), period(period) {}

    float At(float x, float y) const;
    // Several octaves, each twice as fine and half as strong; the period doubles with them, so it still tiles.
    float Fractal(float x, float y, int octaves) const;
    // A lattice value in 0..1.
    float Lattice(int x, int y) const;

private:
    uint32_t seed;
    int period;
};

uint32_t Hash(uint32_t value);
} // namespace Vermora::Art

/*
 * Makes tiling noise without stored tables: Hash turns the seed and a cell into a lattice value,
 * At blends the four around a point, and Fractal sums finer layers.
 */
#include "tools/art/Noise.h"

#include <cmath>

namespace Vermora::Art
{
uint32_t Hash(uint32_t value)
{
    value ^= value >> 16;
    value *= 0x7FEB352Du;
    value ^= value >> 15;
    value *= 0x846CA68Bu;
    value ^= value >> 16;
    return value;
}

float Noise::Lattice(int x, int y) const
{
    // The second % folds negatives back in: with period 256, -1 becomes 255.
    auto wrap = [this](int v) { return ((v % period) + period) % period; };
    uint32_t h = Hash(seed ^ (uint32_t(wrap(x)) * 73856093u) ^ (uint32_t(wrap(y)) * 19349663u));
    return float(h & 0xFFFFFF) / float(0xFFFFFF);
}

float Noise::At(float x, float y) const
{
    float fx = std::floor(x);
    float fy = std::floor(y);
    int ix = int(fx);
    int iy = int(fy);
    float tx = x - fx;
    float ty = y - fy;
    // Flattens the slope at the lattice points, so cells join without creases.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float top = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * tx;
    float bottom = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

float Noise::Fractal(float x, float y, int octaves) const
{
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave)
    {
        Noise layer(Hash(seed + uint32_t(octave)), period << octave);
        float k = float(1 << octave);
        sum += layer.At(x * k, y * k) * weight;
        total += weight;
        weight *= 0.5f;
    }
    // Dividing by the summed weights, 0.875 for three octaves, keeps the result in 0..1. octaves
    // must be at least 1, or this is 0 / 0.
    return sum / total;
}
} // namespace Vermora::Art

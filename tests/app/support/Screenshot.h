#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace Vermora::Testing
{
// A rectangle of the window's client area, in pixels.
struct Region
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// What the window showed at one moment, as 0xRRGGBB pixels, row 0 at the top.
class Screenshot
{
public:
    Screenshot() = default;
    Screenshot(int width, int height, std::vector<uint32_t> pixels);

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    // The share (0..1) of the region's pixels brighter than the threshold (0..255, the brightest channel).
    double ShareBrighterThan(const Region& region, int threshold) const;
    // The share (0..1) of the region's pixels whose every channel is above the threshold: white text on a
    // coloured picture.
    double ShareWhiterThan(const Region& region, int threshold) const;
    // How many distinct colours the region shows, up to the limit: a drawn picture shows many, a cleared
    // screen one.
    int CountColours(const Region& region, int limit) const;
    // The share (0..1) of the region's pixels that differ from the other shot's by more than the tolerance
    // in some channel.
    double ShareDifferentFrom(const Screenshot& other, const Region& region, int tolerance) const;
    Region Whole() const { return {0, 0, width, height}; }
    // Writes an opaque PNG; raises std::runtime_error.
    void Save(const std::filesystem::path& path) const;

private:
    double ShareWhere(const Region& region, const std::function<bool(int, int, int)>& holds) const;

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};
} // namespace Vermora::Testing

#pragma once

#include <cstdint>
#include <vector>

namespace Common
{
class Screen;
}

namespace Vermora
{
class GameFiles;
class ISoundEngine;
class UserSettings;
namespace Graphics
{
class SpriteDrawer;
class SpriteMetrics;
class SpriteRegistry;
} // namespace Graphics
} // namespace Vermora

namespace Vermora::Render
{
// The first-run background behind the launch menu; loads what that menu needs before anything else is.
class LaunchScreenView
{
public:
    LaunchScreenView(Graphics::SpriteDrawer& drawer, Graphics::SpriteMetrics& metrics,
                     Graphics::SpriteRegistry& registry, ISoundEngine* soundEngine, GameFiles& files,
                     const Common::Screen& output, UserSettings& settings);

    void Preload();
    // Bicubik 32 and 42 and DejaVu 22 of the current language as the small, medium and text fonts.
    void LoadFonts();
    void Draw();
    void Unload();

private:
    Graphics::SpriteDrawer& drawer;
    Graphics::SpriteMetrics& metrics;
    Graphics::SpriteRegistry& registry;
    ISoundEngine* soundEngine;
    GameFiles& files;
    const Common::Screen& output;
    UserSettings& settings;
    int32_t samples[3] = {-1, -1, -1};
    std::vector<int32_t> loadedFonts;
};
} // namespace Vermora::Render

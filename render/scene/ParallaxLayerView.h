#pragma once

#include <cstdint>
#include <vector>

namespace Vermora::Game
{
class Box;
class Object;
class Ramp;
} // namespace Vermora::Game

namespace Vermora::Render
{
struct SceneViewContext;

// The ramp around the level and the vapour clouds, drawn at a parallax depth over the front layer.
class ParallaxLayerView
{
public:
    static constexpr float RampCellSize = 240;
    static constexpr float MaxDepth = 1.5f;

    // The camera the pass draws for: view corner, zoom, output size and the parallax origin, where
    // the front and the raised layer line up.
    struct Camera
    {
        float left, top, zoom;
        float width, height;
        float originX, originY;
    };

    explicit ParallaxLayerView(SceneViewContext& context) : context(context) {}

    void SetBox(Game::Box* newBox) { box = newBox; }
    // Vapour clouds, then the ramp (null: none); rampFull draws it flat and darkens its inside.
    void Draw(bool rampFull, const Camera& camera, const Game::Ramp* ramp);
    // The depth factor b: 1 when the whole level fits, growing to 1.5 the less of it is on screen.
    float DepthFactor(bool rampFull, const Camera& camera) const;

private:
    struct Placed
    {
        Game::Object* object;
        float x, y;
    };

    void DrawVapours(const Camera& camera, float b);
    void DrawRamp(bool rampFull, const Camera& camera, const Game::Ramp& ramp, float left, float top, float b);
    // Enters the object at a screen point; a later cell of the same object moves it there.
    void Place(Game::Object* object, float x, float y);

    SceneViewContext& context;
    Game::Box* box = nullptr;
    std::vector<Placed> placed;
};
} // namespace Vermora::Render

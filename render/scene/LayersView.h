#pragma once

#include "DrawEngine/BlendMode.h"
#include "DrawEngine/Rect.h"
#include "render/scene/DrawingLayer.h"
#include "render/scene/SceneViewBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vermora::Game
{
class GameEngine;
class Layer;
class Object;
} // namespace Vermora::Game

namespace Vermora::Graphics
{
class CanvasDrawing;
}

namespace Vermora::Render
{
struct SceneViewContext;

// Draws the objects of one object layer of the box for the current camera, sorted into the 25 drawing
// layers; puddles, worm shadows and lights are composed through canvases. Every canvas is filled before the
// first layer is drawn, so the scene's drawing is not split at each composite.
class LayersView : public SceneViewBase
{
public:
    static constexpr int32_t LayerCount = 25;

    // engine may be null: then nothing is highlighted in slow motion.
    LayersView(SceneViewContext& context, Game::GameEngine* engine);
    ~LayersView() override;

    // Raises Common::Exception "Wrong drawing layer creation order" unless index is the number of layers.
    void AddLayer(int32_t index, DrawingLayer::SortRule rule, bool lit);
    // Frees the canvases; each is made again for the output size when first drawn into.
    void Resize();
    // The object layer drawn and its visible cells (column and row bounds).
    void SetCellRange(Game::Layer* layer, float x0, float y0, float x1, float y1);
    void SetGameEngine(Game::GameEngine* newEngine) { engine = newEngine; }
    // Gathers, sorts and fills the canvases for the next Draw of the same object layer, before the scene is
    // begun; that Draw then only draws the layers and composes the canvases.
    void Prepare();
    void Draw() override;
    // Fills the drawing layers' lists; an object with a view of an unexpected kind raises Common::Exception
    // "Unknown object drawing".
    void Gather();
    // Stable-sorts every list by its layer's rule.
    void Sort();

    const DrawingLayer& GetLayer(int32_t index) const { return layers[size_t(index)]; }

private:
    // Clears the gathered marks of the layer, then visits each object of the visible cells once, marking it.
    // Takes the camera from the game engine; false when nothing of the object layer is drawn.
    bool FollowCamera();
    void ForEachVisibleObject(const std::function<void(Game::Object&)>& visit);
    void Add(int32_t layer, Game::Object& object);
    void GatherObject(Game::Object& object);
    void GatherAnchored(Game::Object& anchored);
    // A canvas of one drawing layer and what composing it needs this frame.
    struct CanvasFill
    {
        int32_t layer = 0;
        int32_t canvas = 0;
        bool filled = false;
        // Layers 20 and 24: their canvas is a tenth of the output.
        bool IsLights() const { return layer == 20 || layer == 24; }
        // Puddles and shadows: the screen rectangle composed; lights: their squares, disjoint.
        Graphics::Rect rect;
        std::vector<Graphics::Rect> squares;
    };

    // The fill's canvas opened and cleared, made first if need be; null without a draw engine or before Resize.
    std::unique_ptr<Graphics::CanvasDrawing> OpenCanvas(CanvasFill& fill);
    void FillCanvases();
    void FillPuddles(DrawingLayer& layer, CanvasFill& fill);
    void FillShadows(DrawingLayer& layer, CanvasFill& fill);
    void FillLights(DrawingLayer& layer, CanvasFill& fill);
    CanvasFill* FillOf(int32_t layer);
    void DrawLayer(DrawingLayer& layer);
    void ComposePuddles(const CanvasFill& fill, float alpha);
    void ComposeShadows(const CanvasFill& fill);
    void ComposeLights(const CanvasFill& fill);
    void DrawEdibleHighlights();
    // Extends the rectangle by the square of half side e about the screen point.
    void Extend(float x, float y, float e);
    void ClampRect();
    Graphics::Rect Rectangle() const;
    // Draws the canvas region of the screen rectangle onto the scene.
    void DrawCanvasRegion(int32_t canvas, const Graphics::Rect& rect, const Graphics::Colour& colour,
                          Graphics::BlendMode mode);

    SceneViewContext& context;
    Game::GameEngine* engine;
    Game::Layer* layer = nullptr;
    float x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    std::vector<DrawingLayer> layers;
    // Layers 1 and 2 (puddles), 7 (shadows), 20 and 24 (lights).
    std::array<CanvasFill, 5> fills{{{1}, {2}, {7}, {20}, {24}}};
    // Set by Resize: canvases are made for the output size from then on.
    bool sized = false;
    bool litActive = false;
    // The object layer Prepare made ready, until the next Draw.
    Game::Layer* preparedLayer = nullptr;
    float rectLeft = 0, rectTop = 0, rectRight = 0, rectBottom = 0;
};
} // namespace Vermora::Render

#pragma once

#include "DrawEngine/BlendMode.h"
#include "DrawEngine/Rect.h"
#include "render/scene/DrawingLayer.h"
#include "render/scene/SceneViewBase.h"

#include <cstdint>
#include <functional>

namespace Vermora::Game
{
class GameEngine;
class Layer;
class Object;
} // namespace Vermora::Game

namespace Vermora::Render
{
struct SceneViewContext;

// Draws the objects of one object layer of the box for the current camera, sorted into the 25 drawing
// layers; puddles, worm shadows and lights are composed through canvases.
class LayersView : public SceneViewBase
{
public:
    static constexpr int32_t LayerCount = 25;

    // engine may be null: then nothing is highlighted in slow motion.
    LayersView(SceneViewContext& context, Game::GameEngine* engine);
    ~LayersView() override;

    // Raises Common::Exception "Wrong drawing layer creation order" unless index is the number of layers.
    void AddLayer(int32_t index, DrawingLayer::SortRule rule, bool lit);
    // Remakes the three canvases for the output size.
    void Resize();
    // The object layer drawn and its visible cells (column and row bounds).
    void SetCellRange(Game::Layer* layer, float x0, float y0, float x1, float y1);
    void SetGameEngine(Game::GameEngine* newEngine) { engine = newEngine; }
    void Draw() override;
    // Fills the drawing layers' lists; an object with a view of an unexpected kind raises Common::Exception
    // "Unknown object drawing".
    void Gather();
    // Stable-sorts every list by its layer's rule.
    void Sort();

    const DrawingLayer& GetLayer(int32_t index) const { return layers[size_t(index)]; }

private:
    // Clears the gathered marks of the layer, then visits each object of the visible cells once, marking it.
    void ForEachVisibleObject(const std::function<void(Game::Object&)>& visit);
    void Add(int32_t layer, Game::Object& object);
    void GatherObject(Game::Object& object);
    void GatherAnchored(Game::Object& anchored);
    void DrawLayer(DrawingLayer& layer);
    void DrawPuddles(DrawingLayer& layer, float alpha);
    void DrawShadows(DrawingLayer& layer);
    void DrawLights(DrawingLayer& layer);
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
    int32_t puddleCanvas = 0;
    int32_t shadowCanvas = 0;
    int32_t lightCanvas = 0;
    bool litActive = false;
    float rectLeft = 0, rectTop = 0, rectRight = 0, rectBottom = 0;
};
} // namespace Vermora::Render

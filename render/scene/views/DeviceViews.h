#pragma once

#include "render/scene/ObjectView.h"

namespace Vermora::Game
{
class Feeder;
class Lamp;
class Light;
class Display;
class DisplayStand;
class Tree;
class Ventipane;
class Ventiduct;
class FloorTube;
class FloorReel;
class FloorHumidifier;
class Humidifier;
class RampLamp;
class Vapor;
} // namespace Vermora::Game

namespace Vermora::Render
{
class FeederView : public ObjectView
{
public:
    FeederView(Game::Feeder& feeder, SceneViewContext& context);
    void Draw(int32_t layer) override;

private:
    Game::Feeder& feeder;
    SpriteField sign;
};

class TriggerFeederView : public ObjectView
{
public:
    using ObjectView::ObjectView;
    void Draw(int32_t layer) override;
};

class LampView : public ObjectView
{
public:
    LampView(Game::Lamp& lamp, SceneViewContext& context);
    void Draw(int32_t layer) override;

private:
    Game::Lamp& lamp;
};

// Nothing in the layers: the light composition calls DrawLight.
class LightView : public ObjectView
{
public:
    LightView(Game::Light& light, SceneViewContext& context);
    void Draw(int32_t) override {}
    void DrawLight() const;
    float Brightness() const;

private:
    Game::Light& light;
};

class DisplayView : public ObjectView
{
public:
    DisplayView(Game::Display& display, SceneViewContext& context);
    void Draw(int32_t layer) override;
    // The nine pieces (column by row) over the screen rectangle; the corners keep their size.
    void DrawFrame(const int32_t (&pieces)[3][3], const Graphics::Colour& colour, float x, float y, float w, float h,
                   Graphics::BlendMode mode) const;

private:
    Game::Display& display;
};

class DisplayStandView : public ObjectView
{
public:
    DisplayStandView(Game::DisplayStand& stand, SceneViewContext& context);
    void Draw(int32_t layer) override;

private:
    Game::DisplayStand& stand;
};

class TreeView : public ObjectView
{
public:
    TreeView(Game::Tree& tree, SceneViewContext& context);
    void Draw(int32_t layer) override;

private:
    // The live tree's leaves over its crown, swung by its branch values.
    void DrawLeaves(int32_t type) const;

    Game::Tree& tree;
};

class VentipaneView : public ObjectView
{
public:
    VentipaneView(Game::Ventipane& pane, SceneViewContext& context);
    void Draw(int32_t layer) override;

private:
    Game::Ventipane& pane;
};

class VentiductView : public ObjectView
{
public:
    VentiductView(Game::Ventiduct& duct, SceneViewContext& context);
    void Draw(int32_t layer) override;

private:
    Game::Ventiduct& duct;
};

class SprayerView : public ObjectView
{
public:
    using ObjectView::ObjectView;
    void Draw(int32_t layer) override;
};

class FloorTubeView : public ObjectView
{
public:
    FloorTubeView(Game::FloorTube& tube, SceneViewContext& context);
    void Draw(int32_t layer) override;

private:
    Game::FloorTube& tube;
};

class FloorReelView : public ObjectView
{
public:
    FloorReelView(Game::FloorReel& reel, SceneViewContext& context);
    void Draw(int32_t layer) override;

private:
    Game::FloorReel& reel;
};

class FloorHumidifierView : public ObjectView
{
public:
    FloorHumidifierView(Game::FloorHumidifier& humidifier, SceneViewContext& context);
    void Draw(int32_t layer) override;

private:
    Game::FloorHumidifier& humidifier;
};

// Ramp lamps and humidifiers: drawn by the ramp pass at their cells, never from the layers.
class RampDeviceView : public ObjectView
{
public:
    using SideSprites = int32_t (PreloadedSprites::*)[4];

    RampDeviceView(Game::Object& device, SceneViewContext& context, SideSprites sides, SpriteField light);
    void Draw(int32_t) override {}
    // Side 1 facing pi, 2 facing pi/2, 3 facing -pi/2, else 0.
    int32_t Side() const;
    // The side sprite at a screen point, scaled by the ramp factor.
    void DrawSideAt(float x, float y, float rampFactor) const;
    // The device's light over it, additive.
    void DrawLightAt(float x, float y, float rampFactor) const;

protected:
    virtual float LightAlpha() const = 0;

private:
    SideSprites sides;
    SpriteField light;
};

class RampLampView : public RampDeviceView
{
public:
    RampLampView(Game::RampLamp& lamp, SceneViewContext& context);

protected:
    // Half its light's brightness.
    float LightAlpha() const override;

private:
    Game::RampLamp& lamp;
};

class HumidifierView : public RampDeviceView
{
public:
    HumidifierView(Game::Humidifier& humidifier, SceneViewContext& context);

protected:
    float LightAlpha() const override;

private:
    Game::Humidifier& humidifier;
};

// Drawn by the parallax pass through DrawAt.
class VaporView : public ObjectView
{
public:
    VaporView(Game::Vapor& vapor, SceneViewContext& context, int32_t variant);
    void Draw(int32_t) override {}
    void DrawAt(float x, float y, float u) const;

private:
    Game::Vapor& vapor;
    int32_t variant;
};

// The colour of a light's colour index.
Graphics::Colour LightColour(int32_t index);
// A display's frame colour for its state 0..3.
Graphics::Colour DisplayStateColour(int32_t state);
} // namespace Vermora::Render

#pragma once

#include "render/scene/ObjectView.h"

#include <memory>

namespace Vermora::Game
{
class Aphid;
class Flea;
class Fly;
class Berry;
class Bug;
class BugPart;
class Blob;
class BlobDrop;
} // namespace Vermora::Game

namespace Vermora::Render
{
class AphidView : public ObjectView
{
public:
    AphidView(Game::Aphid& aphid, SceneViewContext& context);
    void Draw(int32_t layer) override;

private:
    Game::Aphid& aphid;
    SpriteField plain, bleat;
    float parameterC;
};

class FleaView : public ObjectView
{
public:
    FleaView(Game::Flea& flea, SceneViewContext& context, int32_t variant);
    void Draw(int32_t layer) override;
    int32_t variant;

private:
    Game::Flea& flea;
};

class FlyView : public ObjectView
{
public:
    FlyView(Game::Fly& fly, SceneViewContext& context);
    void Update() override;
    void Draw(int32_t layer) override;

    float noseX = 0, noseY = 0;
    float wingAngles[2] = {0, 0};
    float wingX[2] = {0, 0}, wingY[2] = {0, 0};

private:
    Game::Fly& fly;
};

class BerryView : public ObjectView
{
public:
    BerryView(Game::Berry& berry, SceneViewContext& context);
    void Draw(int32_t layer) override;

private:
    Game::Berry& berry;
};

// A bug head or body: two moving pieces about pivots beside the part, the part's own sprite.
class BugPartView : public ObjectView
{
public:
    struct Pieces
    {
        SpriteField left;
        SpriteField right;
        float forward, side;
    };
    BugPartView(Game::BugPart& part, SceneViewContext& context, SpriteField sprite, const Pieces* pieces);
    void Update() override;
    void Draw(int32_t layer) override;
    // The geometry update a whole bug calls for its attached parts.
    virtual void UpdateAsPart();

    float angles[2] = {0, 0};
    float pivotX[2] = {0, 0}, pivotY[2] = {0, 0};

protected:
    // The opening value of the moving pieces.
    virtual float Opening() const { return 0; }
    virtual void PieceAngles(float d, float o);
    virtual int32_t PartSprite() const { return Preloaded.*sprite; }

    Game::BugPart& part;
    SpriteField sprite;
    const Pieces* pieces;
};

class GreenBugHeadView : public BugPartView
{
public:
    GreenBugHeadView(Game::BugPart& part, SceneViewContext& context);

protected:
    float Opening() const override;
    void PieceAngles(float d, float o) override;
    int32_t PartSprite() const override;
};

class RedBugHeadView : public BugPartView
{
public:
    RedBugHeadView(Game::BugPart& part, SceneViewContext& context);

protected:
    float Opening() const override;
    void PieceAngles(float d, float o) override;
};

class FireBugHeadView : public BugPartView
{
public:
    FireBugHeadView(Game::BugPart& part, SceneViewContext& context);

protected:
    float Opening() const override;
    void PieceAngles(float d, float o) override;
};

class BugBodyView : public BugPartView
{
public:
    BugBodyView(Game::BugPart& part, SceneViewContext& context, SpriteField sprite);
};

using GreenBugBodyView = BugBodyView;
using RedBugBodyView = BugBodyView;

// The fire bug's body: wings, shards and its glow.
class FireBugBodyView : public BugPartView
{
public:
    FireBugBodyView(Game::BugPart& part, SceneViewContext& context);
    void Draw(int32_t layer) override;

protected:
    float Opening() const override;
    void PieceAngles(float d, float o) override;
    float shardAngles[2] = {0, 0};
};

// A whole bug draws its head and then its body while each exists and is not being eaten.
class BugView : public ObjectView
{
public:
    BugView(Game::Bug& bug, SceneViewContext& context);
    void Update() override;
    void Draw(int32_t layer) override;

private:
    Game::Bug& bug;
};

class BlobView : public ObjectView
{
public:
    BlobView(Game::Blob& blob, SceneViewContext& context);
    void Draw(int32_t layer) override;

    ~BlobView() override;

private:
    static constexpr float LensCanvasSize = 420;

    // The blob drawn through its lens: the scene under it, copied into the canvas, distorted.
    void DrawLens(float scale, float alpha);

    Game::Blob& blob;
    int32_t canvas = 0;
};

class BlobDropView : public ObjectView
{
public:
    BlobDropView(Game::BlobDrop& drop, SceneViewContext& context);
    void Draw(int32_t layer) override;

private:
    Game::BlobDrop& drop;
};
} // namespace Vermora::Render

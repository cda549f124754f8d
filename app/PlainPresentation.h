#pragma once

#include "common/Screen.h"

namespace Vermora::Graphics
{
class DrawEngine;
} // namespace Vermora::Graphics

namespace Vermora
{
// The picture of each frame until the renderer draws it: the draw engine's scene, cleared, follows the
// window's size and is presented.
class PlainPresentation
{
public:
    explicit PlainPresentation(Graphics::DrawEngine& drawEngine);

    void Render();

private:
    struct OutputSize : Common::Screen
    {
        bool Resize(float width, float height) override;
    };

    Graphics::DrawEngine& drawEngine;
    OutputSize output;
};
} // namespace Vermora

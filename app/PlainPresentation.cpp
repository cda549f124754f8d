/*
 * Gives the draw engine the output size object, then opens a SceneDrawing with nothing drawn
 * inside it, so its constructor and destructor do the frame's work.
 */
#include "app/PlainPresentation.h"

#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/Drawing.h"

namespace Vermora
{
PlainPresentation::PlainPresentation(Graphics::DrawEngine& drawEngine) : drawEngine(drawEngine) {}

void PlainPresentation::Render()
{
    drawEngine.OnOutputResized(output);
    Graphics::SceneDrawing frame(drawEngine);
}

bool PlainPresentation::OutputSize::Resize(float width, float height)
{
    screenWidth = width;
    screenHeight = height;
    return width > height;
}
} // namespace Vermora

#pragma once

#include "engine/graphics/BlendState.h"
#include "engine/graphics/Context.h"

#include <GL/glew.h>

namespace Corvane::Graphics
{
// Raise "Unknown blend state color source", "Unknown blend state alpha source",
// "Unknown blend state operation" and "Unknown depth test func" outside their enumerations.
GLenum ToGlColorFactor(BlendState::ColorSource source);
GLenum ToGlAlphaFactor(BlendState::AlphaSource source);
GLenum ToGlBlendOperation(BlendState::Operation operation);
GLenum ToGlDepthFunc(Context::DepthTestFunc function);
} // namespace Corvane::Graphics

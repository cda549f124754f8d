#pragma once

#include "engine/base/ptr.h"

namespace Corvane::Graphics
{
class GlDevice;
class GlTexture;
class RawTextureData;
struct SamplerSettings;

// Every image and mip of the data uploaded into a 1D, 1D array, 2D, 2D array or 3D texture. Raises
// "Can't create static texture" around the failure.
ptr<GlTexture> CreateGlStaticTexture(const ptr<GlDevice>& device, const RawTextureData& data,
                                     const SamplerSettings& settings);
} // namespace Corvane::Graphics

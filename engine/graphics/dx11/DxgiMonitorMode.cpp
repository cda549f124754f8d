/*
 * Wraps a DXGI mode description and builds its readable name at construction. The refresh rate in
 * that name comes from the same method callers use, so the two agree.
 */
#include "engine/graphics/dx11/DxgiMonitorMode.h"

#include <sstream>

namespace Corvane::Graphics
{
DxgiMonitorMode::DxgiMonitorMode(const DXGI_MODE_DESC& desc) : desc(desc)
{
    std::ostringstream text;
    // Parts that are unspecified or unknown are left out. A 1280x720 mode in B5G6R5 at 75/1 with
    // centred scaling and no set ordering reads "1280x720, 16 bit, 75 Hz, centered".
    text << desc.Width << "x" << desc.Height;
    if (desc.Format == DXGI_FORMAT_R8G8B8A8_UNORM)
        text << ", 32 bit";
    else if (desc.Format == DXGI_FORMAT_B5G6R5_UNORM)
        text << ", 16 bit";
    // Six significant digits without trailing zeros: 60, 59.9402.
    text << ", " << GetRefreshRate() << " Hz";
    switch (desc.ScanlineOrdering)
    {
    case DXGI_MODE_SCANLINE_ORDER_PROGRESSIVE:
        text << ", progressive";
        break;
    case DXGI_MODE_SCANLINE_ORDER_UPPER_FIELD_FIRST:
        text << ", interlaced upper-first";
        break;
    case DXGI_MODE_SCANLINE_ORDER_LOWER_FIELD_FIRST:
        text << ", interlaced lower-first";
        break;
    default:
        break;
    }
    if (desc.Scaling == DXGI_MODE_SCALING_CENTERED)
        text << ", centered";
    else if (desc.Scaling == DXGI_MODE_SCALING_STRETCHED)
        text << ", stretched";
    name = text.str();
}

float DxgiMonitorMode::GetRefreshRate()
{
    // A rate of 0/0 means unspecified in DXGI; returning 0 avoids the division.
    if (desc.RefreshRate.Denominator == 0)
        return 0.0f;
    return float(desc.RefreshRate.Numerator) / float(desc.RefreshRate.Denominator);
}
} // namespace Corvane::Graphics

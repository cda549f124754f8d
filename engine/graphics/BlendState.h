#pragma once

#include "engine/base/Object.h"

#include <cstdint>

namespace Corvane::Graphics
{
// How drawn colours combine with the target. The backend re-creates its device object from the
// settings when a dirty state is bound, then clears the dirty flag.
class BlendState : public Object
{
public:
    enum class ColorSource : int32_t
    {
        Zero = 0,
        One = 1,
        SourceColor = 2,
        OneMinusSourceColor = 3,
        SourceAlpha = 4,
        OneMinusSourceAlpha = 5,
        DestinationColor = 6,
        OneMinusDestinationColor = 7,
        DestinationAlpha = 8,
        OneMinusDestinationAlpha = 9,
        SecondSourceColor = 10,
        OneMinusSecondSourceColor = 11,
        SecondSourceAlpha = 12,
        OneMinusSecondSourceAlpha = 13,
    };

    enum class AlphaSource : int32_t
    {
        Zero = 0,
        One = 1,
        SourceAlpha = 2,
        OneMinusSourceAlpha = 3,
        DestinationAlpha = 4,
        OneMinusDestinationAlpha = 5,
        SecondSourceAlpha = 6,
        OneMinusSecondSourceAlpha = 7,
    };

    enum class Operation : int32_t
    {
        // source + destination
        Add = 0,
        // destination - source
        ReverseSubtract = 1,
        // source - destination
        Subtract = 2,
        Minimum = 3,
        Maximum = 4,
    };

    // Each turns blending on and marks the state dirty.
    void SetColor(ColorSource source, ColorSource destination, Operation operation);
    void SetAlpha(AlphaSource source, AlphaSource destination, Operation operation);

    bool IsEnabled() const { return enabled; }
    ColorSource GetColorSource() const { return colorSource; }
    ColorSource GetColorDestination() const { return colorDestination; }
    Operation GetColorOperation() const { return colorOperation; }
    AlphaSource GetAlphaSource() const { return alphaSource; }
    AlphaSource GetAlphaDestination() const { return alphaDestination; }
    Operation GetAlphaOperation() const { return alphaOperation; }
    bool IsDirty() const { return dirty; }
    void ClearDirty() { dirty = false; }

protected:
    // Disabled; colour one / zero / add, alpha one / zero / add; dirty.
    BlendState() = default;

private:
    bool enabled = false;
    ColorSource colorSource = ColorSource::One;
    ColorSource colorDestination = ColorSource::Zero;
    Operation colorOperation = Operation::Add;
    AlphaSource alphaSource = AlphaSource::One;
    AlphaSource alphaDestination = AlphaSource::Zero;
    Operation alphaOperation = Operation::Add;
    bool dirty = true;
};
} // namespace Corvane::Graphics

/*
 * Turns a table of source and destination factors into device blend states, one per mode, so that
 * a mode's number is its index in the result.
 */
#include "DrawEngine/BlendMode.h"

namespace Vermora::Graphics
{
using Corvane::Graphics::BlendState;

namespace
{
using Color = BlendState::ColorSource;
using Alpha = BlendState::AlphaSource;

struct BlendFactors
{
    // Each side is multiplied by its factor and the two are added: in mode 1 a source alpha of
    // 0.25 gives a quarter source and three quarters target.
    Color colorSource, colorDestination;
    Alpha alphaSource, alphaDestination;
};

// Modes 1 to 7.
const BlendFactors Factors[] = {
    {Color::SourceAlpha, Color::OneMinusSourceAlpha, Alpha::One, Alpha::Zero},
    {Color::SourceAlpha, Color::One, Alpha::One, Alpha::Zero},
    {Color::Zero, Color::OneMinusSourceAlpha, Alpha::One, Alpha::Zero},
    {Color::DestinationColor, Color::One, Alpha::DestinationAlpha, Alpha::One},
    {Color::Zero, Color::One, Alpha::SourceAlpha, Alpha::Zero},
    {Color::DestinationAlpha, Color::One, Alpha::DestinationAlpha, Alpha::One},
    {Color::SourceAlpha, Color::OneMinusSourceAlpha, Alpha::SourceAlpha, Alpha::One},
};
} // namespace

BlendStates MakeBlendStates(Corvane::Graphics::Device& device)
{
    BlendStates states;
    // The untouched state takes index 0, which moves the table's first row to index 1.
    states.push_back(device.CreateBlendState());
    for (const BlendFactors& factors : Factors)
    {
        Corvane::ptr<BlendState> state = device.CreateBlendState();
        state->SetColor(factors.colorSource, factors.colorDestination, BlendState::Operation::Add);
        state->SetAlpha(factors.alphaSource, factors.alphaDestination, BlendState::Operation::Add);
        states.push_back(state);
    }
    return states;
}
} // namespace Vermora::Graphics

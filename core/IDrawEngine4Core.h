#pragma once

#include <cstdint>

namespace Corvane::Graphics
{
class Presenter;
}

namespace Vermora::Virevoru
{
// The draw engine's services the Core uses: the glyph test of typed text and the presenter.
class IDrawEngine4Core
{
public:
    virtual ~IDrawEngine4Core() = default;
    // True when the font of typed text has a glyph for the character.
    virtual bool HasGlyph(char16_t code) = 0;
    // The game window's swap chain.
    virtual Corvane::Graphics::Presenter& GetPresenter() = 0;
};
} // namespace Vermora::Virevoru

/*
 * Builds the expression trees of the vertex and pixel shaders; the operators here assemble nodes
 * and calculate no pixels themselves. A vertex graph sets the position and writes interpolants,
 * and a pixel graph reads them back together with textures from slots 0 to 3 and the numbered
 * parameters. The two have to be paired by layout: LitPixel needs what LitVertex puts in the extra
 * interpolant, and LensPixel needs the different layout of LensVertex plus its light. The other
 * pixel graphs get by with the texture coordinates and colour that PlainVertex writes.
 */
#include "DrawEngine/ShaderGraphs.h"

#include "engine/graphics/DataType.h"
#include "engine/graphics/shaders/Interpolant.h"
#include "engine/graphics/shaders/SamplerNode.h"

#include <stdexcept>

namespace Vermora::Graphics
{
using namespace Corvane::Graphics;
using namespace Corvane::Graphics::Shaders;
using Corvane::ptr;

namespace
{
Expression Tex(int32_t slot, DataType valueType, const Expression& coords)
{
    return Sample(new SamplerNode(slot, valueType, SamplerNode::Coord2D), coords);
}

// Numbers count from 1, so Param(in, 3) reads values[2]; a number outside the list raises
// std::out_of_range.
Expression Param(const ShaderInputs& in, int number)
{
    return in.params.values.at(size_t(number - 1)).Read();
}

// Output pixels, origin top left and y downwards, to clip space.
Expression ClipPosition(const ShaderInputs& in)
{
    // With an 800 x 600 viewport, pixel (200, 150) becomes 400 / 800 - 1 = -0.5 and 1 - 300 / 600
    // = 0.5.
    Expression x = in.P.Swizzle("x");
    Expression y = in.P.Swizzle("y");
    return Float4(((x * 2.0f) / in.viewport.values[0].Read()) - 1.0f,
                  1.0f - ((y * 2.0f) / in.viewport.values[1].Read()), 0.0f, 1.0f);
}

Expression LightDirection(const ShaderInputs& in)
{
    // The vertex angle is subtracted, so the light turns against the sprite's rotation. At angle 0
    // and scale 1 the vector is about (0.71, -0.71, 1), normalised to (0.5, -0.5, 0.71); a larger
    // scale tilts it towards z.
    Expression turned = (-in.P.Swizzle("z")) + 2.356f;
    return Normalize(Float3(-Cos(turned), -Sin(turned), in.viewport.values[2].Read()));
}

Expression PlainVertex(const ShaderInputs& in)
{
    return Sequence(Sequence(SetPosition(ClipPosition(in)), in.texCoords.Write(in.T)), in.color.Write(in.K));
}

Expression LitVertex(const ShaderInputs& in)
{
    // Packs the light into xyz and the vertex's C into w, where LitPixel looks for them.
    return Sequence(PlainVertex(in), in.extra.Write(Float4(LightDirection(in), in.P.Swizzle("w"))));
}

Expression LensVertex(const ShaderInputs& in)
{
    Expression angle = in.P.Swizzle("z");
    Expression r = in.K.Swizzle("x");
    Expression g = in.K.Swizzle("y");
    Expression turned = -angle;
    // Turns the offset in the colour's xy back by the sprite's angle: at 90 degrees (1, 0) becomes
    // (0, -1). The z and w parts pass through unchanged.
    Expression rotated = Float4((r * Cos(turned)) - (g * Sin(turned)), (r * Sin(turned)) + (g * Cos(turned)),
                                in.K.Swizzle("z"), in.K.Swizzle("w"));
    Expression statements = Sequence(SetPosition(ClipPosition(in)), in.texCoords.Write(in.T));
    // Cosine and sine are worked out per vertex and passed on for LensPixel's rotation. They and C
    // take up xyz, so the light goes into an interpolant of its own.
    statements = Sequence(statements, in.extra.Write(Float4(Cos(angle), Sin(angle), in.P.Swizzle("w"), 0.0f)));
    statements = Sequence(statements, in.color.Write(rotated));
    return Sequence(statements, in.light.Write(LightDirection(in)));
}

Expression UV(const ShaderInputs& in)
{
    return in.texCoords.Read().Swizzle("xy");
}

// The texture attribute carries u, v, A and B in that order, so z is A and ParamB's w is B.
Expression ParamA(const ShaderInputs& in)
{
    return in.texCoords.Read().Swizzle("z");
}

Expression ParamB(const ShaderInputs& in)
{
    return in.texCoords.Read().Swizzle("w");
}

Expression PlainPixel(const ShaderInputs& in)
{
    return Fragment(Tex(0, DataType::Float4, UV(in)) * in.color.Read());
}

Expression LitPixel(const ShaderInputs& in)
{
    Expression uv = UV(in);
    Expression a = ParamA(in);
    Expression b = ParamB(in);
    Expression k = in.color.Read();
    Expression l = in.extra.Read().Swizzle("xyz");
    Expression c = in.extra.Read().Swizzle("w");
    Expression c0 = Tex(0, DataType::Float4, uv) * k;
    Expression c1 = Tex(1, DataType::Float4, uv) * k;
    // A fades from slot 0 to slot 1, and B sets how much of the whole effect shows. It also scales
    // the diffuse, specular and highlight terms below, so B = 0 leaves slot 0 times the colour.
    Expression base = Lerp(c0, Lerp(c0, c1, a), b);
    // The map stores two channels in 0..1, and z follows from the unit length: (0.8, 0.5) gives x
    // 0.6, y 0 and z 0.8. Max keeps rounding or filtering from handing Sqrt a negative number.
    Expression m = (Tex(2, DataType::Float2, uv) * 2.0f) - 1.0f;
    Expression n = Float3(m.Swizzle("x"), m.Swizzle("y"), Sqrt(Max(0.0f, 1.0f - Dot(m, m))));
    // C raises both the constant and the directional part. The dot product is not clamped, so a
    // surface facing away from the light can fall below the constant part.
    Expression diffuse = Lerp(1.0f, (Param(in, 3) + c) + (Dot(n, l) * (Param(in, 4) + c)), b);
    // Mirrors the light about the normal: with both at (0, 0, 1) the result is (0, 0, -1), which
    // gives the specular dot product its peak of 1.
    Expression reflected = l - (n * (Dot(l, n) * 2.0f));
    Expression specular = Tex(3, DataType::Float3, uv) *
                          ((b * Pow(Max(0.0f, Dot(reflected, Float3(0.0f, 0.0f, -1.0f))), Param(in, 1))) * Param(in, 2));
    // Flips the light in x and y for a second highlight on the opposite side.
    Expression mirrored = Float3(-l.Swizzle("x"), -l.Swizzle("y"), l.Swizzle("z"));
    Expression rgb = base.Swizzle("xyz");
    // The last factor favours colours with little blue: base blue 1 gives 0.2, base blue 0 gives
    // 2.7.
    Expression highlight = ((rgb * ((b * Pow(Max(0.0f, Dot(n, mirrored)), Param(in, 1))) * Param(in, 5))) *
                            Float3(0.15f, 0.15f, Param(in, 6))) *
                           ((2.5f * (1.0f - base.Swizzle("z"))) + 0.2f);
    return Fragment(Float4(((rgb * diffuse) + specular) + highlight, base.Swizzle("w")));
}

Expression BlurPixel(const ShaderInputs& in)
{
    Expression uv = UV(in);
    Expression d = ParamA(in);
    // The centre weighs 6 and the pairs 5, 4, 3, 2 and 1 per side, 6 + 2 * 15 = 36 in all, so the
    // division at the end keeps an even area's brightness. The outermost pair lies 5 * A from the
    // centre.
    Expression sum = Tex(0, DataType::Float4, uv) * 6.0f;
    for (int step = 1; step <= 5; ++step)
    {
        Expression offset = d * float(step);
        sum = sum + (float(6 - step) * (Tex(0, DataType::Float4, uv - offset) + Tex(0, DataType::Float4, uv + offset)));
    }
    return Fragment(sum * (1.0f / 36.0f));
}

Expression RadialBlurPixel(const ShaderInputs& in)
{
    Expression k = in.color.Read();
    // The vertex colour is no tint here: xy is the centre in texture coordinates and z the
    // strength.
    Expression centre = k.Swizzle("xy");
    Expression strength = k.Swizzle("z");
    Expression d = UV(in) - centre;
    Expression sum = Tex(0, DataType::Float4, d + centre) * 6.0f;
    const float Scales[] = {1.0f, 1.02f, 1.04f, 1.06f, 1.08f};
    for (int i = 0; i < 5; ++i)
    {
        Expression point = (d * Scales[i]) + centre;
        sum = sum + (float(6 - i) * (Tex(0, DataType::Float4, point) + Tex(0, DataType::Float4, point)));
    }
    // Alpha grows with the squared distance from the centre: 0 there, and 0.25 * 4 = 1 times the
    // strength at distance 0.5.
    return Fragment(Float4((sum * (1.0f / 36.0f)).Swizzle("xyz"), (Dot(d, d) * 4.0f) * strength));
}

Expression FlashPixel(const ShaderInputs& in)
{
    // A becomes an opaque grey; no texture is read.
    Expression a = ParamA(in);
    return Fragment(Float4(a, a, a, 1.0f));
}

Expression TransitionPixel(const ShaderInputs& in)
{
    Expression uv = UV(in);
    Expression a = ParamA(in);
    Expression b = ParamB(in);
    // Red alone is read to the side, by 5 * A * B: A 0.01 and B 0.5 shift it by 0.025. B also
    // darkens the picture below, down to 0.8 at B = 1.
    Expression shifted = Float2(uv.Swizzle("x") + ((a * b) * 5.0f), uv.Swizzle("y"));
    Expression c = Tex(0, DataType::Float4, uv);
    Expression rgb = Float3(Tex(0, DataType::Float4, shifted).Swizzle("x"), c.Swizzle("y"), c.Swizzle("z"));
    return Fragment(Float4(rgb * (1.0f - (0.2f * b)), 1.0f));
}

Expression GreyscalePixel(const ShaderInputs& in)
{
    Expression c = Tex(0, DataType::Float4, UV(in));
    Expression grey = Dot(c.Swizzle("xyz"), Float3(0.3f, 0.59f, 0.11f));
    // A is the amount of grey, hence the 1 - A: 0 keeps the colour and 1 removes it. The three
    // weights sum to 1, so white stays white.
    return Fragment(Float4(Lerp(Float3(grey, grey, grey), c.Swizzle("xyz"), 1.0f - ParamA(in)), 1.0f));
}

Expression LensPixel(const ShaderInputs& in)
{
    Expression uv = UV(in);
    Expression u = uv.Swizzle("x");
    Expression v = uv.Swizzle("y");
    Expression k = in.color.Read();
    Expression phase = k.Swizzle("z");
    Expression co = in.extra.Read().Swizzle("x");
    Expression si = in.extra.Read().Swizzle("y");
    Expression c = in.extra.Read().Swizzle("z");
    Expression l = in.light.Read();

    Expression q = uv - Float2(0.5f, 0.5f);
    // Weakens the offset away from the middle: 0.5 at the centre, 0 at distance 0.5 and about
    // -0.21 in the corners, where the offset reverses.
    Expression kk = 0.5f - Length(q);
    // Two sine waves of at most 0.03, moved by the phase in the colour's z; the surface lookup
    // below takes 0.15 of them, the background lookup the full amount.
    Expression w = Float2(Sin(((u * 27.0f) + 0.1f) + phase) * 0.03f, Sin((v * 17.0f) + phase) * 0.03f);
    Expression st = uv + ((k.Swizzle("xy") * Float2(kk, kk)) + (w * Float2(0.15f, 0.15f)));
    Expression n = Tex(2, DataType::Float4, st);
    // Unlike LitPixel, z comes from the texture's third channel, and the fourth serves as the
    // shape's alpha at the end.
    Expression normal = (n.Swizzle("xyz") * 2.0f) - 1.0f;
    Expression p = (q + (normal.Swizzle("xy") * 0.05f)) + w;
    Expression px = p.Swizzle("x");
    Expression py = p.Swizzle("y");
    // Turns the point by the sprite's angle about the centre, which q had moved to the origin, and
    // then moves it back by 0.5. At 90 degrees (px, py) reads from (-py, px).
    Expression behind =
        Tex(1, DataType::Float3, Float2((px * co) - (py * si), (px * si) + (py * co)) + Float2(0.5f, 0.5f));
    Expression colour = Tex(0, DataType::Float3, st);
    Expression tinted = Float3(colour.Swizzle("x") + (c * 0.5f), colour.Swizzle("y"), colour.Swizzle("z"));
    Expression diffuse = Param(in, 3) + (Dot(normal, l) * Param(in, 4));
    Expression reflected = l - (normal * (Dot(l, normal) * 2.0f));
    Expression specular = Tex(3, DataType::Float3, st) *
                          (Pow(Max(0.0f, Dot(reflected, Float3(0.0f, 0.0f, -1.0f))), Param(in, 1)) * Param(in, 2));
    Expression mirrored = Float3(-l.Swizzle("x"), -l.Swizzle("y"), l.Swizzle("z"));
    Expression highlight = (tinted * Float3(0.15f, 0.15f, Param(in, 6))) *
                           ((Pow(Max(0.0f, Dot(normal, mirrored)), Param(in, 1)) * Param(in, 5)) * 3.0f);
    // The background is added in full and the lit surface at half strength, so the sum can exceed
    // 1.
    return Fragment(Float4(behind + ((((tinted * diffuse) + specular) + highlight) * 0.5f),
                           n.Swizzle("w") * k.Swizzle("w")));
}

Expression PuddlePixel(const ShaderInputs& in)
{
    Expression uv = UV(in);
    Expression k = in.color.Read();
    Expression c = Tex(0, DataType::Float4, uv);
    // Maps coordinates in 0..1 to clip space with y turned upwards: (0, 0) becomes (-1, 1) and (1,
    // 1) becomes (1, -1).
    Expression s = ScreenToTexture((uv * Float2(2.0f, -2.0f)) + Float2(-1.0f, 1.0f));
    // The shift in yz is added before the scale in x, so it is scaled as well.
    Expression behind = Tex(1, DataType::Float3, (s + k.Swizzle("yz")) * k.Swizzle("x"));
    // Texture alpha saturates from two thirds upwards, which caps the result at 0.85 times the
    // colour's alpha.
    return Fragment(Float4(behind * c.Swizzle("xyz"), (Saturate(c.Swizzle("w") * 1.5f) * 0.85f) * k.Swizzle("w")));
}

// The terrain's gloss in one pass: the reflection (slot 0) at 25/255 plus the blink (slot 1), read where the
// reflection's coordinates scaled by k.xy and moved by k.zw fall. Alpha 0: the blend adds by the target's alpha.
Expression GlossPixel(const ShaderInputs& in)
{
    Expression uv = UV(in);
    Expression k = in.color.Read();
    Expression reflection = Tex(0, DataType::Float3, uv);
    Expression blink = Tex(1, DataType::Float3, (uv * k.Swizzle("xy")) + k.Swizzle("zw"));
    return Fragment(Float4((reflection * (25.0f / 255.0f)) + blink, 0.0f));
}

// A see-through tile (slot 0) over the plate (slot 1) in one pass, as the tile blended over the plate: the
// plate is read where the tile's coordinates scaled by k.xy and moved by k.zw fall; alpha is the tile's.
Expression PlatedPixel(const ShaderInputs& in)
{
    Expression uv = UV(in);
    Expression k = in.color.Read();
    Expression tile = Tex(0, DataType::Float4, uv);
    Expression plate = Tex(1, DataType::Float3, (uv * k.Swizzle("xy")) + k.Swizzle("zw"));
    // A tile alpha of 0.25 gives a quarter tile and three quarters plate.
    return Fragment(Float4(Lerp(plate, tile.Swizzle("xyz"), tile.Swizzle("w")), tile.Swizzle("w")));
}

Expression DebugPixel(const ShaderInputs& in)
{
    Expression uv = UV(in);
    // Texture alpha survives as a slight difference: for values in 0..1 the output runs from 0.8
    // to 1, so even transparent parts show up.
    Expression alpha = (Tex(0, DataType::Float4, uv) * in.color.Read()).Swizzle("w");
    return Fragment(
        Float4(0.2f, uv.Swizzle("x") * 0.9f, (uv.Swizzle("y") * 0.8f) + 0.1f, (alpha * 0.2f) + 0.8f));
}
} // namespace

Expression MakeVertexGraph(VertexShading shading, const ShaderInputs& in)
{
    switch (shading)
    {
    case VertexShading::Plain:
        return PlainVertex(in);
    case VertexShading::Lit:
        return LitVertex(in);
    case VertexShading::Lens:
        return LensVertex(in);
    }
    // Reached for a value outside the enumerators, such as one cast from an integer; a new shading
    // needs its own case above.
    throw std::invalid_argument("Unknown vertex shading");
}

Expression MakePixelGraph(PixelShading shading, const ShaderInputs& in)
{
    switch (shading)
    {
    case PixelShading::Plain:
        return PlainPixel(in);
    case PixelShading::Lit:
        return LitPixel(in);
    case PixelShading::Blur:
        return BlurPixel(in);
    case PixelShading::RadialBlur:
        return RadialBlurPixel(in);
    case PixelShading::Flash:
        return FlashPixel(in);
    case PixelShading::Transition:
        return TransitionPixel(in);
    case PixelShading::Greyscale:
        return GreyscalePixel(in);
    case PixelShading::Lens:
        return LensPixel(in);
    case PixelShading::Puddle:
        return PuddlePixel(in);
    case PixelShading::Debug:
        return DebugPixel(in);
    case PixelShading::Gloss:
        return GlossPixel(in);
    case PixelShading::Plated:
        return PlatedPixel(in);
    }
    throw std::invalid_argument("Unknown pixel shading");
}
} // namespace Vermora::Graphics

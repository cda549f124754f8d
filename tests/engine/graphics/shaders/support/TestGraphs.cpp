/*
 * Builds small shader graphs in C++ and hands them out as named pairs of a vertex and a pixel
 * shader. The SpriteInputs constructor sets up the attributes and uniforms, and the builder
 * functions below combine them into one root expression per shader, joining separate writes with
 * Sequence. A pair is tied together by its interpolants: what the pixel graph reads, its vertex
 * graph has to write, so a pixel builder can't be moved to another vertex builder without checking
 * this. Nothing is drawn here; the functions only create nodes.
 */
#include "tests/engine/graphics/shaders/support/TestGraphs.h"

#include "engine/graphics/shaders/ActionNode.h"
#include "engine/graphics/shaders/ConversionNode.h"
#include "engine/graphics/shaders/FloatConstNode.h"
#include "engine/graphics/shaders/FragmentNode.h"
#include "engine/graphics/shaders/IntConstNode.h"
#include "engine/graphics/shaders/OperationNode.h"
#include "engine/graphics/shaders/ReadUniformArrayNode.h"
#include "engine/graphics/shaders/ReadUniformNode.h"
#include "engine/graphics/shaders/SampleNode.h"
#include "engine/graphics/shaders/UniformNode.h"

namespace Corvane::Graphics::Shaders::Testing
{
namespace
{
Expression Op(OperationCode code, DataType type, const Expression& a)
{
    return Expression(ptr<Node>(new OperationNode(code, type, a.GetValue())));
}

// The caller names the result type because it can differ from the operands' type: comparing two
// floats gives a Bool, and multiplying a matrix by a vector gives a Float4.
Expression Op(OperationCode code, DataType type, const Expression& a, const Expression& b)
{
    return Expression(ptr<Node>(new OperationNode(code, type, a.GetValue(), b.GetValue())));
}

Expression Convert(DataType type, const Expression& value)
{
    return Expression(ptr<Node>(new ConversionNode(type, value.GetValue())));
}

// Makes a sample node with optional arguments. An expression that holds no node means the option
// is left out.
Expression SampleWith(const ptr<SamplerNode>& sampler, const Expression& coords, const Expression& lod,
                      const Expression& bias, const Expression& gradX, const Expression& gradY)
{
    // Options left out are passed on as null, and GetValue is called only on expressions that have
    // a node.
    auto value = [](const Expression& e) { return e.GetNode() ? e.GetValue() : nullptr; };
    return Expression(ptr<Node>(
        new SampleNode(sampler, coords.GetValue(), nullptr, value(lod), value(bias), value(gradX), value(gradY))));
}

// Output pixels to clip space, then the texture coordinates and colour.
Expression PlainVertex(const SpriteInputs& in)
{
    Expression x = in.P.Swizzle("x");
    Expression y = in.P.Swizzle("y");
    // Maps 0..viewportValues[0] to -1..1 and flips y, since clip space points up while pixel rows
    // count down. With viewportValues[0] at 800, x = 200 gives 200 * 2 / 800 - 1 = -0.5; y = 0
    // gives 1, the top edge.
    Expression position =
        Float4(x * 2.0f / in.viewportValues[0] - 1.0f, 1.0f - y * 2.0f / in.viewportValues[1], 0.0f, 1.0f);
    return Sequence(Sequence(SetPosition(position), in.texCoords.Write(in.T)), in.color.Write(in.K));
}

// Turns a fixed light against the sprite's angle in P.z, so the light keeps its place when the
// sprite rotates. At angle 0, 2.356 radians is about 135 degrees, which gives (0.707, -0.707,
// viewportValues[2]) before normalizing.
Expression LightDirection(const SpriteInputs& in)
{
    Expression turned = -in.P.Swizzle("z") + 2.356f;
    return Normalize(Float3(-Cos(turned), -Sin(turned), in.viewportValues[2]));
}

// Adds the extra interpolant to the plain shader: light direction in xyz, P.w in w. LitPixel takes
// it apart in the same way, so both have to change together.
Expression LitVertex(const SpriteInputs& in)
{
    return Sequence(PlainVertex(in), in.extra.Write(Float4(LightDirection(in), in.P.Swizzle("w"))));
}

// Computes the position like PlainVertex but turns K.xy before passing it on, and sends the light
// direction in its own interpolant because extra already carries other values.
Expression LensVertex(const SpriteInputs& in)
{
    Expression x = in.P.Swizzle("x");
    Expression y = in.P.Swizzle("y");
    Expression angle = in.P.Swizzle("z");
    Expression position =
        Float4(x * 2.0f / in.viewportValues[0] - 1.0f, 1.0f - y * 2.0f / in.viewportValues[1], 0.0f, 1.0f);
    Expression r = in.K.Swizzle("x");
    Expression g = in.K.Swizzle("y");
    Expression c = Cos(-angle);
    Expression s = Sin(-angle);
    // A rotation of K.xy by -angle. For an angle of 90 degrees c is 0 and s is -1, so (1, 0)
    // becomes (0, -1). K.z and K.w pass unchanged.
    Expression rotated = Float4(r * c - g * s, r * s + g * c, in.K.Swizzle("z"), in.K.Swizzle("w"));
    Expression statements = Sequence(SetPosition(position), in.texCoords.Write(in.T));
    statements = Sequence(statements, in.extra.Write(Float4(Cos(angle), Sin(angle), in.P.Swizzle("w"), 0.0f)));
    statements = Sequence(statements, in.color.Write(rotated));
    return Sequence(statements, in.light.Write(LightDirection(in)));
}

Expression PlainPixel(const SpriteInputs& in)
{
    Expression uv = in.texCoords.Read().Swizzle("xy");
    return Fragment(Sample(in.Sampler(0, DataType::Float4), uv) * in.color.Read());
}

// Blends two textures and lights the result with a normal map and a specular map. The fourth
// texture coordinate, b, fades the whole effect: at 0 diffuse is 1 and the specular and highlight
// terms are multiplied by 0, leaving the first texture times the colour.
Expression LitPixel(const SpriteInputs& in)
{
    const std::vector<UniformValue>& param = in.paramValues;
    Expression uv = in.texCoords.Read().Swizzle("xy");
    Expression a = in.texCoords.Read().Swizzle("z");
    Expression b = in.texCoords.Read().Swizzle("w");
    Expression k = in.color.Read();
    Expression c0 = Sample(in.Sampler(0, DataType::Float4), uv) * k;
    Expression c1 = Sample(in.Sampler(1, DataType::Float4), uv) * k;
    // The weight of the second texture is a * b: with both at 0.5 the result is three quarters c0
    // and one quarter c1.
    Expression base = Lerp(c0, Lerp(c0, c1, a), b);
    Expression m = Sample(in.Sampler(2, DataType::Float2), uv) * 2.0f - 1.0f;
    // The map stores only x and y, so z is rebuilt from the unit length: m = (0.6, 0) gives sqrt(1
    // - 0.36) = 0.8. Max keeps the root's argument from going negative when m is longer than 1, as
    // (1, 1) would make it.
    Expression n = Float3(m.Swizzle("x"), m.Swizzle("y"), Sqrt(Max(0.0f, 1.0f - Dot(m, m))));
    Expression l = in.extra.Read().Swizzle("xyz");
    Expression extraC = in.extra.Read().Swizzle("w");
    Expression diffuse = Lerp(1.0f, (param[2] + extraC) + Dot(n, l) * (param[3] + extraC), b);
    // Mirrors the light direction at the surface. With n and l both (0, 0, 1) this gives (0, 0,
    // -1), which matches the view vector below exactly and so gives the strongest specular.
    Expression reflected = l - n * (Dot(l, n) * 2.0f);
    // Max comes before Pow because a negative base has no defined power in shader code.
    Expression specular = Sample(in.Sampler(3, DataType::Float3), uv) *
                          ((b * Pow(Max(0.0f, Dot(reflected, Float3(0.0f, 0.0f, -1.0f))), param[0])) * param[1]);
    Expression tint = Float3(0.15f, 0.15f, param[5]);
    Expression highlight = base.Swizzle("xyz") * (b * param[4]) * tint;
    return Fragment(Float4(base.Swizzle("xyz") * diffuse + specular + highlight, base.Swizzle("w")));
}

// Shows one texture through another that is shifted like a lens. It relies on LensVertex for the
// turned offset in color.xy, the light direction and the value in extra.z.
Expression LensPixel(const SpriteInputs& in)
{
    const std::vector<UniformValue>& param = in.paramValues;
    Expression uv = in.texCoords.Read().Swizzle("xy");
    Expression k = in.color.Read();
    Expression q = uv - Float2(0.5f, 0.5f);
    // The shift fades with the distance from the centre: half of k.xy at (0.5, 0.5), none at
    // distance 0.5, and slightly reversed in the corners, where 0.5 - 0.707 is negative.
    Expression st = uv + k.Swizzle("xy") * (0.5f - Length(q));
    // Unlike in LitPixel, slot 2 is read here with all four channels: xyz is the stored normal and
    // w goes into the output alpha.
    Expression normal = Sample(in.Sampler(2, DataType::Float4), st);
    Expression n = normal.Swizzle("xyz") * 2.0f - 1.0f;
    // Adding the half back gives uv again, so this texture is read without the lens shift.
    Expression behind = Sample(in.Sampler(1, DataType::Float3), q + Float2(0.5f, 0.5f));
    Expression c = Sample(in.Sampler(0, DataType::Float3), st) + in.extra.Read().Swizzle("zzz");
    Expression l = in.light.Read();
    Expression diffuse = param[2] + Dot(n, l) * param[3];
    Expression specular = Sample(in.Sampler(3, DataType::Float3), st) * (param[0] * param[1]);
    Expression highlight = c * Float3(0.15f, 0.15f, param[5]) * (param[4] * 3.0f);
    return Fragment(
        Float4(behind + ((c * diffuse + specular) + highlight) * 0.5f, normal.Swizzle("w") * k.Swizzle("w")));
}

Expression PuddlePixel(const SpriteInputs& in)
{
    Expression t = in.texCoords.Read();
    Expression k = in.color.Read();
    Expression c = Sample(in.Sampler(0, DataType::Float4), t.Swizzle("xy"));
    // Takes texture coordinates to clip space first: (0, 0) becomes (-1, 1) and (1, 1) becomes (1,
    // -1). ScreenToTexture then gives the place to read the background, which k.yz shifts and k.x
    // scales.
    Expression s = ScreenToTexture(t.Swizzle("xy") * Float2(2.0f, -2.0f) + Float2(-1.0f, 1.0f));
    Expression behind = Sample(in.Sampler(1, DataType::Float3), (s + k.Swizzle("yz")) * k.Swizzle("x"));
    // The alpha reaches its ceiling of 0.85 once the texture's alpha is 2/3 or more; an alpha of
    // 0.4 gives 0.6 * 0.85 = 0.51, before k.w is applied.
    return Fragment(Float4(behind * c.Swizzle("xyz"), Saturate(c.Swizzle("w") * 1.5f) * 0.85f * k.Swizzle("w")));
}

Expression BlurPixel(const SpriteInputs& in)
{
    Expression uv = in.texCoords.Read().Swizzle("xy");
    Expression d = in.texCoords.Read().Swizzle("z");
    ptr<SamplerNode> texture = in.Sampler(0, DataType::Float4);
    Expression sum = Sample(texture, uv) * 6.0f;
    // This loop runs while the graph is built, so the shader itself gets eleven samples in a row
    // and no loop. The samples at distance 1 to 5 weigh 5 down to 1 on both sides.
    for (int step = 1; step <= 5; ++step)
    {
        Expression offset = d * float(step);
        sum += float(6 - step) * (Sample(texture, uv - offset) + Sample(texture, uv + offset));
    }
    // The weights add up to 6 + 2 * (5 + 4 + 3 + 2 + 1) = 36, so dividing by 36 keeps the
    // brightness. Changing the step count or a weight means changing this too.
    return Fragment(sum * (1.0f / 36.0f));
}

Expression FlashPixel(const SpriteInputs& in)
{
    Expression a = in.texCoords.Read().Swizzle("z");
    return Fragment(Float4(a, a, a, 1.0f));
}

// Every function of the operation table, comparisons converted to float, a matrix uniform.
Expression OperationsPixel(const SpriteInputs& in, const ptr<UniformGroup>& matrices)
{
    Expression t = in.texCoords.Read();
    Expression x = t.Swizzle("x");
    Expression y = t.Swizzle("y");
    Expression v3 = t.Swizzle("xyz");
    Expression matrix(ptr<Node>(new ReadUniformNode(new UniformNode(matrices, DataType::Float4x4, 0, 1))));
    // A vector crossed with itself is zero, so this adds nothing to the value but puts Cross and
    // Dot into the graph. Each later result is added to sum as well, which makes it part of the
    // returned expression.
    Expression sum = Dot(Op(OperationCode::Cross, DataType::Float3, v3, v3), v3);
    sum += Op(OperationCode::MatrixMultiply, DataType::Float4, matrix, t).Swizzle("x");
    const OperationCode Unary[] = {OperationCode::Abs,   OperationCode::Exp,         OperationCode::Exp2,
                                   OperationCode::Log,   OperationCode::DerivativeX, OperationCode::DerivativeY,
                                   OperationCode::Floor, OperationCode::Ceil};
    for (OperationCode code : Unary)
        sum += Op(code, DataType::Float, x);
    const OperationCode Binary[] = {OperationCode::Min, OperationCode::Atan2, OperationCode::Fmod};
    for (OperationCode code : Binary)
        sum += Op(code, DataType::Float, x, y);
    const OperationCode Comparisons[] = {OperationCode::Less, OperationCode::LessEqual, OperationCode::Equal,
                                         OperationCode::NotEqual};
    // A comparison gives a Bool, which has to become a Float before it can join the sum.
    for (OperationCode code : Comparisons)
        sum += Convert(DataType::Float, Op(code, DataType::Bool, x, y));
    Expression wide(ptr<Node>(new OperationNode(OperationCode::NewFloat4FromAny, DataType::Float4,
                                                t.Swizzle("xy").GetValue(), t.Swizzle("zw").GetValue())));
    return Fragment(wide * sum);
}

// Lod, bias, gradients and plain samples over 1D, 2D, 3D and cube samplers.
Expression SamplesPixel(const SpriteInputs& in)
{
    Expression t = in.texCoords.Read();
    Expression x = t.Swizzle("x");
    Expression none;
    // SpriteInputs::Sampler makes only two-dimensional samplers, so the other kinds are built
    // here. Each of the four samplers has its own slot, 0 to 3.
    ptr<SamplerNode> line(new SamplerNode(0, DataType::Float4, SamplerNode::Coord1D));
    ptr<SamplerNode> volume(new SamplerNode(2, DataType::Float4, SamplerNode::Coord3D));
    ptr<SamplerNode> cube(new SamplerNode(3, DataType::Float4, SamplerNode::CoordCube));
    Expression sum = SampleWith(line, x, x, none, none, none);
    sum += SampleWith(in.Sampler(1, DataType::Float4), t.Swizzle("xy"), none, x, none, none);
    sum += SampleWith(volume, t.Swizzle("xyz"), none, none, t.Swizzle("xyz"), t.Swizzle("zyx"));
    sum += Sample(cube, t.Swizzle("xyz"));
    return Fragment(sum);
}

// The instance number, an integer constant and an indexed read of a uniform array.
Expression InstancedVertex(const SpriteInputs& in, const ptr<UniformGroup>& arrays)
{
    // Takes no operands: the value comes from the pipeline. It stays a Uint for the interpolant
    // and is converted only where it enters float arithmetic.
    Expression instance(ptr<Node>(new OperationNode(OperationCode::InstanceIndex, DataType::Uint)));
    Expression index(ptr<Node>(new IntConstNode(1)));
    ptr<UniformNode> table(new UniformNode(arrays, DataType::Float4, 16, 2));
    Expression row(ptr<Node>(new ReadUniformArrayNode(table, index.GetValue())));
    Expression shift = Convert(DataType::Float, instance) * row.Swizzle("x");
    return Sequence(Sequence(SetPosition(in.P + shift), in.texCoords.Write(in.T + row)), in.instance.Write(instance));
}

Expression InstancedPixel(const SpriteInputs& in)
{
    Expression instance = Convert(DataType::Float, in.instance.Read());
    return Fragment(in.texCoords.Read() * instance);
}

// Uniforms read with gaps: group 1 at 0 and 12, group 0 at 8 only.
Expression GappedUniformsVertex(const SpriteInputs& in)
{
    // Each uniform is a 4-byte float, so index 3 lies at 3 * 4 = 12 and index 2 at 8. The uniforms
    // between them are declared in their groups but not read.
    Expression scale = in.paramValues[0] + in.paramValues[3] + in.viewportValues[2];
    return Sequence(SetPosition(in.P * scale), in.texCoords.Write(in.T));
}

// Writes outputs 0 and 2 and leaves out 1, so the numbers of the outputs can't be taken from their
// order.
Expression TargetsPixel(const SpriteInputs& in)
{
    Expression t = in.texCoords.Read();
    Expression first(ptr<Node>(new FragmentNode(0, t.GetValue())));
    Expression third(ptr<Node>(new FragmentNode(2, (t * 0.5f).GetValue())));
    return Sequence(first, third);
}

Expression ClipPixel(const SpriteInputs& in)
{
    Expression t = in.texCoords.Read();
    // Clip drops the pixel when a component is below zero, here when one of the four coordinates
    // is under 0.5. It comes first in the sequence, before the colour is written.
    Expression clip(ptr<Node>(new ActionNode(ActionNode::Clip, (t - 0.5f).GetValue())));
    return Sequence(clip, Fragment(t));
}
} // namespace

// The builders pick uniforms by index, so the order of the AddUniform calls fixes which value each
// index means and at which offset it lies.
SpriteInputs::SpriteInputs()
    : vertexLayout(new VertexLayout(48)), attributeLayout(new AttributeLayout()), viewport(new UniformGroup(0)),
      params(new UniformGroup(1))
{
    ptr<AttributeLayoutSlot> slot = attributeLayout->AddSlot(0);
    Expression* attributes[] = {&P, &T, &K};
    for (int32_t i = 0; i < 3; ++i)
    {
        // Three attributes of 16 bytes at 0, 16 and 32 fill the 48-byte vertex. The pointer array
        // above assigns them to P, T and K in that order.
        ptr<VertexLayoutElement> element = vertexLayout->AddElement(DataType::Float4, LayoutDataType::Float32, i * 16);
        *attributes[i] = Attribute(attributeLayout->AddElement(slot, element));
    }
    for (int i = 0; i < 3; ++i)
        viewportValues.push_back(viewport->AddUniform(DataType::Float));
    for (int i = 0; i < 6; ++i)
        paramValues.push_back(params->AddUniform(DataType::Float));
}

// Makes a new node on each call, even for a slot used before. A builder that wants several samples
// to share one node keeps the returned pointer, as BlurPixel does.
ptr<SamplerNode> SpriteInputs::Sampler(int32_t slot, DataType valueType) const
{
    return new SamplerNode(slot, valueType, SamplerNode::Coord2D);
}

// PlainVertex serves four of the pairs because their pixel shaders read only texCoords and color.
std::vector<ShaderPair> SpriteShaderPairs(const SpriteInputs& inputs)
{
    return {
        {"plain", PlainVertex(inputs), PlainPixel(inputs)}, {"lit", LitVertex(inputs), LitPixel(inputs)},
        {"lens", LensVertex(inputs), LensPixel(inputs)},    {"puddle", PlainVertex(inputs), PuddlePixel(inputs)},
        {"blur", PlainVertex(inputs), BlurPixel(inputs)},   {"flash", PlainVertex(inputs), FlashPixel(inputs)},
    };
}

std::vector<ShaderPair> CoverageShaderPairs(const SpriteInputs& inputs)
{
    // Slot 2 keeps this group apart from the viewport group in 0 and the parameter group in 1. The
    // matrix and the array both live in it, but in different pairs.
    ptr<UniformGroup> extraGroup(new UniformGroup(2));
    return {
        {"operations", PlainVertex(inputs), OperationsPixel(inputs, extraGroup)},
        {"samples", PlainVertex(inputs), SamplesPixel(inputs)},
        {"instanced", InstancedVertex(inputs, extraGroup), InstancedPixel(inputs)},
        {"gapped uniforms", GappedUniformsVertex(inputs), FlashPixel(inputs)},
        {"targets", PlainVertex(inputs), TargetsPixel(inputs)},
        {"clip", PlainVertex(inputs), ClipPixel(inputs)},
    };
}
} // namespace Corvane::Graphics::Shaders::Testing

/*
 * Translates the engine's blend and depth enumerations into OpenGL constants. Each function keeps
 * a constant table and hands it to Lookup, which uses the enumeration's numeric value as the
 * index. The order of a table must therefore follow the order of its enumeration, since a swapped
 * entry gives a wrong constant without an error.
 */
#include "engine/graphics/gl/GlStateTables.h"

#include "engine/base/Exception.h"

#include <iterator>

namespace Corvane::Graphics
{
namespace
{
// Size is deduced from the table, so the range check follows when entries are added. With the 14
// colour factors, 0 to 13 are answered, while -1 and 14 raise the failure text.
template <size_t Size, typename Enum> GLenum Lookup(const GLenum (&table)[Size], Enum value, const char* failure)
{
    auto index = static_cast<int32_t>(value);
    if (index < 0 || index >= static_cast<int32_t>(Size))
        throw new Exception(failure);
    return table[index];
}
} // namespace

GLenum ToGlColorFactor(BlendState::ColorSource source)
{
    // Factors come in pairs, each followed by its complement: 4 gives GL_SRC_ALPHA and 5
    // GL_ONE_MINUS_SRC_ALPHA.
    static constexpr GLenum factors[] = {GL_ZERO,       GL_ONE,
                                         GL_SRC_COLOR,  GL_ONE_MINUS_SRC_COLOR,
                                         GL_SRC_ALPHA,  GL_ONE_MINUS_SRC_ALPHA,
                                         GL_DST_COLOR,  GL_ONE_MINUS_DST_COLOR,
                                         GL_DST_ALPHA,  GL_ONE_MINUS_DST_ALPHA,
                                         GL_SRC1_COLOR, GL_ONE_MINUS_SRC1_COLOR,
                                         GL_SRC1_ALPHA, GL_ONE_MINUS_SRC1_ALPHA};
    return Lookup(factors, source, "Unknown blend state color source");
}

GLenum ToGlAlphaFactor(BlendState::AlphaSource source)
{
    // Without the colour factors the numbering differs from the table above: 2 means GL_SRC_ALPHA
    // here but GL_SRC_COLOR there.
    static constexpr GLenum factors[] = {GL_ZERO,       GL_ONE,
                                         GL_SRC_ALPHA,  GL_ONE_MINUS_SRC_ALPHA,
                                         GL_DST_ALPHA,  GL_ONE_MINUS_DST_ALPHA,
                                         GL_SRC1_ALPHA, GL_ONE_MINUS_SRC1_ALPHA};
    return Lookup(factors, source, "Unknown blend state alpha source");
}

GLenum ToGlBlendOperation(BlendState::Operation operation)
{
    // As the interface defines them: 1 is destination - source, 2 source - destination.
    static constexpr GLenum operations[] = {GL_FUNC_ADD, GL_FUNC_REVERSE_SUBTRACT, GL_FUNC_SUBTRACT, GL_MIN, GL_MAX};
    return Lookup(operations, operation, "Unknown blend state operation");
}

GLenum ToGlDepthFunc(Context::DepthTestFunc function)
{
    static constexpr GLenum functions[] = {GL_NEVER,    GL_LESS,   GL_LEQUAL,  GL_EQUAL,
                                           GL_NOTEQUAL, GL_GEQUAL, GL_GREATER, GL_ALWAYS};
    return Lookup(functions, function, "Unknown depth test func");
}
} // namespace Corvane::Graphics

#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"
#include "engine/graphics/DataType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane
{
class StreamReader;
class StreamWriter;
} // namespace Corvane

namespace Corvane::Graphics
{
// The names a GLSL shader declares and what the backend binds them to.
class GlShaderBindings : public Object
{
public:
    // One plain uniform, set from a uniform buffer's data when uniform buffers are emulated.
    struct Uniform
    {
        DataType dataType;
        int32_t count;
        int32_t slot;
        int32_t offset;
        std::string name;

        bool operator==(const Uniform&) const = default;
    };

    // A uniform block to its binding point, a sampler to its texture unit, an attribute to its location
    // or an output to its colour number.
    struct Binding
    {
        std::string name;
        int32_t slot;

        bool operator==(const Binding&) const = default;
    };

    // The five lists in order, every number a shortly integer and every name a shortly length and bytes.
    void Serialize(StreamWriter& writer) const;
    static ptr<GlShaderBindings> Deserialize(StreamReader& reader);

    std::vector<Uniform> uniforms;
    std::vector<Binding> uniformBlocks;
    std::vector<Binding> samplers;
    std::vector<Binding> attributes;
    std::vector<Binding> targets;
};
} // namespace Corvane::Graphics

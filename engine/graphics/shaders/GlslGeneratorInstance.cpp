/*
 * Turns a shader graph into GLSL text plus a table that ties the generated names to slots, offsets
 * and indices. Run registers the graph, writes stage inputs and outputs, uniforms, samplers and
 * clip functions, and then has the inherited statement printer fill main through the overrides
 * here. Names are built from a prefix and a slot or index in several places, so a declaration, its
 * uses and its binding must keep the same form.
 */
#include "engine/graphics/shaders/GlslGeneratorInstance.h"

#include "engine/base/Exception.h"
#include "engine/base/StringConversions.h"
#include "engine/graphics/gl/GlslSource.h"
#include "engine/graphics/shaders/ActionNode.h"
#include "engine/graphics/shaders/ConversionNode.h"
#include "engine/graphics/shaders/FragmentNode.h"
#include "engine/graphics/shaders/SampleNode.h"

#include <algorithm>
#include <set>

namespace Corvane::Graphics::Shaders
{
namespace
{
// Both stages link into one GL program, where uniforms of the same name are one uniform. The
// prefixes keep slot 2, offset 16 of the vertex shader (uv2_16) apart from that of the pixel
// shader (up2_16).
struct StagePrefixes
{
    const char* uniform;
    const char* block;
    const char* sampler;
};

constexpr StagePrefixes Prefixes[] = {{"uv", "UBv", "sv"}, {"up", "UBp", "sp"}};

// Where std140 places a member of the type: 4 for scalars, 8 for two components, 16 for the rest and arrays.
int32_t Std140Alignment(DataType type, int32_t count)
{
    // std140 rounds the stride of an array up to 16 bytes and stores a matrix as columns with that
    // stride, so the component count plays no part.
    if (count > 1 || type == DataType::Float3x3 || type == DataType::Float4x4)
        return 16;
    switch (DataTypes::GetVectorDimensions(type))
    {
    case 1:
        return 4;
    case 2:
        return 8;
    default:
        return 16;
    }
}

bool IsInteger(DataType type)
{
    // Relies on the enum listing the unsigned types and then the signed ones, with nothing else
    // between Uint and Int4.
    return type >= DataType::Uint && type <= DataType::Int4;
}
} // namespace

GlslGeneratorInstance::GlslGeneratorInstance(const ptr<Node>& root, int32_t shaderType, int32_t version,
                                             bool uniformBuffersSupported)
    : SlGeneratorInstance(root, shaderType), version(version), uniformBuffersSupported(uniformBuffersSupported)
{
    // The type is checked before it indexes Prefixes, whose two rows are the vertex stage (0) and
    // the pixel stage (1).
    try
    {
        if (shaderType != 0 && shaderType != 1)
            throw new Exception("Wrong shader type");
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't create GLSL generator instance", error);
    }
    uniformPrefix = Prefixes[shaderType].uniform;
    blockPrefix = Prefixes[shaderType].block;
    samplerPrefix = Prefixes[shaderType].sampler;
}

bool GlslGeneratorInstance::IsLegacy() const
{
    // The constructor stores the version unchecked, so an unknown one surfaces here, on the first
    // call from Run.
    if (version != 0 && version != 1)
        throw new Exception("Unknown GLSL version");
    return version == 1;
}

ptr<GlslSource> GlslGeneratorInstance::Run()
{
    // Comes first, since the attribute, interpolant, uniform and sampler lists read below are
    // gathered from the registered nodes.
    RegisterNode(root.get());
    text << (IsLegacy() ? "#ifdef GL_ES\nprecision highp float;\n#endif\n" : "#version 330\n");
    ptr<GlShaderBindings> bindings(new GlShaderBindings());

    for (const ptr<AttributeNode>& attribute : AttributesByIndex())
    {
        DataType type = attribute->GetValueType();
        // Legacy GLSL has no integer attributes, so they are declared as floats and PrintAttribute
        // converts them back: a uint4 at index 2 becomes attribute vec4 a2, read as ivec4(a2).
        if (IsLegacy() && IsInteger(type))
            type = DataTypes::MakeVector(DataType::Float, DataTypes::GetVectorDimensions(type));
        text << (IsLegacy() ? "attribute " : "in ");
        PrintDataType(type);
        int32_t index = attribute->GetElement()->GetIndex();
        text << " a" << index << ";\n";
        bindings->attributes.push_back({"a" + std::to_string(index), index});
    }
    if (!transformed.empty())
    {
        if (shaderType != 1)
            throw new Exception("Only pixel shader may have transformed nodes");
        // Both stages name an interpolant v plus its index, and GLSL matches a vertex output to a
        // pixel input by that name.
        for (const ptr<TransformedNode>& read : TransformedByIndex(false))
        {
            PrintInterpolation(read->GetValueType());
            text << (IsLegacy() ? "varying " : "in ");
            PrintDataType(read->GetValueType());
            text << " v" << read->GetIndex() << ";\n";
        }
    }
    if (!interpolates.empty())
    {
        if (shaderType != 0)
            throw new Exception("Only vertex shader may have interpolate nodes");
        for (const ptr<InterpolateNode>& write : InterpolatesByIndex(false))
        {
            PrintInterpolation(write->GetDataType());
            text << (IsLegacy() ? "varying " : "out ");
            PrintDataType(write->GetDataType());
            text << " v" << write->GetIndex() << ";\n";
        }
    }
    if (shaderType == 1 && !IsLegacy())
    {
        // Every index below the target count is declared, even one that no fragment writes. Legacy
        // pixel shaders declare none and use the built-in outputs chosen in PrintTarget.
        for (int32_t i = 0; i < targetCount; ++i)
        {
            text << "out vec4 r" << i << ";\n";
            bindings->targets.push_back({"r" + std::to_string(i), i});
        }
    }
    PrintUniforms(*bindings);
    PrintSamplers();
    for (const ptr<SamplerNode>& sampler : SamplersBySlot(false))
        bindings->samplers.push_back({samplerPrefix + std::to_string(sampler->GetSlot()), sampler->GetSlot()});
    // GLSL needs a function declared before its first use, so these precede main.
    PrintClipFunctions();

    text << "void main()\n{\n";
    PrintStatements();
    text << "}\n";
    return new GlslSource(StringToFile(text.str()), bindings);
}

void GlslGeneratorInstance::PrintDataType(DataType type)
{
    constexpr const char* Names[] = {"float", "vec2", "vec3",  "vec4",  "mat3",  "mat4", "uint",  "uvec2", "uvec3",
                                     "uvec4", "int",  "ivec2", "ivec3", "ivec4", "bool", "bvec2", "bvec3", "bvec4"};
    auto value = int32_t(type);
    if (value < 0 || value > 17)
        throw new Exception("Unknown data type");
    // Unsigned types move to the signed entry with as many components: uvec3 at index 8 plus 4
    // gives ivec3 at 12.
    if (IsLegacy() && type >= DataType::Uint && type <= DataType::Uint4)
        value += int32_t(DataType::Int) - int32_t(DataType::Uint);
    text << Names[value];
}

void GlslGeneratorInstance::PrintInterpolation(DataType type)
{
    // GLSL 3.30 refuses integer interpolants that are not flat in both stages.
    if (!IsLegacy() && IsInteger(type))
        text << "flat ";
}

std::string GlslGeneratorInstance::UniformName(const UniformNode& uniform) const
{
    return uniformPrefix + std::to_string(uniform.GetGroup()->GetSlot()) + "_" + std::to_string(uniform.GetOffset());
}

void GlslGeneratorInstance::PrintUniforms(GlShaderBindings& bindings)
{
    std::vector<UniformEntry> prepared = PrepareUniforms();
    // Each turn takes one run of entries that share a group, so the entries of a group must be
    // adjacent, or its block would be written twice.
    for (size_t first = 0; first < prepared.size();)
    {
        const ptr<UniformGroup>& group = prepared[first].group;
        int32_t slot = group->GetSlot();
        std::string blockName = blockPrefix + std::to_string(slot);
        if (uniformBuffersSupported)
            text << "layout(std140) uniform " << blockName << "\n{\n";
        // The first byte after the members written so far.
        int32_t position = 0;
        size_t next = first;
        for (; next < prepared.size() && prepared[next].group == group; ++next)
        {
            const UniformNode& uniform = *prepared[next].uniform;
            int32_t offset = uniform.GetOffset();
            int32_t size = DataTypes::GetSize(uniform.GetDataType());
            int32_t count = uniform.GetCount();
            // The filler below advances in steps of 4 and could not land on any other offset.
            if (offset % 4 != 0)
                throw new Exception("Wrong variable offset: should be on 4-byte boundary");
            if (uniformBuffersSupported)
            {
                // One float per 4 bytes: a wider filler would be aligned by std140 and shift what follows.
                for (; position < offset; position += 4)
                    text << "\tfloat dump" << slot << "_" << position << "_1;\n";
                // Position differs from the offset here only if the previous variable runs past
                // it, so overlapping and repeated offsets are refused too. After a float at 0, a
                // float4 at 16 gets fillers at 4, 8 and 12, while a float4 at 8 fails, as 8 is not
                // a multiple of 16.
                if (position != offset || offset % Std140Alignment(uniform.GetDataType(), count) != 0)
                    throw new Exception("Variable can't be placed at its offset in std140 block");
                text << "\t";
            }
            else
            {
                text << "uniform ";
                bindings.uniforms.push_back({uniform.GetDataType(), count, slot, offset, UniformName(uniform)});
            }
            PrintDataType(uniform.GetDataType());
            text << " " << UniformName(uniform);
            if (count > 1)
            {
                text << "[" << count << "]";
                // Under std140 a smaller element would still take 16 bytes, and size times count
                // would fall short of the real end. Three float4 at offset 16 end at 16 + 48 = 64.
                if (size % 16 != 0)
                    throw new Exception("Size of element of array should be multiply of vec4 size");
            }
            text << ";\n";
            position = offset + size * count;
            if (uniformBuffersSupported)
                bindings.uniformBlocks.push_back({blockName, slot});
        }
        if (uniformBuffersSupported)
            text << "};\n";
        first = next;
    }
    auto byName = [](const GlShaderBindings::Binding& a, const GlShaderBindings::Binding& b)
    { return a.name < b.name; };
    auto sameName = [](const GlShaderBindings::Binding& a, const GlShaderBindings::Binding& b)
    { return a.name == b.name; };
    // The loop adds one entry per variable, and std::unique drops only adjacent equals, so sorting
    // by name comes first: UBp0, UBp1, UBp0 ends as UBp0, UBp1.
    std::stable_sort(bindings.uniformBlocks.begin(), bindings.uniformBlocks.end(), byName);
    bindings.uniformBlocks.erase(std::unique(bindings.uniformBlocks.begin(), bindings.uniformBlocks.end(), sameName),
                                 bindings.uniformBlocks.end());
}

void GlslGeneratorInstance::PrintSamplers()
{
    constexpr const char* Dimensions[] = {"1D", "2D", "3D", "Cube"};
    for (const ptr<SamplerNode>& sampler : SamplersBySlot(false))
    {
        // Only the scalar family picks the sampler kind; PrintSample applies the component count.
        // A Uint4 2D sampler in slot 3 of a pixel shader becomes usampler2D sp3, or isampler2D in
        // the legacy form. Bool and matrix types raise.
        DataType type = sampler->GetValueType();
        const char* prefix;
        if (type >= DataType::Float && type <= DataType::Float4)
            prefix = "";
        else if (type >= DataType::Uint && type <= DataType::Uint4)
            prefix = IsLegacy() ? "i" : "u";
        else if (type >= DataType::Int && type <= DataType::Int4)
            prefix = "i";
        else
            throw new Exception("Invalid sampler value type");
        int32_t coordType = sampler->GetCoordType();
        if (coordType < 0 || coordType > 3)
            throw new Exception("Invalid sampler coord type");
        text << "uniform " << prefix << "sampler" << Dimensions[coordType] << " " << samplerPrefix << sampler->GetSlot()
             << ";\n";
    }
}

void GlslGeneratorInstance::PrintClipFunctions()
{
    // GLSL has no clip(): each value type a clip action uses gets one that discards the pixel.
    std::set<DataType> types;
    // The set keeps one entry per type, since two functions with the same parameter type would
    // clash; those for different types are overloads of one name.
    for (const ptr<Node>& node : nodes)
    {
        auto* action = dynamic_cast<const ActionNode*>(node.get());
        if (action && action->GetAction() == ActionNode::Clip)
            types.insert(action->GetArgument(0)->GetValueType());
    }
    for (DataType type : types)
    {
        text << "void clip(";
        PrintDataType(type);
        text << " x)\n{\n\tif (";
        // A float is compared directly because lessThan takes only vectors. For vec3 the test is
        // any(lessThan(x, vec3(0.0))), so a single negative component discards the pixel, while
        // zero does not.
        if (type == DataType::Float)
        {
            text << "x < 0.0";
        }
        else
        {
            text << "any(lessThan(x, ";
            PrintDataType(type);
            text << "(0.0)))";
        }
        text << ")\n\t\tdiscard;\n}\n";
    }
}

const char* GlslGeneratorInstance::FloatSuffix() const
{
    return "";
}

void GlslGeneratorInstance::PrintAttribute(const AttributeNode& node)
{
    DataType type = node.GetValueType();
    int32_t index = node.GetElement()->GetIndex();
    if (IsLegacy() && IsInteger(type))
    {
        PrintDataType(DataTypes::MakeVector(DataType::Int, DataTypes::GetVectorDimensions(type)));
        text << "(a" << index << ")";
    }
    else
    {
        text << "a" << index;
    }
}

void GlslGeneratorInstance::PrintUniformName(const UniformNode& uniform)
{
    text << UniformName(uniform);
}

void GlslGeneratorInstance::PrintConversion(const ConversionNode& node)
{
    PrintDataType(node.GetValueType());
    text << "(";
    PrintNode(node.GetValue().get());
    text << ")";
}

const char* GlslGeneratorInstance::InterpolantPrefix() const
{
    return "v";
}

const char* GlslGeneratorInstance::PositionName() const
{
    return "gl_Position";
}

void GlslGeneratorInstance::PrintTarget(const FragmentNode& node)
{
    // The names match the outputs declared in Run. A legacy shader may not write both built-ins,
    // so the shader's target count decides and not this node's target: with two targets, target 0
    // goes to gl_FragData[0].
    if (!IsLegacy())
        text << "\tr" << node.GetTarget();
    else if (targetCount < 2)
        text << "gl_FragColor";
    else
        text << "gl_FragData[" << node.GetTarget() << "]";
}

// Writes the operations that need their own GLSL form and returns true; on false nothing has been
// written and the operation is left to the caller.
bool GlslGeneratorInstance::PrintSpecialOperation(const OperationNode& node)
{
    switch (node.GetOperation())
    {
    case OperationCode::InstanceIndex:
        text << "uint(gl_InstanceID)";
        return true;
    case OperationCode::ScreenToTexture:
        // Maps -1..1 to 0..1 on both axes without turning y over: -1 gives -0.5 + 0.5 = 0, and 1
        // gives 1.
        PrintNode(node.GetA().get());
        text << " * vec2(0.5, 0.5) + vec2(0.5, 0.5)";
        return true;
    case OperationCode::MatrixMultiply:
        PrintNode(node.GetA().get());
        text << " * ";
        PrintNode(node.GetB().get());
        return true;
    case OperationCode::Saturate:
        text << "clamp(";
        PrintNode(node.GetA().get());
        text << ", 0.0, 1.0)";
        return true;
    default:
        return false;
    }
}

const char* GlslGeneratorInstance::VectorPrefix() const
{
    return "vec";
}

const char* GlslGeneratorInstance::FunctionName(int32_t index) const
{
    // Matrix products and saturation are written as operators and clamps instead.
    constexpr const char* Functions[] = {"dot", "cross", nullptr, "length", "normalize", "mix",  "pow", "min",
                                         "max", "abs",   "sqrt",  "sin",    "cos",       "atan", "exp", "exp2",
                                         "log", nullptr, "dFdx",  "dFdy",   "floor",     "ceil", "mod"};
    // The index is not checked: it must be 0 to 22, and the null entries at 2 and 17 must already
    // have been handled by PrintSpecialOperation.
    return Functions[index];
}

void GlslGeneratorInstance::PrintSample(const SampleNode& node)
{
    std::string sampler = samplerPrefix + std::to_string(node.GetSampler()->GetSlot());
    const char* offsetSuffix = node.GetOffset() ? "Offset" : "";
    // The offset goes after the lod or the gradients but before the bias, so each branch calls
    // this at the place its function expects.
    auto printOffset = [&]
    {
        if (node.GetOffset())
        {
            text << ", ";
            PrintNode(node.GetOffset().get());
        }
    };
    // Lod wins over bias and bias over gradients; a lone gradient is ignored and gives a plain
    // sample.
    if (node.GetLod())
    {
        text << "textureLod" << offsetSuffix << "(" << sampler << ", ";
        PrintNode(node.GetCoords().get());
        text << ", ";
        PrintNode(node.GetLod().get());
        printOffset();
    }
    else if (node.GetBias())
    {
        text << "texture" << offsetSuffix << "(" << sampler << ", ";
        PrintNode(node.GetCoords().get());
        printOffset();
        text << ", ";
        PrintNode(node.GetBias().get());
    }
    else if (node.GetGradX() && node.GetGradY())
    {
        text << "textureGrad" << offsetSuffix << "(" << sampler << ", ";
        PrintNode(node.GetCoords().get());
        text << ", ";
        PrintNode(node.GetGradX().get());
        text << ", ";
        PrintNode(node.GetGradY().get());
        printOffset();
    }
    else
    {
        text << (IsLegacy() ? "texture2D" : "texture") << offsetSuffix << "(" << sampler << ", ";
        PrintNode(node.GetCoords().get());
        printOffset();
    }
    text << ")";
    // These texture functions return four components, so a narrower value type is cut to its own
    // count: 2 appends .xy and 4 appends nothing.
    int32_t components = DataTypes::GetVectorDimensions(node.GetValueType());
    if (components < 4)
        text << "." << std::string_view("xyzw").substr(0, size_t(components));
}
} // namespace Corvane::Graphics::Shaders

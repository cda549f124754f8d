/*
 * Turns a shader graph into HLSL and returns it with its entry point, profile and masks of the
 * constant buffer and sampler slots in use. Run registers the graph, writes the input and output
 * structs, the constant buffers and the samplers, and then an entry function in which the
 * inherited statement printer fills the output struct. The printing overrides refer to the struct
 * variables a, v and r by fixed names, which must agree with the Stages table.
 */
#include "engine/graphics/shaders/Hlsl11GeneratorInstance.h"

#include "engine/base/Exception.h"
#include "engine/base/StringConversions.h"
#include "engine/graphics/AttributeLayout.h"
#include "engine/graphics/dx11/Hlsl11Source.h"
#include "engine/graphics/shaders/ConversionNode.h"
#include "engine/graphics/shaders/FragmentNode.h"
#include "engine/graphics/shaders/SampleNode.h"

#include <utility>

namespace Corvane::Graphics::Shaders
{
namespace
{
struct StageNames
{
    const char* entry;
    const char* input;
    const char* inputVariable;
    const char* output;
    const char* outputVariable;
    const char* profile;
};

// Indexed by shader type. V is both the vertex output and the pixel input, and its variable is v
// in both rows, which lets InterpolantPrefix return one string for either stage.
constexpr StageNames Stages[] = {
    {"VS", "A", "a", "V", "v", "vs_4_0"},
    {"PS", "V", "v", "R", "r", "ps_4_0"},
};

const char* TextureKind(int32_t coordType)
{
    constexpr const char* Kinds[] = {"Texture1D", "Texture2D", "Texture3D", "TextureCube"};
    if (coordType < 0 || coordType > 3)
        throw new Exception("Invalid sampler coord type");
    return Kinds[coordType];
}
} // namespace

ptr<Hlsl11Source> Hlsl11GeneratorInstance::Run()
{
    RegisterNode(root.get());
    // The entry function declares the instance index parameter only when the graph reads it, so
    // the nodes are searched before the signature is written.
    for (const ptr<Node>& node : nodes)
    {
        auto* operation = dynamic_cast<const OperationNode*>(node.get());
        if (operation && operation->GetOperation() == OperationCode::InstanceIndex)
            instanceIndexUsed = true;
    }
    // Must pass before the lookup in Stages, which has two rows.
    if (shaderType != 0 && shaderType != 1)
        throw new Exception("Unknown shader type");
    const StageNames& names = Stages[shaderType];

    if (shaderType == 0)
    {
        std::vector<std::pair<DataType, int32_t>> members;
        for (const ptr<AttributeNode>& attribute : AttributesByIndex())
            members.emplace_back(attribute->GetValueType(), attribute->GetElement()->GetIndex());
        PrintStruct("A", "a", members, false);
        members.clear();
        for (const ptr<InterpolateNode>& write : InterpolatesByIndex(true))
            members.emplace_back(write->GetDataType(), write->GetIndex());
        PrintStruct("V", "v", members, true);
    }
    else
    {
        std::vector<std::pair<DataType, int32_t>> members;
        for (const ptr<TransformedNode>& read : TransformedByIndex(true))
            members.emplace_back(read->GetValueType(), read->GetIndex());
        PrintStruct("V", "v", members, false);
        text << "struct R\n{\n";
        for (int32_t i = 0; i < targetCount; ++i)
            text << "\tfloat4 r" << i << " : SV_Target" << i << ";\n";
        text << "};\n";
    }
    PrintConstantBuffers();
    PrintSamplers();

    text << names.output << " " << names.entry << "(" << names.input << " " << names.inputVariable;
    if (instanceIndexUsed)
        text << ", uint sI : SV_InstanceID";
    text << ")\n{\n\t" << names.output << " " << names.outputVariable << ";\n";
    PrintStatements();
    text << "\treturn " << names.outputVariable << ";\n}\n";

    int32_t uniformBufferMask = 0;
    // One bit per used slot: slots 0 and 3 give 1 + 8 = 9, and a repeated slot changes nothing.
    // The modulus keeps the shift within 32 bits, so slot 33 sets the same bit as slot 1.
    for (const UniformEntry& entry : uniforms)
        uniformBufferMask |= int32_t(1u << (uint32_t(entry.group->GetSlot()) % 32));
    int32_t samplerMask = 0;
    for (const ptr<SamplerNode>& sampler : samplers)
        samplerMask |= int32_t(1u << (uint32_t(sampler->GetSlot()) % 32));
    return new Hlsl11Source(StringToFile(text.str()), names.entry, names.profile, uniformBufferMask, samplerMask);
}

void Hlsl11GeneratorInstance::PrintDataType(DataType type)
{
    constexpr const char* Names[] = {"float", "float2", "float3", "float4", "float3x3", "float4x4",
                                     "uint",  "uint2",  "uint3",  "uint4",  "int",      "int2",
                                     "int3",  "int4",   "bool",   "bool2",  "bool3",    "bool4"};
    auto value = int32_t(type);
    if (value < 0 || value > 17)
        throw new Exception("Unknown data type");
    text << Names[value];
}

void Hlsl11GeneratorInstance::PrintStruct(const char* name, const char* member,
                                          const std::vector<std::pair<DataType, int32_t>>& members, bool withPosition)
{
    text << "struct " << name << "\n{\n";
    // The semantic comes from the index alone, so a vertex output and a pixel input with the same
    // index are linked.
    for (const auto& [type, index] : members)
    {
        text << "\t";
        PrintDataType(type);
        text << " " << member << index << " : " << GetAttributeName(index) << ";\n";
    }
    // The position goes last so that the interpolants can take the same registers as in the pixel
    // stage's V, which has no position member.
    if (withPosition)
        text << "\tfloat4 vTP : SV_Position;\n";
    text << "};\n";
}

void Hlsl11GeneratorInstance::PrintConstantBuffers()
{
    std::vector<UniformEntry> prepared = PrepareUniforms();
    // Each turn takes one run of entries that share a group; if a group's entries were not
    // adjacent, its cbuffer would be declared twice.
    for (size_t first = 0; first < prepared.size();)
    {
        const ptr<UniformGroup>& group = prepared[first].group;
        int32_t slot = group->GetSlot();
        text << "cbuffer CB" << slot << " : register(b" << slot << ")\n{\n";
        size_t next = first;
        for (; next < prepared.size() && prepared[next].group == group; ++next)
        {
            const UniformNode& uniform = *prepared[next].uniform;
            int32_t offset = uniform.GetOffset();
            int32_t size = DataTypes::GetSize(uniform.GetDataType());
            // packoffset can name nothing finer than a 4-byte component.
            if (offset % 4 != 0)
                throw new Exception("Wrong variable offset: should be on 4-byte boundary");
            text << "\t";
            PrintDataType(uniform.GetDataType());
            text << " u" << slot << "_" << offset;
            if (uniform.GetCount() > 1)
            {
                text << "[" << uniform.GetCount() << "]";
                // HLSL starts each array element on a new 16-byte register, so smaller elements
                // would not lie at multiples of their size.
                if (size % 16 != 0)
                    throw new Exception("Size of element of array should be multiply of vec4 size");
            }
            // packoffset states the place outright, so gaps need no filler members. Offset 20
            // becomes c1.y: 20 / 16 = 1 and (20 / 4) % 4 = 1.
            text << " : packoffset(c" << offset / 16;
            if (offset % 16 != 0)
            {
                // A float3 at offset 20 fits, as 4 + 12 = 16, but a float4 there would reach 20
                // and is refused. At a register start the test is skipped, so matrices and arrays
                // may span several registers.
                if (offset % 16 + size > 16)
                    throw new Exception("Variable should not intersect a register boundary");
                text << "."
                     << "xyzw"[(offset / 4) % 4];
            }
            text << ");\n";
        }
        text << "};\n";
        first = next;
    }
}

void Hlsl11GeneratorInstance::PrintSamplers()
{
    for (const ptr<SamplerNode>& sampler : SamplersBySlot(true))
    {
        int32_t slot = sampler->GetSlot();
        // Texture and sampler state share the slot number, so t3 is sampled with s3; PrintSample
        // counts on it.
        text << TextureKind(sampler->GetCoordType()) << "<";
        PrintDataType(sampler->GetValueType());
        text << "> t" << slot << " : register(t" << slot << ");\n";
        text << "SamplerState s" << slot << " : register(s" << slot << ");\n";
    }
}

const char* Hlsl11GeneratorInstance::FloatSuffix() const
{
    return "f";
}

void Hlsl11GeneratorInstance::PrintAttribute(const AttributeNode& node)
{
    text << "a.a" << node.GetElement()->GetIndex();
}

void Hlsl11GeneratorInstance::PrintUniformName(const UniformNode& uniform)
{
    text << "u" << uniform.GetGroup()->GetSlot() << "_" << uniform.GetOffset();
}

void Hlsl11GeneratorInstance::PrintConversion(const ConversionNode& node)
{
    text << "(";
    PrintDataType(node.GetValueType());
    text << ")";
    PrintNode(node.GetValue().get());
}

const char* Hlsl11GeneratorInstance::InterpolantPrefix() const
{
    return "v.v";
}

const char* Hlsl11GeneratorInstance::PositionName() const
{
    return "v.vTP";
}

void Hlsl11GeneratorInstance::PrintTarget(const FragmentNode& node)
{
    text << "\tr.r" << node.GetTarget();
}

bool Hlsl11GeneratorInstance::PrintSpecialOperation(const OperationNode& node)
{
    switch (node.GetOperation())
    {
    case OperationCode::InstanceIndex:
        text << "sI";
        return true;
    case OperationCode::ScreenToTexture:
        // Maps -1..1 to 0..1 and turns y over, since Direct3D texture coordinates run down from
        // the top: y = 1 gives -0.5 + 0.5 = 0.
        PrintNode(node.GetA().get());
        text << " * float2(0.5f, -0.5f) + float2(0.5f, 0.5f)";
        return true;
    default:
        return false;
    }
}

const char* Hlsl11GeneratorInstance::VectorPrefix() const
{
    return "float";
}

const char* Hlsl11GeneratorInstance::FunctionName(int32_t index) const
{
    // The index must be 0 to 22 and is not checked. mul and saturate are ordinary functions in
    // HLSL, so PrintSpecialOperation leaves them to this table.
    constexpr const char* Functions[] = {"dot", "cross",    "mul",  "length", "normalize", "lerp",  "pow", "min",
                                         "max", "abs",      "sqrt", "sin",    "cos",       "atan2", "exp", "exp2",
                                         "log", "saturate", "ddx",  "ddy",    "floor",     "ceil",  "fmod"};
    return Functions[index];
}

void Hlsl11GeneratorInstance::PrintSample(const SampleNode& node)
{
    int32_t slot = node.GetSampler()->GetSlot();
    text << "t" << slot;
    // Lod wins over bias and bias over gradients, and gradients count only as a pair; otherwise
    // the plain Sample is used.
    if (node.GetLod())
    {
        text << ".SampleLevel(s" << slot << ", ";
        PrintNode(node.GetCoords().get());
        text << ", ";
        PrintNode(node.GetLod().get());
    }
    else if (node.GetBias())
    {
        text << ".SampleBias(s" << slot << ", ";
        PrintNode(node.GetCoords().get());
        text << ", ";
        PrintNode(node.GetBias().get());
    }
    else if (node.GetGradX() && node.GetGradY())
    {
        text << ".SampleGrad(s" << slot << ", ";
        PrintNode(node.GetCoords().get());
        text << ", ";
        PrintNode(node.GetGradX().get());
        text << ", ";
        PrintNode(node.GetGradY().get());
    }
    else
    {
        text << ".Sample(s" << slot << ", ";
        PrintNode(node.GetCoords().get());
    }
    // The offset is the last argument in all four methods, so one append serves every branch: slot
    // 3 with lod and offset gives t3.SampleLevel(s3, coords, lod, offset). No swizzle follows, as
    // the texture's declared element type already sets the component count.
    if (node.GetOffset())
    {
        text << ", ";
        PrintNode(node.GetOffset().get());
    }
    text << ")";
}
} // namespace Corvane::Graphics::Shaders

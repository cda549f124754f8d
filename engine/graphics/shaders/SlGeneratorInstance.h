#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/DataType.h"
#include "engine/graphics/shaders/AttributeNode.h"
#include "engine/graphics/shaders/InterpolateNode.h"
#include "engine/graphics/shaders/Node.h"
#include "engine/graphics/shaders/OperationNode.h"
#include "engine/graphics/shaders/SamplerNode.h"
#include "engine/graphics/shaders/TransformedNode.h"
#include "engine/graphics/shaders/UniformGroup.h"
#include "engine/graphics/shaders/UniformNode.h"

#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace Corvane::Graphics::Shaders
{
class ConversionNode;
class FragmentNode;
class SampleNode;

// The part of one generation both shading languages share: the graph in dependency order with node
// numbers, what the shader declares, and the common forms of temporaries. Lives for one generation.
class SlGeneratorInstance
{
public:
    SlGeneratorInstance(const ptr<Node>& root, int32_t shaderType);
    virtual ~SlGeneratorInstance() = default;
    SlGeneratorInstance(const SlGeneratorInstance&) = delete;
    SlGeneratorInstance& operator=(const SlGeneratorInstance&) = delete;

protected:
    struct UniformEntry
    {
        ptr<UniformGroup> group;
        ptr<UniformNode> uniform;
    };

    // The language's name of a data type.
    virtual void PrintDataType(DataType type) = 0;
    // What follows a float constant's digits.
    virtual const char* FloatSuffix() const = 0;
    // The read of an attribute, a uniform's name, and a conversion of a value to another type.
    virtual void PrintAttribute(const AttributeNode& node) = 0;
    virtual void PrintUniformName(const UniformNode& uniform) = 0;
    virtual void PrintConversion(const ConversionNode& node) = 0;
    // An operation the language writes its own way; false for the others.
    virtual bool PrintSpecialOperation(const OperationNode& node) = 0;
    // The name of the float vector types without the dimension.
    virtual const char* VectorPrefix() const = 0;
    // The function named by the operation code, counted from OperationCode::Dot.
    virtual const char* FunctionName(int32_t index) const = 0;
    virtual void PrintSample(const SampleNode& node) = 0;
    // What stands before an interpolant's index, read or written.
    virtual const char* InterpolantPrefix() const = 0;
    // What the vertex position is written to.
    virtual const char* PositionName() const = 0;
    // The pixel output's left side, before " = ".
    virtual void PrintTarget(const FragmentNode& node) = 0;

    // Numbers every node reachable from the node, children first, a shared node once, and collects
    // the declarations.
    void RegisterNode(Node* node);
    // "_" and the node's number.
    void PrintNode(const Node* node);
    void PrintDeclaration(int32_t number);
    void PrintDeclarationAssignment(int32_t number);
    // Every registered node's statement in order; uniform, sampler and sequence nodes write nothing.
    void PrintStatements();
    // Fixed notation with 10 decimals; non-finite values raise "Float constant is not finite".
    void PrintFloat(float value);
    // The operands' temporaries, separated by ", ".
    void PrintOperands(const OperationNode& node);
    // a, then " + ", " - ", " * ", " / ", " < ", " <= ", " == " or " != ", then b; false for other codes.
    bool PrintInfix(const OperationNode& node);

    // The expression of a value node's temporary, after "type _N = ".
    void PrintValue(const ValueNode& node);
    // The statement of an interpolant write, action or pixel output, without ";\n".
    void PrintStatement(const Node& node);
    // Infix and special forms, a negation, a vector construction or a function call.
    void PrintOperation(const OperationNode& node);

    // Sorted by group slot and offset, repeats removed.
    std::vector<UniformEntry> PrepareUniforms() const;
    // One entry per element index, ascending.
    std::vector<ptr<AttributeNode>> AttributesByIndex() const;
    // One entry per interpolant index, in registration order, or ascending when sorted; an index used with
    // two data types raises "Interpolant is used with two data types".
    std::vector<ptr<TransformedNode>> TransformedByIndex(bool sorted) const;
    std::vector<ptr<InterpolateNode>> InterpolatesByIndex(bool sorted) const;
    // One entry per slot, likewise; a slot declared twice differently raises "Sampler slot is declared twice".
    std::vector<ptr<SamplerNode>> SamplersBySlot(bool sorted) const;

    int32_t GetNumber(const Node* node) const { return numbers.at(node); }

    ptr<Node> root;
    int32_t shaderType;
    std::ostringstream text;
    std::vector<ptr<Node>> nodes;
    std::vector<ptr<AttributeNode>> attributes;
    std::vector<UniformEntry> uniforms;
    std::vector<ptr<SamplerNode>> samplers;
    std::vector<ptr<TransformedNode>> transformed;
    std::vector<ptr<InterpolateNode>> interpolates;
    int32_t targetCount = 0;

private:
    // Collects what the node declares; its children in order.
    std::vector<Node*> RegisterChildren(Node* node);

    std::set<const Node*> visiting;
    std::map<const Node*, int32_t> numbers;
};
} // namespace Corvane::Graphics::Shaders

/*
 * Turns a shader graph into the statements of a shader body, leaving the language's own spellings
 * to virtual hooks. RegisterNode must run first: it numbers the nodes with children before parents
 * and collects attributes, uniforms, samplers and interpolants on the way. PrintStatements then
 * walks the nodes in that order, so each temporary is declared before it is used, and operands
 * appear only as temporary names. The list functions at the end reduce what was collected to what
 * a shader can declare, and raise on conflicting uses.
 */
#include "engine/graphics/shaders/SlGeneratorInstance.h"

#include "engine/base/Exception.h"
#include "engine/graphics/shaders/ActionNode.h"
#include "engine/graphics/shaders/ConversionNode.h"
#include "engine/graphics/shaders/FloatConstNode.h"
#include "engine/graphics/shaders/FragmentNode.h"
#include "engine/graphics/shaders/IntConstNode.h"
#include "engine/graphics/shaders/ReadUniformArrayNode.h"
#include "engine/graphics/shaders/ReadUniformNode.h"
#include "engine/graphics/shaders/SampleNode.h"
#include "engine/graphics/shaders/SequenceNode.h"
#include "engine/graphics/shaders/SwizzleNode.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>

namespace Corvane::Graphics::Shaders
{
namespace
{
// The node as the class its type names; a node of a foreign class is refused like an unknown type.
template <typename T> T& As(Node* node)
{
    // A null node fails the cast too and raises the same error.
    auto* typed = dynamic_cast<T*>(node);
    if (!typed)
        throw new Exception("Unknown node type");
    return *typed;
}

// Entries with one key each, the first kept; equal keys of different kinds raise the message.
template <typename T, typename Key, typename Kind>
std::vector<ptr<T>> UniqueBy(const std::vector<ptr<T>>& list, bool sorted, Key key, Kind kind, const char* message)
{
    // The linear search keeps first-seen order, which a set would lose: keys 2, 0, 2 give 2, 0, or
    // 0, 2 when sorted.
    std::vector<ptr<T>> unique;
    for (const ptr<T>& entry : list)
    {
        auto same =
            std::find_if(unique.begin(), unique.end(), [&](const ptr<T>& kept) { return key(*kept) == key(*entry); });
        if (same == unique.end())
            unique.push_back(entry);
        else if (kind(**same) != kind(*entry))
            throw new Exception(message);
    }
    if (sorted)
        std::stable_sort(unique.begin(), unique.end(),
                         [&](const ptr<T>& a, const ptr<T>& b) { return key(*a) < key(*b); });
    return unique;
}

// Decides whether a node gets a temporary. Each kind listed here needs a case in PrintValue, and
// its class must derive from ValueNode, or printing raises.
bool IsValueType(NodeType type)
{
    switch (type)
    {
    case NodeType::FloatConst:
    case NodeType::IntConst:
    case NodeType::Attribute:
    case NodeType::ReadUniform:
    case NodeType::ReadUniformArray:
    case NodeType::Transformed:
    case NodeType::Swizzle:
    case NodeType::Operation:
    case NodeType::Sample:
    case NodeType::Conversion:
        return true;
    default:
        return false;
    }
}
} // namespace

SlGeneratorInstance::SlGeneratorInstance(const ptr<Node>& root, int32_t shaderType) : root(root), shaderType(shaderType)
{
    // The classic locale keeps the decimal point a dot and integers free of grouping marks,
    // whatever the global locale is. With the fixed format, 0.5 is written as 0.5000000000.
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(10);
}

// Depth first with a stack of its own, so graphs of any depth need no stack per node: a node is numbered
// after its children, in the order they are listed.
void SlGeneratorInstance::RegisterNode(Node* root)
{
    // One node whose children are still being worked through; next is the index of the child to
    // enter.
    struct Visit
    {
        Node* node;
        std::vector<Node*> children;
        size_t next;
    };
    std::vector<Visit> stack;
    auto enter = [&](Node* node)
    {
        if (!node)
            throw new Exception("Node is missing");
        // The set visiting also keeps finished nodes, while numbers holds only finished ones. A
        // node in both is shared and already done; a node in visiting alone is still on the stack,
        // so it has been reached from its own descendants.
        if (visiting.count(node))
        {
            if (numbers.count(node))
                return;
            throw new Exception("Node cyclic dependency");
        }
        visiting.insert(node);
        auto type = int32_t(node->GetType());
        // Checked before RegisterChildren, whose switch has no default and would treat an unknown
        // kind as a node without children.
        if (type < 0 || type > 15)
            throw new Exception("Unknown node type");
        stack.push_back({node, RegisterChildren(node), 0});
    };
    enter(root);
    while (!stack.empty())
    {
        Visit& top = stack.back();
        if (top.next < top.children.size())
        {
            // The index moves on before the call, and top isn't used after it: enter may push to
            // the stack, which can reallocate it and leave the reference dangling.
            enter(top.children[top.next++]);
            continue;
        }
        // The number is the node's position in nodes, which lets PrintDeclaration find a node by
        // its number. A swizzle of a uniform read gives uniform 0, read 1, swizzle 2.
        numbers[top.node] = int32_t(nodes.size());
        nodes.push_back(top.node);
        stack.pop_back();
    }
}

// Runs once per node, since RegisterNode enters a shared node a single time, so the lists hold no
// node twice. The order of the children decides the order of their statements. A null child is
// passed on and raises "Node is missing" when entered.
std::vector<Node*> SlGeneratorInstance::RegisterChildren(Node* node)
{
    std::vector<Node*> children;
    switch (node->GetType())
    {
    case NodeType::FloatConst:
    case NodeType::IntConst:
        break;
    case NodeType::Attribute:
        if (shaderType != 0)
            throw new Exception("Only vertex shader can have attribute nodes");
        attributes.push_back(&As<AttributeNode>(node));
        break;
    case NodeType::Uniform:
    {
        auto& uniform = As<UniformNode>(node);
        // The group is kept beside the uniform because PrepareUniforms sorts by the group's slot
        // first.
        uniforms.push_back({uniform.GetGroup(), &uniform});
        break;
    }
    case NodeType::Sampler:
        samplers.push_back(&As<SamplerNode>(node));
        break;
    case NodeType::ReadUniform:
        children.push_back(As<ReadUniformNode>(node).GetUniform().get());
        break;
    case NodeType::ReadUniformArray:
    {
        auto& read = As<ReadUniformArrayNode>(node);
        children.push_back(read.GetUniform().get());
        children.push_back(read.GetIndex().get());
        break;
    }
    case NodeType::Transformed:
        transformed.push_back(&As<TransformedNode>(node));
        break;
    case NodeType::Interpolate:
    {
        auto& write = As<InterpolateNode>(node);
        interpolates.push_back(&write);
        children.push_back(write.GetValue().get());
        break;
    }
    case NodeType::Sequence:
    {
        auto& sequence = As<SequenceNode>(node);
        // First is pushed before second, so its statements come out earlier; a value both share is
        // written once, with the first.
        children.push_back(sequence.GetFirst().get());
        children.push_back(sequence.GetSecond().get());
        break;
    }
    case NodeType::Swizzle:
        children.push_back(As<SwizzleNode>(node).GetValue().get());
        break;
    case NodeType::Operation:
    {
        auto& operation = As<OperationNode>(node);
        for (int32_t i = 0; i < operation.GetCount(); ++i)
            children.push_back(operation.GetArgument(i).get());
        break;
    }
    case NodeType::Action:
    {
        auto& action = As<ActionNode>(node);
        for (int32_t i = 0; i < action.GetCount(); ++i)
            children.push_back(action.GetArgument(i).get());
        break;
    }
    case NodeType::Sample:
    {
        auto& sample = As<SampleNode>(node);
        children.push_back(sample.GetSampler().get());
        children.push_back(sample.GetCoords().get());
        // Absent operands are null and must be left out here, as RegisterNode refuses a null
        // child.
        for (const ptr<ValueNode>* optional :
             {&sample.GetLod(), &sample.GetBias(), &sample.GetGradX(), &sample.GetGradY(), &sample.GetOffset()})
        {
            if (*optional)
                children.push_back(optional->get());
        }
        break;
    }
    case NodeType::Fragment:
    {
        if (shaderType != 1)
            throw new Exception("Only pixel shader can do fragment output");
        auto& fragment = As<FragmentNode>(node);
        // Highest target plus one, not the number of outputs: targets 0 and 2 give 3.
        targetCount = std::max(targetCount, fragment.GetTarget() + 1);
        children.push_back(fragment.GetValue().get());
        break;
    }
    case NodeType::Conversion:
        children.push_back(As<ConversionNode>(node).GetValue().get());
        break;
    }
    return children;
}

// The node must be registered: the lookup throws std::out_of_range for one without a number.
void SlGeneratorInstance::PrintNode(const Node* node)
{
    text << "_" << GetNumber(node);
}

void SlGeneratorInstance::PrintDeclaration(int32_t number)
{
    text << "\t";
    PrintDataType(As<ValueNode>(nodes[size_t(number)].get()).GetValueType());
    text << " _" << number;
}

void SlGeneratorInstance::PrintDeclarationAssignment(int32_t number)
{
    PrintDeclaration(number);
    text << " = ";
}

// Skipped nodes still hold a number, so the temporaries have gaps: a uniform numbered 0 and its
// read numbered 1 yield only _1. Each statement's end is added here, which is why the functions
// called write none.
void SlGeneratorInstance::PrintStatements()
{
    for (size_t number = 0; number < nodes.size(); ++number)
    {
        Node* node = nodes[number].get();
        NodeType type = node->GetType();
        if (type == NodeType::Uniform || type == NodeType::Sampler || type == NodeType::Sequence)
            continue;
        if (IsValueType(type))
        {
            PrintDeclarationAssignment(int32_t(number));
            PrintValue(As<ValueNode>(node));
        }
        else
        {
            PrintStatement(*node);
        }
        text << ";\n";
    }
}

// Writes one flat expression. Operands are names of earlier temporaries, never nested expressions,
// so no parentheses are needed to keep precedence.
void SlGeneratorInstance::PrintValue(const ValueNode& node)
{
    switch (node.GetType())
    {
    case NodeType::FloatConst:
        PrintFloat(static_cast<const FloatConstNode&>(node).GetValue());
        text << FloatSuffix();
        break;
    case NodeType::IntConst:
        text << static_cast<const IntConstNode&>(node).GetValue();
        break;
    case NodeType::Attribute:
        PrintAttribute(static_cast<const AttributeNode&>(node));
        break;
    case NodeType::ReadUniform:
        PrintUniformName(*static_cast<const ReadUniformNode&>(node).GetUniform());
        break;
    case NodeType::ReadUniformArray:
    {
        const auto& read = static_cast<const ReadUniformArrayNode&>(node);
        PrintUniformName(*read.GetUniform());
        text << "[";
        PrintNode(read.GetIndex().get());
        text << "]";
        break;
    }
    case NodeType::Transformed:
        text << InterpolantPrefix() << static_cast<const TransformedNode&>(node).GetIndex();
        break;
    case NodeType::Swizzle:
    {
        const auto& swizzle = static_cast<const SwizzleNode&>(node);
        PrintNode(swizzle.GetValue().get());
        text << "." << swizzle.GetMask();
        break;
    }
    case NodeType::Operation:
        PrintOperation(static_cast<const OperationNode&>(node));
        break;
    case NodeType::Sample:
        PrintSample(static_cast<const SampleNode&>(node));
        break;
    case NodeType::Conversion:
        PrintConversion(static_cast<const ConversionNode&>(node));
        break;
    default:
        throw new Exception("Unknown node type");
    }
}

// Handles the kinds that store a value instead of yielding one. The static casts hold because
// RegisterChildren has already put all three kinds through As.
void SlGeneratorInstance::PrintStatement(const Node& node)
{
    switch (node.GetType())
    {
    case NodeType::Interpolate:
    {
        const auto& write = static_cast<const InterpolateNode&>(node);
        text << "\t" << InterpolantPrefix() << write.GetIndex() << " = ";
        PrintNode(write.GetValue().get());
        break;
    }
    case NodeType::Action:
    {
        const auto& action = static_cast<const ActionNode&>(node);
        if (action.GetAction() == ActionNode::SetPosition)
        {
            text << "\t" << PositionName() << " = ";
            PrintNode(action.GetArgument(0).get());
        }
        else if (action.GetAction() == ActionNode::Clip)
        {
            text << "\tclip(";
            PrintNode(action.GetArgument(0).get());
            text << ")";
        }
        else
        {
            throw new Exception("Invalid action type");
        }
        break;
    }
    case NodeType::Fragment:
    {
        const auto& fragment = static_cast<const FragmentNode&>(node);
        PrintTarget(fragment);
        text << " = ";
        PrintNode(fragment.GetValue().get());
        break;
    }
    default:
        throw new Exception("Unknown node type");
    }
}

// The order of the attempts matters: infix codes are settled first, then the language may claim
// any other code, and only the rest take the shared forms. InstanceIndex and ScreenToTexture have
// no shared form, so they raise "Invalid operation type" unless the language claims them. The
// constructions and function calls share the operand list at the end, while a negation returns
// before it.
void SlGeneratorInstance::PrintOperation(const OperationNode& node)
{
    if (PrintInfix(node) || PrintSpecialOperation(node))
        return;
    switch (node.GetOperation())
    {
    case OperationCode::Negate:
        text << "-";
        PrintNode(node.GetA().get());
        return;
    case OperationCode::NewFloat2:
        text << VectorPrefix() << 2;
        break;
    case OperationCode::NewFloat3:
        text << VectorPrefix() << 3;
        break;
    case OperationCode::NewFloat4:
    case OperationCode::NewFloat4FromFloat3:
    case OperationCode::NewFloat4FromAny:
        text << VectorPrefix() << 4;
        break;
    default:
    {
        auto code = int32_t(node.GetOperation());
        if (code < int32_t(OperationCode::Dot) || code > int32_t(OperationCode::Fmod))
            throw new Exception("Invalid operation type");
        // Counted from Dot, 16, so the index runs from 0 to 22 for Fmod, 38.
        text << FunctionName(code - int32_t(OperationCode::Dot));
        break;
    }
    }
    text << "(";
    PrintOperands(node);
    text << ")";
}

void SlGeneratorInstance::PrintFloat(float value)
{
    // Fixed notation cannot write NaN or infinity as shader text.
    if (!std::isfinite(value))
        throw new Exception("Float constant is not finite");
    text << double(value);
}

void SlGeneratorInstance::PrintOperands(const OperationNode& node)
{
    for (int32_t i = 0; i < node.GetCount(); ++i)
    {
        if (i > 0)
            text << ", ";
        PrintNode(node.GetArgument(i).get());
    }
}

bool SlGeneratorInstance::PrintInfix(const OperationNode& node)
{
    // In the order of the codes from Add to NotEqual: Divide is 4, and 4 - 1 picks " / ". The
    // range check below keeps the index within these eight entries.
    constexpr const char* Operators[] = {" + ", " - ", " * ", " / ", " < ", " <= ", " == ", " != "};
    auto code = int32_t(node.GetOperation());
    if (code < int32_t(OperationCode::Add) || code > int32_t(OperationCode::NotEqual))
        return false;
    PrintNode(node.GetA().get());
    text << Operators[code - int32_t(OperationCode::Add)];
    PrintNode(node.GetB().get());
    return true;
}

// Works on a copy, so the collected list stays in registration order.
std::vector<SlGeneratorInstance::UniformEntry> SlGeneratorInstance::PrepareUniforms() const
{
    std::vector<UniformEntry> prepared = uniforms;
    std::stable_sort(prepared.begin(), prepared.end(),
                     [](const UniformEntry& a, const UniformEntry& b)
                     {
                         if (a.group->GetSlot() != b.group->GetSlot())
                             return a.group->GetSlot() < b.group->GetSlot();
                         return a.uniform->GetOffset() < b.uniform->GetOffset();
                     });
    auto same = [](const UniformEntry& a, const UniformEntry& b)
    { return a.group == b.group && a.uniform == b.uniform; };
    // Removes only neighbouring repeats, so it has to follow the sort. Entries match when group
    // and uniform are the same objects, not merely when their slot and offset agree.
    prepared.erase(std::unique(prepared.begin(), prepared.end(), same), prepared.end());
    return prepared;
}

// Layouts are compared by pointer, so attributes with the same index from two layout objects raise
// even if the layouts look alike. Attributes with different indices aren't compared.
std::vector<ptr<AttributeNode>> SlGeneratorInstance::AttributesByIndex() const
{
    return UniqueBy(
        attributes, true, [](const AttributeNode& node) { return node.GetElement()->GetIndex(); },
        [](const AttributeNode& node) { return node.GetElement()->GetLayout().get(); },
        "Attributes of two layouts are read");
}

// Several read nodes may share an index; the first registered stands for them all in the result,
// provided their types agree.
std::vector<ptr<TransformedNode>> SlGeneratorInstance::TransformedByIndex(bool sorted) const
{
    return UniqueBy(
        transformed, sorted, [](const TransformedNode& node) { return node.GetIndex(); },
        [](const TransformedNode& node) { return node.GetValueType(); }, "Interpolant is used with two data types");
}

// Checks writes against writes only; the reads are checked apart in TransformedByIndex.
std::vector<ptr<InterpolateNode>> SlGeneratorInstance::InterpolatesByIndex(bool sorted) const
{
    return UniqueBy(
        interpolates, sorted, [](const InterpolateNode& node) { return node.GetIndex(); },
        [](const InterpolateNode& node) { return node.GetDataType(); }, "Interpolant is used with two data types");
}

std::vector<ptr<SamplerNode>> SlGeneratorInstance::SamplersBySlot(bool sorted) const
{
    // Value type and coordinate type are packed into one number for the comparison. Coordinate
    // types run from 0 to 3, so the factor 16 keeps the two apart: value type 2 with Coord2D gives
    // 33.
    return UniqueBy(
        samplers, sorted, [](const SamplerNode& node) { return node.GetSlot(); },
        [](const SamplerNode& node) { return int32_t(node.GetValueType()) * 16 + node.GetCoordType(); },
        "Sampler slot is declared twice");
}
} // namespace Corvane::Graphics::Shaders

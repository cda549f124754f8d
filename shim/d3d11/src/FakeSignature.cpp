/*
 * Reads just enough HLSL to find what an entry point takes and returns, and carries that through
 * the fake's bytecode as text. Source is split into tokens, the entry point's definition is
 * located, and its parameters and result are expanded into values with semantics. SignatureText
 * writes these values as lines and ReadBytecode turns them back into a signature. The remaining
 * functions compare values by semantic and type, ignoring the case of semantics.
 */
#include "FakeSignature.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace D3D11Fake
{
namespace
{
// The trailing space belongs to the mark: what follows it in the header is profile, entry and
// hash, separated by spaces.
constexpr std::string_view BytecodeMark = "FAKEDXBC ";

using Tokens = std::vector<std::string>;

bool IsWordCharacter(char c)
{
    // The cast is needed because std::isalnum is undefined for negative values, which a plain char
    // can have for non-ASCII bytes.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The first character is enough, as Tokenize builds a token from word characters alone or from one
// other character. Numbers count as words too.
bool IsWord(const std::string& token)
{
    return !token.empty() && IsWordCharacter(token[0]);
}

// Words and single punctuation characters; spaces and comments left out.
Tokens Tokenize(std::string_view text)
{
    Tokens tokens;
    size_t i = 0;
    while (i < text.size())
    {
        char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c)))
            ++i;
        else if (text.substr(i, 2) == "//")
            i = std::min(text.find('\n', i), text.size());
        else if (text.substr(i, 2) == "/*")
            i = std::min(text.find("*/", i + 2), text.size() - 2) + 2;
        else if (IsWordCharacter(c))
        {
            size_t end = i;
            while (end < text.size() && IsWordCharacter(text[end]))
                ++end;
            tokens.emplace_back(text.substr(i, end - i));
            i = end;
        }
        else
            tokens.emplace_back(1, text[i++]);
    }
    return tokens;
}

// The index of the token closing the bracket at open, or the end.
size_t Closing(const Tokens& tokens, size_t open, const std::string& opening, const std::string& closing)
{
    // The token at open must be the opening bracket itself, so that depth starts at 1 and nested
    // pairs cancel out.
    int depth = 0;
    for (size_t i = open; i < tokens.size(); ++i)
    {
        if (tokens[i] == opening)
            ++depth;
        else if (tokens[i] == closing && --depth == 0)
            return i;
    }
    return tokens.size();
}

// One declaration "[modifiers] type name [array] [: semantic]"; false when it is none.
bool ReadDeclaration(const Tokens& tokens, size_t first, size_t last, HlslField& field)
{
    // Type and name are the last two words before "[" or ":", so modifiers in front are skipped.
    // In "linear float4 color : COLOR0" the colon is token 3, making token 1 the type and token 2
    // the name. Without a colon or bracket, find returns the end of its range, and the same
    // arithmetic holds.
    size_t colon = std::find(tokens.begin() + long(first), tokens.begin() + long(last), ":") - tokens.begin();
    size_t end = std::find(tokens.begin() + long(first), tokens.begin() + long(colon), "[") - tokens.begin();
    if (end < first + 2 || !IsWord(tokens[end - 1]) || !IsWord(tokens[end - 2]))
        return false;
    field.type = tokens[end - 2];
    field.semantic.clear();
    if (colon < last)
    {
        // A semantic must be a single word that ends the declaration.
        if (colon + 2 != last || !IsWord(tokens[colon + 1]))
            return false;
        field.semantic = tokens[colon + 1];
    }
    return true;
}

// The token range of the body of "struct <name> { ... }", or false.
bool FindStruct(const Tokens& tokens, std::string_view name, size_t& open, size_t& close)
{
    // The brace must follow the name directly, so a mere mention or forward declaration of the
    // struct isn't taken for its body.
    for (size_t i = 0; i + 2 < tokens.size(); ++i)
        if (tokens[i] == "struct" && tokens[i + 1] == name && tokens[i + 2] == "{")
        {
            open = i + 2;
            close = Closing(tokens, open, "{", "}");
            return close < tokens.size();
        }
    return false;
}

std::vector<HlslField> StructFields(const Tokens& tokens, std::string_view name)
{
    std::vector<HlslField> fields;
    size_t open = 0, close = 0;
    if (!FindStruct(tokens, name, open, close))
        return fields;
    // Members end at semicolons. If the last one lacks its semicolon, end equals close and the
    // loop stops after it. Whatever ReadDeclaration can't read is left out without an error.
    for (size_t first = open + 1; first < close;)
    {
        size_t end = std::find(tokens.begin() + long(first), tokens.begin() + long(close), ";") - tokens.begin();
        HlslField field;
        if (ReadDeclaration(tokens, first, end, field))
            fields.push_back(field);
        first = end + 1;
    }
    return fields;
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// "TEXCOORD3" -> "TEXCOORD", 3; a semantic without digits has index 0.
std::pair<std::string, UINT> SplitSemantic(const std::string& semantic)
{
    // For text that is all digits find_last_not_of returns npos, and adding 1 wraps to 0, leaving
    // an empty name. The index is capped at 65535 after each digit, so a long run of digits can't
    // overflow. "COLOR" and "COLOR0" give the same pair.
    size_t digits = semantic.find_last_not_of("0123456789") + 1;
    UINT index = 0;
    for (size_t i = digits; i < semantic.size(); ++i)
        index = std::min<UINT>(index * 10 + UINT(semantic[i] - '0'), 0xFFFFu);
    return {Upper(semantic.substr(0, digits)), index};
}

// "float4" -> "float", 4; "uint" -> "uint", 1.
std::pair<std::string, int> SplitType(const std::string& type)
{
    size_t letters = type.find_first_of("0123456789");
    if (letters == std::string::npos)
        return {type, 1};
    return {type.substr(0, letters), type[letters] - '0'};
}

// The values a declared type with its semantic stands for: a struct's members, or itself.
std::string AddValues(const Tokens& tokens, const HlslField& declared, std::vector<HlslField>& values)
{
    size_t open = 0, close = 0;
    if (FindStruct(tokens, declared.type, open, close))
    {
        for (HlslField& field : StructFields(tokens, declared.type))
        {
            if (field.semantic.empty())
                return "error X4502: a member of '" + declared.type + "' has no semantic";
            values.push_back(std::move(field));
        }
        return std::string();
    }
    if (declared.semantic.empty())
        return "error X4502: a value of type '" + declared.type + "' has no semantic";
    values.push_back(declared);
    return std::string();
}
} // namespace

std::vector<HlslField> HlslStructFields(std::string_view hlsl, std::string_view name)
{
    // Members without a semantic are kept here, with an empty one, and an unknown struct gives an
    // empty list.
    return StructFields(Tokenize(hlsl), name);
}

// Returns an empty string on success. A use of the name that isn't followed by a body is passed
// over: in "return main(x);" the word before it looks like a result type, but a semicolon comes
// where the brace should be. The signature may be partly filled when an error is returned.
std::string ParseEntrySignature(std::string_view source, std::string_view entry, ShaderSignature& signature)
{
    signature = {};
    Tokens tokens = Tokenize(source);
    // The definition: "<result> <entry> ( parameters ) [: semantic] {".
    for (size_t i = 1; i + 1 < tokens.size(); ++i)
    {
        if (tokens[i] != entry || tokens[i + 1] != "(" || !IsWord(tokens[i - 1]))
            continue;
        size_t close = Closing(tokens, i + 1, "(", ")");
        size_t body = close + 1;
        HlslField result{tokens[i - 1], std::string()};
        if (body + 1 < tokens.size() && tokens[body] == ":" && IsWord(tokens[body + 1]))
        {
            result.semantic = tokens[body + 1];
            body += 2;
        }
        // An unclosed parameter list puts body past the end, so the size has to be tested before
        // the token is read.
        if (body >= tokens.size() || tokens[body] != "{")
            continue;
        for (size_t first = i + 2; first < close;)
        {
            size_t end = std::find(tokens.begin() + long(first), tokens.begin() + long(close), ",") - tokens.begin();
            HlslField parameter;
            // "(void)" means no parameters and would otherwise fail as a declaration without a
            // name.
            if (end == first + 1 && tokens[first] == "void")
                break;
            if (!ReadDeclaration(tokens, first, end, parameter))
                return "error X3000: can't read parameter " + std::to_string(signature.inputs.size()) + " of '" +
                       std::string(entry) + "'";
            std::string error = AddValues(tokens, parameter, signature.inputs);
            if (!error.empty())
                return error;
            first = end + 1;
        }
        return result.type == "void" ? std::string() : AddValues(tokens, result, signature.outputs);
    }
    return "error X3501: entry point '" + std::string(entry) + "' not found";
}

std::string SignatureText(const ShaderSignature& signature)
{
    std::string text;
    for (const HlslField& input : signature.inputs)
        text += "\nI " + input.type + " " + input.semantic;
    for (const HlslField& output : signature.outputs)
        text += "\nO " + output.type + " " + output.semantic;
    return text;
}

bool ReadBytecode(const void* code, SIZE_T size, std::string& profile, ShaderSignature& signature)
{
    if (code == nullptr)
        return false;
    std::string text(static_cast<const char*>(code), size);
    if (text.compare(0, BytecodeMark.size(), BytecodeMark) != 0)
        return false;
    std::istringstream lines(text);
    std::string header;
    std::getline(lines, header);
    std::istringstream words(header.substr(BytecodeMark.size()));
    std::string entry, hash;
    if (!(words >> profile >> entry >> hash))
        return false;
    signature = {};
    for (std::string line; std::getline(lines, line);)
    {
        std::istringstream value(line);
        std::string kind;
        HlslField field;
        if (!(value >> kind >> field.type >> field.semantic) || (kind != "I" && kind != "O"))
            return false;
        (kind == "I" ? signature.inputs : signature.outputs).push_back(field);
    }
    return true;
}

// The input may read fewer components than the output writes but not more: a float4 TEXCOORD0
// output feeds a float2 texcoord input, while a float2 output can't feed a float4 input. Base
// types must be equal, so float never feeds uint.
bool Feeds(const HlslField& output, const HlslField& input)
{
    auto [outputType, outputCount] = SplitType(output.type);
    auto [inputType, inputCount] = SplitType(input.type);
    return SplitSemantic(output.semantic) == SplitSemantic(input.semantic) && outputType == inputType &&
           inputCount <= outputCount;
}

// The name comes without its index: "TexCoord1" matches "TEXCOORD" with 1. Null is tested first
// because a std::string can't be built from it.
bool SameSemantic(const HlslField& value, const char* name, UINT index)
{
    return name != nullptr && SplitSemantic(value.semantic) == std::pair(Upper(name), index);
}

bool IsSystemValue(const HlslField& value)
{
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    return Upper(value.semantic).rfind("SV_", 0) == 0;
}
} // namespace D3D11Fake

#pragma once

#include <D3D11Fake.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Corvane::Graphics::Shaders::Testing
{
constexpr const char* GlslangValidator = "/usr/bin/glslangValidator";

struct GlslangRun
{
    int status;
    std::string output;
};

// Runs the validator with the arguments (our own paths and fixed options) and keeps its output.
inline GlslangRun RunGlslang(const std::string& arguments)
{
    std::string command = std::string(GlslangValidator) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {-1, "can't run " + command};
    std::string output;
    char buffer[4096];
    while (size_t count = fread(buffer, 1, sizeof(buffer), pipe))
        output.append(buffer, count);
    return {pclose(pipe), output};
}

// A temporary folder for shader files, removed with the object.
class ShaderFolder
{
public:
    ShaderFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "shader-validation-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path = pattern;
    }
    ~ShaderFolder()
    {
        if (!path.empty())
            std::filesystem::remove_all(path);
    }
    ShaderFolder(const ShaderFolder&) = delete;
    ShaderFolder& operator=(const ShaderFolder&) = delete;

    // The path of a file of that name in the folder; spaces in the name become underscores.
    std::string In(std::string name) const
    {
        for (char& c : name)
            c = c == ' ' ? '_' : c;
        return (path / name).string();
    }
    std::string Write(const std::string& name, const std::string& text) const
    {
        std::string file = In(name);
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path path;
};

// Whether the text is a block member's name: "uv" or "up", digits, "_", digits.
inline bool IsBlockMemberName(const std::string& name)
{
    size_t underscore = name.find('_');
    auto digits = [&](size_t from, size_t to) { return to > from && name.find_first_not_of("0123456789", from) >= to; };
    return (name.rfind("uv", 0) == 0 || name.rfind("up", 0) == 0) && underscore != std::string::npos &&
           digits(2, underscore) && digits(underscore + 1, name.size());
}

// The uniform-block members ("uv0_4", "up1_12") the GLSL texts declare ("\t<type> <name>;" or an array of
// them), padding left out.
inline std::set<std::string> DeclaredBlockMembers(const std::string& glsl)
{
    std::set<std::string> names;
    std::istringstream lines(glsl);
    for (std::string line; std::getline(lines, line);)
    {
        size_t space = line.find(' ');
        if (line.empty() || line[0] != '\t' || line.back() != ';' || space == std::string::npos)
            continue;
        std::string name = line.substr(space + 1, line.size() - space - 2);
        name = name.substr(0, name.find('['));
        if (IsBlockMemberName(name))
            names.insert(name);
    }
    return names;
}

// Every block member a linked reflection lists ("uv1_12: offset 12, ...") against the offset its name carries
// (prefix, group, "_", offset), which the bindings assume; the reflection must list exactly the members.
inline void ExpectBlockOffsetsAsNamed(const std::string& reflection, const std::set<std::string>& members)
{
    std::istringstream lines(reflection);
    std::set<std::string> found;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind("uv", 0) != 0 && line.rfind("up", 0) != 0)
            continue;
        size_t underscore = line.find('_');
        size_t colon = line.find(": offset ");
        if (underscore == std::string::npos || colon == std::string::npos || colon < underscore)
            continue;
        std::string named = line.substr(underscore + 1, colon - underscore - 1);
        size_t number = colon + 9;
        std::string reported = line.substr(number, line.find(',', number) - number);
        EXPECT_EQ(named, reported) << line;
        found.insert(line.substr(0, colon));
    }
    EXPECT_EQ(found, members) << reflection;
}

// The members of HLSL structs as the Direct3D stand-in's compiler reads them.
using D3D11Fake::HlslField;
using D3D11Fake::HlslStructFields;

} // namespace Corvane::Graphics::Shaders::Testing

namespace D3D11Fake
{
inline std::ostream& operator<<(std::ostream& out, const HlslField& field)
{
    return out << field.type << " : " << field.semantic;
}
} // namespace D3D11Fake

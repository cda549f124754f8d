#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"

namespace Corvane
{
class File;
} // namespace Corvane

namespace Corvane::Graphics
{
class ShaderSource;

// Turns generated shader text into this backend's compiled-shader bytes.
class ShaderCompiler : public Object
{
public:
    // Refuses a source of the other backend's language.
    virtual ptr<File> Compile(const ShaderSource& source) = 0;

protected:
    ShaderCompiler() = default;
};
} // namespace Corvane::Graphics

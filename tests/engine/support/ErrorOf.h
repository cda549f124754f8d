#pragma once

#include "engine/base/Exception.h"
#include "engine/base/ptr.h"

#include <sstream>
#include <string>

namespace Corvane::Testing
{

// The chain of the engine exception the call raises (freed here), or "" when it raises none.
template <typename Call>
std::string ErrorOf(Call call)
{
    try
    {
        call();
    }
    catch (Exception* error)
    {
        std::ostringstream text;
        ptr<Exception>::FromRaw(error)->PrintStack(text);
        return text.str();
    }
    return "";
}

} // namespace Corvane::Testing

#pragma once

#include "engine/base/Exception.h"

#include <unknwn.h>

#include <string>

namespace Corvane::Graphics
{
// Raises the message when the result is a failure.
inline void CheckResult(HRESULT result, const char* message)
{
    if (FAILED(result))
        throw new Exception(message);
}

// Runs the body; an engine exception leaving it is wrapped with the message.
template <typename Body>
decltype(auto) WrapFailures(const std::string& message, Body&& body)
{
    try
    {
        return body();
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause(message, error);
    }
}
} // namespace Corvane::Graphics

/*
 * Builds chains of errors, prints them from the outermost message down to the root cause, and
 * turns Windows error codes into exceptions.
 */
#include "engine/base/Exception.h"

#include "engine/base/StringConversions.h"

#include <windows.h>

#include <utility>

namespace Corvane
{
Exception::Exception(std::string message, const ptr<Exception>& cause) : message(std::move(message)), cause(cause)
{
}

std::ostream& Exception::PrintStack(std::ostream& stream) const
{
    stream << message;
    if (cause)
    {
        stream << " BECAUSE ";
        cause->PrintStack(stream);
    }
    return stream;
}

void Exception::ExceptionWithCause(const std::string& message, Exception* cause)
{
    // Converting the raw pointer to a ptr makes the new exception hold the caught one, so the
    // catch must not free it too.
    throw new Exception(message, cause);
}

ptr<Exception> Exception::SystemError()
{
    return SystemError(GetLastError());
}

ptr<Exception> Exception::SystemError(uint32_t code)
{
    LPWSTR buffer = nullptr;
    // The system allocates the text and stores its address in buffer, hence the cast; LocalFree
    // must release it.
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr, code, 0,
                                  reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    if (length == 0 || buffer == nullptr)
        return new Exception("Unknown system error");
    std::u16string text(buffer, length);
    LocalFree(buffer);
    return new Exception(Utf16ToUtf8(text));
}
} // namespace Corvane

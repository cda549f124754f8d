#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace Corvane
{
// An engine error: thrown as a new raw pointer (count 0 in flight) and caught as Exception*.
// The catch either owns it in a ptr or wraps it with ExceptionWithCause.
class Exception : public Object
{
public:
    explicit Exception(std::string message, const ptr<Exception>& cause = nullptr);

    // Writes "message BECAUSE cause BECAUSE ..." into the stream.
    virtual std::ostream& PrintStack(std::ostream& stream) const;

    const std::string& GetText() const { return message; }
    const ptr<Exception>& GetCause() const { return cause; }

    // Throws a new exception with the message whose cause is the caught one (null allowed).
    [[noreturn]] static void ExceptionWithCause(const std::string& message, Exception* cause);

    // The system's text for the calling thread's last error, or for the code; not thrown.
    static ptr<Exception> SystemError();
    static ptr<Exception> SystemError(uint32_t code);

private:
    std::string message;
    ptr<Exception> cause;
};
} // namespace Corvane

/*
 * Logs each message at construction, from the member because the parameter was moved from.
 */
#include "common/Exception.h"

#include "common/Log.h"

#include <utility>

namespace Common
{
Exception::Exception(std::string message) : message(std::move(message))
{
    LogMessage("Exception: " + this->message);
}
} // namespace Common

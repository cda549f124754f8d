#pragma once

#include <exception>
#include <string>

namespace Common
{
// A game error, thrown and caught by value; logged as "Exception: " + message when made.
class Exception : public std::exception
{
public:
    explicit Exception(std::string message);

    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};
} // namespace Common

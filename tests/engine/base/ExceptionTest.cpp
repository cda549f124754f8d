/*
 * Checks how exceptions print their chain of causes, how a caught one is wrapped, and how system
 * error codes become text. Exceptions are thrown as raw pointers, so the helpers put each into a
 * ptr that frees it after its text is taken.
 */
#include "engine/base/Exception.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>

namespace
{
using Corvane::Exception;
using Corvane::ptr;

// A raw new Exception converts to the ptr parameter, which lives until the end of the calling
// expression and then frees the whole chain.
std::string Stack(const ptr<Exception>& error)
{
    std::ostringstream text;
    error->PrintStack(text);
    return text.str();
}

// The chain of the exception the call throws, owned by the catch.
template <typename Call>
std::string StackOf(Call call)
{
    try
    {
        call();
    }
    catch (Exception* error)
    {
        return Stack(ptr<Exception>::FromRaw(error));
    }
    // An empty result means that the call returned without throwing.
    return "";
}

TEST(ExceptionTest, PrintsTheChainOfCauses)
{
    EXPECT_EQ(Stack(new Exception("a")), "a");
    EXPECT_EQ(Stack(new Exception("a", new Exception("b"))), "a BECAUSE b");
    EXPECT_EQ(Stack(new Exception("a", new Exception("b", new Exception("c")))), "a BECAUSE b BECAUSE c");
}

TEST(ExceptionTest, WrappingKeepsTheCaughtExceptionAliveAsTheCause)
{
    std::string stack = StackOf([] {
        try
        {
            throw new Exception("Can't register window to receiving raw input");
        }
        catch (Exception* cause)
        {
            Exception::ExceptionWithCause("Can't create raw input manager", cause);
        }
    });
    EXPECT_EQ(stack, "Can't create raw input manager BECAUSE Can't register window to receiving raw input");
}

TEST(ExceptionTest, WrappingWithoutACauseGivesTheMessageAlone)
{
    EXPECT_EQ(StackOf([] { Exception::ExceptionWithCause("alone", nullptr); }), "alone");
}

TEST(ExceptionTest, SystemErrorGivesTheSystemTextOrUnknown)
{
    EXPECT_EQ(Exception::SystemError(0x7654321)->GetText(), "Unknown system error");

    std::string text = Exception::SystemError(ERROR_FILE_NOT_FOUND)->GetText();
    // The system text keeps its trailing line break, so the expected string needs it as well.
    EXPECT_EQ(text, "No such file or directory\r\n");

    // SystemError without an argument takes the thread's last error, so the code is set directly
    // before the call.
    SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_EQ(Exception::SystemError()->GetText(), Exception::SystemError(ERROR_ACCESS_DENIED)->GetText());
}
} // namespace

/*
 * Compares each argument exactly, case included, so "--OpenGL" counts as unknown, while repeating
 * "--opengl" changes nothing.
 */
#include "app/Arguments.h"

#include "common/Log.h"

namespace Vermora
{
bool ReadArguments(const std::vector<std::string>& arguments)
{
    bool forceOpenGl = false;
    for (const std::string& argument : arguments)
    {
        if (argument == "--opengl")
            forceOpenGl = true;
        else
            LogMessage("Unknown command line argument: " + argument);
    }
    return forceOpenGl;
}
} // namespace Vermora

/*
 * Turns the exception in flight into text by rethrowing it and letting the catch clauses sort it
 * by type.
 */
#include "game/script/ErrorText.h"

#include "engine/base/Exception.h"
#include "engine/base/ptr.h"

#include <exception>
#include <sstream>

namespace Vermora::Game::Script
{

std::string CurrentErrorText()
{
    try
    {
        // With no exception in flight this calls std::terminate.
        throw;
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    catch (Corvane::Exception* error)
    {
        // Keeps the object alive while PrintStack reads it.
        Corvane::ptr<Corvane::Exception> owned = Corvane::ptr<Corvane::Exception>::FromRaw(error);
        std::ostringstream text;
        owned->PrintStack(text);
        return text.str();
    }
    catch (...)
    {
        return "Unknown error in a host function";
    }
}

} // namespace Vermora::Game::Script

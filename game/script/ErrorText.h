#pragma once

#include <string>

namespace Vermora::Game::Script
{

// The message of the exception being handled: what() of a standard exception (Common::Exception
// included), the chain of an engine exception (which it frees), or a fixed text for anything else.
// Call only inside a catch block.
std::string CurrentErrorText();

} // namespace Vermora::Game::Script

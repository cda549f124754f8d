#pragma once

#include "game/script/ErrorText.h"

#include <string>

namespace Vermora::Testing
{

// The message of whatever the call raises (an engine exception is freed), or "" for none.
template <class Call> std::string ErrorOf(Call call)
{
    try
    {
        call();
    }
    catch (...)
    {
        return Game::Script::CurrentErrorText();
    }
    return "";
}

} // namespace Vermora::Testing

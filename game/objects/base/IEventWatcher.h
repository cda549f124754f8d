#pragma once

#include <string>

namespace Vermora::Game
{

// Hears the named events of the parts of an object (a worm's body, jaws, jump...).
class IEventWatcher
{
public:
    virtual ~IEventWatcher() = default;
    virtual void OnEvent(const std::string& event) = 0;
};

} // namespace Vermora::Game

#pragma once

#include <string>

namespace Vermora::Game
{

// The localized texts as the level script reads them.
class IConstants4Script
{
public:
    virtual ~IConstants4Script() = default;

    // The text of the key in the current language; raises Common::Exception for an unknown key.
    virtual std::string Get(const std::string& key) const = 0;
};

} // namespace Vermora::Game

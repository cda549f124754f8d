#pragma once

#include <string>

namespace Vermora
{
class LocalizedConstants;
}

namespace Vermora::Render
{
// The localized texts as the views read them: the text of a key in the current language.
class ConstantsAccessor
{
public:
    explicit ConstantsAccessor(const LocalizedConstants& constants) : constants(&constants) {}

    // Raises LocalizedConstants' error for a key missing from the texts.
    std::string Get(const std::string& key) const;

private:
    const LocalizedConstants* constants;
};
} // namespace Vermora::Render

#pragma once

#include "core/LocalizedConstants.h"

#include <string>

namespace Vermora::Render
{
// The localized texts as the screen views read them: the constants' answer unchanged, with its failure.
struct ConstantsAccessor
{
    const LocalizedConstants* constants = nullptr;

    std::string Get(const std::string& key) const { return constants->Get(key); }
};
} // namespace Vermora::Render

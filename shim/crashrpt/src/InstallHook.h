#pragma once

// The installation failure a test asked for, used up by the next crInstall.

#include <optional>
#include <string>

std::optional<std::u16string> TakePlannedInstallFailure();

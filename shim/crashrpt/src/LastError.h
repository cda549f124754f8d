#pragma once

// The text of the reporter's last failure.

#include <string_view>

void SetReporterError(std::u16string_view text);
std::u16string_view ReporterError();

#pragma once

namespace Vermora
{
// For an error that ends the program: writes its whole message chain to the log and to stderr.
// Call only inside a catch block.
void ReportFatalError();
} // namespace Vermora

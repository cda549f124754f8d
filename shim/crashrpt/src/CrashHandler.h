#pragma once

// The fatal-signal handlers.

// Installs them on an alternate stack, keeping the ones they replace; false (nothing changed) on failure.
bool InstallCrashHandlers();
void RestoreCrashHandlers();

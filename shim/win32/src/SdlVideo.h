#pragma once

// Starts SDL's video part on first use of any window call.

// False (with the last error set) when SDL's video cannot start.
bool EnsureSdlVideo();

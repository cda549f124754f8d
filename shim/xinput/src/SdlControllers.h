#pragma once

// Starts SDL's game-controller part on first use.

// False when SDL has no controller support here.
bool EnsureSdlControllers();

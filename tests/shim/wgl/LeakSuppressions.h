#pragma once

// The OpenGL driver libraries are unloaded at exit, before the leak check runs, and their leaks then
// name no library to suppress. Keeping them loaded keeps the names.
void PinOpenGlDrivers();

#pragma once

#include <string>
#include <vector>

namespace Vermora
{
struct AppGlobals;

// The whole run: 0 after shut-down, -1 when the crash reporter cannot be installed; an error that ends the
// program is logged with its whole chain and ends the process with EXIT_FAILURE.
int AppMain(const std::vector<std::string>& arguments);

// The start-up after the crash reporter, in the working directory as the game folder: the data folder,
// the log, the file service, languages, settings, arguments, Steam, graphics, window, raw input and the
// object graph.
void StartUp(AppGlobals& globals, const std::vector<std::string>& arguments);
void CreateUserSettings(AppGlobals& globals);
void CreateInputManager(AppGlobals& globals);
void CreateGlobalObjects(AppGlobals& globals);
// Hands the objects to one another: the renderer's peers, the viewer, the dialogue engine, the input layer.
void WireGlobalObjects(AppGlobals& globals);
// Runs the window's loop with the frame until the message queue yields WM_QUIT.
void RunMainLoop(AppGlobals& globals);
// Saves the settings (only with a visible player name) and deletes every object, users before what they use.
void ShutDown(AppGlobals& globals);
} // namespace Vermora

#pragma once

#include "engine/base/ptr.h"
#include "render/sound/VibrationRenderer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Graphics
{
class Adapter;
class Device;
class System;
} // namespace Corvane::Graphics

namespace Corvane::Input
{
class Win32RawManager;
} // namespace Corvane::Input

namespace Vermora
{
class AppWindow;
class GameFiles;
class InputDeviceIndicator;
class LevelSet;
class LocalizedConstants;
class PlainPresentation;
class SoundEngine;
class UserSettings;

namespace Dialogues
{
class DialogueEngine;
} // namespace Dialogues

namespace UserInput
{
class Input;
} // namespace UserInput

namespace Game
{
class GameEngine;
} // namespace Game

namespace Graphics
{
class DrawEngine;
} // namespace Graphics

namespace Menus
{
class Menu;
} // namespace Menus

namespace Render
{
class MusicPlayer;
class SoundRenderer;
} // namespace Render

// Every top-level object of the run, from start-up to shut-down. The slots of the renderer, the fade view, the script
// service and the Core join as those parts do; until the renderer's, the plain presentation shows each frame.
struct AppGlobals
{
    AppGlobals();
    AppGlobals(const AppGlobals&) = delete;
    AppGlobals& operator=(const AppGlobals&) = delete;
    // Releases whatever shut-down did not.
    ~AppGlobals();

    std::unique_ptr<AppWindow> window;
    Corvane::ptr<Corvane::Graphics::System> graphicsSystem;
    Corvane::ptr<Corvane::Graphics::Adapter> adapter;
    Corvane::ptr<Corvane::Graphics::Device> device;
    Corvane::ptr<Corvane::Input::Win32RawManager> inputManager;
    std::unique_ptr<GameFiles> files;
    // Frames counted in the last whole second.
    int32_t fps = 0;
    std::unique_ptr<Menus::Menu> menu;
    std::unique_ptr<Game::GameEngine> gameEngine;
    std::unique_ptr<Graphics::DrawEngine> drawEngine;
    std::unique_ptr<SoundEngine> soundEngine;
    std::unique_ptr<Render::VibrationRenderer> vibrationRenderer;
    std::unique_ptr<Render::SoundRenderer> soundRenderer;
    std::unique_ptr<PlainPresentation> presentation;
    std::unique_ptr<LevelSet> levelSet;
    std::unique_ptr<Dialogues::DialogueEngine> dialogueEngine;
    std::unique_ptr<Render::MusicPlayer> musicPlayer;
    std::unique_ptr<LocalizedConstants> constants;
    std::unique_ptr<InputDeviceIndicator> indicator;
    std::unique_ptr<UserInput::Input> input;
    std::unique_ptr<UserSettings> settings;
    // The settings' audio and player 1's vibration values as the sound parts read them.
    Render::VibrationPreferences vibrationPreferences;
    // Empty: the game folder; otherwise it ends with "/".
    std::string dataFolder;
    bool forceOpenGl = false;
};
} // namespace Vermora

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
class DrawEngineForCore;
class MusicForCore;
class SoundEngineForCore;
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

namespace Virevoru
{
class Core;
class ScriptService;
} // namespace Virevoru

namespace Menus
{
class Menu;
} // namespace Menus

namespace Render
{
class FadeView;
class MusicPlayer;
class Renderer;
class SceneRenderer;
class ScreenViews;
class SoundRenderer;
} // namespace Render

// Every top-level object of the run, from start-up to shut-down.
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
    std::unique_ptr<Render::Renderer> renderer;
    std::unique_ptr<Render::FadeView> fadeView;
    std::unique_ptr<Render::SceneRenderer> sceneRenderer;
    std::unique_ptr<Render::ScreenViews> screens;
    std::unique_ptr<Virevoru::ScriptService> scriptService;
    std::unique_ptr<Virevoru::Core> core;
    std::unique_ptr<DrawEngineForCore> drawEngineForCore;
    std::unique_ptr<SoundEngineForCore> soundEngineForCore;
    std::unique_ptr<MusicForCore> musicForCore;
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

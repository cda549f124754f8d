#pragma once

namespace Vermora
{
class InputDeviceIndicator;
class UserSettings;
} // namespace Vermora

namespace Vermora::Game
{
class GameEngine;
}

namespace Vermora::UserInput
{
class IAppWindow4Input;
class ICore4Input;
class IMenu4Input;
class IRenderer4Input;

// What the input layer acts on; every one is borrowed and outlives the input layer.
struct InputServices
{
    IAppWindow4Input& window;
    ICore4Input& core;
    IRenderer4Input& renderer;
    Game::GameEngine& engine;
    UserSettings& settings;
    IMenu4Input& menu;
    InputDeviceIndicator& indicator;
};
} // namespace Vermora::UserInput

/*
 * Defines the constructor and destructor here because deleting through a unique_ptr needs the
 * complete type, which the header only forward-declares. A new owning member therefore needs its
 * header included here. Members still set are destroyed in reverse order of declaration.
 */
#include "app/AppGlobals.h"

#include "DrawEngine/DrawEngine.h"
#include "account/UserSettings.h"
#include "app/AppWindow.h"
#include "app/CoreServices.h"
#include "core/Core.h"
#include "core/ScriptService.h"
#include "common/GameFiles.h"
#include "core/LevelSet.h"
#include "core/LocalizedConstants.h"
#include "dialogues/DialogueEngine.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/System.h"
#include "engine/input/Win32RawManager.h"
#include "game/GameEngine.h"
#include "input/Input.h"
#include "input/InputDeviceIndicator.h"
#include "menus/Menu.h"
#include "render/FadeView.h"
#include "render/Renderer.h"
#include "render/scene/SceneRenderer.h"
#include "render/screens/ScreenViews.h"
#include "render/sound/MusicPlayer.h"
#include "render/sound/SoundEngine.h"
#include "render/sound/SoundRenderer.h"

namespace Vermora
{
// Needs the complete types too: if a member's construction throws, those already built are
// destroyed.
AppGlobals::AppGlobals() = default;
AppGlobals::~AppGlobals() = default;
} // namespace Vermora

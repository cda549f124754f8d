#include "app/CoreServices.h"

#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/SpriteMetrics.h"
#include "render/FontSet.h"
#include "render/sound/MusicPlayer.h"
#include "render/sound/SoundEngine.h"

#include <bass.h>

namespace Vermora
{
bool DrawEngineForCore::HasGlyph(char16_t code)
{
    // The text font of the moment: the launch screen's own while it shows, else the font set's.
    drawEngine.metrics->SetTextFont(Render::Fonts.TextFont);
    return drawEngine.metrics->HasGlyph(code);
}

Corvane::Graphics::Presenter& DrawEngineForCore::GetPresenter()
{
    return drawEngine.GetPresenter();
}

bool SoundEngineForCore::IsDisabled() const
{
    return soundEngine.IsDisabled();
}

void SoundEngineForCore::SetGlobalSampleVolume(int32_t volume)
{
    BASS_SetConfig(BASS_CONFIG_GVOL_SAMPLE, DWORD(volume));
}

void SoundEngineForCore::SetGlobalStreamVolume(int32_t volume)
{
    BASS_SetConfig(BASS_CONFIG_GVOL_STREAM, DWORD(volume));
}

void MusicForCore::Play(const std::string& name)
{
    player.Play(name);
}
} // namespace Vermora

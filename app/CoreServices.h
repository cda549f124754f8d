#pragma once

#include "core/IDrawEngine4Core.h"
#include "core/IMusicPlayer.h"
#include "core/ISoundEngine4Core.h"

namespace Vermora
{
class SoundEngine;

namespace Graphics
{
class DrawEngine;
} // namespace Graphics

namespace Render
{
class MusicPlayer;
} // namespace Render

// The draw engine as the Core uses it: the glyph test through the sprite metrics, and the presenter.
class DrawEngineForCore : public Virevoru::IDrawEngine4Core
{
public:
    explicit DrawEngineForCore(Graphics::DrawEngine& drawEngine) : drawEngine(drawEngine) {}

    bool HasGlyph(char16_t code) override;
    Corvane::Graphics::Presenter& GetPresenter() override;

private:
    Graphics::DrawEngine& drawEngine;
};

// The sound engine's state and the audio library's global volumes.
class SoundEngineForCore : public Virevoru::ISoundEngine4Core
{
public:
    explicit SoundEngineForCore(SoundEngine& soundEngine) : soundEngine(soundEngine) {}

    bool IsDisabled() const override;
    void SetGlobalSampleVolume(int32_t volume) override;
    void SetGlobalStreamVolume(int32_t volume) override;

private:
    SoundEngine& soundEngine;
};

// The music player as the Core uses it.
class MusicForCore : public Virevoru::IMusicPlayer
{
public:
    explicit MusicForCore(Render::MusicPlayer& player) : player(player) {}

    void Play(const std::string& name) override;

private:
    Render::MusicPlayer& player;
};
} // namespace Vermora

#pragma once

#include "game/Object.h"

#include <functional>
#include <string>

namespace Vermora
{
class ISoundEngine;
struct SoundPreferences;
namespace Game
{
class GameEngine;
class Viewport;
} // namespace Game
} // namespace Vermora

namespace Vermora::Render
{
// Base of the sound renderer, as the renderer and the screens hold it.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
};

// World events as positioned sounds, the static noise, unpositioned effects and the music fade.
class SoundRenderer : public SoundPlayer
{
public:
    using RandomSource = std::function<int()>;
    // The take an aphid's view drew for the aphid's life, 0 to 4.
    using VoiceSource = std::function<int(const Game::Object&)>;

    SoundRenderer(ISoundEngine& engine, const SoundPreferences& preferences, const Game::Viewport& viewport,
        const Game::GameEngine& gameEngine);

    // The runtime's rand() unless replaced. Until the aphid views supply their voices, an aphid's
    // voice follows its object id, so it keeps one take for its life.
    void SetRandomSource(RandomSource source) { random = std::move(source); }
    void SetVoiceSource(VoiceSource source) { voice = std::move(source); }

    // Follows player 1's creature, else the middle of the screen; once per frame of the game mode.
    void Update();
    void OnObjectEvent(const Game::Object::Watcher& source, const std::string& name);
    // "static_start", "static_stop", "static_volume_changed" (value = the noise's channel volume).
    void OnStaticEvent(const std::string& name, float value);
    // Unpositioned, at "effects-vol": the interface sounds of every view.
    void PlayEffect(int id, float pan);
    void ApplyMusicFade(float factor);

    float GetListenerX() const { return listenerX; }
    float GetListenerY() const { return listenerY; }
    float GetHearingRange() const { return hearingRange; }
    float GetInnerRadius() const { return innerRadius; }

private:
    bool CanPlay() const;
    int ChooseSample(const Game::Object& object, const std::string& name);
    int ChooseWormHeadSample(const Game::Object& object, const std::string& name);
    int Take(int count) { return random() % count; }
    void StopIfLoaded(int id);
    void PlayAt(const Game::Object& object, int id);

    ISoundEngine& engine;
    const SoundPreferences& preferences;
    const Game::Viewport& viewport;
    const Game::GameEngine& gameEngine;
    RandomSource random;
    VoiceSource voice;
    float listenerX = 0;
    float listenerY = 0;
    float hearingRange = 0;
    float innerRadius = 0;
};
} // namespace Vermora::Render

/*
 * Turns named world events into sample playbacks. Update places the listener and sets the hearing
 * range; OnObjectEvent then picks a sample by object kind and event name, and PlayAt derives
 * volume and pan from the distance to that listener, so Update has to run first. Sample ids come
 * from the shared SoundCatalogue slots, where a negative id means there is nothing to play. Static
 * noise and the music fade bypass this path and act on streams.
 */
#include "render/sound/SoundRenderer.h"

#include "game/GameEngine.h"
#include "game/Viewport.h"
#include "game/objects/worm/WormHead.h"
#include "account/Preferences.h"
#include "render/sound/GlobalVolume.h"
#include "render/sound/ISoundEngine.h"
#include "render/sound/SoundCatalogue.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace Vermora::Render
{
namespace
{
using C = SoundCatalogue;
using namespace Game;

// Reinterprets the stored bits as a float; a numeric conversion of Bits() would give a meaningless
// number.
float WorldFloat(zloat value)
{
    return std::bit_cast<float>(value.Bits());
}

bool IsWormHead(ObjectKind kind)
{
    return kind == BLACKWORMHEAD || kind == GREENWORMHEAD || kind == REDWORMHEAD;
}

bool IsAphid(ObjectKind kind)
{
    return kind == GREENAPHID || kind == REDAPHID || kind == WHITEAPHID;
}

bool IsEgg(ObjectKind kind)
{
    return kind == REDEGG || kind == GREENEGG || kind == WHITEEGG;
}

bool IsBugPart(ObjectKind kind)
{
    return kind == GREENBUGHEAD || kind == GREENBUGBODY || kind == REDBUGHEAD || kind == REDBUGBODY;
}
} // namespace

// Take relies on the random source never being negative, as std::rand guarantees, because its
// remainder is used as an array index. The unsigned cast does the same for the voice: id 12 gives
// 2, and a negative id still lands in 0 to 4.
SoundRenderer::SoundRenderer(ISoundEngine& engine, const AudioPreferences& preferences, const Game::Viewport& viewport,
    const Game::GameEngine& gameEngine)
    : engine(engine)
    , preferences(preferences)
    , viewport(viewport)
    , gameEngine(gameEngine)
    , random([] { return std::rand(); })
    , voice([](const Game::Object& object) { return int(uint32_t(object.GetId()) % 5); })
{
}

// The hearing range is the longer screen side in world units: 1920 x 1080 at zoom 2 gives 960.
// With neither a creature nor a positive zoom, the listener stays where it was.
void SoundRenderer::Update()
{
    float zoom = viewport.GetZoom();
    innerRadius = 0;
    // A zero or unset zoom hears nothing rather than dividing by zero.
    hearingRange = zoom > 0 ? std::max(viewport.GetWidth(), viewport.GetHeight()) / zoom : 0.0f;
    const Object* creature = gameEngine.GetBox() ? gameEngine.GetPlayerCreature() : nullptr;
    if (creature)
    {
        listenerX = WorldFloat(creature->GetX());
        listenerY = WorldFloat(creature->GetY());
        // Only a followed creature has this inner zone of undamped sound; for a screen-centred
        // listener it stays 0.
        innerRadius = 2.5f * WorldFloat(creature->GetScaledSize());
    }
    else if (zoom > 0)
    {
        listenerX = viewport.GetWidth() * 0.5f / zoom + viewport.GetLeft();
        listenerY = viewport.GetHeight() * 0.5f / zoom + viewport.GetTop();
    }
}

bool SoundRenderer::CanPlay() const
{
    return preferences.haveEffects && !engine.IsSilenced();
}

void SoundRenderer::StopIfLoaded(int id)
{
    if (CanPlay() && id >= 0)
        engine.StopSample(id);
}

// Besides choosing a sample this starts and stops others, so call it once per event. The tests are
// not exclusive and a later match replaces an earlier one. Only death, bites and being eaten sound
// for worms the player does not drive.
int SoundRenderer::ChooseWormHeadSample(const Object& object, const std::string& name)
{
    int sample = -1;
    if (object.HasFlag(FlagPlayerDriven))
    {
        const auto* head = dynamic_cast<const WormHead*>(&object);
        // Take is reached only when the other conditions hold, so a rejected event uses up no
        // random number.
        if (name == "force_rotate" && head && !head->IsForceRotateSent())
            sample = C::WormHiss[size_t(Take(3))];
        if (name == "jump_preparing")
            sample = C::WormJumpPrepare;
        if (name == "adrenaline_ready")
            sample = C::WormAdrenalineReady;
        if (name == "adrenaline_use")
            sample = C::WormAdrenalineUse;
        // The preparing sound must be cut before the jump or cancel sound chosen below starts.
        if (name == "jumping" || name == "jump_canceling")
            StopIfLoaded(C::WormJumpPrepare);
        if (name == "jumping")
            sample = C::WormJump[size_t(Take(2))];
        if (name == "jump_canceling")
            sample = C::WormJumpCancel;
        if (name == "dropping")
            sample = C::WormDrop;
        if (name == "push_egg")
        {
            // One event yields two sounds here: this one is played at once, centred and at full
            // volume, while the one assigned next goes back to be positioned. It runs until one of
            // the events tested further down stops it.
            if (CanPlay() && C::WormEggPush >= 0)
                engine.PlaySample(C::WormEggPush, 1.0f, 0.0f);
            sample = C::WormEggStart;
        }
        if (name == "drop_egg")
            sample = C::WormEggDrop;
        if (name == "death" || name == "eaten" || name == "drop_egg")
            StopIfLoaded(C::WormEggPush);
    }
    if (name == "death")
        sample = C::WormDie[size_t(Take(2))];
    if (name == "bite")
        sample = C::WormBite[size_t(Take(5))];
    if (name == "eaten")
        sample = C::WormEat[size_t(Take(5))];
    return sample;
}

// Returns -1 for a kind and name without a sound, which OnObjectEvent drops.
int SoundRenderer::ChooseSample(const Object& object, const std::string& name)
{
    ObjectKind kind = object.GetKind();
    int sample = -1;
    if (IsWormHead(kind))
        sample = ChooseWormHeadSample(object, name);
    else if (kind == WORMSEGMENT || kind == LARVASEGMENT || kind == LARVAHEAD || IsBugPart(kind))
    {
        if (name == "eaten")
            sample = C::WormEat[size_t(Take(5))];
        if (kind == LARVAHEAD && name == "squeeze")
            sample = C::LarvaSqueeze;
        if (kind == LARVAHEAD && name == "squeeze_quick")
            sample = C::LarvaQuickSqueeze;
        if (IsBugPart(kind) && name == "hiss")
            sample = C::BugHiss[size_t(Take(5))];
    }
    else if (kind == BERRY && name == "eaten")
        sample = C::BerryEat[size_t(Take(5))];
    else if (IsAphid(kind))
    {
        // The voice is used as an index without a range check, so a source given to SetVoiceSource
        // must keep to 0 to 4.
        if (name == "bleating")
            sample = C::AphidBleat[size_t(voice(object))];
        if (name == "eaten")
            sample = C::AphidEat[size_t(Take(5))];
        if (name == "squeal")
            sample = C::AphidSqueal[size_t(voice(object))];
    }
    else if (kind == FLEA)
    {
        if (name == "eaten")
            sample = C::AphidEat[size_t(Take(5))];
        if (name == "jumping")
            sample = C::FleaJump;
        if (name == "bleating" || name == "squeal")
            sample = C::FleaBleat[size_t(Take(5))];
        if (name == "dropping")
            sample = C::FleaDrop;
    }
    else if (kind == FLY)
    {
        if (name == "eaten")
            sample = C::FlyEat[size_t(Take(2))];
        if (name == "takeoff")
            sample = C::FlyTakeoff;
    }
    else if (IsEgg(kind))
    {
        if (name == "crack")
            sample = C::Crack;
        if (name == "birth")
            sample = C::WormBirth;
    }
    else if ((kind == GREENBUG || kind == REDBUG) && name == "squeal")
        sample = C::BugSqueal[size_t(Take(5))];
    else if (kind == DISPLAY)
    {
        if (name == "triggered_indication")
            sample = C::DisplayTriggered;
        if (name == "released_indication")
            sample = C::DisplayReleased;
    }
    else if (kind == BLOB)
    {
        if (name == "rise")
            sample = C::BlobRise[size_t(Take(2))];
        if (name == "drop")
            sample = C::BlobDrop[size_t(Take(2))];
        if (name == "move")
            sample = C::BlobMove[size_t(Take(5))];
    }
    else if (kind == SPRAYER && name == "spray_on")
        sample = C::Spray;

    // Tested apart from the kind chain, because a flag marks feeders; a match here replaces what
    // the kind chose.
    if (object.HasFlag(FlagFeeder))
    {
        if (name == "power_on")
            sample = C::FeederOn;
        if (name == "power_off")
            sample = C::FeederOff;
        if (name == "light_on")
            sample = C::FeederLightOn;
        if (name == "light_off")
            sample = C::FeederLightOff;
        if (name == "creature_maked")
            sample = C::FeederCreature;
    }
    return sample;
}

void SoundRenderer::OnObjectEvent(const Game::Object::Watcher& source, const std::string& name)
{
    if (!source.object)
        return;
    const Object& object = *source.object;
    // The choice is made before CanPlay is asked, so random numbers are drawn even while effects
    // are off.
    int sample = ChooseSample(object, name);
    if (CanPlay() && sample >= 0)
        PlayAt(object, sample);
}

void SoundRenderer::PlayAt(const Object& object, int id)
{
    float size = WorldFloat(object.GetScaledSize());
    float dx = WorldFloat(object.GetX()) - listenerX;
    float dy = WorldFloat(object.GetY()) - listenerY;
    // Measures from the object's edge rather than its centre, taking half its size as the radius.
    float d = std::fabs(std::sqrt(dx * dx + dy * dy) - size * 0.5f);
    if (d > hearingRange)
        return;
    float volume = 1.0f;
    if (d > innerRadius)
    {
        // Here innerRadius < d <= hearingRange, so the divisor is above zero. The fall-off is a
        // fourth power: with radii 100 and 900, d = 500 gives t = 0.5 and 0.0625 of the effects
        // volume.
        float t = (d - innerRadius) / (hearingRange - innerRadius);
        float square = (1.0f - t) * (1.0f - t);
        volume = square * square * preferences.effectsVol;
    }
    // A large object can be heard with its centre beyond the range, so dx / hearingRange may pass
    // 1 and needs the clamp.
    float pan = hearingRange > 0 ? std::clamp(dx / hearingRange, -1.0f, 1.0f) : 0.0f;
    engine.PlaySample(id, volume, pan);
}

void SoundRenderer::OnStaticEvent(const std::string& name, float value)
{
    int stream = C::StaticNoise;
    if (stream < 0)
        return;
    // A start needs no check of its own, since PlayStream returns at once when silenced.
    if (name == "static_stop" && !engine.IsSilenced())
        engine.StopStream(stream);
    else if (name == "static_volume_changed" && !engine.IsDisabled())
        engine.SetStreamVolume(stream, value);
    else if (name == "static_start")
        engine.PlayStream(stream);
}

void SoundRenderer::PlayEffect(int id, float pan)
{
    if (id >= 0 && CanPlay())
        engine.PlaySample(id, preferences.effectsVol, pan);
}

// Master 1.0, music 0.5 and factor 0.5 give 0.25, or 2500 in the library's units. The setting is
// global to streams, so it scales the static noise too.
void SoundRenderer::ApplyMusicFade(float factor)
{
    if (preferences.haveMusic && !engine.IsDisabled())
        SetGlobalStreamVolume(preferences.masterVol * preferences.musicVol * factor);
}
} // namespace Vermora::Render

/*
 * Plays one music track at a time by replacing the engine's current stream. The old stream is
 * released before the new one loads, so a failed load leaves silence and not the old track.
 */
#include "render/sound/MusicPlayer.h"

#include "common/Exception.h"
#include "common/Log.h"
#include "engine/base/Exception.h"
#include "engine/base/ptr.h"
#include "account/Preferences.h"
#include "render/sound/GlobalVolume.h"
#include "render/sound/ISoundEngine.h"

#include <sstream>

namespace Vermora::Render
{
namespace
{
// The stream id, or -1 with the failure logged.
int TryLoadTrack(ISoundEngine& engine, const std::string& name)
{
    std::string reason;
    try
    {
        return engine.LoadStream("Music/" + name + ".mp3", "Music/" + name + ".xml");
    }
    catch (const Common::Exception& error)
    {
        reason = error.what();
    }
    catch (Corvane::Exception* error)
    {
        // This exception type is thrown as a raw pointer, so it is wrapped before its stack is
        // printed.
        Corvane::ptr<Corvane::Exception> owned = Corvane::ptr<Corvane::Exception>::FromRaw(error);
        std::ostringstream text;
        owned->PrintStack(text);
        reason = text.str();
    }
    LogMessage("Music track '" + name + "' is not played: " + reason);
    return -1;
}
} // namespace

MusicPlayer::MusicPlayer(ISoundEngine& engine, const AudioPreferences& preferences)
    : engine(engine)
    , preferences(preferences)
{
}

void MusicPlayer::Play(const std::string& name)
{
    if (name.empty() || engine.IsSilenced())
        return;
    if (currentStream >= 0)
    {
        engine.StopStream(currentStream);
        engine.FreeStream(currentStream);
        // Cleared at once, so an exception that escapes the load cannot leave a freed id behind.
        currentStream = -1;
    }
    currentStream = TryLoadTrack(engine, name);
    if (currentStream < 0)
        return;
    // With music switched off the track still starts, at volume zero.
    float volume = preferences.haveMusic ? preferences.masterVol * preferences.musicVol : 0.0f;
    // Set before playing, so the track does not begin at the previous volume.
    if (!engine.IsDisabled())
        SetGlobalStreamVolume(volume);
    engine.PlayStream(currentStream);
}
} // namespace Vermora::Render

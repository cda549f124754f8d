/*
 * Plays samples and looped streams through the BASS library. Callers hold plain indexes into the
 * sample and stream lists, where a zero handle marks a slot that a later load reuses. PlayStream
 * arms one sync on the stream, and OnLoopSync then moves playback from loop to loop on the mixing
 * thread, working on the same MusicStream record. If the library cannot start, the object stays
 * usable: loads return -1 and the other calls return early.
 */
#include "render/sound/SoundEngine.h"

#include "common/Exception.h"
#include "common/GameFiles.h"
#include "common/Log.h"

#include <tinyxml2.h>

namespace Vermora
{
namespace
{
constexpr float BaseRate = 44100.0f;

// The library keeps only the code of the latest call on this thread, so read it before making
// another call.
std::string ErrorCodeText()
{
    return std::to_string(BASS_ErrorGetCode());
}

// Arms the sync for the record's current loop, or the end sync past the last loop.
void ArmSync(MusicStream& record)
{
    auto index = size_t(record.currentLoop);
    if (index < record.loops.size())
    {
        StreamLoop& loop = record.loops[index];
        record.sync = BASS_ChannelSetSync(record.stream, BASS_SYNC_POS | BASS_SYNC_MIXTIME, loop.end, SoundEngine::OnLoopSync, &record);
        // Counts the pass being armed, so the counter already stands at 1 when this loop's sync
        // first fires.
        ++loop.playCounter;
    }
    else
    {
        // Without loops this is armed from the start. Being a mixtime sync, it lets the callback
        // seek before the end is heard.
        record.sync = BASS_ChannelSetSync(record.stream, BASS_SYNC_END | BASS_SYNC_MIXTIME, 0, SoundEngine::OnLoopSync, &record);
    }
}

// Frees the stream handle unless the load got through.
struct StreamGuard
{
    // Zero once a record owns the stream, which leaves the destructor nothing to do.
    HSTREAM stream;
    ~StreamGuard()
    {
        if (stream)
            BASS_StreamFree(stream);
    }
};
} // namespace

SoundEngine::SoundEngine(HWND window, GameFiles& files)
    : files(files)
{
    LogMessage("SoundEngine::Init");
    // The high word holds the major and minor version, so 0x0204 accepts 2.4 whatever its
    // revision.
    if ((BASS_GetVersion() >> 16) != 0x0204)
    {
        LogMessage("Incorrect BASS.DLL version. Sounds disabled.");
        // Both flags are needed: starting and stopping playback test silenced, loading and freeing
        // test disabled.
        silenced = disabled = true;
    }
    else if (!BASS_Init(-1, 44100, 0, window, nullptr))
    {
        LogMessage("Sound device initialization error. Sounds disabled.");
        silenced = disabled = true;
    }
}

// The body runs before the members are destroyed, so the library drops its streams while their
// bytes and records still exist.
SoundEngine::~SoundEngine()
{
    if (!disabled)
        BASS_Free();
}

// Returns the lowest free index as the id, or -1 when disabled. With 0 to 2 loaded and 1 freed,
// the next load gets 1 again.
int SoundEngine::LoadSample(int maxPlaybacks, const std::string& path)
{
    if (disabled)
        return -1;
    HSAMPLE handle;
    {
        LoadedFile file = files.Load(path);
        // The library keeps its own copy of a sample, so the file can go at the end of this block.
        // With maxPlaybacks already running, the flag lets a new playback take over the quietest
        // one.
        handle = BASS_SampleLoad(TRUE, file.GetData(), 0, file.GetSize(), DWORD(maxPlaybacks), BASS_SAMPLE_OVER_VOL);
    }
    if (!handle)
        throw Common::Exception("Ошибка загрузки сэмпла '" + path + "'. Код ошибки BASS: " + ErrorCodeText());
    for (size_t i = 0; i < samples.size(); ++i)
        if (samples[i] == 0)
        {
            samples[i] = handle;
            return int(i);
        }
    samples.push_back(handle);
    return int(samples.size() - 1);
}

void SoundEngine::FreeSample(int id)
{
    if (disabled)
        return;
    BASS_SampleFree(samples[size_t(id)]);
    // The slot is zeroed rather than erased, since erasing would shift the ids of all later
    // samples.
    samples[size_t(id)] = 0;
}

void SoundEngine::PlaySample(int id, float volume, float pan)
{
    if (silenced)
        return;
    HCHANNEL channel = BASS_SampleGetChannel(samples[size_t(id)], FALSE);
    if (!channel)
        return;
    if (!BASS_ChannelSetAttribute(channel, BASS_ATTRIB_VOL, volume) || !BASS_ChannelSetAttribute(channel, BASS_ATTRIB_PAN, pan)
        || !BASS_ChannelPlay(channel, TRUE))
        throw Common::Exception("Ошибка проигрывания сэмпла. Код ошибки BASS: " + ErrorCodeText());
}

void SoundEngine::StopSample(int id)
{
    if (silenced)
        return;
    HSAMPLE handle = samples[size_t(id)];
    if (BASS_ChannelIsActive(handle) != BASS_ACTIVE_PLAYING)
        return;
    if (!BASS_ChannelPause(handle) || !BASS_ChannelSetPosition(handle, 0, BASS_POS_BYTE))
        throw Common::Exception("Ошибка остановки проигрывания сэмпла. Код ошибки BASS: " + ErrorCodeText());
}

int SoundEngine::LoadStream(const std::string& path, const std::string& loopPath)
{
    if (disabled)
        return -1;
    // Nothing is kept until the whole load got through: a failure frees the bytes and the stream.
    LoadedFile file = files.Load(path);
    // Declared after the file, so when something below throws, the stream is freed before the
    // bytes it reads from.
    StreamGuard guard{BASS_StreamCreateFile(TRUE, file.GetData(), 0, file.GetSize(), 0)};
    if (!guard.stream)
        throw Common::Exception("Ошибка загрузки потока '" + path + "'. Код ошибки BASS: " + ErrorCodeText());
    StreamLoops loops;
    if (!loopPath.empty())
    {
        tinyxml2::XMLDocument document;
        (void)files.LoadXml(document, loopPath); // a document that does not parse has no root
        loops = ReadStreamLoops(document, loopPath);
    }
    size_t index = 0;
    while (index < streams.size() && streams[index].stream != 0)
        ++index;
    // A deque grows at its end without moving its records, so addresses held by armed syncs stay
    // valid.
    if (index == streams.size())
        streams.emplace_back();
    MusicStream& record = streams[index];
    record.stream = guard.stream;
    record.keptFile.emplace(std::move(file));
    record.sync = 0;
    record.loops = std::move(loops.loops);
    record.currentLoop = 0;
    record.repeatAll = loops.repeatAll;
    // The record owns the stream from here on; a handle left in the guard would be freed on
    // return.
    guard.stream = 0;
    return int(index);
}

void SoundEngine::FreeStream(int id)
{
    if (disabled)
        return;
    MusicStream& record = streams[size_t(id)];
    // The stream goes first, because the mixing thread could still be using the bytes and loops
    // released below.
    BASS_StreamFree(record.stream);
    record.keptFile.reset();
    record.loops.clear();
    record.sync = 0;
    record.stream = 0;
}

void SoundEngine::PlayStream(int id)
{
    if (silenced)
        return;
    MusicStream& record = streams[size_t(id)];
    // Stopping first keeps the mixing thread out of the record while it is rewritten: the
    // library takes its mixer lock, so no loop sync of this stream runs once the stop returns.
    BASS_ChannelStop(record.stream);
    // A sync left over from an earlier play would fire beside the new one and advance the same
    // record twice.
    BASS_ChannelRemoveSync(record.stream, record.sync);
    for (StreamLoop& loop : record.loops)
        loop.playCounter = 0;
    record.currentLoop = 0;
    ArmSync(record);
    if (!BASS_ChannelPlay(record.stream, TRUE))
        throw Common::Exception("Ошибка проигрывания потока. Код ошибки BASS: " + ErrorCodeText());
}

void SoundEngine::StopStream(int id)
{
    if (silenced)
        return;
    BASS_ChannelStop(streams[size_t(id)].stream);
}

void SoundEngine::SetStreamVolume(int id, float volume)
{
    if (disabled)
        return;
    BASS_ChannelSetAttribute(streams[size_t(id)].stream, BASS_ATTRIB_VOL, volume);
}

void SoundEngine::SetSpeed(float k)
{
    if (disabled)
        return;
    // The rate is worked out from the base each time, so calls do not add up: k = 0.5 gives 22050
    // Hz however often it is set.
    for (HSAMPLE sample : samples)
        if (sample)
            BASS_ChannelSetAttribute(sample, BASS_ATTRIB_FREQ, k * BaseRate);
    for (const MusicStream& record : streams)
        if (record.stream)
            BASS_ChannelSetAttribute(record.stream, BASS_ATTRIB_FREQ, k * BaseRate);
}

void SoundEngine::OnLoopSync(HSYNC, DWORD channel, DWORD, void* user)
{
    MusicStream& record = *static_cast<MusicStream*>(user);
    auto index = size_t(record.currentLoop);
    // Past the last loop it is the end sync that fired; without repeatAll the stream simply runs
    // out.
    if (index >= record.loops.size())
    {
        if (record.repeatAll)
            BASS_ChannelSetPosition(channel, 0, BASS_POS_BYTE);
        return;
    }
    StreamLoop& loop = record.loops[index];
    if (!BASS_ChannelSetPosition(channel, loop.begin, BASS_POS_BYTE))
        BASS_ChannelSetPosition(channel, 0, BASS_POS_BYTE);
    // With repeat = 2 the counter is 1 at the first sync, which jumps back and makes it 2. The
    // second sync jumps back once more and then arms the next loop, so the passage is heard three
    // times in all.
    if (loop.repeat > 0 && loop.playCounter >= loop.repeat)
    {
        ++record.currentLoop;
        BASS_ChannelRemoveSync(channel, record.sync);
        ArmSync(record);
    }
    else
    {
        ++loop.playCounter;
    }
}
} // namespace Vermora

/*
 * Keeps a plain list of what a test's code asked of the sound engine, one text line a call, so
 * that order and arguments can be compared as strings. Both kinds of load write their line first
 * and then share one helper, which runs the test's hook and hands out the id. Samples and streams
 * therefore draw ids from the same counter. The two state queries leave no line.
 */
#pragma once

#include "render/sound/ISoundEngine.h"

#include <functional>
#include <string>
#include <vector>

namespace SoundTestSupport
{
// A sound engine that records every call as a line of text and answers loads with rising ids.
class RecordingEngine : public Vermora::ISoundEngine
{
public:
    bool silenced = false;
    bool disabled = false;
    std::vector<std::string> calls;
    int nextId = 0;
    // Called on every load with the path; may throw to fail it.
    std::function<void(const std::string&)> onLoad;

    bool IsSilenced() const override { return silenced; }
    bool IsDisabled() const override { return disabled; }

    int LoadSample(int maxPlaybacks, const std::string& path) override
    {
        calls.push_back("LoadSample " + std::to_string(maxPlaybacks) + " " + path);
        // The line is already written here, so a load that the hook fails still shows as the last
        // call.
        return Load(path);
    }
    void FreeSample(int id) override { Record("FreeSample", id); }
    void PlaySample(int id, float volume, float pan) override
    {
        calls.push_back("PlaySample " + std::to_string(id) + " " + Number(volume) + " " + Number(pan));
    }
    void StopSample(int id) override { Record("StopSample", id); }
    int LoadStream(const std::string& path, const std::string& loopPath) override
    {
        calls.push_back("LoadStream " + path + " " + loopPath);
        return Load(path);
    }
    void FreeStream(int id) override { Record("FreeStream", id); }
    void PlayStream(int id) override { Record("PlayStream", id); }
    void StopStream(int id) override { Record("StopStream", id); }
    void SetStreamVolume(int id, float volume) override { calls.push_back("SetStreamVolume " + std::to_string(id) + " " + Number(volume)); }
    void SetSpeed(float k) override { calls.push_back("SetSpeed " + Number(k)); }

    static std::string Number(float value)
    {
        char text[32];
        // %g drops trailing zeros and keeps six significant digits: 1.0f gives "1" and 0.3f gives
        // "0.3".
        std::snprintf(text, sizeof text, "%g", double(value));
        return text;
    }

private:
    int Load(const std::string& path)
    {
        if (onLoad)
            onLoad(path);
        // A refused load uses up no id, though its line and its hook have run by then.
        return disabled ? -1 : nextId++;
    }
    void Record(const char* what, int id) { calls.push_back(std::string(what) + " " + std::to_string(id)); }
};
} // namespace SoundTestSupport

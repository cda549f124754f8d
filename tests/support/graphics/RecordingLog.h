#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"

#include <map>
#include <string>
#include <vector>

namespace Corvane::Graphics
{
// What a recording backend did: the objects it made (and how many still live) and its device calls,
// one line of text each, in order.
class RecordingLog : public Object
{
public:
    // Counts one object of a kind from its making to its end.
    class Tracker
    {
    public:
        Tracker(const ptr<RecordingLog>& log, std::string kind);
        ~Tracker();
        Tracker(const Tracker&) = delete;
        Tracker& operator=(const Tracker&) = delete;

        RecordingLog& GetLog() const { return *log; }

    private:
        ptr<RecordingLog> log;
        std::string kind;
    };

    void Call(std::string line) { calls.push_back(std::move(line)); }
    // The calls since the last take, which are then forgotten.
    std::vector<std::string> TakeCalls();
    const std::vector<std::string>& GetCalls() const { return calls; }

    // Objects of the kind ("Texture", "BlendState", ...) made so far, and those still alive.
    int Made(const std::string& kind) const;
    int Alive(const std::string& kind) const;

private:
    std::vector<std::string> calls;
    std::map<std::string, int> made;
    std::map<std::string, int> alive;
};
} // namespace Corvane::Graphics

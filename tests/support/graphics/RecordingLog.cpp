/*
 * Counts objects by kind and keeps the logged calls: a Tracker raises both counts when built and
 * lowers only the living one when destroyed, so made never falls.
 */
#include "tests/support/graphics/RecordingLog.h"

#include <utility>

namespace Corvane::Graphics
{
RecordingLog::Tracker::Tracker(const ptr<RecordingLog>& log, std::string kind) : log(log), kind(std::move(kind))
{
    // The member is read, since the parameter of that name has been moved from.
    ++log->made[this->kind];
    ++log->alive[this->kind];
}

RecordingLog::Tracker::~Tracker()
{
    --log->alive[kind];
}

std::vector<std::string> RecordingLog::TakeCalls()
{
    return std::exchange(calls, {});
}

int RecordingLog::Made(const std::string& kind) const
{
    auto found = made.find(kind);
    return found == made.end() ? 0 : found->second;
}

int RecordingLog::Alive(const std::string& kind) const
{
    auto found = alive.find(kind);
    return found == alive.end() ? 0 : found->second;
}
} // namespace Corvane::Graphics

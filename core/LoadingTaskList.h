#pragma once

#include "common/TaskQueue.h"

#include <cstdint>

namespace Vermora::Virevoru
{
// The loading screen's queue: one task a frame, with the progress in whole percent.
struct LoadingTaskList
{
    // Takes the number of queued tasks as the total, once queuing is over.
    void FinishQueuing() { total = int32_t(tasks.GetSize()); }
    // Runs the front task; the progress counts the frames that ran one, and is 100 once the
    // queue is empty. Shown progress stays at most 100 even when a task had to be called again.
    void RunStep();

    Common::TaskQueue tasks;
    int32_t done = 0;
    int32_t total = 0;
    float progress = 0;
};
} // namespace Vermora::Virevoru

/*
 * Runs one queued task a call and turns the runs into a percentage, rounded down: 1 of 3 gives 33.
 */
#include "core/LoadingTaskList.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Virevoru
{
void LoadingTaskList::RunStep()
{
    if (!tasks.RunFront())
    {
        progress = 100;
        return;
    }
    done = done + 1;
    float share = float(done) / float(total) * 100.0f;
    progress = std::min(std::floor(share), 100.0f);
}
} // namespace Vermora::Virevoru

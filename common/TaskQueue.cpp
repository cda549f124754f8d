#include "common/TaskQueue.h"

namespace Common
{
bool TaskQueue::RunFront()
{
    if (tasks.empty())
        return false;
    // Tasks may push more; a deque keeps the front where it is.
    Task& front = tasks.front();
    if (front())
        tasks.pop_front();
    return true;
}
} // namespace Common

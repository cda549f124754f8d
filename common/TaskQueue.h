#pragma once

#include <deque>
#include <functional>
#include <type_traits>
#include <utility>

namespace Common
{
// Work spread over frames: the front task runs once per RunFront and leaves when it answers true.
class TaskQueue
{
public:
    using Task = std::function<bool()>;

    void Push(Task task) { tasks.push_back(std::move(task)); }
    // A plain action is done after its one call.
    template <typename Action>
        requires std::is_void_v<std::invoke_result_t<Action&>>
    void Push(Action action)
    {
        tasks.push_back([action = std::move(action)]() mutable {
            action();
            return true;
        });
    }

    // False when the queue is empty; otherwise runs the front task once and answers true.
    bool RunFront();

    bool IsEmpty() const { return tasks.empty(); }
    std::size_t GetSize() const { return tasks.size(); }

private:
    std::deque<Task> tasks;
};
} // namespace Common

/*
 * Checks a queue that calls its front task once per RunFront and drops it when it reports being
 * done; RunFront returns false only when there was nothing to run.
 */
#include "common/TaskQueue.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(TaskQueueTest, FrontTaskRunsUntilItIsDone)
{
    Common::TaskQueue queue;
    int firstCalls = 0;
    int secondCalls = 0;
    // Returns false for three calls and true on the fourth, so the second task must wait until
    // then.
    queue.Push([&] { return ++firstCalls == 4; });
    queue.Push([&] { return ++secondCalls == 1; });
    for (int call = 0; call < 4; ++call)
        EXPECT_TRUE(queue.RunFront());
    EXPECT_EQ(firstCalls, 4);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_TRUE(queue.RunFront());
    EXPECT_EQ(secondCalls, 1);
    EXPECT_FALSE(queue.RunFront());
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(TaskQueueTest, PlainActionIsDoneAfterOneCall)
{
    Common::TaskQueue queue;
    std::string order;
    // A callable that returns nothing has no way to ask for another call, so it counts as done.
    queue.Push([&] { order += 'a'; });
    queue.Push([&] {
        order += 'b';
        return true;
    });
    EXPECT_EQ(queue.GetSize(), 2u);
    EXPECT_TRUE(queue.RunFront());
    EXPECT_TRUE(queue.RunFront());
    EXPECT_FALSE(queue.RunFront());
    EXPECT_EQ(order, "ab");
}

TEST(TaskQueueTest, TaskMayQueueMoreWork)
{
    Common::TaskQueue queue;
    int later = 0;
    queue.Push([&] {
        // Pushes while the queue is running this very task; the new task must survive the removal
        // of its parent and run on the next call.
        queue.Push([&] { ++later; });
        return true;
    });
    EXPECT_TRUE(queue.RunFront());
    EXPECT_TRUE(queue.RunFront());
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(queue.RunFront());
}
} // namespace

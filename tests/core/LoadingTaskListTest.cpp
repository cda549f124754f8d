/*
 * Checks how LoadingTaskList counts finished calls and turns them into a percentage. Tasks are
 * pushed first, FinishQueuing then closes the list, and each RunStep calls the front task once.
 */
#include "core/LoadingTaskList.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vermora::Virevoru
{

TEST(LoadingTaskList, ProgressInWholePercentUpToHundred)
{
    LoadingTaskList loading;
    for (int i = 0; i < 3; ++i)
        loading.tasks.Push([] {});
    loading.FinishQueuing();
    EXPECT_EQ(loading.progress, 0.0f);
    // With three tasks, one done is 33.3 percent, cut to 33, and two are 66.7, cut to 66. The
    // fourth step finds the queue empty and changes nothing.
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i)
    {
        loading.RunStep();
        seen.push_back(loading.progress);
    }
    EXPECT_EQ(seen, (std::vector<float>{33, 66, 100, 100}));
    EXPECT_EQ(loading.done, 3);
}

TEST(LoadingTaskList, TaskCalledAgainCountsButProgressStaysAtMostHundred)
{
    LoadingTaskList loading;
    int calls = 0;
    // Answers false twice, so one queued task is counted three times: 3 of 1 would be 300 percent
    // without the cap.
    loading.tasks.Push([&] { return ++calls == 3; });
    loading.FinishQueuing();
    loading.RunStep();
    EXPECT_EQ(loading.progress, 100.0f);
    loading.RunStep();
    loading.RunStep();
    EXPECT_EQ(calls, 3) << "a task that answers false is called again";
    EXPECT_EQ(loading.done, 3);
    EXPECT_EQ(loading.progress, 100.0f);
    EXPECT_TRUE(loading.tasks.IsEmpty());
}

TEST(LoadingTaskList, EmptyQueueIsDone)
{
    LoadingTaskList loading;
    loading.FinishQueuing();
    loading.RunStep();
    EXPECT_EQ(loading.progress, 100.0f);
    EXPECT_EQ(loading.done, 0);
}

} // namespace Vermora::Virevoru

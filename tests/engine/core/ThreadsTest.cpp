#include <atomic>
#include <future>

#include <gmock/gmock.h>

#include "engine/core/MainThread.h"
#include "engine/core/WorkerPool.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"

namespace {

using namespace Engine;

class Threads : public testing::Test {
protected:
    Threads() {
        MainThread::Start();
        WorkerPool::Start();
    }
    ~Threads() override {
        MainThread::Shutdown();
        WorkerPool::Shutdown();
    }

    static bool Settle() {
        return Eventually([] {
            MainThread::Drain();
            return !WorkerPool::Busy();
        });
    }
};

TEST_F(Threads, DelaysFollowTheGivenTimeAndCanBeCancelled) {
    std::atomic<int> ran = 0;
    WorkerPool::Advance(100);
    WorkerPool::RunAfter(3600, [&] { ran += 1; });
    WorkerPool::RunAfter(10, [&] { ran += 10; }).request_stop();
    EXPECT_FALSE(WorkerPool::Busy());

    WorkerPool::Advance(3699);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ran, 0);

    WorkerPool::Advance(3700);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ran, 1);
}

TEST_F(Threads, SendWaitsForTheMainThreadAndSurvivesExceptions) {
    const LogCapture log;
    std::vector<std::string> steps;
    WorkerPool::Run([&] {
        MainThread::Post([] { throw std::runtime_error("posted"); });
        MainThread::Send([&] { steps.emplace_back(MainThread::IsCurrent() ? "main" : "elsewhere"); });
        steps.emplace_back(MainThread::IsCurrent() ? "main" : "worker");
        throw std::runtime_error("worked");
    });
    ASSERT_TRUE(Settle());
    EXPECT_THAT(steps, testing::ElementsAre("main", "worker"));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("posted"), testing::HasSubstr("worked")));
}

TEST_F(Threads, WhatACallPostsWaitsForTheNextFrame) {
    bool ran = false;
    MainThread::Post([&] { MainThread::Post([&] { ran = true; }); });
    MainThread::Drain();
    EXPECT_FALSE(ran);
    MainThread::Drain();
    EXPECT_TRUE(ran);
}

TEST_F(Threads, ShutdownReleasesASenderAndLeavesAStuckTaskBehind) {
    std::atomic<int> begun = 0;
    std::promise<bool> sent;
    std::promise<void> release;
    WorkerPool::Run([&] {
        ++begun;
        sent.set_value(MainThread::Send([] { ADD_FAILURE() << "ran after the shutdown"; }));
    });
    WorkerPool::Run([&begun, released = release.get_future().share()] {
        ++begun;
        released.wait();
    });
    ASSERT_TRUE(Eventually([&] { return begun == 2; }));

    MainThread::Shutdown();
    WorkerPool::Shutdown();
    MainThread::Drain();
    EXPECT_FALSE(sent.get_future().get());
    release.set_value();
    EXPECT_TRUE(Settle());
}

}  // namespace

/*
 * Checks the Journal through the files that it leaves in the test's data folder. A test appends
 * events, lets the pending work settle or ends the journal's life, and only then reads the file
 * back, since an appended line need not be on disk at once.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/WorkerPool.h"
#include "support/EngineTest.h"
#include "support/Journals.h"
#include "support/Settle.h"
#include "vendors/local/Journal.h"

namespace {

using testing::ElementsAre;

class JournalTest : public EngineTest {
protected:
    std::vector<std::string> Events() const { return Journals::Events(dataFolder, "test"); }

    const std::filesystem::path file = dataFolder.Path() / "analytics/test.jsonl";
};

TEST_F(JournalTest, AFullFileMakesWayAndOnlyOneOldOneIsKept) {
    constexpr size_t TWO_LINES = 30;
    // A line such as {"event":"a"} takes 14 bytes with its line break, so two make 28 and fit into
    // 30, while a third would make 42. The files therefore hold a and b, then c and d, then e.
    Journal journal(file, TWO_LINES);
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        journal.Append({{"event", name}});
        Settle();
    }
    EXPECT_THAT(Events(), ElementsAre("e"));
    EXPECT_EQ(dataFolder.Read("analytics/test.jsonl.old"), "{\"event\":\"c\"}\n{\"event\":\"d\"}\n");
}

TEST_F(JournalTest, WhatWaitsAtTheShutdownIsStillWritten) {
    Engine::WorkerPool::Shutdown();
    // The temporary journal is gone at the end of this statement, and nothing settles before the
    // file is read. The byte \xff is not valid UTF-8, so the line must come back with U+FFFD in
    // its place.
    Journal(file).Append({{"event", "last \xff"}});
    EXPECT_THAT(Events(), ElementsAre("last \uFFFD"));
}

TEST_F(JournalTest, AFolderThatCannotBeMadeCostsOneWarning) {
    // A plain file now has the name that the journal's folder needs.
    dataFolder.Write("analytics", "in the way");
    Journal journal(file);
    for (int round = 0; round < 2; ++round) {
        journal.Append({{"event", "lost"}});
        Settle();
    }
    EXPECT_EQ(log.Count("Cannot add to"), 1);
}

using JournalThreadsTest = JournalTest;

TEST_F(JournalThreadsTest, LinesFromManyThreadsStayWholeAndInOrder) {
    constexpr int LINES = 300;
    const auto append = [](Journal* journal, const char* writer) {
        for (int line = 0; line < LINES; ++line) {
            journal->Append({{writer, line}});
        }
    };
    {
        Journal journal(file);
        // Declared after the journal, so it is joined before the journal is destroyed.
        const std::jthread other(append, &journal, "other");
        append(&journal, "main");
    }
    for (const char* writer : {"main", "other"}) {
        int next = 0;
        for (const nlohmann::json& line : Journals::Lines(dataFolder, "test", writer)) {
            ASSERT_EQ(line[writer], next++);
        }
        // Catches lines lost at the end, which the loop alone would not notice.
        EXPECT_EQ(next, LINES);
    }
}

}  // namespace

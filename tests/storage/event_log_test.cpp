#include "storage/event_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "storage/event_line.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

std::string Line(std::uint64_t seq) {
    return EncodeEvent({seq, {}, "USDCHF", 3, 20}, SaveEvent{});
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The seqs of a file's lines, each of which must be an event.
std::vector<std::uint64_t> Seqs(const std::string& path) {
    std::vector<std::uint64_t> seqs;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        const auto seq = EventSeq(line);
        EXPECT_TRUE(seq) << path << ": " << line;
        if (seq) seqs.push_back(*seq);
    }
    return seqs;
}

std::vector<std::uint64_t> Range(std::uint64_t from, std::uint64_t to) {
    std::vector<std::uint64_t> seqs;
    for (std::uint64_t seq = from; seq <= to; ++seq) seqs.push_back(seq);
    return seqs;
}

TEST(EventLog, EventsFolderSitsBesideTheSignals) {
    EXPECT_EQ(EventsFolderOf("/d/signals/USDCHF"), "/d/events");
    EXPECT_EQ(EventsFolderOf("signals/USDCHF"), "events");
    EXPECT_EQ(EventLogPath("/d/events", "USDCHF_s3p20"), "/d/events/USDCHF_s3p20.jsonl");
    EXPECT_EQ(EventLogPath("/d/events", "USDCHF_s3p20", 2), "/d/events/USDCHF_s3p20.jsonl.2");
}

TEST(EventLog, SeqGoesOnAfterTheLastEventOfTheFile) {
    testing::TempDir dir;
    const std::string folder = dir / "events";
    EXPECT_EQ(ReadLastEventSeq(folder, "USDCHF_s3p20"), 0u);
    {
        EventLog log(folder, "USDCHF_s3p20");
        for (std::uint64_t seq = 1; seq <= 3; ++seq) ASSERT_TRUE(log.Append(Line(seq)));
    }
    EXPECT_EQ(ReadLastEventSeq(folder, "USDCHF_s3p20"), 3u);
    EventLog again(folder, "USDCHF_s3p20");
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(again.LastSeq(), 3u);
    ASSERT_TRUE(again.Append(Line(4)));
    EXPECT_EQ(Seqs(again.Path()), Range(1, 4));
}

// A crash cut the last line: it is no event, it goes, and the next event
// starts on a line of its own.
TEST(EventLog, LineCutByACrashIsRemovedAtOpen) {
    testing::TempDir dir;
    const std::string folder = dir / "events";
    const std::string path = EventLogPath(folder, "X_s1p20");
    std::filesystem::create_directories(folder);
    for (const std::string& cut : {Line(3).substr(0, 30), Line(3).substr(0, Line(3).size() - 1),
                                   std::string("{\"v\":1,\"seq\":9")}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << Line(1) << Line(2) << cut;
        EXPECT_EQ(ReadLastEventSeq(folder, "X_s1p20"), 2u) << cut;
        EventLog log(folder, "X_s1p20");
        ASSERT_TRUE(log.Open());
        EXPECT_EQ(log.LastSeq(), 2u);
        ASSERT_TRUE(log.Append(Line(3)));
        EXPECT_EQ(Read(path), Line(1) + Line(2) + Line(3));
    }
    // A file of nothing but a cut line.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "{\"v\":1,\"se";
    EventLog log(folder, "X_s1p20");
    ASSERT_TRUE(log.Open());
    EXPECT_EQ(log.LastSeq(), 0u);
    EXPECT_EQ(Read(path), "");
}

// Garbage lines of another program stay; the seq comes from the last event.
TEST(EventLog, ForeignLinesAreSkippedWhenLookingForTheLastEvent) {
    testing::TempDir dir;
    const std::string folder = dir / "events";
    std::filesystem::create_directories(folder);
    std::ofstream(EventLogPath(folder, "X_s1p20"), std::ios::binary)
        << Line(5) << "not an event\n\n{\"seq\":\"x\"}\n";
    EXPECT_EQ(ReadLastEventSeq(folder, "X_s1p20"), 5u);
}

TEST(EventLog, FilesAreRotatedBySizeAndTheOldestGo) {
    testing::TempDir dir;
    const std::string folder = dir / "events";
    const std::size_t lineBytes = Line(1).size();
    EventLog log(folder, "USDCHF_s3p20", {lineBytes * 3, 2});
    for (std::uint64_t seq = 1; seq <= 11; ++seq) ASSERT_TRUE(log.Append(Line(seq)));
    // Three lines a file: 1-3 went, 4-6 and 7-9 rotated, 10-11 current.
    EXPECT_EQ(Seqs(EventLogPath(folder, "USDCHF_s3p20")), Range(10, 11));
    EXPECT_EQ(Seqs(EventLogPath(folder, "USDCHF_s3p20", 1)), Range(7, 9));
    EXPECT_EQ(Seqs(EventLogPath(folder, "USDCHF_s3p20", 2)), Range(4, 6));
    EXPECT_FALSE(std::filesystem::exists(EventLogPath(folder, "USDCHF_s3p20", 3)));
    // Just after a rotation the current file is empty: the seq comes from
    // the newest rotated file.
    std::filesystem::remove(EventLogPath(folder, "USDCHF_s3p20"));
    EXPECT_EQ(ReadLastEventSeq(folder, "USDCHF_s3p20", 2), 9u);
    EventLog again(folder, "USDCHF_s3p20", {lineBytes * 3, 2});
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(again.LastSeq(), 9u);
}

// What a client that asks for the events after a seq is sent: the kept files
// oldest first, whole events only.
TEST(EventLog, EventsAfterASeqComeFromEveryKeptFileInOrder) {
    testing::TempDir dir;
    const std::string folder = dir / "events";
    const std::string stream = "USDCHF_s3p20";
    EXPECT_TRUE(ReadEventsAfter(folder, stream, 0).empty());
    {
        EventLog log(folder, stream, {Line(1).size() * 3, 2});
        for (std::uint64_t seq = 1; seq <= 11; ++seq) ASSERT_TRUE(log.Append(Line(seq)));
    }
    // A crash cut the last line, and another program wrote a line of its own.
    std::ofstream(EventLogPath(folder, stream), std::ios::app) << "not an event\n"
                                                               << Line(12).substr(0, 20);
    const auto seqsAfter = [&](std::uint64_t since) {
        std::vector<std::uint64_t> seqs;
        for (const std::string& line : ReadEventsAfter(folder, stream, since, 2)) {
            EXPECT_EQ(line + "\n", Line(*EventSeq(line)));
            seqs.push_back(*EventSeq(line));
        }
        return seqs;
    };
    EXPECT_EQ(seqsAfter(0), Range(4, 11));  // 1-3 rotated away
    EXPECT_EQ(seqsAfter(8), Range(9, 11));
    EXPECT_EQ(seqsAfter(11), Range(1, 0));
    EXPECT_EQ(seqsAfter(99), Range(1, 0));
}

TEST(EventLog, FolderThatCannotBeMadeIsSaidAndTriedAgain) {
    testing::TempDir dir;
    const std::string blocker = dir / "events";
    std::ofstream(blocker) << "a file where the folder goes";
    EventLog log(blocker, "X_s1p20");
    std::string reason;
    EXPECT_FALSE(log.Append(Line(1), &reason));
    EXPECT_NE(reason.find(blocker), std::string::npos) << reason;
    std::filesystem::remove(blocker);
    ASSERT_TRUE(log.Append(Line(1), &reason));
    EXPECT_EQ(Seqs(log.Path()), Range(1, 1));
}

// A full disk takes a part of a line: the part is taken back, so the file
// holds whole events only and the next one lands cleanly.
TEST(EventLog, LineThatDoesNotFitIsTakenBackWhole) {
    testing::TempDir dir;
    EventLog log(dir / "events", "X_s1p20");
    ASSERT_TRUE(log.Append(Line(1)));
    {
        testing::FileSizeLimit full(Line(1).size() + 10);
        ASSERT_TRUE(full.active());
        std::string reason;
        EXPECT_FALSE(log.Append(Line(2), &reason));
        EXPECT_FALSE(reason.empty());
    }
    EXPECT_EQ(Read(log.Path()), Line(1));
    ASSERT_TRUE(log.Append(Line(2)));
    EXPECT_EQ(Seqs(log.Path()), Range(1, 2));
}

// A user emptying the folder while the program runs: events go on in a new file.
TEST(EventLog, RemovedFileIsMadeAgain) {
    testing::TempDir dir;
    EventLog log(dir / "events", "X_s1p20");
    ASSERT_TRUE(log.Append(Line(1)));
    std::filesystem::remove_all(dir / "events");
    ASSERT_TRUE(log.Append(Line(2)));
    EXPECT_EQ(Seqs(log.Path()), Range(2, 2));
}

}  // namespace
}  // namespace quillmark

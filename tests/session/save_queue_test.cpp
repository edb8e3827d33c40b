/*
 * Checks that signal saves reach the disk in the order they were asked for, and that a failing one
 * is tried again. The save function is passed in, so each test can slow it, hold it back or make
 * it fail, while the real SaveSignals writes the files where their content matters. Variables
 * shared with that function are declared before the queue or store set that calls it, so they
 * outlive it.
 */
#include "session/save_queue.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "base/file_io.h"
#include "engine/record_codec.h"
#include "session/store_set.h"
#include "set_fixtures.h"

using namespace quillmark;

using testing::Record;
using testing::Settings;

class SaveQueueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void savesLandInTheOrderTheyWereQueued();
    void backgroundSaveHeldBackNeverLandsAfterALaterSave();
    void failedBackgroundSaveIsRetriedUntilItLands();
};

void SaveQueueTest::savesLandInTheOrderTheyWereQueued() {
    std::vector<std::uint64_t> order;
    {
        SaveQueue queue([&order](const SaveJob& job) {
            // Odd jobs take 5 ms and even ones no time, so job 2 would overtake job 1 if two saves
            // ever ran side by side.
            std::this_thread::sleep_for(std::chrono::milliseconds(job.sequence % 2 ? 5 : 0));
            order.push_back(job.sequence);
            return SaveOutcome{};
        });
        for (std::uint64_t i = 1; i <= 20; ++i) {
            SaveJob job;
            job.files.m_signalFolder = "anywhere";
            job.sequence = i;
            // The last job goes through Run, and the size check right after the loop holds only if
            // Run returns once the 19 posted jobs and its own are done.
            if (i == 20)
                queue.Run(std::move(job));
            else
                queue.Post(std::move(job));
        }
        QCOMPARE(order.size(), std::size_t{20});
    }
    for (std::uint64_t i = 0; i < order.size(); ++i) QCOMPARE(order[i], i + 1);
}

// The background copy is older: held back while the stores change and a
// save is asked for at once, it still lands first, and the newer files stay.
void SaveQueueTest::backgroundSaveHeldBackNeverLandsAfterALaterSave() {
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString();
    std::promise<void> gate;
    std::shared_future<void> released = gate.get_future().share();
    StoreSet set(dir, "USDCHF", Settings(), [released](const SaveJob& job) {
        // Only the first save waits at the gate; the later one passes freely and could overtake it
        // if order were not kept.
        if (job.sequence == 1) released.wait();
        return SaveSignals(job.files, job.stores, job.settings);
    });
    set.Stores().m_buyStore25.AppendAndMerge(Record(1));
    QVERIFY(set.SaveIfChanged());
    set.Stores().m_buyStore25.AppendAndMerge(Record(2));
    // The gate is opened from a second thread, because SaveNow may block this one behind the held
    // save.
    std::thread release([&gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        gate.set_value();
    });
    QVERIFY(set.SaveNow().Ok());
    release.join();

    const std::string file = dir + "/Signal_By_25_s1p20.sig";
    const auto newest = EncodeRecords<PatternRecord<25>>(std::vector{Record(1), Record(2)});
    QCOMPARE(*ReadFileBytes(file), newest);
    QTest::qWait(50);  // the held-back save's report arrives late
    QCOMPARE(*ReadFileBytes(file), newest);
    QVERIFY(set.Notice().empty());
    // False means nothing is left to save: the older save's late report has not marked the second
    // record as unsaved.
    QVERIFY(!set.SaveIfChanged());
}

void SaveQueueTest::failedBackgroundSaveIsRetriedUntilItLands() {
    QTemporaryDir folder;
    std::atomic<bool> failing = true;  // read on the queue's thread
    std::atomic<int> attempts = 0;
    StoreSet set(folder.path().toStdString(), "USDCHF", Settings(), [&](const SaveJob& job) {
        ++attempts;
        // These two strings are the file and the reason that the expected notice below is built
        // from.
        if (failing) return SaveOutcome{"a.sig", "Read-only file system"};
        return SaveSignals(job.files, job.stores, job.settings);
    });
    QSignalSpy noticed(&set, &StoreSet::noticeChanged);
    set.Stores().m_sellStore10.AppendAndMerge(PatternRecord<10>{});
    set.SetCheckInterval(std::chrono::milliseconds(5));
    QTRY_COMPARE(JoinedEnglish(set.Notice(), " | "),
                 std::string("cannot save signals: a.sig: Read-only file system"));
    QTRY_VERIFY(attempts >= 3);    // the stores did not change; the save is tried again
    QCOMPARE(noticed.count(), 1);  // said once, not at every try
    set.Drain();
    failing = false;
    QTRY_VERIFY(set.Notice().empty());
    // One signal when the notice appeared and one when it cleared.
    QCOMPARE(noticed.count(), 2);
    QVERIFY(ReadFileBytes(folder.filePath("Signal_Sell_10_s1p20.sig").toStdString()));
}

QTEST_GUILESS_MAIN(SaveQueueTest)
#include "save_queue_test.moc"

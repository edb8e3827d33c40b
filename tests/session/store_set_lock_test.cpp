// A signal-file set whose lock this program does not hold keeps off its
// files, says why, and takes the set over once the lock can be had: what
// it learned meanwhile is merged with the files and saved, nothing lost.
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "base/file_io.h"
#include "engine/record_codec.h"
#include "session/set_lock.h"
#include "session/store_set.h"
#include "set_fixtures.h"

using namespace quillmark;

namespace {

using testing::Record;
using testing::Settings;

std::vector<int> FirstKinds(const std::string& path) {
    std::vector<int> kinds;
    const auto bytes = ReadFileBytes(path);
    if (!bytes) return kinds;
    for (const PatternRecord<25>& record : DecodeRecords<PatternRecord<25>>(*bytes))
        kinds.push_back(record.pattern[0]);
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

}  // namespace

class StoreSetLockTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void setIsTakenOverOnceItsLockIsFree_data();
    void setIsTakenOverOnceItsLockIsFree();
    void readOnlyLockFileLocksAllTheSame();
};

void StoreSetLockTest::setIsTakenOverOnceItsLockIsFree_data() {
    QTest::addColumn<bool>("held");  // else the lock cannot be taken at all
    QTest::addColumn<QString>("notice");
    QTest::newRow("held by another program")
        << true << "signals _s1p20 of USDCHF are in use by another program";
    QTest::newRow("lock path is a folder")
        << false
        << "cannot lock signals _s1p20 of USDCHF (%1: Is a directory): they are "
           "neither loaded nor saved";
}

void StoreSetLockTest::setIsTakenOverOnceItsLockIsFree() {
    QFETCH(bool, held);
    QFETCH(QString, notice);
    QTemporaryDir folder;
    const std::string file = folder.filePath("Signal_By_25_s1p20.sig").toStdString();
    const std::string lockPath = SetLockPath(folder.path().toStdString(), "_s1p20");
    QVERIFY(WriteFileAtomically(file, EncodeRecords<PatternRecord<25>>(std::vector{Record(1)})));
    std::unique_ptr<SetLock> other;
    if (held) {
        other = std::make_unique<SetLock>(lockPath);
        QCOMPARE(other->Result(), SetLock::State::Held);
    } else {
        QVERIFY(std::filesystem::create_directory(lockPath));
    }
    const std::string said =
        (held ? notice : notice.arg(QString::fromStdString(lockPath))).toStdString();

    StoreSet set(folder.path().toStdString(), "USDCHF", Settings());
    QSignalSpy noticed(&set, &StoreSet::noticeChanged);
    QVERIFY(!set.Locked());
    QCOMPARE(set.InUseElsewhere(), held);
    QCOMPARE(JoinedEnglish(set.Notice(), " | "), said);
    QVERIFY(set.Stores().m_buyStore25.empty());  // not loaded

    set.Stores().m_buyStore25.AppendAndMerge(Record(2));
    const SaveOutcome refused = set.SaveNow();  // "Save Signal"
    QVERIFY(!refused.Ok());
    QCOMPARE(refused.reason, said);
    QVERIFY(!set.SaveIfChanged());  // the check tries the lock again, in vain
    QCOMPARE(FirstKinds(file), std::vector{1});

    if (held) {
        other.reset();
    } else {
        QVERIFY(std::filesystem::remove(lockPath));
    }
    QVERIFY(set.SaveIfChanged());  // the next check takes the set over
    set.Drain();
    QVERIFY(set.Locked());
    QVERIFY(set.Notice().empty());
    QCOMPARE(noticed.count(), 1);
    QCOMPARE(FirstKinds(file), (std::vector{1, 2}));
    QCOMPARE(SetLock(lockPath).Result(), SetLock::State::HeldElsewhere);  // and keeps it
}

// A lock file this user may only read (one left by another user, or made
// read-only) is locked all the same, not taken for a lock that cannot be had.
void StoreSetLockTest::readOnlyLockFileLocksAllTheSame() {
    QTemporaryDir folder;
    const std::string lockPath = SetLockPath(folder.path().toStdString(), "_s1p20");
    QVERIFY(WriteFileAtomically(lockPath, std::string_view("")));
    QCOMPARE(::chmod(lockPath.c_str(), 0444), 0);
    QCOMPARE(::chmod(folder.path().toLocal8Bit().constData(), 0755), 0);
    // Root may write any file: while it takes the lock, it stands in for an
    // ordinary user (this thread's file access only).
    const bool root = ::geteuid() == 0;
    if (root) ::setfsuid(65534);
    const SetLock lock(lockPath);
    if (root) ::setfsuid(0);
    QCOMPARE(lock.Result(), SetLock::State::Held);
    QCOMPARE(SetLock(lockPath).Result(), SetLock::State::HeldElsewhere);
}

QTEST_GUILESS_MAIN(StoreSetLockTest)
#include "store_set_lock_test.moc"

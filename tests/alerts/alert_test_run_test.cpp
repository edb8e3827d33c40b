// "quillmark --test-alerts" against the test's own receivers: what it
// prints for each channel and its exit code.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>

#include "alerts/alert_test_run.h"
#include "receivers.h"

namespace quillmark {
namespace {

// Calls RunAlertTest on a temporary folder and compares the exit code and the two output streams
// word for word or by a telling phrase. TestAlerts makes one run: it passes temporary files as the
// streams and reads them back into an Outcome. A test rewrites alerts.ini in the same folder
// between its runs, so each run has to read the configuration afresh.
struct Outcome {
    int code = -1;
    std::string out, err;
};

Outcome TestAlerts(const testing::TempDir& dir) {
    // An unnamed temporary file gives the run a real FILE* to print to and disappears when it is
    // closed below.
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Outcome run;
    run.code = RunAlertTest(QString::fromStdString(dir.path().string()),
                            QString::fromStdString(dir / "delivery.jsonl"), out, err);
    for (auto [file, text] : {std::pair{out, &run.out}, std::pair{err, &run.err}}) {
        // After the run the position is at the end of what was printed; without going back to the
        // start, nothing would be read.
        std::rewind(file);
        char buffer[4096];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file))
            text->append(buffer, n);
        std::fclose(file);
    }
    return run;
}

TEST(TestAlerts, PrintsEachChannelAndFailsWhenOneFails) {
    testing::Receivers receivers;
    ASSERT_TRUE(receivers.Up());
    testing::TempDir dir;
    const std::string good = "[hook]\nkind=webhook\nurl=" + receivers.Http("/hook").toStdString() +
                             "\n[phone]\nkind=push\nurl=" + receivers.Http("/topic").toStdString() +
                             "\nenabled=false\n";
    dir.Write("alerts.ini", good);
    Outcome run = TestAlerts(dir);
    EXPECT_EQ(run.code, 0) << run.err;
    // A channel that is off is listed but does not count as a failure, so the code is 0.
    EXPECT_EQ(run.out, "hook (webhook): delivered\nphone (push): off\n");
    // Takes the one request the hook got, so that the next check sees only what came in addition.
    ASSERT_TRUE(receivers.Next());
    EXPECT_FALSE(receivers.Next(200));  // the channel that is off got nothing

    // Appended last but printed first, since the channels come in the order of their names.
    dir.Write("alerts.ini", good + "[broken]\nkind=webhook\nurl=" +
                                receivers.Http("/status/500").toStdString() + "\n");
    run = TestAlerts(dir);
    // One failed channel is enough for code 1, yet hook, which comes after it, is still tried and
    // delivered.
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out,
              "broken (webhook): failed: the server answered HTTP 500\nhook (webhook): "
              "delivered\nphone (push): off\n");
}

TEST(TestAlerts, FailsWhenTheConfigurationIsRefusedOrEmpty) {
    testing::TempDir dir;
    Outcome run = TestAlerts(dir);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("there is no"), std::string::npos);

    // The only channel is off, so nothing could be tested; that counts as a failure and not as an
    // empty success.
    dir.Write("alerts.ini", "[hook]\nkind=webhook\nurl=http://127.0.0.1:1/\nenabled=false\n");
    run = TestAlerts(dir);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("no alert channel is enabled"), std::string::npos);

    // Mode 0640 opens the secrets to the group alone, and that already has to refuse the run.
    dir.Write("alerts.ini", "[hook]\nkind=webhook\nurl=http://127.0.0.1:1/\n");
    ::chmod(dir.Write("alerts-secrets.ini", "[hook]\nsecret=x\n").c_str(), 0640);
    run = TestAlerts(dir);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("can be read by other users"), std::string::npos);
    // The refusal comes before any channel is tried, so no channel line is printed.
    EXPECT_TRUE(run.out.empty());
}

}  // namespace
}  // namespace quillmark

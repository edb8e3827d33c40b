// The feed program under test, and a reader that polls its price file from
// another thread the whole time, as the program does.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "feed_test_shapes.h"

namespace quillmark::testing {

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the event loop until `done` holds or the time is up.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs = 8000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

inline void Pause(int ms) {
    WaitFor([] { return false; }, ms);
}

class FeedProcess {
public:
    explicit FeedProcess(const QStringList& arguments) {
        process_.start(QStringLiteral(QUILLMARK_FEED), arguments);
        process_.waitForStarted();
    }
    ~FeedProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    QProcess& process() { return process_; }
    std::string Errors() {
        errors_ += process_.readAllStandardError().toStdString();
        return errors_;
    }
    bool Said(const std::string& part) { return Errors().find(part) != std::string::npos; }
    bool WaitToSay(const std::string& part, int timeoutMs = 8000) {
        return WaitFor([&] { return Said(part); }, timeoutMs);
    }
    // Ends it as a user would; the exit status, -1 when it did not end.
    int Stop() {
        ::kill(static_cast<pid_t>(process_.processId()), SIGTERM);
        return Finish();
    }
    int Finish(int timeoutMs = 8000) {
        if (!WaitFor([&] { return process_.state() == QProcess::NotRunning; }, timeoutMs)) {
            return -1;
        }
        Errors();
        output_ = process_.readAllStandardOutput().toStdString();
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    const std::string& output() const { return output_; }

private:
    QProcess process_;
    std::string errors_;
    std::string output_;
};

// Reads the price file over and over while the feed replaces it, keeping
// each content that differs from the one before.
class PriceFileReader {
public:
    explicit PriceFileReader(std::string path) : path_(std::move(path)) {
        thread_ = std::thread([this] {
            std::string last;
            while (!stop_) {
                std::string content = ReadText(path_);
                if (!content.empty() && content != last) {
                    std::lock_guard lock(mutex_);
                    seen_.push_back(content);
                    last = std::move(content);
                }
                ++reads_;
            }
        });
    }
    ~PriceFileReader() { Stop(); }

    void Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }

    // Every content seen is one whole price line, and they came in the order
    // of `prices`, none out of turn (a fast feed may pass some unseen).
    void ExpectWholeLinesInOrder(const std::vector<std::string>& prices) {
        Stop();
        EXPECT_GT(reads_.load(), 100);
        std::size_t next = 0;
        for (const std::string& content : seen_) {
            EXPECT_TRUE(content.ends_with('\n') &&
                        IsPlainPrice(std::string_view(content).substr(0, content.size() - 1)))
                << "a reader saw \"" << content << "\"";
            while (next < prices.size() && prices[next] + "\n" != content) ++next;
            EXPECT_LT(next, prices.size()) << "\"" << content << "\" came out of turn";
        }
        EXPECT_FALSE(seen_.empty());
    }

private:
    std::string path_;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    std::atomic<long> reads_ = 0;
    std::mutex mutex_;
    std::vector<std::string> seen_;
};

// The prices of a record file, each after a UTC time with milliseconds, in
// the order they were written.
inline std::vector<std::string> RecordedPrices(const std::string& path) {
    std::istringstream lines(ReadText(path));
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "time,price");
    std::vector<std::string> prices;
    std::string previous;
    while (std::getline(lines, line)) {
        const std::string time = line.substr(0, 24);
        const std::string price = line.size() > 25 ? line.substr(25) : std::string();
        EXPECT_TRUE(IsUtcMillis(time) && line.size() > 25 && line[24] == ',' && IsPlainPrice(price))
            << line;
        EXPECT_LE(previous, time);
        previous = time;
        prices.push_back(price);
    }
    return prices;
}

}  // namespace quillmark::testing

/*
 * Sends one test alert through the enabled channels and turns their answers into printed lines and
 * an exit status. The configuration is read first, and an unusable one ends the run before a
 * dispatcher exists. Then a local event loop waits until the enabled channels have given their
 * final results or a timer runs out. The handler fills a map by channel name, and the report is
 * printed from that map in the order of the configuration.
 */
#include "alert_test_run.h"

#include <QEventLoop>
#include <QMap>
#include <QTimer>

#include "alert_dispatcher.h"
#include "make_sender.h"

namespace quillmark {

int RunAlertTest(const QString& configFolder, const QString& logPath, std::FILE* out,
                 std::FILE* err) {
    AlertConfig config = ReadAlertConfig(configFolder);
    for (const QString& problem : config.problems)
        std::fprintf(err, "quillmark: %s\n", qPrintable(problem));
    if (!config.found) {
        std::fprintf(err, "quillmark: there is no %s\n", qPrintable(config.path));
        return 1;
    }
    if (config.refused) return 1;
    // One attempt each, so that the answer comes at once.
    int waitMs = 1000;
    QStringList names;
    for (ChannelConfig& channel : config.channels) {
        channel.attempts = 1;
        if (!channel.enabled) continue;
        names << channel.name;
        // The sum covers even channels that answer one after another: two with 10000 ms each give
        // 1000 + 10000 + 10000 = 21000 ms.
        waitMs += channel.timeoutMs;
    }
    if (names.isEmpty()) {
        std::fprintf(err, "quillmark: no alert channel is enabled in %s\n",
                     qPrintable(config.path));
        return 1;
    }
    AlertDispatcher alerts(
        config, [](const ChannelConfig& channel) { return MakeSender(channel); }, logPath);
    QMap<QString, QString> results;  // empty: delivered
    QEventLoop loop;
    QObject::connect(&alerts, &AlertDispatcher::attempted,
                     [&](const QString& channel, const QString&, bool delivered, bool final,
                         const QString& reason) {
                         // Only a final result counts as an answer. A failure without a reason is
                         // stored as "failed", because an empty text stands for delivered.
                         if (!final) return;
                         results.insert(
                             channel, delivered
                                          ? QString()
                                          : (reason.isEmpty() ? QStringLiteral("failed") : reason));
                         if (results.size() == names.size()) loop.quit();
                     });
    // Ends the wait when a channel stays silent, since the handler quits the loop only once the
    // results are complete.
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    alerts.SendTest();
    loop.exec();

    bool all = true;
    for (const ChannelConfig& channel : config.channels) {
        if (!channel.enabled) continue;
        const QString kind = ChannelKindName(channel.kind);
        // Absence is tested first: value() gives an empty string for a missing key too, which
        // would read as delivered.
        if (!results.contains(channel.name)) {
            std::fprintf(out, "%s (%s): no answer in time\n", qPrintable(channel.name),
                         qPrintable(kind));
            all = false;
        } else if (results.value(channel.name).isEmpty()) {
            std::fprintf(out, "%s (%s): delivered\n", qPrintable(channel.name), qPrintable(kind));
        } else {
            std::fprintf(out, "%s (%s): failed: %s\n", qPrintable(channel.name), qPrintable(kind),
                         qPrintable(results.value(channel.name)));
            all = false;
        }
    }
    for (const ChannelConfig& channel : config.channels)
        if (!channel.enabled)
            std::fprintf(out, "%s (%s): off\n", qPrintable(channel.name),
                         qPrintable(ChannelKindName(channel.kind)));
    std::fflush(out);
    return all ? 0 : 1;
}

}  // namespace quillmark

// "Alerts...": in the board's General menu, listing the channels with their
// rules, turning each on and off, and sending a test alert.
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "alerts/fake_sender.h"
#include "app/alerts_dialog.h"
#include "app/alerts_link.h"
#include "board/signal_board_window.h"
#include "session/chart_session.h"

using namespace quillmark;

class AlertsDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listsTurnsOffAndTests();
    void theBoardsMenuOpensIt();
};

void AlertsDialogTest::listsTurnsOffAndTests() {
    QTemporaryDir dir;
    AlertConfig config;
    config.found = true;
    config.path = dir.filePath(QStringLiteral("alerts.ini"));
    // Both start as webhooks; the second is then made a push channel with rules of its own, so
    // that its line in the list has something to show.
    for (const char* name : {"hook", "phone"}) {
        ChannelConfig channel;
        channel.name = QString::fromLatin1(name);
        channel.kind = ChannelKind::Webhook;
        config.channels.push_back(channel);
    }
    config.channels[1].kind = ChannelKind::Push;
    config.channels[1].rules.sell = false;
    config.channels[1].rules.lowestStrength = 40;
    config.channels[1].rules.cooldownSeconds = 300;
    // The senders keep references to these two, so they are declared before the dispatcher and
    // outlive it.
    testing::SenderState hook, phone;
    AlertDispatcher alerts(
        config,
        [&](const ChannelConfig& channel) {
            return std::make_unique<testing::FakeSender>(channel.name == u"hook" ? hook : phone);
        },
        dir.filePath(QStringLiteral("delivery.jsonl")));
    AlertsDialog dialog(alerts);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Alerts"));
    QListWidget* list = dialog.Channels();
    QCOMPARE(list->count(), 2);
    // Each rule set above has its words here: no sells gives "buy only", then strength 40 and
    // cool-down 300 s. An untouched rule is spelled out too, as in "every instrument".
    QCOMPARE(list->item(1)->text(),
             QStringLiteral("phone (push): every instrument; buy only; strength 40 and up; "
                            "cool-down 300 s, repeats folded; alarms: feed stale/back, cannot "
                            "save, analysis stopped"));
    QCOMPARE(list->item(1)->checkState(), Qt::Checked);
    // Clearing the check mark reaches the dispatcher at once, with no button to confirm it.
    list->item(1)->setCheckState(Qt::Unchecked);
    QVERIFY(!alerts.Enabled(QStringLiteral("phone")));

    QPushButton* test = nullptr;
    // The button is found by its text, so a changed label fails the check below.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == u"Send test alert") test = button;
    QVERIFY(test);
    test->click();
    // The result can come after click() has returned, so the check repeats while events are
    // handled. The text names the hook alone, as the phone is off.
    QTRY_COMPARE(dialog.Results()->text(), QStringLiteral("hook: delivered"));
    QCOMPARE(hook.Delivered(), 1u);
    // Attempts are counted even when they fail, so 0 shows that the phone was not tried at all.
    QCOMPARE(phone.attempts.load(), 0);
}

void AlertsDialogTest::theBoardsMenuOpensIt() {
    QTemporaryDir config;
    // Set before the link is made, so that a lookup in the user's configuration folder finds this
    // empty one.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    AlertsLink link;
    QCOMPARE(AlertsLink::Current(), &link);
    StoreRegistry registry;
    ChartSession session(registry);
    SignalBoardWindow board;
    link.Attach(session, &board);
    QStringList items;
    for (QMenu* menu : board.MenuBar()->findChildren<QMenu*>())
        if (menu->title() == u"General")
            for (QAction* action : menu->actions()) items << action->text();
    QVERIFY2(items.contains(QStringLiteral("Alerts...")), qPrintable(items.join(u',')));
    // The place is counted from the end: with six items it must be index 4. A missing item would
    // give -1, but the check above has already ruled that out.
    QCOMPARE(items.indexOf(QStringLiteral("Alerts...")), int(items.size()) - 2);  // before Exit
}

QTEST_MAIN(AlertsDialogTest)
#include "alerts_dialog_test.moc"

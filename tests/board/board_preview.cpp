// Shows the signal window with a dozen signals of both sides, for looking at
// the real board (under Xvfb with a screenshot, or on a desktop).
// Usage: signal_board_preview [SECONDS [settings|about]]
// SECONDS 0 or none: until ended; settings or about opens that dialog too.
#include <QApplication>
#include <QDateTime>
#include <QTimer>

#include "board/about_dialog.h"
#include "board/settings_dialog.h"
#include "board/signal_board_window.h"
#include "board/sound_player.h"
#include "edit_settings.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quillmark::SoundPlayer::Instance().SetSinkForTests([](const QString&, bool) {});
    quillmark::SignalBoardWindow window;
    quillmark::testing::EditSettings(window,
                                     [&](quillmark::ChartSettings& s) { s.strengthDivisor = 1; });
    quillmark::testing::EditSettings(window,
                                     [&](quillmark::ChartSettings& s) { s.alarmLevel = 1000; });
    quillmark::testing::EditSettings(window, [&](quillmark::ChartSettings& s) { s.showPrice = 1; });
    window.SetSignalCount(1843);
    window.show();
    QApplication::processEvents();

    // Strength and minutes ago of each signal, oldest first.
    const int strengths[] = {12, 35, 60, 8, 95, 41, 22, 70, 15, 54, 30, 88};
    const int ages[] = {130, 118, 95, 70, 58, 44, 31, 25, 16, 12, 6, 1};
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < 12; ++i) {
        window.m_clock = [&] { return now - 60LL * ages[i]; };
        window.m_priceText = QString::number(1.2731 + 0.0007 * i, 'f', 4).toStdString();
        window.AddSignal(i % 3 == 1 ? 1 : 0, strengths[i]);
    }
    window.m_clock = [now] { return now; };
    window.RecountFrames();

    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    if (seconds > 0) QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    const QString extra = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    std::unique_ptr<QDialog> dialog;
    if (extra == QLatin1String("settings")) {
        dialog = std::make_unique<quillmark::SettingsDialog>(window, &window);
    } else if (extra == QLatin1String("about")) {
        dialog = std::make_unique<quillmark::AboutDialog>(&window);
    }
    if (dialog) dialog->show();
    return app.exec();
}

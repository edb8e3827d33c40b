// Shows the "Document Properties" sheet of a saved sample document, for
// looking at the real sheet (under Xvfb with a screenshot, or on a desktop).
// Usage: summary_sheet_preview [SECONDS [statistics|1251]]
// SECONDS 0 or none: until closed; statistics shows the second page; 1251
// shows a summary written in code page 1251 by another program.
#include <QApplication>
#include <QTabWidget>
#include <QTimer>

#include "dialogs/summary_sheet.h"
#include "document/summary_events.h"

int main(int argc, char** argv) {
    using namespace quillmark;
    QApplication app(argc, argv);
    const FileTime created = FileTimeNow() - 3 * 24 * 60 * kFileTimeUnitsPerMinute;
    SummaryInfo summary = NewDocumentSummary(created);
    summary.SetText(pid::kAuthor, "Ada Lovelace");
    summary.SetText(pid::kKeywords, "USD/CHF, weekly, breakout");
    summary.SetText(pid::kComments, "Buy signals after the March low.\nCheck the 25-box patterns.");
    summary.SetText(pid::kTitle, "Swiss franc, weekly chart");
    summary.SetText(pid::kSubject, "Point and figure");
    for (int save = 0; save < 6; ++save)
        UpdateSummaryForSave(summary, created + (save + 1) * 17 * kFileTimeUnitsPerMinute);
    summary.StartEditingPeriod(FileTimeNow());
    const QString page = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (page == QLatin1String("1251")) {
        PropertySection& section = *summary.m_propertySet.GetSection(kSummaryFormatId);
        section.Set(pid::kCodePage, vt::kI2, {0xE3, 0x04});
        // "Вася Пупкин", "Недельный график" as Windows-1251 bytes.
        section.SetText(pid::kAuthor, "\xC2\xE0\xF1\xFF \xCF\xF3\xEF\xEA\xE8\xED");
        section.SetText(pid::kTitle,
                        "\xCD\xE5\xE4\xE5\xEB\xFC\xED\xFB\xE9 \xE3\xF0\xE0\xF4\xE8\xEA");
    }

    SummarySheet sheet(summary, FileTimeNow());
    if (page == QLatin1String("statistics")) sheet.m_pages->setCurrentIndex(1);
    sheet.show();
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    if (seconds > 0) QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return app.exec();
}

/*
 * Prints drawings, from an open document or straight from a file, and keeps the shared print setup
 * and the preview page count. PrintDocumentFile loads a document, picks a printer and hands both
 * to PrintDocument, which refreshes the page size before painting. RecomputePage prefers the
 * printer given to UsePrintSetup, so that choice shapes the page of later prints.
 */
#include "draw_print.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <cstdio>

#include "chart/page_mapping.h"
#include "drawing/drawing.h"
#include "widgets/program_settings.h"

namespace quillmark {

namespace {

// Held weakly: the application owns the printer.
std::weak_ptr<QPrinter>& SetupPrinter() {
    static std::weak_ptr<QPrinter> printer;
    return printer;
}

constexpr const char* kPreviewPagesKey = "Settings/PreviewPages";

void Complain(const QString& message) {
    std::fprintf(stderr, "quillmark: %s\n", qPrintable(message));
}

// The printer to print on, or why there is none.
bool ChoosePrinter(QPrinter& printer, const QString& name, QString& error) {
    // A name ending in .pdf, in any letter case, is an output file and not a printer; an empty
    // name means the default printer.
    if (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(name);
        return true;
    }
    const QPrinterInfo info =
        name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        error = name.isEmpty() ? QStringLiteral("there is no default printer")
                               : QStringLiteral("there is no printer named %1").arg(name);
        return false;
    }
    printer.setPrinterName(info.printerName());
    return true;
}

}  // namespace

// Null until UsePrintSetup has been given a printer, and again once the last owner has released
// it.
std::shared_ptr<QPrinter> PrintSetupPrinter() {
    return SetupPrinter().lock();
}

void UsePrintSetup(const std::shared_ptr<QPrinter>& printer) {
    SetupPrinter() = printer;
}

int ReadPreviewPages() {
    const int pages = ProgramSettings()->value(QString::fromLatin1(kPreviewPagesKey), 1).toInt();
    // Anything but 2 counts as 1, including a stored 3 or text that is no number.
    return pages == 2 ? 2 : 1;
}

void WritePreviewPages(int pages) {
    ProgramSettings()->setValue(QString::fromLatin1(kPreviewPagesKey), pages == 2 ? 2 : 1);
}

// The setup printer comes before the default printer, and the screen serves only when there is
// neither.
void RecomputePage(Drawing& document) {
    QSize page = kDefaultPageSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        page = ScreenPageSize(screen->geometry().size());
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (const auto setup = PrintSetupPrinter()) {
        page = PrinterPageSize(setup->pageLayout().paintRect(QPageLayout::Millimeter).size());
    } else if (!printer.isNull()) {
        const QPrinter device(printer);
        page = PrinterPageSize(device.pageLayout().paintRect(QPageLayout::Millimeter).size());
    }
    document.SetPageSize(page);
}

bool PrintDocument(Drawing& document, QPrinter& printer, bool preview) {
    RecomputePage(document);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Counted once the painter has started, so a printer that cannot be opened leaves the summary
    // alone; a preview is not counted.
    if (!preview) document.Summary().OnPrinted();
    // The painter's origin is the corner of the printable area, so the full sheet is shifted back
    // by the margins: with margins of 100 pixels it starts at (-100, -100). This must come before
    // the page transform, as the rectangle is in device pixels.
    painter.fillRect(
        printer.pageLayout()
            .fullRectPixels(printer.resolution())
            .translated(-printer.pageLayout().paintRectPixels(printer.resolution()).topLeft()),
        document.PaperColour());
    painter.setTransform(
        PageToDevice(document.PageSize(), printer.logicalDpiX(), printer.logicalDpiY(), QPoint()));
    document.PaintObjects(painter, true);
    return painter.end();
}

// Returns a process exit code, 0 or 1, and reports each failure on stderr instead of in a dialog.
int PrintDocumentFile(const QString& path, const QString& printerName) {
    // The braces make this an object; with empty parentheses it would declare a function.
    Drawing document(QString{});
    QString error;
    if (!document.OnOpenDocument(path, error)) {
        Complain(QStringLiteral("cannot print %1: %2").arg(path, error));
        return 1;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!ChoosePrinter(printer, printerName, error)) {
        Complain(QStringLiteral("cannot print %1: %2").arg(path, error));
        return 1;
    }
    if (!PrintDocument(document, printer, false)) {
        Complain(QStringLiteral("cannot print %1 on %2").arg(path, printerName));
        return 1;
    }
    return 0;
}

}  // namespace quillmark

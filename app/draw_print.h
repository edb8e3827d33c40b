// Printing a drawing: the paper colour and the objects, without the chart,
// in page units with the origin at the centre of the printer's page.
#pragma once

#include <QString>
#include <memory>

class QPrinter;

namespace quillmark {

class Drawing;

// The drawing's page from the screen, or from the printer of Print Setup or
// the default printer when there is one.
void RecomputePage(Drawing& document);

// Begins with the page of the moment, then paints the one page; a print,
// unlike a preview, stamps the summary's last-printed time.
bool PrintDocument(Drawing& document, QPrinter& printer, bool preview);

// The printer Print Setup set up: its paper and orientation serve Print,
// Preview and the page size for the rest of the run. None before.
std::shared_ptr<QPrinter> PrintSetupPrinter();
void UsePrintSetup(const std::shared_ptr<QPrinter>& printer);

// Print Preview's "PreviewPages" setting: 1 one page, 2 two facing pages.
int ReadPreviewPages();
void WritePreviewPages(int pages);

// The command line's print: opens the drawing and prints it on `printerName`
// (the default printer when empty; a name ending in ".pdf" is a PDF file to
// write). Returns the exit code; what went wrong goes to standard error.
int PrintDocumentFile(const QString& path, const QString& printerName);

}  // namespace quillmark

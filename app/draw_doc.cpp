/*
 * Holds a drawing in memory: its objects from back to front, paper colour, page size, summary and
 * embeddings, loaded and saved through a DrawingFile. The document owns its objects but only
 * points at its views, which register and unregister themselves or are registered by others.
 * Removing an object, recolouring the paper and opening a file notify the views through
 * UpdateAllViews. Opening and saving take on the new path and clear the modified flag only once
 * the file work has succeeded.
 */
#include "draw_doc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <algorithm>

#include "draw_view.h"
#include "engine/mul_div.h"

namespace quillmark {

CDrawDoc::CDrawDoc(QString title)
    : m_summary(std::make_unique<DocumentSummary>()), m_untitledName(std::move(title)) {
    RecomputePage();
}

CDrawDoc::~CDrawDoc() = default;

QString CDrawDoc::Title() const {
    return m_pathName.isEmpty() ? m_untitledName : QFileInfo(m_pathName).fileName();
}

void CDrawDoc::SetPathName(const QString& path) {
    m_pathName = QFileInfo(path).absoluteFilePath();
}

void CDrawDoc::AddObject(std::unique_ptr<CDrawObj> object) {
    // The owner must be set before the move, which leaves `object` null.
    object->m_owner = this;
    m_objectList.push_back(std::move(object));
    SetModifiedFlag();
}

// Ownership passes to the caller; the result is null, and nothing changes, when the document does
// not hold the object.
std::unique_ptr<CDrawObj> CDrawDoc::RemoveObject(CDrawObj* object) {
    const auto found = std::find_if(m_objectList.begin(), m_objectList.end(),
                                    [object](const auto& held) { return held.get() == object; });
    if (found == m_objectList.end()) return nullptr;
    std::unique_ptr<CDrawObj> removed = std::move(*found);
    m_objectList.erase(found);
    SetModifiedFlag();
    // The object has left the list but is still alive here, so views can compare or read the
    // pointer while dropping it from their selection.
    UpdateAllViews(nullptr, hintForgetSelection, removed.get());
    return removed;
}

CDrawObj* CDrawDoc::FrontObjectAt(QPoint point) const {
    // NormalizedBounds takes one off the right and bottom, so for point (10, 20) this probe covers
    // just that one unit. Searching from the end of the list finds the object painted last, the
    // one on top.
    const QRect probe(point, point + QPoint(1, 1));
    for (auto it = m_objectList.rbegin(); it != m_objectList.rend(); ++it) {
        if ((*it)->Meets(probe)) return it->get();
    }
    return nullptr;
}

void CDrawDoc::PaintObjects(QPainter& painter) const {
    for (const auto& object : m_objectList) object->Paint(painter);
}

QSize ScreenPageSize(QSize screen) {
    return {screen.width(), screen.height() - 100};
}

// Each axis has its own scale: a printable width of 244 mm gives 1200 units, and so does a height
// of 556 mm.
QSize PrinterPageSize(QSizeF millimetres) {
    return {MulDiv(qRound(millimetres.width()), 1200, 244),
            MulDiv(qRound(millimetres.height()), 1200, 556)};
}

// The later source wins: the default size, then the primary screen, then the default printer's
// printable area. During construction there are no views to tell yet.
void CDrawDoc::RecomputePage() {
    m_pageSize = kDefaultPageSize;
    QSize page = kDefaultPageSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        page = ScreenPageSize(screen->geometry().size());
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull()) {
        const QPrinter device(printer);
        page = PrinterPageSize(device.pageLayout().paintRect(QPageLayout::Millimeter).size());
    }
    if (page == kDefaultPageSize) return;
    m_pageSize = page;
    for (CDrawView* view : m_views) view->SetPageSize();
}

// Red sits in the lowest byte, then green, then blue: 0x000080FF is red 255, green 128, blue 0.
// SetPaperColour packs the same way and drops any alpha.
QColor CDrawDoc::PaperColour() const {
    return QColor(static_cast<int>(m_paperColour & 0xFF),
                  static_cast<int>((m_paperColour >> 8) & 0xFF),
                  static_cast<int>((m_paperColour >> 16) & 0xFF));
}

void CDrawDoc::SetPaperColour(const QColor& colour) {
    m_paperColour = static_cast<std::uint32_t>(colour.red()) |
                    static_cast<std::uint32_t>(colour.green()) << 8 |
                    static_cast<std::uint32_t>(colour.blue()) << 16;
    SetModifiedFlag();
    UpdateAllViews(nullptr, hintRepaintAll);
}

void CDrawDoc::OnNewDocument() {
    m_summary->OnNew();
}

bool CDrawDoc::OnOpenDocument(const QString& path, QString& error) {
    DrawingFile file;
    try {
        // Reading into a local first means that a DocumentError leaves the open document as it
        // was.
        file = ReadDrawingFile(QFile::encodeName(path).toStdString());
    } catch (const DocumentError& e) {
        error = QString::fromStdString(e.what());
        return false;
    }
    m_objectList.clear();
    m_paperColour = file.contents.m_paperColour;
    m_embeddings = std::move(file.embeddings);
    m_summary->OnOpen(file.summary);
    if (!m_summary->ReadError().empty())
        qWarning("quillmark: %s: the summary information cannot be read (%s); a new one is used",
                 qPrintable(QDir::toNativeSeparators(path)), m_summary->ReadError().c_str());
    SetPathName(path);
    SetModifiedFlag(false);
    UpdateAllViews(nullptr, hintRepaintAll);
    return true;
}

bool CDrawDoc::OnSaveDocument(const QString& path, QString& error) {
    DrawingFile file;
    file.contents.m_paperColour = m_paperColour;
    file.embeddings = m_embeddings;
    try {
        file.summary = m_summary->OnSave();
        // Refusing before WriteDrawingFile is called leaves a file already at this path untouched;
        // the throw lands in the catch below and becomes the error text.
        if (!m_objectList.empty())
            throw DocumentError("this version cannot store drawing objects yet");
        WriteDrawingFile(QFile::encodeName(path).toStdString(), file);
    } catch (const DocumentError& e) {
        error = QString::fromStdString(e.what());
        return false;
    }
    // Told only after the write has succeeded, unlike OnSave, which supplies the summary to be
    // written.
    m_summary->OnSaved();
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

void CDrawDoc::AddView(CDrawView* view) {
    m_views.push_back(view);
}

void CDrawDoc::RemoveView(CDrawView* view) {
    std::erase(m_views, view);
}

// A null sender reaches every view. OnUpdate must not add or remove views, as that would change
// the list being walked.
void CDrawDoc::UpdateAllViews(CDrawView* sender, UpdateHint hint, const CDrawObj* object) {
    for (CDrawView* view : m_views) {
        if (view != sender) view->OnUpdate(hint, object);
    }
}

}  // namespace quillmark

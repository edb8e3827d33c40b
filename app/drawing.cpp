/*
 * Keeps a drawing in memory and moves it to and from its file. The object list's order is the
 * stacking order: painting walks it forwards, hit testing backwards, and a move only reorders it.
 * Views are registered as plain pointers that the document does not own, so a view has to be taken
 * out with RemoveView before it is destroyed. Opening reads the whole file into a local
 * DrawingFile before any member changes; saving fills such a record from the members and clears
 * the modified flag only after the write succeeded.
 */
#include "drawing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <algorithm>

#include "colorref.h"
#include "draw_print.h"
#include "draw_view.h"
#include "engine/mul_div.h"
#include "page_object_factory.h"

namespace quillmark {

Drawing::Drawing(QString title)
    : m_summary(std::make_unique<DocumentSummary>()), m_untitledName(std::move(title)) {
    RecomputePage();
}

Drawing::~Drawing() = default;

QString Drawing::Title() const {
    return m_pathName.isEmpty() ? m_untitledName : QFileInfo(m_pathName).fileName();
}

void Drawing::SetPathName(const QString& path) {
    m_pathName = QFileInfo(path).absoluteFilePath();
}

// The object must not be null, as its owner is set at once. Views are not told here, so repainting
// is left to the caller.
void Drawing::AddObject(std::unique_ptr<PageObject> object) {
    object->m_owner = this;
    m_objectList.push_back(std::move(object));
    SetModifiedFlag();
}

std::unique_ptr<PageObject> Drawing::RemoveObject(PageObject* object) {
    const auto found = std::find_if(m_objectList.begin(), m_objectList.end(),
                                    [object](const auto& held) { return held.get() == object; });
    if (found == m_objectList.end()) return nullptr;
    // Ownership leaves the list before the empty slot is erased, so the object is still alive
    // while the views drop their pointers to it.
    std::unique_ptr<PageObject> removed = std::move(*found);
    m_objectList.erase(found);
    SetModifiedFlag();
    for (CDrawView* view : m_views) view->ForgetObject(removed.get());
    return removed;
}

bool Drawing::MoveObject(const PageObject* object, StackMove move) {
    const int at = IndexOf(object);
    if (at < 0) return false;
    const auto here = m_objectList.begin() + at;
    switch (move) {
        case StackMove::ToFront:
            // With A B C D from back to front, moving B to the front gives A C D B; the others
            // keep their relative order. ToBack is the mirror image: moving C gives C A B D.
            std::rotate(here, here + 1, m_objectList.end());
            break;
        case StackMove::ToBack:
            std::rotate(m_objectList.begin(), here, here + 1);
            break;
        case StackMove::Forward:
            // Without this test the swap would reach past the last object; the Back case guards
            // the first one likewise.
            if (here + 1 == m_objectList.end()) return false;
            std::iter_swap(here, here + 1);
            break;
        case StackMove::Back:
            if (here == m_objectList.begin()) return false;
            std::iter_swap(here, here - 1);
            break;
    }
    // The order is what the file holds.
    SetModifiedFlag();
    return true;
}

int Drawing::IndexOf(const PageObject* object) const {
    for (std::size_t i = 0; i < m_objectList.size(); ++i) {
        if (m_objectList[i].get() == object) return static_cast<int>(i);
    }
    return -1;
}

PageObject* Drawing::FrontObjectAt(QPoint point) const {
    const QRect probe(point, point + QPoint(1, 1));
    // The frontmost object is last in the list, so walking backwards makes the first hit the right
    // one.
    for (auto it = m_objectList.rbegin(); it != m_objectList.rend(); ++it) {
        if ((*it)->Meets(probe)) return it->get();
    }
    return nullptr;
}

void Drawing::PaintObjects(QPainter& painter, const CDrawView* view, bool printing) const {
    const bool handles = view && view->m_viewActive && !printing;
    for (const auto& object : m_objectList) {
        object->Paint(painter, printing);
        // Handles are painted straight after their own object, so an object further to the front
        // can cover them.
        if (handles && view->IsChosen(object.get())) object->PaintHandles(painter, handlesSelected);
    }
}

QSize ScreenPageSize(QSize screen) {
    return {screen.width(), screen.height() - 100};
}

// The sides are rounded to whole millimetres first and then scaled by different ratios: 210 x 297
// mm becomes about 1033 x 641 units.
QSize PrinterPageSize(QSizeF millimetres) {
    return {MulDiv(qRound(millimetres.width()), 1200, 244),
            MulDiv(qRound(millimetres.height()), 1200, 556)};
}

void Drawing::RecomputePage() {
    m_pageSize = kDefaultPageSize;
    QSize page = kDefaultPageSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        page = ScreenPageSize(screen->geometry().size());
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // The printer chosen in the print setup wins over the system's default printer, and either
    // wins over the screen.
    if (const auto setup = PrintSetupPrinter()) {
        page = PrinterPageSize(setup->pageLayout().paintRect(QPageLayout::Millimeter).size());
    } else if (!printer.isNull()) {
        const QPrinter device(printer);
        page = PrinterPageSize(device.pageLayout().paintRect(QPageLayout::Millimeter).size());
    }
    if (page == kDefaultPageSize) return;
    m_pageSize = page;
    // SetPageSize is given no size, so m_pageSize has to hold the new one before the views are
    // called.
    for (CDrawView* view : m_views) view->SetPageSize();
}

QColor Drawing::PaperColour() const {
    return FromColorRef(m_paperColour);
}

void Drawing::SetPaperColour(const QColor& colour) {
    m_paperColour = ToColorRef(colour);
    SetModifiedFlag();
    // With no sender to leave out, the view that asked for the colour repaints too.
    UpdateAllViews(nullptr, hintRepaintAll);
}

void Drawing::OnNewDocument() {
    m_summary->OnNew();
}

bool Drawing::OnOpenDocument(const QString& path, QString& error) {
    DrawingFile file;
    try {
        // A DocumentError can only arise here before any member is touched, which is what keeps
        // the document unchanged on failure.
        file = ReadDrawingFile(QFile::encodeName(path).toStdString());
    } catch (const DocumentError& e) {
        error = QString::fromStdString(e.what());
        return false;
    }
    // The selections are cleared before the list is replaced, since the assignment destroys the
    // old objects and the views would be left with dangling pointers.
    for (CDrawView* view : m_views) view->ChooseObject(nullptr, false);
    m_objectList = MakePageObjects(file.contents.m_objects);
    for (const auto& object : m_objectList) object->m_owner = this;
    m_paperColour = file.contents.m_paperColour;
    m_embeddings = std::move(file.embeddings);
    m_summary->OnOpen(file.summary);
    // A bad summary does not stop the opening; it is logged and the drawing loads without it.
    if (!m_summary->ReadError().empty())
        qWarning("quillmark: %s: the summary information cannot be read (%s); a new one is used",
                 qPrintable(QDir::toNativeSeparators(path)), m_summary->ReadError().c_str());
    SetPathName(path);
    SetModifiedFlag(false);
    UpdateAllViews(nullptr, hintRepaintAll);
    return true;
}

bool Drawing::OnSaveDocument(const QString& path, QString& error) {
    DrawingFile file;
    file.contents.m_paperColour = m_paperColour;
    file.embeddings = m_embeddings;
    // The items are numbered afresh, each naming its own storage.
    std::uint32_t itemNumber = 0;
    for (const auto& object : m_objectList) {
        file.contents.m_objects.push_back(object->ToRecord());
        // Only embedded objects use up a number: for a line, an embedded object, a rectangle and
        // another embedded object, the second gets 1 and the fourth 2. The number is set in the
        // record to be written, not in the page object.
        if (auto* ole = std::get_if<OleObjRecord>(&file.contents.m_objects.back()))
            ole->item.number = ++itemNumber;
    }
    try {
        file.summary = m_summary->OnSave();
        WriteDrawingFile(QFile::encodeName(path).toStdString(), file);
    } catch (const DocumentError& e) {
        error = QString::fromStdString(e.what());
        return false;
    }
    // Reached only after a successful write; a failed one leaves the path, the modified flag and
    // the summary's saved state alone.
    m_summary->OnSaved();
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

void Drawing::AddView(CDrawView* view) {
    m_views.push_back(view);
}

void Drawing::RemoveView(CDrawView* view) {
    // A view that was never added, or is already gone, is no error.
    std::erase(m_views, view);
}

void Drawing::UpdateAllViews(CDrawView* sender, UpdateHint hint, const PageObject* object,
                             const std::vector<PageObject*>* objects) {
    for (CDrawView* view : m_views) {
        if (view != sender) view->OnUpdate(hint, object, objects);
    }
}

}  // namespace quillmark

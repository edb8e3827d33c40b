/*
 * Holds the drawing's objects in painting order and moves them to and from its file. Changes to
 * the list or the paper set the modified flag, and most announce themselves by signals that the
 * views follow. Opening reads the file completely before it replaces anything. Saving collects
 * records, embeddings and a prepared summary in ToFile, and confirms the summary only once the
 * file is written.
 */
#include "drawing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "base/mul_div.h"
#include "colorref.h"
#include "page_object_factory.h"
#include "picture_object.h"

namespace quillmark {

Drawing::Drawing(QString title)
    : m_summary(std::make_unique<DocumentSummary>()), m_untitledName(std::move(title)) {
    // Qt accepts an undo limit only while the stack is empty, so it is set here.
    m_undoStack.setUndoLimit(kUndoLimit);
}

Drawing::~Drawing() = default;

QString Drawing::Title() const {
    return m_pathName.isEmpty() ? m_untitledName : QFileInfo(m_pathName).fileName();
}

void Drawing::SetPathName(const QString& path) {
    m_pathName = QFileInfo(path).absoluteFilePath();
}

void Drawing::SetModifiedFlag(bool modified) {
    if (!modified) {
        m_modified = false;
        // Makes the stack's present position the saved state, so undoing or redoing back to it
        // reads as unmodified again.
        m_undoStack.setClean();
    } else if (m_commandDepth == 0) {
        // Inside a stack command the flag stays as it is: the stack's clean state already tells of
        // the edit, and a flag set here would outlast its undo.
        m_modified = true;
    }
}

void Drawing::AddObject(std::unique_ptr<PageObject> object) {
    InsertObject(std::move(object), static_cast<int>(m_objectList.size()));
}

void Drawing::InsertObject(std::unique_ptr<PageObject> object, int at) {
    object->m_owner = this;
    // Kept for the signal, as `object` is null once moved into the list.
    const PageObject* added = object.get();
    at = std::clamp(at, 0, static_cast<int>(m_objectList.size()));
    m_objectList.insert(m_objectList.begin() + at, std::move(object));
    SetModifiedFlag();
    Q_EMIT objectChanged(added);
}

std::unique_ptr<PageObject> Drawing::RemoveObject(PageObject* object) {
    const auto found = std::find_if(m_objectList.begin(), m_objectList.end(),
                                    [object](const auto& held) { return held.get() == object; });
    if (found == m_objectList.end()) return nullptr;
    // Announced while the object is still in the list and owned, so receivers can still use it and
    // find its place.
    Q_EMIT objectRemoved(object);
    std::unique_ptr<PageObject> removed = std::move(*found);
    m_objectList.erase(found);
    removed->m_owner = nullptr;
    SetModifiedFlag();
    return removed;
}

bool Drawing::MoveObject(const PageObject* object, StackMove move) {
    const int at = IndexOf(object);
    if (at < 0) return false;
    const auto here = m_objectList.begin() + at;
    switch (move) {
        case StackMove::ToFront:
            // Rotating keeps the order of the others: B to the front turns A B C D into A C D B.
            // An object already there stays put and still returns true.
            std::rotate(here, here + 1, m_objectList.end());
            break;
        case StackMove::ToBack:
            std::rotate(m_objectList.begin(), here, here + 1);
            break;
        case StackMove::Forward:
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

bool Drawing::MoveObjectTo(const PageObject* object, int at) {
    const int from = IndexOf(object);
    if (from < 0) return false;
    // The list holds at least the found object here, so the upper bound is never below 0.
    at = std::clamp(at, 0, static_cast<int>(m_objectList.size()) - 1);
    const auto here = m_objectList.begin() + from;
    const auto there = m_objectList.begin() + at;
    // The objects in between shift by one place: in A B C D, moving D to 1 gives A D B C, and
    // moving A to 2 gives B C A D.
    if (at < from)
        std::rotate(there, here, here + 1);
    else
        std::rotate(here, here + 1, there + 1);
    SetModifiedFlag();
    Q_EMIT objectChanged(object);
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
    // The last object in the list is painted last and so lies in front; the search starts there.
    for (auto it = m_objectList.rbegin(); it != m_objectList.rend(); ++it) {
        if ((*it)->Meets(probe)) return it->get();
    }
    return nullptr;
}

void Drawing::PaintObjects(QPainter& painter, bool printing,
                           std::span<PageObject* const> withHandles) const {
    for (const auto& object : m_objectList) {
        object->Paint(painter, printing);
        // Handles are painted straight after their object, so objects further forward can cover
        // them.
        if (!printing && std::ranges::find(withHandles, object.get()) != withHandles.end())
            object->PaintHandles(painter, handlesSelected);
    }
}

void Drawing::RepaintPictures() {
    for (const auto& object : m_objectList) {
        // Only the display changes, so the modified flag is left alone.
        if (dynamic_cast<const PictureObject*>(object.get())) Q_EMIT objectChanged(object.get());
    }
}

QSize ScreenPageSize(QSize screen) {
    return {screen.width(), screen.height() - 100};
}

QSize PrinterPageSize(QSizeF millimetres) {
    return {MulDiv(qRound(millimetres.width()), 1200, 244),
            MulDiv(qRound(millimetres.height()), 1200, 556)};
}

void Drawing::SetPageSize(QSize page) {
    // An unchanged size sends no signal. The page is not part of what ToFile stores, so a new one
    // does not mark the drawing modified.
    if (page == m_pageSize) return;
    m_pageSize = page;
    Q_EMIT pageSizeChanged();
}

QColor Drawing::PaperColour() const {
    return FromColorRef(m_paperColour);
}

void Drawing::SetPaperColour(const QColor& colour) {
    m_paperColour = ToColorRef(colour);
    SetModifiedFlag();
    Q_EMIT changed();
}

void Drawing::OnNewDocument() {
    m_summary->OnNew();
}

bool Drawing::OnOpenDocument(const QString& path, QString& error) {
    DrawingFile file;
    try {
        // Read into a local before anything is replaced, so a failure leaves the present drawing
        // whole.
        file = ReadDrawingFile(QFile::encodeName(path).toStdString());
    } catch (const DocumentError& e) {
        error = QString::fromStdString(e.what());
        return false;
    }
    // The stack's commands name the objects that go now.
    m_undoStack.clear();
    // The old objects must be announced now, since the assignment below destroys them.
    for (const auto& object : m_objectList) Q_EMIT objectRemoved(object.get());
    m_objectList = MakePageObjects(file.contents.m_objects);
    for (const auto& object : m_objectList) object->m_owner = this;
    m_paperColour = file.contents.m_paperColour;
    m_embeddings = std::move(file.embeddings);
    // An unreadable summary does not fail the opening; it leaves a reason in ReadError and only
    // causes the warning.
    m_summary->OnOpen(file.summary);
    if (!m_summary->ReadError().empty())
        qWarning("quillmark: %s: the summary information cannot be read (%s); a new one is used",
                 qPrintable(QDir::toNativeSeparators(path)), m_summary->ReadError().c_str());
    SetPathName(path);
    SetModifiedFlag(false);
    Q_EMIT changed();
    return true;
}

DrawingFile Drawing::ToFile() {
    DrawingFile file;
    file.contents.m_paperColour = m_paperColour;
    // Copied, not moved: the drawing needs the storages again for its next save.
    file.embeddings = m_embeddings;
    // The items are numbered afresh, each naming its own storage.
    std::uint32_t itemNumber = 0;
    for (const auto& object : m_objectList) {
        file.contents.m_objects.push_back(object->ToRecord());
        // Null for records of other kinds, which take no number: an OLE object, a picture and
        // another OLE object give items 1 and 2. Only the record is numbered, not the object.
        if (auto* ole = std::get_if<OleObjRecord>(&file.contents.m_objects.back()))
            ole->item.number = ++itemNumber;
    }
    file.summary = m_summary->OnSave();
    return file;
}

std::vector<std::uint8_t> Drawing::FileBytes() {
    // OnSaved is not called, so the summary prepared by ToFile never becomes the current one.
    return EncodeDrawingFile(ToFile());
}

bool Drawing::OnSaveDocument(const QString& path, QString& error) {
    try {
        WriteDrawingFile(QFile::encodeName(path).toStdString(), ToFile());
    } catch (const DocumentError& e) {
        error = QString::fromStdString(e.what());
        return false;
    }
    // Only after the write has succeeded: a failed save must not count as a revision or restart
    // the editing period.
    m_summary->OnSaved();
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

}  // namespace quillmark

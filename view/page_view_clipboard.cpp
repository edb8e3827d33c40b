// The view's exchange of drawing objects: copy and paste through the
// clipboard, pictures embedded from data or from a file, and dropping.
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <optional>

#include "base/mul_div.h"
#include "document/document_error.h"
#include "drawing/drawing.h"
#include "drawing/edit_commands.h"
#include "drawing/page_object_factory.h"
#include "drawing/picture_object.h"
#include "page_view.h"
#include "widgets/modal.h"

namespace quillmark {

namespace {

const char* const kMessageTitle = QT_TRANSLATE_NOOP("PageView", "Zel");
const char* const kFailedToCreate = QT_TRANSLATE_NOOP(
    "PageView",
    "Failed to create object.  Make sure the object is entered in the system registry.");

void ShowMessage(const QString& text) {
    QMessageBox message(QMessageBox::Warning,
                        QCoreApplication::translate("PageView", kMessageTitle), text,
                        QMessageBox::Ok);
    RunModal(message);
}

// A picture also goes out as itself, for programs that know no drawing
// objects.
void AddPictureFormats(QMimeData& data, const PictureData& item) {
    // A blank picture, or one that reports a problem, adds no format of its own; the clipboard
    // then carries the drawing format alone.
    if (item.IsBlank() || !item.Problem().isEmpty()) return;
    const QByteArray& bytes = item.Bytes();
    const QByteArray format = PictureFormat(bytes);
    // SVG goes out as its bytes only. With any other format the name becomes the MIME type, so
    // "png" gives image/png, and a decoded image is added for programs that take only a bitmap.
    if (format.startsWith("svg")) {
        data.setData(QStringLiteral("image/svg+xml"), bytes);
        return;
    }
    data.setData(QStringLiteral("image/") + QString::fromLatin1(format), bytes);
    data.setImageData(QImage::fromData(bytes));
}

}  // namespace

void PageView::OnCopy() {
    std::vector<DrawingObject> records;
    for (const PageObject* object : m_chosenObjects) records.push_back(object->ToRecord());
    auto data = std::make_unique<QMimeData>();
    try {
        // Encoding comes before the clipboard is touched, so a failure here leaves its earlier
        // contents in place.
        const std::vector<std::uint8_t> bytes = EncodeDrawingObjects(records);
        data->setData(QString::fromLatin1(kDrawingClipFormat),
                      QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                 static_cast<qsizetype>(bytes.size())));
    } catch (const DocumentError& e) {
        ShowMessage(QCoreApplication::translate("PageView", "The objects cannot be copied: %1")
                        .arg(QString::fromUtf8(e.what())));
        return;
    }
    // With several objects chosen only the drawing format is offered; a lone picture adds its own
    // formats beside it.
    if (m_chosenObjects.size() == 1) {
        if (const auto* ole = dynamic_cast<const PictureObject*>(m_chosenObjects.front());
            ole && ole->m_clientItem && !ole->m_clientItem->IsBlank())
            AddPictureFormats(*data, *ole->m_clientItem);
    }
    // The clipboard takes ownership of the data, hence release().
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void PageView::OnPaste() {
    // Must run before the choice is cleared: RepaintSelection() walks m_chosenObjects, and
    // RepaintObjectArea() includes the handles only while an object is still chosen.
    RepaintSelection();
    m_chosenObjects.clear();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return;
    const QString format = QString::fromLatin1(kDrawingClipFormat);
    // The drawing format is tried first because a copied lone picture carries both kinds; pasting
    // it back then restores the drawing object from its record instead of making a new one from
    // the picture.
    if (data->hasFormat(format)) {
        const QByteArray bytes = data->data(format);
        std::vector<DrawingObject> records;
        try {
            records = DecodeDrawingObjects(
                std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                          static_cast<std::size_t>(bytes.size())));
        } catch (const DocumentError& e) {
            ShowMessage(QCoreApplication::translate(
                            "PageView", "The clipboard's drawing objects cannot be read: %1")
                            .arg(QString::fromUtf8(e.what())));
            return;
        }
        std::vector<std::unique_ptr<PageObject>> objects = MakePageObjects(records);
        // Records that yield no object push no edit.
        if (objects.empty()) return;
        // Each view repaints each object as it arrives, chosen here.
        auto paste = std::make_unique<AddObjectsCommand>(
            m_document, QCoreApplication::translate("PageView", "Paste"), std::move(objects));
        // The pointers are read before the push, since that moves the command away and leaves
        // paste null.
        const std::vector<PageObject*> pasted = paste->Objects();
        m_document.Push(std::move(paste));
        m_chosenObjects = pasted;
    } else {
        EmbedFromData(*data, QPoint(10, 10), QCoreApplication::translate("PageView", "Paste"));
    }
}

namespace {

// The wait cursor for as long as it lives.
struct WaitCursor {
    // Qt keeps override cursors on a stack, so this one set must be matched by exactly one
    // restore.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time for a single set.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

// A picture object at the client point (10, 10), its size still 0 x 0.
std::unique_ptr<PictureObject> PageView::NewPictureObject() const {
    const QPoint start = ClientToDoc(QPoint(10, 10));
    auto object =
        std::make_unique<PictureObject>(EdgeRect(start.x(), start.y(), start.x(), start.y()));
    // The picture data gets the object's plain pointer. Handing the unique_ptr on does not move
    // the object itself, so that pointer stays good.
    object->m_clientItem = std::make_unique<PictureData>(object.get());
    return object;
}

// Serves both paste and drop; client is where the top-left corner goes. The new object is added to
// the choice, not put in its place, so callers clear m_chosenObjects first. On failure the user is
// told, nothing is pushed and the result is false.
bool PageView::EmbedFromData(const QMimeData& data, QPoint client, const QString& editName) {
    std::optional<WaitCursor> wait(std::in_place);
    std::unique_ptr<PictureObject> object = NewPictureObject();
    if (!object->m_clientItem->CreateFromData(data)) {
        // The optional lets the wait cursor end early, before the message box waits for the user.
        wait.reset();
        ShowMessage(QCoreApplication::translate("PageView", kFailedToCreate));
        return false;
    }
    // Placed and sized before it arrives: the edit is the arrival alone.
    PictureObject* placed = object.get();
    const QPoint at = ClientToDoc(client);
    // EdgeRect takes four edges, not a corner and a size, so the extent is added to the corner: at
    // (100, 50) an extent of 300 x 200 gives the edges 100, 50, 400 and 250.
    placed->Reposition(EdgeRect(at.x(), at.y(), at.x() + placed->m_itemExtent.width(),
                                at.y() + placed->m_itemExtent.height()));
    placed->m_clientItem->UpdateExtent();
    std::vector<std::unique_ptr<PageObject>> objects;
    objects.push_back(std::move(object));
    // The command takes over the object; placed stays usable as a plain pointer for choosing it
    // below.
    m_document.Push(std::make_unique<AddObjectsCommand>(m_document, editName, std::move(objects)));
    m_chosenObjects.push_back(placed);
    return true;
}

// Insert New Object: a picture file; the new object is not chosen.
void PageView::OnInsertObject() {
    QFileDialog dialog(this, QCoreApplication::translate("PageView", "Insert Object"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {QCoreApplication::translate("PageView", "Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.svg)"),
         QCoreApplication::translate("PageView", "All Files (*)")});
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // Started only after the dialog has closed, so that choosing a file does not run under the
    // wait cursor.
    std::optional<WaitCursor> wait(std::in_place);
    // No place is passed on here as in EmbedFromData(): the object starts from the point that
    // NewPictureObject() gives it.
    std::unique_ptr<PictureObject> object = NewPictureObject();
    if (!object->m_clientItem->CreateFromFile(dialog.selectedFiles().constFirst())) {
        wait.reset();
        ShowMessage(QCoreApplication::translate("PageView", kFailedToCreate));
        return;
    }
    object->m_clientItem->UpdateExtent();
    std::vector<std::unique_ptr<PageObject>> objects;
    objects.push_back(std::move(object));
    m_document.Push(std::make_unique<AddObjectsCommand>(
        m_document, QCoreApplication::translate("PageView", "Insert Object", "the edit"),
        std::move(objects)));
}

void PageView::ReadDropGeometry(const QMimeData& data) {
    // The picture's natural size stands for the dragged object's size; the
    // pointer holds it at its top-left corner.
    m_dropSize = QSize();
    // Size and grip are reset before the data is read, so a picture without a readable extent
    // cannot inherit those of an earlier drag.
    m_dropGrip = QPoint();
    PictureData item(nullptr);
    QSize extent;
    // An extent of 2540 makes one inch: at 96 dpi, 1270 becomes 1270 * 96 / 2540 = 48 pixels.
    if (item.CreateFromData(data) && item.CachedExtent(extent))
        m_dropSize = QSize(MulDiv(extent.width(), logicalDpiX(), 2540),
                           MulDiv(extent.height(), logicalDpiY(), 2540));
}

Qt::DropAction PageView::DragOver(Qt::KeyboardModifiers keys, QPoint client) {
    if (!m_dropAllowed) return Qt::IgnoreAction;
    const QPoint corner = client - m_dropGrip;
    const QRect drop(corner, m_dropSize);
    // The drop rectangle is in viewport pixels but m_scrollSize spans the whole scrolled area, so
    // the scroll position is added: a corner at 20 with the bar at 300 is tested at 320.
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // No key or Shift alone means move, Ctrl means copy, and Ctrl with Shift refuses the drop.
    Qt::DropAction effect = (keys & Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction;
    if ((keys & Qt::ControlModifier) && (keys & Qt::ShiftModifier)) effect = Qt::IgnoreAction;
    if (!drop.translated(scroll).adjusted(0, 0, 1, 1).intersects(QRect(QPoint(), m_scrollSize)))
        effect = Qt::IgnoreAction;
    // Move events keep coming while the pointer rests; an unchanged corner and effect need no
    // repaint.
    if (corner == m_dropCorner && effect == m_dropFeedback) return effect;
    // The old place is marked for repaint before m_dropCorner changes, the new one after it.
    if (m_dropFeedback != Qt::IgnoreAction) viewport()->update(DropRect().adjusted(-1, -1, 1, 1));
    m_dropFeedback = effect;
    if (effect != Qt::IgnoreAction) {
        m_dropCorner = corner;
        viewport()->update(DropRect().adjusted(-1, -1, 1, 1));
    }
    return effect;
}

void PageView::EndDropFeedback() {
    // A refused drop shows no feedback, so nothing needs wiping; for the same reason a second call
    // in a row does nothing.
    if (m_dropFeedback == Qt::IgnoreAction) return;
    viewport()->update(DropRect().adjusted(-1, -1, 1, 1));
    m_dropFeedback = Qt::IgnoreAction;
}

void PageView::dragEnterEvent(QDragEnterEvent* event) {
    // Decided once, on entry; DragOver() and dropEvent() rely on it for the rest of the drag.
    m_dropAllowed = CanCreatePictureFrom(*event->mimeData());
    if (!m_dropAllowed) {
        event->ignore();
        return;
    }
    ReadDropGeometry(*event->mimeData());
    // The geometry must be read by now, as this first move already places the drop rectangle with
    // it.
    dragMoveEvent(event);
}

void PageView::dragMoveEvent(QDragMoveEvent* event) {
    const Qt::DropAction effect = DragOver(event->modifiers(), event->position().toPoint());
    if (effect == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    // accept() keeps the action just set, where acceptProposedAction() would put the proposed one
    // back.
    event->setDropAction(effect);
    event->accept();
}

void PageView::dragLeaveEvent(QDragLeaveEvent*) {
    EndDropFeedback();
}

void PageView::dropEvent(QDropEvent* event) {
    // Feedback ends before the geometry is read again, while the size it was shown with still
    // holds.
    EndDropFeedback();
    ReadDropGeometry(*event->mimeData());
    RepaintSelection();
    m_chosenObjects.clear();
    // Data that makes no picture leaves the document as it was.
    if (m_dropAllowed && EmbedFromData(*event->mimeData(), event->position().toPoint() - m_dropGrip,
                                       QCoreApplication::translate("PageView", "Drop"))) {
        viewport()->update();
    }
    event->acceptProposedAction();
}

}  // namespace quillmark

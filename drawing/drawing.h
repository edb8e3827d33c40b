// A drawing: its objects from back to front, the paper colour and the page
// that every view of it uses, in hundredths of an inch with the origin at the
// page centre. Its file is a ".drw" compound file. It knows nothing of its
// views: they follow its signals.
#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QUndoStack>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "document/document_error.h"
#include "document/drawing_file.h"
#include "document_summary.h"
#include "page_object.h"

class QPainter;

namespace quillmark {

inline constexpr QSize kDefaultPageSize{1000, 700};
// The edits a drawing can undo; older ones go as new ones come.
inline constexpr int kUndoLimit = 100;

// A move of one object in the stacking order.
enum class StackMove { ToFront, ToBack, Forward, Back };

class Drawing : public QObject {
    Q_OBJECT

public:
    explicit Drawing(QString title);
    ~Drawing() override;
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    // The title: the file's name, or the untitled name until it has a file.
    QString Title() const;
    const QString& PathName() const { return m_pathName; }
    void SetPathName(const QString& path);
    // Whether the drawing differs from its file: an edit on the undo stack
    // since the last save, or a change made outside the stack.
    bool IsModified() const { return m_modified || !m_undoStack.isClean(); }
    // False: the drawing is as its file, the stack's present state clean.
    // True marks a change made outside the stack; the stack's own commands
    // leave the flag alone.
    void SetModifiedFlag(bool modified = true);

    // Every edit goes on the stack as one command; it holds at most
    // kUndoLimit of them, the oldest dropped first.
    QUndoStack& UndoStack() { return m_undoStack; }
    void Push(std::unique_ptr<QUndoCommand> command) { m_undoStack.push(command.release()); }

    // Appends the object in front of all others; the drawing owns it.
    void AddObject(std::unique_ptr<PageObject> object);
    // Puts the object at the place in the list, clamped to it.
    void InsertObject(std::unique_ptr<PageObject> object, int at);
    // Takes the object out of the list, announcing it first, and hands it
    // back to the caller; none when it is not in the list.
    std::unique_ptr<PageObject> RemoveObject(PageObject* object);
    // Moves the object in the stacking order, which marks the drawing
    // modified; false, and nothing changes, when it is not in the list or
    // cannot go one place further that way.
    bool MoveObject(const PageObject* object, StackMove move);
    // Moves the object to the place in the list; false when it is absent.
    bool MoveObjectTo(const PageObject* object, int at);
    // The objects from back to front.
    const std::vector<std::unique_ptr<PageObject>>& Objects() const { return m_objectList; }
    // The frontmost object meeting the 1 x 1 rectangle at the point.
    PageObject* FrontObjectAt(QPoint point) const;
    // Paints every object from back to front; not on paper, the objects in
    // `withHandles` show their handles.
    void PaintObjects(QPainter& painter, bool printing,
                      std::span<PageObject* const> withHandles = {}) const;
    // Asks the views to repaint every picture object: how pictures show changed.
    void RepaintPictures();

    // The page the views lay out, which the program takes from the screen
    // or the printer; a new one is announced.
    QSize PageSize() const { return m_pageSize; }
    void SetPageSize(QSize page);
    QColor PaperColour() const;
    // As the file keeps it: 0x00BBGGRR.
    std::uint32_t PaperColourRef() const { return m_paperColour; }
    // Marks the drawing modified and announces the change.
    void SetPaperColour(const QColor& colour);

    // A fresh drawing's summary; the file of a drawing. Opening fails
    // (false, the drawing unchanged) for a file that is no readable
    // drawing, saving (false, the old file unchanged) for one that cannot be
    // written; `error` then says why.
    void OnNewDocument();
    bool OnOpenDocument(const QString& path, QString& error);
    bool OnSaveDocument(const QString& path, QString& error);
    DocumentSummary& Summary() { return *m_summary; }
    // The bytes a save would write now, the drawing and its summary
    // unchanged; throws DocumentError as a save fails.
    std::vector<std::uint8_t> FileBytes();
    // The object's place in the list from back to front; -1 when absent.
    int IndexOf(const PageObject* object) const;

Q_SIGNALS:
    // Everything may look different: the paper, the objects, or both.
    void changed();
    // The object's area needs repainting: it changed, moved, or arrived.
    void objectChanged(const PageObject* object);
    // The object is leaving the drawing; it still exists while this runs.
    void objectRemoved(const PageObject* object);
    void pageSizeChanged();

private:
    DrawingFile ToFile();

    QSize m_pageSize = kDefaultPageSize;
    std::uint32_t m_paperColour = 0;                        // 0x00BBGGRR, black for a new document
    std::vector<std::unique_ptr<PageObject>> m_objectList;  // back to front
    std::unique_ptr<DocumentSummary> m_summary;
    // The storages of embedded objects, kept as they were read.
    std::vector<NamedStorage> m_embeddings;
    QString m_untitledName;
    QString m_pathName;
    bool m_modified = false;
    int m_commandDepth = 0;  // inside a command of the stack
    QUndoStack m_undoStack;

    friend class DrawingCommand;
};

// The page of a screen (pixels as page units, less 100 in height) or of a
// printer (its printable size in millimetres, scaled as the page always was).
QSize ScreenPageSize(QSize screen);
QSize PrinterPageSize(QSizeF millimetres);

}  // namespace quillmark

// The drawing document: its objects from back to front, the paper colour
// and the page that every view of it uses, in hundredths of an inch with the
// origin at the page centre. Its file is a ".drw" compound file.
#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "document/document_error.h"
#include "document/drawing_file.h"
#include "document_summary.h"
#include "page_object.h"

class QPainter;
class QWidget;

namespace quillmark {

class CDrawView;

inline constexpr QSize kDefaultPageSize{1000, 700};

// What a change of the document asks of its views.
enum UpdateHint {
    hintRepaintAll = 0,
    hintRepaintObject = 1,
    hintRepaintSelection = 2,
    hintForgetSelection = 3,
    hintRepaintEmbedded = 4,
};

// A move of one object in the stacking order.
enum class StackMove { ToFront, ToBack, Forward, Back };

class Drawing {
public:
    explicit Drawing(QString title);
    ~Drawing();
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    // The title: the file's name, or the untitled name until it has a file.
    QString Title() const;
    const QString& PathName() const { return m_pathName; }
    void SetPathName(const QString& path);
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    // Appends the object in front of all others; the document owns it.
    void AddObject(std::unique_ptr<PageObject> object);
    // Takes the object out of the list and out of every view's selection,
    // handing it back to the caller; none when it is not in the list.
    std::unique_ptr<PageObject> RemoveObject(PageObject* object);
    // Moves the object in the stacking order, which marks the document
    // modified; false, and nothing changes, when it is not in the list or
    // cannot go one place further that way.
    bool MoveObject(const PageObject* object, StackMove move);
    // The objects from back to front.
    const std::vector<std::unique_ptr<PageObject>>& Objects() const { return m_objectList; }
    // The frontmost object meeting the 1 x 1 rectangle at the point.
    PageObject* FrontObjectAt(QPoint point) const;
    // Paints every object from back to front; in the active view, not on
    // paper, the objects chosen there show their handles.
    void PaintObjects(QPainter& painter, const CDrawView* view, bool printing) const;

    // The page from the screen, or from the default printer when there is one.
    void RecomputePage();
    QColor PaperColour() const;
    // As the file keeps it: 0x00BBGGRR.
    std::uint32_t PaperColourRef() const { return m_paperColour; }
    // Marks the document modified and repaints its views.
    void SetPaperColour(const QColor& colour);

    // A fresh document's summary; the file of a document. Opening fails
    // (false, the document unchanged) for a file that is no readable
    // drawing, saving (false, the old file unchanged) for one that cannot be
    // written; `error` then says why.
    void OnNewDocument();
    bool OnOpenDocument(const QString& path, QString& error);
    bool OnSaveDocument(const QString& path, QString& error);
    DocumentSummary& Summary() { return *m_summary; }
    // Summary Info: the "Document Properties" sheet; OK writes the edited
    // texts back and marks the document modified.
    void OnFileSummaryInfo(QWidget* parent);

    void AddView(CDrawView* view);
    void RemoveView(CDrawView* view);
    const std::vector<CDrawView*>& Views() const { return m_views; }
    // Tells every view but `sender` what changed: one object, or a list.
    void UpdateAllViews(CDrawView* sender, UpdateHint hint, const PageObject* object = nullptr,
                        const std::vector<PageObject*>* objects = nullptr);
    // The object's place in the list from back to front; -1 when absent.
    int IndexOf(const PageObject* object) const;

    QSize m_pageSize = kDefaultPageSize;

private:
    std::uint32_t m_paperColour = 0;                        // 0x00BBGGRR, black for a new document
    std::vector<std::unique_ptr<PageObject>> m_objectList;  // back to front
    std::unique_ptr<DocumentSummary> m_summary;
    // The storages of embedded objects, kept as they were read.
    std::vector<NamedStorage> m_embeddings;
    QString m_untitledName;
    QString m_pathName;
    bool m_modified = false;
    std::vector<CDrawView*> m_views;
};

// The page of a screen (pixels as page units, less 100 in height) or of a
// printer (its printable size in millimetres, scaled as the page always was).
QSize ScreenPageSize(QSize screen);
QSize PrinterPageSize(QSizeF millimetres);

}  // namespace quillmark

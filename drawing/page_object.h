// A page object of a drawing: a place on the page in page units (y up,
// origin at the page centre) with an outline pen and a fill brush, that
// paints itself, shows handles and answers hit tests.
#pragma once

#include <cstdint>

#include <QColor>
#include <QRect>
#include <QSizeF>

#include "document/drawing_objects.h"

class QPainter;

namespace quillmark {

class Drawing;

// What PaintHandles draws: nothing, the handles of a chosen object, or of
// an active one.
enum HandleState { handlesHidden = 0, handlesSelected = 1, handlesActive = 2 };

class PageObject {
public:
    explicit PageObject(const QRect& bounds) : m_bounds(bounds) {}
    virtual ~PageObject() = default;
    PageObject(const PageObject&) = delete;
    PageObject& operator=(const PageObject&) = delete;

    // Handles are numbered from 1: corners and edge middles by default.
    virtual int HandleCount() const;
    virtual QPoint HandlePoint(int handle) const;
    virtual Qt::CursorShape HandleCursor(int handle) const;
    virtual void ApplyLineColour(const QColor& colour);
    virtual void ApplyFillColour(const QColor& colour);
    // `printing` leaves out what only a screen shows.
    virtual void Paint(QPainter& painter, bool printing) const;
    virtual void PaintHandles(QPainter& painter, HandleState state) const;
    // Moves the object; its old and new places are repainted.
    virtual void Reposition(const QRect& bounds);
    // The handle whose box holds the page point, 0 for none, on a view
    // showing `pixelsPerUnit` pixels for one page unit.
    int HandleUnder(QPoint point, QSizeF pixelsPerUnit) const;
    // Whether the object's shape meets the rectangle; its box by default.
    virtual bool Meets(const QRect& rect) const;
    // What the "Shape Properties" sheet sets: the outline weight (0: no
    // outline, the width kept) and the fill; repaints and marks the drawing
    // modified.
    void ApplyOutlineAndFill(int weight, bool filled);
    // The object as the archive keeps it.
    virtual DrawingObject ToRecord() const = 0;

    // Asks every view of the drawing to repaint the object.
    void Repaint() const;
    // The 6 x 6 pixel box round a handle, in page units with its top above
    // its bottom.
    QRect HandleBox(int handle, QSizeF pixelsPerUnit) const;

    // Not normalised: a line runs from (left, top) to (right, bottom).
    QRect m_bounds;
    Drawing* m_owner = nullptr;
    bool m_outlined = true;
    PenRecord m_outline;
    bool m_filled = true;
    BrushRecord m_fill;

protected:
    DrawObjRecord BaseRecord() const;
    void SetFromRecord(const DrawObjRecord& record);
    void MarkModified() const;
};

// Both corners as given, the right and bottom edges exclusive.
QRect NormalizedBounds(const QRect& bounds);
// A rectangle from its four edges, kept as given.
QRect EdgeRect(int left, int top, int right, int bottom);
// A wide result brought back into the page's coordinate range.
int ToPageCoordinate(std::int64_t value);

}  // namespace quillmark

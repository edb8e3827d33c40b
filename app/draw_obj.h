// A drawing object of a document: a place on the page in page units (y up,
// origin at the page centre) that paints itself and answers hit tests.
#pragma once

#include <QRect>

class QPainter;

namespace quillmark {

class CDrawDoc;

class CDrawObj {
public:
    explicit CDrawObj(const QRect& bounds) : m_bounds(bounds) {}
    virtual ~CDrawObj() = default;
    CDrawObj(const CDrawObj&) = delete;
    CDrawObj& operator=(const CDrawObj&) = delete;

    virtual void Paint(QPainter& painter) const = 0;
    // Whether the object's shape meets the rectangle; its box by default.
    virtual bool Meets(const QRect& rect) const;

    // Not normalised: a line runs from (left, top) to (right, bottom).
    QRect m_bounds;
    CDrawDoc* m_owner = nullptr;
};

// Both corners as given, the right and bottom edges exclusive.
QRect NormalizedBounds(const QRect& bounds);

}  // namespace quillmark

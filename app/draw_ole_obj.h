// An embedded object: a picture item placed on the page.
#pragma once

#include <QSize>
#include <memory>

#include "draw_item.h"
#include "draw_obj.h"

namespace quillmark {

// Whether embedded objects get a frame drawn round them (Show Objects).
extern bool showEmbedded;

class CDrawOleObj : public CDrawObj {
public:
    explicit CDrawOleObj(const QRect& bounds) : CDrawObj(bounds) {}
    // From the archive; the picture comes with the item record.
    explicit CDrawOleObj(const OleObjRecord& record);
    ~CDrawOleObj() override;

    void Paint(QPainter& painter, bool printing) const override;
    void OpenObject(CDrawView& view) override;
    void ShowProperties(QWidget* parent) override;
    DrawingObject ToRecord() const override;

    std::unique_ptr<CDrawItem> m_clientItem;
    QSize m_itemExtent{0, 0};  // HIMETRIC, as last seen
};

}  // namespace quillmark

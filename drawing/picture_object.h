// A picture placed on the page, with its data.
#pragma once

#include <QSize>
#include <memory>

#include "page_object.h"
#include "picture_data.h"

namespace quillmark {

// Whether embedded objects get a frame drawn round them (Show Objects).
extern bool showEmbedded;

class PictureObject : public PageObject {
public:
    explicit PictureObject(const QRect& bounds) : PageObject(bounds) {}
    // From the archive; the picture comes with the item record.
    explicit PictureObject(const OleObjRecord& record);
    ~PictureObject() override;

    void Paint(QPainter& painter, bool printing) const override;
    DrawingObject ToRecord() const override;

    std::unique_ptr<PictureData> m_clientItem;
    QSize m_itemExtent{0, 0};  // HIMETRIC, as last seen
};

}  // namespace quillmark

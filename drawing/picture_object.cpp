#include "picture_object.h"

#include <QPainter>

#include "hit_test.h"

namespace quillmark {

bool showEmbedded = true;

PictureObject::PictureObject(const OleObjRecord& record)
    : PageObject(QRect()), m_clientItem(std::make_unique<PictureData>(this)) {
    SetFromRecord(record.base);
    m_itemExtent = QSize(record.extent.x, record.extent.y);
    m_clientItem->m_number = record.item.number;
    m_clientItem->m_pictureStored = record.item.pictureStored;
    m_clientItem->m_storageRest = record.item.storageRest;
    // A picture that cannot be shown here keeps its bytes and shows why.
    m_clientItem->KeepStoredBytes(
        QByteArray(reinterpret_cast<const char*>(record.item.picture.data()),
                   static_cast<qsizetype>(record.item.picture.size())));
}

PictureObject::~PictureObject() {
    if (m_clientItem) m_clientItem->m_drawObject = nullptr;
}

void PictureObject::Paint(QPainter& painter, bool printing) const {
    const QRectF box = EdgeBox(NormalizedBounds(m_bounds));
    if (m_clientItem) m_clientItem->Draw(painter, box);
    if (printing || !showEmbedded) return;
    // The frame is one pixel wide whatever the scale.
    painter.save();
    QPen frame(Qt::black, 0, Qt::SolidLine);
    frame.setCosmetic(true);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    painter.restore();
}

DrawingObject PictureObject::ToRecord() const {
    OleObjRecord record;
    record.base = BaseRecord();
    record.extent = {m_itemExtent.width(), m_itemExtent.height()};
    if (m_clientItem) {
        record.item.number = m_clientItem->m_number;
        record.item.pictureStored = m_clientItem->m_pictureStored;
        record.item.storageRest = m_clientItem->m_storageRest;
        const QByteArray& bytes = m_clientItem->Bytes();
        record.item.picture.assign(bytes.begin(), bytes.end());
    }
    return record;
}

}  // namespace quillmark

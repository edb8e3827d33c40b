// The item of an embedded object. There is no object embedding here: the
// item is a picture (any image Qt reads, or SVG) made from clipboard, drop
// or file data, whose bytes are kept as they came.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

#include "document/compound_storage.h"

class QMimeData;
class QPainter;
class QRectF;
class QSvgRenderer;

namespace quillmark {

class PictureObject;

class PictureData {
public:
    explicit PictureData(PictureObject* drawObject);
    ~PictureData();
    PictureData(const PictureData&) = delete;
    PictureData& operator=(const PictureData&) = delete;

    // Takes the bytes as the picture; false (the item unchanged) when they
    // are no picture.
    bool CreateFromBytes(const QByteArray& bytes);
    // Keeps the bytes of a stored picture whether or not they can be shown
    // here, so that saving writes them back unchanged.
    void KeepStoredBytes(const QByteArray& bytes);
    // Why the picture cannot be shown; empty when it can.
    const QString& Problem() const { return m_problem; }
    // The picture in `data`: its own image bytes, an image, or a local
    // picture file named by it.
    bool CreateFromData(const QMimeData& data);
    bool CreateFromFile(const QString& path);

    bool IsBlank() const { return m_bytes.isEmpty(); }
    const QByteArray& Bytes() const { return m_bytes; }
    // The picture's natural size in HIMETRIC (hundredths of a millimetre);
    // false when there is no picture.
    bool CachedExtent(QSize& extent) const;
    // The picture scaled into the rectangle.
    void Draw(QPainter& painter, const QRectF& target) const;
    // Sizes or scales the drawing object to a new extent; false when the
    // extent is unchanged or unknown.
    bool UpdateExtent();
    // A short description for the object's properties.
    QString Description() const;

    PictureObject* m_drawObject;
    std::uint32_t m_number = 0;  // its storage "Embedding <number>" in a file
    // Its storage as read, beside the picture.
    bool m_pictureStored = true;
    CompoundStorage m_storageRest;

private:
    void DrawPlaceholder(QPainter& painter, const QRectF& target) const;

    QByteArray m_bytes;
    QString m_problem;
    QImage m_image;
    std::unique_ptr<QSvgRenderer> m_svg;
};

// Whether a picture can be made from the data.
bool CanCreatePictureFrom(const QMimeData& data);
// The image format ("png", "svg", ...) of picture bytes; empty when unknown.
QByteArray PictureFormat(const QByteArray& bytes);
// The picture's bytes in `data`, or none.
QByteArray PictureBytesIn(const QMimeData& data);

}  // namespace quillmark

/*
 * Turns bytes, files and clipboard or drag data into one embedded picture, and sizes and paints
 * it. The routes all end in CreateFromBytes, which keeps the encoded bytes beside either a decoded
 * image or an SVG renderer. CachedExtent then gives the natural size in HIMETRIC, hundredths of a
 * millimetre, and UpdateExtent carries a change of that size over to the bounds of the drawing
 * object.
 */
#include "draw_item.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

#include "draw_ole_obj.h"
#include "engine/mul_div.h"

namespace quillmark {

// Judges by content, not by a file name; the result is empty when no image reader recognises the
// bytes.
QByteArray PictureFormat(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

namespace {

constexpr int kHimetricPerInch = 2540;
constexpr int kHimetricPerMetre = 100000;
constexpr int kDefaultDotsPerMetre = 3780;  // 96 per inch
// Larger files are no pictures a drawing should hold.
constexpr qint64 kMaxPictureFileBytes = qint64{64} << 20;

QByteArray PngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Empty for a remote URL, an unreadable file or one over 64 MiB. The size is checked before
// reading, so a huge file is never loaded.
QByteArray LocalFileBytes(const QUrl& url) {
    if (!url.isLocalFile()) return {};
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureFileBytes) return {};
    return file.readAll();
}

// Qt reports these formats only when its SVG image plugin is present; without it SVG data takes
// the raster path.
bool IsSvg(const QByteArray& bytes) {
    const QByteArray format = PictureFormat(bytes);
    return format == "svg" || format == "svgz";
}

bool IsPicture(const QByteArray& bytes) {
    if (bytes.isEmpty()) return false;
    if (IsSvg(bytes)) return QSvgRenderer(bytes).isValid();
    return !QImage::fromData(bytes).isNull();
}

}  // namespace

// The item does not own its drawing object, and UpdateExtent accepts a null one.
CDrawItem::CDrawItem(CDrawOleObj* drawObject) : m_drawObject(drawObject) {}

CDrawItem::~CDrawItem() = default;

bool CDrawItem::CreateFromBytes(const QByteArray& bytes) {
    if (bytes.isEmpty()) return false;
    // SVG stays a drawing, sharp at any scale and on paper.
    QImage image;
    std::unique_ptr<QSvgRenderer> svg;
    if (IsSvg(bytes)) {
        svg = std::make_unique<QSvgRenderer>(bytes);
        if (!svg->isValid()) return false;
    } else {
        image = QImage::fromData(bytes);
        if (image.isNull()) return false;
    }
    // Members change only after decoding has succeeded, so a failed call keeps the previous
    // picture. Moving both locals also clears the kind not used, leaving just one of image and
    // renderer set.
    m_bytes = bytes;
    m_image = std::move(image);
    m_svg = std::move(svg);
    return true;
}

// The first usable source wins: encoded formats with SVG foremost, then a bare image re-encoded as
// PNG, then local files. Data that does not decode is passed over for the next source.
QByteArray PictureBytesIn(const QMimeData& data) {
    for (const char* format :
         {"image/svg+xml", "image/png", "image/jpeg", "image/gif", "image/bmp"}) {
        const QByteArray bytes = data.data(QString::fromLatin1(format));
        if (IsPicture(bytes)) return bytes;
    }
    if (data.hasImage()) {
        const QImage image = qvariant_cast<QImage>(data.imageData());
        if (!image.isNull()) return PngOf(image);
    }
    for (const QUrl& url : data.urls()) {
        const QByteArray bytes = LocalFileBytes(url);
        if (IsPicture(bytes)) return bytes;
    }
    return {};
}

// Decodes the picture to find out, so it costs about as much as fetching it.
bool CanCreatePictureFrom(const QMimeData& data) {
    return !PictureBytesIn(data).isEmpty();
}

bool CDrawItem::CreateFromData(const QMimeData& data) {
    return CreateFromBytes(PictureBytesIn(data));
}

bool CDrawItem::CreateFromFile(const QString& path) {
    return CreateFromBytes(LocalFileBytes(QUrl::fromLocalFile(path)));
}

bool CDrawItem::CachedExtent(QSize& extent) const {
    if (m_svg) {
        const QSize size = m_svg->defaultSize();
        // SVG sizes count as 96 units to the inch: a width of 96 becomes 2540.
        extent = {MulDiv(size.width(), kHimetricPerInch, 96),
                  MulDiv(size.height(), kHimetricPerInch, 96)};
        return true;
    }
    if (m_image.isNull()) return false;
    // An image without a stated resolution is taken as 3780 dots per metre, so 378 pixels become
    // 10000, or 100 mm.
    const int dpmX = m_image.dotsPerMeterX() > 0 ? m_image.dotsPerMeterX() : kDefaultDotsPerMetre;
    const int dpmY = m_image.dotsPerMeterY() > 0 ? m_image.dotsPerMeterY() : kDefaultDotsPerMetre;
    extent = {MulDiv(m_image.width(), kHimetricPerMetre, dpmX),
              MulDiv(m_image.height(), kHimetricPerMetre, dpmY)};
    return true;
}

void CDrawItem::Draw(QPainter& painter, const QRectF& target) const {
    if (m_svg) {
        m_svg->render(&painter, target);
    } else if (!m_image.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_image);
        painter.restore();
    }
}

bool CDrawItem::UpdateExtent() {
    QSize extent;
    if (!m_drawObject || !CachedExtent(extent) || extent == m_drawObject->m_itemExtent)
        return false;
    QRect& bounds = m_drawObject->m_bounds;
    const QSize old = m_drawObject->m_itemExtent;
    // With no usable earlier size there is no scale to keep. HIMETRIC becomes hundredths of an
    // inch, 2540 giving 100, and the height is subtracted because y runs up the page.
    if (old.width() == 0 || old.height() == 0) {
        // Its natural size, downwards from the top-left point.
        bounds.setRight(bounds.left() + MulDiv(extent.width(), 10, 254));
        bounds.setBottom(bounds.top() - MulDiv(extent.height(), 10, 254));
    } else {
        // Keeps the scale the object has been given: at 200 units wide for an old extent of 2540,
        // a new extent of 5080 makes it 400. Plain differences of the edges are used because
        // QRect::width() would add one.
        bounds.setRight(bounds.left() +
                        MulDiv(bounds.right() - bounds.left(), extent.width(), old.width()));
        bounds.setBottom(bounds.top() +
                         MulDiv(bounds.bottom() - bounds.top(), extent.height(), old.height()));
    }
    m_drawObject->m_itemExtent = extent;
    m_drawObject->Repaint();
    return true;
}

QString CDrawItem::Description() const {
    if (m_svg) return QObject::tr("SVG drawing");
    if (m_image.isNull()) return QObject::tr("Empty picture");
    return QObject::tr("Picture, %1 x %2 pixels").arg(m_image.width()).arg(m_image.height());
}

}  // namespace quillmark

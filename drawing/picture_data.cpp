#include "picture_data.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

#include "base/mul_div.h"
#include "picture_object.h"

namespace quillmark {

namespace {
struct Picture {
    Q_DECLARE_TR_FUNCTIONS(Picture)
};
}  // namespace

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

QByteArray LocalFileBytes(const QUrl& url) {
    if (!url.isLocalFile()) return {};
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureFileBytes) return {};
    return file.readAll();
}

bool IsSvg(const QByteArray& bytes) {
    const QByteArray format = PictureFormat(bytes);
    return format == "svg" || format == "svgz";
}

bool IsPicture(const QByteArray& bytes) {
    if (bytes.isEmpty()) return false;
    if (IsSvg(bytes)) return QSvgRenderer(bytes).isValid();
    return !QImage::fromData(bytes).isNull();
}

// The reason a stored picture cannot be shown, for its placeholder.
QString WhyNotShown(const QByteArray& bytes) {
    if (bytes.isEmpty()) return Picture::tr("The picture is empty.");
    if (IsSvg(bytes)) return Picture::tr("The SVG drawing is damaged.");
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (reader.format().isEmpty())
        return Picture::tr("The picture's format cannot be read here (%1 bytes kept).")
            .arg(bytes.size());
    reader.read();
    return Picture::tr("The %1 picture cannot be read: %2")
        .arg(QString::fromLatin1(reader.format().toUpper()), reader.errorString());
}

}  // namespace

PictureData::PictureData(PictureObject* drawObject) : m_drawObject(drawObject) {}

PictureData::~PictureData() = default;

bool PictureData::CreateFromBytes(const QByteArray& bytes) {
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
    m_bytes = bytes;
    m_image = std::move(image);
    m_svg = std::move(svg);
    m_problem.clear();
    return true;
}

void PictureData::KeepStoredBytes(const QByteArray& bytes) {
    if (CreateFromBytes(bytes)) return;
    m_bytes = bytes;
    m_image = QImage();
    m_svg.reset();
    m_problem = WhyNotShown(bytes);
}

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

bool CanCreatePictureFrom(const QMimeData& data) {
    return !PictureBytesIn(data).isEmpty();
}

bool PictureData::CreateFromData(const QMimeData& data) {
    return CreateFromBytes(PictureBytesIn(data));
}

bool PictureData::CreateFromFile(const QString& path) {
    return CreateFromBytes(LocalFileBytes(QUrl::fromLocalFile(path)));
}

bool PictureData::CachedExtent(QSize& extent) const {
    if (m_svg) {
        const QSize size = m_svg->defaultSize();
        extent = {MulDiv(size.width(), kHimetricPerInch, 96),
                  MulDiv(size.height(), kHimetricPerInch, 96)};
        return true;
    }
    if (m_image.isNull()) return false;
    const int dpmX = m_image.dotsPerMeterX() > 0 ? m_image.dotsPerMeterX() : kDefaultDotsPerMetre;
    const int dpmY = m_image.dotsPerMeterY() > 0 ? m_image.dotsPerMeterY() : kDefaultDotsPerMetre;
    extent = {MulDiv(m_image.width(), kHimetricPerMetre, dpmX),
              MulDiv(m_image.height(), kHimetricPerMetre, dpmY)};
    return true;
}

void PictureData::Draw(QPainter& painter, const QRectF& target) const {
    painter.save();
    // Pictures are stored top row first; on a page whose y grows upwards the
    // target's top is its lower edge, so the picture is mirrored back.
    const QTransform& world = painter.worldTransform();
    const QPointF origin = world.map(QPointF(0, 0));
    const bool flipX = world.map(QPointF(1, 0)).x() < origin.x();
    const bool flipY = world.map(QPointF(0, 1)).y() < origin.y();
    if (flipX || flipY) {
        const QPointF centre = target.center();
        painter.translate(centre);
        painter.scale(flipX ? -1 : 1, flipY ? -1 : 1);
        painter.translate(-centre);
    }
    if (m_svg) {
        m_svg->render(&painter, target);
    } else if (!m_image.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_image);
    } else {
        DrawPlaceholder(painter, target);
    }
    painter.restore();
}

// A grey frame crossed out, with the reason inside.
void PictureData::DrawPlaceholder(QPainter& painter, const QRectF& target) const {
    QPen pen(QColor(96, 96, 96), 0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(QColor(240, 240, 240));
    painter.drawRect(target);
    painter.drawLine(target.topLeft(), target.bottomRight());
    painter.drawLine(target.topRight(), target.bottomLeft());
    QFont font = painter.font();
    // Page units are hundredths of an inch: about 9 points.
    font.setPixelSize(qMax(1, qMin(12, int(target.height() / 3))));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(target.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap,
                     m_problem.isEmpty() ? Picture::tr("No picture.") : m_problem);
}

bool PictureData::UpdateExtent() {
    QSize extent;
    if (!m_drawObject || !CachedExtent(extent) || extent == m_drawObject->m_itemExtent)
        return false;
    QRect& bounds = m_drawObject->m_bounds;
    const QSize old = m_drawObject->m_itemExtent;
    if (old.width() == 0 || old.height() == 0) {
        // Its natural size, downwards from the top-left point.
        bounds.setRight(bounds.left() + MulDiv(extent.width(), 10, 254));
        bounds.setBottom(bounds.top() - MulDiv(extent.height(), 10, 254));
    } else {
        bounds.setRight(bounds.left() +
                        MulDiv(bounds.right() - bounds.left(), extent.width(), old.width()));
        bounds.setBottom(bounds.top() +
                         MulDiv(bounds.bottom() - bounds.top(), extent.height(), old.height()));
    }
    m_drawObject->m_itemExtent = extent;
    m_drawObject->Repaint();
    return true;
}

QString PictureData::Description() const {
    if (m_svg) return Picture::tr("SVG drawing");
    if (!m_problem.isEmpty()) return m_problem;
    if (m_image.isNull()) return Picture::tr("Empty picture");
    return Picture::tr("Picture, %1 x %2 pixels").arg(m_image.width()).arg(m_image.height());
}

}  // namespace quillmark

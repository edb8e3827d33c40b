/*
 * Renders the engine's chart off screen, as an image or into a picture file. Both ways meet in
 * PaintChart, which fills the page and has a ChartLayer draw on it; raster types go through
 * ChartImage first, while SVG is painted straight into the open file. Drawing also lays out the
 * engine's chart for the given page size, so the engine does not come through unchanged.
 */
#include "chart_picture.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgGenerator>

#include "chart_layer.h"
#include "page_mapping.h"

namespace quillmark {

namespace {

constexpr int kUnitsPerInch = 100;
const QColor kPaper(0, 0, 0);

// Lower case and from the last dot on: "Chart.v2.PNG" gives "png".
QByteArray Suffix(const QString& path) {
    return QFileInfo(path).suffix().toLower().toLatin1();
}

void PaintChart(QPaintDevice& device, SignalEngine& engine, QSize pageSize) {
    QPainter painter(&device);
    // Filled before the transform is set, while (0, 0) is still the top left corner.
    painter.fillRect(QRect(QPoint(0, 0), pageSize), kPaper);
    painter.setTransform(PageToDevice(pageSize, kUnitsPerInch, kUnitsPerInch, QPoint(0, 0)));
    // A new layer starts with m_longRow false, so the grid's long and short rows do not depend on
    // earlier pictures.
    ChartLayer().DrawChart(painter, engine, pageSize, kPaper);
}

}  // namespace

QImage ChartImage(SignalEngine& engine, QSize pageSize) {
    QImage image(pageSize, QImage::Format_RGB32);
    // An empty size, or one too large to allocate, gives a null image, which no painter can draw
    // on.
    if (image.isNull()) return image;
    constexpr int kDotsPerMeter = 3937;  // 100 per inch: the picture keeps the page's size
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    PaintChart(image, engine, pageSize);
    return image;
}

QString ChartPictureTypeError(const QString& path) {
    const QByteArray suffix = Suffix(path);
    if (suffix == "svg") return {};
    const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    if (!suffix.isEmpty() && formats.contains(suffix)) return {};
    QStringList known{QStringLiteral("svg")};
    for (const QByteArray& format : formats) known.append(QString::fromLatin1(format));
    return QStringLiteral(
               "cannot tell the picture type of \"%1\" from its extension; use one of: %2")
        .arg(path, known.join(QStringLiteral(", ")));
}

QString WriteChartPicture(const QString& path, SignalEngine& engine, QSize pageSize) {
    // Comes before any drawing or opening, so an unknown extension leaves both the engine and an
    // existing file untouched.
    if (const QString error = ChartPictureTypeError(path); !error.isEmpty()) return error;
    const bool svg = Suffix(path) == "svg";
    QImage image;
    if (!svg) {
        image = ChartImage(engine, pageSize);
        if (image.isNull()) return QStringLiteral("a page of that size makes no picture");
    }
    // Written beside the old file and renamed over it, so that a failed
    // write leaves no half picture.
    QSaveFile file(path);
    const auto cannotWrite = [&](const QString& why) {
        return QStringLiteral("cannot write \"%1\": %2").arg(path, why);
    };
    if (!file.open(QIODevice::WriteOnly)) return cannotWrite(file.errorString());
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(pageSize);
        generator.setViewBox(QRect(QPoint(0, 0), pageSize));
        // With 100 units to the inch, a page 1100 units wide becomes an SVG 11 inches wide.
        generator.setResolution(kUnitsPerInch);
        generator.setTitle(QStringLiteral("Quillmark chart"));
        // The generator writes its output when the painter inside ends, so the whole SVG is in
        // `file` before the commit.
        PaintChart(generator, engine, pageSize);
    } else {
        QImageWriter writer(&file, Suffix(path));
        if (!writer.write(image)) {
            file.cancelWriting();
            return cannotWrite(writer.errorString());
        }
    }
    if (!file.commit()) return cannotWrite(file.errorString());
    return {};
}

}  // namespace quillmark

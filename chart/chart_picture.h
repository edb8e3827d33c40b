// Pictures of the chart: the chart layer and its points as the view paints
// them for a page, at one pixel per page unit (the page's centre at the
// picture's centre, y up) on the default paper colour, black.
// Fonts need a QGuiApplication to exist.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "engine/signal_engine.h"

namespace quillmark {

// The picture as an image of pageSize pixels, at 100 pixels per inch.
QImage ChartImage(SignalEngine& engine, QSize pageSize);

// Why no picture can be written to `path` for its extension: ".svg" or an
// image format that QImageWriter knows. Empty when one can.
QString ChartPictureTypeError(const QString& path);

// Writes the picture to `path`, of the type its extension names. Returns
// the reason when it could not, empty on success.
QString WriteChartPicture(const QString& path, SignalEngine& engine, QSize pageSize);

}  // namespace quillmark

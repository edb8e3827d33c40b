// The picture of the journal's track record: per instrument and setting the
// hit rate and its interval against the base (coloured as the sweep's heat
// map colours: only where the interval leaves the base out), the equity
// curve after costs with its largest drawdown, and the weeks.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "journal/track_record.h"

class QPainter;

namespace quillmark {

QImage TrackRecordPicture(const std::vector<TrackRecord>& records, double costSteps,
                          const QString& title);
// The same picture's size, and its painting onto a painter of that size.
QSize TrackRecordPictureSize(const std::vector<TrackRecord>& records);
void PaintTrackRecord(QPainter& painter, const std::vector<TrackRecord>& records, double costSteps,
                      const QString& title);

// Writes it as a PDF page, or as an image of the type the extension names;
// false when it cannot.
bool WriteTrackRecordPdf(const QString& path, const QImage& picture);
bool WriteTrackRecordImage(const QString& path, const QImage& picture);

}  // namespace quillmark

// "Track record...": the picture that quillmark-report draws, of the journal
// beside the signal folders, read while the program goes on writing it.
#pragma once

#include <QDialog>
#include <string>

class QLabel;

namespace quillmark {

class TrackRecordDialog : public QDialog {
    Q_OBJECT
public:
    TrackRecordDialog(const std::string& journalPath, QWidget* parent = nullptr);

    // Reads the journal again and redraws; says why when it cannot be read.
    void Reload();
    const QImage& Picture() const { return m_picture; }

private:
    std::string m_journalPath;
    QLabel* m_view = nullptr;
    QImage m_picture;
};

}  // namespace quillmark

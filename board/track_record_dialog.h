// "Track record...": the picture that quillmark-report draws, of the journal
// beside the signal folders, read while the program goes on writing it, after
// the cost of a trade that the signal cards take off too.
#pragma once

#include <QDialog>
#include <string>

class QLabel;

namespace quillmark {

class TrackRecordDialog : public QDialog {
    Q_OBJECT
public:
    TrackRecordDialog(const std::string& journalPath, double costSteps = 0,
                      QWidget* parent = nullptr);

    // Reads the journal again and redraws; says why when it cannot be read.
    void Reload();
    const QImage& Picture() const { return m_picture; }

private:
    std::string m_journalPath;
    double m_costSteps;
    QLabel* m_view = nullptr;
    QImage m_picture;
};

}  // namespace quillmark

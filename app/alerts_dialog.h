// "Alerts...": the channels of alerts.ini with their rules, each turned on
// or off for this run, and "Send test alert" with each channel's answer.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;

namespace quillmark {

class AlertDispatcher;

class AlertsDialog : public QDialog {
    Q_OBJECT

public:
    explicit AlertsDialog(AlertDispatcher& alerts, QWidget* parent = nullptr);

    QListWidget* Channels() const { return m_channels; }
    QLabel* Results() const { return m_results; }
    void SendTest();

private:
    AlertDispatcher& m_alerts;
    QListWidget* m_channels;
    QLabel* m_results;
    QStringList m_answers;
};

}  // namespace quillmark

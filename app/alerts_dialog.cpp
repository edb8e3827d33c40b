/*
 * Shows the dispatcher's channels as a checkable list and keeps no settings of its own: a tick
 * goes straight to the dispatcher, with no OK to confirm it. A test alert is sent through the same
 * dispatcher, and its answers come back through the attempted signal, to be gathered line by line
 * under the list.
 */
#include "alerts_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "alerts/alert_dispatcher.h"
#include "alerts/rules_text.h"

namespace quillmark {

AlertsDialog::AlertsDialog(AlertDispatcher& alerts, QWidget* parent)
    : QDialog(parent), m_alerts(alerts) {
    setWindowTitle(tr("Alerts"));
    const AlertConfig& config = alerts.Config();
    auto* layout = new QVBoxLayout(this);
    QString head = config.found ? tr("Channels of %1").arg(config.path)
                                : tr("No alerts: there is no %1").arg(config.path);
    auto* path = new QLabel(head, this);
    path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(path);
    if (!config.problems.isEmpty()) {
        auto* problems = new QLabel(config.problems.join(u'\n'), this);
        problems->setWordWrap(true);
        problems->setStyleSheet(QStringLiteral("color: #b03020"));
        layout->addWidget(problems);
    }
    m_channels = new QListWidget(this);
    // A refused configuration lists no channels and leaves the test button off; its problems, if
    // given, stand above.
    if (!config.refused) {
        for (const ChannelConfig& channel : config.channels) {
            auto* item = new QListWidgetItem(
                QStringLiteral("%1 (%2): %3")
                    .arg(channel.name, ChannelKindName(channel.kind), DescribeRules(channel)),
                m_channels);
            // The bare name is kept apart because the shown text also holds kind and rules, while
            // SetEnabled needs the name alone.
            item->setData(Qt::UserRole, channel.name);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(alerts.Enabled(channel.name) ? Qt::Checked : Qt::Unchecked);
        }
    }
    m_channels->setMinimumWidth(640);
    // Connected after the list is filled: the setup of each item changes it too and would
    // otherwise call SetEnabled for the channels on opening.
    connect(m_channels, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        m_alerts.SetEnabled(item->data(Qt::UserRole).toString(), item->checkState() == Qt::Checked);
    });
    layout->addWidget(m_channels);
    m_results = new QLabel(this);
    m_results->setWordWrap(true);
    layout->addWidget(m_results);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* test = buttons->addButton(tr("Send test alert"), QDialogButtonBox::ActionRole);
    test->setEnabled(!config.refused && !config.channels.empty());
    connect(test, &QPushButton::clicked, this, &AlertsDialog::SendTest);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(&m_alerts, &AlertDispatcher::attempted, this,
            [this](const QString& channel, const QString& eventId, bool delivered, bool final,
                   const QString& reason) {
                // The signal is not limited to tests, so only ids starting with "test:" count. An
                // attempt not marked final is skipped and adds no line.
                if (!eventId.startsWith(QStringLiteral("test:")) || !final) return;
                m_answers << (delivered ? tr("%1: delivered").arg(channel)
                                        : tr("%1: failed: %2").arg(channel, reason));
                m_results->setText(m_answers.join(u'\n'));
            });
}

void AlertsDialog::SendTest() {
    m_answers.clear();
    const int sent = m_alerts.SendTest();
    m_results->setText(sent == 0 ? tr("No channel is on.")
                                 : tr("Test alert sent to %1 channel(s)...").arg(sent));
}

}  // namespace quillmark

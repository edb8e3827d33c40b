// A started program in a fresh folder: its current directory, settings and
// data folders are temporary, and a seam answers its dialogs.
#pragma once

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "app/application.h"
#include "app/main_window.h"
#include "board/settings_dialog.h"
#include "board/signal_board_window.h"
#include "view/page_view.h"
#include "widgets/modal.h"

namespace quillmark::testing {

class AppFixture {
public:
    // The answers to the price file prompt and the settings dialog.
    QString priceFileAnswer;  // empty: cancel
    bool confirmSettings = true;
    int priceFilePrompts = 0;
    int settingsDialogs = 0;
    int otherDialogs = 0;
    QString lastFileDialogTitle;
    QStringList lastFileDialogFilters;
    // The answer to any other dialog (message boxes, document file dialogs,
    // colour dialog); rejected when unset. The texts of message boxes shown.
    std::function<int(QDialog&)> answerOther;
    QStringList messages;

    void SetUp() {
        priceFileAnswer.clear();
        confirmSettings = true;
        priceFilePrompts = settingsDialogs = otherDialogs = 0;
        answerOther = {};
        messages.clear();
        static QTemporaryDir userFolders;  // settings paths are fixed once per process
        qputenv("XDG_CONFIG_HOME", userFolders.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", userFolders.filePath(QStringLiteral("data")).toUtf8());
        // A program of this test's own: no other test's program takes its starts.
        qputenv("XDG_RUNTIME_DIR", userFolders.path().toUtf8());
        m_folder = std::make_unique<QTemporaryDir>();
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(m_folder->path());
        SetModalHookForTests([this](QDialog& dialog) { return Answer(dialog); });
    }

    void TearDown() {
        app.reset();
        SetModalHookForTests({});
        QDir::setCurrent(m_previousDir);
        m_folder.reset();
    }

    // Starts the program and lets the signal window paint once.
    void Start(const QStringList& arguments = {}) {
        app = std::make_unique<Application>();
        QVERIFY(app->InitInstance(arguments));
        QVERIFY(Window());
        QVERIFY(QTest::qWaitForWindowExposed(Window()));
        QTRY_COMPARE(priceFilePrompts, 1);  // the window's first paint asks once
    }

    QString Path(const QString& name) const { return m_folder->filePath(name); }
    QString Write(const QString& name, const QByteArray& content) const {
        QDir(m_folder->path()).mkpath(QFileInfo(Path(name)).path());
        QFile file(Path(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return Path(name);
    }

    MainWindow* Frame() const { return app->MainFrame(); }
    // A command's state as its menu item shows it now.
    bool Enabled(int command) const {
        Frame()->UpdateActions();
        return Frame()->Action(command)->isEnabled();
    }
    bool Checked(int command) const {
        Frame()->UpdateActions();
        return Frame()->Action(command)->isChecked();
    }
    PageView* View() const { return Frame()->ActiveView(); }
    SignalBoardWindow* Window() const { return View() ? View()->SignalWindow() : nullptr; }

    std::unique_ptr<Application> app;

private:
    int Answer(QDialog& dialog) {
        if (auto* message = qobject_cast<QMessageBox*>(&dialog)) messages << message->text();
        const bool priceFile = dialog.windowTitle() == QStringLiteral("Where is the price file?");
        if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && priceFile) {
            ++priceFilePrompts;
            lastFileDialogTitle = files->windowTitle();
            lastFileDialogFilters = files->nameFilters();
            if (priceFileAnswer.isEmpty()) return QDialog::Rejected;
            files->selectFile(priceFileAnswer);
            QMetaObject::invokeMethod(files, "accept");
            return files->result();
        }
        if (auto* settings = dynamic_cast<SettingsDialog*>(&dialog)) {
            ++settingsDialogs;
            if (!confirmSettings) return QDialog::Rejected;
            QMetaObject::invokeMethod(settings, "accept");
            return settings->result();
        }
        ++otherDialogs;
        return answerOther ? answerOther(dialog) : int(QDialog::Rejected);
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_previousDir;
};

}  // namespace quillmark::testing

#include "sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace quillmark {

SoundPlayer& SoundPlayer::Instance() {
    static SoundPlayer player;
    return player;
}

QSoundEffect* SoundPlayer::Effect() {
    // Parented to the application so that it goes before the audio backend does.
    if (!m_effect) m_effect = new QSoundEffect(QCoreApplication::instance());
    return m_effect;
}

QString InstalledSoundPath(const QString& path, const QString& programFolder) {
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/quillmark/") + path);
}

void SoundPlayer::Play(const QString& path, bool loop) {
    if (m_sink) {
        m_sink(path, loop);
        return;
    }
    Stop();
    QFileInfo file(path);
    // The current folder first, as always; then the copy installed with the program.
    if (!file.isFile() && file.isRelative())
        file.setFile(InstalledSoundPath(path, QCoreApplication::applicationDirPath()));
    if (!file.isFile()) return;
    QSoundEffect* effect = Effect();
    effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    effect->play();  // starts once loaded when the source is new
}

void SoundPlayer::Stop() {
    if (m_effect) m_effect->stop();
}

}  // namespace quillmark

// The program's one sound channel: starting a sound stops the one playing.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>

class QSoundEffect;

namespace quillmark {

// Where a sound is when the program is installed: beside the program's
// folder, in share/quillmark (e.g. /usr/bin -> /usr/share/quillmark).
QString InstalledSoundPath(const QString& path, const QString& programFolder);

class SoundPlayer {
public:
    static SoundPlayer& Instance();

    // Plays a file relative to the current directory, once or looping until
    // Stop; a missing file stops the playing sound and stays silent.
    void Play(const QString& path, bool loop = false);
    void Stop();

    // Tests take the sounds instead of the audio device: every Play is handed
    // to the sink with its path as given.
    using Sink = std::function<void(const QString& path, bool loop)>;
    void SetSinkForTests(Sink sink) { m_sink = std::move(sink); }

private:
    SoundPlayer() = default;
    QSoundEffect* Effect();

    QPointer<QSoundEffect> m_effect;  // owned by the application object
    Sink m_sink;
};

}  // namespace quillmark

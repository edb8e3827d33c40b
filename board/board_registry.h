// The boards of every program of this user on one display, in the order they
// came, kept in a small file of the user's runtime folder: a program started
// on its own stacks its boards above those of the programs already running,
// as the boards of one program stack. Entries of programs that have ended,
// crashed ones too, count as gone.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace quillmark {

struct RegisteredBoard {
    std::int64_t pid = 0;
    std::int64_t started = 0;  // the process's start time, so a reused pid is not taken for it
    int board = 0;             // numbered by its program
    friend bool operator==(const RegisteredBoard&, const RegisteredBoard&) = default;
};

class BoardRegistry {
public:
    explicit BoardRegistry(QString path);

    // The file of the display this program shows on; empty when no other
    // program can share it (the offscreen platform) or no private runtime
    // folder is to be had.
    static QString PathForDisplay();
    // This process as an entry would name it.
    static RegisteredBoard ThisProcess(int board);

    const QString& Path() const { return m_path; }

    // Puts the board on top of the stack.
    void Add(int board);
    void Remove(int board);
    // The entries of live programs, bottom first.
    QList<RegisteredBoard> Live() const;

private:
    QList<RegisteredBoard> Read() const;
    bool Write(const QList<RegisteredBoard>& entries) const;

    QString m_path;
};

// Whether the process of an entry still runs.
bool ProcessRuns(std::int64_t pid, std::int64_t started);

}  // namespace quillmark

// Whether the signals a journal holds for an instrument and setting are the
// ones a replay of the same quotes gives: live against history.
#pragma once

#include <string>
#include <vector>

#include "evaluation/signal_evaluation.h"
#include "journal/journal_row.h"

namespace quillmark {

struct JournalCheck {
    bool same = false;
    std::string text;  // "the same N signals", or the first that differs
};

// Compares the rows, in the journal's order, with the replay's signals.
JournalCheck CompareWithJournal(const std::vector<JournalRow>& rows,
                                const std::vector<EvaluatedSignal>& replayed);

// Reads the journal's rows of the stream and compares them with the
// replay's signals of a quote; throws JournalError when the journal cannot
// be read.
JournalCheck CheckJournal(const std::string& path, const JournalStream& stream,
                          std::vector<EvaluatedSignal> replayed);

}  // namespace quillmark

/*
 * Turns an outcome into its word and back, the parser being built on the writer.
 */
#include "journal_row.h"

namespace quillmark {

std::string_view OutcomeText(JournalOutcome outcome) {
    switch (outcome) {
        case JournalOutcome::Hit:
            return "hit";
        case JournalOutcome::Miss:
            return "miss";
        case JournalOutcome::Open:
            break;
    }
    return "open";
}

std::optional<JournalOutcome> ParseOutcome(std::string_view text) {
    // Compares with OutcomeText's own words, so both directions agree; the match is exact, and
    // "Hit" gives nothing.
    for (JournalOutcome outcome :
         {JournalOutcome::Open, JournalOutcome::Hit, JournalOutcome::Miss}) {
        if (OutcomeText(outcome) == text) return outcome;
    }
    return std::nullopt;
}

}  // namespace quillmark

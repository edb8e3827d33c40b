// What a document's events do to its summary information.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file_time.h"
#include "summary_info.h"

namespace quillmark {

inline constexpr std::string_view kSummaryApplicationName = "Quillmark";

// A new document: editing and creation now, one page, made by us.
SummaryInfo NewDocumentSummary(FileTime now);
// An opened document, editing from now: the stored summary when `stream`
// can be read, else a fresh one and `error` says why the stream was not used.
SummaryInfo OpenedDocumentSummary(const std::optional<std::vector<std::uint8_t>>& stream,
                                  FileTime now, std::string& error);
// Before a save: saved now, the next revision, saved by the author, and
// the editing period added to the total.
void UpdateSummaryForSave(SummaryInfo& summary, FileTime now);
// A print that is no preview.
void UpdateSummaryForPrint(SummaryInfo& summary, FileTime now);

}  // namespace quillmark

// The texts the summary sheet shows for the values of a summary.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "document/file_time.h"

namespace quillmark {

inline constexpr const char* kInvalidDateTime = "Invalid DateTime";

// Summary texts are UTF-8; a missing one shows empty.
QString SummaryText(const std::optional<std::string>& text);
// Empty for a missing or zero time; else the local date and time in
// `locale`, or "Invalid DateTime" when the time has no calendar date.
QString SummaryDateText(std::optional<FileTime> time, const QLocale& locale = QLocale());
// Whole minutes, "N min".
QString EditingTimeText(FileTime total);
// The count in decimal; empty when missing.
QString CountText(std::optional<std::uint32_t> count);

}  // namespace quillmark

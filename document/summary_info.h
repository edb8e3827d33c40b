// A document's summary information: a property set whose summary section
// holds title, author, dates, counts and the like, and the time the
// current editing period began.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "code_page.h"
#include "file_time.h"
#include "property_set.h"

namespace quillmark {

// The properties of the summary section.
namespace pid {
inline constexpr std::uint32_t kCodePage = 1;
inline constexpr std::uint32_t kTitle = 2;
inline constexpr std::uint32_t kSubject = 3;
inline constexpr std::uint32_t kAuthor = 4;
inline constexpr std::uint32_t kKeywords = 5;
inline constexpr std::uint32_t kComments = 6;
inline constexpr std::uint32_t kTemplate = 7;
inline constexpr std::uint32_t kLastAuthor = 8;
inline constexpr std::uint32_t kRevisionNumber = 9;
inline constexpr std::uint32_t kEditTime = 10;
inline constexpr std::uint32_t kLastPrinted = 11;
inline constexpr std::uint32_t kCreated = 12;
inline constexpr std::uint32_t kLastSaved = 13;
inline constexpr std::uint32_t kPageCount = 14;
inline constexpr std::uint32_t kWordCount = 15;
inline constexpr std::uint32_t kCharCount = 16;
inline constexpr std::uint32_t kAppName = 18;
inline constexpr std::uint32_t kSecurity = 0x80000002;
}  // namespace pid

class SummaryInfo {
public:
    // A fresh summary: the summary format identifier as the set's class
    // id and one summary section with empty texts, revision "0" and zeros.
    SummaryInfo();

    PropertySet m_propertySet;
    FileTime m_editingSince = 0;

    // The section's code page (property 1); 0 when it has none.
    std::uint16_t CodePage() const;
    // The texts of ids 2 to 9 and 18 as UTF-8, read in the section's code
    // page; none when missing or not a string.
    std::optional<std::string> GetText(std::uint32_t id) const;
    // Stores the UTF-8 text in the section's code page. When that page
    // cannot hold it, the whole section moves to UTF-8, every text with it.
    // Texts in a code page unknown here are never converted: false (the
    // text left as it was) when the move would have to.
    bool SetText(std::uint32_t id, std::string_view text);
    // The times of ids 10 to 13; none when missing or not a file time.
    std::optional<FileTime> GetFileTime(std::uint32_t id) const;
    void Stamp(std::uint32_t id, FileTime now);
    // The counts of ids 14 to 16 and the security; none when missing.
    std::optional<std::uint32_t> GetCount(std::uint32_t id) const;
    void SetCount(std::uint32_t id, std::uint32_t value);
    // Property `to` becomes a copy of property `from`, whatever its type;
    // an empty text when `from` is missing.
    void CopyProperty(std::uint32_t from, std::uint32_t to);

    void StartEditingPeriod(FileTime now) { m_editingSince = now; }
    // Adds the time since the period began to the stored total (a missing
    // total counts as 0) and begins a new period.
    void AddEditingPeriod(FileTime now);
    // The stored total and the running period.
    FileTime TotalEditingTime(FileTime now) const;
    // The revision as a decimal number, plus one.
    void IncrementRevision();

    // The set as the summary stream's bytes.
    std::vector<std::uint8_t> Write();
    // Takes the set stored in `stream`. Throws DocumentError when it cannot
    // be read or has no summary section; this summary then stays as it was.
    void Read(std::span<const std::uint8_t> stream);

    const PropertySection& Section() const;

private:
    PropertySection& Section();
    // Every text of the section in UTF-8 and the code page 65001.
    void MoveToUtf8();
};

// The text of the revision after `revision`: its leading decimal number
// plus one, or "1" when it does not begin with one.
std::string NextRevision(std::string_view revision);

}  // namespace quillmark

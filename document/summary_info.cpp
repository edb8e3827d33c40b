/*
 * Keeps a document's summary as typed properties in one section of a property set. Texts pass
 * through here as UTF-8 and are stored in the section's code page, which SetText may switch to
 * UTF-8 for the whole section. Times and counts are stored as little-endian integers. Editing time
 * adds up a stored total and the period since m_editingSince, and the revision is a decimal text
 * increased digit by digit.
 */
#include "summary_info.h"

#include <algorithm>
#include <limits>

#include "document_error.h"

namespace quillmark {

namespace {

// Lowest byte first, cut to `size` bytes: 65001 is 0xFDE9, so with size 2 it becomes E9 FD.
std::vector<std::uint8_t> LittleEndian(std::uint64_t value, std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
}

// Clocks can go back; a negative period adds nothing rather than wrapping.
FileTime Period(FileTime since, FileTime now) {
    return now > since ? now - since : 0;
}

// Compares against the maximum less b, because a + b could already have wrapped: with a at the
// maximum less 5 and b = 10 the result is the maximum.
FileTime SaturatingSum(FileTime a, FileTime b) {
    return a > std::numeric_limits<FileTime>::max() - b ? std::numeric_limits<FileTime>::max()
                                                        : a + b;
}

}  // namespace

SummaryInfo::SummaryInfo() {
    m_propertySet.m_classId = kSummaryFormatId;
    PropertySection& section = m_propertySet.AddSection(kSummaryFormatId);
    // The code page goes in first, since it says how the texts after it are encoded.
    section.Set(pid::kCodePage, vt::kI2, LittleEndian(kUtf8CodePage, 2));
    for (const std::uint32_t id : {pid::kTitle, pid::kSubject, pid::kAuthor, pid::kKeywords,
                                   pid::kComments, pid::kTemplate, pid::kLastAuthor})
        section.SetText(id, "");
    section.SetText(pid::kRevisionNumber, "0");
    for (const std::uint32_t id :
         {pid::kEditTime, pid::kLastPrinted, pid::kLastSaved, pid::kCreated})
        section.Set(id, vt::kFileTime, LittleEndian(0, 8));
    for (const std::uint32_t id : {pid::kPageCount, pid::kWordCount, pid::kCharCount})
        section.Set(id, vt::kI4, LittleEndian(0, 4));
    section.SetText(pid::kAppName, "");
    section.Set(pid::kSecurity, vt::kI4, LittleEndian(0, 4));
}

const PropertySection& SummaryInfo::Section() const {
    return *m_propertySet.GetSection(kSummaryFormatId);  // made or checked when read
}

// The dereference relies on the summary section being there. The constructor adds it and Read
// rejects a set without it, so code that edits m_propertySet directly must keep it.
PropertySection& SummaryInfo::Section() {
    return *m_propertySet.GetSection(kSummaryFormatId);
}

std::uint16_t SummaryInfo::CodePage() const {
    // The type is a signed 16-bit integer, in which 65001 is stored as -535; the cast brings 65001
    // back.
    return static_cast<std::uint16_t>(Section().GetInteger(pid::kCodePage, vt::kI2).value_or(0));
}

std::optional<std::string> SummaryInfo::GetText(std::uint32_t id) const {
    const auto stored = Section().GetText(id);
    if (!stored) return std::nullopt;
    return DecodeFromCodePage(*stored, CodePage());
}

bool SummaryInfo::SetText(std::uint32_t id, std::string_view text) {
    const std::uint16_t codePage = CodePage();
    if (const auto encoded = EncodeToCodePage(text, codePage))
        return Section().SetText(id, *encoded);
    if (!IsKnownCodePage(codePage)) {
        // ASCII reads the same in any code page we may meet.
        if (IsAscii(text)) return Section().SetText(id, text);
        // The move to UTF-8 would have to convert the other texts, which is possible here only if
        // they are all ASCII. Property `id` is passed over because its old text is about to be
        // replaced.
        for (const Property& property : Section().m_properties) {
            if (property.m_propertyId == id || !vt::IsStringType(property.m_valueType)) continue;
            if (!IsAscii(Section().GetText(property.m_propertyId).value_or(""))) return false;
        }
    }
    MoveToUtf8();
    return Section().SetText(id, text);
}

void SummaryInfo::MoveToUtf8() {
    PropertySection& section = Section();
    // Read before the loop, as every stored text must be decoded with the old page; property 1
    // changes only after the last of them.
    const std::uint16_t codePage = CodePage();
    for (Property& property : section.m_properties) {
        if (!vt::IsStringType(property.m_valueType)) continue;
        const auto stored = section.GetText(property.m_propertyId);
        if (stored)
            section.SetText(property.m_propertyId, DecodeFromCodePage(*stored, codePage),
                            property.m_valueType);
    }
    section.Set(pid::kCodePage, vt::kI2, LittleEndian(kUtf8CodePage, 2));
}

std::optional<FileTime> SummaryInfo::GetFileTime(std::uint32_t id) const {
    return Section().GetInteger(id, vt::kFileTime);
}

void SummaryInfo::Stamp(std::uint32_t id, FileTime now) {
    Section().Set(id, vt::kFileTime, LittleEndian(now, 8));
}

std::optional<std::uint32_t> SummaryInfo::GetCount(std::uint32_t id) const {
    const auto value = Section().GetInteger(id, vt::kI4);
    if (!value) return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

void SummaryInfo::SetCount(std::uint32_t id, std::uint32_t value) {
    Section().Set(id, vt::kI4, LittleEndian(value, 4));
}

void SummaryInfo::CopyProperty(std::uint32_t from, std::uint32_t to) {
    if (const Property* source = Section().Get(from)) {
        const Property copy = *source;  // Set may move the list that holds `source`
        // Type and bytes are copied as they are. Both properties share the section's code page, so
        // a text needs no conversion.
        Section().Set(to, copy.m_valueType, copy.m_valueData);
    } else {
        SetText(to, "");
    }
}

void SummaryInfo::AddEditingPeriod(FileTime now) {
    // The total must be stored before the period restarts, or the elapsed time is lost. With 100
    // stored, a period begun at 1000 and now = 1060, the total becomes 160 and the next period
    // begins at 1060.
    Stamp(pid::kEditTime, TotalEditingTime(now));
    m_editingSince = now;
}

FileTime SummaryInfo::TotalEditingTime(FileTime now) const {
    return SaturatingSum(GetFileTime(pid::kEditTime).value_or(0), Period(m_editingSince, now));
}

void SummaryInfo::IncrementRevision() {
    SetText(pid::kRevisionNumber, NextRevision(GetText(pid::kRevisionNumber).value_or("")));
}

std::vector<std::uint8_t> SummaryInfo::Write() {
    return m_propertySet.Write();
}

void SummaryInfo::Read(std::span<const std::uint8_t> stream) {
    // Read into a local set first, so that a throw here or below leaves m_propertySet alone.
    // m_editingSince is not touched; beginning a period is up to the caller.
    PropertySet stored;
    stored.Read(stream);
    if (!stored.GetSection(kSummaryFormatId))
        throw DocumentError("the property set has no summary-information section");
    m_propertySet = std::move(stored);
}

// Takes blanks, one plus sign and then digits: " +0099x" gives "99" and then "100", while "-5" has
// no leading digits and gives "1".
std::string NextRevision(std::string_view revision) {
    const auto start = revision.find_first_not_of(" \t\n\v\f\r");
    revision.remove_prefix(start == std::string_view::npos ? revision.size() : start);
    if (revision.starts_with('+')) revision.remove_prefix(1);
    const auto digits = std::min(revision.find_first_not_of("0123456789"), revision.size());
    std::string number(revision.substr(0, digits));
    // Without its leading zeros "000" becomes empty, skips the loop and ends as "1".
    number.erase(0, std::min(number.find_first_not_of('0'), number.size()));
    // Adds one to the decimal text itself, so no revision is too large.
    for (auto it = number.rbegin(); it != number.rend(); ++it) {
        // A digit below 9 takes the carry and ends the work: in "129" the 9 turns to 0 and the 2
        // to 3, giving "130".
        if (*it != '9') {
            ++*it;
            return number;
        }
        *it = '0';
    }
    // Reached when every digit was a 9, now a 0, or when there were none.
    return "1" + number;
}

}  // namespace quillmark

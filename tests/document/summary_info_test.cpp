// A document's summary information through its events: a fresh summary,
// new, save, open and print, the revision and editing time rules, and the
// clock and system version the stream records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/os_version.h"
#include "document/summary_events.h"
#include "property_set_bytes.h"

namespace quillmark {
namespace {

using testing::ByteVector;
using testing::Concat;
using testing::U32;

constexpr FileTime kStart = 133'500'000'000'000'000;  // early 2024
// One minute in file time units, so it can be added to kStart and compared with stored editing
// times directly.
constexpr FileTime kMinute = kFileTimeUnitsPerMinute;

// Lists the ids in stored order, so the tests can check the order as well as the presence of
// properties.
std::vector<std::uint32_t> Ids(const SummaryInfo& summary) {
    std::vector<std::uint32_t> ids;
    for (const Property& property : summary.Section().m_properties)
        ids.push_back(property.m_propertyId);
    return ids;
}

TEST(SummaryInfo, AFreshSummaryHoldsEmptyTextsRevisionZeroAndZeros) {
    const SummaryInfo summary;
    EXPECT_EQ(summary.m_propertySet.m_classId, kSummaryFormatId);
    EXPECT_EQ(summary.m_propertySet.m_sections.size(), 1u);
    // No id 0 at the end yet: a summary gets its dictionary when it is first written.
    EXPECT_EQ(Ids(summary), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 12,
                                                        14, 15, 16, 18, 0x80000002}));
    EXPECT_EQ(summary.Section().GetInteger(pid::kCodePage, vt::kI2), kUtf8CodePage);
    for (const std::uint32_t id : {2, 3, 4, 5, 6, 7, 8, 18}) EXPECT_EQ(summary.GetText(id), "");
    EXPECT_EQ(summary.GetText(pid::kRevisionNumber), "0");
    // The getter gives no value for a missing property, so comparing with 0 also proves that each
    // time is present.
    for (const std::uint32_t id : {10, 11, 12, 13}) EXPECT_EQ(summary.GetFileTime(id), 0u);
    for (const std::uint32_t id : {14u, 15u, 16u, 0x80000002u}) EXPECT_EQ(summary.GetCount(id), 0u);
}

// Follows one document through three saves. Each save raises the revision by one and adds the time
// since the save before: 5, then 2, then 1 minute, 8 in total.
TEST(SummaryEvents, ANewDocumentSavedOnceAndThrice) {
    SummaryInfo summary = NewDocumentSummary(kStart);
    EXPECT_EQ(summary.GetFileTime(pid::kCreated), kStart);
    EXPECT_EQ(summary.GetCount(pid::kPageCount), 1u);
    EXPECT_EQ(summary.GetText(pid::kAppName), "Quillmark");
    summary.SetText(pid::kAuthor, "Ada");

    UpdateSummaryForSave(summary, kStart + 5 * kMinute);
    SummaryInfo stored;
    // The checks run on a copy read back from the written bytes, so they cover what is stored and
    // not just what the summary holds in memory.
    stored.Read(summary.Write());
    EXPECT_EQ(stored.GetText(pid::kRevisionNumber), "1");
    EXPECT_EQ(stored.GetText(pid::kLastAuthor), "Ada");
    EXPECT_EQ(stored.GetFileTime(pid::kCreated), kStart);
    EXPECT_EQ(stored.GetFileTime(pid::kLastSaved), kStart + 5 * kMinute);
    EXPECT_EQ(stored.GetFileTime(pid::kEditTime), 5 * kMinute);
    EXPECT_EQ(stored.GetFileTime(pid::kLastPrinted), 0u);
    EXPECT_EQ(stored.GetCount(pid::kPageCount), 1u);
    EXPECT_EQ(stored.GetText(pid::kAppName), "Quillmark");

    UpdateSummaryForSave(summary, kStart + 7 * kMinute);
    UpdateSummaryForSave(summary, kStart + 8 * kMinute);
    stored.Read(summary.Write());
    EXPECT_EQ(stored.GetText(pid::kRevisionNumber), "3");
    EXPECT_EQ(stored.GetFileTime(pid::kEditTime), 8 * kMinute);
    EXPECT_EQ(stored.GetFileTime(pid::kLastSaved), kStart + 8 * kMinute);
    EXPECT_EQ(Ids(stored).back(), 0u);  // the dictionary, appended at the first writing
}

TEST(SummaryEvents, EditingTimeAddsOnlyForwardPeriods) {
    SummaryInfo summary = NewDocumentSummary(kStart);
    EXPECT_EQ(summary.TotalEditingTime(kStart + 3 * kMinute), 3 * kMinute);
    UpdateSummaryForSave(summary, kStart + 3 * kMinute);
    // Asking for the total above left the period open; the save adds it to the stored time and
    // starts the next one at its own time. Without that restart the same minutes would be counted
    // again at the next save.
    EXPECT_EQ(summary.m_editingSince, kStart + 3 * kMinute);
    // The clock went back: the period adds nothing instead of wrapping.
    UpdateSummaryForSave(summary, kStart + kMinute);
    // The save came 2 minutes before the period's start. File times are unsigned, so a plain
    // subtraction would have added an enormous time.
    EXPECT_EQ(summary.GetFileTime(pid::kEditTime), 3 * kMinute);
    // A missing total counts as 0.
    summary.m_propertySet.m_sections[0].m_properties.erase(
        summary.m_propertySet.m_sections[0].m_properties.begin() + 9);
    // Position 9 in the stored order is id 10, the editing time. The assertion makes sure that
    // this property was removed, since the check below would mean nothing otherwise.
    ASSERT_FALSE(summary.GetFileTime(pid::kEditTime));
    // Sets the start anew, as the earlier saves moved it; the save at 2 minutes then gives 0 + 2
    // and puts the property back.
    summary.StartEditingPeriod(kStart);
    UpdateSummaryForSave(summary, kStart + 2 * kMinute);
    EXPECT_EQ(summary.GetFileTime(pid::kEditTime), 2 * kMinute);
}

TEST(SummaryEvents, TheRevisionIsTheLeadingDecimalNumberPlusOne) {
    // Leading spaces and a plus sign are skipped, leading zeros dropped, and text after the digits
    // ignored. Without a leading number, or with a minus sign, counting starts from 0. The last
    // case has 26 digits, more than a 64-bit integer holds, so the sum must not go through one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0", "1"},
        {"41", "42"},
        {"", "1"},
        {"draft", "1"},
        {"-3", "1"},
        {"12abc", "13"},
        {"  7", "8"},
        {"+7", "8"},
        {"0099", "100"},
        {"4294967295", "4294967296"},
        {"99999999999999999999999999", "100000000000000000000000000"},
    };
    for (const auto& [revision, next] : cases) EXPECT_EQ(NextRevision(revision), next) << revision;

    SummaryInfo summary = NewDocumentSummary(kStart);
    summary.SetText(pid::kRevisionNumber, "not a number");
    UpdateSummaryForSave(summary, kStart);
    EXPECT_EQ(summary.GetText(pid::kRevisionNumber), "1");
}

TEST(SummaryEvents, LastSavedByCopiesTheAuthorWhateverItsType) {
    SummaryInfo summary = NewDocumentSummary(kStart);
    // The reference is used again after the save, which is possible because saving adds no section
    // to the vector.
    PropertySection& section = summary.m_propertySet.m_sections[0];
    // Three two-byte units, the closing zero among them, make 6 bytes. Type and bytes must be
    // copied as they are; going through a text would lose the wide form.
    const ByteVector wide = Concat({U32(3), testing::Bytes({'A', 0, 'l', 0, 0, 0})});
    ASSERT_TRUE(section.Set(pid::kAuthor, vt::kLpwstr, wide));
    UpdateSummaryForSave(summary, kStart);
    EXPECT_EQ(section.Get(pid::kLastAuthor)->m_valueType, vt::kLpwstr);
    EXPECT_EQ(section.Get(pid::kLastAuthor)->m_valueData, wide);
}

TEST(SummaryEvents, PrintingStampsLastPrinted) {
    SummaryInfo summary = NewDocumentSummary(kStart);
    UpdateSummaryForPrint(summary, kStart + kMinute);
    EXPECT_EQ(summary.GetFileTime(pid::kLastPrinted), kStart + kMinute);
    // Printing is no save, so the revision stays as it was.
    EXPECT_EQ(summary.GetText(pid::kRevisionNumber), "0");
}

TEST(SummaryEvents, OpeningTakesTheStoredSummaryOrAFreshOne) {
    SummaryInfo saved = NewDocumentSummary(kStart);
    saved.SetText(pid::kTitle, "Weekly chart");
    saved.m_propertySet.AddSection(testing::kOtherFormatId).SetText(2, "their data");
    UpdateSummaryForSave(saved, kStart + 10 * kMinute);
    const ByteVector stream = saved.Write();

    std::string error;
    SummaryInfo opened = OpenedDocumentSummary(stream, kStart + 60 * kMinute, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(opened.GetText(pid::kTitle), "Weekly chart");
    EXPECT_EQ(opened.m_editingSince, kStart + 60 * kMinute);
    // The 10 minutes stored at the save plus the 5 since opening. The 50 minutes for which the
    // document was closed do not count.
    EXPECT_EQ(opened.TotalEditingTime(kStart + 65 * kMinute), 15 * kMinute);
    // What another program stored beside our section is saved again.
    UpdateSummaryForSave(opened, kStart + 70 * kMinute);
    SummaryInfo again;
    again.Read(opened.Write());
    EXPECT_EQ(again.m_propertySet.GetSection(testing::kOtherFormatId)->GetText(2), "their data");
    EXPECT_EQ(again.GetText(pid::kRevisionNumber), "2");

    // Streams that give a fresh summary: none at all, one cut after 100 bytes, and a valid set
    // that lacks the summary section.
    const std::vector<std::pair<std::optional<ByteVector>, std::string>> unusable = {
        {std::nullopt, ""},
        {ByteVector(stream.begin(), stream.begin() + 100), "ends at byte 100"},
        {testing::OneSectionSet(testing::kOtherFormatId, {{2, testing::Text("x")}}),
         "the property set has no summary-information section"},
    };
    for (const auto& [bytes, reason] : unusable) {
        SummaryInfo fresh = OpenedDocumentSummary(bytes, kStart, error);
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        EXPECT_EQ(fresh.GetText(pid::kTitle), "");
        EXPECT_EQ(fresh.GetText(pid::kRevisionNumber), "0");
        // A fresh summary also starts its editing period at the time of opening, so later saves
        // count from there.
        EXPECT_EQ(fresh.m_editingSince, kStart);
    }
}

TEST(SummaryClock, FileTimesAndSystemVersions) {
    // File times count from 1601 and Unix times from 1970. The 11,644,473,600 seconds between
    // them, at 10 million units each, give this offset.
    EXPECT_EQ(FileTimeFromUnixMilliseconds(0), 116'444'736'000'000'000u);
    EXPECT_EQ(UnixMillisecondsOf(FileTimeFromUnixMilliseconds(1'700'000'000'123)),
              1'700'000'000'123);
    EXPECT_EQ(UnixMillisecondsOf(0), -11'644'473'600'000);
    // A file time with the top bit set gives no value, as it does not fit a signed 64-bit number.
    EXPECT_FALSE(UnixMillisecondsOf(FileTime{1} << 63));
    EXPECT_GT(FileTimeNow(), FileTimeFromUnixMilliseconds(1'700'000'000'000));

    // The major version goes to the lowest byte, the minor to the next, and the upper half is 2:
    // "6.1" gives 0x0106 and "5.15" gives 0x0F05. A number over 255 is held at 0xFF so that it
    // cannot spill into the next byte, and missing numbers count as 0.
    EXPECT_EQ(OsVersionOf("6.1.0-13-amd64"), 0x00020106u);
    EXPECT_EQ(OsVersionOf("5.15"), 0x00020F05u);
    EXPECT_EQ(OsVersionOf("300.2"), 0x000202FFu);
    EXPECT_EQ(OsVersionOf(""), 0x00020000u);
    // Just the upper half is compared, since the rest depends on the machine that runs the test.
    EXPECT_EQ(RunningOsVersion() >> 16, 2u);
}

}  // namespace
}  // namespace quillmark

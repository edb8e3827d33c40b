// Summary texts in the code page their section declares: read in it,
// written in it, the section moved to UTF-8 when an edit needs it, and
// texts of an unknown code page read as Latin-1 and never converted.
#include <gtest/gtest.h>

#include <string>

#include "document/code_page.h"
#include "document/summary_info.h"

namespace quillmark {
namespace {

// A summary whose section declares `codePage`, its author stored as `author`.
SummaryInfo Declaring(std::uint16_t codePage, const std::string& author) {
    SummaryInfo summary;
    PropertySection& section = *summary.m_propertySet.GetSection(kSummaryFormatId);
    section.Set(pid::kCodePage, vt::kI2,
                {static_cast<std::uint8_t>(codePage), static_cast<std::uint8_t>(codePage >> 8)});
    section.SetText(pid::kAuthor, author);
    return summary;
}

std::string Stored(const SummaryInfo& summary, std::uint32_t id) {
    return summary.Section().GetText(id).value_or("<none>");
}

TEST(SummaryCodePage, TextsAreReadAndWrittenInTheDeclaredPage) {
    SummaryInfo summary = Declaring(1251, "\xC2\xE0\xF1\xFF");
    EXPECT_EQ(summary.GetText(pid::kAuthor), "Вася");
    ASSERT_TRUE(summary.SetText(pid::kTitle, "Неделя"));
    EXPECT_EQ(Stored(summary, pid::kTitle), "\xCD\xE5\xE4\xE5\xEB\xFF");
    EXPECT_EQ(summary.CodePage(), 1251);
}

TEST(SummaryCodePage, AnEditThePageCannotHoldMovesEveryTextToUtf8) {
    SummaryInfo summary = Declaring(1252, "Zo\xEB");
    ASSERT_TRUE(summary.SetText(pid::kTitle, "Неделя"));
    EXPECT_EQ(summary.CodePage(), kUtf8CodePage);
    EXPECT_EQ(Stored(summary, pid::kAuthor), "Zoë");
    EXPECT_EQ(Stored(summary, pid::kTitle), "Неделя");
    EXPECT_EQ(summary.GetText(pid::kAuthor), "Zoë");
}

TEST(SummaryCodePage, AnUnknownPageReadsAsLatin1AndIsNeverConverted) {
    SummaryInfo summary = Declaring(932, "\x93\xFA\x96\x7B");
    EXPECT_EQ(summary.GetText(pid::kAuthor), "\u0093ú\u0096{");
    EXPECT_TRUE(summary.SetText(pid::kTitle, "Weekly"));  // ASCII reads alike everywhere
    EXPECT_FALSE(summary.SetText(pid::kSubject, "Semaine é"));
    EXPECT_EQ(summary.CodePage(), 932);
    EXPECT_EQ(Stored(summary, pid::kAuthor), "\x93\xFA\x96\x7B");
    EXPECT_EQ(Stored(summary, pid::kSubject), "");
    // With only ASCII beside it, the section can move without converting any.
    SummaryInfo plain = Declaring(932, "Ada");
    EXPECT_TRUE(plain.SetText(pid::kSubject, "Semaine é"));
    EXPECT_EQ(plain.CodePage(), kUtf8CodePage);
    EXPECT_EQ(Stored(plain, pid::kAuthor), "Ada");
}

TEST(SummaryCodePage, LyingAndMissingPagesGiveStableTexts) {
    // UTF-8 declared, bytes that are not: read as Latin-1.
    EXPECT_EQ(Declaring(kUtf8CodePage, "Zo\xEB").GetText(pid::kAuthor), "Zoë");
    // A byte 1252 leaves undefined.
    EXPECT_EQ(Declaring(1252,
                        "a\x81"
                        "b")
                  .GetText(pid::kAuthor),
              "a\u0081b");
    SummaryInfo none;
    none.m_propertySet.GetSection(kSummaryFormatId)
        ->m_properties.erase(none.m_propertySet.GetSection(kSummaryFormatId)->m_properties.begin());
    EXPECT_EQ(none.CodePage(), 0);
    EXPECT_TRUE(none.SetText(pid::kAuthor, "Zoë"));
    EXPECT_EQ(none.CodePage(), kUtf8CodePage);
}

TEST(SummaryCodePage, ANewSummaryIsUtf8) {
    SummaryInfo summary;
    EXPECT_EQ(summary.CodePage(), kUtf8CodePage);
    EXPECT_TRUE(summary.SetText(pid::kAuthor, "李"));
    EXPECT_EQ(Stored(summary, pid::kAuthor), "李");
}

TEST(CodePage, EncodingRefusesWhatThePageCannotHold) {
    EXPECT_EQ(EncodeToCodePage("Zoë", 1252), "Zo\xEB");
    EXPECT_EQ(EncodeToCodePage("Zoë", 1251), std::nullopt);
    EXPECT_EQ(EncodeToCodePage("Zoë", 932), std::nullopt);
    EXPECT_EQ(EncodeToCodePage("\xFF", kUtf8CodePage), std::nullopt);  // not UTF-8
    for (std::uint16_t page = 1250; page <= 1258; ++page) {
        EXPECT_TRUE(IsKnownCodePage(page));
        EXPECT_EQ(DecodeFromCodePage("plain", page), "plain");
    }
}

}  // namespace
}  // namespace quillmark

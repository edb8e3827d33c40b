// The drawing document's summary information: the summary of its last new
// or open, brought up to date by its saves and prints.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "document/file_time.h"
#include "document/summary_info.h"
#include "summary_hook.h"

namespace quillmark {

class DocumentSummary : public SummaryHook {
public:
    using Clock = std::function<FileTime()>;

    explicit DocumentSummary(Clock clock = FileTimeNow) : m_clock(std::move(clock)) {}

    void OnNew() override;
    void OnOpen(const Stream& stream) override;
    Stream OnSave() override;
    void OnSaved() override;
    void OnPrinted() override;

    SummaryInfo& Info() { return m_info; }
    const SummaryInfo& Info() const { return m_info; }
    FileTime Now() const { return m_clock(); }
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    // Why the stream of the last open was not used; empty when it was or
    // when there was none.
    const std::string& ReadError() const { return m_readError; }

private:
    Clock m_clock;
    SummaryInfo m_info;
    std::optional<SummaryInfo> m_saving;  // the summary a save in progress stores
    std::string m_readError;
};

}  // namespace quillmark

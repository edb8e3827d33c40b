// What the document does with its summary information at its events. Until
// the program edits summaries, a document keeps the stream it was opened
// with and writes it back unchanged, so nothing another program stored in
// it is lost.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace quillmark {

class SummaryHook {
public:
    virtual ~SummaryHook() = default;

    using Stream = std::optional<std::vector<std::uint8_t>>;

    // A new document; an opened one, with its stream when it has one.
    virtual void OnNew() { m_stream.reset(); }
    virtual void OnOpen(const Stream& stream) { m_stream = stream; }
    // The stream to store with a save; none writes no stream.
    virtual Stream OnSave() { return m_stream; }
    // The document was printed (not previewed).
    virtual void OnPrinted() {}

private:
    Stream m_stream;
};

}  // namespace quillmark

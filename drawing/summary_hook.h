// What the document does with its summary information at its events; the
// document holds its summary behind this.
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
    virtual void OnNew() = 0;
    virtual void OnOpen(const Stream& stream) = 0;
    // The stream to store with a save. The summary itself changes only when
    // OnSaved says the file was written, so a failed save changes nothing.
    virtual Stream OnSave() = 0;
    virtual void OnSaved() = 0;
    // The document was printed (not previewed).
    virtual void OnPrinted() = 0;
};

}  // namespace quillmark

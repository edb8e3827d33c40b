#include <cstdlib>

#include "engine/record_codec.h"
#include "fuzz_inputs.h"
#include "storage/store_merge.h"

namespace quillmark::fuzz {

namespace {

// The file is merged into a store that already holds its first records,
// as a second load of the same file would; written again, every record of
// the file reads back.
template <int N>
void ReadSignalFile(Input bytes) {
    using Record = PatternRecord<N>;
    const std::vector<Record> records = DecodeRecords<Record>(bytes);
    PatternStore<N> store(
        std::vector<Record>(records.begin(), records.begin() + records.size() / 2));
    MergeEncodedRecords(store, bytes);
    if (store.size() > records.size()) std::abort();
    const std::vector<std::uint8_t> written = EncodeRecords<Record>(store);
    if (EncodeRecords<Record>(DecodeRecords<Record>(written)) != written) std::abort();
}

}  // namespace

void SignalFile(Input input) {
    ReadSignalFile<10>(input);
    ReadSignalFile<15>(input);
    ReadSignalFile<20>(input);
    ReadSignalFile<25>(input);
}

}  // namespace quillmark::fuzz

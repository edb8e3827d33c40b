// libFuzzer's entry into one target, chosen at build time.
#include <cstddef>
#include <cstdint>

#include "fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QUILLMARK_FUZZ_TARGET({data, size});
    return 0;
}

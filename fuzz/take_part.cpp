/*
 * Cuts length-prefixed parts off the front of an input, so that one input can carry several files.
 */
#include <algorithm>

#include "fuzz_inputs.h"

namespace quillmark::fuzz {

Input TakePart(Input& input) {
    // A lone last byte cannot hold a length and is dropped.
    if (input.size() < 2) {
        input = {};
        return {};
    }
    const std::size_t length = std::min<std::size_t>(input[0] | input[1] << 8, input.size() - 2);
    const Input part = input.subspan(2, length);
    input = input.subspan(2 + length);
    return part;
}

}  // namespace quillmark::fuzz

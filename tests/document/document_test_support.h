// Helpers for the document tests: byte strings written as numbers, and a
// check that an action fails with a DocumentError that says the right thing.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "document/document_error.h"

namespace quillmark::testing {

using ByteVector = std::vector<std::uint8_t>;

inline ByteVector Bytes(std::initializer_list<int> values) {
    ByteVector bytes;
    for (const int value : values) bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

inline ByteVector Bytes(std::string_view text) {
    return ByteVector(text.begin(), text.end());
}

inline ByteVector Concat(std::initializer_list<ByteVector> parts) {
    ByteVector all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Bytes that differ from their neighbours, so that a misplaced block shows.
inline ByteVector Filled(std::size_t size, std::uint8_t seed) {
    ByteVector bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    return bytes;
}

// Passes when `action` throws a DocumentError whose message holds `expected`.
template <typename Action>
::testing::AssertionResult FailsWith(Action&& action, std::string_view expected) {
    try {
        action();
    } catch (const DocumentError& e) {
        if (std::string_view(e.what()).find(expected) != std::string_view::npos)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the error \"" << e.what() << "\" lacks \"" << expected << "\"";
    }
    return ::testing::AssertionFailure() << "no error; expected one with \"" << expected << "\"";
}

}  // namespace quillmark::testing

// A section's dictionary, stored as property 0 in place of a type and a
// value: a count, then entries of an id, a length and a name.
#pragma once

#include <cstddef>

namespace quillmark {

class PropertySection;
class PropertyStreamReader;
class PropertyStreamWriter;

// A name longer than this is cut to it, without its terminating zero.
inline constexpr std::size_t kMaxWrittenNameBytes = 255;
// A stored name longer than this is refused.
inline constexpr std::size_t kMaxReadNameBytes = 256;

// The entry with id 0 in first place names the section; the others go to
// its name map. Throws DocumentError.
void ReadDictionary(const PropertyStreamReader& section, std::size_t offset, PropertySection& into);
// The section's name as entry 0, then its name map; not padded.
void WriteDictionary(const PropertySection& section, PropertyStreamWriter& out);

}  // namespace quillmark

// A compound file (structured storage) as a small tree of ours: the streams
// of a storage with their bytes, and its child storages.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillmark {

struct NamedStorage;

struct CompoundStorage {
    // Names are exact (no case folding): "Contents", "\005SummaryInformation".
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> streams;
    // In name order when read from a file.
    std::vector<NamedStorage> storages;

    const std::vector<std::uint8_t>* FindStream(std::string_view name) const;
    const CompoundStorage* FindStorage(std::string_view name) const;
    // The new, empty child; a reference that the next AddStorage may end.
    CompoundStorage& AddStorage(std::string name);

    friend bool operator==(const CompoundStorage&, const CompoundStorage&);
};

struct NamedStorage {
    std::string name;
    CompoundStorage storage;

    friend bool operator==(const NamedStorage&, const NamedStorage&) = default;
};

// "parent/name", the path of an entry as error messages show it.
std::string JoinEntryName(std::string_view parent, std::string_view name);

}  // namespace quillmark

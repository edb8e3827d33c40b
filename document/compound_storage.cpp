/*
 * Searches, extends and compares the storage tree by exact name, and joins entry names into paths
 * for messages.
 */
#include "compound_storage.h"

namespace quillmark {

const std::vector<std::uint8_t>* CompoundStorage::FindStream(std::string_view name) const {
    const auto found = streams.find(name);
    return found == streams.end() ? nullptr : &found->second;
}

const CompoundStorage* CompoundStorage::FindStorage(std::string_view name) const {
    // A plain search in list order, so with equal names the first one is found.
    for (const auto& child : storages)
        if (child.name == name) return &child.storage;
    return nullptr;
}

CompoundStorage& CompoundStorage::AddStorage(std::string name) {
    storages.push_back({std::move(name), {}});
    return storages.back().storage;
}

// Child storages are compared in order, so the same children listed differently make two trees
// unequal.
bool operator==(const CompoundStorage& a, const CompoundStorage& b) {
    return a.streams == b.streams && a.storages == b.storages;
}

std::string JoinEntryName(std::string_view parent, std::string_view name) {
    std::string joined(parent);
    if (!joined.empty()) joined += '/';
    return joined.append(name);
}

}  // namespace quillmark

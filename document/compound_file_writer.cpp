// Writing compound files through libgsf: names are checked first, the file
// is put together in memory and then replaces the old one whole.
#include <gsf/gsf.h>

#include <cerrno>
#include <set>

#include "base/file_io.h"
#include "compound_file.h"
#include "document_error.h"
#include "error_text.h"
#include "gsf_session.h"

namespace quillmark {

namespace {

// The number of UTF-16 units a UTF-8 name takes in the file.
std::size_t Utf16Length(std::string_view name) {
    // Counts only the bytes that start a character; leads from 0xF0 up stand for characters beyond
    // 0xFFFF, which take a surrogate pair. C3 A9 F0 9F 98 80 gives 1 + 2 = 3 units.
    std::size_t units = 0;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

// The result is a key for comparing names and is not written to the file; only a to z change, and
// other bytes stay.
std::string FoldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return folded;
}

void CheckName(std::string_view name, const std::string& path) {
    const std::string fullName = JoinEntryName(path, name);
    if (name.empty())
        throw DocumentError("an entry in " +
                            (path.empty() ? std::string("the root") : QuotedName(path)) +
                            " has no name");
    // A directory entry has room for 32 UTF-16 units, one of them the closing null, so units count
    // here, not bytes.
    if (Utf16Length(name) > 31)
        throw DocumentError("the name " + QuotedName(fullName) + " is longer than 31 characters");
    if (name.find_first_of("/\\:!") != std::string_view::npos)
        throw DocumentError("the name " + QuotedName(fullName) + " holds one of / \\ : !");
}

// Names and sizes are checked before libgsf writes anything; a compound
// file compares names without regard to case, so two that differ only in
// case clash.
class TreeCheck {
public:
    explicit TreeCheck(const CompoundLimits& limits) : limits_(limits) {}

    void Check(const CompoundStorage& storage, const std::string& path, int depth);

    // The sum over the whole tree so far. The recursion stays on one TreeCheck, so an object
    // serves for a single check.
    std::size_t streamBytes = 0;

private:
    const CompoundLimits& limits_;
};

void TreeCheck::Check(const CompoundStorage& storage, const std::string& path, int depth) {
    if (depth > limits_.depth)
        throw DocumentError("storages are nested deeper than the limit of " +
                            std::to_string(limits_.depth) + " levels");
    // One set per storage, filled by streams and child storages alike, since they share their
    // names; the same name in another storage is no clash.
    std::set<std::string> seen;
    const auto check = [&](std::string_view name) {
        CheckName(name, path);
        if (!seen.insert(FoldCase(name)).second)
            throw DocumentError("two entries are named " + QuotedName(JoinEntryName(path, name)));
    };
    for (const auto& [name, bytes] : storage.streams) {
        check(name);
        if (bytes.size() > limits_.streamBytes)
            throw DocumentError("stream " + QuotedName(JoinEntryName(path, name)) + " holds " +
                                std::to_string(bytes.size()) + " bytes, more than the limit of " +
                                SizeText(limits_.streamBytes) + " for one stream");
        streamBytes += bytes.size();
        // Only the contents are counted here, which stops a hopeless file early;
        // EncodeCompoundFile measures again with the header and tables added.
        if (streamBytes > limits_.fileBytes)
            throw DocumentError("the file would be larger than the limit of " +
                                SizeText(limits_.fileBytes) + " for one file");
    }
    // Names at this level are all checked before descending, so a clash here is reported ahead of
    // trouble deeper down.
    for (const auto& child : storage.storages) check(child.name);
    for (const auto& child : storage.storages)
        Check(child.storage, JoinEntryName(path, child.name), depth + 1);
}

// Returns false at the first failure and leaves the error text to EncodeCompoundFile. Each child
// is closed before its next sibling is opened.
bool WriteStorage(GsfOutfile* outfile, const CompoundStorage& storage) {
    for (const auto& [name, bytes] : storage.streams) {
        const GObjectPtr<GsfOutput> stream(gsf_outfile_new_child(outfile, name.c_str(), FALSE));
        if (!stream) return false;
        const bool written =
            bytes.empty() || gsf_output_write(stream.get(), bytes.size(), bytes.data());
        // The close comes first in the test so that it runs after a failed write as well.
        if (!gsf_output_close(stream.get()) || !written) return false;
    }
    for (const auto& child : storage.storages) {
        const GObjectPtr<GsfOutput> sub(gsf_outfile_new_child(outfile, child.name.c_str(), TRUE));
        if (!sub) return false;
        // A storage is closed only after everything inside it has been written and closed.
        const bool written = WriteStorage(GSF_OUTFILE(sub.get()), child.storage);
        if (!gsf_output_close(sub.get()) || !written) return false;
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeCompoundFile(const CompoundStorage& root,
                                             const CompoundLimits& limits) {
    TreeCheck(limits).Check(root, "", 0);
    InitGsf();
    const GObjectPtr<GsfOutput> sink(gsf_output_memory_new());
    const GObjectPtr<GsfOutfile> ole(gsf_outfile_msole_new(sink.get()));
    if (!sink || !ole) throw DocumentError("not enough memory to write the compound file");
    const bool written = WriteStorage(ole.get(), root);
    // Closing the outfile is what makes libgsf write the directory and allocation tables, so the
    // sink's bytes are complete only afterwards.
    if (!gsf_output_close(GSF_OUTPUT(ole.get())) || !written)
        throw DocumentError("the compound file could not be put together");
    if (!gsf_output_is_closed(sink.get())) gsf_output_close(sink.get());
    const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
    const auto size = static_cast<std::size_t>(gsf_output_size(sink.get()));
    if (!data && size > 0) throw DocumentError("the compound file could not be put together");
    // Copied because the sink owns the memory behind `data` and is released on return.
    std::vector<std::uint8_t> bytes(data, data + size);
    // The reader's own measures, taken on what it would read.
    if (bytes.size() > limits.fileBytes)
        throw DocumentError("the file would be larger than the limit of " +
                            SizeText(limits.fileBytes) + " for one file");
    const auto entries = CountDirectoryEntries(bytes, limits.directoryEntries);
    // ParseCompoundFile leaves a chain that cannot be followed for libgsf to judge; here it is a
    // failure, since the output just made must be countable.
    if (!entries) throw DocumentError("the compound file could not be put together");
    if (*entries > limits.directoryEntries)
        throw DocumentError("the file's directory would have more than the limit of " +
                            std::to_string(limits.directoryEntries) + " entries");
    return bytes;
}

void WriteCompoundFile(const std::string& path, const CompoundStorage& root,
                       const CompoundLimits& limits) {
    const auto bytes = EncodeCompoundFile(root, limits);
    // WriteFileAtomically leaves errno as the failing call set it.
    errno = 0;
    if (!WriteFileAtomically(path, bytes))
        throw DocumentError("cannot save " + QuotedPath(path) + SystemReason(errno));
}

}  // namespace quillmark

// Reading compound files through libgsf, with every size held to what the
// file can hold.
#include <gsf/gsf-infile-impl.h>
#include <gsf/gsf.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "base/file_io.h"
#include "compound_directory.h"
#include "compound_file.h"
#include "document_error.h"
#include "error_text.h"
#include "gsf_session.h"

namespace quillmark {

namespace {

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

constexpr std::uint8_t kSignature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

// gsf_infile_child_by_index would print its error to stderr and drop it; the
// class's own function hands it to us.
GObjectPtr<GsfInput> OpenChild(GsfInfile* infile, int index, const std::string& name) {
    GError* rawError = nullptr;
    const auto* infileClass = G_TYPE_INSTANCE_GET_CLASS(infile, GSF_INFILE_TYPE, GsfInfileClass);
    GObjectPtr<GsfInput> child(infileClass->child_by_index(infile, index, &rawError));
    // Wrapped before the test below, so the error is freed on the throwing path too, yet its
    // message stays readable while the exception text is built.
    const GErrorPtr error(rawError);
    if (!child || error)
        throw DocumentError("cannot open " + QuotedName(name) + ": " +
                            (error && error->message ? error->message : "the file is damaged"));
    return child;
}

// Reads the tree while holding every stream to what the file can hold: in a
// sound file each sector belongs to one stream, so all streams together are
// no larger than the file.
class TreeReader {
public:
    // Keeps a reference to the limits, so they must outlive the reader. One reader serves one
    // file, as total_ keeps growing over the entire tree.
    TreeReader(std::size_t fileSize, const CompoundLimits& limits)
        : fileSize_(fileSize), limits_(limits) {}

    // Fills `into` from `infile` and calls itself for child storages. The root is depth 0, so a
    // limit of 32 allows 32 levels below it. `path` only serves error messages.
    void Read(GsfInfile* infile, CompoundStorage& into, const std::string& path, int depth) {
        if (depth > limits_.depth)
            throw DocumentError("storages are nested deeper than " + std::to_string(limits_.depth) +
                                " levels");
        const int count = gsf_infile_num_children(infile);
        for (int i = 0; i < count; ++i) {
            const char* rawName = gsf_infile_name_by_index(infile, i);
            const std::string name = rawName ? rawName : "";
            const std::string fullName = JoinEntryName(path, name);
            const GObjectPtr<GsfInput> child = OpenChild(infile, i, fullName);
            // libgsf gives -1 children for an entry that cannot have any, which is how a stream is
            // told from an empty storage with 0.
            if (GSF_IS_INFILE(child.get()) && gsf_infile_num_children(GSF_INFILE(child.get())) >= 0)
                Read(GSF_INFILE(child.get()), into.AddStorage(name), fullName, depth + 1);
            else if (!into.streams.emplace(name, ReadStream(child.get(), fullName)).second)
                throw DocumentError("two entries are named " + QuotedName(fullName));
        }
        // Sorting waits until the children are in: it gives the name order and puts equal names
        // side by side, where adjacent_find sees them. Streams need no such step, since emplace
        // refuses a second equal key.
        std::sort(into.storages.begin(), into.storages.end(),
                  [](const NamedStorage& a, const NamedStorage& b) { return a.name < b.name; });
        const auto clash = std::adjacent_find(
            into.storages.begin(), into.storages.end(),
            [](const NamedStorage& a, const NamedStorage& b) { return a.name == b.name; });
        if (clash != into.storages.end())
            throw DocumentError("two entries are named " +
                                QuotedName(JoinEntryName(path, clash->name)));
        // Streams and storages are kept in separate containers but share one set of names, so the
        // two are compared as well.
        for (const auto& child : into.storages)
            if (into.streams.contains(child.name))
                throw DocumentError("two entries are named " +
                                    QuotedName(JoinEntryName(path, child.name)));
    }

private:
    std::vector<std::uint8_t> ReadStream(GsfInput* input, const std::string& name) {
        const gsf_off_t size = gsf_input_size(input);
        // gsf_off_t is signed; a negative size has to be refused before the cast, which would make
        // it huge.
        if (size < 0) throw DocumentError("stream " + QuotedName(name) + " has no valid size");
        const auto bytes = static_cast<std::uint64_t>(size);
        if (bytes > limits_.streamBytes)
            throw DocumentError("stream " + QuotedName(name) + " claims " + std::to_string(bytes) +
                                " bytes, more than the limit of " +
                                std::to_string(limits_.streamBytes));
        // total_ never passes fileSize_, so the subtraction cannot wrap. In a file of 1000 bytes
        // with 600 already read, a stream claiming 500 fails against the 400 left, before memory
        // is set aside for it.
        if (bytes > fileSize_ - total_)
            throw DocumentError("stream " + QuotedName(name) + " claims " + std::to_string(bytes) +
                                " bytes, more than the file of " + std::to_string(fileSize_) +
                                " bytes has left for it");
        total_ += bytes;
        std::vector<std::uint8_t> data(bytes);
        if (!data.empty() && !gsf_input_read(input, data.size(), data.data()))
            throw DocumentError("stream " + QuotedName(name) +
                                " cannot be read: the file is damaged");
        return data;
    }

    std::size_t fileSize_;
    const CompoundLimits& limits_;
    std::size_t total_ = 0;
};

}  // namespace

std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    // Only whole MiB are shortened: 1572864 bytes, one and a half MiB, stay in bytes, as does 0.
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

CompoundStorage ParseCompoundFile(std::span<const std::uint8_t> bytes,
                                  const CompoundLimits& limits) {
    // The length is tested first because std::equal reads eight bytes from the start of `bytes`.
    if (bytes.size() < sizeof kSignature ||
        !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()))
        throw DocumentError("not a compound file");
    if (bytes.size() > limits.fileBytes)
        throw DocumentError("the compound file is larger than " + SizeText(limits.fileBytes));
    // The count goes up a sector at a time and stops once past the limit, so a result above it is
    // a reason to refuse, not the full number.
    const auto entries = CountDirectoryEntries(bytes, limits.directoryEntries);
    if (entries && *entries > limits.directoryEntries)
        throw DocumentError("the compound file's directory has more than " +
                            std::to_string(limits.directoryEntries) +
                            " entries, more than this program reads");
    InitGsf();
    // FALSE leaves the memory with the caller: libgsf reads straight from `bytes`, which must stay
    // alive until the tree has its own copies.
    const GObjectPtr<GsfInput> input(
        gsf_input_memory_new(bytes.data(), static_cast<gsf_off_t>(bytes.size()), FALSE));
    if (!input) throw DocumentError("not enough memory to read the compound file");
    GError* rawError = nullptr;
    const GObjectPtr<GsfInfile> root(gsf_infile_msole_new(input.get(), &rawError));
    const GErrorPtr error(rawError);
    if (!root)
        throw DocumentError(
            std::string("damaged compound file: ") +
            (error && error->message ? error->message : "its header is unreadable"));
    CompoundStorage tree;
    TreeReader(bytes.size(), limits).Read(root.get(), tree, "", 0);
    return tree;
}

CompoundStorage ReadCompoundFile(const std::string& path, const CompoundLimits& limits) {
    std::error_code ec;
    // A device or pipe could stream without end.
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
        !std::filesystem::is_directory(status))
        throw DocumentError(QuotedPath(path) + " is not a regular file");
    const auto size = std::filesystem::file_size(path, ec);
    // On failure file_size returns the largest value, so without the test of ec a missing file
    // would be called too large.
    if (!ec && size > limits.fileBytes)
        throw DocumentError(QuotedPath(path) + " is larger than " + SizeText(limits.fileBytes));
    errno = 0;
    // One byte over the limit is asked for, so a file that grew after the size check is still
    // noticed below.
    const auto bytes = ReadFileBytes(path, limits.fileBytes + 1);
    if (!bytes) throw DocumentError("cannot read " + QuotedPath(path) + SystemReason(errno));
    if (bytes->size() > limits.fileBytes)
        throw DocumentError(QuotedPath(path) + " is larger than " + SizeText(limits.fileBytes));
    try {
        return ParseCompoundFile(*bytes, limits);
    } catch (const DocumentError& e) {
        throw DocumentError(QuotedPath(path) + ": " + e.what());
    }
}

}  // namespace quillmark

/*
 * Finds the charts module on disk, opens it and hands out its functions by name. The first call of
 * ToolChartEntry runs LoadModule, which tries two folders derived from the program's own location;
 * later calls only look up a symbol in the handle kept from then.
 */
#include "tools/charts/chart_plugin.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace quillmark {

namespace {

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) throw std::runtime_error("cannot find the program's own folder: " + ec.message());
    return self.parent_path();
}

void* LoadModule() {
    const std::filesystem::path folder = ProgramFolder();
    const std::vector<std::filesystem::path> candidates = {
        folder / kToolChartModule,
        folder / QUILLMARK_CHART_MODULE_FROM_BIN / kToolChartModule,
    };
    std::string reasons;
    for (const std::filesystem::path& path : candidates) {
        std::error_code ec;
        // Skipped silently, so reasons holds only files that exist but failed to load.
        if (!std::filesystem::exists(path, ec)) continue;
        // Kept to the end of the process: Qt is not made to be unloaded.
        if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
        // Read at once, because a later dl call may replace the message.
        const char* error = dlerror();
        reasons += std::string("; ") + (error ? error : path.string());
    }
    throw std::runtime_error("the pictures need " + std::string(kToolChartModule) +
                             ", which is neither in " + candidates[0].parent_path().string() +
                             " nor in " + candidates[1].parent_path().lexically_normal().string() +
                             reasons);
}

}  // namespace

void* ToolChartEntry(const char* name) {
    // Initialised once, even with several threads. If LoadModule throws, the static stays unset
    // and the next call tries again.
    static void* const module = LoadModule();
    void* entry = dlsym(module, name);
    if (!entry) {
        throw std::runtime_error(std::string(kToolChartModule) + " has no " + name +
                                 ": it belongs to another build");
    }
    return entry;
}

}  // namespace quillmark

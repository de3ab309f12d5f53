/*
 * Reads the recorded results from the data folder the options select and writes them as CSV under
 * a temporary name, which is renamed once the write has succeeded. A std::exception on the way
 * removes the temporary file and gives exit code 1.
 */
#include "app/progress_export_run.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/product_setup.h"
#include "engine/platform/folders.h"
#include "src/interface/progress/progress_export.h"

namespace app {

int runProgressExport(const Options& options, std::FILE* errors) {
    namespace Progress = VimoUtils::Interface::Progress;
    // The option must be set: it is dereferenced unchecked, outside the try.
    const std::filesystem::path file = *options.exportProgress;
    try {
        const auto results = Progress::resultsIn(foldersFrom(options).persistentData, options.profile.value_or(""));
        // Written beside and renamed, so a failed export never leaves half a table under the name.
        const std::filesystem::path partial = file.string() + ".partial";
        {
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            Progress::writeProgressCsv(out, results);
            // Flushing brings a late write error, such as a full disk, into the stream's state
            // before it is tested.
            out.flush();
            if (!out) throw std::runtime_error("cannot write " + partial.string());
        }
        std::filesystem::rename(partial, file);
        std::fprintf(errors, "vimo: %zu results written to %s\n", results.size(), file.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::error_code ignored;
        // The error_code overload does not throw when removal fails, so the first failure is still
        // reported.
        std::filesystem::remove(file.string() + ".partial", ignored);
        std::fprintf(errors, "vimo: the progress could not be exported: %s\n", e.what());
        return 1;
    }
}

}  // namespace app

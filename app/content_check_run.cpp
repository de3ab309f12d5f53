#include "app/content_check_run.h"

#include <algorithm>

#include "app/product_check_world.h"
#include "app/product_setup.h"
#include "content/demo/content_check.h"
#include "content/demo/pack/pack_check.h"
#include "content/demo/pack/pack_scenes.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/platform/folders.h"

namespace app {

int runContentCheck(const Options& options, std::FILE* report) {
    // One line a fault of the pack: the file, the field and why. A pack whose pack.json cannot be
    // read is not built; any other is, so that what its scenes and playlists lack is listed too.
    const auto folder = foldersFrom(options).assets;
    const demo::pack::PackFaults faults = demo::pack::checkPack(folder, /*checkFiles=*/true);
    for (const auto& fault : faults) std::fprintf(report, "%s\n", fault.line().c_str());
    const bool unreadable = std::any_of(faults.begin(), faults.end(), [](const demo::pack::PackFault& f) {
        return f.file == demo::pack::kPackFileName && f.pointer.empty();
    });
    if (!faults.empty())
        std::fprintf(report, "content check: %zu faults in the pack %s\n", faults.size(), folder.string().c_str());
    if (unreadable) return 1;
    std::vector<demo::MissingContent> missing;
    inProductCheckWorld(
        options, [&](engine::World& world, const demo::ProductFile& product, engine::HeadlessRunner& runner) {
            missing = demo::findMissingContent(world, product, [&runner](int frames) { runner.step(frames); });
        });
    for (const auto& m : missing)
        std::fprintf(report, "missing %s \"%s\", named by %s\n", m.kind.c_str(), m.name.c_str(), m.place.c_str());
    if (missing.empty() && faults.empty()) std::fprintf(report, "content check: nothing is missing\n");
    else
        std::fprintf(report, "content check: %zu missing\n", missing.size());
    return missing.empty() && faults.empty() ? 0 : 1;
}

}  // namespace app

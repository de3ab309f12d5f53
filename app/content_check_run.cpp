#include "app/content_check_run.h"

#include "app/product_check_world.h"
#include "content/demo/content_check.h"
#include "engine/backend/null/headless_runner.h"

namespace app {

int runContentCheck(const Options& options, std::FILE* report) {
    std::vector<demo::MissingContent> missing;
    inProductCheckWorld(
        options, [&](engine::World& world, const demo::ProductFile& product, engine::HeadlessRunner& runner) {
            missing = demo::findMissingContent(world, product, [&runner](int frames) { runner.step(frames); });
        });
    for (const auto& m : missing)
        std::fprintf(report, "missing %s \"%s\", named by %s\n", m.kind.c_str(), m.name.c_str(), m.place.c_str());
    if (missing.empty()) std::fprintf(report, "content check: nothing is missing\n");
    else
        std::fprintf(report, "content check: %zu missing\n", missing.size());
    return missing.empty() ? 0 : 1;
}

}  // namespace app

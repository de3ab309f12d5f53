/*
 * Keeps the quality level as an index into a list of names that is never empty, so there is always
 * a valid range to clamp to.
 */
#include "engine/render/quality_settings.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

QualitySettings::QualitySettings(World&)
    : names_{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}, level_(3) {}

QualitySettings& QualitySettings::of(World& world) { return world.service<QualitySettings>(); }

void QualitySettings::setNames(std::vector<std::string> names) {
    if (names.empty()) names.push_back("Default");
    names_ = std::move(names);
    // With two names, level 3 becomes 1; only setLevel raises levelChanged.
    level_ = std::clamp(level_, 0, static_cast<int>(names_.size()) - 1);
}

void QualitySettings::setLevel(int level) {
    level = std::clamp(level, 0, static_cast<int>(names_.size()) - 1);
    if (level == level_) return;
    level_ = level;
    levelChanged.raise(level_);
}

}  // namespace engine

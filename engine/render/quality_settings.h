#pragma once
// Graphics quality levels: names, the current level and switching it. A world service.
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class World;

class QualitySettings {
public:
    explicit QualitySettings(World&);
    static QualitySettings& of(World& world);

    const std::vector<std::string>& names() const { return names_; }
    // Replaces the levels (at least one); the current level is kept inside the new range.
    void setNames(std::vector<std::string> names);
    int level() const { return level_; }
    const std::string& levelName() const { return names_[static_cast<std::size_t>(level_)]; }
    // Clamped to the existing levels.
    void setLevel(int level);

    Event<int> levelChanged;

private:
    std::vector<std::string> names_;
    int level_;
};

}  // namespace engine

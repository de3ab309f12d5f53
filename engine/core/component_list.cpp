#include "engine/core/component_list.h"

#include <algorithm>

namespace engine {

void ComponentList::add(Component* c, std::size_t& slot) {
    if (slot != kNone) return;
    slot = items_.size();
    items_.push_back({c, &slot});
}

void ComponentList::remove(std::size_t& slot) {
    if (slot == kNone || slot >= items_.size()) return;
    items_[slot].c = nullptr;
    items_[slot].slot = nullptr;
    slot = kNone;
    ++holes_;
    compact();
}

void ComponentList::compact() {
    if (iterating_ > 0 || holes_ == 0) return;
    // Compacting on every removal would be quadratic for mass destroys; wait for enough holes.
    if (holes_ * 4 < items_.size() && holes_ < 64) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i].c) continue;
        items_[out] = items_[i];
        *items_[out].slot = out;
        ++out;
    }
    items_.resize(out);
    holes_ = 0;
}

}  // namespace engine

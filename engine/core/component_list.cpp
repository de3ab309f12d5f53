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
    // A pass costs the whole list, so it waits until holes are a quarter of it: destroying N entries then
    // moves each survivor a bounded number of times instead of making N/64 passes.
    if (holes_ * 4 < items_.size()) return;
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

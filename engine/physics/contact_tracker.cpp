/*
 * Turns successive lists of touching pairs into begin and end events. update builds a fresh map,
 * compares it with the stored one in both directions and then stores it; forget ends one
 * collider's pairs between updates.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/physics/collider2d.h"

namespace engine {

ContactTracker::Key ContactTracker::keyOf(const Collider2D& a, const Collider2D& b) {
    // Smaller order first, so (7, 3) and (3, 7) share the key {3, 7}.
    auto x = a.creationOrder(), y = b.creationOrder();
    return x < y ? Key{x, y} : Key{y, x};
}

std::vector<ContactChange> ContactTracker::update(const std::vector<Pair>& now) {
    std::map<Key, Entry> next;
    for (const auto& p : now) {
        bool aFirst = p.a->creationOrder() < p.b->creationOrder();
        // emplace keeps the first entry for a key, so a pair listed repeatedly counts once.
        next.emplace(keyOf(*p.a, *p.b), Entry{aFirst ? p.a : p.b, aFirst ? p.b : p.a, p.kind});
    }
    std::vector<ContactChange> ended, begun;
    for (auto& [key, old] : pairs_) {
        auto it = next.find(key);
        // A pair that changes kind ends as the old kind and begins as the new one.
        if (it == next.end() || it->second.kind != old.kind) ended.push_back({old.kind, false, old.a, old.b});
    }
    for (auto& [key, entry] : next) {
        auto it = pairs_.find(key);
        if (it == pairs_.end() || it->second.kind != entry.kind) begun.push_back({entry.kind, true, entry.a, entry.b});
    }
    pairs_ = std::move(next);
    ended.insert(ended.end(), begun.begin(), begun.end());
    return ended;
}

std::vector<ContactChange> ContactTracker::forget(const Collider2D& collider) {
    std::vector<ContactChange> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a == &collider || it->second.b == &collider) {
            ended.push_back({it->second.kind, false, it->second.a, it->second.b});
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    return ended;
}

bool ContactTracker::touching(const Collider2D& a, const Collider2D& b) const { return pairs_.contains(keyOf(a, b)); }

}  // namespace engine

#pragma once
// Remembers which collider pairs touch, so each step reports only the pairs that began or ended.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Collider2D;

enum class ContactKind { Trigger, Collision };

struct ContactChange {
    ContactKind kind;
    bool began;  // false: ended
    Ref<Collider2D> a, b;
};

class ContactTracker {
public:
    struct Pair {
        Collider2D* a;
        Collider2D* b;
        ContactKind kind;
    };
    // Replaces the touching set with `now`; returns the ended pairs, then the begun ones, in pair order.
    std::vector<ContactChange> update(const std::vector<Pair>& now);
    // Forgets the collider's pairs and returns them as ended.
    std::vector<ContactChange> forget(const Collider2D& collider);
    bool touching(const Collider2D& a, const Collider2D& b) const;

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Entry {
        Ref<Collider2D> a, b;
        ContactKind kind;
    };
    static Key keyOf(const Collider2D& a, const Collider2D& b);
    std::map<Key, Entry> pairs_;
};

}  // namespace engine

#pragma once
// Components called by one frame hook. Removal during iteration leaves a hole that is compacted after,
// so iteration stays valid and order is kept.
#include <cstddef>
#include <vector>

namespace engine {

class Component;

class ComponentList {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // `slot` is where the list keeps the component's index; it must live as long as the entry.
    void add(Component* c, std::size_t& slot);
    void remove(std::size_t& slot);
    std::size_t size() const { return items_.size() - holes_; }

    // Visits the entries present when iteration began.
    template <class F>
    void forEach(F&& fn) {
        ++iterating_;
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (items_[i].c) fn(items_[i].c);
        --iterating_;
        compact();
    }

private:
    struct Entry {
        Component* c;
        std::size_t* slot;
    };
    void compact();
    std::vector<Entry> items_;
    std::size_t holes_ = 0;
    int iterating_ = 0;
};

}  // namespace engine

/*
 * Wraps a vector of actions with int sizes and checked indexing, and can make a copy whose actions
 * do not share their name parsers with the source.
 */
#pragma once
// One chapter of the product configuration: its actions in playlist order.
#include <vector>

#include "src/interface/product_record/interface_action.h"

namespace VimoUtils::Interface {

class CapitolList {
public:
    using InterfaceAction = InterfacePlayList::InterfaceAction;

    CapitolList() = default;
    // A negative size gives an empty list instead of a huge allocation.
    explicit CapitolList(int size) : elements(size > 0 ? static_cast<std::size_t>(size) : 0) {}
    CapitolList(std::initializer_list<InterfaceAction> actions) : elements(actions) {}

    int Length() const { return static_cast<int>(elements.size()); }
    // at() throws std::out_of_range; a negative index converts to a huge one and throws too.
    InterfaceAction& operator[](int index) { return elements.at(static_cast<std::size_t>(index)); }
    const InterfaceAction& operator[](int index) const { return elements.at(static_cast<std::size_t>(index)); }
    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }

    // New actions with the same type, target and sub-type.
    CapitolList Clone() const {
        // Built from the three fields because a plain copy of an action would also share its
        // parser pointer.
        CapitolList copy(Length());
        for (std::size_t i = 0; i < elements.size(); ++i)
            copy.elements[i] = InterfaceAction(elements[i].type, elements[i].target, elements[i].subType);
        return copy;
    }

    std::vector<InterfaceAction> elements;
};

}  // namespace VimoUtils::Interface

#pragma once
// Matches playlist entries to chapter screen elements by naming convention: the element kind from the
// entry's type, the number from the end of its target name.
#include <memory>

#include "src/interface/product_record/ielement.h"

namespace VimoUtils::Interface::InterfacePlayList {

struct InterfaceAction;

class IInterfaceActionNameParser {
public:
    virtual ~IInterfaceActionNameParser() = default;
    // Null for entries without an element.
    virtual std::unique_ptr<CapitolInterface::IElement> parse(const InterfaceAction& action) const = 0;
};

class InterfaceActionNameParser final : public IInterfaceActionNameParser {
public:
    std::unique_ptr<CapitolInterface::IElement> parse(const InterfaceAction& action) const override;
    // The value of the longest suffix of `name` that is an integer; -1 when the name does not end in a digit.
    static int trailingNumber(const std::string& name);
};

}  // namespace VimoUtils::Interface::InterfacePlayList

#pragma once
// A double page's list of area descriptions.
#include <vector>

namespace VimoUtils::Interface::VirtualRevista::Areas::Metadata {

template <class T>
class IMetadataCollection {
public:
    virtual ~IMetadataCollection() = default;
    virtual const std::vector<T>& Areas() const = 0;
};

}  // namespace VimoUtils::Interface::VirtualRevista::Areas::Metadata

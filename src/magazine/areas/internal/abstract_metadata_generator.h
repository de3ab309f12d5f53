#pragma once
// Names the areas drawn while authoring.
#include <string>

namespace VimoUtils::Interface::VirtualRevista::Areas::Internal {

class DrawnArea;

class AbstractMetadataGenerator {
public:
    virtual ~AbstractMetadataGenerator() = default;
    virtual std::string Generate(const DrawnArea& area, int leftPageNumber, int indexOnPage) = 0;
    virtual void Reset() = 0;
};

}  // namespace VimoUtils::Interface::VirtualRevista::Areas::Internal

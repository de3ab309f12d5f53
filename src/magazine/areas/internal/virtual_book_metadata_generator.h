#pragma once
// "page_index": the page the area lies on and its 1-based index there ("5_2").
#include "src/magazine/areas/internal/abstract_metadata_generator.h"

namespace VimoUtils::Interface::VirtualRevista::Areas::Internal {

class VirtualBookMetadataGenerator : public AbstractMetadataGenerator {
public:
    std::string Generate(const DrawnArea& area, int leftPageNumber, int indexOnPage) override;
    void Reset() override {}
};

}  // namespace VimoUtils::Interface::VirtualRevista::Areas::Internal

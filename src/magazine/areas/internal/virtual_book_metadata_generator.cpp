/*
 * Builds an area's default name from its side and position; an area on the right page takes the
 * left page's number plus one.
 */
#include "src/magazine/areas/internal/virtual_book_metadata_generator.h"

#include <string>

#include "src/magazine/areas/internal/drawn_area.h"

namespace VimoUtils::Interface::VirtualRevista::Areas::Internal {

std::string VirtualBookMetadataGenerator::Generate(const DrawnArea& area, int leftPageNumber, int indexOnPage) {
    // Widened before adding, so the largest int cannot overflow.
    const long long page = static_cast<long long>(leftPageNumber) + (area.Side() == DrawAreaSide::Right ? 1 : 0);
    return std::to_string(page) + "_" + std::to_string(static_cast<long long>(indexOnPage) + 1);
}

}  // namespace VimoUtils::Interface::VirtualRevista::Areas::Internal

#pragma once
// One double page of the magazine: its printed page numbers and, while cached, its pictures.
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace VimoUtils::Interface::VirtualRevista {

struct PageDefinition {
    std::vector<int> pageNumbers;
    engine::SpritePtr page;
    std::vector<engine::SpritePtr> detailSprites;
    // Editor data with no run-time use.
    std::string rawPage;
    std::vector<std::string> rawDetails;
    bool isActiveInCache = false;

    bool contains(int pageNr) const;
    // The page numbers joined with "-" ("4-5"): also the name of the double-page picture.
    std::string ToString() const;
};

}  // namespace VimoUtils::Interface::VirtualRevista

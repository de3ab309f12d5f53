#pragma once
// The demo magazine, a picture dictionary: its double pages, chapters and the layout its pictures and
// area files share. Every page holds two catalogue pictures with their words and its printed number;
// the pictures are composed from the catalogue's colour pictures when the viewer first asks for them.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {
class World;
}

namespace demo::magazine {

struct MagazineChapter {
    std::string title;
    std::string group;  // the catalogue group its pictures come from
    int firstPage;
};

// Size of a double page in world units; the scene centres it on the origin.
inline constexpr float kDoublePageWidth = 13.6f, kDoublePageHeight = 7.6f;

const std::vector<MagazineChapter>& chapters();
// The printed page numbers of every double page, in order (the last one is a single page).
std::vector<std::vector<int>> doublePages();
// Slot 1 (upper) or 2 (lower) of a page: where its picture lies, in world units around the double page's middle.
engine::Rect pictureRect(int page, int slot);
// The catalogue picture in a slot; empty for a page the magazine does not have.
std::string slotPicture(engine::World& world, int page, int slot);

// "4-5" (a double page), "26" (a single page) or "4_1" (the enlarged picture of a slot); null for other names.
engine::SpritePtr composePicture(engine::World& world, const std::string& name);

}  // namespace demo::magazine

#pragma once
// What a child sees and hears of an element of the chapter screen: a picture and a spoken name. A
// game of the first chapter shows the picture of its game menu button; a lesson shows a screen.
#include <string>

#include "src/interface/product_record/ielement.h"

namespace demo {

struct ChapterItem {
    std::string picture;  // catalogue picture
    std::string clip;     // spoken name
};

// `chapter` counts from 1.
ChapterItem chapterItem(int chapter, VimoUtils::Interface::CapitolInterface::CapElementType type, int id);

// The tile that opens the game menu from its chapter's screen.
ChapterItem gameMenuItem();

// The spoken name the build makes of game N of the first chapter from the game menu's list.
std::string menuGameClip(int game);

}  // namespace demo

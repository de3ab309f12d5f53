/*
 * Builds the panel that shows the product's games with their pictures and stars, and the total as
 * text and speech. The games are found by scene name and laid out in rows while their stars are
 * added up; then listeners are attached that speak the total and load the pictures on opening, and
 * drop the pictures on closing. Stars and total are counted once, during the build, so a later
 * result appears only when the panel is built again.
 */
#include "content/demo/stars_panel.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/demo/chapter_items.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/star_row.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "src/interface/game/game_scene_name.h"
#include "src/interface/menu/stars_canvas.h"
#include "src/interface/playlist/action_list.h"
#include "src/sound_players/spoken_label.h"

namespace demo {

namespace {
namespace build = engine::ui::build;
using VimoUtils::Interface::gameSceneName;

constexpr engine::Color kPanel{0.12f, 0.16f, 0.28f, 1};
constexpr engine::Color kEarned{1.00f, 0.80f, 0.10f, 1};
constexpr engine::Color kToEarn{0.45f, 0.48f, 0.58f, 1};
constexpr int kColumns = 8;
constexpr engine::Vec2 kCell{132, 150};
// Games beyond this number in a chapter are not looked for.
constexpr int kMaxGamesPerChapter = 30;

// Both count from 1, as gameSceneName() is given them.
struct Game {
    int chapter, number;
};

// Every game scene the product has, chapter by chapter.
std::vector<Game> productGames(engine::World& world) {
    std::vector<Game> games;
    const int chapters = VimoUtils::Interface::InterfacePlayList::ActionList::chapterCount();
    // Each number up to the maximum is tried, so a gap in a chapter's numbering does not hide the
    // games after it.
    for (int chapter = 1; chapter <= chapters; ++chapter)
        for (int number = 1; number <= kMaxGamesPerChapter; ++number)
            if (world.scenes().hasScene(gameSceneName(chapter, number))) games.push_back({chapter, number});
    return games;
}

engine::ui::Image& pictureImage(engine::ui::RectTransform& parent, const std::string& name, engine::TexturePtr texture,
                                engine::Vec2 size, engine::Vec2 at) {
    engine::ui::Image& image = build::image(parent, name, {1, 1, 1, 1}, size);
    // A null texture is allowed and leaves the image without a sprite; gameEntry() uses this to
    // put off loading the picture.
    if (texture) image.setSprite(engine::Sprite::whole(std::move(texture)));
    image.rectTransform().setAnchoredPosition(at);
    return image;
}

// A game's picture in the panel, and which one it shows while the panel is open.
struct GamePicture {
    // Tested before each use, since the listeners hold on to this list separately from the image.
    engine::Ref<engine::ui::Image> image;
    // The name handed to pictures::picture() at each opening.
    std::string picture;
};

// Returns the game's stars.
int gameEntry(engine::ui::RectTransform& panel, const Game& game, engine::Vec2 at, std::vector<GamePicture>& pictures) {
    // The scene name is the key for the stars and also names the entry's image objects.
    const std::string scene = gameSceneName(game.chapter, game.number);
    const ChapterItem item =
        chapterItem(game.chapter, VimoUtils::Interface::CapitolInterface::CapElementType::GAME, game.number);
    // Built without a texture; the entry in `pictures` records what to load once the panel opens.
    auto& image = pictureImage(panel, scene, nullptr, {96, 96}, {at.x, at.y + 16});
    pictures.push_back({engine::Ref<engine::ui::Image>(&image), item.picture});
    const int stars = bestStarsOf(scene);
    // The stars stand at -36, 0 and 36 from the entry's centre; at 34 wide they leave a gap of 2.
    for (int i = 0; i < 3; ++i)
        pictureImage(panel, scene + "Star" + std::to_string(i), engine::shapes::star(56, i < stars ? kEarned : kToEarn),
                     {34, 34}, {at.x + (static_cast<float>(i) - 1) * 36, at.y - 54});
    return stars;
}
}  // namespace

// Zero and one have sentences of their own. Otherwise 5 gives "Ai 5 stele!" and 20 gives "Ai 20 de
// stele!".
std::string starTotalText(int total) {
    if (total <= 0) return "Încă nu ai stele. Joacă un joc!";
    if (total == 1) return "Ai o stea!";
    // Romanian counts twenty and more with "de".
    return "Ai " + std::to_string(total) + (total >= 20 ? " de stele!" : " stele!");
}

// Each total has its own clip name, such as stele_7; a negative total falls back to stele_0, in
// line with the text for no stars.
std::string starTotalClip(int total) { return "stele_" + std::to_string(total < 0 ? 0 : total); }

VimoUtils::Interface::UI::StarsCanvas& buildStarsPanel(engine::World& world) {
    engine::ui::RectTransform& root = build::overlayCanvas(world, "StarsCanvas", {1280, 720}, 0.5f, 10);
    build::ensureEventSystem(world);
    engine::ui::Image& panel = build::image(root, "Panel", kPanel, {1200, 700});
    engine::ui::Text& title = build::text(panel.rectTransform(), "Title", "Stelele mele", 40, {640, 56});
    title.setColor({1, 1, 1, 1});
    title.setAlignment(engine::TextAnchor::MiddleCenter);
    title.rectTransform().setAnchoredPosition({0, 290});

    const std::vector<Game> games = productGames(world);
    // Shared because both listeners need the list after this function has returned.
    auto shown = std::make_shared<std::vector<GamePicture>>();
    int total = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        // Whole-number division gives the row and the remainder the column: game index 9 is in row
        // 1, column 1.
        const auto column = static_cast<float>(i % kColumns), row = static_cast<float>(i / kColumns);
        // Entries in this row, so that a short last row is centred too. With 19 games, index 16
        // starts a row of 19 - 16 = 3, whose left end is at -132.
        const auto inRow = std::min<std::size_t>(kColumns, games.size() - i / kColumns * kColumns);
        const float left = -kCell.x * (static_cast<float>(inRow) - 1) / 2;
        // Rows go downwards in steps of 150: the first is at y = 170, the second at 20.
        total += gameEntry(panel.rectTransform(), games[i], {left + column * kCell.x, 170 - row * kCell.y}, *shown);
    }

    pictureImage(panel.rectTransform(), "TotalStar", engine::shapes::star(96, kEarned), {64, 64}, {-250, -200});
    engine::ui::Text& sum = build::text(panel.rectTransform(), "Total", starTotalText(total), 36, {560, 60});
    sum.setColor({1, 1, 1, 1});
    sum.setAlignment(engine::TextAnchor::MiddleLeft);
    sum.rectTransform().setAnchoredPosition({60, -200});
    auto& said = sum.gameObject().addComponent<VimoUtils::Interface::SpokenLabel>();
    // Chosen from the same total as the text, so what is heard matches what is read.
    said.clip = voices::loadVoice(world, starTotalClip(total));

    engine::ui::Button& close = build::button(panel.rectTransform(), "CloseButton", "Închide", {220, 56});
    close.gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({0, -285});

    auto& canvas = root.gameObject().addComponent<VimoUtils::Interface::UI::StarsCanvas>();
    canvas.closeButton.reset(&close);
    said.listen(canvas.opened, [&said] { said.say(); });
    // The games' pictures are decoded only while the panel shows them (MBs the idle menu need not hold).
    canvas.listen(canvas.opened, [&world, shown] {
        for (auto& [image, picture] : *shown)
            if (image) image->setSprite(engine::Sprite::whole(pictures::picture(world, picture)));
    });
    // The list keeps the picture names, so the next opening can load the pictures again.
    canvas.listen(canvas.closed, [shown] {
        for (auto& [image, picture] : *shown)
            if (image) image->setSprite(nullptr);
    });
    // Hidden last, with the listeners already in place for the first opening.
    root.gameObject().setActive(false);
    return canvas;
}

}  // namespace demo

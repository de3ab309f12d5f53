#include "content/demo/capitol_scene.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "content/demo/demo_sprites.h"
#include "engine/core/world.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "src/interface/capitol/capitol_interface.h"
#include "src/interface/capitol/element.h"
#include "src/interface/capitol/element_collider.h"
#include "src/interface/capitol/interface_indicator.h"
#include "src/interface/navigation/scene_init_monitor.h"
#include "src/interface/playlist/action_list.h"

namespace demo {

namespace {
using VimoUtils::Interface::CapitolInterface::CapElementType;
using VimoUtils::Interface::CapitolInterface::CapitolInterface;
using VimoUtils::Interface::CapitolInterface::Element;
using VimoUtils::Interface::CapitolInterface::InterfaceIndicator;
using VimoUtils::Interface::InterfacePlayList::ActionList;
using VimoUtils::Interface::InterfacePlayList::ActionSubType;

constexpr engine::Color kLesson{0.18f, 0.45f, 0.80f, 1};
constexpr engine::Color kGame{0.90f, 0.45f, 0.12f, 1};
constexpr engine::Color kMarker{1.00f, 0.85f, 0.20f, 1};
constexpr engine::Color kInk{0.10f, 0.12f, 0.20f, 1};
constexpr float kSpacing = 2.3f;
constexpr std::size_t kPerRow = 6;
constexpr float kRowStep = 2.0f;

// The elements a chapter's playlist shows, in playlist order, each once.
std::vector<std::pair<CapElementType, int>> elementsOf(const ActionList& chapter) {
    std::vector<std::pair<CapElementType, int>> out;
    std::set<std::pair<CapElementType, int>> seen;
    for (const auto& action : chapter.actions) {
        if (action.subType == ActionSubType::NON_VISUAL) continue;
        auto element = action.parseName();
        if (!element || element->getElementID() < 0) continue;
        std::pair key{element->getElementType(), element->getElementID()};
        if (seen.insert(key).second) out.push_back(key);
    }
    return out;
}

engine::GameObject& chapterRoot(engine::World& world, int index, const ActionList& chapter) {
    auto& root = world.createObject("capitol" + std::to_string(index + 1));
    root.setActive(false);
    auto elements = elementsOf(chapter);
    // Rows of at most kPerRow keep every element inside a 4:3 window.
    const std::size_t rows = (elements.size() + kPerRow - 1) / kPerRow;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        auto [type, id] = elements[i];
        const std::size_t row = i / kPerRow, inRow = std::min(kPerRow, elements.size() - row * kPerRow);
        const float left = -kSpacing * static_cast<float>(inRow - 1) / 2;
        const float y = 0.3f + kRowStep * (static_cast<float>(rows - 1) / 2 - static_cast<float>(row));
        bool lesson = type == CapElementType::LESSON;
        std::string text = (lesson ? "L" : "J") + std::to_string(id);
        auto picture =
            lesson ? engine::shapes::letterTile(text, 160, kLesson) : engine::shapes::letterDisc(text, 160, kGame);
        auto& sprite = spriteObject(world, (lesson ? "lesson" : "game") + std::to_string(id), picture,
                                    {left + kSpacing * static_cast<float>(i % kPerRow), y, 0}, &root.transform(), 10);
        sprite.gameObject().addComponent<Element>(type, id);
        VimoUtils::Interface::CapitolInterface::addElementCollider(sprite.gameObject(), type);
    }
    return root;
}

InterfaceIndicator& marker(engine::World& world) {
    auto& object = world.createObject("Marker");
    auto& indicator = object.addComponent<InterfaceIndicator>();
    auto& forLesson =
        spriteObject(world, "LessonMarker", engine::shapes::roundedSquare(200, kMarker), {}, &object.transform(), 5);
    auto& forGame = spriteObject(world, "GameMarker", engine::shapes::circle(200, kMarker), {}, &object.transform(), 5);
    indicator.indicators = {engine::Ref<engine::GameObject>(forLesson.gameObject()),
                            engine::Ref<engine::GameObject>(forGame.gameObject())};
    forGame.gameObject().setActive(false);
    return indicator;
}
}  // namespace

void buildCapitolScene(engine::World& world) {
    backdrop(world, {0.95f, 0.93f, 0.80f, 1}, {0.75f, 0.88f, 0.70f, 1});
    const int chapter = ActionList::currentChapterIndex;
    label(world, "Title", "Capitolul " + std::to_string(chapter + 1), {0, 3.6f, 0}, 7, kInk);
    label(world, "Hint", "Atinge o lecție sau un joc, apoi ▶ (sau atinge de două ori)", {0, -2.2f, 0}, 3.2f, kInk);

    auto& host = world.createObject("CapitolInterface");
    host.setActive(false);  // wired before it starts
    auto& screen = host.addComponent<CapitolInterface>();
    for (int i = 0; i < ActionList::chapterCount(); ++i)
        screen.capitols.emplace_back(chapterRoot(world, i, *ActionList::chapterAt(i)));
    screen.indicator = &marker(world);
    screen.backButton =
        &clickableSprite(world, "BackButton", engine::shapes::letterTile("◀", 140, kInk), {-7, -3.8f, 0}, nullptr, 20)
             .gameObject();
    screen.playButton =
        &clickableSprite(world, "PlayButton", engine::shapes::letterDisc("▶", 160, {0.15f, 0.65f, 0.3f, 1}),
                         {7, -3.8f, 0}, nullptr, 20)
             .gameObject();
    host.setActive(true);
}

}  // namespace demo

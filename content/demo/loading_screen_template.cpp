/*
 * Assembles the loading screen as an inactive object tree: a root with the screen component, and
 * sprite children on a sorting layer of their own. The layer is registered first, because each
 * child's renderer refers to it by name. The renderers are then handed to the screen's fields, and
 * two small components go with the tree, one turning the flower and one asking the screen for its
 * text on waking.
 */
#include "content/demo/loading_screen_template.h"

#include <string>

#include "content/demo/loading_screen_pictures.h"
#include "engine/core/world.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "src/interface/loading/loading_screen.h"

namespace demo {

namespace {

// Turns the figure at a steady pace.
class SpinningFigure : public engine::Component {
protected:
    void update() override {
        auto& t = transform();
        // Scaling by the frame time keeps the pace independent of the frame rate: 120 degrees a
        // second is 6 degrees in a 0.05 s frame and a full turn in three seconds.
        t.setLocalRotationZ(t.localRotationZ() - kDegreesPerSecond * static_cast<float>(world().time().deltaTime));
    }

private:
    static constexpr float kDegreesPerSecond = 120;
};

// Every copy of the template shows the configured text line from its first frame on.
class ShowsLoadingText : public engine::Component {
protected:
    void awake() override {
        if (auto* screen = gameObject().getComponent<VimoUtils::Interface::LoadingScreen>()) screen->ShowLoadingText();
    }
};

// Drawn above everything the scenes use.
void ensureTopLayer() {
    // Building the template again must not add the layer twice. A new name goes at the end, so the
    // existing layers keep their order.
    if (engine::SortingLayers::exists(kLoadingScreenLayer)) return;
    auto names = engine::SortingLayers::names();
    names.push_back(kLoadingScreenLayer);
    engine::SortingLayers::set(std::move(names));
}

engine::SpriteRenderer& part(engine::World& world, engine::GameObject& parent, const char* name,
                             engine::SpritePtr sprite, engine::Vec3 at, int order) {
    engine::GameObject& object = world.createObject(name, &parent.transform());
    object.transform().setLocalPosition(at);
    auto& renderer = object.addComponent<engine::SpriteRenderer>();
    renderer.setSprite(std::move(sprite));
    renderer.setSortingLayerName(kLoadingScreenLayer);
    renderer.setSortingOrder(order);
    return renderer;
}

}  // namespace

engine::GameObject& buildLoadingScreenTemplate(engine::World& world) {
    namespace pictures = loading_pictures;
    ensureTopLayer();
    engine::GameObject& root = world.createObject("LoadingScreen");
    // Switched off before the components are added, so ShowsLoadingText::awake() waits for an
    // activated copy.
    root.setActive(false);
    auto& screen = root.addComponent<VimoUtils::Interface::LoadingScreen>();
    root.addComponent<ShowsLoadingText>();

    screen.bg.reset(&part(world, root, "Background", pictures::background(), {0, 0, 0}, 0));
    screen.characters = {&part(world, root, "Bear", pictures::bear(), {-3.2f, -0.6f, 0}, 1),
                         &part(world, root, "Cat", pictures::cat(), {3.2f, -0.6f, 0}, 1)};
    engine::SpriteRenderer& flower = part(world, root, "Flower", pictures::flower(), {0, 1.6f, 0}, 2);
    flower.gameObject().addComponent<SpinningFigure>();
    screen.animObject.reset(&flower.gameObject());
    return root;
}

}  // namespace demo

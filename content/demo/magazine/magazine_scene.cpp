/*
 * Builds the magazine scene by filling the fields of one VirtualRevista viewer, and plays a short
 * visit through it. buildMagazineScene creates the viewer on an inactive root, hands it the page
 * list, renderers, tap zones, buttons and chapter panel, connects the area loader to it, and
 * activates the root last. Page pictures come from composePicture through an atlas that sits
 * beside the viewer. browseMagazine performs one step per call and keeps its progress in a
 * component on the viewer's object.
 */
#include "content/demo/magazine/magazine_scene.h"

#include <memory>

#include "content/demo/demo_sprites.h"
#include "content/demo/games/game_frame.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/games/screen_place_anchor.h"
#include "content/demo/magazine/magazine_pages.h"
#include "content/demo/scene_parts.h"
#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "src/interface/game/game_close_button.h"
#include "src/magazine/areas/default_area_manager.h"
#include "src/magazine/assets/area_loader.h"
#include "src/magazine/content_button.h"
#include "src/magazine/sprite_atlas.h"
#include "src/magazine/virtual_revista.h"

namespace demo {

namespace {

namespace build = engine::ui::build;
using VimoUtils::Interface::VirtualRevista::ContentButton;
using VimoUtils::Interface::VirtualRevista::PageDefinition;
using VimoUtils::Interface::VirtualRevista::SpriteAtlas;
using VimoUtils::Interface::VirtualRevista::VirtualRevista;

constexpr engine::Color kBackground{0.36f, 0.55f, 0.62f, 1};
constexpr engine::Color kButton{0.85f, 0.45f, 0.15f, 1};
// Bottom left, beside the pages and the page bar: the title row has no room.
// The close button's height and a gap above the preview's half height.
constexpr float kPreviewInsetY = 0.55f + 0.45f + 0.15f + 0.95f;
constexpr games::ScreenPlace kMagazineRelistenPlace{{-1, -1}, {games::kCornerInset, games::kCornerInset}};
constexpr engine::Color kClose{0.75f, 0.2f, 0.2f, 1};
constexpr float kHalfWidth = magazine::kDoublePageWidth / 2, kHalfHeight = magazine::kDoublePageHeight / 2;

// Holds the composed pictures for as long as the scene lives.
class MagazinePictures : public engine::Component {
public:
    // The viewer keeps a pointer to this member, so the component sits on the viewer's own object.
    SpriteAtlas atlas;
};

engine::GameObject& hotZone(engine::World& world, int index, engine::Vec3 centre) {
    auto& zone = world.createObject("HotZone" + std::to_string(index + 1));
    zone.transform().setPosition(centre);
    zone.addComponent<engine::BoxCollider2D>().setSize({kHalfWidth, kHalfHeight});
    return zone;
}

engine::ui::Button& barButton(engine::ui::RectTransform& bar, const std::string& name, const std::string& label,
                              float x, float width = 90) {
    auto& button = build::button(bar, name, label, {width, 52});
    button.gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({x, 0});
    if (auto* image = button.gameObject().getComponent<engine::ui::Image>()) image->setColor(kButton);
    if (auto* text = button.gameObject().getComponentInChildren<engine::ui::Text>()) text->setFontSize(34);
    return button;
}

void buildContentPanel(engine::World& world, engine::ui::RectTransform& canvas, VirtualRevista& viewer) {
    // Below the row of the title and the buttons, which stay in sight while the panel is open.
    auto& panel = build::image(canvas, "Cuprins", {1, 0.97f, 0.9f, 0.97f}, {560, 560}).rectTransform();
    panel.setAnchoredPosition({0, -12});
    auto& title = build::text(panel, "CuprinsTitle", "Cuprins", 40, {400, 60});
    title.rectTransform().setAnchoredPosition({0, 232});
    title.setColor({0.3f, 0.18f, 0.4f, 1});
    title.setAlignment(engine::TextAnchor::MiddleCenter);
    // Eight chapters at a step of 50 run from 170 to -180. The last entry, 44 high, ends at -202,
    // and the close button, 48 high at -235, begins at -211. A ninth chapter would run into it
    // without a smaller step or a taller panel.
    float y = 170;
    for (const magazine::MagazineChapter& chapter : magazine::chapters()) {
        auto& entry = build::button(panel, "Chapter" + std::to_string(chapter.firstPage),
                                    chapter.title + "  ·  pagina " + std::to_string(chapter.firstPage), {420, 44});
        entry.gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({0, y});
        // The value is the chapter's first page number, not its position in the list.
        // chapterPageNumbers gets the same number, so the button list and the number list grow in
        // step and in page order.
        entry.gameObject().addComponent<ContentButton>().chapterPageIndex = chapter.firstPage;
        viewer.contentButtons.emplace_back(entry.gameObject().getComponent<ContentButton>());
        viewer.chapterPageNumbers.push_back(chapter.firstPage);
        y -= 50;
    }
    auto& close = build::button(panel, "CuprinsClose", "Închide", {200, 48});
    close.gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({0, -235});
    viewer.contentCloseButton = &close;
    viewer.content = &panel.gameObject();
    panel.gameObject().setActive(false);
    (void)world;
}

}  // namespace

void buildMagazineScene(engine::World& world) {
    createSceneCamera(world, kBackground);
    auto& root = world.createObject("Revista");
    // Inactive while the fields are still empty, so the viewer is not active on a half-built
    // scene.
    root.setActive(false);
    auto& viewer = root.addComponent<VirtualRevista>();
    auto& pictures = root.addComponent<MagazinePictures>();
    // The maker holds the world by reference, so it must not be called after the world is gone.
    // Names that composePicture cannot read give a null sprite.
    pictures.atlas.setMaker([&world](const std::string& name) { return magazine::composePicture(world, name); });
    viewer.useAtlas = true;
    viewer.spriteAtlas = &pictures.atlas;
    for (const auto& numbers : magazine::doublePages()) viewer.pages.push_back(PageDefinition{numbers});

    viewer.doublePageRenderer = &world.createObject("DoublePage").addComponent<engine::SpriteRenderer>();
    // Left page upper and lower, then right page upper and lower, following slots 1 and 2 of each
    // page. The centres lie 3.4 and 1.9 units from the middle. HOT_ZONES indexes this array, so it
    // must not exceed the four entries.
    const engine::Vec3 quarters[] = {{-kHalfWidth / 2, kHalfHeight / 2, 0},
                                     {-kHalfWidth / 2, -kHalfHeight / 2, 0},
                                     {kHalfWidth / 2, kHalfHeight / 2, 0},
                                     {kHalfWidth / 2, -kHalfHeight / 2, 0}};
    for (int k = 0; k < VirtualRevista::HOT_ZONES; ++k) viewer.pageColliders[k] = &hotZone(world, k, quarters[k]);

    // The preview sits in the top-right corner, over the page and under the close button.
    auto& frame = spriteObject(world, "PreviewFrame", engine::shapes::roundedRect(310, 190, {1, 1, 1, 0.95f}),
                               {6.9f, 3.6f, 0}, nullptr, 6);
    viewer.previewFrame = &frame.gameObject();
    // As a child of the frame the preview moves along when the frame is tied to its screen corner
    // below.
    auto& preview = world.createObject("PreviewImage", &frame.transform());
    // A slot picture of 900x520 pixels is 9 by 5.2 units, so this scale brings it to about 2.9 by
    // 1.7.
    preview.transform().setLocalScale({0.32f, 0.32f, 1});
    viewer.previewImage = &preview.addComponent<engine::SpriteRenderer>();
    viewer.previewImage->setSortingOrder(7);

    // One parent for the dimmer, the picture and the back button lets a single switch show or hide
    // them all. Orders 10, 11 and 12 stack them in that sequence, above the preview's 6 and 7.
    auto& holder = world.createObject("DetailViewHolder");
    spriteObject(world, "DetailDim", engine::Texture::solid(4, 4, 0x000000B0), {}, &holder.transform(), 10)
        .transform()
        .setLocalScale({500, 300, 1});
    auto& detail = world.createObject("DetailView", &holder.transform());
    detail.transform().setPosition({0, 0.4f, 0});
    detail.transform().setLocalScale({1.3f, 1.3f, 1});
    viewer.detailView = &detail.addComponent<engine::SpriteRenderer>();
    viewer.detailView->setSortingOrder(11);
    auto& back = createButton(world, "DetailBack", "◀ Înapoi", {7.3f, -4.35f, 0}, {2.6f, 0.9f}, kButton);
    back.getComponent<engine::SpriteRenderer>()->setSortingOrder(12);
    back.transform().setParent(&holder.transform());
    viewer.detailViewHolder = &holder;
    viewer.detailViewBackButton = &back;
    holder.setActive(false);

    auto& close = createButton(world, "CloseMagazine", "✕", {8.2f, 4.45f, 0}, {0.9f, 0.9f}, kClose);
    close.addComponent<VimoUtils::Interface::GameCloseButton>();
    auto& open = createButton(world, "OpenCuprins", "Cuprins", {-7.5f, 4.45f, 0}, {2.4f, 0.9f}, kButton);
    viewer.contentOpenButton = &open;
    // The page keeps the middle; the corner buttons and the preview follow their corners.
    games::keepAtScreenPlace(close, {{1, 1}, {games::kLaidOutHalfWidth - 8.2f, 0.55f}});
    // The inset is derived from the x given to createButton above, so -7.5 there and 7.5 here have
    // to change together.
    games::keepAtScreenPlace(open, {{-1, 1}, {games::kLaidOutHalfWidth - 7.5f, 0.55f}});
    // 6.9 repeats the frame's x. The vertical inset comes to 0.55 + 0.45 + 0.15 + 0.95 = 2.1
    // units.
    games::keepAtScreenPlace(frame.gameObject(), {{1, 1}, {games::kLaidOutHalfWidth - 6.9f, kPreviewInsetY}});
    createLabel(world, "Title", "Revista: dicționar cu poze", {0, 4.45f, 0}, 6, {1, 1, 1, 1});

    auto& canvas = build::overlayCanvas(world, "RevistaUi", {1280, 720}, 0.5f, 20);
    build::ensureEventSystem(world);
    auto& bar = build::element(canvas, "PageBar", {760, 60});
    // Anchors and pivot at the bottom centre keep the bar in the middle, 4 above the lower edge,
    // whatever the screen width.
    bar.setAnchors({0.5f, 0}, {0.5f, 0});
    bar.setPivot({0.5f, 0});
    bar.setAnchoredPosition({0, 4});
    // The offsets mirror each other around the number field at 0: chapter moves outside at 330,
    // page moves inside at 220.
    viewer.prevChapterBtns = {&barButton(bar, "PrevChapter", "«", -330).gameObject()};
    viewer.prevBtn = {&barButton(bar, "PrevPage", "‹", -220).gameObject()};
    auto& field = build::inputField(bar, "PageNumber", "pagina", {140, 52});
    field.gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({0, 0});
    if (auto* text = field.textComponent()) {
        text->setFontSize(30);
        text->setAlignment(engine::TextAnchor::MiddleCenter);
    }
    viewer.pageNumberField = &field;
    viewer.nextBtn = {&barButton(bar, "NextPage", "›", 220).gameObject()};
    viewer.nextChapterBtns = {&barButton(bar, "NextChapter", "»", 330).gameObject()};
    buildContentPanel(world, canvas, viewer);

    auto& areas = world.createObject("RevistaAreas");
    auto& manager = areas.addComponent<VimoUtils::Interface::VirtualRevista::Areas::DefaultAreaManager>();
    manager.JsonPath = std::string(kMagazineAreaFolder);
    auto& loader = areas.addComponent<VimoUtils::Interface::VirtualRevista::Assets::AreaLoader>();
    // The loader refers to the viewer, the area manager and the close button, so it is set up
    // after all three exist.
    loader.revista = &viewer;
    loader.areaManager = &manager;
    loader.gameCloseButton = &close;
    games::addGameInstruction(world, "rasfoieste_revista", &games::addRelistenButton(world, kMagazineRelistenPlace));
    // Has to stay the last step: a field filled after it would reach a viewer that is already
    // active.
    root.setActive(true);
}

namespace {

// How far the scripted child has got in the magazine.
class MagazineVisit : public engine::Component {
public:
    int step = 0;
};

}  // namespace

void browseMagazine(engine::World& world) {
    auto* viewer = world.findObjectOfType<VirtualRevista>();
    if (!viewer) return;
    auto& visit = viewer->gameObject().getOrAddComponent<MagazineVisit>();
    // step grows on every call, so the first three calls take cases 0 to 2 and all later ones end
    // in default.
    switch (visit.step++) {
        case 0:  // turn to the fruit pages
            // Raises the click directly instead of tapping a screen point; front() relies on
            // nextBtn holding the button that buildMagazineScene put there.
            viewer->nextBtn.front()->getComponent<engine::ui::Button>()->onClick.raise();
            break;
        case 1: {  // open the first picture's enlarged view
            // Page 2, slot 1 spans -6.2 to -3.8 across and 0.4 to 2.8 up, so the tap lands at (-5,
            // 1.6), within the upper left zone. Page 2 is the one meant only after the page turn
            // of the step before.
            const engine::Rect rect = magazine::pictureRect(2, 1);
            tapWorldPoint(world, {rect.x + rect.width / 2, rect.y + rect.height / 2, 0});
            break;
        }
        // The back button lies under the holder, which starts hidden, so this step counts on the
        // enlarged view being open.
        case 2: tapObject(world, "DetailBack"); break;
        default: tapObject(world, "CloseMagazine"); break;
    }
}

}  // namespace demo

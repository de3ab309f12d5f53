#pragma once
// A headless world with packaged assets in a temporary folder and a magazine viewer wired the way a
// scene wires it: four hot zones, the page field in a bar, UI step and chapter buttons (plus a second
// pair of chapter buttons in the pointer form), a contents panel and a detail view with its back button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/testing/temp_folder.h"
#include "engine/render/image_file.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "src/events/mouse_event_system.h"
#include "src/magazine/content_button.h"
#include "src/magazine/virtual_revista.h"
#include "tests/support/log_capture.h"

namespace magazinetest {

namespace build = engine::ui::build;
using VimoUtils::Events::MouseEventSystem;
using VimoUtils::Events::MouseEventType;
using VimoUtils::Interface::VirtualRevista::ContentButton;
using VimoUtils::Interface::VirtualRevista::PageDefinition;
using VimoUtils::Interface::VirtualRevista::VirtualRevista;

// Both prefixes end in a slash because page names are appended to them directly.
inline constexpr const char* kDoubles = "Revista/pages/";
inline constexpr const char* kDetails = "Revista/details/";

// Double pages first-first+1, ..., last-last+1 (both even).
inline std::vector<PageDefinition> doublePages(int first, int last) {
    std::vector<PageDefinition> pages;
    // doublePages(0, 8) gives five entries, 0-1 up to 8-9. An odd first would pair pages wrongly,
    // and last < first gives an empty list.
    for (int p = first; p <= last; p += 2) pages.push_back(PageDefinition{{p, p + 1}});
    return pages;
}

class MagazineFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 0.1;

    // Done in the constructor so that the folders are configured before any derived SetUp writes
    // files or creates objects. Members are already built at this point, so folder and world can
    // be used.
    MagazineFixture() {
        engine::platform::Folders f{folder / "data", folder / "assets", folder / "docs", folder / "appdata"};
        std::filesystem::create_directories(f.assets);
        engine::platform::PlatformServices::of(world).configure(
            f, std::make_shared<engine::platform::Application>(engine::platform::ApplicationInfo{"1.0.0", {}}));
    }

    void writeFile(const std::string& relative, const std::string& text) {
        // Paths are relative to the assets folder; missing parent folders are created and an
        // existing file is replaced.
        const auto file = folder / "assets" / relative;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when the function returns.
        std::ofstream(file, std::ios::binary) << text;
    }
    void writePicture(const std::string& resourcePath, int width = 4, int height = 4) {
        const auto file = folder / "assets" / (resourcePath + ".png");
        std::filesystem::create_directories(file.parent_path());
        // Four bytes per pixel, so the default 4 by 4 picture takes 64 bytes, all set to 200. A
        // failed assertion leaves this helper but not the calling test.
        ASSERT_TRUE(engine::savePng(file.string(), width, height,
                                    std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200)));
    }
    // The double-page picture and the detail pictures of every page.
    void writePagePictures(const std::vector<PageDefinition>& pages) {
        // For pages 4-5 this writes Revista/pages/4-5 and the details 4_1, 4_2, 5_1 and 5_2, each
        // as a .png file.
        for (const PageDefinition& page : pages) {
            writePicture(kDoubles + page.ToString());
            for (int number : page.pageNumbers)
                for (const char* part : {"_1", "_2"}) writePicture(kDetails + std::to_string(number) + part);
        }
    }
    // Tells a test whether a picture is still in use, by the same resource path that writePicture
    // takes, without the extension.
    long pictureHandles(const std::string& resourcePath) {
        return engine::platform::PlatformServices::of(world).resources().referenceCount<engine::Sprite>(resourcePath);
    }

    // Builds the scene and fills in the viewer's references but does not step the runner; the
    // caller does that when its own objects are ready. The returned viewer belongs to the world,
    // as do the objects behind the pointers kept here.
    VirtualRevista& makeViewer(std::vector<PageDefinition> pages, std::vector<int> chapters = {}) {
        auto& object = world.createObject("Revista");
        viewer = &object.addComponent<VirtualRevista>();
        viewer->pages = std::move(pages);
        viewer->chapterPageNumbers = std::move(chapters);
        viewer->doubleLocationInResources = kDoubles;
        viewer->detailLocationInResources = kDetails;
        for (int k = 0; k < VirtualRevista::HOT_ZONES; ++k) {
            auto& zone = world.createObject("Zone" + std::to_string(k));
            // Spreads the zones two units apart: k = 0, 1, 2, 3 gives x = -3, -1, 1, 3.
            zone.transform().setPosition({k * 2.f - 3, 0, 0});
            zone.addComponent<engine::BoxCollider2D>();
            viewer->pageColliders[k] = &zone;
        }
        viewer->doublePageRenderer = &world.createObject("DoublePage").addComponent<engine::SpriteRenderer>();
        auto& frame = world.createObject("PreviewFrame");
        viewer->previewFrame = &frame;
        viewer->previewImage =
            &world.createObject("PreviewImage", &frame.transform()).addComponent<engine::SpriteRenderer>();
        auto& holder = world.createObject("DetailHolder");
        // The holder starts inactive, so the detail picture and back button below it are hidden
        // until a detail view opens.
        holder.setActive(false);
        viewer->detailViewHolder = &holder;
        viewer->detailView = &world.createObject("Detail", &holder.transform()).addComponent<engine::SpriteRenderer>();
        auto& back = world.createObject("DetailBack", &holder.transform());
        back.addComponent<engine::BoxCollider2D>();
        viewer->detailViewBackButton = &back;

        auto& canvas = build::overlayCanvas(world, "Ui", {1280, 720}, 0.5f);
        auto& bar = build::element(canvas, "PageBar");
        field = &build::inputField(bar, "PageField", "page");
        viewer->pageNumberField = field;
        next = &build::button(bar, "Next", ">");
        prev = &build::button(bar, "Prev", "<");
        viewer->nextBtn = {&next->gameObject()};
        viewer->prevBtn = {&prev->gameObject()};
        nextChapter = &build::button(bar, "NextChapter", ">>");
        prevChapter = &build::button(bar, "PrevChapter", "<<");
        // These have a collider but no Button, so tests reach them with pointer() instead of
        // onClick.
        pointerNextChapter = &world.createObject("PointerNextChapter");
        pointerNextChapter->addComponent<engine::BoxCollider2D>();
        pointerPrevChapter = &world.createObject("PointerPrevChapter");
        pointerPrevChapter->addComponent<engine::BoxCollider2D>();
        // Each list mixes the two forms, so the viewer has to cope with both kinds of object in
        // one list.
        viewer->nextChapterBtns = {&nextChapter->gameObject(), pointerNextChapter};
        viewer->prevChapterBtns = {&prevChapter->gameObject(), pointerPrevChapter};

        auto& panel = build::element(canvas, "Content");
        // The contents panel starts closed, and so do the entry and close button inside it.
        panel.gameObject().setActive(false);
        viewer->content = &panel.gameObject();
        auto& entry = build::button(panel, "Entry", "chapter");
        entry.gameObject().addComponent<ContentButton>().chapterPageIndex = 10;
        viewer->contentButtons = {entry.gameObject().getComponent<ContentButton>()};
        contentEntry = &entry;
        contentClose = &build::button(panel, "CloseContent", "x");
        viewer->contentCloseButton = contentClose;
        auto& open = world.createObject("OpenContent");
        open.addComponent<engine::BoxCollider2D>();
        viewer->contentOpenButton = &open;
        return *viewer;
    }

    // Sends the event straight to the object, with no hit test, so position and overlap play no
    // part. The fixture adds no MouseEventSystem itself; if nothing else has attached one, the
    // assertion fails and prints the object's name.
    void pointer(engine::GameObject* target, MouseEventType type) {
        ASSERT_NE(target, nullptr);
        ASSERT_NE(target->getComponent<MouseEventSystem>(), nullptr) << target->name();
        target->getComponent<MouseEventSystem>()->dispatchMouse(type);
    }
    // k must be from 0 to HOT_ZONES - 1.
    void zone(int k, MouseEventType type) { pointer(viewer->pageColliders[k].get(), type); }
    bool previewShowing() const { return viewer->previewFrame->activeSelf(); }
    // The double page on screen, by its text form; empty when the renderer shows none.
    std::string shown() const {
        const auto& sprite = viewer->doublePageRenderer->sprite();
        for (const PageDefinition& page : viewer->pages)
            if (sprite && page.page == sprite) return page.ToString();
        return {};
    }

    engine::platform::testing::TempFolder folder;
    engine::World world;
    engine::HeadlessRunner runner{world, kStep};
    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
    VirtualRevista* viewer = nullptr;
    engine::ui::InputField* field = nullptr;
    engine::ui::Button *next = nullptr, *prev = nullptr, *nextChapter = nullptr, *prevChapter = nullptr;
    engine::ui::Button *contentEntry = nullptr, *contentClose = nullptr;
    engine::GameObject *pointerNextChapter = nullptr, *pointerPrevChapter = nullptr;
};

}  // namespace magazinetest

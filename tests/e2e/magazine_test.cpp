// The demo magazine as a child meets it at the end of chapter 3's playlist, headless and by taps:
// every double page has its picture areas, and an enlarged picture covers the page bar and the
// preview and holds the contents back until it is closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/demo/magazine/magazine_pages.h"
#include "content/demo/magazine/magazine_scene.h"
#include "content/demo/tap.h"
#include "engine/backend/null/null_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/rect_transform.h"
#include "src/interface/playlist/action_list.h"
#include "src/magazine/areas/clickable_page_area.h"
#include "src/magazine/assets/area_loader.h"
#include "src/magazine/virtual_revista.h"
#include "tests/e2e/support/game_road.h"

namespace {

using VimoUtils::Interface::InterfacePlayList::ActionList;
using VimoUtils::Interface::VirtualRevista::VirtualRevista;
using VimoUtils::Interface::VirtualRevista::Assets::AreaLoader;

// Plays through the magazine scene by touch and reads the outcome from which objects are active
// and from what the area loader holds. SetUp gives the world a null renderer, stands the playlist
// on the action that leads to the magazine and waits for the scene, so a test begins with the
// viewer in place. Viewer and loader are looked up afresh at each call and dereferenced at once,
// so they need that scene loaded. Both tap helpers step three frames before they return, which
// lets a test check the effect on its next line.
class MagazineRoad : public e2etest::GameRoad {
protected:
    void SetUp() override {
        GameRoad::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so this stops before
        // the world is used.
        if (HasFatalFailure()) return;
        // UI taps land where the canvas was last laid out for drawing.
        engine::Graphics::of(*world).setDevice(&device);
        // The index counts from zero, so 2 is the third chapter.
        ActionList::currentChapterIndex = 2;
        ActionList& chapter = *ActionList::currentChapter();
        // The loop moves the chapter's own currentIndex, which leaves the playlist standing on the
        // magazine action for ProccessAction. Finding that action is its only way out, so the
        // chapter must contain one.
        for (chapter.currentIndex = 0; chapter.CurrentAction()->target != demo::kMagazineScene;
             ++chapter.currentIndex) {}
        chapter.ProccessAction(false);
        ASSERT_TRUE(settledIn(std::string(demo::kMagazineScene), 60));
        runner->step(2);
    }

    VirtualRevista& viewer() { return *world->findObjectOfType<VirtualRevista>(); }
    AreaLoader& loader() { return *world->findObjectOfType<AreaLoader>(); }
    // With no page open this gives an empty string, which fails a comparison with "2-3" without
    // touching a null page.
    std::string shown() { return viewer().currentPage() ? viewer().currentPage()->ToString() : ""; }
    // An object that does not exist counts as not shown, and so does one whose parent is inactive.
    bool shows(const std::string& name) {
        engine::GameObject* object = world->find(name);
        return object && object->activeInHierarchy();
    }
    void tap(const std::string& name) {
        ASSERT_TRUE(demo::tapObject(*world, name)) << name;
        runner->step(3);
    }
    void tapUi(const std::string& name) {
        // Corners 0 and 2 are diagonally opposite, so their mean is the centre: (100, 20) and
        // (180, 60) give (140, 40).
        auto corners = world->find(name)->getComponent<engine::ui::RectTransform>()->worldCorners();
        const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        auto& input = engine::Input::of(*world);
        input.touchDown(4, centre);
        input.touchUp(4, centre);
        runner->step(3);
    }
    static engine::Vec3 centreOf(const engine::Rect& rect) {
        return {rect.x + rect.width / 2, rect.y + rect.height / 2, 0};
    }

    engine::NullRenderer device;
};

TEST_F(MagazineRoad, EveryPageHasAnAreaOverEachOfItsPictures) {
    for (const std::vector<int>& numbers : demo::magazine::doublePages()) {
        ASSERT_TRUE(viewer().LoadPage(numbers.front()));
        runner->step();
        std::vector<std::string> expected, found;
        for (int page : numbers)
            for (int slot = 1; slot <= 2; ++slot) {
                // A slot without a picture adds nothing to the expected list, so an area found
                // there makes the final comparison fail.
                if (demo::magazine::slotPicture(*world, page, slot).empty()) continue;
                // Page 2, slot 1 gives "2_1", the form in which an area's metadata names its
                // picture.
                const std::string name = std::to_string(page) + "_" + std::to_string(slot);
                expected.push_back(name);
                // The area lies over the picture the page shows there.
                for (const auto& area : loader().pageAreas)
                    if (area && area->Metadata() == name) {
                        const engine::Vec3 centre = centreOf(demo::magazine::pictureRect(page, slot));
                        EXPECT_NEAR(area->transform().position().x, centre.x, 1e-4) << name;
                        EXPECT_NEAR(area->transform().position().y, centre.y, 1e-4) << name;
                    }
            }
        // A null entry keeps its place as "(gone)", so it shows up in the mismatch. Comparing
        // whole lists also checks the order and catches missing or doubled areas, which the
        // position loop passes over.
        for (const auto& area : loader().pageAreas) found.push_back(area ? area->Metadata() : "(gone)");
        EXPECT_EQ(found, expected) << "double page " << shown();
    }
    EXPECT_EQ(log.count(engine::LogKind::Log, "not exits"), 0);
    EXPECT_EQ(log.count(engine::LogKind::Warning, "No metadata found"), 0);
}

TEST_F(MagazineRoad, AnEnlargedPictureCoversThePageBarAndThePreviewAndHoldsTheContentsBack) {
    tapUi("NextPage");
    // The points below are taken from page 2, so the test cannot go on with another page open.
    ASSERT_EQ(shown(), "2-3");
    ASSERT_TRUE(shows("PageBar"));

    // Opened from a picture's area, and from the part of the page around it.
    const engine::Vec3 picture = centreOf(demo::magazine::pictureRect(2, 1));
    const engine::Vec3 besidePicture{picture.x + 2.5f, picture.y, 0};
    for (engine::Vec3 point : {picture, besidePicture}) {
        // The finger rests on it first: the preview shows, then lifting it opens the picture.
        auto& input = engine::Input::of(*world);
        const engine::Vec2 at = engine::Camera::main(*world)->worldToScreenPoint(point).xy();
        input.touchDown(4, at);
        // Frames must pass between touch down and touch up here, because the preview is checked
        // while the finger is still down.
        runner->step(2);
        EXPECT_TRUE(shows("PreviewFrame"));
        input.touchUp(4, at);
        runner->step(3);
        ASSERT_TRUE(viewer().detailViewShowing());
        EXPECT_FALSE(shows("PageBar"));
        EXPECT_FALSE(shows("PreviewFrame"));

        tap("OpenCuprins");
        EXPECT_TRUE(viewer().detailViewShowing());
        EXPECT_FALSE(shows("Cuprins")) << "the contents do not open over the enlarged picture";
        EXPECT_EQ(shown(), "2-3");

        tap("DetailBack");
        // The second point needs the enlarged picture closed again, so a failure here ends the
        // test.
        ASSERT_FALSE(viewer().detailViewShowing());
        EXPECT_TRUE(shows("PageBar"));
    }
    // Closed again, the contents work.
    tap("OpenCuprins");
    EXPECT_TRUE(shows("Cuprins"));
}

TEST_F(MagazineRoad, TheContentsPanelLeavesTheTitleRowInSight) {
    tap("OpenCuprins");
    ASSERT_TRUE(shows("Cuprins"));
    runner->step();
    const auto corners = world->find("Cuprins")->getComponent<engine::ui::RectTransform>()->worldCorners();
    // The panel's corners are in screen coordinates and the title row is in world units, so the
    // top right corner is converted before the two are compared.
    const float panelTop = engine::Camera::main(*world)->screenToWorld({corners[2].x, corners[2].y}).y;
    for (const char* inRow : {"Title", "OpenCuprins", "CloseMagazine"}) {
        engine::GameObject* object = world->find(inRow);
        ASSERT_NE(object, nullptr) << inRow;
        // Half the row's height is taken off its centre: an object at y 4 has its bottom at 3.55,
        // and the panel must end below that.
        const float bottom = object->transform().position().y - 0.45f;  // the row is 0.9 high
        EXPECT_LT(panelTop, bottom) << inRow;
    }
}

}  // namespace

#include "src/magazine/assets/area_loader.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"
#include "src/magazine/areas/clickable_page_area.h"
#include "src/magazine/areas/default_area_manager.h"
#include "src/magazine/areas/internal/abstract_data_serializer.h"
#include "src/magazine/areas/internal/drawn_area.h"
#include "src/magazine/areas/internal/virtual_book_metadata_generator.h"
#include "src/magazine/areas/metadata/area_file.h"
#include "tests/magazine/magazine_fixture.h"

namespace {

using namespace magazinetest;
using namespace VimoUtils::Interface::VirtualRevista;
using Areas::ClickablePageArea;
using Areas::DefaultAreaManager;

constexpr const char* kJsonPath = "Revista/areas";
// The first area lies on the left page, x from -6 to -3, and the second on the right page, x from
// 1 to 5.
constexpr const char* kTwoAreas = R"({"Areas":[{"Rect":{"x":-6,"y":1,"width":3,"height":2},"Metadata":"4_1"},)"
                                  R"({"Rect":{"x":1,"y":-3,"width":4,"height":2},"Metadata":"5_1"}]})";

// Double pages 0-1 .. 8-9 in a scene named "Cap3Revista"; pages 4-5 have two areas.
class AreaLoaderTest : public MagazineFixture {
protected:
    void SetUp() override {
        world.scenes().registerScene("Cap3Revista", [](engine::World&) {});
        world.scenes().loadScene("Cap3Revista");
        // Lets the scene load go through before the viewer and loader are created, so they are
        // made in the scene whose name the picture path uses.
        runner.step();
        writePagePictures(doublePages(0, 8));
        writeFile(std::string(kJsonPath) + "/Page4.json", kTwoAreas);
        // Area pictures lie under the scene name in lower case, followed by the area's metadata.
        // Only the first area gets one here.
        writePicture("cap3revista/4_1");
        makeViewer(doublePages(0, 8));
        manager = &world.createObject("Areas").addComponent<DefaultAreaManager>();
        manager->JsonPath = kJsonPath;
        auto& loaderObject = world.createObject("AreaLoader");
        loader = &loaderObject.addComponent<Assets::AreaLoader>();
        loader->revista = viewer;
        loader->areaManager = manager;
        closeButton = &world.createObject("CloseGame");
        loader->gameCloseButton = closeButton;
        // Runs after all references are assigned, so the components start fully wired.
        runner.step();
    }
    std::vector<std::string> areaNames() const {
        std::vector<std::string> names;
        // An entry may point to an area that no longer exists. Naming it keeps the comparison
        // readable instead of dereferencing null.
        for (const auto& area : loader->pageAreas) names.push_back(area ? area->Metadata() : "(destroyed)");
        return names;
    }
    ClickablePageArea& area(std::size_t i) { return *loader->pageAreas.at(i); }
    // Counts areas in the world, not in the loader's list, so one that was dropped from the list
    // but not destroyed still shows.
    std::size_t liveAreaObjects() const { return world.findObjectsOfType<ClickablePageArea>(true).size(); }

    DefaultAreaManager* manager = nullptr;
    Assets::AreaLoader* loader = nullptr;
    engine::GameObject* closeButton = nullptr;
};

TEST_F(AreaLoaderTest, BothPagesOfTheDoublePageGetTheAreasOfPage4) {
    // Page 5 is loaded while page 4's areas exist. A count that stays at 2 shows that they were
    // replaced, not added to.
    for (int page : {4, 5}) {
        viewer->LoadContentPage(page);
        runner.step();
        EXPECT_EQ(areaNames(), (std::vector<std::string>{"4_1", "5_1"})) << page;
        EXPECT_EQ(liveAreaObjects(), 2u) << page;
    }
    // Both requests read the file under the even number, so page 4 is logged twice and page 5 not
    // at all.
    EXPECT_EQ(log.count(engine::LogKind::Log, "Loading metadata from page 4!"), 2);
    EXPECT_EQ(log.count(engine::LogKind::Log, "Loading metadata from page 5"), 0);
    const ClickablePageArea& first = area(0);
    EXPECT_EQ(first.gameObject().name(), "ClickableArea_4_1");
    // The object sits at the centre of its rectangle: -6 + 3/2 = -4.5 and 1 + 2/2 = 2.
    EXPECT_EQ(first.transform().position(), (engine::Vec3{-4.5f, 2, 0}));
    EXPECT_EQ(first.AreaRenderer->worldBounds(), (engine::Rect{-6, 1, 3, 2}));
    // An area is invisible until the pointer is over it.
    EXPECT_EQ(first.AreaRenderer->color().a, 0.f);
}

TEST_F(AreaLoaderTest, PagesWithoutUsableFilesLeaveNoStaleAreas) {
    writeFile(std::string(kJsonPath) + "/Page0.json", "");
    writeFile(std::string(kJsonPath) + "/Page2.json", "null");
    writeFile(std::string(kJsonPath) + "/Page6.json", R"({"Areas":[{"Rect":)");
    struct Case {
        int page;
        engine::LogKind kind;
        const char* message;
    };
    const Case cases[] = {
        {8, engine::LogKind::Log, "[DefaultAreaManager]Revista/areas/Page8.json not exits!"},
        {0, engine::LogKind::Error, "[DefaultAreaManager]Could not load metadata from page 0"},
        {2, engine::LogKind::Error, "[DefaultAreaManager]Could not load metadata from page 2"},
        {6, engine::LogKind::Error, "[DefaultAreaManager]Could not read metadata from page 6"},
    };
    for (const Case& c : cases) {
        viewer->LoadPage(4);
        runner.step();
        ASSERT_EQ(loader->pageAreas.size(), 2u);
        engine::Ref<ClickablePageArea> old(&area(0));
        log.clear();
        viewer->LoadPage(c.page);
        EXPECT_TRUE(log.has(c.kind, c.message)) << c.page;
        EXPECT_TRUE(log.has(engine::LogKind::Warning, "No metadata found for page " + std::to_string(c.page)))
            << c.page;
        EXPECT_TRUE(loader->pageAreas.empty()) << c.page;
        EXPECT_TRUE(manager->PageAreas().empty()) << c.page;
        EXPECT_FALSE(old->gameObject().activeSelf()) << c.page;
        // Showing a detail view later touches no area, dead or alive.
        viewer->ShowDetails(nullptr);
        viewer->CloseDetails();
        runner.step();
        EXPECT_FALSE(old) << c.page;
        EXPECT_EQ(liveAreaObjects(), 0u) << c.page;
    }
}

TEST_F(AreaLoaderTest, AreaHoverTintsAndPreviewsItsPicture) {
    viewer->LoadPage(4);
    // No step is needed first: the areas exist as soon as LoadPage returns.
    area(0).HandlePointer(nullptr, MouseEventType::OVER);
    EXPECT_EQ(area(0).AreaRenderer->color(), ClickablePageArea::OverlayColorVector);
    EXPECT_TRUE(previewShowing());
    ASSERT_NE(viewer->previewImage->sprite(), nullptr);
    // A count above zero shows that the picture is held through the resource service under its
    // lower-case path.
    EXPECT_GT(pictureHandles("cap3revista/4_1"), 0);
    area(0).HandlePointer(nullptr, MouseEventType::EXIT);
    EXPECT_EQ(area(0).AreaRenderer->color().a, 0.f);
    EXPECT_FALSE(previewShowing());
}

TEST_F(AreaLoaderTest, AreaClickOpensTheDetailViewAndBlocksNavigationAndAreas) {
    viewer->LoadPage(4);
    // Tints the second area first, so that the click on the other one has a tint to clear; the
    // alpha check below relies on this.
    area(1).HandlePointer(nullptr, MouseEventType::OVER);
    area(0).HandlePointer(nullptr, MouseEventType::CLICK);
    EXPECT_TRUE(viewer->detailViewShowing());
    EXPECT_EQ(viewer->detailView->sprite(), loader->areaPicture("4_1"));
    EXPECT_FALSE(viewer->canNavigate);
    EXPECT_FALSE(closeButton->activeSelf());
    // The field's parent is the page bar, so the whole bar disappears, not just the field.
    EXPECT_FALSE(field->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(area(1).AreaRenderer->color().a, 0.f);
    // The click on the next button must have no effect while the detail view is open, so pages 4-5
    // stay.
    next->onClick.raise();
    EXPECT_EQ(shown(), "4-5");

    // Hovering another area neither tints it nor previews, and does not close the view.
    area(1).HandlePointer(nullptr, MouseEventType::OVER);
    EXPECT_EQ(area(1).AreaRenderer->color().a, 0.f);
    EXPECT_FALSE(previewShowing());
    EXPECT_TRUE(viewer->detailViewShowing());

    // Areas made while the view is open start blocked.
    viewer->LoadPage(5);
    // LoadPage still works while the view is open, so the new areas have to take over the blocked
    // state.
    for (const auto& a : loader->pageAreas) EXPECT_FALSE(a->CaptureEvents);

    // Closing the view must undo every block: navigation, close button, page bar and the areas
    // created in the meantime.
    pointer(viewer->detailViewBackButton.get(), MouseEventType::CLICK);
    EXPECT_TRUE(viewer->canNavigate);
    EXPECT_TRUE(closeButton->activeSelf());
    EXPECT_TRUE(field->transform().parent()->gameObject().activeSelf());
    for (const auto& a : loader->pageAreas) EXPECT_TRUE(a->CaptureEvents);
    area(1).HandlePointer(nullptr, MouseEventType::OVER);
    EXPECT_TRUE(previewShowing());
}

// An open contents panel silences both hover and click, although no detail view is involved.
TEST_F(AreaLoaderTest, AreasRestWhileTheContentsPanelIsOpen) {
    viewer->LoadPage(4);
    viewer->OpenContent();
    area(0).HandlePointer(nullptr, MouseEventType::OVER);
    area(0).HandlePointer(nullptr, MouseEventType::CLICK);
    EXPECT_FALSE(previewShowing());
    EXPECT_FALSE(viewer->detailViewShowing());
}

TEST_F(AreaLoaderTest, HotZoneDetailViewBlocksTheAreasToo) {
    viewer->LoadPage(4);
    // The view is opened by a hot zone, so no area click takes part. The blocking must therefore
    // follow the viewer's detail view and not the loader's own click handling.
    zone(0, MouseEventType::CLICK);
    ASSERT_TRUE(viewer->detailViewShowing());
    for (const auto& a : loader->pageAreas) EXPECT_FALSE(a->CaptureEvents);
    EXPECT_FALSE(closeButton->activeSelf());
}

TEST_F(AreaLoaderTest, OverriddenAreaTintsButOpensNothing) {
    viewer->LoadPage(4);
    int clicks = 0;
    area(0).OnAreaClick.add([&](const std::string&) { ++clicks; });
    // With the override set the tint still works, but the preview, the click event and the detail
    // view are all suppressed.
    area(0).OverrideMouseEvents = true;
    area(0).HandlePointer(nullptr, MouseEventType::OVER);
    EXPECT_EQ(area(0).AreaRenderer->color(), ClickablePageArea::OverlayColorVector);
    EXPECT_FALSE(previewShowing());
    area(0).HandlePointer(nullptr, MouseEventType::CLICK);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(viewer->detailViewShowing());
}

TEST_F(AreaLoaderTest, LoaderStartedAfterTheViewerStillLoadsTheShownPage) {
    viewer->LoadPage(4);
    // This second loader appears when page 4 is already shown, so no further page change will tell
    // it what to load. One step must be enough for it to pick up the current page.
    auto& late = world.createObject("LateLoader").addComponent<Assets::AreaLoader>();
    late.revista = viewer;
    late.areaManager = &world.createObject("LateAreas").addComponent<DefaultAreaManager>();
    late.areaManager->JsonPath = kJsonPath;
    runner.step();
    EXPECT_EQ(late.pageAreas.size(), 2u);
}

TEST_F(AreaLoaderTest, DrawnAreasSerialiseIntoAnAreaFileAndAreNamedByPage) {
    using namespace Areas::Internal;
    using Areas::Metadata::AreaRect;
    auto& left = DrawnArea::create(world, AreaRect(-5, 1, 2, 2, {}));
    // The negative height runs from y -2 down to -3, so later checks expect the rectangle (1, -3,
    // 3, 1).
    auto& right = DrawnArea::create(world, AreaRect(1, -2, 3, -1, {}));
    runner.step();
    VirtualBookMetadataGenerator generator;
    EXPECT_EQ(left.Side(), DrawAreaSide::Left);
    EXPECT_EQ(right.Side(), DrawAreaSide::Right);
    // The left page is 4, so an area on the right belongs to page 5. The index counts from 0 and
    // the name from 1, hence index 1 gives "5_2".
    EXPECT_EQ(generator.Generate(right, 4, 1), "5_2");
    EXPECT_EQ(generator.Generate(left, 4, 0), "4_1");
    left.SetMetadata(generator.Generate(left, 4, 0));
    right.SetMetadata(generator.Generate(right, 4, 1));
    EXPECT_EQ(left.outline->positions().size(), 5u);
    // The button sits at the upper right corner of the normalised rectangle: x 1 + 3 = 4, y -3 + 1
    // = -2.
    EXPECT_EQ(right.removeButton->transform().position(), (engine::Vec3{4, -2, 0}));

    auto& serializer = world.createObject("Serializer").addComponent<AreaFileSerializer>();
    const auto data = serializer.GetData({&left, &right});
    // Reads the serialised data back with the real parser, which proves that the two formats
    // agree. Warnings are ignored here.
    auto parsed = Areas::Metadata::parseAreaFile(data.dump(), [](const std::string&) {});
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->Areas().size(), 2u);
    EXPECT_EQ(parsed->Areas()[0].Metadata, "4_1");
    EXPECT_EQ(parsed->Areas()[1].Rect(), AreaRect(1, -3, 3, 1, {}));

    int removed = 0;
    // Counts the event only if it names the left area, so a wrong sender would leave the count at
    // 0.
    left.OnDrawnAreaRemove.add([&](DrawnArea* a) { removed += a == &left; });
    pointer(left.removeButton.get(), MouseEventType::CLICK);
    // Lets the removal take effect before the remaining areas are counted.
    runner.step();
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(world.findObjectsOfType<DrawnArea>(true).size(), 1u);
}

}  // namespace

/*
 * Drives a magazine viewer through its page field, buttons, hot zones and contents panel, and
 * checks the double page on view, the field's text and the pictures held in memory. The fixture
 * writes the pictures, builds the viewer, listens for page changes and then steps one frame, which
 * is when the viewer finishes starting. After that the tests raise input events by hand, and page
 * changes show at once. Effects tied to the end of a frame or to a delay appear only when the
 * runner is advanced.
 */
#include <gtest/gtest.h>

#include <climits>

#include "src/common/exceptions.h"
#include "src/events/mouse_event_proccessor.h"
#include "tests/magazine/magazine_fixture.h"

namespace {

using namespace magazinetest;

// Double pages 0-1 .. 20-21, chapters starting at 2, 10 and 20, all pictures present.
class VirtualRevistaTest : public MagazineFixture {
protected:
    void SetUp() override {
        writePagePictures(doublePages(0, 20));
        makeViewer(doublePages(0, 20), {2, 10, 20});
        // The listener has to be in place before the first frame, because the opening page is
        // announced during that frame. The start test expects exactly one entry, 0.
        viewer->PageChanged.add([this](int page) { changes.push_back(page); });
        runner.step();
    }
    // Setting the text alone loads nothing; the page is loaded by the end-edit event. Tests that
    // want a strange field value without a page load call setText directly.
    void type(const std::string& text) {
        field->setText(text);
        field->onEndEdit.raise(text);
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's later
    // checks still run.
    void openDetailOfZone0() {
        zone(0, MouseEventType::CLICK);
        ASSERT_TRUE(viewer->detailViewShowing());
    }

    // Page numbers in the order they were announced. Tests compare its size before and after an
    // input to show that nothing was loaded.
    std::vector<int> changes;
};

TEST_F(VirtualRevistaTest, StartsOnTheFirstDoublePageWithItsBounds) {
    EXPECT_EQ(shown(), "0-1");
    EXPECT_EQ(field->text(), "0");
    EXPECT_EQ(viewer->minPageNumber, 0);
    EXPECT_EQ(viewer->maxPageNumber, 20);
    EXPECT_EQ(changes, std::vector<int>{0});
    EXPECT_TRUE(viewer->isInitialized);
    EXPECT_TRUE(VimoUtils::Events::MouseEventProccessor::Instance().captureMouseMouveEvents);
}

TEST_F(VirtualRevistaTest, TypedNumbersAreMadeEvenAndHeldWithinTheMagazine) {
    struct Case {
        const char* typed;
        const char* page;
    };
    // Odd numbers go down to the left page, so 7 gives 6-7. Numbers out of range, even those too
    // long for an int, stop at the nearest end. Text that is not wholly a number counts as 0: "3x"
    // gives 0-1 and not 2-3, while spaces around " 9 " are accepted.
    const Case cases[] = {{"7", "6-7"},   {"1000", "20-21"}, {"abc", "0-1"},
                          {"-3", "0-1"},  {"", "0-1"},       {"12", "12-13"},
                          {" 9 ", "8-9"}, {"3x", "0-1"},     {"99999999999999999999", "20-21"}};
    for (const Case& c : cases) {
        // Each case starts from 4-5, which no case expects, so an input that was merely ignored
        // would fail here.
        type("4");
        type(c.typed);
        EXPECT_EQ(shown(), c.page) << "typed '" << c.typed << "'";
        // Rebuilds the page name from the field: "6" becomes "6-7". This shows that the field is
        // rewritten with the corrected number and does not keep what was typed.
        EXPECT_EQ(field->text() + "-" + std::to_string(std::stoi(field->text()) + 1), c.page) << c.typed;
    }
}

TEST_F(VirtualRevistaTest, NextAndPreviousStepByDoublePageAndStopAtTheEnds) {
    next->onClick.raise();
    EXPECT_EQ(shown(), "2-3");
    prev->onClick.raise();
    prev->onClick.raise();
    EXPECT_EQ(shown(), "0-1");
    type("20");
    next->onClick.raise();
    EXPECT_EQ(shown(), "20-21");
    EXPECT_EQ(field->text(), "20");
    // A field at the largest int steps without overflowing.
    field->setText(std::to_string(INT_MAX));
    next->onClick.raise();
    EXPECT_EQ(field->text(), "20");
    field->setText(std::to_string(INT_MIN));
    // The step counts from the field's text and not from the page on view: page 20 is showing
    // here, and a step back from it would give 18 instead of 0.
    prev->onClick.raise();
    EXPECT_EQ(field->text(), "0");
    // An unreadable field makes the step do nothing.
    field->setText("x");
    const auto before = changes.size();
    next->onClick.raise();
    EXPECT_EQ(changes.size(), before);
}

TEST_F(VirtualRevistaTest, ChapterJumpsGoToTheNeighbouringChapterStarts) {
    type("10");
    nextChapter->onClick.raise();
    EXPECT_EQ(shown(), "20-21");
    const auto before = changes.size();
    pointer(pointerNextChapter, MouseEventType::CLICK);  // on the last chapter: nothing
    EXPECT_EQ(changes.size(), before);
    type("10");
    prevChapter->onClick.raise();
    EXPECT_EQ(shown(), "2-3");
    // If 11 were kept as typed, the nearest chapter start before it would be 10. Made even first,
    // it stands on the start at 10, so the jump goes on to 2.
    type("11");  // counts as 10
    pointer(pointerPrevChapter, MouseEventType::CLICK);
    EXPECT_EQ(shown(), "2-3");
    // The sign of the argument gives the direction, so zero has no meaning and is refused with an
    // exception.
    EXPECT_THROW(viewer->JumpChapter(0), VimoUtils::ArgumentException);
}

TEST_F(VirtualRevistaTest, MagazineEndingOnASinglePageReachesIt) {
    auto pages = doublePages(2, 6);
    pages.push_back(PageDefinition{{8}});
    writePicture(std::string(kDoubles) + "8");
    // From here on type() and shown() act on this second viewer, whose pages run from 2 to 8. A
    // typed 1 becomes 0 and is then raised to the first page, 2.
    auto& other = makeViewer(pages);
    runner.step();
    EXPECT_EQ(other.maxPageNumber, 8);
    type("1000");
    EXPECT_EQ(shown(), "8");
    type("1");
    EXPECT_EQ(shown(), "2-3");
}

TEST_F(VirtualRevistaTest, CacheKeepsExactlyTheNeighboursLoaded) {
    struct Case {
        int page;
        std::vector<int> loaded;  // indices
    };
    // The table lists indices, not page numbers: page 6 is index 3 and keeps 1 to 5, page 20 is
    // index 10 and keeps 8 to 10. All cases share one viewer, so going from page 0 to page 20 also
    // checks that indices 0 to 2 are let go.
    const Case cases[] = {{6, {1, 2, 3, 4, 5}}, {2, {1, 2, 3}}, {0, {0, 1, 2}}, {20, {8, 9, 10}}};
    for (const Case& c : cases) {
        viewer->LoadPage(c.page);
        for (int i = 0; i < static_cast<int>(viewer->pages.size()); ++i) {
            const PageDefinition& page = viewer->pages[i];
            const bool wanted = std::find(c.loaded.begin(), c.loaded.end(), i) != c.loaded.end();
            EXPECT_EQ(page.isActiveInCache, wanted) << "page " << c.page << " index " << i;
            EXPECT_EQ(pictureHandles(kDoubles + page.ToString()) > 0, wanted) << "page " << c.page << " index " << i;
            // Detail pictures are held for the current double page only.
            const bool current = page.contains(c.page);
            // Looks at one detail picture of the right-hand page, which for double page 6-7 is the
            // one named 7_2. The sprite count below covers all four.
            EXPECT_EQ(pictureHandles(kDetails + std::to_string(page.pageNumbers[1]) + "_2") > 0, current);
            EXPECT_EQ(page.detailSprites.size(), current ? 4u : 0u);
        }
    }
}

TEST_F(VirtualRevistaTest, PreviewFollowsTheHotZonesAndIsBlockedWhileTheContentsAreOpen) {
    zone(2, MouseEventType::ENTER);
    EXPECT_TRUE(previewShowing());
    EXPECT_EQ(viewer->previewImage->sprite(), viewer->pages[0].detailSprites[2]);
    zone(2, MouseEventType::EXIT);
    EXPECT_FALSE(previewShowing());

    pointer(viewer->contentOpenButton.get(), MouseEventType::CLICK);
    EXPECT_TRUE(viewer->content->activeSelf());
    zone(1, MouseEventType::ENTER);
    EXPECT_FALSE(previewShowing());
    contentClose->onClick.raise();
    EXPECT_FALSE(viewer->content->activeSelf());
    // Closing the panel does not bring previews back at once. They are still blocked after 0.4 s
    // and free after 0.6 s, so a change to the delay must stay between the two.
    runner.runFor(0.4);
    zone(1, MouseEventType::ENTER);
    EXPECT_FALSE(previewShowing());
    runner.runFor(0.2);
    zone(1, MouseEventType::ENTER);
    EXPECT_TRUE(previewShowing());
}

TEST_F(VirtualRevistaTest, ContentsEntryLoadsItsPageAndReopeningKeepsThePreviewBlocked) {
    pointer(viewer->contentOpenButton.get(), MouseEventType::CLICK);
    contentClose->onClick.raise();
    runner.runFor(0.3);
    // Reopening must cancel what the first close had started. By the check below 0.8 s have passed
    // since that close, enough to release the block had the panel stayed shut.
    pointer(viewer->contentOpenButton.get(), MouseEventType::CLICK);
    runner.runFor(0.5);  // the first close's delay passes while the panel is open again
    EXPECT_TRUE(viewer->blockPreview);
    contentEntry->onClick.raise();
    EXPECT_EQ(shown(), "10-11");
    EXPECT_FALSE(viewer->content->activeSelf());
    // The tap that chose the entry does not reach the page under the panel.
    zone(2, MouseEventType::CLICK);
    EXPECT_FALSE(viewer->detailViewShowing());
    // After choosing an entry one frame is enough to free the previews, unlike the close button's
    // delay of about half a second.
    runner.step();
    EXPECT_FALSE(viewer->blockPreview);
}

TEST_F(VirtualRevistaTest, DetailViewStopsEveryKindOfNavigationUntilItsBackButton) {
    type("10");
    bool detail = false;
    viewer->DetailedViewEnabled.add([&](bool on) { detail = on; });
    openDetailOfZone0();
    EXPECT_TRUE(detail);
    // Page 10 is index 5 in the page list, and zone 0 opens the first of its detail pictures.
    EXPECT_EQ(viewer->detailView->sprite(), viewer->pages[5].detailSprites[0]);
    EXPECT_FALSE(VimoUtils::Events::MouseEventProccessor::Instance().captureMouseMouveEvents);
    next->onClick.raise();
    prev->onClick.raise();
    nextChapter->onClick.raise();
    prevChapter->onClick.raise();
    pointer(pointerNextChapter, MouseEventType::CLICK);
    pointer(pointerPrevChapter, MouseEventType::CLICK);
    EXPECT_EQ(shown(), "10-11");
    pointer(viewer->detailViewBackButton.get(), MouseEventType::CLICK);
    EXPECT_FALSE(viewer->detailViewShowing());
    EXPECT_FALSE(detail);
    EXPECT_TRUE(VimoUtils::Events::MouseEventProccessor::Instance().captureMouseMouveEvents);
    next->onClick.raise();
    EXPECT_EQ(shown(), "12-13");
}

TEST_F(VirtualRevistaTest, MissingPicturesLeaveTheirZonesQuiet) {
    auto& other = makeViewer({PageDefinition{{30, 31}}});
    runner.step();
    EXPECT_EQ(other.doublePageRenderer->sprite(), nullptr);
    zone(0, MouseEventType::ENTER);
    zone(0, MouseEventType::CLICK);
    EXPECT_FALSE(previewShowing());
    EXPECT_FALSE(other.detailViewShowing());
    // LoadPage refuses a page the magazine does not have and leaves the field alone, whereas a
    // typed number is moved to the nearest end. Page 30 itself did load, although its pictures are
    // missing.
    EXPECT_FALSE(other.LoadPage(40));
    EXPECT_EQ(field->text(), "30");
}

TEST_F(VirtualRevistaTest, InitializedHandlersAddedLateAreCalledAtOnce) {
    int calls = 0;
    viewer->AddInitialized([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // The fixture's viewer was initialized by the frame in SetUp, but this one has had no frame
    // yet, so its handler has to wait for the step below.
    auto& other = makeViewer(doublePages(0, 2));
    other.AddInitialized([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    runner.step();
    EXPECT_EQ(calls, 2);
}

// Blocking works immediately, but unblocking waits for the frame to end, so input handled later in
// the same frame still finds the previews blocked.
TEST_F(VirtualRevistaTest, BlockPreviewReleasesAtTheEndOfTheFrame) {
    viewer->setBlockPreview(true);
    viewer->setBlockPreview(false);
    EXPECT_TRUE(viewer->BlockPreview());
    runner.step();
    EXPECT_FALSE(viewer->BlockPreview());
}

}  // namespace

/*
 * Plays scripted touches and mouse input into a headless world and checks which pointer events
 * reach which object, on which frame and in which order. A typical test places boxes with
 * clickable, puts input on numbered script frames, calls runScript and compares the events map
 * that the recorders filled. A frame on which nothing was recorded has no key, so comparing the
 * whole map also proves silence. Flags on the processor have to be set before the frames they
 * should affect are run. The double-click cases keep their own lists instead, and the MouseState
 * check needs no world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "engine/input/input.h"
#include "src/events/mouse_state.h"
#include "src/events/sprite_mouse_event.h"
#include "tests/events/pointer_fixture.h"

namespace {

using namespace pointertest;
using engine::InputSource;
using engine::Vec3;

// Boxes are 1 wide, so those at kA and kB, 4 apart, cannot overlap, and kNothing lies 3 above
// both, outside either.
const Vec3 kA{-2, 0, 0}, kB{2, 0, 0}, kNothing{0, 3, 0};

class PointerEventsTest : public PointerFixture {
protected:
    // Press on A, hold, slide to B, hold, release on B; later a touch on nothing.
    void pressSlideRelease() {
        clickable("A", kA);
        clickable("B", kB);
        // Frames 2, 3 and 5 have no entry: the finger rests where it was, which gives the held
        // frames between the press, the slide and the release.
        touch(1, kA, &InputSource::touchDown);
        touch(4, kB, &InputSource::touchMove);
        touch(6, kB, &InputSource::touchUp);
        touch(8, kNothing, &InputSource::touchDown);
        touch(9, kNothing, &InputSource::touchUp);
    }
};

TEST_F(PointerEventsTest, SlideWithHoverProcessingSendsTheWholeTable) {
    pressSlideRelease();
    processor().captureMouseMouveEvents = true;
    runScript();
    // Within a frame the button event comes first, then EXIT of the old object, then ENTER or OVER
    // of the new one. PRESSED follows the finger, so frame 4 sends it to B. B also gets CLICK on
    // frame 6 although the press began on A: a click needs only the release.
    const FrameEvents expected{
        {1, {"A DOWN", "A ENTER"}},
        {2, {"A PRESSED", "A OVER"}},
        {3, {"A PRESSED", "A OVER"}},
        {4, {"B PRESSED", "A EXIT", "B ENTER"}},
        {5, {"B PRESSED", "B OVER"}},
        {6, {"B UP", "B CLICK", "B OVER"}},
        // frame 7 has no touch: nothing is processed and B stays hovered until the next touch
        {8, {"B EXIT"}},
    };
    EXPECT_EQ(events, expected);
}

TEST_F(PointerEventsTest, SlideWithoutHoverProcessingSendsOnlyDownUpAndClick) {
    pressSlideRelease();
    runScript();
    // PRESSED is missing here as well as the hover events, and A never hears an UP because the
    // finger is lifted over B.
    const FrameEvents expected{{1, {"A DOWN"}}, {6, {"B UP", "B CLICK"}}};
    EXPECT_EQ(events, expected);
}

TEST_F(PointerEventsTest, TopmostObjectUnderThePointerGetsTheClick) {
    struct Case {
        const char* what;
        Look first, second;  // created in this order, overlapping
        const char* winner;
    };
    // The first row separates numeric from text order: 10 is above 2, while "L10" sorts before
    // "L2" as text. In the fifth and sixth rows the second object would win on layer and order, so
    // only its missing pointer component or its inactive state lets the first one through.
    const Case cases[] = {
        {"layer numbers, not names", {"L10"}, {"L2"}, "first"},
        {"a numbered layer above Default", {"L2"}, {"Default"}, "first"},
        {"higher sorting order on one layer", {"L2", 5}, {"L2", 1}, "first"},
        {"equal keys: the later hit", {"L2", 1}, {"L2", 1}, "second"},
        {"no pointer component never hides one", {"L2"}, {"L10", 9, false}, "first"},
        {"an inactive object cannot be hit", {"L2"}, {"L10", 9, true, false}, "first"},
        {"a renderer above none", {"Default"}, {"", 0}, "first"},
    };
    int frame = 1;
    for (const Case& c : cases) {
        // Cases stand 2.5 apart, from x = -7.5 for the first to 7.5 for the seventh, so 1-wide
        // boxes of neighbouring cases do not touch.
        const Vec3 at{-7.5f + 2.5f * static_cast<float>(&c - cases), 0, 0};
        clickable(std::string(c.what) + "|first", at, c.first);
        clickable(std::string(c.what) + "|second", at, c.second);
        script->tapWorld(frame, at);
        // A tap takes two frames, press and release. Case index 3 therefore starts on frame 7 and
        // releases on frame 8, the keys 2 * index + 1 and 2 * index + 2 read below.
        frame += 2;
    }
    runScript();
    int index = 0;
    for (const Case& c : cases) {
        const std::vector<std::string> want{std::string(c.what) + "|" + c.winner + " DOWN",
                                            std::string(c.what) + "|" + c.winner + " UP",
                                            std::string(c.what) + "|" + c.winner + " CLICK"};
        EXPECT_EQ(events[2 * index + 1].front(), want[0]) << c.what;
        EXPECT_EQ(events[2 * index + 2], (std::vector<std::string>{want[1], want[2]})) << c.what;
        ++index;
    }
}

TEST_F(PointerEventsTest, LayerWithoutNumberStopsTheFrameWithAnErrorNamingIt) {
    clickable("below", kA, {"Default"});
    // The box below would be a valid target by itself. That it hears nothing either shows the
    // error ends the whole frame instead of dropping just the object with the bad layer.
    clickable("above", kA, {"Top"});
    script->tapWorld(1, kA);
    runScript();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.has(engine::LogKind::Exception, "\"Top\""));
}

TEST_F(PointerEventsTest, DestroyedObjectsReceiveNothingMore) {
    processor().captureMouseMouveEvents = true;
    auto& a = clickable("A", kA);
    // A second recorded component on the same object, so an event that still reached it after the
    // removal would appear as an "A2" entry.
    record(a.addComponent<MouseEventSystem>(), "A2");
    auto& b = clickable("B", kB);
    // The first component's DOWN handler removes the object at once; its second component must not run.
    a.getComponent<MouseEventSystem>()->MouseEvent.add([&](engine::GameObject*, MouseEventType type) {
        if (type == MouseEventType::DOWN) world->destroyImmediate(a);
    });
    touch(1, kA, &InputSource::touchDown);
    // A is already gone when this release comes, so the touch lands on empty space and frame 2 has
    // no entry in the expected map.
    touch(2, kA, &InputSource::touchUp);
    // B becomes the hovered one, then goes away between frames: the next touch elsewhere sends nothing.
    touch(3, kB, &InputSource::touchDown);
    touch(4, kB, &InputSource::touchUp);
    touch(6, kNothing, &InputSource::touchDown);
    touch(7, kNothing, &InputSource::touchUp);
    // Stops right after the release on B, while B is still the last hit, so that it can be
    // destroyed between two frames.
    runner->step(4);
    EXPECT_EQ(processor().lastHit(), b.getComponent<MouseEventSystem>());
    world->destroyImmediate(b);
    runScript();
    const FrameEvents expected{
        {1, {"A DOWN"}},
        {3, {"B DOWN", "B ENTER"}},
        {4, {"B UP", "B CLICK", "B OVER"}},
    };
    EXPECT_EQ(events, expected);
    EXPECT_EQ(processor().lastHit(), nullptr);
}

TEST_F(PointerEventsTest, CaptureEventsOffBlocksEverythingAndIsLogged) {
    processor().captureMouseMouveEvents = true;
    auto& a = clickable("A", kA);
    processor().setCaptureEvents(false);
    EXPECT_TRUE(log.has(engine::LogKind::Log, "Setting captureEvents to: False"));
    script->tapWorld(1, kA);
    runScript();
    // Calling the component directly skips the hit test; the event is still held back, so the
    // switch also covers dispatch and not just the processor's own frame work.
    a.getComponent<MouseEventSystem>()->dispatchMouse(MouseEventType::CLICK);
    EXPECT_TRUE(events.empty());

    processor().setCaptureEvents(true);
    EXPECT_TRUE(log.has(engine::LogKind::Log, "Setting captureEvents to: True"));
    a.getComponent<MouseEventSystem>()->dispatchMouse(MouseEventType::CLICK);
    // The size counts frames that hold events, not events. The one entry comes from the second
    // direct call, since the first was blocked.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(PointerEventsTest, DisabledComponentReceivesNothing) {
    // Only the pointer component is switched off; the object itself, its collider and its renderer
    // stay as clickable made them.
    clickable("A", kA).getComponent<MouseEventSystem>()->setEnabled(false);
    script->tapWorld(1, kA);
    runScript();
    EXPECT_TRUE(events.empty());
}

TEST_F(PointerEventsTest, FilteredComponentStillHearsTheExitOfItsHover) {
    processor().captureMouseMouveEvents = true;
    clickable("A", kA);
    processor().setMouseEventFilter([](engine::Component& c) { return c.gameObject().name() != "A"; });
    EXPECT_TRUE(log.has(engine::LogKind::Warning, "Adding mouse event filter, make sure to un-set this when done!"));
    touch(1, kA, &InputSource::touchDown);
    touch(2, kNothing, &InputSource::touchMove);
    touch(3, kNothing, &InputSource::touchUp);
    runScript();
    // DOWN and ENTER of frame 1 are filtered out, yet A is remembered as hovered, so leaving it on
    // frame 2 sends EXIT past the filter. An object can thus get an EXIT without having heard an
    // ENTER.
    EXPECT_EQ(events, (FrameEvents{{2, {"A EXIT"}}}));

    // The warning from setting the filter has to be cleared first, or the check that removing it
    // logs nothing would fail.
    log.clear();
    processor().setMouseEventFilter(nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PointerEventsTest, ProcessorIsRecreatedWithDefaultsAfterItsObjectIsGone) {
    MouseEventProccessor& first = processor();
    EXPECT_EQ(first.gameObject().name(), "MOUSE_EVENT_PROCCESSOR");
    // Both settings are moved away from their defaults, so a processor that survived or copied its
    // old state would be noticed.
    first.captureMouseMouveEvents = true;
    first.setCaptureEvents(false);
    world->destroy(first.gameObject());
    runner->step();
    // After the step the object behind first is gone and that reference must not be used; asking
    // for the instance again builds a new one.
    MouseEventProccessor& second = processor();
    EXPECT_TRUE(second.captureEvents());
    EXPECT_FALSE(second.captureMouseMouveEvents);
    EXPECT_EQ(world->find("MOUSE_EVENT_PROCCESSOR"), &second.gameObject());
}

TEST_F(PointerEventsTest, PointerComponentTargetsAndMissingCollider) {
    auto& bare = world->createObject("Bare");
    // The warning is expected at once, before a frame runs, so a collider has to be added ahead of
    // the pointer component to avoid it.
    bare.addComponent<MouseEventSystem>();
    EXPECT_TRUE(log.has(engine::LogKind::Warning, "2D Collider not found(Bare)!"));

    auto& go = world->createObject("Sprite");
    go.transform().setPosition(kA);
    go.addComponent<engine::BoxCollider2D>();
    auto& renderer = go.addComponent<engine::SpriteRenderer>();
    // Added after the renderer, because the target is checked directly afterwards with no frame in
    // between.
    auto& pointer = go.addComponent<VimoUtils::Events::SpriteMouseEvent>();
    EXPECT_EQ(pointer.actualTarget.get(), &renderer);
    engine::SpriteRenderer* received = nullptr;
    pointer.MouseEvent.add([&](engine::SpriteRenderer* target, MouseEventType) { received = target; });
    script->tapWorld(1, kA);
    runScript();
    EXPECT_EQ(received, &renderer);
}

TEST_F(PointerEventsTest, WorksWithoutCameraComponentAndWithAMouse) {
    // Removes just the extra camera component. The engine camera stays, and screenOf still needs
    // it.
    world->destroyImmediate(*camera->gameObject().getComponent<VimoUtils::Common::VIMOCam>());
    clickable("A", kA);
    script->tapWorld(1, kA);
    script->click(4, screenOf(kA));
    runScript();
    EXPECT_EQ(events,
              (FrameEvents{{1, {"A DOWN"}}, {2, {"A UP", "A CLICK"}}, {4, {"A DOWN"}}, {5, {"A UP", "A CLICK"}}}));
}

// A mouse is always on the screen: a plain move (no button) hovers as a sliding finger does, and a
// touch afterwards takes the pointer back to the finger's rules (nothing between touches).
TEST_F(PointerEventsTest, APlainMouseHoversWithoutAButtonUntilATouchTakesThePointer) {
    clickable("A", kA);
    clickable("B", kB);
    auto moveTo = [&](int frame, Vec3 at) {
        const engine::Vec2 pixel = screenOf(at);
        script->at(frame, [=](InputSource& s) { s.mouseMove(pixel); });
    };
    // The mouse stays where it was last moved, so frame 3 has no entry and still reports OVER on
    // A.
    moveTo(2, kA);
    moveTo(4, kB);
    moveTo(5, kNothing);
    script->click(7, screenOf(kA));
    touch(10, kB, &InputSource::touchDown);
    touch(11, kB, &InputSource::touchUp);
    moveTo(14, kA);
    processor().captureMouseMouveEvents = true;
    // Two extra frames, 15 and 16, show the resting mouse still sending OVER after the last
    // scripted move.
    runScript(2);
    // Compare frame 9 with frames 12 and 13: after a mouse release A keeps getting OVER, after a
    // finger release nothing is sent. B therefore stays hovered until the mouse moves on frame 14,
    // which sends its EXIT before the ENTER of A.
    const FrameEvents expected{
        {2, {"A ENTER"}},
        {3, {"A OVER"}},
        {4, {"A EXIT", "B ENTER"}},
        {5, {"B EXIT"}},
        {7, {"A DOWN", "A ENTER"}},
        {8, {"A UP", "A CLICK", "A OVER"}},
        {9, {"A OVER"}},
        {10, {"B DOWN", "A EXIT", "B ENTER"}},
        {11, {"B UP", "B CLICK", "B OVER"}},
        // 12 and 13: the finger has lifted, nothing is processed
        {14, {"B EXIT", "A ENTER"}},
        {15, {"A OVER"}},
        {16, {"A OVER"}},
    };
    EXPECT_EQ(events, expected);
}

TEST_F(PointerEventsTest, APlainMouseMoveSendsNothingWithoutHoverProcessing) {
    clickable("A", kA);
    const engine::Vec2 pixel = screenOf(kA);
    script->at(2, [=](InputSource& s) { s.mouseMove(pixel); });
    // The extra frames leave the mouse resting on A, where OVER would show up if hovering were
    // processed.
    runScript(2);
    EXPECT_TRUE(events.empty());
}

class DoubleClickTest : public PointerFixture {
protected:
    // Set in the constructor because SetUp hands step to the runner and the script. At the default
    // 0.05 the clicks at 0.4 and 0.45 would be one frame apart, and the second press would fall on
    // the frame of the first release.
    DoubleClickTest() { step = 0.025; }
};

TEST_F(DoubleClickTest, SecondClickWithinHalfASecondOfTheWindowsOpeningIsADoubleClick) {
    struct Case {
        std::vector<double> clicks;  // seconds after the first
        std::vector<std::string> types;
        bool hasDoubleClick = true;
    };
    // A CLICK opens a window of 0.5 seconds, its end included. In the first row 0.4 and 0.45 both
    // fall inside the window opened at 0. In the third, 0.6 is too late and opens a new window,
    // and 0.9 is 0.3 into that one.
    const Case cases[] = {
        {{0, 0.4, 0.45}, {"CLICK", "DOUBLE_CLICK", "DOUBLE_CLICK"}},
        {{0, 0.5}, {"CLICK", "DOUBLE_CLICK"}},
        {{0, 0.6, 0.9}, {"CLICK", "CLICK", "DOUBLE_CLICK"}},
        {{0, 0.1}, {"CLICK", "CLICK"}, false},
    };
    std::vector<std::vector<std::string>> received(std::size(cases));
    int start = 2;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Vec3 at{-6 + 4 * static_cast<float>(i), 0, 0};
        auto& go = world->createObject("E");
        go.transform().setPosition(at);
        go.addComponent<engine::BoxCollider2D>();
        auto& pointer = go.addComponent<MouseEventSystem>();
        pointer.hasDoubleClick = cases[i].hasDoubleClick;
        // The index is copied because the handler runs after the loop has ended; received already
        // has its full size, so its slots stay put.
        pointer.MouseEvent.add([&, i](engine::GameObject*, MouseEventType type) {
            if (type == MouseEventType::CLICK || type == MouseEventType::DOUBLE_CLICK)
                received[i].push_back(typeName(type));
        });
        // With start 2 and t 0.4 the offset is 16 frames: press on 17, release on 18. Rounding
        // keeps a quotient slightly below 16 from being cut to 15.
        for (double t : cases[i].clicks)
            script->tapWorld(start + static_cast<int>(std::lround(t / step)) - 1, at);  // clicks on the release
        // 60 frames are 1.5 seconds, longer than the 0.9 seconds of the longest case, so cases do
        // not run into each other.
        start += 60;
    }
    runScript();
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(received[i], cases[i].types) << "case " << i;
}

TEST(MouseState, TouchPhasesGiveButtonZero) {
    using engine::TouchPhase;
    using VimoUtils::Events::MouseState;
    struct Case {
        TouchPhase phase;
        bool down, up, pressed;
    };
    // Began counts as pressed as well as down, and Canceled gives the same flags as Ended, so an
    // interrupted touch still reads as a release.
    for (const Case& c : {Case{TouchPhase::Began, true, false, true}, Case{TouchPhase::Moved, false, false, true},
                          Case{TouchPhase::Stationary, false, false, true}, Case{TouchPhase::Ended, false, true, false},
                          Case{TouchPhase::Canceled, false, true, false}}) {
        engine::Touch touch{3, {12, 34}, {}, c.phase};
        const MouseState s = MouseState::CreateFromTouch(touch);
        EXPECT_EQ(s.Button0Down, c.down);
        EXPECT_EQ(s.Button0Up, c.up);
        EXPECT_EQ(s.Button0Pressed, c.pressed);
        EXPECT_TRUE(s.IsTouch);
        EXPECT_EQ(s.Position, (Vec3{12, 34, 0}));
    }
}

}  // namespace

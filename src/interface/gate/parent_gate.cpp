/*
 * Builds the gate's dialog from code and runs it from two inputs: update() measures how long the
 * target digit is held, and digit clicks report early releases and wrong answers. The wrong-answer
 * count and the lock-out live in the world's ParentGateLockout, so a gate opened during a lock-out
 * starts out locked. Both the right answer and Back end in close(), which hands the pointer back,
 * raises Closed and, after a right answer only, runs the stored action.
 */
#include "src/interface/gate/parent_gate.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "src/common/exceptions.h"
#include "src/interface/gate/parent_gate_lockout.h"
#include "src/interface/language/language_provider.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/menu/menu_pointer.h"

namespace VimoUtils::Interface::Gate {

namespace {

namespace build = engine::ui::build;
using engine::TextAnchor;
using engine::ui::RectTransform;

constexpr engine::Vec2 kReference{1280, 720};
constexpr engine::Color kDim{0, 0, 0, 0.7f};
constexpr engine::Color kDialog{0.12f, 0.16f, 0.28f, 1};
constexpr engine::Color kDigit{0.25f, 0.38f, 0.55f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kStatus{1, 0.85f, 0.45f, 1};
// An adult's fingertip on a phone covers about a tenth of the reference height.
constexpr float kDigitSide = 120;
constexpr float kDigitSpacing = 20;
// 10 digits make two rows of 5; build() relies on the two rows together filling every entry of
// buttons_.
constexpr int kDigitsPerRow = ParentGateQuestion::DIGITS / 2;
constexpr float kContentWidth = 880;

RectTransform& stack(RectTransform& element, bool vertical, float spacing) {
    engine::ui::LayoutGroup* group = nullptr;
    if (vertical) group = &element.gameObject().addComponent<engine::ui::VerticalLayoutGroup>();
    else
        group = &element.gameObject().addComponent<engine::ui::HorizontalLayoutGroup>();
    group->setSpacing(spacing);
    group->setChildAlignment(TextAnchor::MiddleCenter);
    group->setChildControlSize(false, false);
    group->setChildForceExpand(false, false);
    return element;
}

engine::ui::Text& line(RectTransform& parent, const std::string& name, float size, float height, engine::Color color) {
    engine::ui::Text& text = build::text(parent, name, "", size, {kContentWidth, height});
    text.setColor(color);
    text.setAlignment(TextAnchor::MiddleCenter);
    text.setWrapping(true);
    text.setRaycastTarget(false);
    return text;
}

engine::ui::Button& button(RectTransform& parent, const std::string& name, const std::string& label, engine::Vec2 size,
                           float fontSize) {
    engine::ui::Button& b = build::button(parent, name, label, size);
    if (auto* image = b.gameObject().getComponent<engine::ui::Image>()) image->setColor(kDigit);
    if (auto* text = b.gameObject().getComponentInChildren<engine::ui::Text>(true)) text->setFontSize(fontSize);
    return b;
}

const ILanguageTable& language() { return LanguageProvider::currentLanguage(); }

}  // namespace

ParentGate& ParentGate::Ask(engine::World& world, std::function<void()> onPassed) {
    if (ParentGate* open = Find(world)) return *open;
    RectTransform& root = build::overlayCanvas(world, OBJECT_NAME, kReference, 0.5f, SORTING_ORDER);
    build::ensureEventSystem(world);
    auto& gate = root.gameObject().addComponent<ParentGate>();
    gate.onPassed_ = std::move(onPassed);
    gate.build();
    navLog("Parent gate opened.");
    return gate;
}

ParentGate* ParentGate::Find(engine::World& world) { return world.findObjectOfType<ParentGate>(); }

// Every Ref member of the gate is remapped here, so a new one has to be added as well.
void ParentGate::remapReferences(const engine::ReferenceMap& map) {
    for (auto& b : buttons_) map.remap(b);
    map.remap(digitRows_);
    map.remap(back_);
    map.remap(questionText_);
    map.remap(statusText_);
}

// Looks up by the digit shown, not by position: with order[0] == 7, digit 7 gives buttons_[0]. The
// result holds only until the next newQuestion() reshuffles.
engine::ui::Button& ParentGate::digitButton(int digit) const {
    for (std::size_t i = 0; i < question_.order.size(); ++i)
        if (question_.order[i] == digit) return *buttons_[i];
    throw ArgumentException("The parent gate has no such digit.", "digit");
}

void ParentGate::build() {
    auto* root = gameObject().getComponent<RectTransform>();
    // The dim layer takes every tap that misses the dialog, so nothing behind it reacts.
    build::image(*root, "Dim", kDim).rectTransform().stretchToParent();
    RectTransform& dialog = stack(build::image(*root, "Dialog", kDialog, {960, 620}).rectTransform(), true, 12);
    line(dialog, "Title", 28, 40, kStatus).setText(language().getText("PARENT_GATE_TITLE"));
    questionText_.reset(&line(dialog, "Question", 34, 84, kWhite));

    // 5 * 120 + 4 * 20 = 680, which fits inside the content width of 880.
    const float rowWidth = kDigitsPerRow * kDigitSide + (kDigitsPerRow - 1) * kDigitSpacing;
    RectTransform& rows =
        stack(build::element(dialog, "Digits", {rowWidth, 2 * kDigitSide + kDigitSpacing}), true, kDigitSpacing);
    digitRows_.reset(&rows);
    for (int r = 0; r < 2; ++r) {
        RectTransform& row = stack(build::element(rows, "Row", {rowWidth, kDigitSide}), false, kDigitSpacing);
        for (int c = 0; c < kDigitsPerRow; ++c) {
            // Row 1, column 2 is position 7.
            const int position = r * kDigitsPerRow + c;
            engine::ui::Button& digit = button(row, "Digit", "", {kDigitSide, kDigitSide}, 64);
            buttons_[position].reset(&digit);
            // Captures the position and reads the digit at click time, because newQuestion()
            // changes the order and relabels the buttons without adding listeners again. A
            // captured digit would be stale after the first new question.
            listen(digit.onClick, [this, position] { digitClicked(question_.order[position]); });
        }
    }
    statusText_.reset(&line(dialog, "Status", 26, 40, kStatus));
    back_.reset(&button(dialog, "BackButton", language().getText("PARENT_GATE_BACK"), {240, 80}, 30));
    listen(back_->onClick, [this] { cancel(); });

    auto& pointer = MenuPointer::get();
    // An unset capturesEvents counts as on. The state has to be read before the next line switches
    // the pointer off, since close() restores it.
    pointerWasOn_ = pointer.capturesEvents ? pointer.capturesEvents() : true;
    pointer.setCaptureEvents(false);
    newQuestion();
    // Shows a lock-out that is still running at once, so its digits don't appear first.
    update();
}

// Draws a new order and target, relabels the existing buttons and drops the hold time gathered so
// far. The status line is left alone, so callers set it themselves.
void ParentGate::newQuestion() {
    question_ = ParentGateQuestion::draw();
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (auto* label = buttons_[i]->gameObject().getComponentInChildren<engine::ui::Text>(true))
            label->setText(std::to_string(question_.order[i]));
    questionText_->setText(question_.text(language()));
    held_ = 0;
}

void ParentGate::showLocked(int seconds) {
    // Entering the lock-out happens once; later frames only refresh the countdown.
    if (!locked_) {
        locked_ = true;
        digitRows_->gameObject().setActive(false);
        statusText_->setText("");
    }
    // Called every frame while locked, but the text is rewritten only when the whole second
    // changes.
    if (seconds == lockSecondsShown_) return;
    lockSecondsShown_ = seconds;
    questionText_->setText(gateText(language(), "PARENT_GATE_LOCKED", std::to_string(seconds)));
}

void ParentGate::update() {
    if (closed_) return;
    if (const double left = ParentGateLockout::of(world()).secondsLeft(); left > 0) {
        // Rounded up, so 29.2 seconds show as 30 and the last 0.3 as 1; 0 is never shown while the
        // gate is locked.
        showLocked(static_cast<int>(std::ceil(left)));
        return;
    }
    // First frame after the lock-out ends. The countdown replaced the question's text, so a new
    // question is drawn, and -1 matches no countdown value, which makes the next lock-out write
    // its text again.
    if (locked_) {
        locked_ = false;
        lockSecondsShown_ = -1;
        digitRows_->gameObject().setActive(true);
        newQuestion();
    }
    // The hold must be unbroken: letting go after 2.9 seconds starts again from 0.
    if (!digitButton(question_.target).pressed()) {
        held_ = 0;
        return;
    }
    held_ += world().time().deltaTime;
    if (held_ >= HOLD_SECONDS) {
        // Clears the wrong answers, which would otherwise carry over to the next gate.
        ParentGateLockout::of(world()).rightAnswer();
        close(true);
    }
}

// A full hold closes the gate from update(), so the click that follows its release is ignored
// here. A click on the target therefore means a short hold, which costs no try.
void ParentGate::digitClicked(int digit) {
    if (closed_ || locked_) return;
    if (digit == question_.target) {
        // Let go too early: no answer yet.
        statusText_->setText(language().getText("PARENT_GATE_HOLD_LONGER"));
        return;
    }
    auto& lockout = ParentGateLockout::of(world());
    if (lockout.wrongAnswer()) {
        // The gate stays open on its lock-out, so the parent sees at once why and for how long.
        navLog("Parent gate: too many wrong answers, locked.");
        // Shows the lock-out right away instead of on the next frame.
        update();
        return;
    }
    // A new order and target after each wrong answer keep a child from finding the digit by trying
    // the rest in turn. After the first mistake the status shows 3 - 1 = 2 tries left.
    newQuestion();
    statusText_->setText(gateText(language(), "PARENT_GATE_WRONG", std::to_string(lockout.triesLeft())));
}

// closed_ is set before anything else, so a second call, even from a Closed listener or the
// action, neither raises the event again nor restores the pointer twice.
void ParentGate::close(bool passed) {
    if (closed_) return;
    closed_ = true;
    navLog(passed ? "Parent gate passed." : "Parent gate closed without the answer.");
    // Inactive at once, so a request in this same frame opens a fresh gate.
    gameObject().setActive(false);
    world().destroy(gameObject());
    // The pointer comes back before the action, which may open a panel that switches it off again.
    MenuPointer::get().setCaptureEvents(pointerWasOn_);
    Closed.raise(passed);
    if (passed && onPassed_) {
        // Moved into a local, so the callable doesn't sit in the closing gate while it runs.
        auto action = std::move(onPassed_);
        action();
    }
}

}  // namespace VimoUtils::Interface::Gate

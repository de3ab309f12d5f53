#pragma once
// The parent gate: a small modal question over whatever scene is showing, which a reader answers
// and a young child does not (hold the named number for three seconds among the shuffled digits).
// It builds itself from code, keeps the scene's pointer off while it is open and destroys itself
// when it closes. The third wrong answer locks it at once, with the seconds left shown (see ParentGateLockout).
//   ParentGate::Ask(world, [] { quit(); });
#include <array>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "src/interface/gate/parent_gate_question.h"

namespace engine {
class World;
}
namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace VimoUtils::Interface::Gate {

class ParentGate : public engine::Component {
public:
    // The question's text says "trei secunde".
    static constexpr double HOLD_SECONDS = 3;
    static constexpr int SORTING_ORDER = 32000;
    static constexpr const char* OBJECT_NAME = "ParentGate";

    // Opens the gate; `onPassed` runs after the right answer, once the gate has closed. While a gate is
    // open it stays the one, and the new request is dropped: one question at a time.
    static ParentGate& Ask(engine::World& world, std::function<void()> onPassed);
    // The open gate, or null.
    static ParentGate* Find(engine::World& world);

    // Raised once when the gate closes: true after the right answer.
    engine::Event<bool> Closed;

    const ParentGateQuestion& question() const { return question_; }
    // Locked after too many wrong answers: the digits are hidden and only Back is offered.
    bool lockedOut() const { return locked_; }
    engine::ui::Button& digitButton(int digit) const;
    engine::ui::Button& backButton() const { return *back_; }
    engine::ui::Text& questionText() const { return *questionText_; }
    engine::ui::Text& statusText() const { return *statusText_; }
    // Closes without an answer.
    void cancel() { close(false); }

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void update() override;

private:
    void build();
    void newQuestion();
    void showLocked(int seconds);
    void digitClicked(int digit);
    void close(bool passed);

    std::function<void()> onPassed_;
    ParentGateQuestion question_;
    // Button of each position in the shuffled order.
    std::array<engine::Ref<engine::ui::Button>, ParentGateQuestion::DIGITS> buttons_;
    engine::Ref<engine::ui::RectTransform> digitRows_;
    engine::Ref<engine::ui::Button> back_;
    engine::Ref<engine::ui::Text> questionText_, statusText_;
    double held_ = 0;
    bool locked_ = false;
    int lockSecondsShown_ = -1;
    bool closed_ = false;
    bool pointerWasOn_ = true;
};

}  // namespace VimoUtils::Interface::Gate

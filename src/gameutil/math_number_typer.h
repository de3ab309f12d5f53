#pragma once
// A number typed on a MathKeyboard, shown left to right on digit pictures (one object sequence per
// position: child d shows digit d, child NoValueIndex an empty position), with a caret per position.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/gameutil/math_key_type.h"

namespace VimoUtils::Visual {
class ObjectSequence;
}

namespace VimoUtils::MathUtil {

class Blinker;
class MathKeyboard;

class MathNumberTyper : public engine::Component {
public:
    // Read from the positions: trailing empty ones are skipped, the last filled one is the units.
    int Value() const { return computeValue(); }
    // Every position empty and the typing back at the start (the caret is left as it is).
    void Clear();
    // Digits fill the next position, delete empties the last filled one; other keys are ignored.
    void Keyboard_MathKeyPressed(MathKeyType keyType, int keyValue, engine::GameObject* key);
    // Only the caret of the next position blinks, and none while `canType` is off.
    void showCarret();

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<MathKeyboard> keyboard;
    bool useBlinkers = false;
    std::vector<engine::Ref<Blinker>> carretBlinkers;
    std::vector<engine::Ref<Visual::ObjectSequence>> digits;
    int NoValueIndex = 10;
    bool canType = true;
    int value = 0;
    int currentTypingIndex = 0;

protected:
    void start() override;

private:
    void setPosition(int index, int child);
    int computeValue() const;
    int positionCount() const { return static_cast<int>(digits.size()); }
};

}  // namespace VimoUtils::MathUtil

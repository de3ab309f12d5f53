#pragma once
// A multi-digit number made of digit sequences, most significant first.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "src/visual/object_sequence.h"

namespace VimoUtils::Visual {

class ObjectSequenceNumberDisplay : public engine::Component {
public:
    virtual void setNumber(int number);

    void remapReferences(const engine::ReferenceMap& map) override;

    bool AutoHideZero = true;  // hide leading zeros
    std::vector<engine::Ref<ObjectSequence>> numbers;
    // The digit shown by child 0 of a digit sequence.
    int spritesStartFrom = 0;
    // Drawn in the next frame when changed.
    int currentNumber = 0;
    // Draws currentNumber once in the next frame, changed or not.
    bool reDraw = true;

protected:
    void update() override;

private:
    bool refuse(int number) const;
    std::uint32_t childIndexOf(int digit) const;

    int oldCurrentNumber = 0;
    // A refused number is reported once, not again every frame.
    std::optional<int> refusedNumber;
};

}  // namespace VimoUtils::Visual

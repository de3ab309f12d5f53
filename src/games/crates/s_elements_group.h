#pragma once
// The pictures of one letter; the travelling picture shows one group and one picture of it.
#include <vector>

#include "engine/core/game_object.h"
#include "src/games/crates/s_letter.h"
#include "src/visual/object_sequence.h"

class S_ElementsGroup : public VimoUtils::Visual::ObjectSequence {
public:
    std::vector<S_Letter*> ElementGroupLetters() const {
        std::vector<S_Letter*> letters;
        for (const auto& child : children)
            if (child)
                if (auto* letter = child->getComponent<S_Letter>()) letters.push_back(letter);
        return letters;
    }
};

#pragma once
// A scene-wide holder of one randomizer over `min` .. `max`, for content that wants numbers drawn
// without repeats; the soccer game itself draws with its own randomizers.
#include <optional>

#include "engine/core/component.h"
#include "src/gameutil/randomizer.h"

class SoccerRandomnes : public engine::Component {
public:
    // The holder of the current scene, or null.
    static SoccerRandomnes* Instance();

    int GetRandomNumber();
    void ResetRandomnes();

    int min = 0;  // editor-set
    int max = 0;  // editor-set
    int lastBlock = 0;
    bool hasNumbersLeft = true;

protected:
    void awake() override;
    void onDestroy() override;

private:
    VimoUtils::GameUtil::Randomizer& randomizer();

    std::optional<VimoUtils::GameUtil::Randomizer> randomizer_;
};

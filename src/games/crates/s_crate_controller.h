#pragma once
// The five crates: gives them a new arrangement of the letters for every picture and keeps at most
// one door open.
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

class S_Crate;

class S_CrateController : public engine::Component {
public:
    // Every crate shows another letter; one shows `_requiredLetterIndex` and one the picture's letter.
    void LayoutCrates(int pictureLetterIndex);
    void CrateClick(S_Crate* crate, bool open);
    // The crates no longer report taps to this controller.
    void UnsubscribeCrates();

    const std::vector<engine::Ref<S_Crate>>& Crates() const { return _crates; }

    void remapReferences(const engine::ReferenceMap& map) override;

    std::vector<engine::Ref<S_Crate>> _crates;  // editor-set: the five crates
    int _requiredLetterIndex = 4;               // "s": a letter one crate always shows

    engine::Event<> OnElementSpawn, OnCrateClickEvent, OnGameDone;
    engine::Event<bool> OnTargetPathComplete;

private:
    std::vector<std::pair<engine::Ref<S_Crate>, engine::EventToken>> crateTokens_;
};

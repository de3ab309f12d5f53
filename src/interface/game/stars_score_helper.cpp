/*
 * Creates the default getter on first use, lets callers replace or drop it, and puts getter and
 * last score back to their starting state through a ProcessReset.
 */
#include "src/interface/game/stars_score_helper.h"

#include "engine/core/process_reset.h"
#include "src/interface/game/default_stars_score_geter.h"

namespace VimoUtils::Interface {

IStarsScoreGeter& StarsScoreHelper::iGeter() {
    if (!geter_) geter_ = std::make_shared<DefaultStarsScoreGeter>();
    return *geter_;
}

// A null pointer works like ResetScoreGeter: the next iGeter call creates the default again.
void StarsScoreHelper::setIGeter(std::shared_ptr<IStarsScoreGeter> geter) { geter_ = std::move(geter); }

void StarsScoreHelper::ResetScoreGeter() { geter_.reset(); }

namespace {
const engine::ProcessReset resetForNextRun([] {
    StarsScoreHelper::LastScore = 0;
    StarsScoreHelper::ResetScoreGeter();
});
}  // namespace

}  // namespace VimoUtils::Interface

#pragma once
// Says what a choice is when the pointer comes onto it (a finger sliding over it, or its first tap), for
// children who cannot read yet: once per visit, and not again while the name is still being said. Works
// on sprite objects (their pointer events) and on UI elements (the UI event system's hover).
#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

namespace VimoUtils::Sound {
class AudibleSound;
class SoundClip;
}  // namespace VimoUtils::Sound

namespace VimoUtils::Interface {

class SpokenLabel : public engine::Component, public engine::ui::PointerHoverHandler {
public:
    // Played on the voice layer; without one the label is silent.
    std::optional<engine::AudioClip> clip;

    void onPointerEnter() override { arrive(); }
    void onPointerExit() override { visiting = false; }
    bool speaking() const;
    // Says the clip now, hushing any other label (a panel that opens says what it shows).
    void say();

protected:
    void start() override;

private:
    void arrive();
    void hushOthers();

    std::shared_ptr<Sound::SoundClip> registration;
    std::shared_ptr<Sound::AudibleSound> saying;
    bool visiting = false;
};

}  // namespace VimoUtils::Interface

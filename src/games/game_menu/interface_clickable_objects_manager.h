#pragma once
// The game menu's sounds (greeting, hover and tap; a background clip is only registered) and the
// entrance of its buttons. Hover and tap sounds keep quiet while the greeting plays, and otherwise
// silence everything else but the button's own spoken name.
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/tween/easing.h"
#include "src/games/game_menu/occurrence_type.h"

namespace engine {
class GameObject;
}
namespace VimoUtils::Sound {
class SoundClip;
class SoundManager;
}  // namespace VimoUtils::Sound
class InterfaceClickableButton;

class InterfaceClickableObjectsManager : public engine::Component {
public:
    void OnClickableButtonClickEvent(engine::GameObject* target);
    void OnClickableButtonEnterEvent(engine::GameObject* target);
    void PlaySound(const engine::AudioClip& soundCLip);
    bool greetingPlays() const;

    std::vector<InterfaceClickableButton*> clickableButtons;
    std::vector<engine::GameObject*> hoverableBottomButtons;

    std::optional<engine::AudioClip> enterFXClip, clickFXClip, backgroundClip, onLoadClip;
    float backgroundVolume = 1, buttonMouseEnterVolume = 1, onLoadSoundclipVolume = 1;

    // Hover settings the menu keeps for its scenes; nothing reads them.
    float defaultY_position = 0, hoverY_position = 0, hoverAnimationSpeed = 0;
    engine::Ease hoverEaseType = engine::Ease::Linear;
    float rotation = 0, rotationSpeed = 0.1f, overScale = 1.1f, scaleSpeed = 1;

    engine::Ease easeType = engine::Ease::Linear;
    float scaleValue = 1, scaleDuration = 1, fadeValue = 1, fadeDuration = 1;
    float delay = 0.5f;
    OccurrenceType occurrenceType = OccurrenceType::NONE;

    std::shared_ptr<VimoUtils::Sound::SoundManager> sManager;
    std::shared_ptr<VimoUtils::Sound::SoundClip> enterFXSoundclip, clickFXSoundclip, backgroundSoundclip,
        onLoadSoundclip;

protected:
    void start() override;

private:
    engine::Routine enter();
    void registerSounds();
    void playQuietly(const std::shared_ptr<VimoUtils::Sound::SoundClip>& clip, engine::GameObject* target);
};

#include "src/sound_players/spoken_label.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/events/pointer_subscription.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_layer.h"
#include "src/sound/sound_manager.h"

namespace VimoUtils::Interface {

using Events::MouseEventType;
using Sound::SoundManager;

void SpokenLabel::start() {
    if (!gameObject().getComponent<engine::Collider2D>()) return;  // a UI element: hover comes from the UI
    // Hover events arrive only while some scene asks for them; a finger sliding onto a tile is one.
    Events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
    Events::listenToPointer(*this, &gameObject(), [this](engine::GameObject*, MouseEventType type) {
        // Without hover events the press is the first thing heard of the pointer.
        if (type == MouseEventType::ENTER || type == MouseEventType::DOWN) arrive();
        if (type == MouseEventType::EXIT) visiting = false;
    });
}

bool SpokenLabel::speaking() const { return saying && saying->isPlaying(); }

void SpokenLabel::arrive() {
    if (visiting) return;
    visiting = true;
    if (!speaking()) say();
}

void SpokenLabel::say() {
    if (!clip) return;
    auto manager = SoundManager::getInstance();
    auto voice = manager->getLayerByName(SoundManager::VOICE);
    // A game may have rebuilt the manager since the last time: register on the layer that plays now.
    if (!registration || registration->ParentLayer() != voice) registration = manager->addSound(*clip, voice);
    hushOthers();
    saying = manager->Play(registration, manager->defaultPlayerObject(), true);  // its idle player again
}

// A finger sweeping over several choices hears the one it is on, not a chorus.
void SpokenLabel::hushOthers() {
    for (SpokenLabel* other : world().findObjectsOfType<SpokenLabel>())
        if (other != this && other->speaking()) {
            other->saying->Stop();
            other->saying.reset();
        }
}

}  // namespace VimoUtils::Interface

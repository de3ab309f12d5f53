/*
 * Runs a list of clips as a chain in which the completion of one sound starts the next. Play,
 * PlayNext and stopAndGoto lead to playFromCurrent, which starts the first playable clip from the
 * current index and subscribes to its completion. HandleSoundComplete then advances the index and
 * calls playFromCurrent again, or reports the end. The _isPlaying flag gates that step, so a
 * paused or stopped playlist does not move on.
 */
#include "src/sound/sound_playlist.h"

#include <string>

#include "src/common/exceptions.h"
#include "src/common/logging/vimo_logger.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"
#include "src/sound/sound_manager_event_proccessor.h"

namespace VimoUtils::Sound {

using Logger = Common::Logging::VIMOLogger;

SoundPlaylist::SoundPlaylist(std::vector<std::shared_ptr<SoundClip>> sounds, engine::Ref<engine::GameObject> target)
    : sounds(std::move(sounds)) {
    // Without a target the reference stays empty, and playFromCurrent then passes an empty object
    // to the manager.
    if (target) proccessor = &target->getOrAddComponent<SoundManagerEventProccessor>();
}

SoundPlaylist::~SoundPlaylist() { unsubscribe(); }

double SoundPlaylist::totalLength() const {
    double total = 0;
    for (const auto& clip : sounds)
        if (clip) total += clip->Length();
    return total;
}

void SoundPlaylist::Play() {
    if (sounds.empty()) return;
    _currentSoundIndex = 0;
    _isPlaying = true;
    PlayNext();
}

void SoundPlaylist::PlayNext() { playFromCurrent(); }

bool SoundPlaylist::playFromCurrent() {
    if (sounds.empty()) return false;
    _isPlaying = true;
    engine::Ref<engine::GameObject> playOn;
    if (auto* p = proccessor.get()) playOn = &p->gameObject();
    const int count = static_cast<int>(sounds.size());
    for (; _currentSoundIndex < count; ++_currentSoundIndex) {
        // Must come before _currentSound is replaced, because the token belongs to the old sound
        // and could not be removed through the new one.
        unsubscribe();
        _currentSound = SoundManager::getInstance()->Play(sounds[_currentSoundIndex], playOn, false);
        if (_currentSound) {
            subscribe();
            return true;
        }
        Logger::LogWarning("Playlist clip " + std::to_string(_currentSoundIndex) + " cannot play, skipping it.");
    }
    // Nothing left that plays: the playlist has run out, as after its last clip.
    _currentSoundIndex = count - 1;
    // Cleared before the event, so handlers see a playlist at rest on its last index. With three
    // clips of which 1 and 2 cannot play, a start at 1 runs the index to 3, sets it back to 2 and
    // completes once.
    _isPlaying = false;
    PlaylistComplete.raise(*this);
    return false;
}

void SoundPlaylist::subscribe() {
    completionToken =
        _currentSound->SoundComplete.add(lifeGuard, [this](AudibleSound& sound) { HandleSoundComplete(sound); });
}

void SoundPlaylist::unsubscribe() {
    if (_currentSound && completionToken) _currentSound->SoundComplete.remove(completionToken);
    completionToken = 0;
}

void SoundPlaylist::HandleSoundComplete(AudibleSound& sound) {
    // An earlier clip's sound may be replayed by someone else; only the current one moves the playlist.
    if (!_isPlaying || &sound != _currentSound.get()) return;
    if (_currentSoundIndex + 1 < static_cast<int>(sounds.size())) {
        ++_currentSoundIndex;
        // A jump is reported only when a clip has started; otherwise playFromCurrent has already
        // raised PlaylistComplete.
        if (playFromCurrent()) PlaylistJump.raise(*this);
    } else {
        _isPlaying = false;
        PlaylistComplete.raise(*this);
    }
}

void SoundPlaylist::stopAndGoto(int soundIndexInPlaylist) {
    const int count = static_cast<int>(sounds.size());
    if (soundIndexInPlaylist < 0 || soundIndexInPlaylist >= count)
        throw IndexOutOfRangeException("Index " + std::to_string(soundIndexInPlaylist) +
                                       " is out of range. Max index is: " + std::to_string(count - 1));
    // Comes after the range check, so a bad index leaves the current sound running.
    StopCurrent();
    _currentSoundIndex = soundIndexInPlaylist;
    if (playFromCurrent()) PlaylistJump.raise(*this);
}

void SoundPlaylist::StopCurrent() {
    _isPlaying = false;
    if (_currentSound) _currentSound->Stop();
}

void SoundPlaylist::Stop() {
    _isPlaying = false;
    if (!_currentSound) return;
    unsubscribe();
    _currentSound->Stop();
}

void SoundPlaylist::PausePlaylist(bool pauseCurrent) {
    // A sound left running may finish during the pause; HandleSoundComplete ignores that, and the
    // index stays on its clip.
    if (pauseCurrent && _currentSound) _currentSound->Pause(false);
    _isPlaying = false;
}

void SoundPlaylist::UnPausePlayList(bool unPauseCurrentSound) {
    _isPlaying = true;
    if (unPauseCurrentSound && _currentSound) _currentSound->Play();
}

}  // namespace VimoUtils::Sound

#pragma once
// Plays registered clips one after the other on one object, reporting each move to another clip and
// the end of the last one. Idle, playing, or paused (not playing, with a current sound).
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace VimoUtils::Sound {

class AudibleSound;
class SoundClip;
class SoundManagerEventProccessor;

class SoundPlaylist {
public:
    using PlaylistDelegate = engine::Event<SoundPlaylist&>::Handler;

    // Takes the sound processor of `target`, adding one when it has none; the clips play on that object.
    SoundPlaylist(std::vector<std::shared_ptr<SoundClip>> sounds, engine::Ref<engine::GameObject> target);
    ~SoundPlaylist();
    SoundPlaylist(const SoundPlaylist&) = delete;
    SoundPlaylist& operator=(const SoundPlaylist&) = delete;

    engine::Event<SoundPlaylist&> PlaylistComplete;
    engine::Event<SoundPlaylist&> PlaylistJump;

    bool isPlaying() const { return _isPlaying; }
    int currentSoundIndex() const { return _currentSoundIndex; }
    // Seconds.
    double totalLength() const;
    const std::shared_ptr<AudibleSound>& currentSound() const { return _currentSound; }

    // From the first clip. An empty playlist does nothing.
    void Play();
    // Plays the clip at the current index; a clip that cannot play is skipped with a warning.
    void PlayNext();
    // Throws IndexOutOfRangeException for an index outside the clips, leaving the playlist as it was.
    void stopAndGoto(int soundIndexInPlaylist);
    // The current sound stops; it does not complete, so the playlist stays where it is.
    void StopCurrent();
    // Ends the playlist without completing.
    void Stop();
    void PausePlaylist(bool pauseCurrent);
    void UnPausePlayList(bool unPauseCurrentSound);

    engine::Ref<SoundManagerEventProccessor> proccessor;
    std::vector<std::shared_ptr<SoundClip>> sounds;

private:
    // False when no clip from the current index on could play; the playlist has then completed.
    bool playFromCurrent();
    void subscribe();
    void unsubscribe();
    void HandleSoundComplete(AudibleSound& sound);

    bool _isPlaying = false;
    std::shared_ptr<AudibleSound> _currentSound;
    int _currentSoundIndex = 0;
    engine::EventToken completionToken = 0;
    // Handlers subscribed on sounds stop once the playlist is gone.
    std::shared_ptr<const int> lifeGuard = std::make_shared<const int>(0);
};

}  // namespace VimoUtils::Sound

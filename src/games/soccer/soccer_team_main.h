#pragma once
// The soccer game's controller: one pitch after another (copies of the pitch template), the camera
// panning to each, the sounds, the hearts and the end after `toAsk` + 1 pitches.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/interface/game/product_main_game_script.h"

class Soccer_TeamController;

class Soccer_TeamMain : public Scripts::Interface::MainGameScript {
public:
    static constexpr float kCameraDepth = -10;
    static constexpr float kPanSeconds = 2;

    void LoadTeam();
    void OnTeamSideSelect(bool goodTeam);
    void OnPlayerClick();
    void MatchDone(bool good, int status);
    void TakeLife();
    void ExecuteKill();

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VimoUtils::GameUtil::LifeHUD> lifeHud;  // editor-set
    engine::AudioClip clickClip, goodClip, badClip;     // editor-set
    std::vector<engine::Vec3> _positions;               // editor-set: pitches 2, 3, ...
    engine::Ref<engine::GameObject> _cam;               // editor-set: the camera's object
    engine::Ref<Soccer_TeamController> teamController;  // editor-set, inactive template
    int asked = 0;
    int toAsk = 2;  // editor-set
    engine::Vec3 _position{};
    int teamCount = -1;
    engine::Ref<Soccer_TeamController> _lastTeam, _teamController;

    std::shared_ptr<VimoUtils::Sound::SoundManager> _sManager;
    std::shared_ptr<VimoUtils::Sound::SoundClip> clickSoundclip, goodSoundclip, badSoundclip;

protected:
    void start() override;
};

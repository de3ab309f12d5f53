#pragma once
// The loading screen of one move: fades in over the old scene with pointer events off, stays while
// the next scene loads and prepares itself, fades out over it and destroys itself.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "src/interface/iloading_screen.h"

namespace VimoUtils::Interface {

class LoadingScreen : public engine::Component, public ILoadingScreen {
public:
    LoadingScreen() = default;
    LoadingScreen(const LoadingScreen&) = default;

    engine::EventToken addFadeDone(FadeDoneHandler handler) override { return FadeDone.add(std::move(handler)); }
    void removeFadeDone(engine::EventToken token) override { FadeDone.remove(token); }
    void startFadeIn() override;
    void startFadeOut(std::shared_ptr<engine::SceneLoadOperation> op) override;
    void ShowLoadingText() override;
    float getDuration() const override { return duration; }
    // false makes everything transparent again, likewise without fading or an event.
    void forceVisible(bool visible) override;
    void CleanupTweens() override;

    engine::TextMesh* textMesh() const { return _textMesh.get(); }

    void remapReferences(const engine::ReferenceMap& map) override;

    // Seconds of one fade.
    float duration = 0.5f;
    // Editor-set: the background (required), the figures, an optional animated figure with a sprite renderer.
    engine::Ref<engine::SpriteRenderer> bg;
    std::vector<engine::Ref<engine::SpriteRenderer>> characters;
    engine::Ref<engine::GameObject> animObject;

protected:
    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    // The fade step: every part tweens towards the colour; the background's tween ends the fade.
    void SetColor(float r, float g, float b, float a);
    void fadeFinished(bool fadedIn);
    // Kills without completing.
    void killFadeTweens();
    engine::Routine FadeOut(std::shared_ptr<engine::SceneLoadOperation> op);
    engine::SpriteRenderer* animSprite() const;
    // Every sprite the fades colour, in a fixed order: characters, animated figure, background.
    std::vector<engine::SpriteRenderer*> fadedSprites() const;

    engine::Ref<engine::TextMesh> _textMesh;
    engine::Event<ILoadingScreen&, int> FadeDone;
};

}  // namespace VimoUtils::Interface

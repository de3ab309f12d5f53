/*
 * Fades a group of sprites and a text line together and reports each finished fade through
 * FadeDone, with 1 for in and 0 for out. Both directions go through SetColor, where one tween
 * carries the completion to fadeFinished. The fade out first waits for the scene load and the
 * scene's init monitor, and its end destroys the screen's object. ShowLoadingText leaves its text
 * clear, so it belongs before startFadeIn, which then fades the text in with the rest.
 */
#include "src/interface/loading/loading_screen.h"

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/color_tweens.h"
#include "engine/tween/tweens.h"
#include "src/interface/loading/pointer_capture_seam.h"
#include "src/interface/loading_text/loading_screen_text_config.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/navigation/scene_init_monitor.h"
#include "src/interface/scene_names.h"
#include "src/interface/startup_services.h"

namespace VimoUtils::Interface {

namespace {
constexpr engine::Color kOpaqueWhite{1, 1, 1, 1};
constexpr engine::Color kClearWhite{1, 1, 1, 0};
}  // namespace

// Each reference to a part passes through here; a new Ref field needs its own line, or a copied
// screen would keep pointing at the source's part.
void LoadingScreen::remapReferences(const engine::ReferenceMap& map) {
    map.remap(bg);
    for (auto& c : characters) map.remap(c);
    map.remap(animObject);
    map.remap(_textMesh);
}

engine::SpriteRenderer* LoadingScreen::animSprite() const {
    engine::GameObject* figure = animObject.get();
    return figure ? figure->getComponent<engine::SpriteRenderer>() : nullptr;
}

// Parts that are unset or gone are left out, so callers can use each pointer without a check.
std::vector<engine::SpriteRenderer*> LoadingScreen::fadedSprites() const {
    std::vector<engine::SpriteRenderer*> out;
    for (const auto& c : characters)
        if (engine::SpriteRenderer* s = c.get()) out.push_back(s);
    if (engine::SpriteRenderer* s = animSprite()) out.push_back(s);
    if (engine::SpriteRenderer* s = bg.get()) out.push_back(s);
    return out;
}

void LoadingScreen::awake() {
    for (engine::SpriteRenderer* s : fadedSprites()) s->setColor(kClearWhite);
    if (!bg) navError("LoadingScreen has no background sprite; its fades run on a timer only.");
    // It must outlive the scene it covers.
    world().keepAcrossScenes(gameObject());
}

// Follows the main camera in x and y with z held at 0: a camera at (3, -2, -10) puts the screen at
// (3, -2, 0).
void LoadingScreen::lateUpdate() {
    if (engine::Camera* camera = engine::Camera::main(world())) {
        engine::Vec3 at = camera->transform().position();
        transform().setPosition({at.x, at.y, 0});
    }
}

void LoadingScreen::onDestroy() { CleanupTweens(); }

void LoadingScreen::startFadeIn() {
    // Pointer events stay off from here until fadeFinished may switch them on after the fade out.
    PointerCaptureSeam::set(false);
    SetColor(1, 1, 1, 1);
}

void LoadingScreen::startFadeOut(std::shared_ptr<engine::SceneLoadOperation> op) {
    startRoutine(FadeOut(std::move(op)));
}

// A null operation counts as a finished load, so the fade out then waits only for the frame and
// the monitor below.
engine::Routine LoadingScreen::FadeOut(std::shared_ptr<engine::SceneLoadOperation> op) {
    while (op && !op->isDone) co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    using Navigation::SceneInitMonitor;
    // Looked up only once the load is done; without a monitor, or with one already done, the fade
    // starts at once.
    if (SceneInitMonitor* monitor = SceneInitMonitor::Instance(); monitor && !monitor->IsInitDone())
        co_await monitor->WaitForInitDone(0);
    SetColor(1, 1, 1, 0);
}

void LoadingScreen::SetColor(float r, float g, float b, float a) {
    const engine::Color to{r, g, b, a};
    // A fade replaces the one before it, so an earlier fade can never report after this one.
    killFadeTweens();
    // Only the alpha is tweened, so the text keeps its configured colour while the sprites go to
    // the full target colour.
    if (engine::TextMesh* text = _textMesh.get())
        engine::tweens::alpha(*text, a, duration).setEase(engine::Ease::Linear);
    for (const auto& c : characters)
        if (engine::SpriteRenderer* s = c.get()) engine::tweens::color(*s, to, duration).setEase(engine::Ease::Linear);
    if (engine::SpriteRenderer* s = animSprite()) engine::tweens::color(*s, to, duration).setEase(engine::Ease::Linear);

    // Without a background, a timer of the same duration takes its place, so FadeDone is still
    // raised and the screen still destroyed.
    engine::TweenHandle last =
        bg ? engine::tweens::color(*bg, to, duration) : engine::tweens::value(*this, 0, 1, duration, [](float) {});
    // The target colour tells the direction: (1, 1, 1, 1) from startFadeIn gives true, (1, 1, 1,
    // 0) from FadeOut gives false.
    last.setEase(engine::Ease::Linear)
        .setOnComplete([self = engine::Ref<LoadingScreen>(this), fadedIn = to == kOpaqueWhite] {
            if (LoadingScreen* screen = self.get()) screen->fadeFinished(fadedIn);
        });
}

void LoadingScreen::fadeFinished(bool fadedIn) {
    if (fadedIn) {
        FadeDone.raise(*this, 1);
        return;
    }
    // The main menu manages the switch itself; with offline video storage it stays as the scene has it.
    bool inMainMenu = world().scenes().activeSceneName() == SceneNames::MAIN_MENU;
    if (!inMainMenu && !StartupServices::get().settings().offlineVideoStorage) PointerCaptureSeam::set(true);
    // Raised before the destroy, so handlers still receive a living screen.
    FadeDone.raise(*this, 0);
    world().destroy(gameObject());
}

void LoadingScreen::ShowLoadingText() {
    LoadingScreenTextConfig config = LoadingScreenTextConfig::GetConfig();
    engine::TextMesh* text = _textMesh.get();
    // A second call reuses the text object and only applies the configuration again.
    if (!text) {
        engine::GameObject& line = world().createObject("LoadingText", &transform());
        text = &line.addComponent<engine::TextMesh>();
        _textMesh.reset(text);
    }
    text->setSortingLayerName(bg ? bg->sortingLayerName() : "Default");
    text->setSortingOrder(config.SortingOrder);
    text->setAlignment(config.GetAlignment());
    // Starts clear whatever alpha the configuration holds; the fade in raises it to 1.
    text->setColor({config.TextColor.r, config.TextColor.g, config.TextColor.b, 0});
    text->setText(config.Text);
    text->setFontSize(static_cast<float>(config.FontSize));
    text->transform().setLocalPosition(config.Position);
    text->setRectSize({config.Width, config.Height});
}

void LoadingScreen::forceVisible(bool visible) {
    const engine::Color c = visible ? kOpaqueWhite : kClearWhite;
    // Covers every sprite renderer found below this object, including ones that are not among the
    // faded parts.
    for (engine::SpriteRenderer* s : gameObject().getComponentsInChildren<engine::SpriteRenderer>(true)) s->setColor(c);
    if (engine::TextMesh* text = _textMesh.get()) text->setColor(c);
}

void LoadingScreen::CleanupTweens() {
    navLog("Cleaning up tweens");
    killFadeTweens();
}

void LoadingScreen::killFadeTweens() {
    for (engine::SpriteRenderer* s : fadedSprites()) engine::tweens::kill(*s);
    if (engine::TextMesh* text = _textMesh.get()) engine::tweens::kill(*text);
    engine::tweens::kill(*this);  // the timer that stands in for a missing background
}

}  // namespace VimoUtils::Interface

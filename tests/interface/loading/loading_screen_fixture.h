#pragma once
// A headless world with a real loading screen template (background, two characters, an animated
// figure) handed to the navigator, and the pointer switch observed through its seam.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "src/interface/loading/loading_screen.h"
#include "src/interface/loading/pointer_capture_seam.h"
#include "tests/interface/support/interface_fixture.h"

namespace loadingtest {

class LoadingScreenFixture : public interfacetest::InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        VimoUtils::Interface::PointerCaptureSeam::setCaptureEvents = [this](bool on) {
            captureEvents = on;
            captureCalls.push_back(on);
        };
    }
    void TearDown() override {
        VimoUtils::Interface::PointerCaptureSeam::reset();
        InterfaceFixture::TearDown();
    }

    engine::SpriteRenderer& sprite(engine::GameObject& parent, const char* name) {
        auto& r = world->createObject(name, &parent.transform()).addComponent<engine::SpriteRenderer>();
        r.setSprite(engine::Sprite::whole(engine::Texture::white()));
        r.setSortingLayerName("Default");
        r.setColor({0.2f, 0.4f, 0.6f, 1});  // the awake must make every part invisible
        return r;
    }
    // The template stays inactive; the navigator copies it for each move.
    VimoUtils::Interface::LoadingScreen& buildTemplate() {
        auto& tmpl = world->createObject("LoadingScreenTemplate");
        tmpl.setActive(false);
        auto& screen = tmpl.addComponent<VimoUtils::Interface::LoadingScreen>();
        screen.bg.reset(&sprite(tmpl, "Background"));
        screen.characters = {&sprite(tmpl, "Left"), &sprite(tmpl, "Right")};
        screen.animObject.reset(&sprite(tmpl, "Figure").gameObject());
        return screen;
    }
    void installTemplate() {
        auto& screen = buildTemplate();
        navigator().setLoadingScreenTemplate<VimoUtils::Interface::LoadingScreen>(&screen.gameObject());
    }
    VimoUtils::Interface::LoadingScreen* screen() {
        return dynamic_cast<VimoUtils::Interface::LoadingScreen*>(navigator().loadingScreen());
    }
    // Alpha of every faded part: characters, figure, background.
    static std::vector<float> alphas(const VimoUtils::Interface::LoadingScreen& s) {
        std::vector<float> out;
        for (const auto& c : s.characters) out.push_back(c->color().a);
        out.push_back(s.animObject->getComponent<engine::SpriteRenderer>()->color().a);
        out.push_back(s.bg->color().a);
        return out;
    }
    std::size_t liveScreens() const {
        std::size_t n = 0;
        for (auto* s : world->findObjectsOfType<VimoUtils::Interface::LoadingScreen>(true))
            if (s->gameObject().activeSelf()) ++n;
        return n;
    }

    bool captureEvents = true;
    std::vector<bool> captureCalls;
};

}  // namespace loadingtest

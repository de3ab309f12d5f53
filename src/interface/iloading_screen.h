#pragma once
// The loading screen as the navigator drives it.
#include <functional>
#include <memory>

#include "engine/core/event.h"

namespace engine {
struct SceneLoadOperation;
}

namespace VimoUtils::Interface {

class ILoadingScreen {
public:
    // state 1: the screen now covers everything; 0: it has faded out and is gone.
    using FadeDoneHandler = std::function<void(ILoadingScreen& screen, int state)>;

    virtual ~ILoadingScreen() = default;

    virtual engine::EventToken addFadeDone(FadeDoneHandler handler) = 0;
    virtual void removeFadeDone(engine::EventToken token) = 0;
    virtual void startFadeIn() = 0;
    // Fades out once `op` is done and the new scene is ready.
    virtual void startFadeOut(std::shared_ptr<engine::SceneLoadOperation> op) = 0;
    virtual void ShowLoadingText() = 0;
    virtual float getDuration() const = 0;
    virtual void forceVisible(bool visible) = 0;
    virtual void CleanupTweens() = 0;
};

}  // namespace VimoUtils::Interface

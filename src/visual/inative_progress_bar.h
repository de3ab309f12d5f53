/*
 * Interface of a progress window that the platform helper hands out as a shared object: callers
 * push progress and text into it, and cancelling comes back through registered handlers.
 */
#pragma once
// A native progress window of a desktop platform.
#include <functional>
#include <string>

#include "engine/core/event.h"

namespace VimoUtils::Visual::Native::Helpers {

class INativeProgressBar {
public:
    virtual ~INativeProgressBar() = default;
    // Keep the returned token, as removeOnCancel needs it to take the handler off again.
    virtual engine::EventToken addOnCancel(std::function<void()> handler) = 0;
    virtual void removeOnCancel(engine::EventToken token) = 0;
    virtual bool IsShowing() const = 0;
    virtual void Show(const std::string& title, int total) = 0;
    virtual void UpdateProgress(int value) = 0;
    virtual void SetText(const std::string& text, int lineIndex) = 0;
    virtual void Close() = 0;
};

}  // namespace VimoUtils::Visual::Native::Helpers

/*
 * Stores size overrides per axis, index 0 for width and 1 for height, which layoutSizesOf reads
 * through min, preferred and flexible. The setters store through set(), which also touches the
 * layout version.
 */
#pragma once
// Overrides the sizes a layout group reads for this element; a negative value keeps the
// element's own. ignoreLayout takes it out of its parent's group.
#include "engine/core/component.h"

namespace engine::ui {

class LayoutElement : public Component {
public:
    float minWidth() const { return min_[0]; }
    float minHeight() const { return min_[1]; }
    float preferredWidth() const { return preferred_[0]; }
    float preferredHeight() const { return preferred_[1]; }
    float flexibleWidth() const { return flexible_[0]; }
    float flexibleHeight() const { return flexible_[1]; }
    void setMinWidth(float v) { set(min_[0], v); }
    void setMinHeight(float v) { set(min_[1], v); }
    void setPreferredWidth(float v) { set(preferred_[0], v); }
    void setPreferredHeight(float v) { set(preferred_[1], v); }
    void setFlexibleWidth(float v) { set(flexible_[0], v); }
    void setFlexibleHeight(float v) { set(flexible_[1], v); }
    bool ignoreLayout() const { return ignore_; }
    void setIgnoreLayout(bool i) { set(ignore_, i); }

    float min(int axis) const { return min_[axis]; }
    float preferred(int axis) const { return preferred_[axis]; }
    float flexible(int axis) const { return flexible_[axis]; }

protected:
    // Switching the component on or off changes the layout too, because the layout engine skips
    // disabled elements.
    void onEnable() override { touch(); }
    void onDisable() override { touch(); }

private:
    template <class T>
    void set(T& field, T v) {
        // Touches the version even when the value is unchanged.
        field = v;
        touch();
    }
    void touch();

    // Zero is a real override, since the engine tests for values of at least 0; -1 means none.
    float min_[2] = {-1, -1}, preferred_[2] = {-1, -1}, flexible_[2] = {-1, -1};
    bool ignore_ = false;
};

}  // namespace engine::ui

#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider (left to
// right). The fill stretches to the value; the handle sits at it.
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public DragHandler {
public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool w);
    float value() const { return value_; }
    // Clamped (and rounded for whole numbers); raises onValueChanged when it changes.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float n) { setValue(min_ + (max_ - min_) * n); }
    Event<float> onValueChanged;

    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(RectTransform* r);

    void onPointerDown(const PointerEventData& e) override;
    bool dragsImmediately() const override { return true; }
    void onDrag(const PointerEventData& e) override;
    void remapReferences(const ReferenceMap& map) override;

protected:
    void start() override;

private:
    float constrain(float v) const;
    void set(float v, bool notify);
    void updateVisuals();
    void setFromScreen(Vec2 screen);

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Ref<RectTransform> fill_, handle_;
};

}  // namespace engine::ui

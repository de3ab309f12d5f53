/*
 * Assembles UI elements from game objects and components, so that one call gives the caller a
 * whole widget, placed and wired. An overlay canvas supplies the root rectangle, and the other
 * element builders hang their objects below the parent they are given. The bare rectangle comes
 * first, a graphic is put on it, and the widgets combine such pieces as stretched or anchored
 * children. A widget's controlling component sits on its outermost object and is added last, when
 * the children it refers to exist.
 */
#include "engine/ui/ui_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine::ui::build {

RectTransform& overlayCanvas(World& world, const std::string& name, Vec2 reference, float match, int sortingOrder) {
    GameObject& go = world.createObject(name);
    auto& canvas = go.addComponent<Canvas>();
    canvas.setSortingOrder(sortingOrder);
    auto& scaler = go.addComponent<CanvasScaler>();
    scaler.setScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler.setReferenceResolution(reference);
    scaler.setMatchWidthOrHeight(match);
    // The smaller of the two screen-to-reference ratios now limits the factor: 800x600 on 1600x600
    // pixels gives 1 even at match 0, where the width alone would give 2.
    scaler.setKeepsReferenceInside(true);
    go.addComponent<GraphicRaycaster>();
    // No RectTransform is added explicitly here, so the dereference relies on the object already
    // having one by now.
    return *go.getComponent<RectTransform>();
}

void ensureEventSystem(World& world) {
    // Creates one only when the lookup finds none, so repeated calls do not pile up event systems.
    if (!world.findObjectOfType<EventSystem>(true)) world.createObject("EventSystem").addComponent<EventSystem>();
}

RectTransform& element(RectTransform& parent, const std::string& name, Vec2 size) {
    GameObject& go = parent.world().createObject(name, &parent.transform());
    auto& rt = go.addComponent<RectTransform>();
    rt.setSizeDelta(size);
    return rt;
}

Image& image(RectTransform& parent, const std::string& name, Color color, Vec2 size) {
    auto& img = element(parent, name, size).gameObject().addComponent<Image>();
    img.setColor(color);
    return img;
}

Text& text(RectTransform& parent, const std::string& name, const std::string& content, float fontSize, Vec2 size) {
    auto& t = element(parent, name, size).gameObject().addComponent<Text>();
    t.setText(content);
    t.setFontSize(fontSize);
    return t;
}

Button& button(RectTransform& parent, const std::string& name, const std::string& label, Vec2 size) {
    Image& bg = image(parent, name, {0.25f, 0.38f, 0.55f, 1}, size);
    Text& l = text(bg.rectTransform(), "Label", label, 18);
    l.rectTransform().stretchToParent();
    l.setAlignment(TextAnchor::MiddleCenter);
    l.setColor({1, 1, 1, 1});
    // With the label out of raycasts, the graphic hit is the background, on the same object as the
    // Button.
    l.setRaycastTarget(false);
    // No target graphic is set, so the state tints go to the background image on this object.
    return bg.gameObject().addComponent<Button>();
}

Slider& slider(RectTransform& parent, const std::string& name, Vec2 size) {
    RectTransform& root = element(parent, name, size);
    Image& bg = image(root, "Background", {0.3f, 0.3f, 0.3f, 1});
    bg.rectTransform().stretchToParent();
    RectTransform& fillArea = element(root, "Fill Area");
    fillArea.stretchToParent();
    Image& fill = image(fillArea, "Fill", {0.35f, 0.7f, 0.35f, 1});
    fill.setRaycastTarget(false);
    RectTransform& slideArea = element(root, "Handle Slide Area");
    slideArea.stretchToParent();
    // A square as wide as the slider is high: a 160x20 slider gets a 20x20 handle.
    Image& handle = image(slideArea, "Handle", {1, 1, 1, 1}, {size.y, size.y});
    auto& s = root.gameObject().addComponent<Slider>();
    s.setFillRect(&fill.rectTransform());
    s.setHandleRect(&handle.rectTransform());
    // The root has no graphic of its own to fall back on, so the tinted one must be named.
    s.setTargetGraphic(&handle);
    return s;
}

Toggle& toggle(RectTransform& parent, const std::string& name, const std::string& label, Vec2 size) {
    RectTransform& root = element(parent, name, size);
    Image& box = image(root, "Background", {1, 1, 1, 1}, {size.y, size.y});
    box.rectTransform().setAnchors({0, 0.5f}, {0, 0.5f});
    // Anchor and pivot both at the left middle put the box flush with the toggle's left edge,
    // centred vertically.
    box.rectTransform().setPivot({0, 0.5f});
    Image& check = image(box.rectTransform(), "Checkmark", {0.1f, 0.55f, 0.95f, 1});
    check.rectTransform().stretchToParent();
    // On stretched axes the delta is added to the parent's size, so -8 leaves a margin of 4 on
    // each side. It has to follow stretchToParent, which clears the offsets.
    check.rectTransform().setSizeDelta({-8, -8});
    check.setRaycastTarget(false);
    Text& l = text(root, "Label", label, 16);
    l.rectTransform().stretchToParent();
    l.rectTransform().setSizeDelta({-(size.y + 8), 0});
    // Moving by half the width removed keeps the right edge in place. For a 160x20 toggle the
    // label is 132 wide, shifted by 14, and spans 28 to 160, clear of the box.
    l.rectTransform().setAnchoredPosition({(size.y + 8) / 2, 0});
    l.setAlignment(TextAnchor::MiddleLeft);
    // Unlike the checkmark, the label still catches rays; without links it declines the pointer,
    // so a click on it climbs to the Toggle on the root.
    l.setColor({1, 1, 1, 1});
    auto& t = root.gameObject().addComponent<Toggle>();
    t.setTargetGraphic(&box);
    t.setGraphic(&check);
    return t;
}

InputField& inputField(RectTransform& parent, const std::string& name, const std::string& placeholder, Vec2 size) {
    Image& bg = image(parent, name, {1, 1, 1, 1}, size);
    Text& hint = text(bg.rectTransform(), "Placeholder", placeholder, 16);
    hint.rectTransform().stretchToParent();
    hint.rectTransform().setSizeDelta({-12, 0});
    hint.setAlignment(TextAnchor::MiddleLeft);
    hint.setColor({0.5f, 0.5f, 0.5f, 1});
    hint.setRaycastTarget(false);
    Text& value = text(bg.rectTransform(), "Text", "", 16);
    value.rectTransform().stretchToParent();
    // Same inset as the placeholder, 6 on either side, so typed text starts where the hint did.
    value.rectTransform().setSizeDelta({-12, 0});
    value.setAlignment(TextAnchor::MiddleLeft);
    value.setRaycastTarget(false);
    auto& f = bg.gameObject().addComponent<InputField>();
    f.setTextComponent(&value);
    f.setPlaceholder(&hint);
    return f;
}

ScrollRect& verticalScrollView(RectTransform& parent, const std::string& name, Vec2 size) {
    Image& root = image(parent, name, {0, 0, 0, 0.3f}, size);
    Image& viewport = image(root.rectTransform(), "Viewport", {1, 1, 1, 1});
    viewport.rectTransform().stretchToParent();
    // The viewport image is not drawn, but its rectangle still clips the content.
    viewport.gameObject().addComponent<Mask>().setShowMaskGraphic(false);
    RectTransform& content = element(viewport.rectTransform(), "Content", {0, 0});
    content.setAnchors({0, 1}, {1, 1});
    // Anchored along the viewport's top edge with the pivot there too, the content grows downwards
    // as rows are added, as ScrollRect expects.
    content.setPivot({0.5f, 1});
    auto& group = content.gameObject().addComponent<VerticalLayoutGroup>();
    // Rows expand across the width but not down the height, where spare room would otherwise be
    // shared among them.
    group.setChildForceExpand(true, false);
    group.setSpacing(4);
    // The content starts with zero height; the fitter gives it the height its rows prefer, which
    // decides how far it can scroll.
    content.gameObject().addComponent<ContentSizeFitter>().setVerticalFit(FitMode::PreferredSize);
    auto& sr = root.gameObject().addComponent<ScrollRect>();
    sr.setContent(&content);
    sr.setViewport(&viewport.rectTransform());
    return sr;
}

}  // namespace engine::ui::build

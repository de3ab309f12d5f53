#pragma once
// The magazine viewer: the double pages with their pictures cached around the one on screen, moves by
// double page, typed page number, chapter and contents panel, the hover preview of the four hot zones
// and the detail view opened by a click.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "src/events/mouse_event_type.h"
#include "src/magazine/page_definition.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

namespace VimoUtils::Interface::VirtualRevista {

class ContentButton;
class SpriteAtlas;

class VirtualRevista : public engine::Component {
public:
    using MouseEventType = VimoUtils::Events::MouseEventType;
    static constexpr int HOT_ZONES = 4;
    static constexpr double CONTENT_CLOSE_DELAY = 0.5;

    bool LoadPage(int pageNr);
    void LoadContentPage(int pageNr);
    // The field's number made even and held within minPageNumber .. maxPageNumber; the field is
    // rewritten when that differs from what it shows.
    int CurrentPageNumber();

    bool BlockPreview() const { return blockPreview; }
    // True blocks at once; false unblocks at the end of the current frame.
    void setBlockPreview(bool block);

    // Calls the handler at once when the viewer has already started, else when it does.
    engine::EventToken AddInitialized(std::function<void()> handler);
    void RemoveInitialized(engine::EventToken token) { Initialized.remove(token); }

    void NextPage();
    void PreviousPage();
    // direction +1 or -1; anything else is an error.
    void JumpChapter(int direction);
    void OpenContent();
    void CloseContent(double delaySeconds);

    // Opens the detail view on a picture (a hot zone's or an area's): navigation and hover stop until
    // it is closed.
    void ShowDetails(const engine::SpritePtr& picture);
    void CloseDetails();
    bool detailViewShowing() const;
    // A double page was shown since the start.
    bool pageShown() const { return pageShown_; }
    void DoCloseDetails(engine::GameObject* target, MouseEventType type);
    void HandleHotZone(int zone, MouseEventType type);
    void OnTypedNumber(const std::string& value);

    const PageDefinition* currentPage() const;
    // The picture of a name: the atlas entry with useAtlas, else the packaged resource `folder` + name.
    engine::SpritePtr loadPicture(const std::string& folder, const std::string& name);

    // --- editor-set
    bool useAtlas = false;
    const SpriteAtlas* spriteAtlas = nullptr;
    std::array<engine::Ref<engine::GameObject>, HOT_ZONES> pageColliders;
    engine::Ref<engine::SpriteRenderer> doublePageRenderer;
    engine::Ref<engine::SpriteRenderer> previewImage;
    engine::Ref<engine::GameObject> previewFrame;
    bool autoLoad = true;
    int neighboringPagesToCache = 2;
    std::vector<PageDefinition> pages;
    engine::Ref<engine::ui::InputField> pageNumberField;
    std::vector<engine::Ref<engine::GameObject>> nextBtn, prevBtn;
    std::vector<engine::Ref<engine::GameObject>> nextChapterBtns, prevChapterBtns;
    bool canNavigate = true;
    bool hasContent = true;
    std::vector<int> chapterPageNumbers;
    engine::Ref<engine::GameObject> content;
    std::vector<engine::Ref<ContentButton>> contentButtons;
    engine::Ref<engine::ui::Button> contentCloseButton;
    engine::Ref<engine::GameObject> contentOpenButton;
    engine::Ref<engine::GameObject> detailViewHolder;
    engine::Ref<engine::SpriteRenderer> detailView;
    engine::Ref<engine::GameObject> detailViewBackButton;
    std::string doubleLocationInResources;
    std::string detailLocationInResources;

    // --- events
    engine::Event<int> PageChanged;
    engine::Event<bool> DetailedViewEnabled;
    engine::Event<bool> ContentHandler;

    // --- state
    bool isInitialized = false;
    bool blockPreview = false;
    int currentDefinitionIndex = 0;
    int minPageNumber = 0;
    int maxPageNumber = 0;
    std::array<bool, HOT_ZONES> isOver{};

protected:
    void start() override;

private:
    void wireContent();
    void wireStepButtons();
    void wireChapterButtons();
    void step(int delta);
    void cachePages();
    void updatePreview();
    void setHover(bool on);
    void setField(int number);
    int fieldNumber() const;
    engine::Routine unblockAtEndOfFrame();
    engine::Routine unblockAfter(double seconds);

    engine::Event<> Initialized;
    engine::RoutineHandle contentClosing_;
    engine::RoutineHandle unblocking_;
    bool pageShown_ = false;
};

}  // namespace VimoUtils::Interface::VirtualRevista

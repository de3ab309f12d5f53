/*
 * Shows one double page at a time: step buttons, typed numbers, chapter jumps and contents entries
 * lead to LoadPage, which writes the page field, refreshes the picture cache and raises
 * PageChanged. The field holds the current page number that steps and chapter jumps start from,
 * while currentDefinitionIndex selects the pictures. start sets the number bounds before the first
 * load and raises Initialized last. Two flags gate input: blockPreview silences the hot zones
 * around the use of the contents panel, and canNavigate stops steps and chapter jumps while the
 * detail view is open.
 */
#include "src/magazine/virtual_revista.h"

#include <algorithm>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "src/common/exceptions.h"
#include "src/common/logging/vimo_logger.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/events/pointer_subscription.h"
#include "src/magazine/content_button.h"
#include "src/magazine/page_number_text.h"
#include "src/magazine/picture_resources.h"
#include "src/magazine/sprite_atlas.h"

namespace VimoUtils::Interface::VirtualRevista {

using Common::Logging::VIMOLogger;
using Events::MouseEventProccessor;

namespace {

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

// The bounds and the field must be set before LoadPage, because a PageChanged listener may call
// CurrentPageNumber, which clamps the field's number to them.
void VirtualRevista::start() {
    setActive(previewFrame, false);
    minPageNumber = pages.empty() || pages.front().pageNumbers.empty() ? 0 : pages.front().pageNumbers.front();

    for (int k = 0; k < HOT_ZONES; ++k)
        Events::listenToPointer(*this, pageColliders[k].get(),
                                [this, k](engine::GameObject*, MouseEventType type) { HandleHotZone(k, type); });

    if (hasContent) wireContent();

    if (pageNumberField) {
        listen(pageNumberField->onEndEdit, [this](const std::string& value) { OnTypedNumber(value); });
        setField(minPageNumber);
    }
    setHover(true);

    // A magazine that ends on a single even page must reach it: the bound is the last even page number.
    const PageDefinition* last = pages.empty() ? nullptr : &pages.back();
    if (last && !last->pageNumbers.empty()) {
        const int lastNumber = last->pageNumbers.back();
        // Pages 4 and 5 give max(4, 5 - 1) = 4; a lone page 6 gives max(6, 6) = 6.
        maxPageNumber = std::max(last->pageNumbers.front(), lastNumber - (lastNumber & 1));
    } else {
        maxPageNumber = minPageNumber;
    }
    if (autoLoad && !pages.empty()) LoadPage(minPageNumber);

    wireStepButtons();
    Events::listenToPointer(*this, detailViewBackButton.get(),
                            [this](engine::GameObject* target, MouseEventType type) { DoCloseDetails(target, type); });
    wireChapterButtons();

    // Set before the event is raised, so a handler that AddInitialized receives during the raise
    // runs at once instead of waiting for an event that has already gone out.
    isInitialized = true;
    Initialized.raise();
}

void VirtualRevista::wireContent() {
    for (const auto& entry : contentButtons) {
        if (!entry || !entry->button()) continue;
        // Copied here, so a later change of chapterPageIndex does not reach the handler.
        const int page = entry->chapterPageIndex;
        listen(entry->button()->onClick, [this, page] { LoadPage(page); });
    }
    // Like the chapter buttons: an entry chosen while the detail view is open would change the page under it.
    Events::listenToPointer(*this, contentOpenButton.get(), [this](engine::GameObject*, MouseEventType type) {
        if (type == MouseEventType::CLICK && canNavigate) OpenContent();
    });
    if (contentCloseButton) listen(contentCloseButton->onClick, [this] { CloseContent(CONTENT_CLOSE_DELAY); });
}

// Next and previous buttons are paired by index, and the form of the next one decides how both are
// wired: by onClick when it has a Button, else by pointer clicks. canNavigate is not tested here
// because step does it.
void VirtualRevista::wireStepButtons() {
    for (std::size_t i = 0; i < nextBtn.size(); ++i) {
        engine::GameObject* next = nextBtn[i].get();
        engine::GameObject* prev = i < prevBtn.size() ? prevBtn[i].get() : nullptr;
        if (next && next->getComponent<engine::ui::Button>()) {
            listen(next->getComponent<engine::ui::Button>()->onClick, [this] { NextPage(); });
            if (prev && prev->getComponent<engine::ui::Button>())
                listen(prev->getComponent<engine::ui::Button>()->onClick, [this] { PreviousPage(); });
            continue;
        }
        Events::listenToPointer(*this, next, [this](engine::GameObject*, MouseEventType type) {
            if (type == MouseEventType::CLICK) NextPage();
        });
        Events::listenToPointer(*this, prev, [this](engine::GameObject*, MouseEventType type) {
            if (type == MouseEventType::CLICK) PreviousPage();
        });
    }
}

void VirtualRevista::wireChapterButtons() {
    if (chapterPageNumbers.empty() || nextChapterBtns.empty() || prevChapterBtns.empty()) {
        for (auto* buttons : {&nextChapterBtns, &prevChapterBtns})
            for (const auto& button : *buttons) setActive(button, false);
        return;
    }
    // Both forms obey canNavigate: a chapter jump while the detail view is open would change the page under it.
    auto jump = [this](int direction) {
        if (canNavigate) JumpChapter(direction);
    };
    for (std::size_t i = 0; i < nextChapterBtns.size(); ++i) {
        engine::GameObject* next = nextChapterBtns[i].get();
        engine::GameObject* prev = i < prevChapterBtns.size() ? prevChapterBtns[i].get() : nullptr;
        if (next && next->getComponent<engine::ui::Button>()) {
            listen(next->getComponent<engine::ui::Button>()->onClick, [jump] { jump(1); });
            if (prev && prev->getComponent<engine::ui::Button>())
                listen(prev->getComponent<engine::ui::Button>()->onClick, [jump] { jump(-1); });
            continue;
        }
        Events::listenToPointer(*this, next, [jump](engine::GameObject*, MouseEventType type) {
            if (type == MouseEventType::CLICK) jump(1);
        });
        Events::listenToPointer(*this, prev, [jump](engine::GameObject*, MouseEventType type) {
            if (type == MouseEventType::CLICK) jump(-1);
        });
    }
}

// Shows the first double page that contains the number. When none does, the result is false and
// the picture, field and index stay as they were, but the contents panel has already been closed.
bool VirtualRevista::LoadPage(int pageNr) {
    VIMOLogger::Log("Loading:" + std::to_string(pageNr));
    if (hasContent) CloseContent(0);
    auto found = std::find_if(pages.begin(), pages.end(), [&](const PageDefinition& p) { return p.contains(pageNr); });
    if (found == pages.end()) return false;
    setField(pageNr);
    currentDefinitionIndex = static_cast<int>(found - pages.begin());
    // Needs the new index and fills found->page, so it runs after the one is set and before the
    // other is handed to the renderer.
    cachePages();
    pageShown_ = true;
    if (doublePageRenderer) doublePageRenderer->setSprite(found->page);
    // Raised last, when field, index and pageShown_ already describe the new page. The argument is
    // the number as requested: for 5 listeners get 5, while CurrentPageNumber then gives 4 if the
    // bounds allow it.
    PageChanged.raise(pageNr);
    return true;
}

void VirtualRevista::LoadContentPage(int pageNr) {
    setField(pageNr);
    LoadPage(pageNr);
}

// Loads what the new position needs before releasing what it no longer needs, so a picture wanted
// both before and after keeps a living handle and is not read again. Requires a valid
// currentDefinitionIndex.
void VirtualRevista::cachePages() {
    const int count = static_cast<int>(pages.size());
    const int current = currentDefinitionIndex;
    // With six double pages, index 2 on screen and two neighbours to cache, indices 1 to 4 are
    // kept: 0 is excluded although its distance is 2, and 5 is too far away.
    auto wanted = [&](int index) {
        if (index == current) return true;
        const int distance = index < current ? current - index : index - current;
        if (distance > neighboringPagesToCache) return false;
        // The first double page never counts as a lower neighbour.
        return index > current || index >= 1;
    };
    for (int i = 0; i < count; ++i) {
        PageDefinition& page = pages[i];
        page.isActiveInCache = wanted(i);
        if (page.isActiveInCache && !page.page) page.page = loadPicture(doubleLocationInResources, page.ToString());
    }
    PageDefinition& shown = pages[current];
    // The order matters, since a hot zone's number is the index into this list: pages 4 and 5 give
    // 4_1, 4_2, 5_1, 5_2 for zones 0 to 3. A picture that fails to load stays as a null entry, so
    // the later ones keep their places.
    std::vector<engine::SpritePtr> details;
    for (int number : shown.pageNumbers)
        for (const char* part : {"_1", "_2"})
            details.push_back(loadPicture(detailLocationInResources, std::to_string(number) + part));
    shown.detailSprites = std::move(details);
    for (int i = 0; i < count; ++i) {
        if (!pages[i].isActiveInCache) pages[i].page.reset();
        if (i != current) pages[i].detailSprites.clear();
    }
}

// Folder and name are joined without a separator, so the folder must bring its own trailing slash.
// The atlas ignores the folder and looks up the bare name.
engine::SpritePtr VirtualRevista::loadPicture(const std::string& folder, const std::string& name) {
    if (useAtlas) return spriteAtlas ? spriteAtlas->GetSprite(name) : nullptr;
    return loadPictureResource(world(), folder + name);
}

// Null for a magazine without pages, where the index is still 0. The pointer leads into pages and
// is lost when that vector is resized.
const PageDefinition* VirtualRevista::currentPage() const {
    if (currentDefinitionIndex < 0 || currentDefinitionIndex >= static_cast<int>(pages.size())) return nullptr;
    return &pages[currentDefinitionIndex];
}

int VirtualRevista::fieldNumber() const {
    if (!pageNumberField) return 0;
    const auto number = readPageNumber(pageNumberField->text());
    // The cast loses nothing, because readPageNumber saturates to the range of int.
    return number ? static_cast<int>(*number) : 0;
}

void VirtualRevista::setField(int number) {
    if (pageNumberField) pageNumberField->setText(std::to_string(number));
}

// An empty field counts as 0 and is then raised to the minimum if needed. With a first page of 1,
// a shown 1 is made even to 0 and held back up to 1.
int VirtualRevista::CurrentPageNumber() {
    const int shown = fieldNumber();
    const int page = evenPageWithin(shown, minPageNumber, maxPageNumber);
    if (page != shown) setField(page);
    return page;
}

void VirtualRevista::OnTypedNumber(const std::string& value) {
    const int page = evenPageWithin(typedPageNumber(value), minPageNumber, maxPageNumber);
    setField(page);
    LoadPage(page);
}

void VirtualRevista::NextPage() { step(2); }
void VirtualRevista::PreviousPage() { step(-2); }

// Goes through OnTypedNumber, so a step is clamped like typed text: from 1, a step forward makes 3
// and lands on 2; from 0, a step back makes -2, which counts as 0. An unreadable field leaves the
// page alone.
void VirtualRevista::step(int delta) {
    if (!canNavigate || !pageNumberField) return;
    const auto number = readPageNumber(pageNumberField->text());
    if (!number) return;
    // The sum is formed in 64 bits, so adding 2 to the largest int does not overflow.
    const std::string text = std::to_string(*number + delta);
    pageNumberField->setText(text);
    OnTypedNumber(text);
}

void VirtualRevista::JumpChapter(int direction) {
    if (direction != 1 && direction != -1)
        throw ArgumentException("Valid values for direction are -1 and 1!", "direction");
    const int current = CurrentPageNumber();
    std::optional<int> target;
    // Looks for the nearest start strictly beyond the current page, so the list need not be
    // sorted. With starts 4, 10 and 20 and page 10 shown, +1 finds 20 and -1 finds 4. Past the
    // last or before the first start nothing happens.
    for (int start : chapterPageNumbers) {
        if (direction > 0 && start > current && (!target || start < *target)) target = start;
        if (direction < 0 && start < current && (!target || start > *target)) target = start;
    }
    if (target) LoadPage(*target);
}

void VirtualRevista::OpenContent() {
    // An unblocking still pending from an earlier close would otherwise clear blockPreview while
    // the panel is open.
    contentClosing_.stop();
    unblocking_.stop();
    setActive(content, true);
    ContentHandler.raise(true);
    blockPreview = true;
}

void VirtualRevista::CloseContent(double delaySeconds) {
    setActive(content, false);
    setActive(contentOpenButton, true);
    ContentHandler.raise(false);
    contentClosing_.stop();
    // Not before the frame ends: the tap that chose an entry must not fall through to the page.
    if (delaySeconds <= 0) {
        setBlockPreview(false);
        return;
    }
    // Until the delay has passed blockPreview keeps its value, so the hot zones of a page that was
    // covered stay silent a little longer.
    contentClosing_ = startRoutine(unblockAfter(delaySeconds));
}

engine::Routine VirtualRevista::unblockAfter(double seconds) {
    co_await engine::Seconds{seconds};
    blockPreview = false;
}

void VirtualRevista::setBlockPreview(bool block) {
    // A pending release is dropped first, so an earlier false cannot undo a later true.
    unblocking_.stop();
    if (block) blockPreview = true;
    else
        unblocking_ = startRoutine(unblockAtEndOfFrame());
}

engine::Routine VirtualRevista::unblockAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    blockPreview = false;
}

// The token 0 means that the handler has already run and no subscription was made.
engine::EventToken VirtualRevista::AddInitialized(std::function<void()> handler) {
    if (isInitialized) {
        handler();
        return 0;
    }
    return Initialized.add(std::move(handler));
}

void VirtualRevista::HandleHotZone(int zone, MouseEventType type) {
    if (blockPreview || zone < 0 || zone >= HOT_ZONES) return;
    switch (type) {
        case MouseEventType::ENTER:
        case MouseEventType::EXIT:
            isOver[zone] = type == MouseEventType::ENTER;
            updatePreview();
            break;
        case MouseEventType::CLICK: {
            const PageDefinition* page = currentPage();
            if (detailViewShowing() || !page || zone >= static_cast<int>(page->detailSprites.size()) ||
                !page->detailSprites[zone])
                return;
            ShowDetails(page->detailSprites[zone]);
            break;
        }
        default: break;
    }
}

void VirtualRevista::updatePreview() {
    // Hidden first and shown again for a zone still hovered, so leaving one zone for another keeps
    // the preview. If several count as hovered, the highest index wins because its picture is set
    // last.
    setActive(previewFrame, false);
    const PageDefinition* page = currentPage();
    if (!page) return;
    for (int k = 0; k < HOT_ZONES; ++k) {
        if (!isOver[k] || k >= static_cast<int>(page->detailSprites.size()) || !page->detailSprites[k]) continue;
        setActive(previewFrame, true);
        if (previewImage) previewImage->setSprite(page->detailSprites[k]);
    }
}

bool VirtualRevista::detailViewShowing() const { return detailViewHolder && detailViewHolder->activeSelf(); }

void VirtualRevista::ShowDetails(const engine::SpritePtr& picture) {
    // The holder is activated before the event, so listeners that ask detailViewShowing get true.
    setActive(detailViewHolder, true);
    if (detailView) detailView->setSprite(picture);
    DetailedViewEnabled.raise(true);
    setHover(false);
    canNavigate = false;
}

// Does not test whether the view is open: the event goes out and canNavigate becomes true in
// either case.
void VirtualRevista::CloseDetails() {
    setActive(detailViewHolder, false);
    DetailedViewEnabled.raise(false);
    setHover(true);
    canNavigate = true;
}

void VirtualRevista::DoCloseDetails(engine::GameObject*, MouseEventType type) {
    if (type == MouseEventType::CLICK) CloseDetails();
}

// The flag lives on the shared mouse event instance, not on this viewer, so it reaches beyond the
// magazine's own objects.
void VirtualRevista::setHover(bool on) { MouseEventProccessor::Instance().captureMouseMouveEvents = on; }

}  // namespace VimoUtils::Interface::VirtualRevista

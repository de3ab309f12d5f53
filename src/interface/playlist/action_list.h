#pragma once
// The chapter playlists, held for the whole run, and how they are walked.
#include <memory>
#include <vector>

#include "src/interface/product_record/ielement.h"
#include "src/interface/product_record/interface_action.h"

namespace VimoUtils::Interface::InterfacePlayList {

class ActionList {
public:
    // Appends a chapter built from `list`; returns its index.
    static int AddCapitol(std::vector<InterfaceAction> list);
    // The chosen chapter, or null when none is chosen.
    static ActionList* currentChapter();
    static int chapterCount() { return static_cast<int>(chapters.size()); }
    static ActionList* chapterAt(int index);
    // Drops every chapter and the choice (tests, a fresh start-up).
    static void Clear();

    static inline int currentChapterIndex = -1;

    void ProccessAction(bool advanceBeforeProccess);
    void Proccess(const InterfaceAction& action);
    bool NextAction();
    InterfaceAction* getActionAt(int index);
    // The first entry whose element matches; throws when there is none.
    InterfaceAction& getActionFromElement(const CapitolInterface::IElement* element);
    void setCurrentActionFromElement(const CapitolInterface::IElement* element);
    void Reset() { currentIndex = 0; }

    // actions[currentIndex], the index clamped to the last entry; null for an empty list or a negative index.
    InterfaceAction* CurrentAction();

    int currentIndex = 0;
    std::vector<InterfaceAction> actions;

private:
    explicit ActionList(std::vector<InterfaceAction> list) : actions(std::move(list)) {}
    int indexOfElement(const CapitolInterface::IElement* element) const;

    static inline std::vector<std::unique_ptr<ActionList>> chapters;
};

}  // namespace VimoUtils::Interface::InterfacePlayList

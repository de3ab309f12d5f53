#pragma once
// One entry of a chapter playlist, as edited in the product configuration.
#include <memory>
#include <string>

#include "src/interface/product_record/action_type.h"
#include "src/interface/product_record/ielement.h"

namespace VimoUtils::Interface::InterfacePlayList {

class IInterfaceActionNameParser;

struct InterfaceAction {
    InterfaceAction() = default;
    InterfaceAction(ActionType type, std::string target, ActionSubType subType = ActionSubType::NONE)
        : type(type), subType(subType), target(std::move(target)) {}

    ActionType type = ActionType::GAME;
    ActionSubType subType = ActionSubType::NONE;
    // A scene name for GAME and JUMPER, a video file name without ".mp4" for MOVIE.
    std::string target;

    // Created on first use when none was given.
    IInterfaceActionNameParser& parser() const;
    void setParser(std::shared_ptr<IInterfaceActionNameParser> parser) { _parser = std::move(parser); }

    std::string ToString() const;
    std::unique_ptr<CapitolInterface::IElement> parseName() const;

private:
    mutable std::shared_ptr<IInterfaceActionNameParser> _parser;
};

}  // namespace VimoUtils::Interface::InterfacePlayList

/*
 * Gives playlist entries their printable text and leads from an entry to the chapter element it
 * stands for. parseName() hands the entry to its parser, which parser() creates if none was set.
 */
#include "src/interface/product_record/interface_action.h"

#include "src/interface/product_record/interface_action_name_parser.h"

namespace VimoUtils::Interface::InterfacePlayList {

const char* actionTypeName(ActionType type) {
    switch (type) {
        case ActionType::GAME: return "GAME";
        case ActionType::MOVIE: return "MOVIE";
        case ActionType::JUMPER: return "JUMPER";
        case ActionType::NONE: return "NONE";
    }
    // Reached only for a value outside the enumerators, such as one cast from an unknown integer.
    return "NONE";
}

const char* actionSubTypeName(ActionSubType subType) {
    switch (subType) {
        case ActionSubType::NONE: return "NONE";
        case ActionSubType::PART: return "PART";
        case ActionSubType::GAME_INTRO: return "GAME_INTRO";
        case ActionSubType::GAME_DIFICULTY: return "GAME_DIFICULTY";
        case ActionSubType::NON_VISUAL: return "NON_VISUAL";
        case ActionSubType::NONE_BLOCKING_OUTRO: return "NONE_BLOCKING_OUTRO";
    }
    return "NONE";
}

IInterfaceActionNameParser& InterfaceAction::parser() const {
    // The pointer is mutable so that const entries can create it. Copies taken afterwards share
    // this parser; copies taken before create their own.
    if (!_parser) _parser = std::make_shared<InterfaceActionNameParser>();
    return *_parser;
}

std::string InterfaceAction::ToString() const {
    return target + " - " + actionTypeName(type) + " - " + actionSubTypeName(subType);
}

std::unique_ptr<CapitolInterface::IElement> InterfaceAction::parseName() const { return parser().parse(*this); }

}  // namespace VimoUtils::Interface::InterfacePlayList

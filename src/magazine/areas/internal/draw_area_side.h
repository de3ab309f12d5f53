#pragma once
// Which page of the double page a drawn area lies on.

namespace VimoUtils::Interface::VirtualRevista::Areas::Internal {

enum class DrawAreaSide { Left = 0, Right = 1 };

}  // namespace VimoUtils::Interface::VirtualRevista::Areas::Internal

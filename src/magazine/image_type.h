#pragma once
// The file kind of the scanned pages (set in the editor; nothing reads it at run time).

namespace VimoUtils::Interface::VirtualRevista {

enum class ImageType { JPG = 0, PNG = 1 };

}  // namespace VimoUtils::Interface::VirtualRevista

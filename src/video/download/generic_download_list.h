#pragma once
// The download list of a product's files.
#include "src/video/download/json_download_list.h"

namespace VimoUtils::Interface::Android {

class GenericDownloadList : public JsonDownloadList {};

}  // namespace VimoUtils::Interface::Android

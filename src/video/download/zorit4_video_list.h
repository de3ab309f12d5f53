#pragma once
// The download list of the lesson videos, read like every other download list.
#include "src/video/download/json_download_list.h"

namespace VimoUtils::Interface::Video {

class Zorit4VideoList : public Android::JsonDownloadList {};

}  // namespace VimoUtils::Interface::Video

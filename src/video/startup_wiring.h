#pragma once
// Points the start-up's and the playlist's calls into the video player at the real player: the
// debug switch and "the player in the scene takes the new description".

namespace VimoUtils::Interface::Video {

void wireStartupServices();

}  // namespace VimoUtils::Interface::Video

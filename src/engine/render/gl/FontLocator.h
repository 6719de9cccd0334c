// Finding the CJK font the game's texts are drawn with: fontconfig's best
// match for Simplified Chinese that really covers Chinese, else a short list
// of the Debian paths of fonts-noto-cjk and fonts-wqy-microhei.
#pragma once

#include <filesystem>
#include <string>

namespace sea {

struct FontFile {
  std::filesystem::path path;  // empty: none found
  int faceIndex = 0;
};

// The font to use; an empty path with `why` naming what was tried when none is there.
FontFile locateCjkFont(std::string& why);

}  // namespace sea

// Asking fontconfig, then the known Debian places, for a Chinese font.
#include "engine/render/gl/FontLocator.h"

#include <fontconfig/fontconfig.h>

namespace sea {

namespace {

// The Simplified Chinese faces of the packages scripts/setup installs.
const FontFile kKnownFonts[] = {
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
    {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0},
};

FontFile askFontconfig() {
  FontFile found;
  // A configuration of our own, freed again: nothing of fontconfig's stays behind.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return found;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  if (match) {
    FcChar8* file = nullptr;
    int index = 0;
    FcCharSet* chars = nullptr;
    // "鲨" must be in the font, or it is a Latin font fontconfig fell back on.
    bool coversChinese = FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
                         FcCharSetHasChar(chars, 0x9CA8);
    if (coversChinese && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      found = {reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return found;
}

}  // namespace

FontFile locateCjkFont(std::string& why) {
  FontFile f = askFontconfig();
  std::error_code ec;
  if (!f.path.empty() && std::filesystem::is_regular_file(f.path, ec)) return f;
  for (const FontFile& known : kKnownFonts)
    if (std::filesystem::is_regular_file(known.path, ec)) return known;
  why = "no Chinese font found: fontconfig has none for zh-cn and none of";
  for (const FontFile& known : kKnownFonts) {
    why += ' ';
    why += known.path.native();
  }
  why += " exists (scripts/setup installs fonts-noto-cjk and fonts-wqy-microhei)";
  return {};
}

}  // namespace sea

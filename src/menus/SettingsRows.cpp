// The settings screen's rows and how each one steps.
#include "menus/SettingsRows.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <utility>

namespace sea {

namespace {

// Describes each setting as a pair of functions, one giving the value's text and one stepping it,
// so the screen can work a row without knowing what it means. Volumes and render scale move in
// rounded tenths, window size and sensitivity move along fixed lists, and switches flip. For
// rebinding, withBinding returns a changed copy of the settings and keyLabel gives a key's text.
// Nothing here applies or stores a change; that is left to the caller.
struct Size {
  int width, height;
};
constexpr std::array<Size, 5> kWindowSizes{{{1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}}};
constexpr std::array<float, 10> kSensitivities{0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 2, 2.5f, 3, 4};

// Rounds instead of cutting off, so a float just below a whole percent does not show one less.
std::string percent(float v) { return std::to_string(int(std::lround(v * 100))) + "%"; }
std::string onOff(bool on) { return on ? "开" : "关"; }

// Steps of a tenth, kept within [lowest, 1] and on whole tenths.
float tenthStep(float v, int way, float lowest) {
  // Rounding also brings a value between tenths onto the grid: 0.75 stepped on gives 8.5, rounded
  // to 9, so 0.9. At 1.0 a step on gives 1.1 and is clamped back.
  return std::clamp(std::round(v * 10 + float(way)) / 10, lowest, 1.0f);
}

// The next of `choices` after (way +1) or before (way -1) the one nearest `v`.
template <class T, size_t N, class Near>
T stepThrough(const std::array<T, N>& choices, int way, Near distance) {
  // The value need not be in the list. For a window 1440 wide the nearest choice is 1366 (74 away,
  // against 160 for 1600), so on gives 1600 and back gives 1280. On a tie the earlier choice
  // counts as nearest.
  size_t nearest = 0;
  for (size_t i = 1; i < N; ++i)
    if (distance(choices[i]) < distance(choices[nearest])) nearest = i;
  // Stops at the ends of the list instead of wrapping; `long` lets the step before entry 0 be -1
  // until it is clamped.
  long next = std::clamp(long(nearest) + way, 0L, long(N) - 1);
  return choices[size_t(next)];
}

std::string windowSize(const PlayerSettings& s) {
  return std::to_string(s.windowWidth) + "×" + std::to_string(s.windowHeight);
}

void stepWindowSize(PlayerSettings& s, int way) {
  // Only the width is compared; the height then comes from the same entry, so the two always form
  // a listed pair.
  Size next = stepThrough(kWindowSizes, way, [&](Size c) { return std::abs(c.width - s.windowWidth); });
  s.windowWidth = next.width;
  s.windowHeight = next.height;
}

std::string sensitivity(const PlayerSettings& s) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", double(s.mouseSensitivity));
  return text;
}

// Indexed by gamepad button number, so the order matters: the d-pad must stay at 11 to 14, as the
// settings menu's constants have it.
const char* const kGamepadButtons[] = {"A",  "B",  "X",  "Y",  "Back", "Guide", "Start", "LS",
                                       "RS", "LB", "RB", "十字键 ↑", "十字键 ↓", "十字键 ←", "十字键 →"};

}  // namespace

const std::vector<SettingRow>& settingRows() {
  // Built on the first call and kept, so references and row numbers stay good. The lambdas capture
  // nothing, which lets them be stored as plain function pointers.
  static const std::vector<SettingRow> rows = {
      {"主音量", false, [](const PlayerSettings& s) { return percent(s.masterVolume); },
       [](PlayerSettings& s, int way) { s.masterVolume = tenthStep(s.masterVolume, way, 0); }},
      {"音乐音量", false, [](const PlayerSettings& s) { return percent(s.musicVolume); },
       [](PlayerSettings& s, int way) { s.musicVolume = tenthStep(s.musicVolume, way, 0); }},
      {"音效音量", false, [](const PlayerSettings& s) { return percent(s.effectsVolume); },
       [](PlayerSettings& s, int way) { s.effectsVolume = tenthStep(s.effectsVolume, way, 0); }},
      {"全屏", true, [](const PlayerSettings& s) { return onOff(s.fullscreen); },
       [](PlayerSettings& s, int) { s.fullscreen = !s.fullscreen; }},
      {"窗口大小", false, windowSize, stepWindowSize},
      {"渲染比例", false, [](const PlayerSettings& s) { return percent(s.renderScale); },
       [](PlayerSettings& s, int way) { s.renderScale = tenthStep(s.renderScale, way, 0.5f); }},
      {"鼠标灵敏度", false, sensitivity,
       [](PlayerSettings& s, int way) {
         s.mouseSensitivity = stepThrough(kSensitivities, way, [&](float c) { return std::abs(c - s.mouseSensitivity); });
       }},
      {"反转 Y 轴", true, [](const PlayerSettings& s) { return onOff(s.invertY); },
       [](PlayerSettings& s, int) { s.invertY = !s.invertY; }},
      {"语言", true, [](const PlayerSettings& s) { return std::string(s.language == "en" ? "English" : "中文"); },
       [](PlayerSettings& s, int) { s.language = s.language == "en" ? "zh" : "en"; }},
  };
  return rows;
}

const std::vector<BindingRow>& bindingRows() {
  // Two rows may share an axis and differ only in `negative`. The four steering rows switch
  // `gamepad` off; the others take the defaults.
  static const std::vector<BindingRow> rows = {
      {"左转", "Horizontal", true, false},  {"右转", "Horizontal", false, false}, {"加速", "Vertical", false, false},
      {"倒船", "Vertical", true, false},    {"跳跃", "Jump"},                     {"开火", "Fire1"},
      {"第二动作", "Fire2"},                {"互动", "Interact"},                 {"装弹", "Reload"},
      {"奔跑", "Run"},                      {"蹲下", "Crouch"},                   {"投放火桶", "DropFire"},
  };
  return rows;
}

PlayerSettings withBinding(PlayerSettings s, const BindingRow& row, KeyCode key) {
  // The key itself tells which device is meant, so binding a key leaves the same input's gamepad
  // button in place, and the other way round. Other inputs are not looked at, even if they use the
  // same key.
  bool gamepad = Settings::isGamepadButton(key);
  std::erase_if(s.bindings, [&](const KeyBinding& b) {
    return b.input == row.input && b.negative == row.negative && b.gamepad == gamepad;
  });
  s.bindings.push_back({row.input, row.negative, gamepad, key});
  return s;
}

std::string keyLabel(KeyCode key) {
  if (key == KeyCode::None) return "无";
  if (Settings::isGamepadButton(key)) {
    size_t n = size_t(int(key) - int(KeyCode::JoystickButton0));
    // A button past the 15 names is shown by its number, such as 手柄 15.
    return n < std::size(kGamepadButtons) ? kGamepadButtons[n] : "手柄 " + std::to_string(n);
  }
  std::string name = Settings::keyName(key);
  std::string side;
  for (auto [english, chinese] : {std::pair{"left ", "左 "}, std::pair{"right ", "右 "}})
    if (name.starts_with(english)) {
      // The side is cut off first so that the capital falls on the key's own name: "left ctrl"
      // becomes "左 Ctrl".
      side = chinese;
      name = name.substr(std::string_view(english).size());
    }
  // The cast matters: toupper is undefined for a negative char.
  if (!name.empty()) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
  return side + name;
}

}  // namespace sea

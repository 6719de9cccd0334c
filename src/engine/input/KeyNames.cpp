// Key names to key codes.
#include "engine/input/KeyNames.h"

#include <charconv>

namespace sea {

namespace {

struct NamedKey {
  std::string_view name;
  KeyCode code;
};

constexpr NamedKey kNamedKeys[] = {
    {"backspace", KeyCode::Backspace},
    {"tab", KeyCode::Tab},
    {"return", KeyCode::Return},
    {"escape", KeyCode::Escape},
    {"space", KeyCode::Space},
    {"delete", KeyCode::Delete},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"right", KeyCode::RightArrow},
    {"left", KeyCode::LeftArrow},
    {"insert", KeyCode::Insert},
    {"home", KeyCode::Home},
    {"end", KeyCode::End},
    {"page up", KeyCode::PageUp},
    {"page down", KeyCode::PageDown},
    {"right shift", KeyCode::RightShift},
    {"left shift", KeyCode::LeftShift},
    {"right ctrl", KeyCode::RightControl},
    {"left ctrl", KeyCode::LeftControl},
    {"right alt", KeyCode::RightAlt},
    {"left alt", KeyCode::LeftAlt},
};

// "prefix N" with N in [low, high]: the code `first` + (N - low).
std::optional<KeyCode> numbered(std::string_view name, std::string_view prefix, KeyCode first, int low, int high) {
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
  std::string_view digits = name.substr(prefix.size());
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc() || end != digits.data() + digits.size() || n < low || n > high ||
      (digits.size() > 1 && digits[0] == '0'))
    return std::nullopt;
  return KeyCode(int(first) + n - low);
}

}  // namespace

std::optional<KeyCode> keyFromName(std::string_view name) {
  if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
    return KeyCode(name[0]);
  for (const NamedKey& k : kNamedKeys)
    if (k.name == name) return k.code;
  if (auto k = numbered(name, "mouse ", KeyCode::Mouse0, 0, kMouseButtons - 1)) return k;
  if (auto k = numbered(name, "joystick button ", KeyCode::JoystickButton0, 0, kJoystickButtons - 1)) return k;
  return numbered(name, "f", KeyCode::F1, 1, 12);
}

std::string keyName(KeyCode key) {
  const int k = int(key);
  if ((k >= 'a' && k <= 'z') || (k >= '0' && k <= '9')) return std::string(1, char(k));
  for (const NamedKey& named : kNamedKeys)
    if (named.code == key) return std::string(named.name);
  // Built up a piece at a time: GCC 12 misreads "text" + std::to_string(n) (-Wrestrict).
  auto numberedName = [](std::string prefix, int n) { return prefix.append(std::to_string(n)); };
  if (k >= int(KeyCode::Mouse0) && k < int(KeyCode::Mouse0) + kMouseButtons)
    return numberedName("mouse ", k - int(KeyCode::Mouse0));
  if (k >= int(KeyCode::JoystickButton0) && k < int(KeyCode::JoystickButton0) + kJoystickButtons)
    return numberedName("joystick button ", k - int(KeyCode::JoystickButton0));
  if (k >= int(KeyCode::F1) && k <= int(KeyCode::F12)) return numberedName("f", k - int(KeyCode::F1) + 1);
  return {};
}

}  // namespace sea

// Key names to key codes.
#include "engine/input/KeyNames.h"

#include <charconv>

namespace sea {

namespace {

// Translates key names to codes and back. Letters and digits use their character as the code, word
// names come from one table that both directions search, and numbered keys are computed as an
// offset from the first code of their family. A key family added to one direction needs adding to
// the other, or names stop reading back. An unknown name gives no value, an unknown code an empty
// string.
struct NamedKey {
  std::string_view name;
  KeyCode code;
};

// nameOfKey answers with the first row for a code, so a second spelling of a key belongs below the
// preferred one.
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
  // The whole rest must be a number without a leading zero, so "f5x" and "f05" are refused while
  // "mouse 0" passes. Overflow shows up in `ec`.
  if (ec != std::errc() || end != digits.data() + digits.size() || n < low || n > high ||
      (digits.size() > 1 && digits[0] == '0'))
    return std::nullopt;
  // For "f5", n is 5 and low is 1, which gives F1 + 4.
  return KeyCode(int(first) + n - low);
}

}  // namespace

std::optional<KeyCode> keyFromName(std::string_view name) {
  // A lone "f" is taken as the letter here; "f5" goes on to the numbered names.
  if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
    return KeyCode(name[0]);
  for (const NamedKey& k : kNamedKeys)
    if (k.name == name) return k.code;
  if (auto k = numbered(name, "mouse ", KeyCode::Mouse0, 0, kMouseButtons - 1)) return k;
  if (auto k = numbered(name, "joystick button ", KeyCode::JoystickButton0, 0, kJoystickButtons - 1)) return k;
  return numbered(name, "f", KeyCode::F1, 1, 12);
}

std::string nameOfKey(KeyCode key) {
  int code = int(key);
  if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9')) return std::string(1, char(code));
  for (const NamedKey& k : kNamedKeys)
    if (k.code == key) return std::string(k.name);
  // Built by appending: GCC 12 warns of a false overlap for "literal" + std::to_string.
  std::string name;
  // Mouse and joystick ranges end before first + count, while F12 is itself included. F5 lies 4
  // past F1 and counts from 1, giving "f5".
  if (code >= int(KeyCode::Mouse0) && code < int(KeyCode::Mouse0) + kMouseButtons)
    name.append("mouse ").append(std::to_string(code - int(KeyCode::Mouse0)));
  else if (code >= int(KeyCode::JoystickButton0) && code < int(KeyCode::JoystickButton0) + kJoystickButtons)
    name.append("joystick button ").append(std::to_string(code - int(KeyCode::JoystickButton0)));
  else if (code >= int(KeyCode::F1) && code <= int(KeyCode::F12))
    name.append("f").append(std::to_string(code - int(KeyCode::F1) + 1));
  return name;
}

}  // namespace sea

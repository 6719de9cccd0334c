// Every key of the preference store, in one place. Game code names a key
// only through these constants. Integer reads pass 0 for an absent key;
// every lock key means 1 = unlocked or owned, and only 1 is ever written.
#pragma once

#include <array>
#include <string_view>

namespace sea::keys {

using Key = std::string_view;

// Cash balance, a signed 32-bit count of whole cash units.
inline constexpr Key playerCash = "playerCash";

// 1 = the level after level index n (0 … 8) is open; level 1 has no key.
inline constexpr std::array<Key, 9> levelUnlocks = {"levelTwo",   "levelThere", "levelFour",
                                                    "levelFive",  "levelSix",   "levelSeven",
                                                    "levelEight", "levelNine",  "levelTen"};

// Stars (1 … 3) of the last completion of level index n (0 … 9); 0 = never completed.
inline constexpr std::array<Key, 10> levelStars = {
    "levelOneStars", "levelTwoStars",   "levelThreeStars", "levelFourStars",  "levelFiveStars",
    "levelSixStars", "levelSevenStars", "levelEightStars", "levelNineStars", "levelTenStars"};

// Weapon ownership, and the item each owned weapon puts into the hotbar.
struct WeaponKey {
  Key key;
  Key loadoutItem;
};
inline constexpr std::array<WeaponKey, 7> weapons = {{{"BowLocked", "Wooden Bow"},
                                                       {"HuntingRifleLocked", "Hunting Rifle"},
                                                       {"IronSpearLocked", "Iron Spear"},
                                                       {"RifleLocked", "Assault Rifle"},
                                                       {"RevolverLocked", "Revolver"},
                                                       {"ShotgunLocked", "Shotgun"},
                                                       {"WoodenSpearLocked", "Wooden Spear"}}};

// 1 = vehicle number n (0 … 3) bought.
inline constexpr std::array<Key, 4> vehicles = {"firstLocked", "secondLocked", "thirdLocked", "forthLocked"};

// 1 = sound on, 0 = sound off.
inline constexpr Key soundControl = "SoundControll";
// Text; only ever set to the empty text.
inline constexpr Key playerName = "playerName";
// 0 when an ad button starts; 10 once its ad reported back.
inline constexpr Key isAdVideo = "isAdVideo";
// Text: the channel version handed over by the host.
inline constexpr Key versionNum = "VersionNum";

// The key of level index `level` in a table of keys, or empty when outside it.
template <size_t N>
constexpr Key keyFor(const std::array<Key, N>& table, int level) {
  return level >= 0 && size_t(level) < N ? table[size_t(level)] : Key{};
}

}  // namespace sea::keys

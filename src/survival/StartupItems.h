// The loadout of an on-foot level: one of each weapon bought in the weapons
// shop goes into the hotbar before the first frame.
#pragma once

#include <string>
#include <vector>

#include "platform/member_codec.h"
#include "platform/script.h"

namespace sea {

struct ItemToAdd {
  std::string m_Name;
  int m_Count = 1;
};

template <>
struct FieldCodec<ItemToAdd> : MemberCodec<ItemToAdd, FieldCodec<ItemToAdd>> {
  static constexpr const char* kName = "item to add";
  static auto members() { return std::tuple{member("m_Name", &ItemToAdd::m_Name), member("m_Count", &ItemToAdd::m_Count)}; }
};

class StartupItems : public Script {
 public:
  // Set in the scene; the grant does not read them.
  std::vector<ItemToAdd> m_InventoryItems, m_HotbarItems;

  void onStart() override;
  static void describe(TypeInfo<StartupItems>& t);
};

}  // namespace sea

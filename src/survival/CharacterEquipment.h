// Shows the clothing and armour models on the character that match what is
// in the equipment holders, and hides the base underwear while any worn
// item says "Disable Underwear".
#pragma once

#include <string>
#include <vector>

#include "platform/member_codec.h"
#include "platform/script.h"

namespace sea {

class ItemHolder;

struct EquipmentPiece {
  std::string m_ItemName;
  Ref<SceneObject> m_Object;
  const ItemHolder* CorrespondingHolder = nullptr;  // the holder that shows this piece now
};

template <>
struct FieldCodec<EquipmentPiece> : MemberCodec<EquipmentPiece, FieldCodec<EquipmentPiece>> {
  static constexpr const char* kName = "equipment piece";
  static auto members() {
    return std::tuple{member("m_ItemName", &EquipmentPiece::m_ItemName), member("m_Object", &EquipmentPiece::m_Object)};
  }
};

class CharacterEquipment : public Script {
 public:
  std::vector<EquipmentPiece> m_EquipmentPieces;
  Ref<SceneObject> m_Underwear;

  void onStart() override;
  void On_EquipmentChanged(ItemHolder& holder);
  void HandleUnderwear(ItemHolder& holder);

  static void describe(TypeInfo<CharacterEquipment>& t);
};

}  // namespace sea

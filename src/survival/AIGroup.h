// A spawner of AI agents in the level: it scatters spawn points around
// itself on the navigation mesh, fills the group up to m_MaxCount living
// agents and refills it one agent at a time, at most once per
// m_SpawnInterval, only while the group's centre is behind the player and
// only at the time of day its spawn mode allows. An agent leaves the count
// at its hub's Death message; the group never removes bodies.
#pragma once

#include <span>
#include <vector>

#include "platform/enum_text.h"
#include "platform/script.h"
#include "kits/survival/EntityEventHandler.h"

namespace sea {

enum class SpawnMode { AtNight = 0, AtDaytime = 1, AllDay = 2 };

inline std::span<const char* const> enumTexts(SpawnMode) {
  static constexpr const char* words[] = {"AtNight", "AtDaytime", "AllDay"};
  return words;
}
template <>
struct FieldCodec<SpawnMode> : EnumTextCodec<SpawnMode> {};

class AIGroup : public Script {
 public:
  Color m_GroupColor{1, 0, 0, 0.3f};  // the group's marker in the editor
  bool m_EnableSpawning = true;       // refills only
  bool m_MakeAgentsChildren = true;
  std::vector<Ref<SceneObject>> m_Templates;
  float m_GroupRadius = 10;
  int m_MaxCount = 3;
  SpawnMode m_SpawnMode = SpawnMode::AtNight;
  float m_SpawnInterval = 30;
  float m_LastUpdateTime = 0;
  std::vector<Vec3> m_SpawnPoints;
  std::vector<Ref<EntityEventHandler>> m_AliveAgents;
  Ref<Transform> m_Player;

  void onStart() override;
  void onFrame() override;
  void TrySpawn();
  void On_AgentDeath(EntityEventHandler& agent);

  static void describe(TypeInfo<AIGroup>& t);

 private:
  bool timeAllows() const;
  bool warnedEmpty_ = false;
  int spawned_ = 0;
};

}  // namespace sea

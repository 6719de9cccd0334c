// The AI group spawner.
#include "survival/AIGroup.h"

#include <algorithm>

#include "kits/survival/World.h"
#include "platform/nav.h"
#include "platform/scenes.h"
#include "kits/survival/PlayerEventHandler.h"

namespace sea {

// Spawns agents in two ways, both through TrySpawn, which checks the time of day, picks a random
// point and template and sets when the next refill may come. onStart adds one point and makes one
// attempt per unit of m_MaxCount, whatever m_EnableSpawning or the player's position say; onFrame
// refills later under further limits. Both rest on m_AliveAgents: TrySpawn adds to it,
// On_AgentDeath and the sweep in onFrame take away.
void AIGroup::onStart() {
  for (int i = 0; i < m_MaxCount; ++i) {
    // Two separate draws: the square of side 2 × radius, denser near the middle.
    float x = Random::insideUnitCircle().x;
    float y = Random::insideUnitCircle().y;
    Vec3 point = transform().position() + Vec3{x, 0, y} * m_GroupRadius;
    NavMeshHit hit;
    // With no mesh found within 10 units the raw point is kept.
    if (NavMesh::samplePosition(point, 10, hit)) point = hit.position;
    m_SpawnPoints.push_back(point);
    TrySpawn();
  }
  // The on-foot player, also while it waits switched off on the boat.
  if (auto* player = findFirst<PlayerEventHandler>(true)) {
    m_Player = &player->transform();
  } else if (SceneObject* tagged = findWithTag("Player")) {
    m_Player = &tagged->transform();
  }
}

void AIGroup::onFrame() {
  // Agents removed without a Death message leave empty references, which would otherwise go on
  // filling places up to m_MaxCount.
  std::erase_if(m_AliveAgents, [](const Ref<EntityEventHandler>& a) { return !a; });
  if (!m_EnableSpawning || Time::time() <= m_LastUpdateTime || int(m_AliveAgents.size()) >= m_MaxCount) return;
  if (!m_Player) return;  // nobody to be behind
  // Negative means behind: with the player at the origin facing +z, a group at z = -5 gives -5 and
  // spawns, one at z = 5 does not.
  if (dot(m_Player->forward(), transform().position() - m_Player->position()) < 0) TrySpawn();
}

bool AIGroup::timeAllows() const {
  if (m_SpawnMode == SpawnMode::AllDay) return true;
  auto* day = findFirst<TimeOfDay>();
  // With no TimeOfDay in the scene it counts as day, so AtNight spawns nothing.
  bool night = day && day->IsNight();
  return m_SpawnMode == SpawnMode::AtNight ? night : !night;
}

void AIGroup::TrySpawn() {
  if (!timeAllows()) return;
  if (m_Templates.empty() || m_SpawnPoints.empty()) {
    if (!warnedEmpty_) logWarning(Component::describe() + ": no agent templates or no spawn points; nothing to spawn");
    warnedEmpty_ = true;
    return;
  }
  // Holds the earliest time of the next refill, not the last one: a spawn at 100 s with an
  // interval of 30 blocks refills up to and including 130 s.
  m_LastUpdateTime = Time::time() + m_SpawnInterval;
  Vec3 point = m_SpawnPoints[size_t(Random::range(0, int(m_SpawnPoints.size())))];
  const Ref<SceneObject>& templ = m_Templates[size_t(Random::range(0, int(m_Templates.size())))];
  Quat rotation = Quat::euler({0, Random::range(-360.0f, 360.0f), 0});
  SceneObject& clone = instantiate(*templ, point, rotation);
  clone.setActive(true);
  clone.setName(templ->name() + std::to_string(++spawned_));  // one name each, for finding them by path
  auto* agent = clone.getComponent<EntityEventHandler>();
  if (m_MakeAgentsChildren) clone.transform().setParent(&transform(), true);
  if (!agent) return;
  m_AliveAgents.push_back(agent);
  // The listener sits on the agent and can outlive the group, so the token is tested before the
  // group is touched.
  agent->Death.AddListener([this, token = lifeToken(), who = Ref<EntityEventHandler>(agent)] {
    if (!token.expired() && who) On_AgentDeath(*who);
  });
}

void AIGroup::On_AgentDeath(EntityEventHandler& agent) {
  std::erase_if(m_AliveAgents, [&](const Ref<EntityEventHandler>& a) { return a == &agent; });
}

void AIGroup::describe(TypeInfo<AIGroup>& t) {
  t.field("m_GroupColor", &AIGroup::m_GroupColor);
  t.field("m_EnableSpawning", &AIGroup::m_EnableSpawning);
  t.field("m_MakeAgentsChildren", &AIGroup::m_MakeAgentsChildren);
  t.field("m_Templates", &AIGroup::m_Templates);
  t.field("m_GroupRadius", &AIGroup::m_GroupRadius);
  t.field("m_MaxCount", &AIGroup::m_MaxCount);
  t.field("m_SpawnMode", &AIGroup::m_SpawnMode);
  t.field("m_SpawnInterval", &AIGroup::m_SpawnInterval);
  t.field("m_LastUpdateTime", &AIGroup::m_LastUpdateTime);
  t.field("m_SpawnPoints", &AIGroup::m_SpawnPoints);
  t.field("m_AliveAgents", &AIGroup::m_AliveAgents);
  t.op("TrySpawn", &AIGroup::TrySpawn);
}

SEA_REGISTER(AIGroup);

}  // namespace sea

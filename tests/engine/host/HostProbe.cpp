// The host tests' probe script and engine.
#include "HostProbe.h"

#include <cmath>

#include "platform/scenes.h"
#include "platform/time.h"

namespace sea::testing {

// Records each host message in the probe's own list, with thread and frame, and in the shared
// trace as text such as "Watched(7)". Operations reach it by the names describe() registers.
// HostEngine starts the engine before creating the bridge object.
void HostProbe::note(const std::string& op, const std::string& arg) {
  received.push_back({op, arg, std::this_thread::get_id(), Time::frameCount()});
  trace.push_back(op + "(" + arg + ")");
}

void HostProbe::describe(TypeInfo<HostProbe>& t) {
  t.op("AdSuccessCallBack", &HostProbe::AdSuccessCallBack);
  t.op("SetVersion", &HostProbe::SetVersion);
  t.op("Watched", &HostProbe::Watched);
  t.op("Reward", &HostProbe::Reward);
}

SEA_REGISTER(HostProbe);
SEA_REGISTER(StartProbe);

HostConfig hostOfKind(HostKind kind, std::string channel) {
  HostConfig c;
  c.kind = kind;
  c.channel = std::move(channel);
  return c;
}

HostEngine::HostEngine(HostConfig host) : engine_(SEA_CONTENT_DIR, 1, std::move(host)) {
  SceneObject& bridge = createObject("AndroidObj");
  // Keeps probe_ pointing at a live script when a scene is loaded.
  keepAcrossLoads(bridge);
  probe_ = &bridge.addComponent<HostProbe>();
  HostProbe::trace.clear();
}

}  // namespace sea::testing

// Recording of host calls, host messages to "AndroidObj", and the platform
// HostBridge call.
#include "engine/host/Host.h"

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "platform/host.h"
#include "platform/scene.h"

namespace sea {

void Host::call(const std::string& method, const std::vector<std::string>& args) {
  calls_.push_back({method, args});
  deliver(calls_.back());
}

bool sendHostMessage(const std::string& op, const std::string& arg, std::string& why) {
  SceneObject* target = Engine::current().world().findPath("/AndroidObj");
  if (!target) {
    why = "no object named AndroidObj";
    return false;
  }
  if (!target->sendMessage(op, Value(arg))) {
    why = "no script on AndroidObj takes '" + op + "'";
    return false;
  }
  return true;
}

void HostBridge::call(std::string_view method, const std::vector<std::string>& args) {
  Engine::current().host().call(std::string(method), args);
}

}  // namespace sea

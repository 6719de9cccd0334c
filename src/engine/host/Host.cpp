// Recording of host calls, the host's message queue and its delivery, and
// the platform HostBridge call.
#include "engine/host/Host.h"

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "platform/host.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace sea {

namespace {
// The first active object of that name, in hierarchy order.
SceneObject* findActiveByName(const std::string& name) {
  // Inactive objects are passed over, so a message to one is dropped as if no such object existed.
  for (SceneObject* obj : Engine::current().world().allObjects(/*includeInactive=*/false))
    if (obj->name() == name) return obj;
  return nullptr;
}
}  // namespace

void Host::call(const std::string& method, const std::vector<std::string>& args) {
  // Recorded before delivery, so calls the host does not know are kept too.
  calls_.push_back({method, args});
  deliver(calls_.back());
}

void Host::post(std::string objectName, std::string op, std::string arg) {
  inbox_.post({std::move(objectName), std::move(op), std::move(arg)});
}

void Host::beginFrame(double realSeconds) {
  // Runs before the inbox is taken, so answers it posts go out this frame.
  advance(realSeconds);
  // Takes the messages as one batch; those posted by scripts while it is delivered wait for the
  // next frame.
  HostInbox::Taken taken = inbox_.takeAll();
  for (const HostMessage& m : taken.messages) {
    std::string why;
    if (!deliverHostMessage(m, why))
      logWarning("host message " + m.op + "(\"" + m.arg + "\") for '" + m.object + "' dropped: " + why);
  }
  // Acted on after the loop, so messages taken together with the quit still reach their scripts.
  if (taken.quit) Engine::current().requestQuit();
}

bool deliverHostMessage(const HostMessage& m, std::string& why) {
  SceneObject* target = findActiveByName(m.object);
  if (!target) {
    why = "no object named " + m.object;
    return false;
  }
  // The argument is passed even when empty. `why` is set only on failure.
  if (!target->sendMessage(m.op, Value(m.arg))) {
    why = "no script on " + m.object + " takes '" + m.op + "'";
    return false;
  }
  return true;
}

bool sendHostMessage(const std::string& op, const std::string& arg, std::string& why) {
  const std::string& bridge = Engine::current().host().bridgeObject();
  if (bridge.empty()) {
    why = "the game's content names no bridge object for the host's messages (bridgeObject in content/host.json)";
    return false;
  }
  // Bypasses the inbox, so the scripts run before this returns and the caller learns at once
  // whether one took the message.
  return deliverHostMessage({bridge, op, arg}, why);
}

void HostBridge::call(std::string_view method, const std::vector<std::string>& args) {
  Engine::current().host().call(std::string(method), args);
}

}  // namespace sea

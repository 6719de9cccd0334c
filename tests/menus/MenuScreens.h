// A headless engine on the game's own content for tests of the menus and
// their ad wiring: open a scene as the game does, press its buttons, read
// its widgets and the store, and answer the host as it would.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/host/Host.h"
#include "engine/prefs/PrefStore.h"
#include "platform/prefs.h"
#include "platform/scenes.h"
#include "platform/ui.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea::testing {

class MenuScreens : public ::testing::Test {
 protected:
  TestEngine engine{SEA_CONTENT_DIR};

  // Loads a scene of the build list and runs its first frame (onStart).
  void open(std::string_view scene) {
    ASSERT_TRUE(engine->scenes().loadNow(scene)) << scene;
    engine->frame();
  }
  // Runs the frame at whose end a requested load happens.
  void settle() { engine->frame(); }

  SceneObject& at(const std::string& path) { return findOrFail(path); }
  bool press(const std::string& path) { return componentOrFail<Button>(at(path)).press(); }
  bool interactable(const std::string& path) { return componentOrFail<Button>(at(path)).interactable; }
  bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
  bool activeSelf(const std::string& path) { return at(path).activeSelf(); }
  std::string textAt(const std::string& path) { return componentOrFail<Text>(at(path)).text; }
  template <class T>
  T& script(const std::string& path) {
    return componentOrFail<T>(at(path));
  }
  // A script by its registered type name, its operations and fields, as a scene binding reaches them.
  Component& script(const std::string& path, std::string_view type) {
    Component* c = at(path).getComponent(type);
    if (!c) throw std::runtime_error("no " + std::string(type) + " at " + path);
    return *c;
  }
  Value call(const std::string& path, std::string_view type, std::string_view op, std::vector<Value> args = {}) {
    Component& c = script(path, type);
    NoReferences none;
    return c.type().op(op, int(args.size()))->call(c, args, none);
  }
  Value field(const std::string& path, std::string_view type, std::string_view name) {
    Component& c = script(path, type);
    return c.type().field(name)->get(c);
  }
  void setField(const std::string& path, std::string_view type, std::string_view name, const Value& v) {
    Component& c = script(path, type);
    NoReferences none;
    std::string why;
    if (!c.type().field(name)->set(c, v, none, why)) throw std::runtime_error(why);
  }

  // The host's answer to a watched video of type code `code`.
  bool videoWatched(const std::string& code) {
    std::string why;
    return sendHostMessage("AdSuccessCallBack", code, why);
  }
  size_t videoRequests() {
    size_t n = 0;
    for (const HostCall& c : engine->host().calls()) n += c.method == "GameVideo1";
    return n;
  }

  // Every key of the store with its value as text, for before/after comparisons.
  std::map<std::string, std::string> store() {
    std::map<std::string, std::string> out;
    for (const PrefStore::Entry& e : engine->prefs().list())
      out[e.key] = e.isInt ? std::to_string(e.intValue) : e.text;
    return out;
  }
};

}  // namespace sea::testing

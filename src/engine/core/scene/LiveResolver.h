// Resolves reference paths in the live scene: for driver commands, button
// arguments and host messages. Paths are absolute ("/Root/Child").
#pragma once

#include "platform/reflect.h"

namespace sea {

class World;

class LiveResolver : public RefResolver {
 public:
  explicit LiveResolver(World& world) : world_(world) {}
  bool resolve(const std::string& path, const std::type_info* want, SceneObject*& out, std::string& why) override;

 private:
  World& world_;
};

}  // namespace sea

// The particle systems of one engine that are live (on objects active in
// the hierarchy and enabled), advanced together once a frame.
#pragma once

#include <vector>

#include "platform/particles.h"

namespace sea {

class ParticleService {
 public:
  void add(ParticleSystem& s) { systems_.push_back(&s); }
  void remove(ParticleSystem& s) { std::erase(systems_, &s); }
  const std::vector<ParticleSystem*>& systems() const { return systems_; }
  // Advances every live system by `dt` seconds, in the order they became live.
  void simulate(float dt) {
    for (ParticleSystem* s : systems_) s->simulate(dt);
  }

 private:
  std::vector<ParticleSystem*> systems_;
};

}  // namespace sea

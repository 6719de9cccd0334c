// A timed self-destructor: its object lives `m_TimeOut` seconds of game
// time from its creation and is then removed, its children first set free
// when `m_DetachChildren` is on. For its whole life the object carries the
// tag "fire", so with a collider it is fire to the sharks.
#pragma once

#include "platform/script.h"

namespace sea {

class ObjectDestructor : public Script {
 public:
  float m_TimeOut = 1;
  bool m_DetachChildren = false;

  void onCreate() override;
  void onStart() override;

  void DestroyNow();

  static void describe(TypeInfo<ObjectDestructor>& t);
};

}  // namespace sea

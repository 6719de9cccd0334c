// A spawn point that brings one more shark into the level: one second of
// game time after the level starts it clones its template at its own place
// and facing, as a root object. The template should sit under an inactive
// holder so that it does not swim itself while the clone does.
#pragma once

#include "platform/script.h"

namespace sea {

class sharkInstentiator : public Script {
 public:
  Ref<SceneObject> sharkTemplate;
  Ref<SceneObject> shark;  // the clone, once made

  void onStart() override;

  void sharkInstentiatr();
  // Removes the clone; nothing happens before it is made or after it is gone.
  void destroyShark();

  static void describe(TypeInfo<sharkInstentiator>& t);
};

}  // namespace sea

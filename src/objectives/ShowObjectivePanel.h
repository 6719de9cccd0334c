// Shows the level's objective panel when the scene opens, on levels whose
// destinations do not: the panel closes itself 0.7 s of game time later,
// which starts the level timer.
#pragma once

#include "objectives/ObjectivePanelScript.h"

namespace sea {

class ShowObjectivePanel : public ObjectivePanelScript {
 public:
  void onCreate() override;

  static void describe(TypeInfo<ShowObjectivePanel>& t);
};

}  // namespace sea

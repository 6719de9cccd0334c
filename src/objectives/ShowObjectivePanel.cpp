// The stand-alone objective panel.
#include "objectives/ShowObjectivePanel.h"

namespace sea {

// Opens the panel on creation through the base class, which skips it if that panel was already
// opened.
void ShowObjectivePanel::onCreate() { openWithTheLevel(); }

void ShowObjectivePanel::describe(TypeInfo<ShowObjectivePanel>& t) {
  t.field("objectiveMenu", &ShowObjectivePanel::objectiveMenu);
  describePanelOps(t);
}

SEA_REGISTER(ShowObjectivePanel);

}  // namespace sea

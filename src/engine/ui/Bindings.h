// Running a widget's bound operations (a button's click list, a slider's
// value-changed list): each binding's operation on its target, in order,
// every one guarded, a missing target or operation logged and skipped.
#pragma once

#include <vector>

#include "platform/ui.h"

namespace sea {

// `phase` names the event in log lines ("click", "value changed").
// The list is taken by value: an operation may change the widget's own list.
void runBindings(Component& owner, const char* phase, std::vector<ButtonBinding> bindings);

}  // namespace sea

// The environment of the programs the picture tests start, which open a
// window and draw with Mesa's software renderer: few drawing threads each,
// and under the address sanitizer the leak check kept on, with the narrow
// suppressions of system-leaks.supp.
#pragma once

namespace sea::testing {

// Sets the environment that the programs started from now on inherit.
void prepareDrawingChildren();

}  // namespace sea::testing

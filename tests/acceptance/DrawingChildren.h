// The environment of the programs the picture tests start, which open a
// window and draw with Mesa's software renderer: few drawing threads each,
// and under the address sanitizer the leak check kept on, with the narrow
// suppressions of system-leaks.supp.
#pragma once

namespace sea::testing {

// Sets the environment that the programs started from now on inherit.
void prepareDrawingChildren();

// For tests that draw in their own process: under the address sanitizer,
// loads Mesa's driver to stay to the end of the process, so that what its
// globals point to is not reported as leaked when a window's display
// closes (what LD_PRELOAD does for the drawing programs). Does nothing in
// other builds.
void keepTheDrawingDriverLoaded();

}  // namespace sea::testing

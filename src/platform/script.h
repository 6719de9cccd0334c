// Everything a game script includes: objects, scripts, reflection, scenes,
// time, the log, random numbers and the preference store.
#pragma once

#include "platform/log.h"
#include "platform/math.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/reflect.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/scenes.h"
#include "platform/time.h"

// Keeps the sound libraries from writing to the terminal while the sound
// device is opened: OpenAL Soft's own log (unless the player asked for it
// with ALSOFT_LOGLEVEL) and ALSA's error messages, a dozen lines on a
// machine without a sound card. What went wrong is said in one line of the
// game's log instead.
#pragma once

namespace sea {

void quietenSoundLibraries();

}  // namespace sea

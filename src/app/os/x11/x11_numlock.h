#pragma once
// The NumLock toggle on an X11 desktop, read and switched through the X
// keyboard extension. Where the program does not run on X11 (Wayland,
// offscreen) reading says "on", so that nothing is switched.

namespace quorvex::x11 {

bool NumLockOnOrHeld();
void SetNumLockOn();

}  // namespace quorvex::x11

#pragma once
// The NumLock toggle. On an X11 desktop it is read and switched through the X
// keyboard extension; on every other platform (Wayland, offscreen) reading says
// "on" so that nothing is switched.

namespace quorvex {

bool NumLockOnOrHeld();
void SetNumLockOn();

}  // namespace quorvex

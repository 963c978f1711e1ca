#include "app/os/x11/x11_numlock.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace quorvex::x11 {

namespace {

Display* X11Display() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->display() : nullptr;
}

}  // namespace

bool NumLockOnOrHeld() {
    Display* display = X11Display();
    if (display == nullptr)
        return true;
    const unsigned int mask = XkbKeysymToModifiers(display, XK_Num_Lock);
    XkbStateRec state{};
    if (mask == 0 || XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return true;
    if ((state.locked_mods & mask) != 0)
        return true;

    // Held down: the key's bit in the keymap of pressed keys.
    const KeyCode code = XKeysymToKeycode(display, XK_Num_Lock);
    char keys[32] = {};
    XQueryKeymap(display, keys);
    return code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0;
}

void SetNumLockOn() {
    Display* display = X11Display();
    if (display == nullptr)
        return;
    const unsigned int mask = XkbKeysymToModifiers(display, XK_Num_Lock);
    if (mask == 0)
        return;
    // Only the NumLock lock bit changes; every other modifier stays as it is.
    XkbLockModifiers(display, XkbUseCoreKbd, mask, mask);
    XFlush(display);
}

}  // namespace quorvex::x11

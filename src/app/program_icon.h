#pragma once
// The program's icon, every window's: the PNG sizes built into the program
// (those up to 64 pixels; the desktop has the larger ones installed).

#include <QIcon>

namespace quorvex {

// Read as PNG by Qt's own reader. Left to guess the format, Qt would load
// every image plug-in (and libjpeg with one) to ask each whether it reads the
// file, at every start.
QIcon ProgramIcon();

}  // namespace quorvex

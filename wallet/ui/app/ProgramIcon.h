// The program's icon for its windows: the desktop theme's, as installed in
// the hicolor theme, else the same pictures built into the program.
#pragma once

#include <QIcon>

// The desktop's name of the program and of its icon.
inline constexpr const char* kDesktopId = "com.quorvex.Keldra";

QIcon programIcon();

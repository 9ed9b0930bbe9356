// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up around its window before showing it: the names by
// which the desktop knows it, Qt's own texts in the window's language, and a
// title bar that offers no maximizing to a window of fixed size, which stays
// that size.
#pragma once

class QApplication;
class QString;
class QWidget;

namespace startup {

// Names the program after its desktop entry, with the name and version of
// the build. Called before the application exists: the platform theme, made
// with the application, reads the desktop's settings under the program's name,
// and a name given later leaves KDE's styles reading a copy of those settings
// that no change of the desktop's colours reaches.
void introduce();

// Installs Qt's Russian translation from Qt's own directory.
void prepare(QApplication &application);

// Installs Qt's Russian base translation found in directory on the
// application; false, with nothing installed, where there is none to load.
bool installQtTranslation(QApplication &application, const QString &directory);

// Keeps the window's title bar and window menu from offering to maximize it,
// and the window at its one size when it is maximized or made fullscreen.
void keepOneSize(QWidget &window);

} // namespace startup

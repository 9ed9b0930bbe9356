// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own directories, such as its translations and plugins, asked the same
// way of Qt 5 and Qt 6.
#pragma once

#include <QLibraryInfo>
#include <QString>

inline QString qtDirectory(QLibraryInfo::LibraryPath which)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(which);
#else
    return QLibraryInfo::location(which);
#endif
}

// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own directories, such as its translations and plugins, asked the same
// way of Qt 5 and Qt 6.
#pragma once

#include <QLibraryInfo>
#include <QString>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
inline QString qtDirectory(QLibraryInfo::LibraryPath which)
{
    return QLibraryInfo::path(which);
}
#else
inline QString qtDirectory(QLibraryInfo::LibraryLocation which)
{
    return QLibraryInfo::location(which);
}
#endif

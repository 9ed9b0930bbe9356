# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The optimised build, which the package is made from, names no directory of
# the machine it was built on: the source and build directories are mapped to
# relative names in what the compiler writes (debug information, before it is
# stripped, and the build ID worked out over it), as Debian's builds do.
add_compile_options("-ffile-prefix-map=${PROJECT_BINARY_DIR}=build"
                    "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")

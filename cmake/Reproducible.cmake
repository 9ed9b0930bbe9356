# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The optimised build, which the package is made from, names no directory of
# the machine it was built on: the source and build directories are mapped to
# relative names in what the compiler writes, as Debian's builds do. Debian's
# flags add debug information, whose paths the build ID is worked out over
# before the package strips it.
add_compile_options("-ffile-prefix-map=${PROJECT_BINARY_DIR}=build"
                    "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")

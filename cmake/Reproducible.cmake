# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The optimised build, which the package is made from, names no directory of
# the machine it was built on: the source and build directories are mapped to
# relative names in what the compiler writes, as Debian's builds do. This
# matters where the flags add debug information, as dpkg-buildflags' do: the
# build ID is worked out over its paths before the package strips it. GCC
# takes the last map that matches, and the build directory may lie in the
# source directory.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
                    "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")

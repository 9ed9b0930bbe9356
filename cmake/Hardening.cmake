# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening that Debian's own packages get from dpkg-buildflags with
# hardening=+all, for every target of the project: position-independent
# executables, the stack protector, full RELRO with immediate binding, and libc
# calls checked by _FORTIFY_SOURCE; with stack clash and control-flow protection
# where the compiler has them. Sets RESISTOR_FORTIFIED when the build fortifies.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(OUTPUT_VARIABLE pie_output LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
    message(WARNING "The linker makes no position-independent executables: ${pie_output}")
endif()

foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "resistor_has${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
        add_compile_options(${flag})
    endif()
endforeach()
add_compile_options(-Wformat -Werror=format-security)

check_linker_flag(CXX "LINKER:-z,relro,-z,now" resistor_has_bindnow)
if(resistor_has_bindnow)
    add_link_options("LINKER:-z,relro,-z,now")
endif()

# glibc fortifies only optimised code and warns otherwise; under the sanitizers
# its checked calls would hide the accesses that they watch. A _FORTIFY_SOURCE
# given in the flags already is left as it is.
if(resistor_optimised AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=|_FORTIFY_SOURCE")
    add_compile_definitions(_FORTIFY_SOURCE=2)
    set(RESISTOR_FORTIFIED ON)
else()
    set(RESISTOR_FORTIFIED OFF)
endif()

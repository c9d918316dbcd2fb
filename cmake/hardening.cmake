# SPDX-License-Identifier: MIT
# The hardening Debian's dpkg-buildflags asks of a packaged program (hardening=+all), for the
# default build and the package alike: position-independent executables, the strong stack
# protector, control-flow protection, stack clash protection, fortified libc calls, format
# checks, and a read-only relocation table bound at start. The sanitizer build leaves them
# out: its own instrumentation conflicts with the fortified calls.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported()

if(NOT DROVANA_SANITIZE)
    # Control-flow and stack clash protection exist for some processors only.
    foreach(flag IN ITEMS -fstack-protector-strong -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "DROVANA_HAS${flag}" known)
        check_cxx_compiler_flag(${flag} ${known})
        if(${known})
            target_compile_options(drovana_build_flags INTERFACE ${flag})
        endif()
    endforeach()
    target_compile_options(drovana_build_flags INTERFACE -Wformat -Werror=format-security)
    # Fortified calls need the optimiser, which a Debug build leaves out.
    target_compile_options(drovana_build_flags INTERFACE
                           $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    target_link_options(drovana_build_flags INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()

# SPDX-License-Identifier: MIT
# What every target of the game is compiled and linked with: C++20, the warnings, the
# hardening a packaged program asks for (cmake/hardening.cmake) and, in the sanitizer build,
# the sanitizers. Each target links drovana_build_flags privately; the flags a packager
# passes (CMAKE_CXX_FLAGS, CMAKE_EXE_LINKER_FLAGS) are added to these, not replaced.
add_library(drovana_build_flags INTERFACE)
target_compile_features(drovana_build_flags INTERFACE cxx_std_20)
target_compile_options(drovana_build_flags INTERFACE -Wall -Wextra)
# The test builds stop at a warning (make test turns this on); a packager's build, new
# compilers' new warnings included, goes on with the warning shown.
if(DROVANA_WERROR)
    target_compile_options(drovana_build_flags INTERFACE -Werror)
endif()
if(DROVANA_SANITIZE)
    target_compile_options(drovana_build_flags INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(drovana_build_flags INTERFACE -fsanitize=address,undefined)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/hardening.cmake)

# SPDX-License-Identifier: MIT
# A stripped install (`cmake --install --strip`, and the package) drops the compiler's notes
# from an installed program or library as well, as Debian's own stripping does: the .comment
# and .note sections say which compiler made it and nothing a user of it needs.
function(drovana_strip_compiler_notes_on_install installed_path)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(
                COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${installed_path}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endfunction()

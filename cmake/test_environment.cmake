# SPDX-License-Identifier: MIT
# The environment every test runs in, the benchmarks' smoke run too: included by tests/ and
# bench/, whichever the build has.
include_guard(GLOBAL)

set(DROVANA_TEST_WORK ${PROJECT_BINARY_DIR}/tests)
set(DROVANA_TEST_ENV
    "QT_QPA_PLATFORM=offscreen"
    "XDG_RUNTIME_DIR=${DROVANA_TEST_WORK}/runtime"
    "QT_LOGGING_RULES=qt.qpa.*=false")
file(MAKE_DIRECTORY ${DROVANA_TEST_WORK}/runtime)
file(CHMOD ${DROVANA_TEST_WORK}/runtime PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# What a developer's desktop may export that changes what the windows draw (font dots per
# inch, scale, style, platform theme, the desktop whose theme Qt would take, the user's font
# and theme settings) or the words of a message (the language): cleared for every test, so
# that the tests give the same result on any desktop. A test that wants a scale or a palette
# sets it itself, after these.
set(DROVANA_DESKTOP_ENV
    QT_FONT_DPI QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
    QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY QT_USE_PHYSICAL_DPI
    QT_DEVICE_PIXEL_RATIO QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_QPA_GENERIC_PLUGINS
    QT_QPA_FONTDIR QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH QT_WAYLAND_DECORATION
    XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION KDE_SESSION_VERSION
    GNOME_DESKTOP_SESSION_ID FONTCONFIG_FILE FONTCONFIG_PATH FONTCONFIG_SYSROOT LANGUAGE)
set(DROVANA_TEST_ENV_MODIFICATION)
foreach(variable IN LISTS DROVANA_DESKTOP_ENV)
    list(APPEND DROVANA_TEST_ENV_MODIFICATION "${variable}=unset:")
endforeach()
list(APPEND DROVANA_TEST_ENV_MODIFICATION
     "LC_ALL=set:C.UTF-8"
     "XDG_CONFIG_HOME=set:${DROVANA_TEST_WORK}/config"
     "XDG_DATA_HOME=set:${DROVANA_TEST_WORK}/data")
file(MAKE_DIRECTORY ${DROVANA_TEST_WORK}/config ${DROVANA_TEST_WORK}/data)

# Gives the tests the environment that is the same on every desktop; call it for every test.
# A test's own settings go after it: set_property(TEST ... APPEND PROPERTY
# ENVIRONMENT_MODIFICATION VAR=set:VALUE).
function(drovana_same_on_every_desktop)
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION
                 ${DROVANA_TEST_ENV_MODIFICATION})
endfunction()

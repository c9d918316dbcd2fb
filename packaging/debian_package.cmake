# SPDX-License-Identifier: MIT
# `make package`: a Debian package built by CPack from the install rules, with its
# dependencies computed by dpkg-shlibdeps from the program's libraries.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME drovana)
set(CPACK_PACKAGE_VENDOR "The Drovana developers")
# Whoever builds the package for others names itself with -DCPACK_DEBIAN_PACKAGE_MAINTAINER.
# The default says the package was built here, for this machine: no one answers at a
# domain under .invalid, which never exists.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Local build not for distribution <nobody@local-build.invalid>"
    CACHE STRING "The package's maintainer, \"Name <address>\" (a local build if not given)")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: shoot down the bombs falling on the city")
# The long description, one line of the control file each.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Bombs fall past the skyline of a city at night, and the player's ship is"
    "all that stands in their way: steer it with the arrow keys and fire its"
    "laser upwards with the space bar. Every bomb the laser meets counts one"
    "point. Rounds of one, two or three bombs start from the File menu, and can"
    "be paused and reset.")
if(DROVANA_HOMEPAGE_URL)
    set(CPACK_PACKAGE_HOMEPAGE_URL ${DROVANA_HOMEPAGE_URL})
endif()
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are computed by dpkg-shlibdeps once the files are staged
# (debian_staging.cmake.in): the program's libraries are depended on, the sound plugin's
# (PulseAudio's client library) only recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
# The face with the metrics the windows' boxes were laid out for; the program's libraries are
# added to it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation")
# Qt's Wayland platform: without it the game runs on Wayland desktops through XWayland. The
# sound plugin's libraries are added to it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

# The program moves to /usr/games, and Debian's own documents, the copyright file and the
# changelog, are added, in the package only: a plain `cmake --install` keeps bin/.
# The changelog is signed by the maintainer; the copyright file names the home page as the
# source, if there is one.
set(DROVANA_COPYRIGHT_SOURCE "")
if(DROVANA_HOMEPAGE_URL)
    set(DROVANA_COPYRIGHT_SOURCE "Source: ${DROVANA_HOMEPAGE_URL}\n")
endif()
configure_file(debian/changelog.in debian/changelog @ONLY)
configure_file(debian/copyright.in debian/copyright @ONLY)
configure_file(debian_staging.cmake.in debian_staging.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_BINARY_DIR}/debian_staging.cmake)

# `make package_source`: the sources alone, without build folders or the repository.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "\\\\.swp$")

include(CPack)

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/setup.sh against stand-ins for dpkg-query, apt-get and sudo, so nothing is
# installed: `setup.sh run` asks for what building and running the game needs and no test
# tool, `setup.sh package` adds what building the package needs and still no test tool
# (and `make package` asks for that set), plain `setup.sh` for all; a package database held
# by another program gives one line saying so and what to do, not apt's own error; any
# other apt error is passed on.
set -u
setup=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "$*"
    failures=$((failures + 1))
}

mkdir "$work/bin"
# The packages named in $INSTALLED are installed, every other one is missing.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
for package in "$@"; do :; done
case " $INSTALLED " in
*" $package "*) printf 'install ok installed' ;;
*) exit 1 ;;
esac
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
# apt-get notes its arguments and answers as $APT_ANSWER says.
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/sh
echo "$*" >>"$APT_LOG"
case "$APT_ANSWER" in
locked)
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
    echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
    exit 100 ;;
broken)
    echo "E: Unable to locate package qt6-base-dev" >&2
    exit 100 ;;
esac
exit 0
STUB
chmod +x "$work/bin"/*

# Runs the set-up; its output lands in $work/out and $work/err, apt-get's arguments in
# $work/apt.
run_setup() {
    local answer=$1
    shift
    : >"$work/apt"
    PATH="$work/bin:$PATH" APT_LOG="$work/apt" APT_ANSWER=$answer INSTALLED=${INSTALLED:-} \
        "$setup" "$@" >"$work/out" 2>"$work/err"
}

asked_for() { grep '^install' "$work/apt" | tr ' ' '\n' | grep -qx "$1"; }
# What the set-up asked apt to install, one package a line, sorted.
installed_list() { grep '^install' "$work/apt" | tr ' ' '\n' | grep -v '^-' | grep -vx install | sort; }

# AppStream is not among them: its rules for the metainfo's translations are a need of the
# build.
test_tools=(xvfb xauth xdotool lintian libbenchmark-dev weston openbox at-spi2-core
    python3-pyatspi dbus-daemon qt6ct)

# What each command installs: the game's needs always, the test tools only for the tests.
run_setup ok run || fail "setup.sh run failed: $(cat "$work/err")"
for package in qt6-base-dev cmake qt6-wayland qt6-l10n-tools gettext appstream; do
    asked_for "$package" || fail "setup.sh run does not install $package"
done
for package in "${test_tools[@]}" dpkg-dev; do
    ! asked_for "$package" || fail "setup.sh run installs the test tool $package"
done
run_setup ok package || fail "setup.sh package failed: $(cat "$work/err")"
for package in qt6-base-dev cmake dpkg-dev file po4a; do
    asked_for "$package" || fail "setup.sh package does not install $package"
done
for package in "${test_tools[@]}"; do
    ! asked_for "$package" || fail "setup.sh package installs the test tool $package"
done
run_setup ok || fail "setup.sh failed: $(cat "$work/err")"
for package in qt6-base-dev dpkg-dev "${test_tools[@]}"; do
    asked_for "$package" || fail "setup.sh does not install $package for the tests"
done

# A machine with the game's packages alone: the package's set-up adds what building the
# package needs, and nothing else.
game_packages=$(bash -c 'source <(sed -n "/^run_packages=(/,/^)/p" "$1"); echo "${run_packages[*]}"' _ "$setup")
[ -n "$game_packages" ] || fail "the game's packages could not be read from $setup"
INSTALLED=$game_packages run_setup ok package || fail "setup.sh package failed: $(cat "$work/err")"
[ "$(installed_list | tr '\n' ' ')" = "dpkg-dev file po4a " ] ||
    fail "with the game's packages installed, setup.sh package asks for: $(installed_list | tr '\n' ' ')"

# `make package` runs the package's set-up, not the tests'.
makefile=$(dirname "$setup")/../Makefile
make -n -f "$makefile" -C "$(dirname "$makefile")" package BUILD="$work/no-build" >"$work/make" 2>&1 ||
    fail "make -n package failed: $(cat "$work/make")"
grep -qx 'scripts/setup.sh package' "$work/make" ||
    fail "make package does not run 'scripts/setup.sh package': $(cat "$work/make")"
! grep -q 'scripts/setup.sh\( test\)\?$' "$work/make" ||
    fail "make package runs the tests' set-up: $(cat "$work/make")"

# The package database is locked by another program.
run_setup locked run
status=$?
[ "$status" -eq 1 ] || fail "a locked database gave status $status, not 1"
[ "$(wc -l <"$work/err")" -eq 1 ] &&
    grep -q '^setup: another program (process 4242 (unattended-upgr)) is using the package database; wait until it has finished, then run make again$' "$work/err" ||
    fail "a locked database gave, instead of one line: $(cat "$work/err")"

# Any other error is apt's own.
run_setup broken run
status=$?
[ "$status" -eq 1 ] || fail "apt's failure gave status $status, not 1"
grep -q 'Unable to locate package qt6-base-dev' "$work/err" ||
    fail "apt's own error was not passed on: $(cat "$work/err")"

# A command it does not know.
run_setup ok frobnicate
status=$?
[ "$status" -eq 2 ] || fail "setup.sh frobnicate gave status $status, not 2"

[ "$failures" -eq 0 ] || exit 1
echo "the set-up installs what each command needs and says plainly when apt is locked"

# SPDX-License-Identifier: MIT
# make build    installs what the tests need, builds the game and the script tool
# make run      installs what the game needs, builds the game and the script tool, opens it
# make test     installs what the tests need too, then every test, headless (also under the
#               sanitizers, and the real program's tests on the real clock's Qt driver), both
#               test builds with warnings as errors
# make bench    builds and runs the benchmarks
# make package  installs what the game and its package need, builds the Debian package

BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
QT_CLOCK_BUILD ?= build-qt-clock
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all setup setup-run setup-package build run test test-plain test-sanitize sanitize-env \
	test-qt-clock bench package format clean

all: build

setup:
	@scripts/setup.sh test

setup-run:
	@scripts/setup.sh run

setup-package:
	@scripts/setup.sh package

# A new build folder builds the game and the script tool alone; the tests and the benchmarks
# turn themselves on.
$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF $(CMAKE_FLAGS)

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The game, the tool and the manual page: what an install after it takes.
run: setup-run $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target drovana drovana-script drovana-data-files
	$(BUILD)/app/drovana

test: test-plain test-sanitize test-qt-clock

# The tests, and the benchmarks' smoke test among them, are turned on in the build folder,
# and a warning stops the build (a packager's plain build only shows it).
test-plain: setup $(BUILD)/CMakeCache.txt
	cmake -S . -B $(BUILD) -DBUILD_TESTING=ON -DDROVANA_BENCH=ON -DDROVANA_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

$(SANITIZE_BUILD)/CMakeCache.txt:
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DDROVANA_SANITIZE=ON -DBUILD_TESTING=ON -DDROVANA_BENCH=OFF $(CMAKE_FLAGS)

# The sanitizers' options, for the tests and for running the sanitizer build by hand:
#   make sanitize-env          prints them as shell assignments, to eval or copy
# Full stacks for each allocation (no fast unwinding): the leaks that system libraries
# leave at exit, Qt's Wayland platform and Mesa's among them, are told apart by their
# callers in tests/lsan.supp only then.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

sanitize-env:
	@printf 'export %s\n' $(SANITIZE_ENV)

test-sanitize: setup $(SANITIZE_BUILD)/CMakeCache.txt
	cmake -S . -B $(SANITIZE_BUILD) -DDROVANA_WERROR=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) -LE no-sanitize

# The tests of the real program (under Xvfb, and as a desktop program) once more, with the
# real clock on Qt's precise timers instead of the timerfd: the driver a platform without a
# timerfd would use. Only what those tests run is built.
$(QT_CLOCK_BUILD)/CMakeCache.txt:
	cmake -S . -B $(QT_CLOCK_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDROVANA_REAL_CLOCK=qt -DBUILD_TESTING=ON -DDROVANA_BENCH=OFF $(CMAKE_FLAGS)

test-qt-clock: setup $(QT_CLOCK_BUILD)/CMakeCache.txt
	cmake -S . -B $(QT_CLOCK_BUILD) -DDROVANA_WERROR=ON
	cmake --build $(QT_CLOCK_BUILD) -j $(JOBS) --target drovana xvfb_checks session_check \
	    recorded_game drovana-script desktop_file_writer_test desktop_trusted_file_test \
	    qt_timer_clock_test real_clock_drivers_test drovana_no_unnamed_files
	cd $(QT_CLOCK_BUILD) && ctest --output-on-failure -j $(JOBS) -R '^(xvfb|desktop)/'

bench: setup $(BUILD)/CMakeCache.txt
	cmake -S . -B $(BUILD) -DDROVANA_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS) --target bench-run

# The package needs the game built, and no test tool: a new build folder builds the game and
# the script tool alone.
package: setup-package $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && cpack -G DEB

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(QT_CLOCK_BUILD)

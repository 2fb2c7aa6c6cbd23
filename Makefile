# Two commands do all the set-up on a fresh Debian 12 machine:
#   make run    installs what is missing, builds, and opens the window
#   make test   installs what is missing, builds, and runs every test
# and one is the quick check while working:
#   make check  installs what is missing, builds, and runs every desktop test
#               but the screen reader's
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test check build setup versions clean package package-check bench web serve web-test web-bench combobox-bench

setup:
	@scripts/setup-debian.sh

# Which compilers, browsers and screen reader a test run uses, said first.
versions: setup
	@scripts/tool-versions.sh

build: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/stompfield-rivetkeeper

# Every test runs twice: in the normal build, and in a build under
# AddressSanitizer and UndefinedBehaviorSanitizer. In between, the fuzz
# targets are built with clang, replay their seeds and run briefly from a
# fixed seed; the web page's tests run; and the Debian package is built in a
# folder of its own and checked by lintian and man.
SAN_BUILD ?= build-sanitize
CHECK_PKG_BUILD ?= build-package-check
FUZZ_BUILD ?= build-fuzz

test: versions build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	FUZZ_BUILD=$(FUZZ_BUILD) JOBS=$(JOBS) fuzz/run-fuzzers.sh --check
	$(MAKE) --no-print-directory web-test
	JOBS=$(JOBS) scripts/package-check.sh $(CHECK_PKG_BUILD)
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRK_SANITIZE=ON >/dev/null
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# make check: the desktop build's tests of every label but orca (see
# tests/CMakeLists.txt): the core, the window platform's contract, the
# widgets and the window in each Japanese face at both scales, and the
# accessibility bus without a screen reader, which takes a second or two.
# No browser, no Orca, no sanitizer build: make test runs those too.
check: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE orca

# The web page: the same core built by emscripten into $(WEB_BUILD)/site,
# a folder any static web host can serve. Debian's emscripten finds its
# optimizer's modules through NODE_PATH.
WEB_BUILD ?= build-web
WEB_PORT ?= 8000
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs

web: setup
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target site

# make serve: the page on this machine only, at http://127.0.0.1:$(WEB_PORT)/
serve: web
	@echo "Open http://127.0.0.1:$(WEB_PORT)/ in a browser; Ctrl+C stops."
	python3 -m http.server --bind 127.0.0.1 --directory $(WEB_BUILD)/site $(WEB_PORT)

# The core's tests under node, then the page in each browser engine of
# RK_ENGINES, one engine after another within each test file. The page's
# npm packages are installed only when their lock file changed since the
# last install, so a run after one complete run needs no network.
RK_ENGINES ?= chromium,firefox,webkit
# Test files run side by side, each with its own browsers: at most four at
# once, fewer on a small machine. With every file at once a loaded machine
# made the engines late to scroll, to take a drop and to load a page.
PAGE_TEST_FILES_AT_ONCE ?= $(shell n=$$(( $(JOBS) - 1 )); [ $$n -lt 1 ] && n=1; [ $$n -gt 4 ] && n=4; echo $$n)

web-test: web
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	cd $(WEB_BUILD) && ctest --output-on-failure
	scripts/web-test-packages.sh
	cd tests/web && RK_ENGINES=$(RK_ENGINES) RK_WEB_BUILD=$(CURDIR)/$(WEB_BUILD) node --test --test-concurrency=$(PAGE_TEST_FILES_AT_ONCE) *.test.mjs

# make web-bench: the page in each browser engine of RK_ENGINES, timed as a
# player meets it: its weight, page ready, "選択" on every roster mech, every
# list opened and the longest scrolled, the largest sheet, and weapons lists
# of 10,000 to 833,333 lines against the desktop program's own benchmark
# (built here), and in Chromium the same with the CPU slowed; each goal's
# verdict follows the figures, and the command fails when one is missed; and
# in Chromium a sheet of 200 actions brought back by a reload. The page is
# timed as the tests drive it, through the test site's hooks, and weighed as
# it ships.
WEB_BENCH_ROUNDS ?= 5

web-bench: web
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target site_test
	scripts/web-test-packages.sh
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BENCH_TYPE) -DRK_BENCH=ON -DRK_TESTS=OFF >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target rk_bench
	RK_ENGINES=$(RK_ENGINES) RK_WEB_BUILD=$(CURDIR)/$(WEB_BUILD) RK_DESKTOP_BENCH=$(CURDIR)/$(BENCH_BUILD)/bench/rk_bench \
	  node bench/web/page-bench.mjs $(WEB_BENCH_ROUNDS)

# make combobox-bench: the page's own drop-down list on its test page in
# headless Chromium: each list opened until painted, and the frames while the
# list of 65535 entries scrolls from end to end. Needs no web build.
combobox-bench: setup
	scripts/web-test-packages.sh
	node bench/web/combobox-bench.mjs

# make package: a release build without tests, with Debian's hardening
# flags, packed by CPack into build-package/stompfield-rivetkeeper_<version>_<arch>.deb.
# make package-check: the same in its own folder, then lintian and man on it.
PKG_BUILD ?= build-package

package: setup
	JOBS=$(JOBS) scripts/build-package.sh $(PKG_BUILD)

package-check: setup
	JOBS=$(JOBS) scripts/package-check.sh $(CHECK_PKG_BUILD)

# make bench: the benchmarks in a build of their own, optimised as the
# package is, on Qt widgets offscreen; each target's verdict follows the
# figures, and the command fails when one is missed.
BENCH_BUILD ?= build-bench
BENCH_TYPE ?= Release
BENCH_ARGS ?= --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

bench: setup
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BENCH_TYPE) -DRK_BENCH=ON -DRK_TESTS=OFF >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	status=0; \
	$(BENCH_BUILD)/bench/rk_bench $(BENCH_ARGS) || status=$$?; \
	$(BENCH_BUILD)/bench/startup_bench || status=$$?; \
	exit $$status

# Every build folder the commands above make.
clean:
	rm -rf $(BUILD) $(BENCH_BUILD) $(WEB_BUILD) $(SAN_BUILD) $(PKG_BUILD) $(CHECK_PKG_BUILD) $(FUZZ_BUILD)

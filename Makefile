# The human interface: `make run` plays, `make test` checks everything.
# Each target first installs whatever Debian packages its goals need
# (scripts/install-deps says which goal holds what).
BUILD ?= build
ASAN ?= build-asan
WEB ?= build-web
JOBS ?= $(shell nproc)

# What each target needs installed (scripts/install-deps names the goals);
# a target not listed needs `game build`. deps runs once per make call, so it
# installs what every target asked for on the command line needs.
deps_run = game
deps_install = game
deps_uninstall = game
deps_test = game build test package web fuzz
deps_test-arm64 = game build test package arm64
deps_test-web = game build test web
deps_fuzz = game build fuzz
deps_web = web
deps_serve = web
deps_bench = game build test
deps_bench-web = game build test web
deps_package = game build package $(CROSS_ARCH)
deps_windows = game windows
deps_test-wine = game build test windows
deps_format = test
deps_format-check = test
deps_test-fresh = fresh
deps_test-e2e-load = game build test load
DEPS_GOALS = $(sort $(foreach t,$(or $(MAKECMDGOALS),build),$(or $(deps_$(t)),game build)))

# What a target builds; prerequisites inherit their target's values, so
# `make run` builds only the game, without the tests.
TESTS = ON
BUILD_TARGETS =
run install uninstall: TESTS = OFF
run install uninstall: BUILD_TARGETS = --target zappolo

.PHONY: deps build asan run install uninstall package test test-arm64 test-web test-fresh test-e2e-load soak fuzz bench contact-sheet clean \
  format format-check web serve bench-web windows test-wine

deps:
	@scripts/install-deps $(DEPS_GOALS)

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAPPOLO_TESTS=$(TESTS) \
	  -DZAPPOLO_WEB_PAGE=$(abspath $(WEB)) >/dev/null
	@cmake --build $(BUILD) $(BUILD_TARGETS)

asan: deps
	@cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZAPPOLO_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN)

run: build
	./$(BUILD)/zappolo

# The game, stripped, with its desktop entry, metainfo, icons and manual page
# (README.md lists where each goes). DESTDIR stages the files for a package.
PREFIX ?= /usr/local
install: build
	@DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX) --strip

# Removes what `make install` with the same PREFIX and DESTDIR put in place.
uninstall: build
	@DESTDIR=$(DESTDIR) scripts/uninstall $(BUILD) $(PREFIX)

# The Debian package (debian/), built with its tests into dist/; ARCH=arm64
# cross-builds it for arm64 instead, without its tests (their binaries would
# not run here), as dist/zappolo_VERSION_arm64.deb.
ARCH ?=
CROSS_ARCH = $(filter-out $(shell dpkg --print-architecture),$(ARCH))
package: deps
	@scripts/package dist $(CROSS_ARCH)

# The game in a page: WebAssembly from Debian's emscripten (whose tools want
# Debian's Node.js modules on NODE_PATH), put together in $(WEB) beside its
# CMake tree, and zipped for a game site as dist/zappolo-web.zip (with the
# compressed twins, *.gz and *.br, for a host that sends them as they are).
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs
PAGE_FILES = index.html words.js language.js page.js page.css touch.js offline.js sw.js manifest.webmanifest icons zappolo.js zappolo.wasm fonts
web: deps
	@$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB)/cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DZAPPOLO_PAGE_DIR=$(abspath $(WEB)) >/dev/null
	@$(EMSCRIPTEN_ENV) cmake --build $(WEB)/cmake
	@mkdir -p dist && rm -f dist/zappolo-web.zip
	@cd $(WEB) && cmake -E tar cf $(abspath dist/zappolo-web.zip) --format=zip $(PAGE_FILES) *.gz *.br

# Serves the page on this machine only, compressed as a host should serve
# it; the address is printed.
PORT ?= 8000
serve: web
	@python3 -u frontends/web/serve.py $(WEB) $(PORT)

# The Windows game, cross-built with mingw-w64 (its libraries from Debian's
# source packages, once, into $(WINDOWS)/libs), zipped for players as
# dist/zappolo-VERSION-windows-x64.zip.
WINDOWS ?= build-windows
VERSION := $(shell sed -n '1s/^zappolo (\([0-9.]*\)).*/\1/p' debian/changelog)
windows: deps
	@scripts/windows $(WINDOWS) dist $(JOBS)

# The Windows game's tests in wine (tests/windows), beside the Linux build
# whose runner gives the bytes they must match; .ci/run runs them.
test-wine: windows build
	@cmake -S tests/windows -B $(WINDOWS)/tests -DZAPPOLO_WINDOWS_ZIP=$(abspath dist/zappolo-$(VERSION)-windows-x64.zip) \
	  -DZAPPOLO_LINUX_BUILD=$(abspath $(BUILD)) >/dev/null
	cd $(WINDOWS)/tests && ctest --output-on-failure -j$(JOBS)

# Every test in the normal build (the page's too) but the cross-built ones,
# then all but the real-window, package and page ones again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
test: format-check build asan web
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS) -LE cross
	cd $(ASAN) && ctest --output-on-failure -j$(JOBS) -LE 'e2e|package|web|cross'
	@scripts/fuzz 60 1

# The arm64 package and runner, cross-built and checked under qemu-user
# (tests/cross): about two minutes on two cores, so CI runs it beside make test.
test-arm64: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS) -L cross

# The page's tests alone, on this machine's own Node.js: CI runs them beside
# the clean Debian 12 root's make test, whose Node.js is Debian's.
test-web: build web
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS) -L web

# The README's set-up on a clean Debian 12 root made with debootstrap, with
# only its first line done: `make FRESH_GOAL` there as root (scripts/test-fresh).
FRESH_GOAL ?= test
test-fresh: deps
	@scripts/test-fresh $(FRESH_GOAL)

# The real-window tests WINDOW_RUNS times in a row while stress-ng keeps every
# core busy: a wait that is a guess instead of an event fails here.
WINDOW_RUNS ?= 20
test-e2e-load: build
	@scripts/test-e2e-load $(BUILD) $(WINDOW_RUNS)

# The whole-game soak again, under the sanitizers, for SOAK_TICKS gated ticks
# (make test plays 1,000,000).
SOAK_TICKS ?= 20000000
soak: asan
	cd $(ASAN) && ZAPPOLO_SOAK_TICKS=$(SOAK_TICKS) ctest --output-on-failure -j$(JOBS) -L soak --timeout 7200

# Every fuzz target for FUZZ_SECONDS on FUZZ_JOBS processes (scripts/fuzz).
FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= $(JOBS)
fuzz: deps
	@scripts/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

bench: build
	@scripts/bench $(BUILD)

# The page's costs in headless Chromium at scale BENCH_SCALE beside the
# browser's own floor, written to docs/web-performance.md, to set beside the
# desktop's figures in docs/performance.md.
BENCH_SCALE ?= 3
bench-web: build web
	@[ -d tests/web/node_modules/playwright-core ] || npm ci --no-audit --no-fund --prefix tests/web >/dev/null
	@ZAPPOLO_SIM=$(BUILD)/zappolo-sim node tests/web/bench_page.mjs $(WEB) $(BENCH_SCALE) docs/web-performance.md

contact-sheet: build
	./$(BUILD)/zappolo-contact-sheet docs/art/contact-sheet.png

clean:
	rm -rf $(BUILD) $(ASAN) $(WEB) $(WINDOWS) dist build-fuzz

# Formatting: Debian 12's own clang-format, called by its versioned name,
# since other versions lay out requires clauses differently.
CLANG_FORMAT ?= clang-format-14
# The files git tracks; in a tree without git (a release tarball), the sources.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build\* -prune -o -name '*.cpp' -print -o -name '*.h' -print)

format: deps
	@$(CLANG_FORMAT) -i $(FORMAT_FILES)

format-check: deps
	@$(CLANG_FORMAT) --dry-run -Werror $(FORMAT_FILES)

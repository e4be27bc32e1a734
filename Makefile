# The human interface: `make run` plays, `make test` checks everything.
# Each target first installs whatever Debian packages its goals need
# (scripts/install-deps says which goal holds what).
BUILD ?= build
ASAN ?= build-asan
JOBS ?= $(shell nproc)

# What a target installs and builds; prerequisites inherit their target's
# values, so `make run` builds only the game, without the tests.
DEPS_GOALS = game build
TESTS = ON
BUILD_TARGETS =
run install uninstall: DEPS_GOALS = game
run install uninstall: TESTS = OFF
run install uninstall: BUILD_TARGETS = --target zappolo
test: DEPS_GOALS = game build test package
bench: DEPS_GOALS = game build test
package: DEPS_GOALS = game build package
format format-check: DEPS_GOALS = test

.PHONY: deps build asan run install uninstall package test bench contact-sheet clean format format-check

deps:
	@scripts/install-deps $(DEPS_GOALS)

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAPPOLO_TESTS=$(TESTS) >/dev/null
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

# Removes what `make install` with the same PREFIX and DESTDIR puts in place:
# the list comes from installing into a scratch folder first.
uninstall: build
	@scratch=$$(mktemp -d) && DESTDIR=$$scratch cmake --install $(BUILD) --prefix $(PREFIX) >/dev/null && \
	  (cd $$scratch && find . ! -type d -printf '%P\n') | sed 's|^|$(DESTDIR)/|' | xargs -d '\n' rm -fv; \
	  rm -rf "$$scratch"

# The Debian package (debian/), built with its tests into dist/.
package: deps
	@scripts/package dist

# Every test in the normal build, then all but the real-window and package
# ones again under AddressSanitizer and UndefinedBehaviorSanitizer.
test: format-check build asan
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	cd $(ASAN) && ctest --output-on-failure -j$(JOBS) -LE 'e2e|package'

bench: build
	@scripts/bench $(BUILD)

contact-sheet: build
	./$(BUILD)/zappolo-contact-sheet docs/art/contact-sheet.png

clean:
	rm -rf $(BUILD) $(ASAN)

# Formatting: Debian 12's own clang-format, called by its versioned name,
# since other versions lay out requires clauses differently.
CLANG_FORMAT ?= clang-format-14
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h')

format: deps
	@$(CLANG_FORMAT) -i $(FORMAT_FILES)

format-check: deps
	@$(CLANG_FORMAT) --dry-run -Werror $(FORMAT_FILES)

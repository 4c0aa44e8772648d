# The two commands of the README: `make run` and `make test`. Both install
# what is missing first, then configure and build. `make check` is the
# quick part of `make test`.
BUILD      := build
SAN_BUILD  := build-san
WIN_BUILD  := build-windows
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 300

.PHONY: deps build san windows trees run check test test-random test-mutants test-fresh test-arch test-desktops fuzz fuzz-coverage bench bench-startup package clean

deps:
	@scripts/install-deps

# cmake's own make takes the jobs it is given, not a jobserver of a make
# that runs the two trees at once (trees, below).
build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@MAKEFLAGS= cmake --build $(BUILD) -j $(JOBS)

# Everything again with clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# and the fuzz target.
san: deps
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DVELMORA_SANITIZE=ON -DVELMORA_FUZZ=ON >/dev/null
	@MAKEFLAGS= cmake --build $(SAN_BUILD) -j $(JOBS)

# The Windows edition, cross-built with mingw-w64; its tests run under Wine.
windows: deps
	@cmake -S . -B $(WIN_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/windows-x64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DVELMORA_WINDOW=ON -DVELMORA_REPRODUCIBLE=ON -DVELMORA_GTEST_SOURCE=/usr/src/googletest >/dev/null
	@MAKEFLAGS= cmake --build $(WIN_BUILD) -j $(JOBS)

run: build
	$(BUILD)/velmora

# The trees built at once, each with half the jobs (the Windows tree has
# little to build), so that an edit of one file compiles in all at once.
trees:
	@$(MAKE) --no-print-directory -j3 --output-sync=target build san windows \
	  JOBS=$$(( ($(JOBS) + 1) / 2 ))

# ctest with the options $(1) in every tree, whatever the others' tests say;
# any failing fails, and the message names which.
TREES := $(BUILD) $(SAN_BUILD) $(WIN_BUILD)
define ctest_all
	@failed=; \
	for tree in $(TREES); do \
	  ctest --test-dir $$tree --output-on-failure -j $(JOBS) $(1) || failed="$$failed $$tree"; \
	done; \
	if [ -n "$$failed" ]; then echo "make $@: tests failed in:$$failed"; exit 1; fi; \
	echo "make $@: $(TREES) passed"
endef

# Every test of every tree.
test: trees
	$(call ctest_all,)

# The quick tests, those labelled check in CMake: the fee and widgets tests
# and the window's on the offscreen platform, in every tree.
check: trees
	$(call ctest_all,-L '^check$$')

# A person using the window at random: SECONDS (60) long, with the seed SEED
# (a fresh one unless given), e.g. make test-random SECONDS=120 SEED=42.
SECONDS ?= $(or $(RANDOM_SECONDS),60)
SEED ?= $(RANDOM_SEED)
test-random: build
	bash tests/e2e/random-test $(BUILD)/velmora tests/data/fee-table.tsv $(SECONDS) $(SEED)

# Each fault kept under tests/mutants made in a scratch copy, the tests run
# against it: which caught it, or that none did.
test-mutants: deps
	@bash tests/mutants/run

# The two commands on fresh Debian 12 and 13 roots, from a clean clone of the
# committed tree (as root).
test-fresh:
	scripts/test-fresh

# The window under every window manager and compositor the tests know.
DESKTOPS := none openbox i3 i3-floating xfwm4 metacity marco mutter-x11 kwin-x11 icewm \
  fluxbox fvwm weston mutter kwin weston-native mutter-native kwin-native
test-desktops: build
	@scripts/install-deps desktops
	JUDGE_WESTON_PLACE=1 tests/e2e/desktops-test $(BUILD)/velmora tests/data/fee-table.tsv $(DESKTOPS)

# The fee library's tests on arm64, armhf and i386, cross-built, under qemu.
test-arch:
	scripts/test-arch

fuzz: san
	tests/fuzz/run-fuzz $(SAN_BUILD)/tests/fee_fuzz $(FUZZ_SECONDS) \
	  $(SAN_BUILD)/tests/fuzz-corpus tests/fuzz/seeds

# The fee library's lines the fuzz corpus reaches.
fuzz-coverage: deps
	tests/fuzz/coverage . build-coverage $(SAN_BUILD)/tests/fuzz-corpus

bench: build
	$(BUILD)/bench/fee_bench
	$(BUILD)/bench/click_bench -median 9

bench-startup: build windows
	WINDOWS_BUILD=$(WIN_BUILD) bench/startup/measure $(BUILD)

# The same bytes for the same commit, under any umask, locale or time zone.
package: build
	@packaging/make-package $(BUILD) .
	@packaging/windows/make-windows-package $(BUILD) .

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(WIN_BUILD) build-arm64 build-armhf build-i386 build-coverage

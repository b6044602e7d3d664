# Two entry points: `make play` and `make test` (see README.md).
JOBS ?= $(shell nproc)
TEST_DIR := build/test
PLAY_DIR := build/play
# The JVM inside the tests owns signals that the sanitizers would otherwise take over.
export ASAN_OPTIONS ?= detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:detect_stack_use_after_return=0
export UBSAN_OPTIONS ?= print_stacktrace=1:halt_on_error=1
# The builds that check the tree treat warnings as errors; a player's own build (make play) does not.
CHECKED := -DTUMBLEROO_WERROR=ON

.PHONY: deps test-build test shuffle release-build release bench play balance web web-play web-test web-bench web-dist \
        web-dist-test package package-test fuzz soak format format-check clean

deps:
	@tools/install-deps.sh

test-build: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTUMBLEROO_SANITIZE=ON $(CHECKED)
	cmake --build $(TEST_DIR) -j $(JOBS)

test: test-build
	ctest --test-dir $(TEST_DIR) --output-on-failure --timeout 600 -j $(JOBS)

# Every test binary whole, once, in one process, in a shuffled order, so a test that leans on what
# another left behind fails. The run prints its seed; SEED=N repeats that order.
shuffle: test-build
	tools/shuffle-test-binaries.py $(TEST_DIR) --jobs $(JOBS) $(if $(SEED),--seed $(SEED))

# The Release build with the tests and benchmarks (every build type is warning-free), and its
# tests: the optimiser and a plain allocator find what the sanitized build hides (a freed
# object's memory is reused at once).
release-build: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release $(CHECKED)
	cmake --build build/release -j $(JOBS)

release: release-build
	ctest --test-dir build/release --output-on-failure --timeout 600 -j $(JOBS)

# Every benchmark in turn, each printing its figures; BENCH_CPU=N pins the single-threaded ones to
# core N, which steady figures need.
bench: release-build
	tools/run-benchmarks.sh build/release $(BENCH_CPU)

play: deps
	cmake -S . -B $(PLAY_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTUMBLEROO_TESTS=OFF -DTUMBLEROO_BENCH=OFF
	cmake --build $(PLAY_DIR) -j $(JOBS)
	tools/play.sh $(PLAY_DIR)

# The game for the browser in build/web (Emscripten; the C libraries are built for WebAssembly
# from Debian's source packages once, under build/wasm-libs), and a local server for it.
web: deps
	tools/web/build.sh $(JOBS)

web-play: web
	tools/web/play.sh build/web

# The game in headless chromium: the home menu against its golden, a game to its result, and
# the setting and the best score after a reload (CI runs it after the tests).
web-test: web
	tools/install-deps.sh tools/web/test-deps.txt
	tools/web/browser-driver.sh
	node tests/web/browser_test.mjs

# The browser build's figures: first frame, frame-loop cost over 10 s of play, download size.
web-bench: web
	tools/install-deps.sh tools/web/test-deps.txt
	tools/web/browser-driver.sh
	node bench/web/web_bench.mjs

# The browser build as a site for any static host: build/web-dist/tumbleroo-web-<version>.tar.gz
# with the build's files and their Brotli and gzip copies, the sample more-games list, a README on
# serving it and the licence texts.
web-dist: web
	tools/web/dist.sh build/web

# The site unpacked and served by a plain static server, played by the browser test.
web-dist-test: web-dist
	tools/install-deps.sh tools/web/test-deps.txt
	tools/web/browser-driver.sh
	tests/web/site_test.sh build/web-dist/tumbleroo-web-*.tar.gz

# The game as a Debian package, build/package/tumbleroo_<version>_<arch>.deb: a Release build for
# /usr with Debian's build flags, CPack's DEB generator, the dependencies from dpkg-shlibdeps.
package: deps
	tools/install-deps.sh tools/package/deps.txt
	tools/package/build.sh $(JOBS) $(CHECKED)

# The package checked by lintian, desktop-file-validate and appstreamcli; the library's example
# built against an installed copy; then (as root) the package installed from a clean Debian root,
# played as a player and removed without a trace (CI runs it after make web-test).
package-test: package
	tests/package/lint_test.sh build/package/tumbleroo_*.deb
	tests/package/library_example_test.sh build/package $(JOBS)
	tests/package/clean_root_test.sh build/package/tumbleroo_*.deb

# The balance report: a few thousand bot games headless, from near-perfect to poor timing, as a
# page of pictures and CSVs in build/balance (Debian's python3, which has python3-matplotlib).
balance: deps
	cmake -S . -B $(PLAY_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTUMBLEROO_TESTS=OFF -DTUMBLEROO_BENCH=OFF
	cmake --build $(PLAY_DIR) -j $(JOBS) --target tumbleroo-sim
	/usr/bin/python3 tools/balance.py --sim $(PLAY_DIR)/hosts/headless/tumbleroo-sim --out build/balance --jobs $(JOBS)

# Each fuzzer for FUZZ_SECONDS (CI: about a minute each); fails on any crash.
FUZZ_SECONDS ?= 60
fuzz: deps
	fuzz/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

# The long soaks, under the sanitizers with the leak checker on: 1000 games of the sim (live counts
# and resident memory every 100 games) and 200 scene walks. The small quarantine keeps freed
# blocks from swelling the resident memory, so it shows what the game itself keeps.
SOAK_ASAN_OPTIONS := detect_leaks=1:quarantine_size_mb=16
soak: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTUMBLEROO_SANITIZE=ON $(CHECKED)
	cmake --build $(TEST_DIR) -j $(JOBS) --target tumbleroo-sim reliability_walk_tests
	ASAN_OPTIONS=$(SOAK_ASAN_OPTIONS) tests/reliability/soak_check.py --rss-slack-kb 4096 -- \
	  $(TEST_DIR)/hosts/headless/tumbleroo-sim --start intro --games 1000 --bot-random 1 --soak-report 100
	ASAN_OPTIONS=$(SOAK_ASAN_OPTIONS) TUMBLEROO_WALKS=200 $(TEST_DIR)/tests/reliability/reliability_walk_tests

# The house style (.clang-format) over every tracked C++ file: format-check lists every place
# that differs from it and fails, format rewrites the files in place.
CXX_FILES := git ls-files -z '*.cpp' '*.h'
format-check: deps
	$(CXX_FILES) | xargs -0 clang-format --dry-run --Werror

format: deps
	$(CXX_FILES) | xargs -0 clang-format -i

clean:
	rm -rf build

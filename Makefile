# Two entry points: `make play` and `make test` (see README.md).
JOBS ?= $(shell nproc)
TEST_DIR := build/test
PLAY_DIR := build/play
# The JVM inside the tests owns signals that the sanitizers would otherwise take over.
export ASAN_OPTIONS ?= detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:detect_stack_use_after_return=0
export UBSAN_OPTIONS ?= print_stacktrace=1:halt_on_error=1

.PHONY: deps test play fuzz clean

deps:
	@tools/install-deps.sh

test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTUMBLEROO_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	ctest --test-dir $(TEST_DIR) --output-on-failure --timeout 600 -j $(JOBS)

play: deps
	cmake -S . -B $(PLAY_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTUMBLEROO_TESTS=OFF -DTUMBLEROO_BENCH=OFF
	cmake --build $(PLAY_DIR) -j $(JOBS)
	tools/play.sh $(PLAY_DIR)

# Each fuzzer for FUZZ_SECONDS (CI: about a minute each); fails on any crash.
FUZZ_SECONDS ?= 60
fuzz: deps
	fuzz/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build

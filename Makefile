# Front door for the two set-up commands of the README.
# The builds cmake starts inherit this: no "Entering/Leaving directory" lines.
MAKEFLAGS += --no-print-directory
BUILD ?= build
ASAN_BUILD ?= build-asan
RELEASE_BUILD ?= build-release
BENCH_RUNS ?= 5
JOBS ?= $(shell nproc)

.PHONY: deps configure build build-demo demo test test-sanitize fuzz-smoke bench bench-micro clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The demo needs only the executable and the reference database, not the tests.
build-demo: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tarnwick-cli reference_db

demo: build-demo
	@bash scripts/demo.sh $(BUILD)/tarnwick-cli

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

# The libFuzzer targets for FUZZ_SECONDS each, in parallel (clang, own build directory).
fuzz-smoke: build
	@JOBS=$(JOBS) bash scripts/fuzz-smoke.sh

# End to end: a Release build of the executable, timed on generated files (see README).
bench: deps
	@cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DTARNWICK_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE_BUILD) --target tarnwick-cli tarnwick_make_ach tarnwick_bench_run -j $(JOBS)
	@$(RELEASE_BUILD)/tarnwick_bench_run --cli $(RELEASE_BUILD)/tarnwick-cli \
		--generator $(RELEASE_BUILD)/tarnwick_make_ach --data $(RELEASE_BUILD)/bench-data --runs $(BENCH_RUNS)

# The Google Benchmark micro-benchmarks of bench/*_bench.cpp.
bench-micro: build
	@cmake --build $(BUILD) --target tarnwick_bench -j $(JOBS)
	@$(BUILD)/tarnwick_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz

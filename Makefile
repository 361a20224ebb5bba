# Front door for the two set-up commands of the README.
# The builds cmake starts inherit this: no "Entering/Leaving directory" lines.
MAKEFLAGS += --no-print-directory
BUILD ?= build
ASAN_BUILD ?= build-asan
RELEASE_BUILD ?= build-release
BENCH_RUNS ?= 5
JOBS ?= $(shell nproc)

.PHONY: deps build demo test test-sanitize bench bench-micro clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

demo: build
	@bash scripts/demo.sh $(BUILD)/tarnwick-cli

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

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
	rm -rf $(BUILD) $(ASAN_BUILD)

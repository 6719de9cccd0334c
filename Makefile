# The whole user interface of the project:
#   make run    set up, build and play
#   make test   set up, build and run every test (then again built by clang,
#               and again under sanitizers)
#   make bench  build and run the benchmarks
#   make fuzz   build the fuzz targets and fuzz each for FUZZ_SECONDS (60)
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
MAKEFLAGS += --no-print-directory
SHELL := /bin/bash

# ctest without its lines for each test that starts and passes: what is left
# is the failing tests' output and the build's summary.
quiet_ctest = set -o pipefail; ctest --preset $(1) -j $(JOBS) 2>&1 | grep -Ev '^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +\#[0-9]+: .* +Passed +[0-9.]+ sec$$'

.PHONY: run test bench fuzz setup build clean

setup:
	@scripts/setup

build: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	@scripts/play build/release/src/sharksea

test: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@$(call quiet_ctest,release)
	@cmake --preset clang >/dev/null
	@cmake --build --preset clang -j $(JOBS)
	@$(call quiet_ctest,clang)
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@$(call quiet_ctest,asan)
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@$(call quiet_ctest,fuzz)

bench: build
	@scripts/bench build/release

fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@scripts/fuzz -j $(JOBS) $(FUZZ_SECONDS)

clean:
	rm -rf build

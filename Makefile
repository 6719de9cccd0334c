# The whole user interface of the project:
#   make run    set up, build and play
#   make test   set up, build and run every test (then again built by clang,
#               and again under sanitizers)
#   make bench  build and run the benchmarks
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: run test bench setup build clean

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
	@ctest --preset release -j $(JOBS)
	@cmake --preset clang >/dev/null
	@cmake --build --preset clang -j $(JOBS)
	@ctest --preset clang -j $(JOBS)
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

bench: build
	@scripts/bench build/release

clean:
	rm -rf build

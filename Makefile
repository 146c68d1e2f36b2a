# The two commands: `make run` and `make test`. Both install what is missing
# (tools/setup-debian), configure and build in build/, then start the game or
# run every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD_TYPE ?= Release

.PHONY: run test build setup configure bench clean

setup:
	@./tools/setup-debian

configure: setup
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	cd $(BUILD_DIR) && ./KorvaneNative

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/benches/korvane_*_bench; do [ -x "$$b" ] && "$$b" || true; done

clean:
	rm -rf $(BUILD_DIR)

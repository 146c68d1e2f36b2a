# The two commands: `make run` and `make test`. Both install what is missing
# (tools/setup-debian), configure and build in build/, then start the game or
# run every test.
#
# Hardening runs, each in its own build folder:
#   make fuzz       every fuzz harness (tests/fuzz) built with clang and
#                   libFuzzer, run FUZZ_SECONDS each; a finding fails it.
#   make sanitize   everything built with AddressSanitizer and UBSan, then
#                   the whole test suite.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD_TYPE ?= Release
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
SANITIZE_DIR ?= build-sanitize
# ccache when the machine has it.
LAUNCHER := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: run test build setup configure bench clean fuzz sanitize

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

fuzz: build
	@./tools/setup-debian fuzz
	@cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
		-DCMAKE_CXX_COMPILER=clang++ -DKORVANE_FUZZ=ON $(LAUNCHER) >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target korvane_fuzzers
	@./tests/fuzz/run-fuzzers $(FUZZ_DIR) $(BUILD_DIR) $(FUZZ_SECONDS)

# Leaks are fatal except the ones listed (with their reason) in the
# suppression file; UBSan stops at the first report.
sanitize: setup
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_SANITIZE=ON $(LAUNCHER) >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && \
		ASAN_OPTIONS=detect_leaks=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR) $(SANITIZE_DIR)

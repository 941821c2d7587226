# make run   - install what is missing, build, and start the program
# make test  - install what is missing, build with sanitizers, run every test
# make bench - build optimised and run the benchmarks
# make fuzz  - build the fuzzers with clang and run each for FUZZ_SECONDS
# make tsan  - run the audio engine's tests under ThreadSanitizer
# make windows - build the Windows libraries once (about an hour), then the
#                program, its zip and installer into build/windows
# make windows-test - the whole test suite cross-built and run under Wine,
#                     then the zip's and the installer's program started there
# make package - build tonarik_<version>_amd64.deb into build/package
# make package-check - build the package in a scratch folder, install it into
#                      a temporary root and use it there as a user would

BUILD_DIR      := build/release
TEST_BUILD_DIR := build/asan
FUZZ_BUILD_DIR := build/fuzz
TSAN_BUILD_DIR := build/tsan
BENCH_BUILD_DIR := build/bench
PACKAGE_BUILD_DIR ?= build/package
FUZZ_SECONDS   ?= 60
JOBS           ?= $(shell nproc)
WINE_JOBS      ?= 2

.PHONY: all deps deps-test deps-package deps-windows deps-fuzz deps-bench build samples run test bench fuzz tsan windows windows-test \
        package package-check \
        format clean

all: build

# What each purpose installs: scripts/install-deps.sh --list PURPOSE.
deps:
	@scripts/install-deps.sh run
deps-test:
	@scripts/install-deps.sh run test
deps-package:
	@scripts/install-deps.sh run package
deps-windows:
	@scripts/install-deps.sh run windows
deps-fuzz:
	@scripts/install-deps.sh run fuzz
deps-bench:
	@scripts/install-deps.sh run bench

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
	      -DTONARIK_SCREENSHOTS=ON

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

SAMPLES_DIR := $(BUILD_DIR)/bin/Sample

# The demo set is made once; later runs reuse it.
samples: build
	@test -d $(SAMPLES_DIR)/Demo || $(BUILD_DIR)/bin/tonarik-zestaw --demo --folder $(SAMPLES_DIR)

run: samples
	$(BUILD_DIR)/bin/tonarik

$(TEST_BUILD_DIR)/build.ninja: | deps-test
	cmake -S . -B $(TEST_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTONARIK_SANITIZE=ON \
	      -DTONARIK_BENCH=OFF -DTONARIK_WERROR=ON

test: deps-test $(TEST_BUILD_DIR)/build.ninja
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS)
	cd $(TEST_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# A build folder of its own: the release build stays as it was.
$(BENCH_BUILD_DIR)/build.ninja: | deps-bench
	cmake -S . -B $(BENCH_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
	      -DTONARIK_BENCH=ON

bench: deps-bench samples $(BENCH_BUILD_DIR)/build.ninja
	cmake --build $(BENCH_BUILD_DIR) -j $(JOBS)
	$(BENCH_BUILD_DIR)/bin/bench_pick_sample_set
	$(BENCH_BUILD_DIR)/bin/bench_audio
	$(BENCH_BUILD_DIR)/bin/bench_list_kept_tests
	$(BENCH_BUILD_DIR)/bin/bench_threshold_search
	$(BENCH_BUILD_DIR)/bin/bench_history_evidence
	$(BENCH_BUILD_DIR)/bin/bench_study_pool
	$(BENCH_BUILD_DIR)/bin/bench_free_switch $(SAMPLES_DIR)/Demo
	$(BENCH_BUILD_DIR)/bin/bench_file_match $(SAMPLES_DIR)/Demo

$(FUZZ_BUILD_DIR)/build.ninja: | deps-fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD_DIR) -G Ninja \
	      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTONARIK_FUZZ=ON -DTONARIK_BENCH=OFF

fuzz: deps-fuzz $(FUZZ_BUILD_DIR)/build.ninja
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS)
	mkdir -p $(FUZZ_BUILD_DIR)/corpus/ini
	cp tests/fuzz/corpus/ini/* $(FUZZ_BUILD_DIR)/corpus/ini/
	$(FUZZ_BUILD_DIR)/bin/fuzz_ini_file -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	      $(FUZZ_BUILD_DIR)/corpus/ini
	mkdir -p $(FUZZ_BUILD_DIR)/corpus/results
	cp tests/support/files-1.0.0.11/*.json $(FUZZ_BUILD_DIR)/corpus/results/
	$(FUZZ_BUILD_DIR)/bin/fuzz_results_file -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	      $(FUZZ_BUILD_DIR)/corpus/results
	mkdir -p $(FUZZ_BUILD_DIR)/corpus/in-progress
	cp tests/support/files-1.0.0.11/*.jsonl $(FUZZ_BUILD_DIR)/corpus/in-progress/
	$(FUZZ_BUILD_DIR)/bin/fuzz_in_progress_file -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	      $(FUZZ_BUILD_DIR)/corpus/in-progress
	mkdir -p $(FUZZ_BUILD_DIR)/corpus/measured
	cp tests/fuzz/corpus/measured/* $(FUZZ_BUILD_DIR)/corpus/measured/
	$(FUZZ_BUILD_DIR)/bin/fuzz_measured_files -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	      $(FUZZ_BUILD_DIR)/corpus/measured

$(TSAN_BUILD_DIR)/build.ninja: | deps-test
	cmake -S . -B $(TSAN_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTONARIK_BENCH=OFF \
	      -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread

tsan: deps-test $(TSAN_BUILD_DIR)/build.ninja
	cmake --build $(TSAN_BUILD_DIR) -j $(JOBS) --target audio_tests
	$(TSAN_BUILD_DIR)/bin/audio_tests

# Wine keeps its own Windows in the build folder; the tests are listed (at
# build time) and run through it.
windows windows-test: export WINEPREFIX := $(CURDIR)/build/windows/wine
windows windows-test: export WINEDEBUG := -all
# No offer to install Wine's .NET and browser: the program needs neither.
windows windows-test: export WINEDLLOVERRIDES := mscoree,mshtml=
# The demo set it ships is made by the Linux maker (scripts/windows-bundle.sh).
windows: deps-windows build
	scripts/windows-deps.sh
	scripts/windows-build.sh tonarik tonarik-zestaw tonarik-badanie
	scripts/windows-bundle.sh

windows-test: windows
	scripts/windows-build.sh
	# One server for the whole run: a server that quits between two tests
	# resets the connection of the next one.
	/usr/lib/wine/wineserver64 -p10 || true  # already running: that one serves
	# The first process of a server starts Wine's own services (explorer,
	# winedevice...) and has hung at its exit in each of three runs here, when
	# that was the first test: a process of no interest starts them instead.
	timeout 120 /usr/lib/wine/wine64 cmd /c exit 0 >/dev/null 2>&1 || true
	# A test process under Wine has been seen to hang at 0 % CPU (once in five
	# whole runs here): a stuck test fails after 5 minutes and runs once more.
	# Two at a time, whatever the machine: Wine's processes contend for its
	# one server, and here the whole suite took 262 s at two with nothing
	# failing; at fifteen (beside other work) 423 s, five tests failing once and
	# three hanging until their timeout.
	cd build/windows/program && ctest --output-on-failure -j $(WINE_JOBS) --timeout 300 \
	    --repeat until-pass:2
	scripts/windows-smoke.sh
	scripts/demo-identity.sh $(BUILD_DIR)/bin/tonarik-zestaw build/windows/Tonarik-*-win64/Sample/Demo

# Built as a distribution builds it: no tests, and GoogleTest not even looked
# for, warnings not fatal.
$(PACKAGE_BUILD_DIR)/build.ninja: | deps-package
	cmake -S . -B $(PACKAGE_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DTONARIK_BENCH=OFF -DTONARIK_PACKAGE=ON

# Two builds of one commit give the same package: the moment recorded in it
# (the demo set's making) is the commit's.
package: export SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null || echo 0)
package: deps-package $(PACKAGE_BUILD_DIR)/build.ninja
	cmake --build $(PACKAGE_BUILD_DIR) -j $(JOBS)
	cd $(PACKAGE_BUILD_DIR) && cpack
	@ls $(PACKAGE_BUILD_DIR)/tonarik_*_amd64.deb

package-check: deps-package
	scripts/package-check.sh

format:
	find engine samples decoding audio platform analysis results session study language maker app about common ui tools tests bench \( -name "*.cpp" -o -name "*.h" \) \
	    2>/dev/null | xargs clang-format -i

clean:
	rm -rf build

# The two commands: `make run` and `make test`.
.PHONY: run test deps release testbuild bench fuzz tsan clean

JOBS ?= $(shell nproc)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

deps:
	@bash scripts/install-deps

release: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target tavrin

run: release
	./build/release/src/app/tavrin

testbuild: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_SANITIZE=ON -DTAVRIN_TESTS=ON
	cmake --build build/test -j $(JOBS)

test: testbuild
	cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIN_BENCH=ON
	cmake --build build/release -j $(JOBS)
	@status=0; for b in build/release/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || { echo "$$b failed" >&2; status=1; }; fi; \
	done; exit $$status

# Fuzzing, never run by CI: each target for FUZZ_SECONDS on its seeds (scripts/fuzz).
FUZZ_SECONDS ?= 60
fuzz: deps
	bash scripts/fuzz $(FUZZ_SECONDS) $(JOBS)

# The thread sanitizer over the tests of the work beside the windows, never run by CI (scripts/tsan).
tsan: deps
	bash scripts/tsan $(JOBS)

clean:
	rm -rf build

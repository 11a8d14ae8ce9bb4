# make run   - installs what is missing, builds and starts fourview
# make run2  - the same for fourview2, the silent, clock-paced variant build
# make test  - the same set-up, builds everything and runs every test
# make install PREFIX=/usr/local - builds, then installs the programs, their
#              desktop entries, icons and man pages under PREFIX (DESTDIR too)
# make package - builds, then packs build/fourview_VERSION_ARCH.deb for Debian and Ubuntu
# make asan  - everything built with ASan and UBSan in build-asan, every test run under them
# make storm - a longer key storm: STORMS seeds (2000) in both builds, from seed 201
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
STORMS ?= 2000

.PHONY: all deps configure build run run2 test asan storm install package bench clean

all: build

deps:
	@FOURVIEW_BUILD=$(BUILD) scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/fourview

run2: build
	./$(BUILD)/fourview2

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

asan: deps
	cmake --preset asan $(CMAKE_FLAGS)
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

storm: build
	tests/storm/storm.sh $(BUILD) $(STORMS) $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cmake --build $(BUILD) --target package

bench: build
	./$(BUILD)/bench/fourview_bench

clean:
	rm -rf $(BUILD) build-asan

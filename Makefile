# make run   - installs what is missing, builds and starts fourview
# make run2  - the same for fourview2, the silent, clock-paced variant build
# make test  - the same set-up and the tests' and pages' packages, builds
#              everything and runs every test
# make test-webkit - the same, then only the page tests in WebKit (MiniBrowser
#              under Xvfb)
# make install PREFIX=/usr/local - builds, then installs the programs, their
#              desktop entries, metainfo, icons and man pages under PREFIX (DESTDIR too)
# make uninstall PREFIX=/usr/local - takes those files away again (the same
#              PREFIX and DESTDIR as the install)
# make package - builds, then packs build/fourview_VERSION_ARCH.deb for Debian and Ubuntu;
#              the same commit gives the same bytes (dated with the commit, or SOURCE_DATE_EPOCH)
# make asan  - everything built with ASan and UBSan in build-asan, every test run under them
# make pictures - the README's pictures in docs/pictures, made again from their scripts
# make tsan  - the parallel drawing's tests built and run under ThreadSanitizer, in build-tsan
# make storm - a longer key storm: STORMS seeds (2000) in both builds, from seed 201
# make po-check - what each language's PO file lacks: every missing or
#              untranslated text with its reference, the count per language,
#              and build/po/fourview.pot with every text (po/README.md)
# make web   - the set-up and the pages' packages, then build-web/web/fourview.html
#              and fourview2.html: each page is the whole program in one file
# make bench-web - the pages' own work per frame beside the native build's, in the same
#              run, in headless Chromium (ENGINES="chromium firefox webkit" for all three)
# make fuzz  - the fuzz targets (clang, libFuzzer, ASan, UBSan) in build-fuzz, each run
#              for FUZZ_SECONDS (60), FUZZ_JOBS (7) at a time; FUZZ_MERGE=1 merges
#              what they reach into tests/fuzz/corpus
# What each installs: scripts/install-deps.sh --list build|test|web; building
# takes the build list, the tests add the test list, the pages the web list.
BUILD ?= build
WEB_BUILD ?= build-web
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
STORMS ?= 2000
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 7
FUZZ_MERGE ?= 0
ENGINES ?= chromium

# The main build tests the pages too; the sanitizer build does not, so the
# browser tests run once.
WEB_TESTS = -DFOURVIEW_WEB_TESTS=ON -DFOURVIEW_WEB_DIR=$(CURDIR)/$(WEB_BUILD)/web
# Emscripten's JavaScript passes need Debian's node modules (acorn).
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs$${NODE_PATH:+:$$NODE_PATH}

.PHONY: po-check all deps deps-build deps-test deps-web configure build run run2 test test-build test-webkit asan tsan storm fuzz install uninstall package bench bench-web web clean pictures

all: build

deps:
	@FOURVIEW_BUILD=$(BUILD) scripts/install-deps.sh build test web

deps-build:
	@FOURVIEW_BUILD=$(BUILD) scripts/install-deps.sh build

deps-test:
	@FOURVIEW_BUILD=$(BUILD) scripts/install-deps.sh build test

deps-web:
	@FOURVIEW_BUILD=$(BUILD) scripts/install-deps.sh build web

$(BUILD)/CMakeCache.txt: | deps-build
	cmake -S . -B $(BUILD) $(WEB_TESTS) $(CMAKE_FLAGS)

configure: deps-test
	cmake -S . -B $(BUILD) $(WEB_TESTS) $(CMAKE_FLAGS)

build: deps-build $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The translations' report: each language's missing texts and their count.
po-check: build
	cmake --build $(BUILD) --target po-check

run: build
	./$(BUILD)/fourview

run2: build
	./$(BUILD)/fourview2

# The pages first: the browser tests need them and fail without them. A
# build configured before the test packages were there is configured again,
# so that it finds them.
test-build: web deps-test $(BUILD)/CMakeCache.txt
	@grep -q '^FOURVIEW_WEB_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt && grep -q '^FOURVIEW_TESTS_BUILT:INTERNAL=ON' $(BUILD)/CMakeCache.txt \
	    || cmake -S . -B $(BUILD) $(WEB_TESTS) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

test: test-build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# WebKit's page tests (label webkit) alone.
test-webkit: test-build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L '^webkit$$'

$(WEB_BUILD)/CMakeCache.txt: | deps-web
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_BUILD)

web: deps-web $(WEB_BUILD)/CMakeCache.txt
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

asan: deps-test
	cmake --preset asan $(CMAKE_FLAGS)
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

pictures: build
	scripts/pictures.sh $(BUILD)/fourview-replay docs/pictures

tsan: deps-test
	cmake --preset tsan $(CMAKE_FLAGS)
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

storm: configure
	cmake --build $(BUILD) -j $(JOBS)
	tests/storm/storm.sh $(BUILD) $(STORMS) $(JOBS)

fuzz: deps-test
	cmake --preset fuzz $(CMAKE_FLAGS)
	cmake --build --preset fuzz -j $(JOBS)
	tests/fuzz/fuzz.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ_MERGE)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	cmake -DBUILD=$(BUILD) -DPREFIX=$(PREFIX) -P cmake/uninstall.cmake

package: build
	cmake --build $(BUILD) --target package

bench: configure
	cmake --build $(BUILD) -j $(JOBS)
	./$(BUILD)/bench/fourview_bench
	./$(BUILD)/bench/fourview2_bench

# The browser tests' node modules (puppeteer-core) drive the browsers.
bench-web: web build
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target beeldlus
	@grep -q '^FOURVIEW_WEB_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(WEB_TESTS) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target fourview_bench fourview2_bench web_test_modules
	NODE_PATH=$(CURDIR)/$(BUILD)/tests/web/npm/node_modules node bench/page_bench.js $(WEB_BUILD)/web $(BUILD)/bench/fourview_bench $(ENGINES)

clean:
	rm -rf $(BUILD) build-asan build-tsan build-fuzz $(WEB_BUILD)

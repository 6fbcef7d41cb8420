# The commands of the README (run, test, package). Each sets the machine up first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# The prefix the program is built for: its help file's path is compiled in, and the package
# (built and checked by `make test` too) installs there. Debian packages live under /usr.
PREFIX ?= /usr
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
WINDOWS_DIR ?= build-windows
WEB_DIR ?= build-web
# How long each fuzz target runs under `make fuzz`; `make test` runs each for 30 s.
FUZZ_SECONDS ?= 600

# Any report ends the run; LeakSanitizer passes over Qt's one-time allocations only.
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0

# The core's tests on the other targets: each in its own folder, none with the window.
CORE_TARGETS = core-portable core-aarch64 core-long-double-64 core-mingw
CORE_ONLY = -G Ninja -DTAMREL_WITH_GUI=OFF -DTAMREL_BENCH=OFF
# No test program may run longer than this (qemu and wine have their own limits too).
CORE_TEST_TIMEOUT ?= 900

.PHONY: deps configure build test run package clean sanitize fuzz windows web web-test core-targets \
	$(CORE_TARGETS)

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory core-targets
	$(MAKE) --no-print-directory windows
	ctest --test-dir $(WINDOWS_DIR) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory web-test
	$(MAKE) --no-print-directory sanitize
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=30

# The core's tests again: on 64-bit integers alone (a Debug build, so the headers' preconditions
# are asserted too), for 64-bit ARM under qemu, with a long double that is only a double, and
# for Windows under wine. The digits must be the same on every one.
core-targets: $(CORE_TARGETS)

# $(call core_tests,folder,cmake options)
define core_tests
	cmake -S . -B $(1) $(CORE_ONLY) $(2)
	cmake --build $(1) -j $(JOBS)
	ctest --test-dir $(1) --output-on-failure --timeout $(CORE_TEST_TIMEOUT) -j $(JOBS)
endef

core-portable: deps
	$(call core_tests,build-core-portable,-DCMAKE_BUILD_TYPE=Debug -DTAMREL_PORTABLE_ARITHMETIC=ON)

core-aarch64: deps
	$(call core_tests,build-core-aarch64,-DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake)

core-long-double-64: deps
	$(call core_tests,build-core-long-double-64,-DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_CXX_FLAGS=-mlong-double-64 -DTAMREL_GTEST_FROM_SOURCE=ON)

# Linked statically, so that wine needs none of mingw's DLLs.
core-mingw: deps
	$(call core_tests,build-core-mingw,-DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_EXE_LINKER_FLAGS=-static)

# The tests again under AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer:
# the core, the window and the real program under Xvfb. The package tests run none of our code
# (validators, and a package that would hold the sanitizer build); they run in the release
# build only.
sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DTAMREL_SANITIZE=ON -DTAMREL_BENCH=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS) \
		-E '^packaging\.'

# The core's fuzz targets (clang, libFuzzer), all at once for FUZZ_SECONDS each; what they
# find stays in $(FUZZ_DIR) for the next run.
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DTAMREL_FUZZ=ON -DTAMREL_WITH_GUI=OFF -DTAMREL_BENCH=OFF \
		-DTAMREL_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	ctest --test-dir $(FUZZ_DIR) --output-on-failure -j 6 -L fuzz

# The Windows program (mingw-w64, Release) and its installers $(WINDOWS_DIR)/tamrel-<version>-setup.exe
# (NSIS) and tamrel-<version>.msi (wixl); its tests run under wine. Signed when given a certificate
# and its key (TAMREL_SIGN_CERTIFICATE, TAMREL_SIGN_KEY; TAMREL_SIGN_KEY_PASSWORD_FILE for an
# encrypted key, TAMREL_SIGN_TIMESTAMP_URL for a timestamp server), here or in the environment.
TAMREL_SIGN_CERTIFICATE ?=
TAMREL_SIGN_KEY ?=
TAMREL_SIGN_KEY_PASSWORD_FILE ?=
TAMREL_SIGN_TIMESTAMP_URL ?=
windows: deps
	cmake -S . -B $(WINDOWS_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
		-DTAMREL_SIGN_CERTIFICATE="$(TAMREL_SIGN_CERTIFICATE)" -DTAMREL_SIGN_KEY="$(TAMREL_SIGN_KEY)" \
		-DTAMREL_SIGN_KEY_PASSWORD_FILE="$(TAMREL_SIGN_KEY_PASSWORD_FILE)" \
		-DTAMREL_SIGN_TIMESTAMP_URL="$(TAMREL_SIGN_TIMESTAMP_URL)"
	cmake --build $(WINDOWS_DIR) -j $(JOBS)

# The page $(WEB_DIR)/tamrel.html: the program compiled to WebAssembly with Debian's emscripten,
# whose tools run on Debian's Node modules.
WEB_ENV = NODE_PATH=/usr/share/nodejs
# The Linux build's core answers, which the WebAssembly core's must equal byte for byte.
NATIVE_DIGITS = $(abspath $(BUILD_DIR))/tests/digits/digits_cross_check
WEB_CMAKE = -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DTAMREL_BENCH=OFF

web: deps
	$(WEB_ENV) cmake -S . -B $(WEB_DIR) $(WEB_CMAKE) -DCMAKE_BUILD_TYPE=MinSizeRel \
		-DTAMREL_BACKEND=web -DTAMREL_NATIVE_DIGITS=$(NATIVE_DIGITS)
	$(WEB_ENV) cmake --build $(WEB_DIR) -j $(JOBS) --target tamrel_page

# The page in headless Chromium and the core's tests under Node, on both arithmetic paths (the
# page's tree has the compiler's 128-bit integers); the core's digits against the Linux build's.
web-test: build web
	$(WEB_ENV) cmake --build $(WEB_DIR) -j $(JOBS)
	ctest --test-dir $(WEB_DIR) --output-on-failure --timeout $(CORE_TEST_TIMEOUT) -j $(JOBS)
	$(WEB_ENV) cmake -S . -B build-core-web-portable $(WEB_CMAKE) -DCMAKE_BUILD_TYPE=Release \
		-DTAMREL_WITH_GUI=OFF -DTAMREL_PORTABLE_ARITHMETIC=ON
	$(WEB_ENV) cmake --build build-core-web-portable -j $(JOBS)
	ctest --test-dir build-core-web-portable --output-on-failure --timeout $(CORE_TEST_TIMEOUT) \
		-j $(JOBS)

run: build
	$(BUILD_DIR)/app/tamrel

package: build
	cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(WINDOWS_DIR) $(WEB_DIR) build-core-*

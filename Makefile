# The commands of the README (run, test, package). Each sets the machine up first; the
# builds themselves are the presets of CMakePresets.json, which IDEs and
# `cmake --workflow --preset NAME` use too.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# The prefix the program is built for: its help file's path is compiled in. Debian
# packages live under /usr.
PREFIX ?= /usr
# How long each fuzz target runs under `make fuzz`; `make test` runs each for 30 s.
FUZZ_SECONDS ?= 600

# The core's tests on the other targets: each in its own folder, none with the window.
CORE_TARGETS = core-portable core-aarch64 core-long-double-64 core-mingw

.PHONY: deps test-deps configure build test run package clean sanitize fuzz windows web \
	web-test fake core-targets fresh-check $(CORE_TARGETS)

deps:
	./scripts/install-deps run

test-deps:
	./scripts/install-deps test

# $(call preset,name,cmake options): configure and build one preset.
define preset
	cmake --preset $(1) $(2)
	cmake --build --preset $(1) -j $(JOBS)
endef

configure: test-deps
	cmake --preset release -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_FLAGS)

build: configure
	cmake --build --preset release -j $(JOBS)

test: build
	ctest --preset release -j $(JOBS)
	$(MAKE) --no-print-directory fake
	$(MAKE) --no-print-directory core-targets
	$(MAKE) --no-print-directory windows
	ctest --preset windows -j $(JOBS)
	$(MAKE) --no-print-directory web-test
	$(MAKE) --no-print-directory sanitize
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=30

# The program alone, in the release build's folder: no test, no benchmark.
run: deps
	$(call preset,program,-DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_FLAGS))
	build/app/tamrel

# The layer, the window and their tests on the fake backend, configured with no toolkit to
# be found: what a machine without Qt builds.
fake: test-deps
	$(call preset,fake)
	ctest --preset fake -j $(JOBS)

# The core's tests again: on 64-bit integers alone (a Debug build, so the headers' preconditions
# are asserted too), for 64-bit ARM under qemu, with a long double that is only a double, and
# for Windows under wine. The digits must be the same on every one.
core-targets: $(CORE_TARGETS)

$(CORE_TARGETS): test-deps
	$(call preset,$@)
	ctest --preset $@ -j $(JOBS)

# The tests again under AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer:
# the core, the window and the real program under Xvfb.
sanitize: test-deps
	$(call preset,sanitize)
	ctest --preset sanitize -j $(JOBS)

# The core's fuzz targets (clang, libFuzzer), all at once for FUZZ_SECONDS each; what they
# find stays in build-fuzz for the next run.
fuzz: test-deps
	$(call preset,fuzz,-DTAMREL_FUZZ_SECONDS=$(FUZZ_SECONDS))
	ctest --preset fuzz

# The Windows program (mingw-w64, Release) and its installers build-windows/tamrel-<version>-setup.exe
# (NSIS) and tamrel-<version>.msi (wixl); its tests run under wine. Signed when given a certificate
# and its key (TAMREL_SIGN_CERTIFICATE, TAMREL_SIGN_KEY; TAMREL_SIGN_KEY_PASSWORD_FILE for an
# encrypted key, TAMREL_SIGN_TIMESTAMP_URL for a timestamp server), here or in the environment.
TAMREL_SIGN_CERTIFICATE ?=
TAMREL_SIGN_KEY ?=
TAMREL_SIGN_KEY_PASSWORD_FILE ?=
TAMREL_SIGN_TIMESTAMP_URL ?=
windows: test-deps
	$(call preset,windows,-DTAMREL_SIGN_CERTIFICATE="$(TAMREL_SIGN_CERTIFICATE)" \
		-DTAMREL_SIGN_KEY="$(TAMREL_SIGN_KEY)" \
		-DTAMREL_SIGN_KEY_PASSWORD_FILE="$(TAMREL_SIGN_KEY_PASSWORD_FILE)" \
		-DTAMREL_SIGN_TIMESTAMP_URL="$(TAMREL_SIGN_TIMESTAMP_URL)")

# The page build-web/tamrel.html: the program compiled to WebAssembly with Debian's emscripten.
web: test-deps
	cmake --preset web
	cmake --build --preset web-page -j $(JOBS)

# The page in headless Chromium and the core's tests under Node, on both arithmetic paths (the
# page's tree has the compiler's 128-bit integers); the core's digits against the Linux build's.
web-test: build web
	cmake --build --preset web -j $(JOBS)
	ctest --preset web -j $(JOBS)
	$(call preset,core-web-portable)
	ctest --preset core-web-portable -j $(JOBS)

# The Debian packages, built by dpkg-buildpackage from a copy of this tree in build/deb;
# the program's package is copied to build/.
package:
	./scripts/install-deps package
	DEB_BUILD_OPTIONS="parallel=$(JOBS) $(DEB_BUILD_OPTIONS)" ./scripts/build-deb build/deb
	cp build/deb/tamrel_*.deb build/

# The README's two commands on a new Debian 12 root (scripts/fresh-check): a check of the set-up,
# for root, apart from make test, which it runs.
fresh-check:
	./scripts/install-deps fresh-check
	JOBS=$(JOBS) ./scripts/fresh-check

clean:
	rm -rf build build-*

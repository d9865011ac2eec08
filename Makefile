# Everything starts here: `make play` and `make test` on a fresh Debian machine.
BUILD ?= build
SAN_BUILD ?= build-san
JOBS ?= $(shell nproc)
CONFIG ?= RelWithDebInfo

.PHONY: deps configure build play test test-san bench clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(CONFIG) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/bin/zandle

test: build
	@cd $(BUILD) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest -j $(JOBS) --output-on-failure

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer, in a build of their own.
test-san: deps
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZANDLE_SANITIZE=ON -DZANDLE_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@cd $(SAN_BUILD) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest -j $(JOBS) --output-on-failure

bench: build
	@for b in $(BUILD)/bench/*; do [ -x "$$b" ] && "$$b" || true; done

# The screens gallery, docs/screens/, made anew from the driver's scripts (scripts/make-gallery.sh).
.PHONY: gallery
gallery: build
	@bash scripts/make-gallery.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD)

# `make play` installs, builds and plays; `make test` installs, builds and runs every test. On a
# machine without make, ./scripts/play and ./scripts/test install make first and then run these.
PRESET ?= dev
BUILD := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: deps build play test bench asan fuzz fuzz-smoke format clean portraits data-pack

deps:
	./scripts/install-deps

build: deps
	cmake --preset $(PRESET)
	cmake --build $(BUILD) -j$(JOBS)

# The game from its first scene (consent, start-up, menus, fight): a window when there is a
# display; otherwise the headless autopilot walks it to a decided fight. SCENE picks another scene.
SCENE ?= Consent
play: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/app/ringside --scene $(SCENE) $(ARGS); \
	else \
	  echo "No display: the headless autopilot plays 600 s of game time (xvfb-run or SDL_VIDEODRIVER=offscreen give a window)"; \
	  $(BUILD)/app/ringside --headless --autopilot --seconds 600 --scene $(SCENE) $(ARGS); \
	fi

test: build
	SDL_VIDEODRIVER=$${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=$${SDL_AUDIODRIVER:-dummy} \
	  ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j$(JOBS) --timeout 300

# The fighters' pictures in assets/portraits, rendered by the game's own renderer on SDL's offscreen
# driver (no display needed); rerun after a fighter's look or the renderer changes, then commit them.
portraits: build
	$(BUILD)/tools/portraits/portraits --out assets/portraits
	cmake --build $(BUILD) --target ringside_assets

# The read-only data folder as one zip archive ($(BUILD)/ringside-data.zip), as a phone's app package
# holds it: `ringside --data-dir $(BUILD)/ringside-data.zip` plays from inside it.
data-pack: build
	cmake --build $(BUILD) --target data-pack

asan:
	$(MAKE) test PRESET=asan

bench: deps
	cmake --preset release
	cmake --build build/release -j$(JOBS)
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

fuzz: deps
	cmake --preset fuzz
	cmake --build build/fuzz -j$(JOBS)

# The fuzz build's checks, then every libFuzzer target for FUZZ_SECONDS (60) each, growing its
# corpus under build/fuzz/corpus from the seeds in fuzz/seeds/<target> when there are any; a
# finding stops the run with the fuzzer's report. FUZZ_TARGETS picks some targets by name.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
fuzz-smoke: deps
	cmake --preset fuzz
	cmake --build build/fuzz -j$(JOBS) --target fuzz_targets
	ctest --test-dir build/fuzz --output-on-failure --no-tests=error
	@for t in build/fuzz/fuzz/fuzz_*; do \
	  n=$${t##*/fuzz_}; d=fuzz/$$n.dict; dict=; [ -f $$d ] && dict=-dict=$$d; \
	  if [ -n "$(FUZZ_TARGETS)" ]; then case " $(FUZZ_TARGETS) " in *" $$n "*) ;; *) continue ;; esac; fi; \
	  seeds=; [ -d fuzz/seeds/$$n ] && seeds=fuzz/seeds/$$n; \
	  mkdir -p build/fuzz/corpus/$$n; echo "== $$n: $(FUZZ_SECONDS) s"; \
	  $$t $$dict -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 build/fuzz/corpus/$$n $$seeds \
	    >build/fuzz/$$n.log 2>&1 || { tail -40 build/fuzz/$$n.log; exit 1; }; \
	  grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' build/fuzz/$$n.log; \
	done

format:
	find app engine kit services adsdk game menus mediation houseads content tools tests bench fuzz \
	  -name '*.h' -o -name '*.cpp' 2>/dev/null | xargs clang-format -i

clean:
	rm -rf build

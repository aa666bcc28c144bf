# The two front-door commands: `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# A second build with clang, AddressSanitizer and UndefinedBehaviorSanitizer:
# `make test` runs the whole suite there too, fuzz targets included.
SANITIZE_DIR ?= build-sanitize
SANITIZE_CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	-DWERDANA_SANITIZE=ON -DWERDANA_BUILD_FUZZ=ON -DWERDANA_BUILD_BENCH=OFF
# Seconds each fuzz target runs under `make fuzz`.
FUZZ_SECONDS ?= 60

# `make install` copies the programs and their files under PREFIX (DESTDIR
# moves the whole tree, as packagers expect); `make package` builds the .deb
# in $(BUILD_DIR)/package.
PREFIX ?= /usr/local

.PHONY: all deps configure build run test unit-test sanitize-build sanitize-test fuzz bench clean install package

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

package: build
	@cd $(BUILD_DIR) && cpack -G DEB

run: build
	@bash scripts/run.sh $(BUILD_DIR)

test: unit-test sanitize-test

unit-test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

sanitize-build: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja $(SANITIZE_CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)

sanitize-test: sanitize-build
	@cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

fuzz: sanitize-build
	@bash scripts/fuzz.sh $(SANITIZE_DIR) $(FUZZ_SECONDS)

bench: build
	@bash scripts/bench.sh $(BUILD_DIR)

clean:
	@rm -rf $(BUILD_DIR) $(SANITIZE_DIR)

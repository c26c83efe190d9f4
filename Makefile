# The two commands of the README. Each installs what is missing, configures build/ and builds with -j2.
BUILD_DIR  ?= build
DEMO_DB    ?= $(CURDIR)/demo/erp.sqlite
JOBS       ?= 2
LAUNCHER   := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

HOST       := $(abspath $(BUILD_DIR))/host/nubra-host
CREATE_DB  := $(abspath $(BUILD_DIR))/erp_database/nubra-create-demo-db

.PHONY: test demo run demo-database deps build bench format-check clean

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# The demo database is made when it is missing (a host given --database opens only a database that exists);
# screenshots land beside the file. DEMO_DB may be a server's connection URI: the demo is made on that
# database, with the sample supply files and screenshots in demo/.
demo: demo-database
	cd demo && QT_QPA_PLATFORM=offscreen $(HOST) --database "$(DEMO_DB)" --script $(CURDIR)/host/scripts/demo.txt

run: demo-database
	cd demo && $(HOST) --database "$(DEMO_DB)"

demo-database: build
	@cd demo && $(CREATE_DB) --if-missing "$(DEMO_DB)"

# The benchmarks measure on SQLite files, and on a private PostgreSQL server started for the run (its Unix
# socket in $(BENCH_SERVER)), which every server part shares; the server is stopped also when a bench fails.
BENCH_SERVER := $(CURDIR)/$(BUILD_DIR)/bench-server

bench: build
	$(BUILD_DIR)/bench/db_bench
	tools/test-postgres.sh start $(BENCH_SERVER)
	export NUBRA_BENCH_SERVER='postgresql://postgres@/postgres?host=$(BENCH_SERVER)'; \
	    $(BUILD_DIR)/bench/import_bench && $(BUILD_DIR)/bench/epta_screen_bench && \
	    $(BUILD_DIR)/bench/server_statement_bench; \
	    status=$$?; tools/test-postgres.sh stop $(BENCH_SERVER); exit $$status

# The tracked sources against .clang-format (needs clang-format; not part of test).
format-check:
	@tools/format.sh --check

deps:
	@tools/install-deps.sh

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER)

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j$(JOBS)

clean:
	rm -rf $(BUILD_DIR)

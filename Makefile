# The two commands: `make run` builds and starts Quillmere, `make test` builds
# it and runs every test. Both first install the Debian packages that are missing.

.PHONY: run test

run:
	@bash scripts/install-deps.sh
	@bash scripts/build.sh build
	./build/quillmere

test:
	@bash scripts/install-deps.sh
	@bash scripts/test.sh

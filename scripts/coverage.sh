#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the fast suites with gcov's counters, runs them and
# prints gcovr's branch coverage of the core: runtime/, exercise/ and view/'s shared
# files (docs/testing.md says what stays uncovered, and why).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh gcovr
cmake -S . -B build-coverage -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFENDREL_COVERAGE=ON -DBUILD_TESTING=ON > /dev/null
cmake --build build-coverage --target test_runtime test_exercise test_model test_view
find build-coverage -name '*.gcda' -delete
for suite in test_runtime test_exercise test_model test_view; do build-coverage/tests/$suite > /dev/null; done
gcovr -r . build-coverage --filter 'runtime/' --filter 'exercise/' --filter 'view/[^/]*$' --branches \
    --exclude-throw-branches --exclude-unreachable-branches --txt

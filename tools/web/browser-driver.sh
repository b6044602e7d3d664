#!/usr/bin/env bash
# The DevTools driver of the browser test and benchmark (playwright-core, as locked in
# tests/web/package-lock.json) installed into build/web-driver, once per lock file.
set -euo pipefail
cd "$(dirname "$0")/../.."
driver=build/web-driver
if cmp -s tests/web/package-lock.json "$driver/package-lock.json" && [[ -d "$driver/node_modules/playwright-core" ]]; then
  exit 0
fi
mkdir -p "$driver"
cp tests/web/package.json tests/web/package-lock.json "$driver/"
(cd "$driver" && npm ci --no-audit --no-fund --loglevel=error)

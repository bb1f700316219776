#!/usr/bin/env bash
# Plays the browser build (build-web/, made by tools/build-web.sh) in headless Chromium: a
# two-level bot game, each level's result line and the summary checked in the page's console,
# the canvas checked for a drawn picture, then a reload checked to continue from the saved
# level. The page is small by default to keep software rendering cheap on CI; the frames per
# second figure of docs/performance.md is taken with BF_WEB_SIZE=540x960.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 tools/web/browser_run.py build-web --levels 2 --seed 5 --size "${BF_WEB_SIZE:-270x480}" "$@"

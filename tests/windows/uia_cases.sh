#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The UI Automation cases of the Windows tests, run as CTest runs them, under this machine's Wine
# (scripts/windows-uia runs it in another Debian release's system), in a prefix of its own.
#   tests/windows/uia_cases.sh TAVIX_EXE UIA_CLIENT_EXE UIA_NOTIFICATION_TEST_EXE
set -uo pipefail
cd "$(dirname "$0")/../.."
[ $# -eq 3 ] || { echo "uia_cases: give tavix.exe, uia_client.exe and uia_notification_test.exe" >&2; exit 2; }
tavix=$1 client=$2 notification=$3

scripts/setup --wine >/dev/null || exit 1
echo "uia_cases: $(wine --version), $(. /etc/os-release && echo "$PRETTY_NAME")"
prefix=build/wine-uia/prefix
python3 -B tests/windows/wine_prefix.py "$prefix" || exit 1

passed=0 failed=0 skipped=0
run() { # NAME COMMAND...
  local name=$1 code=0
  shift
  echo "== $name"
  "$@" || code=$?
  case $code in
    0) passed=$((passed + 1)); echo "$name: passed" ;;
    77) skipped=$((skipped + 1)); echo "$name: skipped" ;;
    *) failed=$((failed + 1)); echo "$name: FAILED (exit code $code)" ;;
  esac
}
for case in tree invoke; do
  run "windows.uia_$case" python3 -B tests/windows/uia_test.py "$tavix" "$client" "$prefix" "$case"
done
run windows.uia_notification python3 -B tests/windows/on_display.py "$notification" "$prefix"
echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]

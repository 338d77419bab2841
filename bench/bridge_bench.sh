#!/usr/bin/env bash
# A whole run of the largest maze at speed 10 with Qt's accessibility bridge
# on, against the same run with it off, each in a process of its own (the
# bridge is chosen as the application starts). Run inside a private session
# bus (scripts/bench.sh uses dbus-run-session), where the accessibility bus
# starts on demand, with a client listening to every event as a screen
# reader does.
#   bridge_bench.sh <labyrinth-bench-window> <repeats>
set -euo pipefail
bench=$1
repeats=$2
listener=""
trap '[[ -n "$listener" ]] && kill "$listener" 2> /dev/null' EXIT
exec 4< <(/usr/bin/python3 -c '
import pyatspi
pyatspi.Registry.registerEventListener(lambda event: None, "object", "focus", "window")
print("listening", flush=True)
pyatspi.Registry.start()
')
listener=$!
read -r -t 20 -u 4 _ || { echo "no accessibility bus: the bridge is not measured"; exit 0; }

on=() off=()
for ((i = 0; i < repeats; i++)); do
  off+=("$(env -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON "$bench" --largest-runs 1)")
  on+=("$(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bench" --largest-runs 1)")
done
# The same line as the other figures: the ratio's median, minimum and maximum.
/usr/bin/python3 - "${#on[@]}" "${on[@]}" "${off[@]}" <<'FIGURE'
import statistics, sys
n = int(sys.argv[1])
on = [float(x) for x in sys.argv[2:2 + n]]
off = [float(x) for x in sys.argv[2 + n:]]
ratios = sorted(a / b for a, b in zip(on, off))
print("%-58s %7.2f x  (min %.2f, max %.2f; medians %.4g vs %.4g us)" % (
    "  99 x 98 corridor at speed 10, bridge on vs off", ratios[len(ratios) // 2], ratios[0], ratios[-1],
    statistics.median_high(on), statistics.median_high(off)))
FIGURE

#!/usr/bin/env bash
# The layer check on a tree of one file each: which includes it lets pass
# and which it refuses.
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# folder | include line | refused?
while IFS='|' read -r folder line refused; do
  rm -rf "$work/tree" && mkdir -p "$work/tree/$folder"
  echo "$line" > "$work/tree/$folder/file.cpp"
  if cmake -DSOURCE_DIR="$work/tree" -P "$check" > "$work/out" 2>&1; then got=no; else got=yes; fi
  if [ "$got" != "$refused" ]; then
    echo "FAIL: $folder/ with $line: refused=$got, expected $refused"; cat "$work/out"; failures=$((failures + 1))
  fi
done <<'CASES'
demo|#include "trace/trace.h"|no
demo|#include "demo/maze.h"|no
demo|#include "ui/maze_geometry.h"|yes
demo|#include "control/run_control.h"|yes
demo|#include <QString>|yes
demo|#include <vector>|no
trace|#include "demo/maze.h"|yes
trace|#include <QtCore/QObject>|yes
control|#include "demo/run.h"|no
control|#include "ui/labyrinth_dlg.h"|yes
platform|#include "res/resource.h"|no
platform|#include "ui/maze_view.h"|yes
platform|#include <QWidget>|no
ui|#include "control/run_control.h"|no
ui|#include "app/command_line.h"|yes
res|#include "platform/dialog.h"|yes
ui|#include "maze_view.h"|yes
tools|#include "ui/labyrinth_dlg.h"|no
CASES
[ "$failures" -eq 0 ] && echo "layer check: all cases as expected"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# The built trace driver: coordinates typed on its standard input, the console
# dialogue on standard output, one line per trace point on standard error.
set -euo pipefail
driver=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

printf '#####\n#   #\n#####\n' > laby.txt
printf '1 3\n1 1\n' | "$driver" > out.txt 2> trace.txt || fail "driver exited with $?"

printf '#####\n#   #\n#####\n\nStart (Zeile Spalte): Ziel (Zeile Spalte): \n#####\n#+<<#\n#####\n' > expected-out.txt
cmp -s out.txt expected-out.txt || fail "console: $(cat -A out.txt)"

cat > expected-trace.txt <<'TRACE'
T 87 -2 0 0 0 0 0
T 91 -2 0 0 0 0 0
T 6 -2 0 0 0 0 0
T 31 -2 0 0 0 0 0
T 92 -1 0 0 0 0 0
T 33 -2 0 0 0 0 0
T 50 -2 0 0 0 0 0
S 95
S 97
T 100 -1 0 0 0 0 0
T 52 1 3 1 3 1 1
T 74 1 3 1 3 1 1
T 52 1 2 1 2 1 1
T 74 1 2 1 2 1 1
T 52 1 1 1 1 1 1
T 57 1 1 1 1 1 1
T 75 1 1 1 2 1 1
T 75 1 2 1 3 1 1
T 101 -2 0 1 3 1 1
T 33 -2 0 1 3 1 1
T 50 -2 0 1 3 1 1
T 104 -2 0 1 3 1 1
F
TRACE
diff expected-trace.txt trace.txt || fail "trace lines differ"

# --depth: the same lines with the depth as an eighth number, on the corridor
# above and on a pocket: up into the dead end (1,1), back, right to the goal.
printf '1 3\n1 1\n' | "$driver" --depth > out.txt 2> depth.txt || fail "--depth exited with $?"
sed 's/ [0-9]*$//' depth.txt | grep '^T' > stripped.txt
grep '^T' trace.txt | diff - stripped.txt > /dev/null || fail "--depth changed the other numbers"
[ "$(grep '^T' depth.txt | awk '{printf "%s ", $9}')" = "0 0 0 0 0 0 0 0 1 1 2 2 3 3 2 1 0 0 0 0 " ] \
  || fail "depths on the corridor: $(awk '{printf "%s ", $9}' depth.txt)"
printf '#####\n# # #\n#   #\n#####\n' > laby.txt
printf '2 1\n2 3\n' | "$driver" --depth > out.txt 2> depth.txt || fail "--depth exited with $?"
[ "$(grep '^T 52\|^T 57\|^T 6[234]\|^T 8[0-3]' depth.txt | awk '{printf "%s:%s ", $2, $9}')" = \
  "52:1 62:1 52:2 83:2 64:1 80:1 52:2 80:2 52:3 57:3 81:2 81:1 " ] \
  || fail "depths in the pocket: $(grep '^T' depth.txt | awk '{printf "%s:%s ", $2, $9}')"
printf '#####\n#   #\n#####\n' > laby.txt

# No input at all: both reads fail, the search from -1 fails, the run still ends.
"$driver" < /dev/null > out.txt 2> trace.txt || fail "driver exited with $? on empty input"
grep -qx 'Keine Loesung gefunden!' out.txt || fail "no failure message: $(cat out.txt)"
[ "$(tail -n 1 trace.txt)" = F ] || fail "run did not end"

# Nothing of the maze file reaches the terminal as a control.
printf '#\033]0;t\007\033[6n\302\233#\n' > laby.txt
"$driver" < /dev/null > out.txt 2> /dev/null || fail "driver exited with $? on a maze with controls"
[ "$(head -n 1 out.txt)" = "#?]0;t??[6n$(printf '\302')?#" ] || fail "controls printed: $(head -n 1 out.txt | cat -A)"

# Output that cannot be written is an error, said on standard error.
printf '#####\n#   #\n#####\n' > laby.txt
for target in /dev/full closed; do
  if [ $target = closed ]; then status=0; printf '1 1 1 3\n' | "$driver" >&- 2> err.txt || status=$?
  else status=0; printf '1 1 1 3\n' | "$driver" > $target 2> err.txt || status=$?; fi
  [ $status = 1 ] || fail "output to $target: exit status $status"
  grep -qx 'labyrinth-trace: the console output could not be written' err.txt || fail "$target: $(cat err.txt)"
done

# The command line: help and version print and exit, anything else is refused.
"$driver" --help > out.txt && head -n 1 out.txt | grep -q '^Usage: labyrinth-trace \[--depth\] \[--png FILE --at N' || fail "--help: $(cat out.txt)"
"$driver" -h | cmp -s - out.txt || fail "-h is not --help"
"$driver" --version | grep -qx 'labyrinth-trace [0-9.]*' || fail "--version"
"$driver" --depth --version | grep -qx 'labyrinth-trace [0-9.]*' || fail "--depth --version"
for arguments in --bogus "--version --bogus" "--bogus --help" "--depth maze" maze; do
  status=0; "$driver" $arguments > out.txt 2> err.txt < /dev/null || status=$?
  [ $status = 2 ] && [ ! -s out.txt ] && grep -q "Try 'labyrinth-trace --help'" err.txt \
    || fail "$arguments: status $status, $(cat out.txt err.txt)"
done
# Exports after the run: the files, and the run's lines as without them.
printf '#####\n#   #\n#####\n' > laby.txt
printf '1 3\n1 1\n' | "$driver" > plain-out.txt 2> plain-trace.txt
for export in "--png p.png --at 12" "--gif a.gif" "--gif b.gif --from 3 --to 9 --delay 10 --scale 1" \
              "--pdf h.pdf" "--pdf i.pdf --every 5" "--pdf j.pdf --at 1,20"; do
  status=0; printf '1 3\n1 1\n' | "$driver" $export > out.txt 2> trace.txt || status=$?
  [ $status = 0 ] || fail "$export: status $status, $(cat trace.txt)"
  cmp -s out.txt plain-out.txt && cmp -s trace.txt plain-trace.txt || fail "$export changed the run's output"
done
file p.png | grep -q 'PNG image data, 339 x 381' || fail "picture: $(file p.png)"
file a.gif | grep -q 'GIF image data, version 89a, 678 x 762' || fail "animation: $(file a.gif)"
file b.gif | grep -q 'GIF image data, version 89a, 339 x 381' || fail "animation at 1 x: $(file b.gif)"
for pdf in h:10 i:4 j:2; do
  pages=$(pdftotext "${pdf%:*}.pdf" - | tr '\f' '\n' | grep -c '^Step [0-9]* of 20$')
  [ "$pages" = "${pdf#*:}" ] || fail "${pdf%:*}.pdf: $pages pages"
done

# Refused, with status 2 and no file: bad options before the run, steps the
# run does not have after it; a file that cannot be written: status 1.
while IFS='|' read -r arguments message; do
  rm -f x.*
  status=0; printf '1 3\n1 1\n' | "$driver" $arguments > /dev/null 2> err.txt || status=$?
  expected=2; [[ "$arguments" == *nowhere* ]] && expected=1
  [ $status = $expected ] && [ -z "$(ls x.* 2> /dev/null)" ] && grep -q -- "$message" err.txt \
    || fail "$arguments: status $status, $(ls x.* 2> /dev/null) $(cat err.txt)"
done <<'CASES'
--png x.png|--png needs --at N
--png x.png --at 21|There is no step 21: the run has steps 1 to 20.
--png x.png --at 0|There is no step 0
--png x.png --at 1,2|--png takes one number with --at
--gif x.gif --scale 5|The size must be from 1 to 4, not 5.
--gif x.gif --scale 0|The size must be from 1 to 4, not 0.
--gif x.gif --delay 9|The time per step must be from 10 to 10000 ms, not 9.
--gif x.gif --delay 10001|The time per step must be from 10 to 10000 ms, not 10001.
--gif x.gif --from 9 --to 3|From step 9 to step 3 there is no step.
--gif x.gif --to 21|There is no step 21
--gif x.gif --from two|needs a number, given --from two
--gif x.gif --delay|needs a value: --delay
--gif x.gif --every 2|--every goes only with --pdf
--delay 100|--delay goes only with --gif
--gif x.gif --pdf x.pdf|only one of --png, --gif and --pdf
--pdf x.pdf --every 0|--every takes a number from 1, not 0
--pdf x.pdf --every 2 --at 1|--pdf takes --every or --at, not both
--pdf x.pdf --at 1,,2|needs numbers separated by commas, given --at 1,,2
--pdf x.pdf --at 3,99|There is no step 99
--pdf x.pdf --scale 2|--scale goes only with --gif
--gif nowhere/x.gif|nowhere/x.gif could not be written
CASES
echo "trace driver: all checks passed"

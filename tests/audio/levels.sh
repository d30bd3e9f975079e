#!/bin/bash
# levels.sh FOLDER
# Measures the rendered audio: nothing is silent, clipped or cut short, and the music is all equally loud.
set -euo pipefail
export LC_ALL=C
cd "$1"

status=0

# Sets seconds, peak and mean (both in dB) from a file, after any SoX effects given.
measure() {
    read -r peak mean seconds < <(sox -V1 "$1" -n "${@:2}" stats 2>&1 |
        awk '/^(Pk|RMS) lev dB/ { printf "%s ", $4 == "-inf" ? -999 : $4 } /^Length s/ { print $3 }')
}

expect() { awk "BEGIN { exit !($1) }" || { echo "$file $2: $1"; status=1; }; }

for name in Opening Ending Top Home Boss GameOver GameClear Arena Dungeon_0{01..14}; do
    file=Music/$name.ogg
    measure "$file"
    expect "$peak < -0.3" "is clipped"
    [[ $name == Game* ]] && shortest=8 || shortest=40
    expect "$seconds >= $shortest" "is too short"
    measure "$file" highpass 60 treble 4 1500
    expect "$mean > -23 && $mean < -21" "is not as loud as the other pieces"
    measure "$file" trim -0.3
    expect "$mean > -45" "has a gap before it loops"
done

for file in Sounds/*.ogg; do
    measure "$file"
    expect "$peak < -0.3" "is clipped"
    expect "$peak > -24 && $seconds > 0.03" "cannot be heard"
    measure "$file" trim 0 0.1
    expect "$peak > -45" "starts late"
done
exit $status

#!/bin/bash
# render_audio.sh SOUND_FONT SOURCE OUTPUT
# Renders one score (.abc) or effect recipe (.sfx) to Ogg Vorbis. The formats are described in docs/audio.md.
set -euo pipefail
export LC_ALL=C

readonly sound_font=$1 source=$2 output=$3
readonly RATE=44100
readonly MUSIC_LOUDNESS_DB=-22
readonly FLOAT=(-e floating-point -b 32)

fail() {
    echo "$source: $*" >&2
    exit 1
}

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# Plays the score into score.wav, followed by whatever rings on. The converter only warns of miscounted bars.
play_score() {
    abc2midi "$source" -o score.mid >score.log || fail "$(cat score.log)"
    if grep -E 'Error|Warning' score.log >&2; then fail "the score has faults"; fi
    fluidsynth -niq -r $RATE -g 0.3 -O float -F score.wav -o synth.dynamic-sample-loading=1 \
        -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 -o synth.reverb.level=0.7 \
        "$sound_font" score.mid
}

# The written length of the score in seconds. Tracks end a few ticks late, so it is rounded to an eighth note.
score_seconds() {
    mftext score.mid | awk -F'[= ,]+' '
        /^Header/ { eighth = $NF / 2 }
        /Tempo/ { eighthSeconds = $NF / 2e6 }
        /end of track/ && $2 > ticks { ticks = $2 }
        END { printf "%.6f", int(ticks / eighth + 0.5) * eighthSeconds }'
}

# The mean level in dB, weighted as the ear hears it.
loudness() { sox -V1 "$1" -n highpass 60 treble 4 1500 stats 2>&1 | awk '/^RMS lev dB/ { print $4 }'; }

render_music() {
    play_score
    local seconds
    seconds=$(score_seconds)
    sox -V1 score.wav tail.wav pad 0 1 trim "$seconds" fade t 0 -0 0.5
    sox -V1 -m -v 1 score.wav -v 1 tail.wav loop.wav trim 0 "$seconds" highpass 35
    sox -V1 loop.wav -b 16 -D done.wav gain "$(calc "$MUSIC_LOUDNESS_DB - ($(loudness loop.wav))")"
}

# The rest of the source's line that begins with the given words.
setting() { sed -n "s/^$1 //p" "$source"; }

# Brings an effect to the given peak and cuts off its inaudible end.
finish_effect() {
    [[ -n $2 ]] || fail "no peak is given"
    sox -V1 "$1" -b 16 -D done.wav highpass 30 norm "$2" reverse silence 1 0.005 -50d fade t 0.01 reverse
}

render_tuneful_effect() {
    play_score
    finish_effect score.wav "$(setting '% peak')"
}

render_recipe() {
    local start chain count=0 layers=()
    sox -V1 -n -r $RATE -c 1 "${FLOAT[@]}" bed.wav trim 0 0.01
    while read -r start chain; do
        count=$((count + 1))
        sox -V1 -R -r $RATE -c 1 -n "${FLOAT[@]}" "layer$count.wav" $chain pad "$start" || fail "layer $count is faulty"
        layers+=(-v 0.2 "layer$count.wav")
    done < <(setting at)
    sox -V1 -m -v 1 bed.wav "${layers[@]}" sum.wav pad 0 1.5 norm -6 $(setting mix)
    finish_effect sum.wav "$(setting peak)"
}

render() {
    case $source in
        */Music/*.abc) render_music ;;
        *.abc) render_tuneful_effect ;;
        *) render_recipe ;;
    esac
    oggenc --quiet --quality 4 --serial 1 done.wav -o done.ogg
}

cache=${XDG_CACHE_HOME:-$HOME/.cache}/zorvi/audio
cached=$cache/$({ cat "$0" "$source"; echo "$sound_font" "${source##*/Audio/}"; } | sha256sum | cut -c1-32).ogg
mkdir -p "$cache" "$(dirname "$output")"
if [[ ! -f $cached ]]; then
    # Working inside the cache makes the final move atomic, so builds may run side by side.
    scratch=$(mktemp -d -p "$cache")
    trap 'rm -rf "$scratch"' EXIT
    cd "$scratch"
    render
    mv done.ogg "$cached"
fi
cp "$cached" "$output"

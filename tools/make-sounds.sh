#!/usr/bin/env bash
# Makes the game's sounds and music with sox and writes them to assets/sounds/ (mono
# 22.05 kHz Ogg Vorbis). The files are committed; rerun this after changing a sound.
# Needs sox (tools/install-deps.sh sounds). Usage: tools/make-sounds.sh
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/assets/sounds"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
rate=22050

# tone NAME SECONDS TYPE FREQ [mix TYPE FREQ] : one synthesised sound with a short attack and
# a decay; "mix" lays a second voice over the first.
tone() {
  local name="$1" length="$2"; shift 2
  local voices=(synth "$length" "$1" ${2:+"$2"})
  if [ "${3:-}" = mix ]; then voices+=(synth "$length" "$4" mix ${5:+"$5"}); fi
  sox -q -n -r "$rate" -c 1 -b 16 "$work/$name.wav" "${voices[@]}" \
    fade q 0.005 "$length" "$(echo "$length * 0.7" | bc -l)" norm -3
}
# finish NAME [EFFECTS...] : encode to the assets folder.
finish() {
  local name="$1"; shift
  sox -q "$work/$name.wav" -C 3 "$out/$name.ogg" "$@"
}
# chain NAME PARTS... : parts one after the other.
chain() {
  local name="$1"; shift
  local files=()
  for part in "$@"; do files+=("$work/$part.wav"); done
  sox -q "${files[@]}" "$work/$name.wav"
}

# Effects.
tone SFX_ClipSample 0.09 sine 660-990
tone SFX_Incremental 0.07 sine 1046
tone SFX_Collect_a 0.07 sine 1318
tone SFX_Collect_b 0.12 sine 1760
chain SFX_Collect SFX_Collect_a SFX_Collect_b
tone SFX_Eat_Enemy 0.16 sine 340-110
tone SFX_Crash 0.32 sine 90-50 mix brownnoise
tone SFX_Obstacle_Bump 0.13 sine 180-110 mix pinknoise
tone SFX_Bonus_Wall 0.14 square 220-180 mix brownnoise
tone SFX_Glass_Shatter 0.42 sine 3400-2600 mix whitenoise
sox -q "$work/SFX_Glass_Shatter.wav" "$work/glassBreak.wav" highpass 2000 norm -3
tone SFX_Start_Purchase_a 0.08 sine 1568
tone SFX_Start_Purchase_b 0.16 sine 2093
chain SFX_Start_Purchase SFX_Start_Purchase_a SFX_Start_Purchase_b
tone SFX_Speed_Boost 0.36 sawtooth 200-820
tone SFX_Jump 0.18 sine 300-720
tone SFX_Fall 0.30 sine 720-240
tone SFX_Landing 0.11 sine 130-70 mix brownnoise
tone SFX_Change_Costume 0.26 sine 400-1200 mix pinknoise
tone SFX_Select_Costume_a 0.06 sine 880
tone SFX_Select_Costume_b 0.10 sine 1320
chain SFX_Select_Costume SFX_Select_Costume_a SFX_Select_Costume_b
tone Store_Click 0.05 sine 900
tone Store_Select 0.08 sine 700-1000
for note in C5:523.25 E5:659.25 G5:783.99 C6:1046.5; do
  tone "open_${note%%:*}" 0.09 triangle "${note##*:}"
done
chain Store_New_Cosmetic_Open open_C5 open_E5 open_G5 open_C6
tone UI_ClipSample 0.04 sine 1200
# The rolling hum, looped while requested: a whole number of tremolo cycles, no fades.
sox -q -n -r "$rate" -c 1 -b 16 "$work/SFX_ContinuousClipSample.wav" synth 1.0 brownnoise lowpass 500 tremolo 8 40 norm -6

for name in SFX_ClipSample SFX_Incremental SFX_Collect SFX_Eat_Enemy SFX_Crash SFX_Obstacle_Bump SFX_Bonus_Wall \
            SFX_Glass_Shatter glassBreak SFX_Start_Purchase SFX_Speed_Boost SFX_Jump SFX_Fall SFX_Landing \
            SFX_Change_Costume SFX_Select_Costume Store_Click Store_Select Store_New_Cosmetic_Open UI_ClipSample \
            SFX_ContinuousClipSample; do
  finish "$name"
done

# Music: 8 bars of 4 beats at 120 beats a minute (16 s), a bass line under a lead, made to
# loop without a seam (every note ends inside its own beat).
beat=0.25
note_freq() {  # note name -> Hz
  case "$1" in
    A2) echo 110.00 ;; C3) echo 130.81 ;; D3) echo 146.83 ;; E3) echo 164.81 ;; F3) echo 174.61 ;; G3) echo 196.00 ;;
    A4) echo 440.00 ;; C5) echo 523.25 ;; D5) echo 587.33 ;; E5) echo 659.25 ;; F5) echo 698.46 ;; G5) echo 783.99 ;;
    A5) echo 880.00 ;; -) echo 0 ;;
  esac
}
# voice NAME WAVE NOTES... : eighth notes ("-" is a rest).
voice() {
  local name="$1" wave="$2"; shift 2
  local parts=() i=0
  for n in "$@"; do
    local f; f="$(note_freq "$n")"
    if [ "$f" = 0 ]; then
      sox -q -n -r "$rate" -c 1 -b 16 "$work/${name}_$i.wav" trim 0 "$beat"
    else
      sox -q -n -r "$rate" -c 1 -b 16 "$work/${name}_$i.wav" synth "$beat" "$wave" "$f" fade q 0.01 "$beat" 0.12
    fi
    parts+=("$work/${name}_$i.wav"); i=$((i + 1))
  done
  sox -q "${parts[@]}" "$work/$name.wav"
}
lead=(E5 - G5 E5 D5 - C5 - E5 - G5 A5 G5 - E5 - F5 - A5 F5 E5 - D5 - C5 D5 E5 - D5 - C5 -
      E5 - G5 E5 D5 - C5 - E5 - G5 A5 G5 - E5 - F5 - E5 D5 C5 - D5 - E5 - D5 - C5 - - -)
bass=()
for root in A2 A2 F3 F3 C3 C3 G3 G3 A2 A2 F3 F3 C3 G3 A2 A2; do bass+=("$root" - "$root" -); done
voice lead triangle "${lead[@]}"
voice bass square "${bass[@]}"
sox -q "$work/bass.wav" "$work/bass_soft.wav" lowpass 600 vol 0.5
sox -q -m "$work/lead.wav" "$work/bass_soft.wav" "$work/STR_ClipSample.wav" norm -4
finish STR_ClipSample
ls -l "$out"

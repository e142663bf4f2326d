#!/usr/bin/env bash
# Synthesises every sound effect of content/sounds/ with sox: 16-bit 44.1 kHz mono WAV,
# each normalised to a -3 dBFS peak so that nothing clips and volumes start out even.
# Usage: make_sounds.sh [output folder]   (needs sox; the game itself does not)
set -euo pipefail

out=${1:-"$(cd "$(dirname "$0")/../.." && pwd)/content/sounds"}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fmt=(-r 44100 -c 1 -b 16)

# gen NAME LENGTH SYNTH-ARGS... [-- EFFECTS...]: one generated layer in $tmp
gen() {
  local name=$1 len=$2
  shift 2
  local synth=() effects=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do synth+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  effects=("$@")
  # Headroom first: filters on full-scale noise would clip before the final normalisation.
  sox -R -n "${fmt[@]}" "$tmp/$name.wav" synth "$len" "${synth[@]}" gain -10 "${effects[@]}"
}

# finish NAME LAYER...: mixes (or takes) the layers, trims the tail and normalises
finish() {
  local name=$1
  shift
  local inputs=()
  for l in "$@"; do inputs+=("$tmp/$l.wav"); done
  if [ ${#inputs[@]} -gt 1 ]; then
    sox -R -m "${inputs[@]}" "$tmp/$name.mix.wav"
  else
    cp "${inputs[0]}" "$tmp/$name.mix.wav"
  fi
  sox -R "$tmp/$name.mix.wav" "${fmt[@]}" "$out/$name.wav" fade q 0.002 -0 0.01 gain -n -3
}

# concat NAME LAYER...: plays the layers one after the other
concat() {
  local name=$1
  shift
  local inputs=()
  for l in "$@"; do inputs+=("$tmp/$l.wav"); done
  sox -R "${inputs[@]}" "$tmp/$name.wav"
}

# Turning on a sign: a short airy whoosh.
gen swish 0.22 whitenoise -- highpass 1800 lowpass 7000 fade q 0.06 0.22 0.15
finish swish swish

# Sticking to a sign: a round drop in pitch.
gen plop 0.14 sine 620-160 -- fade q 0.004 0.14 0.1
finish plop plop

# Losing against a wall: wet low burst.
gen splat_n 0.28 brownnoise -- lowpass 1200 fade q 0.002 0.28 0.25
gen splat_t 0.28 sine 220-60 -- fade q 0.002 0.28 0.24
finish splat splat_n splat_t

# A used-up sign crumbling.
gen destroying 0.4 brownnoise -- tremolo 28 90 lowpass 3000 highpass 200 fade q 0.005 0.4 0.32
finish destroying destroying

# Coin: the classic two-step chime.
gen coin_a 0.07 square 988 -- lowpass 5000 fade q 0.002 0.07 0.01
gen coin_b 0.32 square 1319 -- lowpass 5000 fade q 0.002 0.32 0.28
concat coin_ab coin_a coin_b
finish coin coin_ab

# Teleporting: a wobbling upward sweep.
gen warp 0.55 sine 180-1500 -- tremolo 14 70 fade q 0.02 0.55 0.2
finish warp warp

# Reaching the finish: a bright rising arpeggio.
for n in C5:523.25 E5:659.25 G5:783.99 C6:1046.5; do
  gen "yahoo_${n%%:*}" 0.11 triangle "${n##*:}" -- fade q 0.004 0.11 0.03
done
gen yahoo_end 0.35 triangle 1046.5 triangle 1318.5 -- remix - fade q 0.004 0.35 0.3
concat yahoo_all yahoo_C5 yahoo_E5 yahoo_G5 yahoo_C6 yahoo_end
finish yahoo yahoo_all

# Losing: a sad slide down.
gen ouch 0.42 square 520-170 -- lowpass 2200 tremolo 9 30 fade q 0.005 0.42 0.2
finish ouch ouch

# Swiping in water or on a swipe sign: a quick bright whoosh.
gen swipe 0.16 pinknoise -- highpass 2500 lowpass 9000 fade q 0.03 0.16 0.12
finish swipe swipe

# Growing under the laser.
gen increase_a 0.5 sine 260-780 -- fade q 0.02 0.5 0.12
gen increase_b 0.5 sine 390-1170 -- fade q 0.02 0.5 0.12 vol 0.4
finish increase increase_a increase_b

# Falling into water, two variants.
gen splash 0.6 whitenoise -- lowpass 2600 highpass 150 fade q 0.003 0.6 0.55
finish splash splash
gen splash2_n 0.45 pinknoise -- lowpass 4200 highpass 300 fade q 0.002 0.45 0.42
gen splash2_t 0.2 sine 500-150 -- fade q 0.002 0.2 0.18 pad 0 0.25
finish splash2 splash2_n splash2_t

# Hook thrown: a metallic clink over a short whoosh.
gen hook_m 0.3 sine 1760 sine 2637 -- remix - fade q 0.001 0.3 0.28
gen hook_w 0.3 whitenoise -- highpass 3000 fade q 0.001 0.3 0.25 vol 0.3
finish hook hook_m hook_w

# Picking up a hook item: two soft rising notes.
gen hook_item_a 0.09 triangle 784 -- fade q 0.003 0.09 0.02
gen hook_item_b 0.26 triangle 1175 -- fade q 0.003 0.26 0.22
concat hook_item_ab hook_item_a hook_item_b
finish hook_item hook_item_ab

# Bouncing off a jelly: a springy boing.
gen jelly 0.42 sine 240 -- bend 0,700,0.08 0,-500,0.12 0,300,0.1 fade q 0.003 0.42 0.3
finish jelly jelly

# An enemy knocked away: thud and crunch.
gen enemy_hit_t 0.25 sine 170-55 -- fade q 0.001 0.25 0.22
gen enemy_hit_n 0.12 brownnoise -- highpass 400 fade q 0.001 0.12 0.1 pad 0 0.13
finish enemy_hit enemy_hit_t enemy_hit_n

# A barrier opening: a falling shimmer.
gen barrier_vanish 0.6 sine 1400-350 -- tremolo 18 60 fade q 0.01 0.6 0.4
finish barrier_vanish barrier_vanish

# Buying in the shop: coin chime over a major chord.
gen purchase_c 0.5 triangle 523.25 triangle 659.25 triangle 783.99 -- remix - fade q 0.005 0.5 0.4 pad 0.08 0
gen purchase_a 0.06 square 988 -- lowpass 5000 fade q 0.002 0.06 0.01
gen purchase_b 0.2 square 1319 -- lowpass 5000 fade q 0.002 0.2 0.17
concat purchase_ab purchase_a purchase_b
finish purchase purchase_c purchase_ab

# Every button.
gen button_click 0.035 sine 1400-900 -- fade q 0.001 0.035 0.03
finish button_click button_click

# Bubbles while in water, a loop: every blip fades in and out inside the loop, so the
# ends meet in silence and the loop point cannot click.
bubbles=()
i=0
for blip in 0.05:420 0.31:610 0.52:380 0.78:700 1.02:500 1.27:460 1.49:650 1.71:400; do
  start=${blip%%:*} f=${blip##*:}
  rest=$(awk -v s="$start" 'BEGIN { printf "%.3f", 2.0 - s - 0.06 }')
  gen "bubble_$i" 0.06 sine "$f-$((f * 2))" -- fade q 0.005 0.06 0.05 pad "$start" "$rest"
  bubbles+=("bubble_$i")
  i=$((i + 1))
done
sox -R -m $(for b in "${bubbles[@]}"; do echo "$tmp/$b.wav"; done) "$tmp/bubble.mix.wav"
sox -R "$tmp/bubble.mix.wav" "${fmt[@]}" "$out/bubble.wav" trim 0 2.0 gain -n -3

for f in "$out"/*.wav; do
  printf '%-16s %s s, peak %s dBFS\n' "$(basename "$f" .wav)" \
    "$(soxi -D "$f")" "$(sox "$f" -n stats 2>&1 | awk '/Pk lev dB/ {print $4}')"
done

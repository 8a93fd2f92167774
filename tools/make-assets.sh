#!/usr/bin/env bash
# Regenerates the sample quiz's pictures, sound cues and icon in assets/,
# and the small test pictures in tests/media/data/. The results are
# committed, so building the game needs neither ImageMagick nor sox.
#   apt-get install --no-install-recommends imagemagick sox fonts-dejavu-core
set -euo pipefail
cd "$(dirname "$0")/.."
IM=/usr/bin/convert   # another "convert" may come first on PATH
out=assets
mkdir -p "$out" tests/media/data

W=241 H=185           # the picture panel's size
FONT=DejaVu-Sans-Bold

# picture NAME TOP BOTTOM CAPTION DRAW...: a gradient, shapes, a caption.
picture() {
  local name=$1 top=$2 bottom=$3 caption=$4
  shift 4
  local band=()
  [ -n "$caption" ] && band=(-stroke none -fill '#00000090' -draw "rectangle 0,156 $((W - 1)),$((H - 1))")
  "$IM" -size ${W}x${H} "gradient:$top-$bottom" "$@" "${band[@]}" \
    -font "$FONT" -pointsize 15 -fill white -stroke none \
    -gravity south -annotate +0+7 "$caption" \
    +dither -colors 64 "$out/$name"
}

picture beg.gif '#1d3fbf' '#0a1650' '' \
  -font "$FONT" -fill '#ffe040' -gravity center -pointsize 34 -annotate +0-30 'Welcome!' \
  -fill white -pointsize 15 -annotate +0+12 'Press NEXT to see' -annotate +0+32 'the first question.'
picture not.gif '#8a8a8a' '#4a4a4a' 'No picture for this one' \
  -fill '#d0d0d0' -stroke '#606060' -strokewidth 3 -draw 'circle 120,80 120,30' \
  -stroke none -fill '#505050' -font "$FONT" -gravity center -pointsize 64 -annotate +0-13 '?'
# The closing picture cannot see the score, so it marks the end and praises nobody.
flag=()
for row in 0 1 2; do
  for col in 0 1 2 3 4; do
    [ $(((row + col) % 2)) -eq 0 ] && flag+=(-draw "rectangle $((84 + col * 16)),$((20 + row * 16)) $((99 + col * 16)),$((35 + row * 16))")
  done
done
picture end.gif '#1f8f3a' '#0b3d16' '' \
  -fill '#6b4a2b' -draw 'rectangle 78,16 83,120' -fill white -draw 'rectangle 84,20 163,67' \
  -fill black "${flag[@]}" \
  -stroke none -font "$FONT" -fill white -gravity center -pointsize 26 -annotate +0+50 'The end' \
  -pointsize 12 -annotate +0+74 'Press RESTART to play again'

picture 101.gif '#000010' '#101040' 'The red planet' \
  -fill white -draw 'point 20,20 point 200,30 point 60,140 point 220,150 point 30,90 point 180,100' \
  -fill '#c1440e' -draw 'circle 120,80 120,30' -fill '#8f2f08' -draw 'circle 105,65 105,58 circle 140,95 140,86'
picture 102.gif '#f4e6c8' '#c8b078' 'Count the legs' \
  -stroke black -strokewidth 3 -fill none \
  -draw 'line 120,70 60,40 line 120,70 50,70 line 120,75 55,105 line 120,80 70,130' \
  -draw 'line 120,70 180,40 line 120,70 190,70 line 120,75 185,105 line 120,80 170,130' \
  -stroke none -fill black -draw 'circle 120,75 120,57 circle 120,48 120,38'
picture 103.gif '#7ec8f0' '#0b3c78' 'The biggest water' \
  -stroke white -strokewidth 4 -fill none \
  -draw 'bezier 10,70 40,50 70,90 100,70' -draw 'bezier 100,70 130,50 160,90 190,70' \
  -draw 'bezier 40,110 70,90 100,130 130,110' -draw 'bezier 130,110 160,90 190,130 230,110'
picture 104.gif '#f0fff0' '#9fd89f' 'What leaves breathe in' \
  -fill '#2e8b2e' -draw 'ellipse 120,80 70,35 0,360' -stroke '#145214' -strokewidth 3 \
  -draw 'line 55,80 185,80 line 120,80 95,55 line 120,80 145,55 line 150,80 170,62'
picture 105.gif '#fff5d6' '#e0b040' 'Count the sides' \
  -fill '#f08c00' -stroke '#7a4700' -strokewidth 3 -draw 'polygon 120,20 172,50 172,110 120,140 68,110 68,50'
picture 106.gif '#ffffff' '#c0d8ff' 'Hot water' \
  -fill '#e0e0e0' -stroke '#404040' -strokewidth 2 -draw 'roundrectangle 108,15 132,125 12,12' \
  -stroke none -fill '#d01010' -draw 'rectangle 114,40 126,125 circle 120,130 120,115' \
  -stroke '#404040' -draw 'line 134,40 144,40 line 134,60 144,60 line 134,80 144,80 line 134,100 144,100'
picture 107.gif '#e8d49a' '#b08840' 'A great river' \
  -stroke '#1560bd' -strokewidth 10 -fill none -draw 'bezier 130,10 60,50 190,100 100,150'
picture 108.gif '#5a3a1a' '#2a1a0a' 'A famous smile' \
  -fill '#d4a017' -draw 'rectangle 65,12 175,145' -fill '#3d5a40' -draw 'rectangle 75,22 165,135' \
  -fill '#e8c090' -draw 'ellipse 120,65 20,26 0,360' -fill '#2a1a0a' -draw 'ellipse 120,120 38,26 180,360'
picture 109.gif '#404040' '#101010' 'A precious metal' \
  -fill '#ffd700' -stroke '#a07800' -strokewidth 2 -draw 'polygon 60,120 90,70 170,70 195,120' \
  -fill '#fff0a0' -draw 'polygon 90,70 105,45 160,45 170,70'
picture 110.gif '#f8f8f0' '#d0d0c0' 'Round the clock' \
  -fill white -stroke black -strokewidth 4 -draw 'circle 120,78 120,20' \
  -strokewidth 5 -draw 'line 120,78 120,38 line 120,78 150,90'
picture 111.gif '#3a2a20' '#1a1008' 'Black and white keys' \
  -fill white -stroke black -strokewidth 1 \
  -draw 'rectangle 40,40 60,130 rectangle 60,40 80,130 rectangle 80,40 100,130 rectangle 100,40 120,130' \
  -draw 'rectangle 120,40 140,130 rectangle 140,40 160,130 rectangle 160,40 180,130 rectangle 180,40 200,130' \
  -fill black -draw 'rectangle 54,40 66,95 rectangle 74,40 86,95 rectangle 114,40 126,95 rectangle 134,40 146,95 rectangle 154,40 166,95'
picture 112.gif '#ffffff' '#e8e8e8' 'A capital city' \
  -fill '#bc002d' -draw 'circle 120,78 120,40' -fill none -stroke '#c0c0c0' -draw 'rectangle 30,20 210,136'
picture 113.gif '#4aa8e8' '#0a3060' 'A giant of the sea' \
  -fill '#2c4a6e' -draw 'ellipse 110,90 75,32 0,360' -draw 'polygon 180,90 215,65 205,92 215,118' \
  -fill white -draw 'circle 70,82 70,78' -stroke white -strokewidth 3 -draw 'line 80,55 75,35 line 80,55 90,37'
picture 114.gif '#ffffff' '#dddddd' 'Mix two colours' \
  -fill '#2050ff90' -draw 'circle 95,78 95,30' -fill '#ffe00090' -draw 'circle 145,78 145,30'
picture 115.gif '#0a1a40' '#000010' 'Our planet' \
  -fill '#1e64c8' -draw 'circle 120,78 120,20' \
  -fill '#3aa040' -draw 'polygon 95,40 125,35 130,60 110,80 90,65' -draw 'polygon 130,85 155,90 150,120 135,125'
picture 116.gif '#d8d8e0' '#909098' 'A runny metal' \
  -fill '#b8b8c8' -stroke '#606070' -strokewidth 2 \
  -draw 'circle 90,90 90,62 circle 150,70 150,52 circle 150,120 150,108 circle 60,40 60,32'
picture 117.gif '#000000' '#101020' 'One small step' \
  -fill '#d8d8d0' -draw 'circle 120,78 120,20' \
  -fill '#a8a8a0' -draw 'circle 100,60 100,50 circle 140,95 140,88 circle 115,105 115,100'
picture 118.gif '#fff8e0' '#f0d890' 'Times table' \
  -font "$FONT" -fill '#7a3000' -gravity center -pointsize 48 -annotate +0-12 '12 x 12'
picture 119.gif '#e0f0ff' '#a0c8f0' 'Prime numbers' \
  -font "$FONT" -fill '#103070' -gravity center -pointsize 30 -annotate +0-12 '2  3  5  7  11'
picture 120.gif '#ffb040' '#ff6040' 'Morning' \
  -fill '#ffe040' -draw 'circle 120,120 120,80' -fill '#3a7a30' -draw 'rectangle 0,120 240,185'

# The icon: a yellow question mark on the game's blue, 16 colours. The
# window takes the GIFs (Qt reads them without probing its image plugins),
# the desktop's icon theme the PNGs.
for size in 16 32 48 64 128 256; do
  "$IM" -size ${size}x${size} xc:'#0000ff' -fill '#ffff00' -font "$FONT" -gravity center \
    -pointsize $((size * 3 / 4)) -annotate +0+0 '?' -colors 16 -define png:exclude-chunks=date,time "PNG8:$out/icon-$size.png"
done
for size in 16 32; do
  "$IM" "$out/icon-$size.png" "$out/icon-$size.gif"
done
# The quiz maker's icon: the same question mark on a green sheet of paper.
for size in 16 32 48 64 128 256; do
  "$IM" -size ${size}x${size} xc:'#0000ff' -fill '#20a040' \
    -draw "rectangle $((size / 8)),$((size / 16)) $((size - size / 8 - 1)),$((size - size / 16 - 1))" \
    -fill '#ffff00' -font "$FONT" -gravity center -pointsize $((size * 5 / 8)) -annotate +0+0 '?' \
    -colors 16 -define png:exclude-chunks=date,time "PNG8:$out/maker-icon-$size.png"
done
# A quiz file's icon: a white sheet with a folded corner, the game's blue
# square with its question mark on it.
for size in 16 32 48 64 128 256; do
  edge=$((size / 8)) fold=$((size / 4))
  "$IM" -size ${size}x${size} xc:none -fill white -stroke '#606060' -strokewidth $(( size / 48 + 1 )) \
    -draw "polygon $edge,0 $((size - edge - fold)),0 $((size - edge - 1)),$fold $((size - edge - 1)),$((size - 1)) $edge,$((size - 1))" \
    -fill '#c0c0c0' -draw "polygon $((size - edge - fold)),0 $((size - edge - fold)),$fold $((size - edge - 1)),$fold" \
    -stroke none -fill '#0000ff' \
    -draw "rectangle $((size / 4)),$((size * 3 / 8)) $((size * 3 / 4 - 1)),$((size * 7 / 8 - 1))" \
    -fill '#ffff00' -font "$FONT" -gravity center -pointsize $((size * 3 / 8)) -annotate +0+$((size / 8)) '?' \
    -colors 16 -define png:exclude-chunks=date,time "PNG8:$out/quiz-file-icon-$size.png"
done

# Sound cues: short 16-bit PCM WAV files.
sox -R -n -r 44100 -b 16 -c 1 "$out/LASER.WAV" synth 0.35 sine 2400-300 fade 0 0.35 0.05 vol 0.6
sox -R -n -r 44100 -b 16 -c 1 "$out/HORN1.WAV" synth 0.7 sawtooth 220 sawtooth 277 sawtooth 330 \
  remix 1,2,3 lowpass 1500 fade 0.02 0.7 0.1 vol 0.5
sox -R -n -r 44100 -b 16 -c 1 "$out/CHIMES.WAV" synth 0.9 pluck C6 pluck E6 pluck G6 \
  delay 0 0.12 0.24 remix 1,2,3 fade 0 0.9 0.3 vol 0.6
sox -R -n -r 44100 -b 16 -c 1 "$out/EXPLODE.WAV" synth 1.0 brownnoise lowpass 900 \
  fade 0 1.0 0.85 norm -1

# Test pictures: exact colours in known places.
data=tests/media/data
"$IM" -size 8x6 xc:'#ff0000' -fill '#00ff00' -draw 'rectangle 4,0 7,2' \
  -fill '#0000ff' -draw 'rectangle 0,3 3,5' +dither -colors 4 "$data/quadrants-8x6.gif"
"$IM" -size 300x200 xc:'#ffff00' -fill '#ff00ff' -draw 'rectangle 241,0 299,199 rectangle 0,185 299,199' \
  "$data/large-300x200.gif"
"$IM" -delay 10 -size 10x10 xc:'#00ffff' -size 10x10 xc:'#ff8000' "$data/animated-10x10.gif"
head -c 40 "$data/large-300x200.gif" > "$data/truncated.gif"
head -c 12 "$data/large-300x200.gif" > "$data/header-only.gif"
printf 'This is not a picture at all.\n' > "$data/not-a-picture.gif"

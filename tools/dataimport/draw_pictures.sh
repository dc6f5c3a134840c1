#!/bin/sh
# Draws the pictures of the description pages into data/pictures/. Run once by
# hand (the build embeds the committed files). Needs GMT with gmt-dcw and
# gmt-gshhg-low (the map), ImageMagick, fonts-dejavu-core and fonts-noto-core.
#
#   tools/dataimport/draw_pictures.sh [DATA_DIR]
set -eu
DATA=$(cd "${1:-data}" && pwd)
OUT="$DATA/pictures"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"
SERIF=/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf
SANS=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
SANSB=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
RUNIC=/usr/share/fonts/truetype/noto/NotoSansRunic-Regular.ttf
OLDITALIC=/usr/share/fonts/truetype/noto/NotoSansOldItalic-Regular.ttf
CUNEIFORM=/usr/share/fonts/truetype/noto/NotoSansCuneiform-Regular.ttf

# map01.gif: the Romance languages of Europe by country, from the GSHHG
# coastlines and the DCW country outlines that GMT ships.
# GMT's modern mode keeps its session by parent process: one script runs it.
cat > "$WORK/map.sh" <<'END'
gmt begin map png E100
gmt set MAP_FRAME_TYPE plain FONT_ANNOT_PRIMARY 7p
gmt coast -R-11/31/35/53 -JM12c -Baf -Gwheat1 -Slightblue -Da
gmt coast -EES,AD+gtomato -Da
gmt coast -EPT+gorange -Da
gmt coast -EFR,MC+gdodgerblue -Da
gmt coast -EIT,SM,VA+gforestgreen -Da
gmt coast -ERO,MD+ggold -Da
gmt coast -EBE,CH,LU+glightskyblue -Da
gmt coast -W0.25p,grey40 -N1/0.25p,grey30 -Da
gmt text -F+f8p,Helvetica-Bold,black+jCM <<LABELS
-8.0 39.8 Portuguese
-3.6 40.0 Spanish
2.4 46.8 French
12.8 42.6 Italian
25.0 45.7 Romanian
LABELS
gmt text -F+f6p,Helvetica,black+jLM -Gwhite -W0.25p <<LABELS
-10.5 52.2 Light blue: French or Italian spoken in part of the country
LABELS
gmt end
END
(cd "$WORK" && bash -e map.sh)
convert "$WORK/map.png" "$OUT/map01.gif"

# A chart of the present indicative of the three conjugations: a title, then
# rows of four ";"-separated cells (the first row is the heading).
chart() { # out title row...
  out=$1 title=$2; shift 2
  draws="" y=48 font=$SANSB
  for row in "$@"; do
    x=10
    for cell in $(echo "$row" | tr ';' ' '); do
      [ "$cell" = "-" ] || draws="$draws -font $font -draw \"text $x $y '$cell'\""
      x=$((x + 90))
    done
    y=$((y + 20)) font=$SANS
  done
  eval convert -size 370x190 xc:white -fill "'#f0f0e0'" -draw "'rectangle 0 0 369 26'" \
    -font "$SANSB" -pointsize 13 -fill black -draw "\"text 10 18 '$title'\"" -pointsize 12 \
    "$draws" -stroke "'#808080'" -draw "'line 0 54 369 54'" -fill none \
    -draw "'rectangle 0 0 369 189'" "$out"
}
chart "$OUT/1_01.gif" "Spanish: present indicative" "-;hablar;comer;vivir" \
  "yo;hablo;como;vivo" "tú;hablas;comes;vives" "él/ella;habla;come;vive" \
  "nosotros;hablamos;comemos;vivimos" "vosotros;habláis;coméis;vivís" "ellos;hablan;comen;viven"
chart "$OUT/2_01.gif" "Portuguese: present indicative" "-;falar;comer;partir" \
  "eu;falo;como;parto" "tu;falas;comes;partes" "ele/ela;fala;come;parte" \
  "nós;falamos;comemos;partimos" "vós;falais;comeis;partis" "eles;falam;comem;partem"

# Specimen texts in a free serif font (the texts are centuries old).
specimen() { # out caption text
  convert -background '#fbf7ec' -fill '#202020' -font "$SERIF" -pointsize 15 -size 420x \
    caption:"$3" -bordercolor '#fbf7ec' -border 14 \
    \( -background white -fill '#505050' -font "$SANS" -pointsize 10 -size 448x label:"$2" \) \
    -append -quality 85 "$1"
}
specimen "$OUT/1_02.jpg" "Cervantes, Don Quijote (1605), the opening" \
  "En un lugar de la Mancha, de cuyo nombre no quiero acordarme, no ha mucho tiempo que vivía un hidalgo de los de lanza en astillero, adarga antigua, rocín flaco y galgo corredor."
specimen "$OUT/2_02.jpg" "Camões, Os Lusíadas (1572), the first lines" \
  "As armas e os barões assinalados, que da ocidental praia Lusitana, por mares nunca de antes navegados, passaram ainda além da Taprobana."

# A rune stone: the stone drawn as a shape, the runes of "raisti stain þansi"
# (raised this stone) in the younger futhark.
convert -size 240x300 xc:white -fill '#9a948a' -stroke '#5a554d' -strokewidth 2 \
  -draw 'path "M 60,290 C 30,200 40,80 110,20 C 170,30 210,120 190,290 Z"' \
  -fill '#c8a070' -stroke none -draw 'path "M 80,270 C 60,200 65,100 115,50 C 160,60 185,140 172,270 Z"' \
  -fill '#9a948a' -draw 'path "M 96,262 C 82,200 86,115 117,74 C 148,84 166,150 156,262 Z"' \
  "$WORK/stone.png"
convert -background none -fill '#8b1a1a' -font "$RUNIC" -pointsize 22 label:'ᚱᛅᛁᛋᛏᛁ ᛋᛏᛅᛁᚾ ᚦᛅᚾᛋᛁ' \
  -rotate -90 "$WORK/runes.png"
convert "$WORK/stone.png" "$WORK/runes.png" -gravity center -geometry +0+40 -composite \
  \( -background white -fill '#404040' -font "$SANS" -pointsize 10 -size 240x \
     label:'raisti stain þansi: raised this stone' \) \
  \( -background white -fill black -font "$RUNIC" -pointsize 14 -size 240x \
     label:'ᚠ ᚢ ᚦ ᚬ ᚱ ᚴ ᚼ ᚾ ᛁ ᛅ ᛋ ᛏ ᛒ ᛘ ᛚ ᛦ' \) -gravity center -append "$OUT/87_01.gif"

# An Etruscan inscription: "mi larθia" (I am of Larth), written from right to
# left in the Old Italic script, with its transliteration.
convert -background '#efe6d2' -fill '#6b2b14' -font "$OLDITALIC" -pointsize 40 \
  label:'𐌀𐌉𐌈𐌓𐌀𐌋 𐌉𐌌' -bordercolor '#efe6d2' -border 16 \
  \( -background white -fill '#404040' -font "$SANS" -pointsize 11 \
     label:'mi larθia: I (am) of Larth (read from right to left)' \) \
  -gravity center -append "$OUT/91_01.gif"

# Cuneiform signs with their syllabic readings.
i=0; args=""
for pair in '𒀀 a' '𒂊 e' '𒄿 i' '𒌋 u' '𒀭 an' '𒈠 ma' '𒈪 mi' '𒁕 da' \
            '𒄩 ḫa' '𒄭 ḫi' '𒆪 ku' '𒉡 nu' '𒋾 ti' '𒊭 ša' '𒈗 LUGAL' '𒆳 KUR'; do
  sign=${pair%% *}; reading=${pair#* }
  convert -size 70x80 xc:white -font "$CUNEIFORM" -pointsize 34 -fill black -gravity north \
    -annotate +0+6 "$sign" -font "$SANS" -pointsize 12 -fill '#303080' -gravity south \
    -annotate +0+6 "$reading" -stroke '#c0c0c0' -fill none -draw 'rectangle 0 0 69 79' \
    "$WORK/sign$i.png"
  args="$args $WORK/sign$i.png"; i=$((i + 1))
done
# shellcheck disable=SC2086
montage $args -tile 8x2 -geometry +0+0 "$OUT/110_01.gif"

# A clay tablet with two lines: e-ep-mi (I seize), da-a-i (he takes).
convert -size 260x170 xc:white -fill '#c9a26b' -stroke '#8a6a3a' -strokewidth 2 \
  -draw 'roundrectangle 10 10 250 130 18 18' -stroke '#a88250' -strokewidth 1 \
  -draw 'line 24 70 236 70' -stroke none -fill '#4a3216' -font "$CUNEIFORM" -pointsize 30 \
  -annotate +34+58 '𒂊𒅁𒈪' -annotate +34+114 '𒁕𒀀𒄿' \
  -fill '#404040' -font "$SANS" -pointsize 11 -annotate +12+155 'e-ep-mi: I seize     da-a-i: he takes' \
  "$OUT/110_02.gif"
ls -l "$OUT"

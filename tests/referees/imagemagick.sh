#!/usr/bin/env bash
# imagemagick.sh DRAW_PICTURE: an image window shows the pixels that ImageMagick decodes.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

# write NAME BITS COMPRESSION FORMAT OPTION...: the widths are such that rows need padding.
write() {
    for width in 37 70; do
        convert rose: -resize "${width}x29!" "${@:5}" "$4:$1-$width.bmp"
        stored=$(od -An -tu2 -j28 -N4 "$1-$width.bmp" | xargs)
        [[ $stored == "$2 $3" ]] || { echo "$1 has bits and compression $stored" && exit 1; }
    done
}
write mono 1 0 BMP3 -monochrome -compress None
write sixteen 4 0 BMP3 -colors 16 -type Palette -compress None
write plain 8 0 BMP3 -colors 200 -type Palette -compress None
write runs 8 1 BMP3 -colors 200 -type Palette -compress RLE
write full 24 0 BMP3 -type TrueColor
write long-header 24 0 BMP -type TrueColor

# ImageMagick reads, but never writes, RLE4, literal runs and jumps. These are 7 by 3 pixels.
by_hand() {
    perl -e '($bits, $compression, $runs) = @ARGV; $runs = pack "H*", $runs =~ s/ //gr;
        print pack("a2 V3 V3 v2 V6 V4", "BM", 70 + length $runs, 0, 70, 40, 7, 3, 1, $bits,
                   $compression, length $runs, 0, 0, 4, 0, 0x102030, 0xFF0000, 0xFF00, 0xFF), $runs' "$@"
}
by_hand 4 2 '0712 0000  0005 12321000 0233 0000  0121 0002 0200 0003 3120 0000  0001' >by-hand-4.bmp
by_hand 8 1 '0003 01020300 0402 0000  0201 0002 0101 0403 0000  0001' >by-hand-8.bmp

"$WINE" "$1" ./*.bmp
for file in *.bmp; do
    convert "$file" -depth 8 rgb:- | cmp - "$file.rgb"
done

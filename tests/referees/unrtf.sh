#!/usr/bin/env bash
# unrtf.sh COPY_SAMPLE: unrtf finds the words of the copied text in the copied RTF, in their styles.
set -euo pipefail
words() { tr -s ' \t\r\n' '\n' | grep .; }
rtf=$("$WINE" "$1" rtf)
text=$("$WINE" "$1" text | words)
diff <(echo "$text") <(unrtf --text --quiet <<<"$rtf" | grep -v -e '^###' -e '^-----' | words)

html=$(unrtf --html <<<"$rtf")
for styled in 'size="4">.*<b>strong</b>' '<i> *slanted</i>'; do
    grep -q "$styled" <<<"$html" || { echo "no $styled in: $html" && exit 1; }
done

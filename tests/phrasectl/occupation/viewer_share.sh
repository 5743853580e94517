#!/bin/sh
# The control searches titles but shows none, so it must not carry the viewer's code for that.
# Usage: viewer_share.sh NM CONTROL VIEWER_OBJECT...
set -eu
nm=$1
control=$2
shift 2

# Reads the objects' paths. Inline functions are left out: any object may hold a copy of them.
functions_of() {
    xargs -r -d '\n' "$nm" --defined-only | awk '
        $3 ~ /^\.text\$/ { shared["_" substr($3, 7)] }
        $2 == "T" && !($3 in shared) { print $3 }'
}

in_control=$("$nm" --defined-only "$control" | awk '{ print $3 }')

# Prints those functions of the objects whose paths match the pattern that the control holds.
carried() {
    pattern=$1
    shift
    functions=$(printf '%s\n' "$@" | grep -E "$pattern" | functions_of)
    [ -n "$functions" ] || { echo "No functions in $pattern" >&2; exit 1; }
    echo "$in_control" | grep -Fx "$functions" || true
}

[ -n "$(carried /viewer_group "$@")" ] || { echo "Even the search is not found"; exit 1; }

for pattern in '/viewer/(imagewnd|interaction)/' /viewer/output/ '/viewer/.*/selection' \
    /viewer_copy /viewer_print /viewer_paint; do
    found=$(carried "$pattern" "$@")
    [ -z "$found" ] || { printf 'The control holds, of %s:\n%s\n' "$pattern" "$found"; exit 1; }
done

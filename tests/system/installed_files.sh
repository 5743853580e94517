#!/usr/bin/env bash
# installed_files.sh BUILD_FOLDER: what a host's developer gets is two stripped 32-bit libraries with
# just their documented exports, which need only the system's DLLs, and the two headers.
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
cd "$prefix"

# expect WHAT ACTUAL EXPECTED
expect() { [[ $2 == "$3" ]] || { echo "$1: '$2', not '$3'" && exit 1; }; }
in_one_line() { LC_ALL=C sort | xargs; }

expect files "$(find . -type f -printf '%P\n' | in_one_line)" \
    'bin/Vocapane32.DLL bin/ZEMOLE.OCX include/vocapane.h include/zemole.h'

# check_library FILE EXPORT...
check_library() {
    local dump system='advapi32|comctl32|gdi32|kernel32|msvcrt|ole32|oleaut32|user32|winmm'
    dump=$(i686-w64-mingw32-objdump -pt "$1")
    expect "format of $1" "$(grep -o 'pei-.*' <<<"$dump")" pei-i386
    expect "symbols of $1" "$(grep -c '^no symbols' <<<"$dump")" 1
    expect "foreign imports of $1" "$(grep 'DLL Name' <<<"$dump" | grep -viE " ($system)\.dll")" ''
    expect "exports of $1" \
        "$(sed -n '/Name Pointer\] Table$/,/^$/s/.*\[ *[0-9]*\] //p' <<<"$dump" | in_one_line)" "${*:2}"
}

check_library bin/Vocapane32.DLL DOTCleanup DOTDialogModeless DOTFetchSearchResults DOTFreeSearch \
    DOTInitialize FilterDOTDllMsg ProcessDOTDllIdle
check_library bin/ZEMOLE.OCX DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer

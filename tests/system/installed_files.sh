#!/usr/bin/env bash
# installed_files.sh BUILD_FOLDER: what a host's developer gets is two stripped 32-bit libraries with
# just their documented exports, which need only the system's DLLs; the two headers; what a host
# links the DLL with, for MinGW and for other toolchains; and the sample data.
set -euo pipefail
build=$(realpath "$1")
prefix=$(mktemp -d)
partial=$(mktemp -d)
trap 'rm -rf "$prefix" "$partial"' EXIT

# expect WHAT ACTUAL EXPECTED
expect() { [[ $2 == "$3" ]] || { echo "$1: '$2', not '$3'" && exit 1; }; }

# Installing from a build of the libraries alone, without the sample or the import library, fails
# before it installs anything, and names the build that it needs.
cmake -S "$(dirname "$0")/../.." -B "$partial/build" --preset release >/dev/null
mkdir -p "$partial/build/bin"
touch "$partial/build/bin/Vocapane32.DLL" "$partial/build/bin/ZEMOLE.OCX"
if said=$(cmake --install "$partial/build" --prefix "$partial/installed" 2>&1); then
    expect "installing a partial build" succeeded failed
fi
expect "what installing a partial build installed" "$(find "$partial/installed" -type f 2>/dev/null)" ''
expect "what installing a partial build says" \
    "$(tr -s ' \n' '  ' <<<"$said" | grep -o 'ninja -C [^ ]*')" "ninja -C $partial/build"

cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"
in_one_line() { LC_ALL=C sort | xargs; }

expect files "$(find . -type f -not -path './sample/*' -printf '%P\n' | in_one_line)" \
    'bin/Vocapane32.DLL bin/ZEMOLE.OCX include/vocapane.h include/zemole.h lib/Vocapane32.def lib/libVocapane32.dll.a'

# The sample is the one that the demo runs on, as compiled: the encyclopedia's four titles, the
# titles that "Find Occupation" searches, the menu tables and the plain phrase tables. The tables
# that the control enciphers from those on first use stay behind, should the demo have run there.
sample='DOTDAT01.T14 DOTDAT02.T14 DOTDAT03.T14 DOTDAT04.T14 General__.dbf General__.dbt
    JobPhr__.dbf JobPhr__.dbt Jobs.T14 ZemDat01.dbf ZemDat01.dbt ZemDat02.dbf ZemDat03.dbf'
expect "sample" "$(cd sample && find . -type f -printf '%P\n' | in_one_line)" "$(xargs <<<"$sample")"
for file in $sample; do
    cmp -s "sample/$file" "$build/bin/sample/$file" || expect "sample/$file" different "as built"
done

# exports_of FILE: "ordinal name" for each export, by the library's own tables. The dump numbers
# the names from 0, not from the ordinal base.
exports_of() {
    local dump base
    dump=$(i686-w64-mingw32-objdump -p "$1")
    base=$(sed -nE 's/.*Ordinal Base ([0-9]+).*/\1/p' <<<"$dump" | head -n 1)
    sed -n '/Ordinal\/Name Pointer\] Table$/,/^$/p' <<<"$dump" |
        sed -nE 's/^\s*\[ *([0-9]+)\] +(\S+)$/\1 \2/p' |
        while read -r index name; do echo "$((index + base)) $name"; done
}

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

# The .def names the DLL and gives each export under its name and ordinal, as the DLL has them.
expect "library of the .def" "$(grep -oP '^LIBRARY\s+"?\K[^" ]+' lib/Vocapane32.def)" Vocapane32.DLL
expect "exports of the .def" \
    "$(sed -nE 's/^\s+(\w+)\s+@([0-9]+).*/\2 \1/p' lib/Vocapane32.def | in_one_line)" \
    "$(exports_of bin/Vocapane32.DLL | in_one_line)"

# A host that calls every export links with the installed import library, and with one that
# another toolchain makes from the .def; either way it imports them from the DLL.
cat >host.cpp <<'END'
#include <vocapane.h>
int main() {
    DOTSearchResult entry;
    DOTSearchResults results{1, &entry};
    if (DOTInitialize(nullptr, CString("folder\\"))) DOTFetchSearchResults(&results);
    MSG message{};
    return DOTDialogModeless() + DOTFreeSearch(CString("nurse"), TRUE) +
           FilterDOTDllMsg(&message) + (ProcessDOTDllIdle(), 0) + (DOTCleanup(), 0);
}
END
i686-w64-mingw32-dlltool -d lib/Vocapane32.def -l fromdef.a
for library in lib/libVocapane32.dll.a fromdef.a; do
    i686-w64-mingw32-g++ -std=c++17 -Iinclude host.cpp "$library" -o host.exe ||
        expect "linking a host with $library" failed works
    imported=$(i686-w64-mingw32-objdump -p host.exe |
        sed -n '/DLL Name: Vocapane32.DLL/,/^$/p' | awk 'NF == 3 && $1 ~ /^[0-9a-f]+$/ {print $3}')
    expect "imports through $library" "$(in_one_line <<<"$imported")" \
        'DOTCleanup DOTDialogModeless DOTFetchSearchResults DOTFreeSearch DOTInitialize FilterDOTDllMsg ProcessDOTDllIdle'
done

# A host in C includes both headers, and links with the import library by its path, as -static
# asks. Run against the sample, it hands the folder over in a block from the process heap, searches
# through a string that it keeps, reads the matches, and finds the control's GUIDs.
cat >host.c <<'END_OF_HOST'
#include <stdio.h>
#include <vocapane.h>
#include <zemole.h>
static CStringArgument HeapCopy(const char* text) {
    const size_t size = strlen(text) + 1;
    CStringArgument copy = {HeapAlloc(GetProcessHeap(), 0, size)};
    memcpy(copy.text, text, size);
    return copy;
}
int main(int argc, char** argv) {
    if (argc != 2 || !DOTInitialize(NULL, HeapCopy(argv[1]))) return 1;
    CStringArgument query = {"nurse"};
    CStringArgument empty = {NULL};
    const int found = DOTFreeSearch(&query, TRUE);
    DOTSearchResult entries[500];
    DOTSearchResults results = {found, entries};
    DOTFetchSearchResults(&results);
    printf("%d %s %d %lx\n", found, found ? entries[0].title : "", DOTFreeSearch(&empty, TRUE),
           CLSID_ZEMOLE.Data1);
    DOTCleanup();
    return 0;
}
END_OF_HOST
i686-w64-mingw32-gcc-posix -std=c11 -Wall -Wextra -Werror -Iinclude host.c -static \
    lib/libVocapane32.dll.a -o chost.exe || expect "building a host in C" failed works
cp bin/Vocapane32.DLL .
said=$("$(dirname "$0")/../../tools/wine/run" chost.exe "Z:$(tr / '\\' <<<"$prefix/sample/")" |
    tr -d '\r')
expect "what the host in C found" "$said" "5 Registered Nurse 0 1768df53"

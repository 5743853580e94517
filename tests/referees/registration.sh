#!/usr/bin/env bash
# registration.sh ZEMOLE.OCX: the system's own clients register the control, script it by name and
# remove it again without a trace.
set -euo pipefail
run() { "$WINE" "$@" | tr -d '\r'; }
expect() { grep -qF -- "$1" <<<"$2" || { echo "no $1 in: $2" && exit 1; }; }
cd "$(dirname "$1")"
library=$(basename "$1")
script=$(dirname "$(realpath "$0")")/call_control.vbs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every key and value of the classes, one on a line.
classes() {
    run reg export HKCR "Z:$work/classes.reg" /y >/dev/null
    iconv -f UTF-16 -t UTF-8 "$work/classes.reg" | tr -d '\r'
}

# The script host registers classes of its own when it first runs.
[[ $(run cscript //nologo "Z:$script" 2>&1) != *done* ]] || { echo "registered already" && exit 1; }
before=$(classes)
run regsvr32 /s "$library"
added=$(diff <(echo "$before") <(echo "$(classes)") || true)
for entry in 'ZEMOLE.ZEMOLECtrl.1\CLSID]' '@="ZEMOLE Property Page"' '\Control]' \
    '"ThreadingModel"="Apartment"' '@="131473"' 'ZEMOLE.OCX, 1"' '@="ZEMOLE OLE Control module"'; do
    expect "$entry" "$added"
done
[[ $added != *ZEMOLEPropPage* ]] || { echo "the page has a ProgID" && exit 1; }

diff <(run cscript //nologo "Z:$script") - <<'END'
folders and context: yes yes yes
replace texts: yes no no [Ann] [] []
click flag: no yes
done
END

run regsvr32 /s /u "$library"
diff <(echo "$before") <(echo "$(classes)")
run regsvr32 /s /u "$library" # with nothing to remove

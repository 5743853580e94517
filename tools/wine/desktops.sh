# shellcheck shell=bash
# Sourced by ./dev. A desktop is an X display and a fresh Wine prefix with its server. Programs on
# one desktop share focus, clipboard and registry, so tests that run at once each get their own.

# ensure_runtime: unpacks Wine into $WINE_RUNTIME, unless an earlier run finished doing so.
ensure_runtime() (
    mkdir -p "$(dirname "$WINE_RUNTIME")"
    exec 9>"$WINE_RUNTIME.lock"
    flock 9
    [[ -e $WINE_RUNTIME/ready ]] && return
    say "unpacking the Wine runtime into $WINE_RUNTIME (once)"
    rm -rf "$WINE_RUNTIME"
    [[ $(apt-get indextargets 'Identifier: Packages') ]] || refresh_package_lists
    xvfb-run -a -s '-screen 0 1024x768x24' tools/wine/make-runtime "$WINE_RUNTIME" \
        >"$WINE_RUNTIME.log" 2>&1 9>&- ||
        fail "no Wine runtime: $(tail -n 1 "$WINE_RUNTIME.log") (see $WINE_RUNTIME.log)"
    touch "$WINE_RUNTIME/ready"
)

# wine_server DESKTOP OPTION
wine_server() { WINEPREFIX=$1/prefix "$WINE_RUNTIME/root/usr/lib/wine/wineserver" "$2"; }

# start_display DESKTOP
start_display() {
    mkfifo "$1/display-number"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$1/display-number" &
    echo $! >"$1/display-pid"
    local number
    read -r number <"$1/display-number" || return
    echo ":$number" >"$1/display"
}

# start_wine DESKTOP: the prefix is made of hard links, but for the registry, which Wine rewrites.
start_wine() {
    cp -al "$WINE_RUNTIME/prefix" "$1/prefix" &&
        cp --remove-destination "$WINE_RUNTIME"/prefix/*.reg "$1/prefix" &&
        wine_server "$1" -p &&
        DISPLAY=$(<"$1/display") WINEPREFIX=$1/prefix "$WINE_RUNTIME/run" wineboot
}

# open_desktop DESKTOP [DISPLAY]
open_desktop() {
    if [[ ${2:-} ]]; then echo "$2" >"$1/display"; else start_display "$1" || return; fi
    start_wine "$1"
}

# open_desktops COUNT [DISPLAY]: they are closed when the script ends. Without DISPLAY they are
# invisible.
open_desktops() {
    ensure_runtime
    DESKTOPS_DIR=$(mktemp -d "$WINE_RUNTIME/desktops.XXXXXX")
    export DESKTOPS_DIR
    trap close_desktops EXIT
    local id jobs=() entries=()
    for ((id = 0; id < $1; id++)); do
        mkdir "$DESKTOPS_DIR/$id"
        # Wine's background processes keep the streams that they start with.
        open_desktop "$DESKTOPS_DIR/$id" "${2:-}" </dev/null >"$DESKTOPS_DIR/$id/log" 2>&1 &
        jobs+=($!)
        entries+=("{\"id\": \"$id\"}")
    done
    for id in "${!jobs[@]}"; do
        wait "${jobs[id]}" || fail "Xvfb or Wine did not start: $(tail -n 1 "$DESKTOPS_DIR/$id/log")"
    done
    local IFS=,
    echo "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"desktops\": [${entries[*]}]}]}" \
        >"$DESKTOPS_DIR/resources.json"
}

close_desktop() {
    wine_server "$1" -k || true
    [[ ! -e $1/display-pid ]] || kill "$(<"$1/display-pid")" || true
}

close_desktops() {
    local desktop jobs=()
    for desktop in "$DESKTOPS_DIR"/*/; do
        close_desktop "$desktop" 2>/dev/null &
        jobs+=($!)
    done
    wait "${jobs[@]}"
    rm -rf "$DESKTOPS_DIR"
}

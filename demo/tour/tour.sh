#!/usr/bin/env bash
# tour.sh PROGRAM_FOLDER SCREENSHOT_FOLDER: uses the demo as a person would, with real mouse and key
# input, checks what comes of it and takes screenshots. Run it on a desktop of ./dev.
set -euo pipefail
programs=$(realpath "$1")
shots=$(realpath -m "$2")

# --- Seeing and acting. A window is named by its caption, a control by its number.

screenshot() {
    sleep 0.4
    import -silent -window root "$shots/$1.png"
}

ask() {
    local IFS='|' answer
    echo "$*" >&"${probe[1]}"
    read -r answer <&"${probe[0]}"
    reply=${answer%$'\r'}
    [[ $reply == ok* ]] && return
    screenshot failure
    echo "tour: $*: $reply (see $shots/failure.png)" >&2
    exit 1
}

# expect WINDOW CONTROL TEXT
expect() { ask shows "$@"; }

# point_at WINDOW CONTROL [X Y]: to the control's middle, or that far from its upper left corner.
point_at() {
    local left top right bottom
    ask place "$1" "$2"
    read -r _ left top right bottom <<<"$reply"
    xdotool mousemove $((left + ${3:-$(((right - left) / 2))})) $((top + ${4:-$(((bottom - top) / 2))}))
}

click() { point_at "$@" && xdotool click 1 sleep 0.3; }
double_click() { point_at "$@" && xdotool click --repeat 2 --delay 60 1 sleep 0.3; }
keys() { xdotool key --delay 120 "$@" sleep 0.2; }
type_in() { click "$1" "$2" && keys Home shift+End && xdotool type "$3"; }

# context_menu WINDOW CONTROL KEY...
context_menu() { point_at "$1" "$2" && xdotool click 3 sleep 0.4 && keys "${@:3}" Return; }

close() { click "$1" 1 && ask gone "$1"; }

# --- The windows and their controls

host='CV Writer'
cv=1001 name=1002 phrase_button=1003 whole_job=1004 open_encyclopedia=1005
host_query=1006 host_matches=1008 status=1009

phrases='Insert Phrases'
section=232 find=233 job_title=236 insert=237 phrase_list=238
occupation='Find Occupation' key_words=207

encyclopedia='Occupational Encyclopedia'
main_pane=1002 back=1004 search=1006 help=1007 bookmarks=1008 industry=1009
search_window='Search All Job Descriptions' query=1002 matches=1004
bookmark_window='Occupation Bookmarks' bookmark_list=1008

# --- The tour

insert_profile() {
    type_in "$host" $name 'Sam Rivera'
    click "$host" $phrase_button
    expect "$phrases" $phrase_list 'Sam Rivera is a dependable team player'
    click "$phrases" $insert
    expect "$host" $cv 'Sam Rivera is a dependable team player who stays calm under pressure.'

    # The second phrase goes by drag and drop.
    point_at "$phrases" $phrase_list 150 34
    xdotool mousedown 1 sleep 0.3 mousemove_relative 3 0 sleep 0.1
    for x in 200 210 220; do point_at "$host" $cv $x 200 && sleep 0.2; done
    xdotool mouseup 1
    expect "$host" $cv 'Quick to learn'
}

# choose_section CAPTION: by the label's key and the caption's first letter.
choose_section() {
    local initial=${1:0:1}
    keys alt+s "${initial,}"
    expect "$phrases" $section "$1"
}

# find_job WORDS TITLE [SCREENSHOT]: TITLE is the first of those found, which are then offered.
find_job() {
    type_in "$occupation" $key_words "$1"
    [[ ! ${3:-} ]] || screenshot "$3"
    keys Return
    ask gone "$occupation"
    sleep 1
    click "$phrases" $job_title 100 34
    expect "$phrases" $job_title "$2"
}

insert_experience() {
    click "$phrases" $phrase_list 150 10
    choose_section 'Work experience' # With no job title yet, it asks for one at once.
    find_job 'nurse patients' 'Registered Nurse' 1-find-occupation
    expect "$host" $status 'Work experience: Registered Nurse'
    expect "$phrases" $phrase_list 'Kept accurate records'
    double_click "$phrases" $phrase_list 150 10
    expect "$host" $cv 'Cared for up to twelve patients a shift on a busy surgical ward.'
    screenshot 2-insert-phrases
}

visit_other_sections() {
    choose_section 'Duties of a job'
    find_job technician 'Technician'
    click "$phrases" $find
    find_job 'maintenance and repairs' 'Maintenance Technician ('
    choose_section 'Reasons for leaving'
    expect "$phrases" $job_title 'Registered Nurse'
    expect "$phrases" $phrase_list 'Returned to full-time study.'
    choose_section Skills
    expect "$phrases" $phrase_list 'Accurate/Adaptable'
    # The host hears of the entry of the second box that the section opened on, as of a job title.
    expect "$host" $status 'Skills: Strengths'
    screenshot 3-columns
    close "$phrases"
}

insert_whole_job() {
    click "$host" $whole_job
    expect "$phrases" $job_title 'Registered Nurse'
    screenshot 4-whole-job
    click "$phrases" $insert
    ask gone "$phrases"
    expect "$host" $cv 'Administered medicines'
}

search_without_window() {
    type_in "$host" $host_query teacher
    keys Return
    expect "$host" $host_matches 'Primary School Teacher'
}

# The panes are drawn, not controls: a bookmark's name tells which topic they show.
expect_topic() {
    context_menu "$encyclopedia" $main_pane Up
    click "$encyclopedia" $bookmarks
    expect "$bookmark_window" $bookmark_list "$1"
    close "$bookmark_window"
}

browse_encyclopedia() {
    click "$host" $open_encyclopedia
    click "$encyclopedia" $industry
    screenshot 5-industries
    click "$encyclopedia" $main_pane 28 26 # the first picture
    expect_topic 'Health care'
    click "$encyclopedia" $back
    expect_topic 'Health care/Industries'
}

search_encyclopedia() {
    click "$encyclopedia" $search
    type_in "$search_window" $query 'timber roofs'
    keys Return
    expect "$search_window" $matches Carpenter
    screenshot 6-search
    double_click "$search_window" $matches 30 8
    ask gone "$search_window"
    expect_topic 'Industries/Carpenter'

    click "$encyclopedia" $main_pane 400 150
    keys Right space
    ask place PopData 0
    screenshot 7-encyclopedia
    click PopData 0
    ask gone PopData
}

copy_from_encyclopedia() {
    double_click "$encyclopedia" $main_pane 120 14
    context_menu "$encyclopedia" $main_pane Down
    click "$encyclopedia" $help
    ask place Help 0
    screenshot 8-help
    close Help
    close "$encyclopedia"

    click "$host" $cv
    keys ctrl+End ctrl+v
    expect "$host" $cv 'Builds and repairs roofs, floors, stairs and fittings in wood'
    screenshot 9-cv
}

# The control enciphers the sample tables on first use, so each tour has a copy of its own.
work=$(mktemp -d)
trap '"$WINE" regsvr32 /s /u ZEMOLE.OCX; rm -rf "$work"' EXIT
cp -r "$programs"/{demo.exe,Vocapane32.DLL,ZEMOLE.OCX,sample} "$work"
cd "$work"
rm -f sample/{General,JobPhr}.db?
mkdir -p "$shots"
rm -f "$shots"/*.png

"$WINE" regsvr32 /s ZEMOLE.OCX
"$WINE" demo.exe &
demo=$!
coproc probe { "$WINE" "$programs/tour_probe.exe"; }

for stop in insert_profile insert_experience visit_other_sections insert_whole_job \
    search_without_window browse_encyclopedia search_encyclopedia copy_from_encyclopedia; do
    echo "tour: ${stop//_/ }"
    $stop
done
keys alt+F4
ask gone "$host"
wait $demo
echo "tour: all went well; the screenshots are in $shots"

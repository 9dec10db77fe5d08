#!/usr/bin/env bash
# The Suchverlauf and the game side by side on the screen, at the dpi in
# VELMAR_LOGPIXELS (96 on a 1366x768 screen, 192 on one twice that size):
# opening it leaves the main window where it was; both lie on the screen, the
# Suchverlauf right of the main window. With eight queens of a solved search,
# every line of the stack and the pseudocode and every row and column of the
# counters shows without a scroll bar, as do the last steps, and a notice in
# the step field moves none of the other controls; the step controls and the
# slider lie inside the window, none over another. With VELMAR_CHOSEN_LANGUAGE
# en, English is chosen from the menu once the run has ended, and the
# Suchverlauf, laid out again around its new words, must keep all of that.
. "$(dirname "$0")/wine_lib.sh"
: "${VELMAR_LOGPIXELS:?set VELMAR_LOGPIXELS to the dpi to try}"

keep_dpi
set_dpi "$VELMAR_LOGPIXELS"
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')

main_geometry() { xwininfo -id "$WINDOW" | awk '/Absolute upper-left|Width:|Height:/ { printf "%s ", $NF }'; }

# Queens by hand on (0,0) and (4,1), solved at once.
start_wine_game --tempo sofort
place_by_hand 0,0 4,1
before=$(main_geometry)
probe key V
eventually [ "$(probe history-state)" = open ] || fail "V did not open the Suchverlauf"
press cmdStart
solved() {
  probe history-wait-text state "$(shown "Ende des Laufs: gelöst nach 1648 Rückschritten.")" 20 ||
    fail "the Suchverlauf's state: $(probe history-text state)"
}
wait_status "$(shown "... Velmar !! ...")" 60
solved
case "${VELMAR_CHOSEN_LANGUAGE:-de}" in
  de) ;;
  en)
    probe menu "Sprache · Language/English"
    SHOWN_LANGUAGE=en
    solved
    ;;
  *) fail "no language $VELMAR_CHOSEN_LANGUAGE to choose" ;;
esac
[ "$(main_geometry)" = "$before" ] || fail "the main window moved from $before to $(main_geometry) when the Suchverlauf opened"

read -r h_left h_top h_right h_bottom < <(probe history-place | sed -n 1p)
read -r m_left m_top m_right m_bottom < <(probe history-place | sed -n 2p)
echo "at $VELMAR_LOGPIXELS dpi: the Suchverlauf $((h_right - h_left))x$((h_bottom - h_top)) at $h_left,$h_top, the main window $((m_right - m_left))x$((m_bottom - m_top)) at $m_left,$m_top"
for edge in "$h_left" "$h_top" "$m_left" "$m_top"; do
  [ "$edge" -ge 0 ] || fail "a window runs off the screen's top left: $(probe history-place)"
done
[ "$h_right" -le "$screen_width" ] && [ "$m_right" -le "$screen_width" ] ||
  fail "a window runs off the ${screen_width} pixels wide screen: $(probe history-place)"
[ "$h_bottom" -le "$screen_height" ] && [ "$m_bottom" -le "$screen_height" ] ||
  fail "a window runs off the ${screen_height} pixels high screen: $(probe history-place)"
[ "$h_left" -ge "$m_right" ] || fail "the Suchverlauf ($h_left) lies over the main window (right edge $m_right)"

[ "$(probe history-stack | wc -l)" = 8 ] || fail "the stack of a solution: $(probe history-stack)"
room=$(probe history-room)
while read -r name lines shown bars; do
  case "$name" in
    columns) [ "$lines" -le "$shown" ] || fail "the counters' columns are $lines pixels wide in $shown" ;;
    # The last steps' room keeps their scroll bar below the last line.
    recent) [ "$lines" -le "$shown" ] && [[ "$bars" != *vertical* ]] || fail "recent holds $lines lines and shows $shown, with$bars" ;;
    *) [ "$lines" -le "$shown" ] && [ -z "$bars" ] || fail "$name holds $lines lines and shows $shown${bars:+, with a$bars scroll bar}" ;;
  esac
done <<<"$room"

# Solved after step 1648, its last: the end one place further.
[ "$(probe history-slider)" = "0 1649 1649" ] || fail "the slider at the run's end: $(probe history-slider)"
suchverlauf_parts_fit "" "$(probe history-places)"

places=$(probe history-places | grep -v '^notice ')
probe history-set-step 4000000
probe history-click goTo
probe history-wait-text notice "$(shown "Diesen Schritt hat der Lauf nicht: er beginnt mit Schritt 0 und endet vorher.")" 20 ||
  fail "no notice: $(probe history-text notice)"
[ "$(probe history-places | grep -v '^notice ')" = "$places" ] ||
  fail "the notice moved controls: $(diff <(echo "$places") <(probe history-places | grep -v '^notice '))"
end_game
echo "the Suchverlauf fits beside the game at $VELMAR_LOGPIXELS dpi in $SHOWN_LANGUAGE"

#!/usr/bin/env bash
# The Suchverlauf's textbook pane at its largest, "Mit Vorausschau" on 12 × 12
# to all solutions, at the dpi in VELMAR_LOGPIXELS (96 on a 1366x768 screen,
# 192 on one twice that size): no higher than VELMAR_MOST_HEIGHT, on the
# screen, the main window where it was. At the run's first solution every
# call of the stack, every line of the pseudocode as wide as the game draws
# it, every row and column of the counters and of the comparison shows
# without a vertical scroll bar; every control lies inside the window, none
# over another. With VELMAR_CHOSEN_LANGUAGE en, English is chosen from the
# menu, and the pane, laid out again around its new words, must keep all of that.
. "$(dirname "$0")/wine_lib.sh"
: "${VELMAR_LOGPIXELS:?set VELMAR_LOGPIXELS to the dpi to try}"
: "${VELMAR_MOST_HEIGHT:?set VELMAR_MOST_HEIGHT to the most pixels the Suchverlauf may take}"

keep_dpi
set_dpi "$VELMAR_LOGPIXELS"
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
main_place() { probe history-place | sed -n 2p; }

start_wine_game --tempo sofort
probe key V
eventually [ "$(probe history-state)" = open ] || fail "V did not open the Suchverlauf"
main_before=$(main_place)
probe choose search "Mit Vorausschau"
probe choose n 12
probe choose all true
# Its 641974 steps, in any language.
eventually probe lesson-text state | grep -q 641974 || fail "no run of all solutions on 12 × 12: $(probe lesson-text state)"

# The first solution is the step of as many placements as it takes.
first=$(probe lesson-rows comparison | awk -F '\t' 'NR == 2 { print $2 }')
probe lesson-click step
probe history-key End Shift+Home $(echo "$first" | sed 's/./& /g') Return
eventually probe lesson-text position | grep -q "$first\$" || fail "no step $first: $(probe lesson-text position)"

fits() {
  local what=$1
  [ "$(probe lesson-lines stack | wc -l)" -ge 12 ] || fail "$what: the calls of a solution: $(probe lesson-lines stack)"
  read -r h_left h_top h_right h_bottom < <(probe history-place | sed -n 1p)
  echo "$what at $VELMAR_LOGPIXELS dpi: the Suchverlauf $((h_right - h_left))x$((h_bottom - h_top)) at $h_left,$h_top"
  [ "$h_left" -ge 0 ] && [ "$h_top" -ge 0 ] && [ "$h_right" -le "$screen_width" ] && [ "$h_bottom" -le "$screen_height" ] ||
    fail "$what: the Suchverlauf runs off the ${screen_width}x$screen_height screen: $(probe history-place)"
  [ $((h_bottom - h_top)) -le "$VELMAR_MOST_HEIGHT" ] ||
    fail "$what: the Suchverlauf is $((h_bottom - h_top)) pixels high, more than $VELMAR_MOST_HEIGHT"
  [ "$(main_place)" = "$main_before" ] || fail "$what: the main window moved from $main_before to $(main_place)"

  while read -r name lines shown bars; do
    case "$name" in
      columns | code-width) [ "$shown" -le "$bars" ] || fail "$what: the $lines columns are $shown pixels wide in $bars" ;;
      *) [ "$lines" -le "$shown" ] && [ -z "$bars" ] || fail "$what: $name holds $lines lines and shows $shown${bars:+, with a$bars scroll bar}" ;;
    esac
  done < <(probe lesson-room | sed 's/^code-width /code-width code /')

  suchverlauf_parts_fit "$what: " "$(probe lesson-places)"
}

fits "$SHOWN_LANGUAGE"
case "${VELMAR_CHOSEN_LANGUAGE:-de}" in
  de) ;;
  en)
    probe menu "Sprache · Language/English"
    SHOWN_LANGUAGE=en
    eventually probe lesson-text title | grep -q "12 × 12" || fail "no title in English: $(probe lesson-text title)"
    fits "$SHOWN_LANGUAGE"
    ;;
  *) fail "no language $VELMAR_CHOSEN_LANGUAGE to choose" ;;
esac
# The pane, wider than the room beside the main window, lies over its buttons.
probe key V
eventually [ "$(probe history-state)" = closed ] || fail "V did not close the Suchverlauf"
end_game
echo "the textbook pane fits at $VELMAR_LOGPIXELS dpi in $SHOWN_LANGUAGE"

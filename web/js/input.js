// The player's input: the one queue the core takes it from, and what fills it
// here: the squares, the pointer and touch that open the menu, and the keys.
// The window's controls, the menu's items and the Suchverlauf's post to it too.

const kLongPressMs = 600;
const kLongPressSlack = 10;  // pixels a finger may wander during a long press

// The queue ----------------------------------------------------------------

// An input goes to the core as one number: value * inputKindCount + kind.
const packInput = (kind, value) => value * description.inputKindCount + kind;
const kindOf = (packed) => ((packed % description.inputKindCount) + description.inputKindCount) % description.inputKindCount;
const kNoInput = -2147483648;  // what the core takes for an empty queue
const isDialogInput = (packed) => kindOf(packed) === Input.infoOk || kindOf(packed) === Input.infoDoubleClick;

// Of the mouse's moves, and of the steps gone to one after another (as by dragging the slider), only the latest matters.
const latestOnly = (kind) => (kind === Input.feldMove || kind === Input.lessonStep ? [kind] : kind === Input.chooseStep || kind === Input.goToRunEnd
  ? [Input.chooseStep, Input.goToRunEnd] : []);

function post(kind, value) {
  if (ended) {
    return;
  }
  if (queue.length > 0 && latestOnly(kind).includes(kindOf(queue[queue.length - 1]))) {
    queue.pop();
  }
  if (kind !== Input.feldMove) {
    showDone('');
  }
  queue.push(packInput(kind, value));
  if (!inCore && core) {
    handleInput();
  }
}

function handleInput() {
  inCore = true;
  Promise.resolve(core.ccall('velmar_handle_input', null, ['number'], [game], { async: true }))
    .catch((error) => console.error(error))
    .finally(() => {
      inCore = false;
      if (queue.length > 0 && !ended && !infoOpen) {
        handleInput();
      }
    });
}

// The squares: hover, click, and on a touch screen, touch and release -------

const feldOf = (target) => (target instanceof Element && target.dataset.feld !== undefined ? Number(target.dataset.feld) : -1);
let longPress = null;  // a touch that opens the menu when it is held still

function listenToTheBoard() {
  board.addEventListener('pointermove', (event) => {
    const feld = feldOf(event.target);
    if (feld >= 0 && event.pointerType !== 'touch') {
      post(Input.feldMove, feld);
    }
  });
  board.addEventListener('pointerdown', (event) => {
    const feld = feldOf(event.target);
    if (feld >= 0 && event.pointerType === 'touch') {
      post(Input.feldMove, feld);  // a finger has no hover: touching shows the hint
    }
  });
  // A click is a press and a release on the same square.
  board.addEventListener('click', (event) => {
    const feld = feldOf(event.target);
    if (feld >= 0) {
      post(Input.feldClick, feld);
    }
  });
}

function listenForTheMenu() {
  desktop.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    if (longPress) {
      longPress.opened = true;  // a browser's own long press, which may come before the page's
    }
    if (menu.hidden && !infoOpen && !ended) {
      // Shift+F10 or the menu key: Chromium sends button -1 and the pointer's place, other browsers (0, 0).
      const byKeyboard = event.button === -1 || (event.button !== 2 && event.clientX === 0 && event.clientY === 0);
      if (byKeyboard) {
        const focused = document.activeElement === board ? cursorFrame : document.activeElement;
        const box = (desktop.contains(focused) ? focused : windowArea).getBoundingClientRect();
        openMenu(box.left, box.bottom, true);
      } else {
        openMenu(event.clientX, event.clientY, false);
      }
    }
  });
  desktop.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'touch') {
      return;
    }
    const { clientX: x, clientY: y } = event;
    cancelLongPress();
    const press = {
      x, y, opened: false, timer: setTimeout(() => {
        press.opened = true;
        if (menu.hidden && !infoOpen && !ended) {
          openMenu(x, y, false);
        }
      }, kLongPressMs),
    };
    longPress = press;
  });
  desktop.addEventListener('pointermove', (event) => {
    if (longPress && !longPress.opened && Math.hypot(event.clientX - longPress.x, event.clientY - longPress.y) > kLongPressSlack) {
      cancelLongPress();
    }
  });
  // Lifted early, a touch is a tap; held long enough, it waits for its touchend.
  for (const type of ['pointerup', 'pointercancel']) {
    desktop.addEventListener(type, () => {
      if (!longPress?.opened) {
        cancelLongPress();
      }
    });
  }
  // The release that ends a long press clicks nothing, neither where the
  // finger started nor on the menu that has opened under it. Cancelling the
  // touch's end keeps the browser from making a click of it at all, so no
  // flag is left over for the next click.
  desktop.addEventListener('touchend', (event) => {
    if (longPress?.opened) {
      event.preventDefault();
    }
    cancelLongPress();
  }, { passive: false });
  desktop.addEventListener('touchcancel', cancelLongPress);
  document.addEventListener('pointerdown', (event) => {
    if (!menu.hidden && !inMenus(event.target)) {
      closeMenu();
    }
  }, true);
}

function cancelLongPress() {
  if (longPress) {
    clearTimeout(longPress.timer);
    longPress = null;
  }
}

// Keys ---------------------------------------------------------------------

const kEditingKeys = new Set(['enter', 'tab', 'backspace', 'delete', 'arrowleft', 'arrowright', 'arrowup', 'arrowdown', 'home', 'end']);

// What typing a step's number needs: digits, moving and deleting, and the
// field's own Strg keys (undo, cut, paste).
const isStepFieldKey = (event, key) => /^[0-9]$/.test(key) || kEditingKeys.has(key) || event.ctrlKey || event.metaKey;
// The slider's own keys move it through the run; Bild ab and Bild auf too, by its larger steps.
const kSliderKeys = new Set(['arrowleft', 'arrowright', 'arrowup', 'arrowdown', 'home', 'end', 'pageup', 'pagedown']);

function onKey(event) {
  const key = event.key.toLowerCase();
  if (key === 'f1') {
    event.preventDefault();  // the browser's own help would open in a new tab, whatever is open on the page
  }
  if (ended) {
    return;
  }
  if (infoOpen) {
    // "OK" is the default button and the dialog's only control that takes the focus; there is no cancel button.
    if (key === 'enter' || key === ' ') {
      post(Input.infoOk, 0);
    }
    if (key === 'enter' || key === 'escape' || key === 'tab' || key === ' ') {
      event.preventDefault();
      infoOk.focus();
    }
    return;
  }
  if (!menu.hidden) {
    menuKey(event);
    return;
  }
  // In the help the table's keys stay out and Escape closes it. In the
  // Suchverlauf they work as on the window, so that a learner steps the
  // search from where the steps are explained; Escape is Stop there too.
  const panel = side.contains(event.target) || !helpBackdrop.hidden
    ? [help, history].find((p) => p.contains(event.target)) ?? (help.hidden ? history : help) : null;
  if (panel === help) {
    if (key === 'escape') {
      event.preventDefault();
      closeHelp();
    }
    return;
  }
  if ((event.target === historyParts.step && isStepFieldKey(event, key)) || (event.target === historyParts.slider && kSliderKeys.has(key))) {
    return;
  }
  if (lessonKey(event, key)) {
    return;
  }
  if (event.target === board && !event.ctrlKey && !event.altKey) {
    const cursorKey = description.cursorKeys[key];
    if (cursorKey !== undefined || key === ' ' || key === 'enter') {
      event.preventDefault();
      post(cursorKey !== undefined ? Input.cursorKey : Input.cursorClick, cursorKey ?? 0);
      return;
    }
  }
  const ctrl = event.ctrlKey || event.metaKey;
  const index = description.commands.findIndex((command) => command.key?.toLowerCase() === key &&
    command.ctrl === ctrl && (!/^[a-z]$/.test(key) || command.shift === event.shiftKey));
  if (index >= 0 && !event.altKey) {
    event.preventDefault();
    post(Input.command, index);
  }
}

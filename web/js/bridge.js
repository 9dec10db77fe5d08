// What the core calls: the page object, whose methods the core's code in
// web/src calls by name, and nothing besides them (tests/web/bridge.test.mjs
// holds the two to each other).

let topMarker = 0;
let focusBeforeInfo = null;

// A message comes back at once when the browser has nothing more urgent to do.
const wakeUps = [];
const yieldChannel = new MessageChannel();
yieldChannel.port1.onmessage = () => wakeUps.shift()();

const page = {
  yieldToBrowser(milliseconds) {
    return new Promise((resolve) => {
      if (milliseconds > 0) {
        setTimeout(resolve, milliseconds);
      } else {
        wakeUps.push(resolve);
        yieldChannel.port2.postMessage(0);
      }
    });
  },
  takeInput(dialogOnly) {
    const index = dialogOnly ? queue.findIndex(isDialogInput) : 0;
    return index >= 0 && index < queue.length ? queue.splice(index, 1)[0] : kNoInput;
  },
  setSquareColour(i, css) {
    squares[i].style.backgroundColor = css;
  },
  setSquareName(i, name) {
    squares[i].setAttribute('aria-label', name);
  },
  moveMarker(i, left, top, place) {
    markers[i].style.left = left + 'px';
    markers[i].style.top = top + 'px';
    markers[i].setAttribute('aria-description', place);
  },
  markerToFront(i) {
    markers[i].style.zIndex = String(++topMarker);
  },
  setStatus(_, text) {
    if (statusLine.textContent !== text) {
      statusLine.textContent = text;
    }
  },
  setButtonEnabled(control, enabled) {
    controls.get(control).disabled = !enabled;
  },
  setStartCaption(_, caption) {
    controls.get(startControl()).textContent = caption;
  },
  setCheckButtonVisible(visible) {
    controls.get(checkControl()).hidden = !visible;
  },
  setCheckBox(checked) {
    checkBox.checked = checked !== 0;
  },
  setCommandsEnabled(_, flags) {
    commandsEnabled = flags;
    if (!menu.hidden) {
      refreshMenu();
    }
  },
  setTempo(level, tooltip) {
    tempo = level;
    for (const control of [startControl(), stopControl()]) {
      controls.get(control).title = tooltip;
    }
    if (!menu.hidden) {
      refreshMenu();
    }
  },
  setCursor(i) {
    const [left, top, width, height] = description.squares[i];
    const [boardLeft, boardTop] = description.board;
    Object.assign(cursorFrame.style, {
      left: left - boardLeft + 1 + 'px', top: top - boardTop + 1 + 'px', width: width - 2 + 'px', height: height - 2 + 'px',
    });
    board.setAttribute('aria-activedescendant', squares[i].id);
  },
  openInfo() {
    infoOpen = true;
    closeMenu();
    focusBeforeInfo = document.activeElement;
    infoBackdrop.hidden = false;
    fit();
    infoOk.focus();
  },
  closeInfo() {
    infoOpen = false;
    infoBackdrop.hidden = true;
    if (focusBeforeInfo && focusBeforeInfo.isConnected) {
      focusBeforeInfo.focus();
    }
  },
  closeWindow() {
    ended = true;
    queue.length = 0;
    closeMenu();
    desktop.hidden = true;
    closeHelp();
    history.hidden = true;
    side.hidden = true;
    helpBackdrop.hidden = true;
    byId('ended').hidden = false;
    window.close();  // a window that a script opened closes; any other stays, saying the game has ended
  },
  showHelp() {
    openHelp();
  },
  showHistory(open) {
    showHistory(open !== 0);
  },
  setHistoryPage(announce, json) {
    showHistoryPage(JSON.parse(json), announce !== 0);
  },
  setLessonView(announce, json) {
    showLessonView(JSON.parse(json), announce !== 0);
  },
  setTexts(_, json) {
    showTexts(JSON.parse(json));
  },
  readSetting(key) {
    try {
      return localStorage.getItem(settingName(key));
    } catch {
      return null;  // a browser may keep no storage for the page
    }
  },
  keepSetting(key, value) {
    try {
      localStorage.setItem(settingName(key), value);
    } catch {
      // not kept, as where the browser forbids it
    }
  },
};

const settingName = (key) => `${description.productName}.${key}`;

const controlNamed = (name) => description.controls.find((c) => c.name === name).control;
const startControl = () => controlNamed('cmdStart');
const stopControl = () => controlNamed('cmdStop');
const checkControl = () => controlNamed('cmdCheck');

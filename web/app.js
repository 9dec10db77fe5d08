'use strict';
// The page around the game's core: it takes over the window that the build
// wrote into the page from the core's description, draws what the core tells
// it, and queues the player's input. Input that comes before the core has
// arrived waits in the queue too. The core takes that input at once when it
// is idle, and otherwise at its next event processing: the page never calls
// into the core while a call waits.
(function () {
  const kLongPressMs = 600;
  const kLongPressSlack = 10;  // pixels a finger may wander during a long press
  const kCaptionBar = 22;
  const kSmallestFontPx = 7;
  const kGap = 8;
  const kPanelWidth = { least: 240, comfortable: 300, most: 420 };
  const kPanelLeastHeight = 160;
  const kPanelComfortableHeight = 200;  // below the window, less than it is no better than a narrow column beside it
  const kSmallestUsableScale = 0.5;  // below it the window's buttons are too small to hit

  const byId = (id) => document.getElementById(id);
  const desktop = byId('desktop');
  const windowArea = byId('window');
  const menu = byId('menu');
  const help = byId('help');
  const history = byId('history');
  const side = byId('side');
  const helpBackdrop = byId('help-backdrop');
  const infoBackdrop = byId('info-backdrop');
  const info = byId('info');

  const queue = [];
  let core = null;
  let game = 0;
  let inCore = false;
  let infoOpen = false;
  let ended = false;
  let description = null;
  let Input = null;  // the kinds of input, as the core numbers them
  let scale = 1;
  let topMarker = 0;
  let commandsEnabled = '';
  let tempo = 0;
  let focusBeforeInfo = null;
  const squares = [];
  const markers = [];
  const controls = new Map();
  let focusInWindow = null;  // where the focus goes back to when a panel closes
  let statusLine = null;
  let checkBox = null;
  let board = null;
  let cursorFrame = null;
  let infoOk = null;

  // Input --------------------------------------------------------------------

  // An input goes to the core as one number: value * inputKindCount + kind.
  const packInput = (kind, value) => value * description.inputKindCount + kind;
  const kindOf = (packed) => packed % description.inputKindCount;
  const isDialogInput = (packed) => kindOf(packed) === Input.infoOk || kindOf(packed) === Input.infoDoubleClick;

  // Of the mouse's moves, and of the steps gone to one after another (as by dragging the slider), only the latest matters.
  const latestOnly = (kind) => (kind === Input.feldMove ? [Input.feldMove] : kind === Input.goToStep || kind === Input.goToRunEnd
    ? [Input.goToStep, Input.goToRunEnd] : []);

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

  // What the core calls ------------------------------------------------------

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
      return index >= 0 && index < queue.length ? queue.splice(index, 1)[0] : -1;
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

  // Fonts off Windows run wider than the one the layout was made for: a smaller text reads better than a cut one.
  // The text's width goes with its size: a first guess from the overflow, then half pixels down to a fit.
  function shrinkToFit(element) {
    element.style.fontSize = '';
    let size = parseFloat(getComputedStyle(element).fontSize);
    if (element.scrollWidth > element.clientWidth) {
      size = Math.max(kSmallestFontPx, Math.floor(2 * size * element.clientWidth / element.scrollWidth) / 2 + 0.5);
      element.style.fontSize = size + 'px';
    }
    while (element.scrollWidth > element.clientWidth && size > kSmallestFontPx) {
      size -= 0.5;
      element.style.fontSize = size + 'px';
    }
  }

  // Taking over the window --------------------------------------------------------

  function make(tag, className, parent) {
    const element = document.createElement(tag);
    if (className) {
      element.className = className;
    }
    parent.appendChild(element);
    return element;
  }

  function takeOverControls() {
    for (const control of description.controls) {
      const element = byId(`control-${control.control}`);
      if (control.kind === 'button') {
        element.addEventListener('click', () => post(Input.click, control.control));
        controls.set(control.control, element);
      } else if (control.kind === 'check') {
        checkBox = element.querySelector('input');
        checkBox.addEventListener('click', () => post(Input.click, control.control));
        controls.set(control.control, checkBox);
      } else {
        statusLine = element;
        // Whatever writes the status line, its text fits.
        new MutationObserver(() => shrinkToFit(statusLine)).observe(statusLine, { childList: true, characterData: true });
        controls.set(control.control, element);
      }
    }
  }

  function takeOver() {
    takeOverControls();
    board = byId('board');
    squares.push(...board.querySelectorAll('.feld'));
    cursorFrame = board.querySelector('.cursor');
    markers.push(...windowArea.querySelectorAll('.dame'));
    infoOk = byId('info-ok');
    byId('info-text').addEventListener('dblclick', () => post(Input.infoDoubleClick, 0));
    // A click anywhere else leaves the focus on "OK".
    infoBackdrop.addEventListener('mousedown', (event) => {
      if (event.target !== infoOk) {
        event.preventDefault();
      }
    });
    infoOk.addEventListener('click', () => post(Input.infoOk, 0));
  }

  // The window keeps its layout and is scaled as a whole to fit a small screen.
  // The panels, the help and the Suchverlauf, while either is open, lie in one
  // column beside the window, or below it where the column beside would be too
  // narrow for their words, so that the window stays usable; both open share
  // the column, each scrolling. Where either place would leave the window too
  // small, the column is a modal dialog over it.
  function fit() {
    const [, , width, height] = description.size;
    const outerWidth = width + 2;
    const outerHeight = height + kCaptionBar + 2;
    const room = [window.innerWidth, window.innerHeight];
    const beside = Math.min(1, (room[0] - kPanelWidth.least - 3 * kGap) / outerWidth, (room[1] - 2 * kGap) / outerHeight);
    const below = Math.min(1, (room[0] - 2 * kGap) / outerWidth, (room[1] - kPanelLeastHeight - 3 * kGap) / outerHeight);
    side.hidden = help.hidden && history.hidden;
    const narrowBeside = room[0] - outerWidth * beside - 3 * kGap < kPanelWidth.comfortable;
    const roomyBelow = below >= kSmallestUsableScale && room[1] - outerHeight * below - 3 * kGap >= kPanelComfortableHeight;
    const arrangement = side.hidden ? 'alone'
      : beside >= kSmallestUsableScale && !(narrowBeside && roomyBelow) ? 'beside'
        : below >= kSmallestUsableScale ? 'below' : 'over';
    scale = { beside, below }[arrangement] ?? Math.min(1, room[0] / outerWidth, room[1] / outerHeight);
    const [windowWidth, windowHeight] = [outerWidth * scale, outerHeight * scale];
    let left = Math.max(0, (room[0] - windowWidth) / 2);
    let top = Math.max(0, Math.min(24, (room[1] - windowHeight) / 2));
    if (arrangement === 'beside') {
      const sideWidth = Math.min(kPanelWidth.most, room[0] - windowWidth - 3 * kGap);
      left = Math.max(kGap, (room[0] - windowWidth - kGap - sideWidth) / 2);
      placeSide(left + windowWidth + kGap, top, sideWidth, room[1] - top - kGap);
    } else if (arrangement === 'below') {
      top = kGap;
      const sideWidth = Math.min(room[0] - 2 * kGap, Math.max(windowWidth, kPanelWidth.most));
      const sideTop = top + windowHeight + kGap;
      placeSide((room[0] - sideWidth) / 2, sideTop, sideWidth, room[1] - sideTop - kGap);
    } else if (arrangement === 'over') {
      const sideWidth = Math.min(kPanelWidth.most, room[0] - 2 * kGap);
      placeSide((room[0] - sideWidth) / 2, kGap, sideWidth, room[1] - 2 * kGap);
    }
    showPanelsModal(arrangement === 'over');
    desktop.style.transform = `scale(${scale})`;
    desktop.style.left = left + 'px';
    desktop.style.top = top + 'px';
    const [, , infoWidth, infoHeight] = description.info.size;
    info.style.transform = `scale(${scale})`;
    info.style.left = Math.max(0, (room[0] - (infoWidth + 2) * scale) / 2) + 'px';
    info.style.top = Math.max(0, (room[1] - (infoHeight + kCaptionBar + 2) * scale) / 2) + 'px';
    if (!history.hidden) {
      showCurrentLine();
    }
  }

  function placeSide(left, top, width, height) {
    Object.assign(side.style, { left: left + 'px', top: top + 'px', width: width + 'px', maxHeight: height + 'px' });
  }

  // The window takes no input while the panels lie over it.
  function showPanelsModal(modal) {
    helpBackdrop.hidden = !modal;
    help.setAttribute('aria-modal', String(modal));
    desktop.inert = modal;
    if (modal && !side.contains(document.activeElement)) {
      (help.hidden ? history : help).focus();
    }
  }

  // The focus goes back into the window when a panel that held it closes.
  function returnFocus() {
    const target = focusInWindow?.isConnected && !focusInWindow.disabled && !focusInWindow.hidden
      ? focusInWindow : controls.get(description.controls[0].control);
    target.focus();
  }

  // The help ---------------------------------------------------------------------

  let helpOpener = null;

  function openHelp() {
    if (help.hidden) {
      helpOpener = document.activeElement;
      help.hidden = false;
      fit();
    }
    help.focus();
  }

  // The focus goes back to where it was when the help opened.
  function closeHelp() {
    if (help.hidden) {
      return;
    }
    const focusInHelp = help.contains(document.activeElement);
    help.hidden = true;
    if (!ended) {
      fit();
    }
    if (focusInHelp && helpOpener?.isConnected && !ended) {
      helpOpener.focus();
    }
  }

  // The Suchverlauf ------------------------------------------------------------

  const historyParts = {};

  function takeOverHistory() {
    const words = description.history;
    for (const name of ['state', 'notice', 'stepBack', 'stepForward', 'step', 'go', 'subStepBack', 'subStepForward', 'runEnd',
      'slider', 'position', 'counters', 'board', 'stack', 'code', 'why', 'tried', 'recent', 'subSteps', 'link', 'done', 'heard']) {
      historyParts[name] = history.querySelector(`.history-${name}`);
    }
    historyParts.counterRows = historyParts.counters.tBodies[0];
    const parts = historyParts;
    const field = parts.step;
    // The field shows "Ende" at the run's end, and goes there with it; a number beyond the largest the
    // input carries is still too high for the core, which says so.
    const goToStep = () => {
      const typed = field.value.trim();
      const step = Math.round(Number(typed));
      if (typed.toLowerCase() === words.endValue.toLowerCase()) {
        post(Input.goToRunEnd, 0);
      } else if (typed !== '' && Number.isFinite(step)) {
        post(Input.goToStep, clamp(step, 0, words.largestStep));
      }
    };
    const onClick = (element, kind, value = 0) => element.addEventListener('click', () => post(kind, value));
    onClick(parts.stepBack, Input.command, words.stepBackCommand);
    onClick(parts.stepForward, Input.stepForward);
    onClick(parts.subStepBack, Input.command, words.subStepBackCommand);
    onClick(parts.subStepForward, Input.command, words.subStepForwardCommand);
    onClick(parts.runEnd, Input.goToRunEnd);
    parts.go.addEventListener('click', goToStep);
    field.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        goToStep();
      }
    });
    // The slider's last position is the run's end. While a finger or the mouse holds it, the game follows it and it does not follow the game.
    const slider = parts.slider;
    slider.addEventListener('input', () => {
      const value = Number(slider.value);
      post(...(value >= Number(slider.max) ? [Input.goToRunEnd, 0] : [Input.goToStep, value]));
    });
    slider.addEventListener('pointerdown', () => { sliderHeld = true; });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      slider.addEventListener(type, () => { sliderHeld = false; });
    }
    history.querySelector('.history-copy').addEventListener('click', copyLog);
    history.querySelector('.history-save').addEventListener('click', saveLog);
    history.querySelector('.history-picture').addEventListener('click', savePicture);
    parts.link.addEventListener('click', copyLink);
    byId('history-close').addEventListener('click', () => post(Input.command, words.toggleCommand));
  }

  function showHistory(open) {
    if (open === !history.hidden || ended) {
      return;
    }
    const focusInside = history.contains(document.activeElement);
    history.hidden = !open;
    fit();
    if (focusInside) {
      returnFocus();
    }
  }

  const setText = (element, text) => {
    if (element.textContent !== text) {
      element.textContent = text;
    }
  };

  // Lists keep their items where they can, so that a screen reader's place in them stays.
  function showLines(list, lines) {
    while (list.children.length > lines.length) {
      list.lastChild.remove();
    }
    lines.forEach((line, i) => setText(list.children[i] ?? make('li', '', list), line));
  }

  let shownCells = '';
  let shownPage = null;
  let sliderHeld = false;

  // Over the whole run, from step 0 to one place past its last step for its end, once the run's last step is known.
  function showSlider(shown) {
    const slider = historyParts.slider;
    slider.hidden = shown.lastStep === null;
    if (slider.hidden || sliderHeld) {
      return;
    }
    const end = shown.lastStep + 1;
    if (slider.max !== String(end)) {
      slider.max = String(end);
    }
    const value = String(shown.atEnd ? end : Math.min(shown.step, end));
    if (slider.value !== value) {
      slider.value = value;
    }
    slider.setAttribute('aria-valuetext', shown.position);
  }

  // The pseudocode scrolls within itself to the line the search is on, by no
  // more than it takes; nothing else moves.
  function showCurrentLine() {
    const list = historyParts.code;
    const line = list.querySelector('[aria-current]');
    if (!line) {
      return;
    }
    const view = list.getBoundingClientRect();
    const box = line.getBoundingClientRect();
    const top = view.top + list.clientTop;
    const bottom = top + list.clientHeight;
    if (box.top < top) {
      list.scrollTop -= top - box.top;
    } else if (box.bottom > bottom) {
      list.scrollTop += Math.min(box.bottom - bottom, box.top - top);
    }
  }

  function showHistoryPage(shown, announce) {
    const parts = historyParts;
    setText(parts.state, shown.state);
    setText(parts.notice, shown.notice);
    parts.notice.hidden = shown.notice === '';
    if (document.activeElement !== parts.step) {
      parts.step.value = shown.atEnd ? description.history.endValue : String(shown.step);
    }
    showSlider(shown);
    setText(parts.position, shown.position);
    parts.link.disabled = shown.link === '';
    if (parts.counterRows.children.length === 0) {
      for (const [name] of shown.counters) {
        const row = make('tr', '', parts.counterRows);
        const th = make('th', '', row);
        th.scope = 'row';
        th.textContent = name;
        make('td', '', row);
        make('td', '', row);
      }
    }
    shown.counters.forEach(([, run, sinceNeu], i) => {
      const cells = parts.counterRows.children[i].children;
      setText(cells[1], String(run));
      setText(cells[2], String(sinceNeu));
    });
    showLines(parts.stack, shown.stack);
    [...parts.code.children].forEach((line, i) => {
      if (i === shown.codeLine) {
        line.setAttribute('aria-current', 'step');
      } else {
        line.removeAttribute('aria-current');
      }
    });
    setText(parts.why, shown.why);
    showCurrentLine();
    setText(parts.tried, shown.tried);
    showLines(parts.recent, shown.recent);
    shownPage = shown;
    const cells = JSON.stringify(shown.board);
    if (cells !== shownCells) {
      shownCells = cells;
      drawSmallBoard(shown.shapes);
      parts.board.setAttribute('aria-label', `${description.history.smallBoard}: ${shown.boardWords}`);
    }
    if (announce) {
      setText(parts.heard, shown.heard);
    }
  }

  // The shapes the core gives, in their order: the squares, the queens, the attack.
  function drawSmallBoard(shapes) {
    const canvas = historyParts.board;
    const ratio = window.devicePixelRatio || 1;
    const size = description.history.smallBoardSize;
    canvas.width = Math.round(size * ratio);
    canvas.height = Math.round(size * ratio);
    const context = canvas.getContext('2d');
    context.scale(ratio, ratio);
    for (const [kind, left, top, width, height, fill, line, lineWidth] of shapes) {
      const [x, y] = [left + 0.5, top + 0.5];
      context.fillStyle = fill;
      context.strokeStyle = line;
      context.lineWidth = lineWidth;
      if (kind === 'disc') {
        context.beginPath();
        context.ellipse(x + width / 2, y + height / 2, width / 2, height / 2, 0, 0, 2 * Math.PI);
        context.fill();
        context.stroke();
      } else {
        if (kind === 'box') {
          context.fillRect(x, y, width, height);
        }
        context.strokeRect(x, y, width, height);
      }
    }
  }

  // The log and the link come straight from the game's exports: the core may be waiting in
  // a search's event processing, where ccall would take the call for the search's end.
  function stepLog() {
    return core.UTF8ToString(core._velmar_step_log(game, historyParts.subSteps.checked ? 1 : 0));
  }

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  const kDoneShownMs = 5000;
  let doneTimer = 0;

  // What a copy did, in the Suchverlauf's own status, until the next input or for a few seconds.
  function showDone(text) {
    clearTimeout(doneTimer);
    setText(historyParts.done, text);
    if (text) {
      doneTimer = setTimeout(() => setText(historyParts.done, ''), kDoneShownMs);
    }
  }

  async function copyText(text) {
    const byHand = () => {
      const area = make('textarea', 'visually-hidden', document.body);
      area.value = text;
      area.select();
      const copied = document.execCommand('copy');
      area.remove();
      if (!copied) {
        throw new Error('the browser copies nothing');
      }
    };
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      byHand();
    }
  }

  function copyLog() {
    copyText(stepLog()).then(() => showDone(description.history.logCopied), (error) => console.warn('Velmar:', error));
  }

  // This page's address with the moment as its only query: a link for a lesson carries none of the sender's other options.
  function copyLink() {
    const query = core.UTF8ToString(core._velmar_moment_query(game));
    historyParts.link.disabled = query === '';
    if (query !== '') {
      const address = location.href.split(/[?#]/)[0] + '?' + query;
      copyText(address).then(() => showDone(description.history.linkCopied), (error) => console.warn('Velmar:', error));
    }
  }

  function saveLog() {
    download(new Blob([stepLog()], { type: 'text/plain;charset=utf-8' }), description.history.logFile);
  }

  function savePicture() {
    drawBoth().toBlob((blob) => download(blob, shownPage.pictureFile), 'image/png');
  }

  const kPictureGap = 8;
  const kPicturePanelWidth = 480;

  // The window on the left as it stands, the Suchverlauf beside it, on the desktop's colour.
  function drawBoth() {
    const ratio = window.devicePixelRatio || 1;
    const windowPicture = drawWindow();
    const [, , width, height] = description.size;
    const panel = historyPicture(kPicturePanelWidth);
    const canvas = document.createElement('canvas');
    canvas.width = Math.round((width + kPictureGap + kPicturePanelWidth) * ratio);
    canvas.height = Math.round(Math.max(height, panel.height) * ratio);
    const context = canvas.getContext('2d');
    context.scale(ratio, ratio);
    context.fillStyle = getComputedStyle(document.body).backgroundColor;
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.drawImage(windowPicture, 0, 0, width, height);
    panel.draw(context, width + kPictureGap, 0);
    return canvas;
  }

  // The Suchverlauf as a picture, from the page it shows: its state, where it
  // stands, the counters, the small board, the stack, the pseudocode with the
  // current line, the reason and the last steps. Laid out first, so that its
  // height is known before it is drawn.
  function historyPicture(width) {
    const words = description.history;
    const shown = shownPage;
    const pad = 8;
    const lineHeight = 17;
    const fonts = { text: '13px sans-serif', bold: 'bold 13px sans-serif', code: '12px monospace' };
    const measure = document.createElement('canvas').getContext('2d');
    const blocks = [];
    let y = 22 + pad;
    const wrap = (text, font, room) => {
      measure.font = font;
      const lines = [];
      let line = '';
      for (const word of text.split(/(?<=\s)/)) {
        if (line && measure.measureText(line + word).width > room) {
          lines.push(line.trimEnd());
          line = word.trimStart();
        } else {
          line += word;
        }
      }
      return line ? [...lines, line.trimEnd()] : lines;
    };
    const add = (text, { font = fonts.text, colour = '#000000', fill = null, indent = 0 } = {}) => {
      for (const line of wrap(text, font, width - 2 * pad - indent)) {
        blocks.push({ kind: 'text', text: line, font, colour, fill, x: pad + indent, y });
        y += lineHeight;
      }
    };
    const heading = (text) => {
      y += 4;
      add(text, { font: fonts.bold });
    };
    if (shown) {
      add(shown.state);
      add(`${words.position}: ${shown.position}`, { font: fonts.bold });
      if (shown.notice) {
        add(shown.notice, { colour: '#A00000' });
      }
      heading(words.counters);
      const top = y;
      const [runRight, sinceNeuRight] = [pad + 228, pad + 295];
      blocks.push({ kind: 'text', text: words.runColumn, font: fonts.bold, colour: '#000000', x: runRight, y, align: 'right' });
      blocks.push({ kind: 'text', text: words.sinceNeuColumn, font: fonts.bold, colour: '#000000', x: sinceNeuRight, y, align: 'right' });
      y += lineHeight;
      for (const [name, run, sinceNeu] of shown.counters) {
        blocks.push({ kind: 'text', text: name, font: fonts.text, colour: '#000000', x: pad, y });
        blocks.push({ kind: 'text', text: String(run), font: fonts.text, colour: '#000000', x: runRight, y, align: 'right' });
        blocks.push({ kind: 'text', text: String(sinceNeu), font: fonts.text, colour: '#000000', x: sinceNeuRight, y, align: 'right' });
        y += lineHeight;
      }
      const size = description.history.smallBoardSize;
      blocks.push({ kind: 'board', x: width - pad - size, y: top, size });
      y = Math.max(y, top + size) + 4;
      heading(words.stack);
      shown.stack.forEach((line) => add(line, { indent: 8 }));
      heading(words.code);
      words.pseudocode.forEach((line, i) => add(`${i + 1}. ${line}`, { font: fonts.code, fill: i === shown.codeLine ? '#FFF0A0' : null }));
      heading(words.why);
      add(shown.why);
      if (shown.tried) {
        add(shown.tried);
      }
      heading(words.recent);
      shown.recent.forEach((line) => add(line, { indent: 8 }));
    }
    const height = y + pad;
    return {
      height,
      draw(context, left, topOfPanel) {
        context.fillStyle = '#FFFFFF';
        context.fillRect(left, topOfPanel, width, height);
        const bar = context.createLinearGradient(left, 0, left + width, 0);
        bar.addColorStop(0, '#000080');
        bar.addColorStop(1, '#1084D0');
        context.fillStyle = bar;
        context.fillRect(left, topOfPanel, width, 22);
        context.textBaseline = 'middle';
        context.textAlign = 'left';
        context.font = fonts.bold;
        context.fillStyle = '#FFFFFF';
        context.fillText(description.history.title, left + 4, topOfPanel + 11);
        for (const block of blocks) {
          if (block.kind === 'board') {
            context.drawImage(historyParts.board, left + block.x, topOfPanel + block.y, block.size, block.size);
            continue;
          }
          if (block.fill) {
            context.fillStyle = block.fill;
            context.fillRect(left + pad / 2, topOfPanel + block.y, width - pad, lineHeight);
          }
          context.font = block.font;
          context.fillStyle = block.colour;
          context.textAlign = block.align ?? 'left';
          context.fillText(block.text, left + block.x, topOfPanel + block.y + lineHeight / 2);
        }
        context.strokeStyle = '#7A7A7A';
        context.lineWidth = 1;
        context.strokeRect(left + 0.5, topOfPanel + 0.5, width - 1, height - 1);
      },
    };
  }

  // The described window as it stands, drawn from the page's own elements: no
  // caption bar, no keyboard frame, nothing that lies beside it.
  function drawWindow() {
    const [, , width, height] = description.size;
    const ratio = window.devicePixelRatio || 1;
    const canvas = document.createElement('canvas');
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    const context = canvas.getContext('2d');
    context.scale(ratio, ratio);
    context.fillStyle = getComputedStyle(windowArea).backgroundColor;
    context.fillRect(0, 0, width, height);
    const box = (element) => [element.offsetLeft, element.offsetTop, element.offsetWidth, element.offsetHeight];
    const frame = (style, [x, y, w, h]) => {
      context.fillStyle = style.backgroundColor;
      context.fillRect(x, y, w, h);
      context.strokeStyle = style.borderTopColor;
      context.lineWidth = 1;
      context.strokeRect(x + 0.5, y + 0.5, w - 1, h - 1);
    };
    const write = (text, style, x, y) => {
      context.font = `${style.fontSize} ${style.fontFamily}`;
      context.fillStyle = style.color;
      context.textBaseline = 'middle';
      context.fillText(text, x, y);
    };
    for (const element of windowArea.children) {
      if (element.hidden || element.classList.contains('dame')) {
        continue;
      }
      const style = getComputedStyle(element);
      const [x, y, w, h] = box(element);
      if (element.classList.contains('board')) {
        for (const feld of squares) {
          const [fx, fy, fw, fh] = box(feld);
          frame(getComputedStyle(feld), [x + fx, y + fy, fw, fh]);
        }
      } else if (element.classList.contains('check')) {
        const tick = 13;
        const top = y + (h - tick) / 2;
        context.fillStyle = '#FFFFFF';
        context.fillRect(x, top, tick, tick);
        context.strokeStyle = '#5F5F5F';
        context.strokeRect(x + 0.5, top + 0.5, tick - 1, tick - 1);
        if (checkBox.checked) {
          context.strokeStyle = '#000000';
          context.lineWidth = 2;
          context.beginPath();
          context.moveTo(x + 3, top + 6.5);
          context.lineTo(x + 5.5, top + 9.5);
          context.lineTo(x + 10, top + 3.5);
          context.stroke();
          context.lineWidth = 1;
        }
        const caption = element.querySelector('span');
        context.textAlign = 'left';
        write(caption.textContent, getComputedStyle(caption), x + tick + 3, y + h / 2);
      } else {
        frame(style, [x, y, w, h]);
        context.textAlign = 'center';
        write(element.textContent, style, x + w / 2, y + h / 2);
      }
    }
    const damen = [...markers].sort((a, b) => Number(a.style.zIndex || 0) - Number(b.style.zIndex || 0));
    for (const dame of damen) {
      const disc = dame.firstChild;
      const [x, y, w, h] = box(dame);
      context.fillStyle = getComputedStyle(disc).backgroundColor;
      context.strokeStyle = '#000000';
      context.lineWidth = 1;
      context.beginPath();
      context.arc(x + w / 2, y + h / 2, disc.offsetWidth / 2 - 0.5, 0, 2 * Math.PI);
      context.fill();
      context.stroke();
    }
    return canvas;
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
      if (!menu.hidden && !menu.contains(event.target) && !tempoMenu().contains(event.target)) {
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

  // The context menu, built from the command table -----------------------------

  let menuOpener = null;

  function takeOverMenu() {
    const tempoItem = menu.querySelector('[aria-haspopup]');
    for (const item of document.querySelectorAll('[data-command]')) {
      item.addEventListener('click', () => {
        if (item.getAttribute('aria-disabled') !== 'true') {
          closeMenu();
          post(Input.command, Number(item.dataset.command));
        }
      });
    }
    const openTempo = () => {
      tempoMenu().hidden = false;
      placeSubmenu(tempoMenu(), tempoItem);
      tempoItem.setAttribute('aria-expanded', 'true');
    };
    tempoItem.addEventListener('click', () => {
      openTempo();
      tempoMenu().querySelector('button').focus();
    });
    tempoItem.addEventListener('pointerenter', openTempo);
    for (const item of menu.querySelectorAll('button')) {
      if (item !== tempoItem) {
        item.addEventListener('pointerenter', () => closeTempoMenu());
      }
    }
  }

  const tempoMenu = () => byId('tempo-menu');

  function closeTempoMenu() {
    tempoMenu().hidden = true;
    menu.querySelector('[aria-haspopup]').setAttribute('aria-expanded', 'false');
  }

  function refreshMenu() {
    for (const item of document.querySelectorAll('[data-command]')) {
      const index = Number(item.dataset.command);
      const command = description.commands[index];
      item.setAttribute('aria-disabled', commandsEnabled[index] === '1' ? 'false' : 'true');
      if (command.tempo !== null) {
        item.setAttribute('aria-checked', command.tempo === tempo ? 'true' : 'false');
      }
    }
  }

  // The menu opens at the pointer, moved just enough that its submenu fits
  // beside it on one side or the other and never lies over it; a screen too
  // small for both side by side shows both smaller.
  let menuScale = 1;

  function layoutSize(element) {
    const hidden = element.hidden;
    element.style.visibility = 'hidden';
    element.hidden = false;
    const size = [element.offsetWidth, element.offsetHeight];
    element.hidden = hidden;
    element.style.visibility = '';
    return size;
  }

  const clamp = (value, low, high) => Math.max(low, Math.min(value, high));

  function placeMenu(x, y) {
    const [menuWidth, menuHeight] = layoutSize(menu);
    const [subWidth, subHeight] = layoutSize(tempoMenu());
    menuScale = Math.min(1, window.innerWidth / (menuWidth + subWidth), window.innerHeight / Math.max(menuHeight, subHeight));
    for (const element of [menu, tempoMenu()]) {
      element.style.transform = menuScale < 1 ? `scale(${menuScale})` : '';
    }
    const width = menuWidth * menuScale;
    const beside = subWidth * menuScale;
    let left = clamp(x, 0, window.innerWidth - width);
    if (left + width + beside > window.innerWidth && left < beside) {
      left = window.innerWidth - width - beside;
    }
    menu.style.left = left + 'px';
    menu.style.top = clamp(y, 0, window.innerHeight - menuHeight * menuScale) + 'px';
  }

  function placeSubmenu(submenu, item) {
    const box = menu.getBoundingClientRect();
    const [width, height] = layoutSize(submenu).map((length) => length * menuScale);
    const right = box.right + width <= window.innerWidth + 0.5;
    submenu.style.left = (right ? box.right : box.left - width) + 'px';
    submenu.style.top = clamp(item.getBoundingClientRect().top - 3 * menuScale, 0, window.innerHeight - height) + 'px';
  }

  function openMenu(x, y, byKeyboard) {
    menuOpener = document.activeElement;
    refreshMenu();
    placeMenu(x, y);
    menu.hidden = false;
    if (byKeyboard) {
      menu.querySelector('button').focus();
    }
  }

  function closeMenu() {
    if (menu.hidden) {
      return;
    }
    menu.hidden = true;
    closeTempoMenu();
    const focusInMenu = menu.contains(document.activeElement) || tempoMenu().contains(document.activeElement);
    if (menuOpener && menuOpener.isConnected && focusInMenu) {
      menuOpener.focus();
    }
  }

  function menuKey(event) {
    const open = tempoMenu().hidden ? menu : tempoMenu();
    const items = [...open.querySelectorAll(':scope > button')];
    const at = items.indexOf(document.activeElement);
    const key = event.key;
    if (key === 'Escape') {
      open === menu ? closeMenu() : (closeTempoMenu(), menu.querySelector('button').focus());
    } else if (key === 'ArrowDown' || key === 'ArrowUp') {
      const step = key === 'ArrowDown' ? 1 : -1;
      items[(at + step + items.length) % items.length].focus();
    } else if (key === 'ArrowRight' && open === menu && at === 0) {
      items[0].click();
    } else if (key === 'ArrowLeft' && open !== menu) {
      closeTempoMenu();
      menu.querySelector('button').focus();
    } else {
      return;
    }
    event.preventDefault();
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

  // Start --------------------------------------------------------------------

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = reject;
      document.head.appendChild(script);
    });
  }

  // The window is on the screen already: the page takes it over and listens,
  // queueing what the player does until the core has arrived.
  function listen() {
    Input = description.inputKinds;
    takeOver();
    takeOverMenu();
    takeOverHistory();
    listenToTheBoard();
    listenForTheMenu();
    document.addEventListener('keydown', onKey);
    document.addEventListener('focusin', (event) => {
      if (desktop.contains(event.target)) {
        focusInWindow = event.target;
      }
    });
    byId('help-close').addEventListener('click', closeHelp);
    window.addEventListener('resize', () => { fit(); closeMenu(); });
    fit();
    shrinkToFit(windowArea.querySelector('label.check'));
    if (!desktop.contains(document.activeElement) || document.activeElement === document.body) {
      controls.get(description.controls[0].control).focus();  // the first of the focus order
    }
    document.body.dataset.listening = 'true';
  }

  // An instance of the compiled program that draws on `pageObject`.
  function instantiate(program, pageObject) {
    return new Promise((resolve, reject) => {
      createVelmar({
        page: pageObject,
        instantiateWasm(imports, receive) {
          WebAssembly.instantiate(program, imports).then((instance) => receive(instance)).catch(reject);
          return {};
        },
      }).then(resolve, reject);
    });
  }

  // A page opened as a file may not fetch: the program comes as a script.
  async function programFromScript() {
    await loadScript(description.files.wasmText);
    return WebAssembly.compile(Uint8Array.from(atob(window.velmarWasmBase64), (c) => c.charCodeAt(0)));
  }

  // The browser runs a program first as it comes, and compiles for speed only
  // what has run a while, for the calls it saw. So that a player's first
  // search is as quick as the later ones, an unseen copy of the game plays the
  // longest search first, through the same calls. It gives way to the player:
  // once the game is busy (a search, the Info dialog) or has ended, its next
  // event processing stops it.
  async function rehearse(program) {
    const click = (name) => packInput(Input.click, controlNamed(name));
    const square = (zeile, spalte) => packInput(Input.feldClick, zeile * description.boardSize + spalte);
    const script = [click('cmdSetzen'), square(5, 2), square(1, 3), click('cmdStart')];
    let stopped = false;
    const unseen = new Proxy({
      yieldToBrowser: page.yieldToBrowser,
      takeInput() {
        if ((inCore || ended) && !stopped) {
          stopped = true;
          script.length = 0;
          return click('cmdStop');
        }
        return script.shift() ?? -1;
      },
      readSetting: () => null,
    }, { get: (target, name) => target[name] ?? (() => {}) });
    const copy = await instantiate(program, unseen);
    const copyGame = copy.ccall('velmar_create', 'number', [], []);
    copy.ccall('velmar_load', null, ['number', 'string', 'number', 'number', 'string', 'string', 'string'],
      [copyGame, 'sofort', 0, 0, '', null, null]);
    await copy.ccall('velmar_handle_input', null, ['number'], [copyGame], { async: true });
    document.body.dataset.rehearsed = 'true';
  }

  // The core's script comes after the page's, so that the page listens before
  // the browser spends its time on the core's. Asked while the page's own
  // script runs, before the core's has either run or failed.
  function coreScriptRun() {
    if (typeof createVelmar !== 'undefined') {
      return Promise.resolve();
    }
    const script = document.querySelector(`script[src="${description.files.program}"]`);
    return new Promise((resolve, reject) => {
      script.addEventListener('load', resolve);
      script.addEventListener('error', reject);
    });
  }

  async function start(preloaded) {
    const [program] = await Promise.all([preloaded ?? programFromScript(), coreScriptRun()]);
    core = await instantiate(program, page);
    game = core.ccall('velmar_create', 'number', [], []);
    const address = new URLSearchParams(location.search);
    // random-seed: a test's seed for every random start, which the clock's would leave to chance.
    // damen and schritt: a moment of a run, a link to which the Suchverlauf copies; none is null.
    core.ccall('velmar_load', null, ['number', 'string', 'number', 'number', 'string', 'string', 'string'],
      [game, (address.get('tempo') ?? '').toLowerCase(), address.has('verlauf') ? 1 : 0, address.has('keine-einstellungen') ? 0 : 1,
        address.get('random-seed') ?? '', address.get('damen'), address.get('schritt')?.toLowerCase() ?? null]);
    document.body.dataset.ready = 'true';
    if (queue.length > 0 && !inCore) {
      handleInput();  // what the player did meanwhile, in the order it came
    }
    setTimeout(() => rehearse(program).catch((error) => console.warn('Velmar:', error)), 0);
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').catch((error) => console.warn('Velmar offline:', error));
    }
  }

  // The program, preloaded by the page, compiles while the page takes the window over.
  let program = null;
  try {
    description = JSON.parse(byId('velmar-description').textContent);
    if (location.protocol !== 'file:') {
      program = WebAssembly.compileStreaming(fetch(description.files.wasm, { credentials: 'same-origin' }));
    }
    listen();
  } catch (error) {
    console.error(error);
    document.body.dataset.ready = 'failed';
    return;
  }
  start(program).catch((error) => {
    console.error(error);
    document.body.dataset.ready = 'failed';
  });
})();

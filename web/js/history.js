// The Suchverlauf: a panel in the column beside the window that shows the
// pages the core gives it and posts its controls as inputs; its log and link.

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
  const chooseStep = () => {
    const typed = field.value.trim();
    const step = Math.round(Number(typed));
    if (typed.toLowerCase() === words.endValue.toLowerCase()) {
      post(Input.goToRunEnd, 0);
    } else if (typed !== '' && Number.isFinite(step)) {
      post(Input.chooseStep, clamp(step, 0, words.largestStep));
    }
  };
  const onClick = (element, kind, value = 0) => element.addEventListener('click', () => post(kind, value));
  onClick(parts.stepBack, Input.command, words.stepBackCommand);
  onClick(parts.stepForward, Input.stepForward);
  onClick(parts.subStepBack, Input.command, words.subStepBackCommand);
  onClick(parts.subStepForward, Input.command, words.subStepForwardCommand);
  onClick(parts.runEnd, Input.goToRunEnd);
  parts.go.addEventListener('click', chooseStep);
  field.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      chooseStep();
    }
  });
  // The slider's last position is the run's end. While a finger or the mouse holds it, the game follows it and it does not follow the game.
  const slider = parts.slider;
  slider.addEventListener('input', () => {
    const value = Number(slider.value);
    post(...(value >= Number(slider.max) ? [Input.goToRunEnd, 0] : [Input.chooseStep, value]));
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
  scrollToLitLine(historyParts.code);
}

// A list of either pane scrolls within itself to its lit line.
function scrollToLitLine(list) {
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
  showLessonPane(false);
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
    for (let i = 0; i < shown.counters.length; ++i) {
      const row = make('tr', '', parts.counterRows);
      make('th', '', row).scope = 'row';
      make('td', '', row);
      make('td', '', row);
    }
  }
  shown.counters.forEach(([name, run, sinceNeu], i) => {
    const cells = parts.counterRows.children[i].children;
    setText(cells[0], name);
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
  const size = description.history.smallBoardSize;
  drawShapes(historyParts.board, size, size, shapes);
}

// The shapes the core gives, in their order, on a canvas of this many pixels at 100 %: the small board's and the
// textbook pane's, whose GIF is painted so too.
function drawShapes(canvas, width, height, shapes) {
  const context = sizedCanvas(canvas, width, height);
  paintShapes(context, shapes);
}

// The board has the size the core gives it; the tree has the room the page gives it, which the core then fills.
function sizedCanvas(canvas, width, height, ownSize = true) {
  const ratio = window.devicePixelRatio || 1;
  canvas.width = Math.round(width * ratio);
  canvas.height = Math.round(height * ratio);
  if (ownSize) {
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
  }
  const context = canvas.getContext('2d');
  context.scale(ratio, ratio);
  return context;
}

function paintShapes(context, shapes) {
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

// What a copy did, in the status of the Suchverlauf's pane it was done in, until the next input or for a few seconds.
function showDone(text, shownIn = historyParts.done) {
  clearTimeout(doneTimer);
  for (const place of [historyParts.done, lessonParts.done]) {
    setText(place, place === shownIn ? text : '');
  }
  if (text) {
    doneTimer = setTimeout(() => setText(shownIn, ''), kDoneShownMs);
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

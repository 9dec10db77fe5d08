// The Suchverlauf's textbook pane: shown instead of the rest of the panel
// while a textbook search is chosen. It draws the views the core gives it,
// its board and tree on canvases as the small board is drawn, posts its
// controls as inputs, has the core move the run at every frame while it
// plays, and saves the log, the tree as SVG and the run as a GIF.

const lessonParts = {};
let shownLesson = null;
let shownRun = '';  // the search, N and goal of the run shown: each choice has a run and a tree of its own
let lessonTicking = false;
let lessonSliderHeld = false;
let treeFrame = 0;  // the frame the tree is drawn at next, 0 for none

function takeOverLesson() {
  const pane = history.querySelector('.lesson');
  lessonParts.pane = pane;
  for (const name of ['search', 'size', 'all', 'title', 'state', 'notice', 'solve', 'stop', 'stepBack', 'subStepBack', 'subStepForward',
    'stepForward', 'runEnd', 'slider', 'step', 'go', 'position', 'board', 'tree', 'zoomIn', 'zoomOut', 'code', 'stack', 'why', 'counters',
    'comparison', 'copy', 'save', 'subSteps', 'gif', 'gifTree', 'svg', 'link', 'done', 'heard']) {
    lessonParts[name] = pane.querySelector(`.lesson-${name}`);
  }
  const act = (action) => post(Input.lesson, action);
  for (const name of ['solve', 'stop', 'stepBack', 'subStepBack', 'subStepForward', 'stepForward', 'runEnd', 'zoomIn', 'zoomOut']) {
    lessonParts[name].addEventListener('click', () => act(description.lesson.actions[name]));
  }
  for (const select of [history.querySelector('.history-search'), lessonParts.search]) {
    select.addEventListener('change', () => post(Input.chooseSearch, Number(select.value)));
  }
  const size = lessonParts.size;
  size.addEventListener('change', () => {
    const n = Math.round(Number(size.value));
    const { smallestSize, largestSize } = description.lesson;
    if (Number.isFinite(n) && size.value !== '') {
      post(Input.chooseSize, clamp(n, smallestSize, largestSize));
    } else {
      size.value = String(shownLesson?.size ?? description.lesson.startSize);
    }
  });
  lessonParts.all.addEventListener('change', () => post(Input.chooseAllSolutions, lessonParts.all.checked ? 1 : 0));
  const field = lessonParts.step;
  const chooseStep = () => {
    const typed = field.value.trim();
    const step = Math.round(Number(typed));
    if (typed.toLowerCase() === description.history.endValue.toLowerCase()) {
      post(Input.lessonStep, description.lesson.runEnd);
    } else if (typed !== '' && Number.isFinite(step)) {
      post(Input.lessonStep, clamp(step, 0, description.lesson.runEnd));
    }
  };
  lessonParts.go.addEventListener('click', chooseStep);
  field.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      chooseStep();
    }
  });
  // The slider's last position is the run's end. While it is held, the run follows it and it does not follow the run.
  const slider = lessonParts.slider;
  slider.addEventListener('input', () => {
    const value = Number(slider.value);
    post(Input.lessonStep, value >= Number(slider.max) ? description.lesson.runEnd : value);
  });
  slider.addEventListener('pointerdown', () => { lessonSliderHeld = true; });
  for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
    slider.addEventListener(type, () => { lessonSliderHeld = false; });
  }
  listenToTheTree();
  lessonParts.copy.addEventListener('click', () => {
    copyText(lessonLog()).then(() => showDone(description.history.logCopied, lessonParts.done), (error) => console.warn('Velmar:', error));
  });
  lessonParts.save.addEventListener('click', () => download(new Blob([lessonLog()], { type: 'text/plain;charset=utf-8' }), shownLesson.logFile));
  lessonParts.svg.addEventListener('click', () => download(new Blob([coreText('velmar_tree_svg')], { type: 'image/svg+xml' }), shownLesson.treeFile));
  lessonParts.gif.addEventListener('click', () => saveGif().catch((error) => console.warn('Velmar:', error)));
  lessonParts.link.addEventListener('click', () => {
    const address = location.href.split(/[?#]/)[0] + '?' + shownLesson.link;
    copyText(address).then(() => showDone(description.history.linkCopied, lessonParts.done), (error) => console.warn('Velmar:', error));
  });
  new ResizeObserver(() => fitTree()).observe(lessonParts.tree);
}

// A text the core gives straight from its export, as the log is: the core may be waiting in a search of the game's.
const coreText = (name, ...numbers) => core.UTF8ToString(core[`_${name}`](game, ...numbers));
const lessonLog = () => coreText('velmar_lesson_log', lessonParts.subSteps.checked ? 1 : 0);

// The tree: a click goes to its node's moment, the wheel scrolls it sideways, its keys walk and zoom it.
function listenToTheTree() {
  const tree = lessonParts.tree;
  tree.addEventListener('click', (event) => {
    // In the tree's own pixels, inside its border.
    const box = tree.getBoundingClientRect();
    const [x, y] = [event.clientX - box.left - tree.clientLeft, event.clientY - box.top - tree.clientTop];
    const step = core ? core._velmar_tree_node_at(game, Math.round(x), Math.round(y)) : -1;
    if (step >= 0) {
      post(Input.lessonStep, step);
    }
  });
  tree.addEventListener('wheel', (event) => {
    const pixels = Math.round(Math.abs(event.deltaX) > Math.abs(event.deltaY) ? event.deltaX : event.deltaY);
    if (pixels !== 0) {
      event.preventDefault();
      post(Input.lessonScroll, pixels);
    }
  }, { passive: false });
}

// The pane's keys, outside its fields: a step, a Teilschritt, Stop; on the tree its own. True when the key was the pane's.
function lessonKey(event, key) {
  if (lessonParts.pane.hidden || !lessonParts.pane.contains(event.target) || event.ctrlKey || event.metaKey || event.altKey) {
    return false;
  }
  if (event.target === lessonParts.tree && key in description.lesson.treeKeys) {
    event.preventDefault();
    post(Input.lesson, description.lesson.treeKeys[key]);
    return true;
  }
  // The fields keep the keys they edit with, the slider and the choice of search those they move by.
  const fieldKey = (event.target === lessonParts.step || event.target === lessonParts.size) && isStepFieldKey(event, key);
  const moves = (event.target === lessonParts.slider || event.target.tagName === 'SELECT') && kSliderKeys.has(key);
  if (fieldKey || moves) {
    return true;
  }
  const found = description.lesson.keys.find(([name, shift]) => name.toLowerCase() === key && (!/^[a-z]$/.test(key) || shift === event.shiftKey));
  if (!found) {
    return false;
  }
  event.preventDefault();
  post(Input.lesson, found[2]);
  return true;
}

function showLessonPane(shown) {
  if (lessonParts.pane.hidden === !shown) {
    return;
  }
  const focusInside = history.contains(document.activeElement);
  history.classList.toggle('lesson-shown', shown);
  lessonParts.pane.hidden = !shown;
  if (!shown) {
    stopTheTree();
    shownRun = '';
  }
  // The choice moves with the pane it was made in.
  if (focusInside && (document.activeElement === document.body || !history.contains(document.activeElement) || document.activeElement.offsetParent === null)) {
    (shown ? lessonParts.search : history.querySelector('.history-search')).focus();
  }
  fit();
}

function showLessonView(view, announce) {
  const parts = lessonParts;
  showLessonPane(true);
  for (const select of [history.querySelector('.history-search'), parts.search]) {
    select.value = String(view.search);
  }
  if (document.activeElement !== parts.size) {
    parts.size.value = String(view.size);
  }
  parts.all.checked = view.all;
  setText(parts.title, view.title);
  setText(parts.state, view.state);
  setText(parts.notice, view.notice);
  parts.notice.hidden = view.notice === '';
  setText(parts.solve, view.solveCaption);
  parts.solve.disabled = !view.canSolve;
  parts.stop.disabled = !view.playing;
  const end = view.lastStep + 1;
  if (!lessonSliderHeld) {
    if (parts.slider.max !== String(end)) {
      parts.slider.max = String(end);
    }
    parts.slider.value = String(view.atEnd ? end : view.step);
  }
  parts.slider.setAttribute('aria-valuetext', view.position);
  if (document.activeElement !== parts.step) {
    parts.step.value = view.atEnd ? description.history.endValue : String(view.step);
  }
  setText(parts.position, view.position);
  showCode(view);
  showLines(parts.stack, view.stack);
  setText(parts.why, view.why);
  showTable(parts.counters.tBodies[0], view.counters);
  showComparison(view);
  const boardChanged = JSON.stringify(view.board) !== JSON.stringify(shownLesson?.board);
  shownLesson = view;
  if (boardChanged) {
    drawShapes(parts.board, view.boardSize, view.boardSize, view.board);
  }
  parts.board.setAttribute('aria-label', `${description.lesson.board}: ${view.boardWords}`);
  parts.tree.setAttribute('aria-description', view.treeWords);
  if (announce) {
    setText(parts.heard, view.heard);
  }
  scrollToLitLine(lessonParts.code);
  const run = [view.search, view.size, view.all].join();
  if (run !== shownRun) {
    shownRun = run;
    fitTree();  // a new run's tree learns the room it has
  }
  drawTreeSoon();
  if (view.playing && !lessonTicking) {
    lessonTicking = true;
    requestAnimationFrame(tickLesson);
  }
}

// While the run plays, the core moves it at every frame, and shows each moment it moves to.
function tickLesson() {
  if (!core || ended || core._velmar_tick_lesson(game) === 0) {
    lessonTicking = false;
    return;
  }
  requestAnimationFrame(tickLesson);
}

function showCode(view) {
  const list = lessonParts.code;
  showLines(list, view.code.map(([, text]) => text));
  [...list.children].forEach((line, i) => {
    line.style.setProperty('--indent', String(view.code[i][0]));
    if (i === view.codeLine) {
      line.setAttribute('aria-current', 'step');
    } else {
      line.removeAttribute('aria-current');
    }
  });
}

// Rows of a table's body, a row heading and cells; kept where they can be.
function showTable(body, rows) {
  while (body.rows.length > rows.length) {
    body.lastChild.remove();
  }
  rows.forEach(([heading, ...cells], i) => {
    let row = body.rows[i];
    if (!row || row.cells.length !== cells.length + 1) {
      row?.remove();
      row = document.createElement('tr');
      body.insertBefore(row, body.rows[i] ?? null);
      make('th', '', row).scope = 'row';
      cells.forEach(() => make('td', '', row));
    }
    rows[i].forEach((text, j) => setText(row.cells[j], String(text)));
  });
}

// Four figures for each search, to the first solution, then to all solutions: two groups of rows under one row of headings,
// so that the table is no wider than the pane.
function showComparison(view) {
  const table = lessonParts.comparison;
  const shown = JSON.stringify([view.headings, view.comparison]);
  if (table.dataset.shown === shown) {
    return;
  }
  table.dataset.shown = shown;
  const { headings } = view;
  table.tHead.replaceChildren();
  const heads = make('tr', '', table.tHead);
  [headings.search, ...headings.figures].forEach((text) => Object.assign(make('th', '', heads), { scope: 'col', textContent: text }));
  [...table.tBodies].forEach((body) => body.remove());
  for (const [group, part] of [[headings.first, 1], [headings.all, 2]]) {
    const body = make('tbody', '', table);
    Object.assign(make('th', '', make('tr', '', body)), { scope: 'rowgroup', colSpan: 5, textContent: group });
    for (const row of view.comparison) {
      const line = make('tr', '', body);
      Object.assign(make('th', '', line), { scope: 'row', textContent: row[0] });
      row[part].forEach((figure) => { make('td', '', line).textContent = figure; });
    }
  }
}

// The tree's ground, edges, discs and crosses, in their order.
function paintTree(context, tree) {
  context.fillStyle = tree.ground;
  context.fillRect(0, 0, tree.width, tree.height);
  const lines = (list) => {
    for (const [x1, y1, x2, y2, colour, width] of list) {
      context.strokeStyle = colour;
      context.lineWidth = width;
      context.beginPath();
      context.moveTo(x1 + 0.5, y1 + 0.5);
      context.lineTo(x2 + 0.5, y2 + 0.5);
      context.stroke();
    }
  };
  lines(tree.edges);
  for (const [, , , , left, top, size, fill, line, lineWidth] of tree.marks) {
    context.fillStyle = fill;
    context.strokeStyle = line;
    context.lineWidth = lineWidth;
    context.beginPath();
    context.ellipse(left + size / 2, top + size / 2, size / 2, size / 2, 0, 0, 2 * Math.PI);
    context.fill();
    if (lineWidth > 0) {
      context.stroke();
    }
  }
  lines(tree.crosses);
}

// The tree's viewport is the canvas's room on the page.
function fitTree() {
  const tree = lessonParts.tree;
  if (!core || lessonParts.pane.hidden || tree.clientWidth === 0) {
    return;
  }
  core._velmar_tree_viewport(game, tree.clientWidth, tree.clientHeight);
  drawTreeSoon();
}

function drawTreeSoon() {
  if (!treeFrame) {
    treeFrame = requestAnimationFrame(drawTree);
  }
}

function stopTheTree() {
  cancelAnimationFrame(treeFrame);
  treeFrame = 0;
}

// Parts of the tree not yet worked out come at the next frames, until it is whole.
function drawTree() {
  treeFrame = 0;
  const tree = lessonParts.tree;
  if (!core || lessonParts.pane.hidden || tree.clientWidth === 0) {
    return;
  }
  const shapes = JSON.parse(coreText('velmar_tree_shapes'));
  if (!shapes) {
    return;
  }
  paintTree(sizedCanvas(tree, shapes.width, shapes.height, false), shapes);
  tree.dataset.complete = String(shapes.complete);
  if (!shapes.complete) {
    drawTreeSoon();
  }
}

// The run as a GIF, painted by the board's and the tree's own code, one picture for each step the core plans.
async function saveGif() {
  if (typeof velmarGifenc === 'undefined') {
    await loadScript(description.files.gifenc);
  }
  const withTree = lessonParts.gifTree.checked;
  const plan = JSON.parse(coreText('velmar_gif_frames', withTree ? 1 : 0));
  const blob = new Blob([encodeGif(plan)], { type: 'image/gif' });
  download(blob, shownLesson.gifFile);
}

const kGifGap = 8;

function encodeGif(plan) {
  const { GIFEncoder, quantize, applyPalette } = velmarGifenc;
  const boardSize = plan.boardSize;
  const tree = plan.frames[0].tree;
  const width = boardSize + (tree ? kGifGap + tree.width : 0);
  const height = Math.max(boardSize, tree ? tree.height : 0);
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d', { willReadFrequently: true });
  const gif = GIFEncoder();
  plan.frames.forEach((frame, i) => {
    context.fillStyle = '#FFFFFF';
    context.fillRect(0, 0, width, height);
    paintShapes(context, frame.board);
    if (frame.tree) {
      context.save();
      context.translate(boardSize + kGifGap, 0);
      paintTree(context, frame.tree);
      context.restore();
    }
    const { data } = context.getImageData(0, 0, width, height);
    const palette = quantize(data, 256);
    const last = i === plan.frames.length - 1;
    gif.writeFrame(applyPalette(data, palette), width, height, {
      palette, delay: 10 * (last ? plan.lastDelay : plan.delay), repeat: 0,
    });
  });
  gif.finish();
  return gif.bytes();
}

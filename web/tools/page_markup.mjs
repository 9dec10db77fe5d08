// The page's elements as HTML, and their places as CSS, written at build
// time from the page's description (the layout tables, the command table, the
// help and the spoken names), so that the browser paints the whole window
// before any script or WebAssembly has arrived. The page's script (web/js/)
// takes these elements over as they are; the names of ids and classes here are
// the ones it looks for.

const escape = (text) => String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

// An element: attributes with the value true stand alone, false and null ones are left out.
function tag(name, attributes = {}, content = '') {
  const written = Object.entries(attributes).filter(([, value]) => value !== false && value !== null && value !== undefined)
    .map(([key, value]) => (value === true ? ` ${key}` : ` ${key}="${escape(value)}"`)).join('');
  return `<${name}${written}>${content}</${name}>`;
}

const px = (value) => `${value}px`;
const box = ([left, top, width, height]) => `left:${px(left)};top:${px(top)};width:${px(width)};height:${px(height)}`;

function control(entry, css) {
  const id = `control-${entry.control}`;
  css.push(`#${id}{${box(entry.rect)}}`);
  const common = { id, 'data-control': entry.control, hidden: !entry.visible };
  if (entry.kind === 'button') {
    return tag('button', {
      ...common, type: 'button', class: 'command', disabled: !entry.enabled, autofocus: entry.name === 'cmdStart',
    }, escape(entry.caption));
  }
  if (entry.kind === 'check') {
    return tag('label', { ...common, class: 'check' },
      tag('input', { type: 'checkbox', 'data-control': entry.control }) + tag('span', {}, escape(entry.caption)));
  }
  return tag('div', { ...common, class: 'status', role: 'status', 'aria-live': 'polite' });
}

function board(description, css) {
  const [boardLeft, boardTop] = description.board;
  css.push(`#board{${box(description.board)}}`);
  let rows = '';
  for (let row = 0; row < description.boardSize; ++row) {
    let cells = '';
    for (let column = 0; column < description.boardSize; ++column) {
      const i = row * description.boardSize + column;
      const [left, top, width, height] = description.squares[i];
      css.push(`#feld-${i}{${box([left - boardLeft, top - boardTop, width, height])};background-color:${description.squareColours[i]}}`);
      cells += tag('div', { class: 'feld', id: `feld-${i}`, 'data-feld': i, role: 'gridcell', 'aria-label': description.squareNames[i] });
    }
    rows += tag('div', { class: 'row', role: 'row' }, cells);
  }
  const [left, top, width, height] = description.squares[0];
  css.push(`#board .cursor{${box([left - boardLeft + 1, top - boardTop + 1, width - 2, height - 2])}}`);
  const markers = description.markers.map((marker, i) => {
    css.push(`#dame-${i}{${box(marker.rect)}}`, `#dame-${i} span{width:${px(marker.disc)};height:${px(marker.disc)};background-color:${marker.fill}}`);
    return tag('div', { class: 'dame', id: `dame-${i}`, role: 'img', 'aria-label': marker.name, 'aria-description': marker.place },
      tag('span'));
  }).join('');
  return tag('div', {
    class: 'board', id: 'board', tabindex: 0, role: 'grid', 'aria-label': description.boardName,
    'aria-description': description.boardDescription, 'aria-activedescendant': 'feld-0',
  }, rows + tag('div', { class: 'cursor' })) + markers;
}

// The window's area: its controls in the focus order, the board, the markers.
export function windowArea(description, css) {
  css.push(`#window{width:${px(description.size[2])};height:${px(description.size[3])}}`);
  return description.controls.map((entry) => control(entry, css)).join('') + board(description, css);
}

export function infoArea(description, css) {
  const info = description.info;
  css.push(`#info-area{width:${px(info.size[2])};height:${px(info.size[3])}}`, `#info-picture{${box(info.image)}}`,
    `#info-text{${box(info.label)};color:${info.colour};font-size:${info.points}pt}`, `#info-ok{${box(info.ok)};font-size:${info.points}pt}`);
  return tag('img', { id: 'info-picture', src: 'info.png', alt: '', width: info.image[2], height: info.image[3] })
    + tag('div', { id: 'info-text', class: 'info-text' }, escape(info.lines.join('\n')))
    + tag('button', { id: 'info-ok', type: 'button', class: 'command' }, escape(info.okCaption));
}

function menuItem(command, index) {
  const item = tag('button', {
    type: 'button', tabindex: -1, 'data-command': index, role: command.tempo === null ? 'menuitem' : 'menuitemradio',
    'aria-checked': command.tempo === null ? null : 'false',
    'aria-keyshortcuts': command.keyLabel ? (command.ctrl ? 'Control+' : '') + (command.shift ? 'Shift+' : '') + command.key : null,
  }, tag('span', {}, escape(command.text)) + (command.keyLabel ? tag('span', { class: 'key' }, escape(command.keyLabel)) : ''));
  return (command.separatorBefore ? tag('hr', { role: 'separator' }) : '') + item;
}

// The context menu and its tempo submenu, from the command table.
export function menus(description) {
  const items = (inTempoMenu) => description.commands.map((command, index) => (command.tempoMenu === inTempoMenu ? menuItem(command, index) : '')).join('');
  const tempoItem = tag('button', { type: 'button', tabindex: -1, role: 'menuitem', 'aria-haspopup': 'menu', 'aria-expanded': 'false' },
    tag('span', {}, escape(description.tempoMenuText)) + tag('span', { class: 'key' }, '▸'));
  return tag('div', { id: 'menu', class: 'menu', role: 'menu', 'aria-label': description.productName, hidden: true }, tempoItem + items(false))
    + tag('div', { id: 'tempo-menu', class: 'menu', role: 'menu', 'aria-label': description.tempoMenuText, hidden: true }, items(true));
}

// The Suchverlauf's parts that stay; what changes comes with each of its pages.
// The step controls, the position, the line the search is on, the reason and
// the last steps stay in view: the counters and the stack above them, and the
// pseudocode, scroll where the panel is short. The notices have the room of
// the longest one kept, so that none moves a control when it comes or goes.
export function historyBody(description) {
  const words = description.history;
  const button = (className, text, disabled = false) => tag('button', { type: 'button', class: `command ${className}`, disabled }, escape(text));
  const heading = (id, text) => tag('h3', { id }, escape(text));
  const room = (className, shown, texts) => tag('div', { class: `history-notice-room ${className}-room` }, shown
    + texts.map((text) => tag('span', { 'aria-hidden': 'true' }, escape(text))).join(''));
  const noticeRoom = room('history-notice', tag('p', { class: 'history-notice', hidden: true }), words.notices);
  const doneRoom = room('history-done', tag('p', { class: 'history-done', role: 'status', 'aria-live': 'polite' }),
    [words.logCopied, words.linkCopied]);
  const overview = tag('div', { class: 'history-overview', role: 'region', tabindex: 0, 'aria-labelledby': 'history-counters-title history-stack-title' },
    tag('div', { class: 'history-middle' },
      tag('table', { class: 'history-counters' }, tag('caption', { id: 'history-counters-title' }, escape(words.counters))
        + tag('thead', {}, tag('tr', {}, tag('td') + tag('th', { scope: 'col' }, escape(words.runColumn)) + tag('th', { scope: 'col' }, escape(words.sinceNeuColumn))))
        + tag('tbody'))
      + tag('canvas', { class: 'history-board', role: 'img', 'aria-label': words.smallBoard, width: 161, height: 161 }))
    + heading('history-stack-title', words.stack) + tag('ol', { class: 'history-stack', 'aria-labelledby': 'history-stack-title' }));
  return tag('p', { class: 'history-state' })
    + tag('div', { class: 'history-row' }, button('history-stepBack', words.stepBack) + button('history-stepForward', words.stepForward)
      + tag('label', {}, tag('span', {}, escape(words.stepField) + ' ')
        + tag('input', {
          class: 'history-step', type: 'text', value: '0', inputmode: 'numeric', maxlength: String(words.highestStep).length, autocomplete: 'off', spellcheck: 'false',
        }))
      + button('history-go', words.goButton))
    + tag('div', { class: 'history-row' }, button('history-subStepBack', words.subStepBack) + button('history-subStepForward', words.subStepForward)
      + button('history-runEnd', words.runEnd))
    + tag('input', { class: 'history-slider', type: 'range', min: 0, max: 1, step: 1, value: 0, 'aria-label': words.slider, hidden: true })
    + tag('p', { class: 'history-position-line' }, tag('span', { class: 'history-position-name' }, escape(words.position) + ': ')
      + tag('span', { class: 'history-position' }))
    + noticeRoom + overview
    + heading('history-code-title', words.code)
    + tag('ol', { class: 'history-code', tabindex: 0, 'aria-labelledby': 'history-code-title' }, words.pseudocode.map((line) => tag('li', {}, escape(line))).join(''))
    + tag('div', { class: 'history-reason' }, heading('history-why-title', words.why) + tag('p', { class: 'history-why' }) + tag('p', { class: 'history-tried' }))
    + tag('div', { class: 'history-last', role: 'region', tabindex: 0, 'aria-labelledby': 'history-recent-title' }, heading('history-recent-title', words.recent)
      + tag('ol', { class: 'history-recent', 'aria-labelledby': 'history-recent-title' }))
    + tag('div', { class: 'history-row' }, button('history-copy', words.copyLog) + button('history-save', words.saveLog)
      + tag('label', { class: 'history-check' }, tag('input', { type: 'checkbox', class: 'history-subSteps' }) + tag('span', {}, escape(words.logWithSubSteps)))
      + button('history-picture', words.savePictureOfBoth) + button('history-link', words.copyLink, true))
    + doneRoom
    + tag('div', { class: 'history-heard visually-hidden', 'aria-live': 'polite' });
}

export { escape };

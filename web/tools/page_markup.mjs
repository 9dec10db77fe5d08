// The page's elements as HTML, and their places as CSS, written at build
// time from the page's description (the layout tables, the command table, the
// help and the spoken names), so that the browser paints the whole window
// before any script or WebAssembly has arrived. The page's script (web/js/)
// takes these elements over as they are; the names of ids and classes here are
// the ones it looks for. An element's data-text names the place in the
// description that its text comes from, data-aria-label and
// data-aria-description those of its attributes: the page shows its texts in
// another language from the description in that language.

const escape = (text) => String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

// An element: attributes with the value true stand alone, false and null ones are left out.
function tag(name, attributes = {}, content = '') {
  const written = Object.entries(attributes).filter(([, value]) => value !== false && value !== null && value !== undefined)
    .map(([key, value]) => (value === true ? ` ${key}` : ` ${key}="${escape(value)}"`)).join('');
  return `<${name}${written}>${content}</${name}>`;
}

const px = (value) => `${value}px`;
const box = ([left, top, width, height]) => `left:${px(left)};top:${px(top)};width:${px(width)};height:${px(height)}`;

// A place in the description: ('controls', 2, 'caption') is "controls.2.caption".
const at = (...path) => path.join('.');

function control(entry, index, css) {
  const id = `control-${entry.control}`;
  // "Lösung" and "Weiter": the core gives cmdStart's caption.
  const caption = entry.name === 'cmdStart' ? null : at('controls', index, 'caption');
  css.push(`#${id}{${box(entry.rect)}}`);
  const common = { id, 'data-control': entry.control, hidden: !entry.visible };
  if (entry.kind === 'button') {
    return tag('button', {
      ...common, type: 'button', class: 'command', disabled: !entry.enabled, autofocus: entry.name === 'cmdStart', 'data-text': caption,
    }, escape(entry.caption));
  }
  if (entry.kind === 'check') {
    return tag('label', { ...common, class: 'check' },
      tag('input', { type: 'checkbox', 'data-control': entry.control }) + tag('span', { 'data-text': caption }, escape(entry.caption)));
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
    return tag('div', {
      class: 'dame', id: `dame-${i}`, role: 'img', 'aria-label': marker.name, 'aria-description': marker.place, 'data-aria-label': at('markers', i, 'name'),
    },
      tag('span'));
  }).join('');
  return tag('div', {
    class: 'board', id: 'board', tabindex: 0, role: 'grid', 'aria-label': description.boardName,
    'aria-description': description.boardDescription, 'aria-activedescendant': 'feld-0', 'data-aria-label': 'boardName',
    'data-aria-description': 'boardDescription',
  }, rows + tag('div', { class: 'cursor' })) + markers;
}

// The window's area: its controls in the focus order, the board, the markers.
export function windowArea(description, css) {
  css.push(`#window{width:${px(description.size[2])};height:${px(description.size[3])}}`);
  return description.controls.map((entry, index) => control(entry, index, css)).join('') + board(description, css);
}

export function infoArea(description, css) {
  const info = description.info;
  css.push(`#info-area{width:${px(info.size[2])};height:${px(info.size[3])}}`, `#info-picture{${box(info.image)}}`,
    `#info-text{${box(info.label)};color:${info.colour};font-size:${info.points}pt}`, `#info-ok{${box(info.ok)};font-size:${info.points}pt}`);
  return tag('img', { id: 'info-picture', src: 'info.png', alt: '', width: info.image[2], height: info.image[3] })
    + tag('div', { id: 'info-text', class: 'info-text' }, escape(info.lines.join('\n')))
    + tag('button', { id: 'info-ok', type: 'button', class: 'command', 'data-text': 'info.okCaption' }, escape(info.okCaption));
}

function menuItem(command, index) {
  const radio = command.tempo !== null || command.language !== null;
  const item = tag('button', {
    type: 'button', tabindex: -1, 'data-command': index, role: radio ? 'menuitemradio' : 'menuitem',
    'aria-checked': radio ? 'false' : null, lang: command.language,
    'aria-keyshortcuts': command.keyLabel ? (command.ctrl ? 'Control+' : '') + (command.shift ? 'Shift+' : '') + command.key : null,
  }, tag('span', { 'data-text': at('commands', index, 'text') }, escape(command.text))
    + (command.keyLabel ? tag('span', { class: 'key', 'data-text': at('commands', index, 'keyLabel') }, escape(command.keyLabel)) : ''));
  return (command.separatorBefore ? tag('hr', { role: 'separator' }) : '') + item;
}

// The context menu from the command table: the tempo's submenu first, then
// the commands, and the languages' submenu last, after a separator.
export function menus(description) {
  const items = (belongs) => description.commands.map((command, index) => (belongs(command) ? menuItem(command, index) : '')).join('');
  const inTempo = (command) => command.tempoMenu;
  const inLanguages = (command) => command.language !== null;
  const opener = (id, textName) => tag('button', {
    type: 'button', tabindex: -1, role: 'menuitem', 'aria-haspopup': 'menu', 'aria-expanded': 'false', 'aria-controls': id,
  }, tag('span', { 'data-text': textName }, escape(description[textName])) + tag('span', { class: 'key' }, '▸'));
  const submenuOf = (id, textName, belongs) => tag('div', {
    id, class: 'menu', role: 'menu', 'aria-label': description[textName], 'data-aria-label': textName, hidden: true,
  }, items(belongs));
  return tag('div', { id: 'menu', class: 'menu', role: 'menu', 'aria-label': description.caption, 'data-aria-label': 'caption', hidden: true },
    opener('tempo-menu', 'tempoMenuText') + items((command) => !inTempo(command) && !inLanguages(command))
    + tag('hr', { role: 'separator' }) + opener('language-menu', 'languageMenuText'))
    + submenuOf('tempo-menu', 'tempoMenuText', inTempo) + submenuOf('language-menu', 'languageMenuText', inLanguages);
}

// The Suchverlauf's parts that stay; what changes comes with each of its pages.
// The step controls, the position, the line the search is on, the reason and
// the last steps stay in view: the counters and the stack above them, and the
// pseudocode, scroll where the panel is short. The notices have the room of
// the longest one kept, so that none moves a control when it comes or goes.
export function historyBody(description) {
  const words = description.history;
  // An element whose text is the description's history.NAME.
  const worded = (name, tagName, attributes = {}, after = '') => tag(tagName, { ...attributes, 'data-text': `history.${name}`, 'data-after': after || null },
    escape(name.split('.').reduce((value, key) => value[key], words) + after));
  const button = (className, name, disabled = false) => worded(name, 'button', { type: 'button', class: `command ${className}`, disabled });
  const heading = (id, name) => worded(name, 'h3', { id });
  const room = (className, shown, names) => tag('div', { class: `history-notice-room ${className}-room` }, shown
    + names.map((name) => worded(name, 'span', { 'aria-hidden': 'true' })).join(''));
  const noticeRoom = room('history-notice', tag('p', { class: 'history-notice', hidden: true }), words.notices.map((_, i) => at('notices', i)));
  const doneRoom = room('history-done', tag('p', { class: 'history-done', role: 'status', 'aria-live': 'polite' }), ['logCopied', 'linkCopied']);
  const overview = tag('div', { class: 'history-overview', role: 'region', tabindex: 0, 'aria-labelledby': 'history-counters-title history-stack-title' },
    tag('div', { class: 'history-middle' },
      tag('table', { class: 'history-counters' }, worded('counters', 'caption', { id: 'history-counters-title' })
        + tag('thead', {}, tag('tr', {}, tag('td') + worded('runColumn', 'th', { scope: 'col' }) + worded('sinceNeuColumn', 'th', { scope: 'col' })))
        + tag('tbody'))
      + tag('canvas', { class: 'history-board', role: 'img', 'aria-label': words.smallBoard, width: 161, height: 161 }))
    + heading('history-stack-title', 'stack') + tag('ol', { class: 'history-stack', 'aria-labelledby': 'history-stack-title' }));
  return tag('p', { class: 'history-state' })
    + tag('div', { class: 'history-row' }, button('history-stepBack', 'stepBack') + button('history-stepForward', 'stepForward')
      + tag('label', {}, worded('stepField', 'span', {}, ' ')
        + tag('input', {
          class: 'history-step', type: 'text', value: '0', inputmode: 'numeric', maxlength: String(words.highestStep).length, autocomplete: 'off', spellcheck: 'false',
        }))
      + button('history-go', 'goButton'))
    + tag('div', { class: 'history-row' }, button('history-subStepBack', 'subStepBack') + button('history-subStepForward', 'subStepForward')
      + button('history-runEnd', 'runEnd'))
    + tag('input', {
      class: 'history-slider', type: 'range', min: 0, max: 1, step: 1, value: 0, 'aria-label': words.slider, 'data-aria-label': 'history.slider', hidden: true,
    })
    + tag('p', { class: 'history-position-line' }, worded('position', 'span', { class: 'history-position-name' }, ': ')
      + tag('span', { class: 'history-position' }))
    + noticeRoom + overview
    + heading('history-code-title', 'code')
    + tag('ol', { class: 'history-code', tabindex: 0, 'aria-labelledby': 'history-code-title' }, words.pseudocode.map((_, i) => worded(at('pseudocode', i), 'li')).join(''))
    + tag('div', { class: 'history-reason' }, heading('history-why-title', 'why') + tag('p', { class: 'history-why' }) + tag('p', { class: 'history-tried' }))
    + tag('div', { class: 'history-last', role: 'region', tabindex: 0, 'aria-labelledby': 'history-recent-title' }, heading('history-recent-title', 'recent')
      + tag('ol', { class: 'history-recent', 'aria-labelledby': 'history-recent-title' }))
    + tag('div', { class: 'history-row' }, button('history-copy', 'copyLog') + button('history-save', 'saveLog')
      + tag('label', { class: 'history-check' }, tag('input', { type: 'checkbox', class: 'history-subSteps' }) + worded('logWithSubSteps', 'span'))
      + button('history-picture', 'savePictureOfBoth') + button('history-link', 'copyLink', true))
    + doneRoom
    + tag('div', { class: 'history-heard visually-hidden', 'aria-live': 'polite' })
    + lessonBody(description);
}

// The choice of search: in the Suchverlauf's caption bar, whose room no other
// part needs, so that the Velmar pane keeps its fit; and in the textbook pane's first row.
export function searchChoice(description, className) {
  const words = description.lesson;
  return tag('span', { class: 'lesson-choice' }, tag('span', { id: `${className}-label`, 'data-text': 'lesson.searchLabel' }, escape(words.searchLabel))
    + tag('select', { class: className, 'aria-labelledby': `${className}-label` },
      words.searchNames.map((name, i) => tag('option', { value: i, 'data-text': at('lesson', 'searchNames', i) }, escape(name))).join('')));
}

// The textbook pane, shown instead of the rest of the Suchverlauf while a
// textbook search is chosen: its choice, where it stands, its controls, its
// board beside its tree, its pseudocode beside its stack, the reason beside
// the counters, the comparison and the exports. The line the search is on
// and the reason come before everything that may scroll out of view.
function lessonBody(description) {
  const history = description.history;
  const words = description.lesson;
  const worded = (place, tagName, attributes = {}, after = '') => tag(tagName, { ...attributes, 'data-text': place, 'data-after': after || null },
    escape(place.split('.').reduce((value, key) => value[key], description) + after));
  const button = (className, place, disabled = false) => worded(place, 'button', { type: 'button', class: `command ${className}`, disabled });
  const heading = (id, place) => worded(place, 'h3', { id });
  const notices = tag('div', { class: 'history-notice-room lesson-notice-room' }, tag('p', { class: 'lesson-notice', hidden: true })
    + history.notices.map((_, i) => worded(at('history', 'notices', i), 'span', { 'aria-hidden': 'true' })).join(''));
  const done = tag('div', { class: 'history-notice-room' }, tag('p', { class: 'lesson-done', role: 'status', 'aria-live': 'polite' })
    + ['history.logCopied', 'history.linkCopied'].map((place) => worded(place, 'span', { 'aria-hidden': 'true' })).join(''));
  const check = (className, place) => tag('label', { class: 'history-check' }, tag('input', { type: 'checkbox', class: className }) + worded(place, 'span'));
  const zoom = (className, place, caption) => tag('button', {
    type: 'button', class: `command lesson-zoom ${className}`, 'aria-label': textOf(description, place), title: textOf(description, place),
    'data-aria-label': place, 'data-title': place,
  }, caption);
  return tag('div', { class: 'lesson', hidden: true },
    tag('div', { class: 'history-row lesson-choice-row' }, searchChoice(description, 'lesson-search')
      + tag('label', {}, worded('lesson.sizeLabel', 'span', {}, ' ')
        + tag('input', { class: 'lesson-size', type: 'number', min: words.smallestSize, max: words.largestSize, step: 1, value: words.startSize }))
      + check('lesson-all', 'lesson.all'))
    + tag('p', { class: 'lesson-title' }) + tag('p', { class: 'lesson-state' }) + notices
    + tag('div', { class: 'history-row lesson-buttons' }, tag('button', { type: 'button', class: 'command lesson-solve' }, escape(words.solve))
      + button('lesson-stop', 'lesson.stop', true) + button('lesson-stepBack', 'history.stepBack') + button('lesson-subStepBack', 'history.subStepBack')
      + button('lesson-subStepForward', 'history.subStepForward') + button('lesson-stepForward', 'history.stepForward')
      + button('lesson-runEnd', 'history.runEnd'))
    + tag('div', { class: 'history-row lesson-step-row' }, tag('input', {
      class: 'lesson-slider', type: 'range', min: 0, max: 1, step: 1, value: 0, 'aria-label': history.slider, 'data-aria-label': 'history.slider',
    })
      + tag('label', {}, worded('history.stepField', 'span', {}, ' ') + tag('input', {
        class: 'lesson-step', type: 'text', value: '0', inputmode: 'numeric', maxlength: String(history.highestStep).length, autocomplete: 'off', spellcheck: 'false',
      }))
      + button('lesson-go', 'history.goButton')
      + tag('span', { class: 'lesson-position' }))
    + tag('div', { class: 'lesson-pictures' }, tag('canvas', { class: 'lesson-board', role: 'img', 'aria-label': words.board, width: 161, height: 161 })
      + tag('div', { class: 'lesson-tree-box' }, tag('canvas', {
        class: 'lesson-tree', tabindex: 0, role: 'img', 'aria-label': words.tree, 'data-aria-label': 'lesson.tree', 'aria-roledescription': words.tree,
      })
        + tag('div', { class: 'lesson-zooms' }, zoom('lesson-zoomOut', 'lesson.zoomOut', '−') + zoom('lesson-zoomIn', 'lesson.zoomIn', '+'))))
    + tag('div', { class: 'lesson-sources' },
      tag('div', { class: 'lesson-code-box' }, heading('lesson-code-title', 'history.code')
        + tag('ol', { class: 'lesson-code', tabindex: 0, 'aria-labelledby': 'lesson-code-title' }))
      + tag('div', { class: 'lesson-stack-box' }, heading('lesson-stack-title', 'lesson.stackLabel')
        + tag('ol', { class: 'lesson-stack', tabindex: 0, 'aria-labelledby': 'lesson-stack-title' })))
    + tag('div', { class: 'lesson-sources' },
      tag('div', { class: 'lesson-reason' }, heading('lesson-why-title', 'history.why') + tag('p', { class: 'lesson-why' }))
      + tag('table', { class: 'lesson-counters' }, worded('history.counters', 'caption') + tag('tbody')))
    + tag('table', { class: 'lesson-comparison' }, worded('lesson.comparisonLabel', 'caption') + tag('thead'))
    + tag('div', { class: 'history-row' }, button('lesson-copy', 'history.copyLog') + button('lesson-save', 'history.saveLog')
      + check('lesson-subSteps', 'history.logWithSubSteps'))
    + tag('div', { class: 'history-row' }, button('lesson-gif', 'lesson.saveGif') + check('lesson-gifTree', 'lesson.gifWithTree')
      + button('lesson-svg', 'lesson.saveTree') + button('lesson-link', 'history.copyLink'))
    + done
    + tag('div', { class: 'lesson-heard visually-hidden', 'aria-live': 'polite' }));
}

const textOf = (description, place) => place.split('.').reduce((value, key) => value[key], description);

export { escape };

'use strict';
// The page around the game's core: it builds the window from the core's
// description, draws what the core tells it, and queues the player's input.
// The core takes that input at once when it is idle, and otherwise at its
// next event processing: the page never calls into the core while a call waits.
(function () {
  const kLongPressMs = 600;
  const kLongPressSlack = 10;  // pixels a finger may wander during a long press
  const kCaptionBar = 22;
  const kSmallestFontPx = 7;
  const kGap = 8;
  const kHelpWidth = { least: 240, most: 420 };
  const kHelpLeastHeight = 160;
  const kSmallestUsableScale = 0.5;  // below it the window's buttons are too small to hit

  const byId = (id) => document.getElementById(id);
  const desktop = byId('desktop');
  const windowArea = byId('window');
  const menu = byId('menu');
  const help = byId('help');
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
  let statusLine = null;
  let checkBox = null;
  let board = null;
  let cursorFrame = null;
  let infoOk = null;

  // Input --------------------------------------------------------------------

  // An input goes to the core as one number: value * inputKindCount + kind.
  const kindOf = (packed) => packed % description.inputKindCount;
  const isDialogInput = (packed) => kindOf(packed) === Input.infoOk || kindOf(packed) === Input.infoDoubleClick;

  function post(kind, value) {
    if (ended) {
      return;
    }
    // Only the latest position of the mouse matters.
    if (kind === Input.feldMove && queue.length > 0 && kindOf(queue[queue.length - 1]) === Input.feldMove) {
      queue.pop();
    }
    queue.push(value * description.inputKindCount + kind);
    if (!inCore) {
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

  const page = {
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
        shrinkToFit(statusLine);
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
      byId('ended').hidden = false;
      window.close();  // a window that a script opened closes; any other stays, saying the game has ended
    },
    showHelp() {
      openHelp();
    },
  };

  const controlNamed = (name) => description.controls.find((c) => c.name === name).control;
  const startControl = () => controlNamed('cmdStart');
  const stopControl = () => controlNamed('cmdStop');
  const checkControl = () => controlNamed('cmdCheck');

  // Fonts off Windows run wider than the one the layout was made for: a smaller text reads better than a cut one.
  function shrinkToFit(element) {
    element.style.fontSize = '';
    let size = parseFloat(getComputedStyle(element).fontSize);
    while (element.scrollWidth > element.clientWidth && size > kSmallestFontPx) {
      size -= 0.5;
      element.style.fontSize = size + 'px';
    }
  }

  // Building the window ------------------------------------------------------

  function place(element, [left, top, width, height]) {
    Object.assign(element.style, { left: left + 'px', top: top + 'px', width: width + 'px', height: height + 'px' });
    return element;
  }

  function make(tag, className, parent) {
    const element = document.createElement(tag);
    if (className) {
      element.className = className;
    }
    parent.appendChild(element);
    return element;
  }

  function buildControl(control) {
    let element;
    if (control.kind === 'button') {
      element = make('button', 'command', windowArea);
      element.type = 'button';
      element.textContent = control.caption;
      element.disabled = !control.enabled;
      element.addEventListener('click', () => post(Input.click, control.control));
    } else if (control.kind === 'check') {
      element = make('label', 'check', windowArea);
      checkBox = make('input', '', element);
      checkBox.type = 'checkbox';
      make('span', '', element).textContent = control.caption;
      checkBox.addEventListener('click', () => post(Input.click, control.control));
    } else {
      element = make('div', 'status', windowArea);
      element.setAttribute('role', 'status');
      element.setAttribute('aria-live', 'polite');
      statusLine = element;
    }
    element.hidden = !control.visible;
    place(element, control.rect);
    controls.set(control.control, control.kind === 'check' ? checkBox : element);
    return element;
  }

  function buildBoard() {
    board = place(make('div', 'board', windowArea), description.board);
    board.tabIndex = 0;
    board.setAttribute('role', 'grid');
    board.setAttribute('aria-label', description.boardName);
    board.setAttribute('aria-description', description.boardDescription);
    const [boardLeft, boardTop] = description.board;
    let row = null;
    description.squares.forEach(([left, top, width, height], i) => {
      if (i % description.boardSize === 0) {
        row = make('div', 'row', board);
        row.setAttribute('role', 'row');
      }
      const feld = place(make('div', 'feld', row), [left - boardLeft, top - boardTop, width, height]);
      feld.id = 'feld-' + i;
      feld.dataset.feld = String(i);
      feld.setAttribute('role', 'gridcell');
      squares.push(feld);
    });
    cursorFrame = make('div', 'cursor', board);
    for (const marker of description.markers) {
      const dame = place(make('div', 'dame', windowArea), marker.rect);
      dame.setAttribute('role', 'img');
      dame.setAttribute('aria-label', marker.name);
      dame.setAttribute('aria-description', marker.place);
      const disc = make('span', '', dame);
      Object.assign(disc.style, { width: marker.disc + 'px', height: marker.disc + 'px', backgroundColor: marker.fill });
      markers.push(dame);
    }
  }

  function buildInfo() {
    const layout = description.info;
    byId('info-title').textContent = layout.caption;
    const area = byId('info-area');
    place(area, layout.size).style.position = 'relative';
    const picture = place(make('img', '', area), layout.image);
    picture.src = 'info.png';
    picture.alt = '';
    const text = place(make('div', 'info-text', area), layout.label);
    text.textContent = layout.lines.join('\n');
    Object.assign(text.style, { color: layout.colour, fontSize: layout.points + 'pt' });
    text.addEventListener('dblclick', () => post(Input.infoDoubleClick, 0));
    // A click anywhere else leaves the focus on "OK".
    infoBackdrop.addEventListener('mousedown', (event) => {
      if (event.target !== infoOk) {
        event.preventDefault();
      }
    });
    infoOk = place(make('button', 'command', area), layout.ok);
    infoOk.type = 'button';
    infoOk.textContent = layout.okCaption;
    infoOk.style.fontSize = layout.points + 'pt';
    infoOk.addEventListener('click', () => post(Input.infoOk, 0));
  }

  function build() {
    document.title = description.caption;
    byId('caption-text').textContent = description.caption;
    place(windowArea, description.size).style.position = 'relative';
    description.controls.forEach(buildControl);
    buildBoard();
    buildInfo();
    byId('help-title').textContent = description.helpTitle;
    byId('help-text').innerHTML = description.help;
  }

  // The window keeps its layout and is scaled as a whole to fit a small screen.
  // The help, while it is open, lies beside the window, or below it on a narrow
  // screen, so that the window stays usable; where either would leave the window
  // too small, the help is a modal dialog over it.
  function fit() {
    const [, , width, height] = description.size;
    const outerWidth = width + 2;
    const outerHeight = height + kCaptionBar + 2;
    const room = [window.innerWidth, window.innerHeight];
    const beside = Math.min(1, (room[0] - kHelpWidth.least - 3 * kGap) / outerWidth, (room[1] - 2 * kGap) / outerHeight);
    const below = Math.min(1, (room[0] - 2 * kGap) / outerWidth, (room[1] - kHelpLeastHeight - 3 * kGap) / outerHeight);
    const arrangement = help.hidden ? 'alone' : beside >= kSmallestUsableScale ? 'beside'
      : below >= kSmallestUsableScale ? 'below' : 'over';
    scale = { beside, below }[arrangement] ?? Math.min(1, room[0] / outerWidth, room[1] / outerHeight);
    const [windowWidth, windowHeight] = [outerWidth * scale, outerHeight * scale];
    let left = Math.max(0, (room[0] - windowWidth) / 2);
    let top = Math.max(0, Math.min(24, (room[1] - windowHeight) / 2));
    if (arrangement === 'beside') {
      const helpWidth = Math.min(kHelpWidth.most, room[0] - windowWidth - 3 * kGap);
      left = Math.max(kGap, (room[0] - windowWidth - kGap - helpWidth) / 2);
      placeHelp(left + windowWidth + kGap, top, helpWidth, room[1] - top - kGap);
    } else if (arrangement === 'below') {
      top = kGap;
      const helpWidth = Math.min(room[0] - 2 * kGap, Math.max(windowWidth, kHelpWidth.most));
      const helpTop = top + windowHeight + kGap;
      placeHelp((room[0] - helpWidth) / 2, helpTop, helpWidth, room[1] - helpTop - kGap);
    } else if (arrangement === 'over') {
      const helpWidth = Math.min(kHelpWidth.most, room[0] - 2 * kGap);
      placeHelp((room[0] - helpWidth) / 2, kGap, helpWidth, room[1] - 2 * kGap);
    }
    showHelpModal(arrangement === 'over');
    desktop.style.transform = `scale(${scale})`;
    desktop.style.left = left + 'px';
    desktop.style.top = top + 'px';
    const [, , infoWidth, infoHeight] = description.info.size;
    info.style.transform = `scale(${scale})`;
    info.style.left = Math.max(0, (room[0] - (infoWidth + 2) * scale) / 2) + 'px';
    info.style.top = Math.max(0, (room[1] - (infoHeight + kCaptionBar + 2) * scale) / 2) + 'px';
  }

  function placeHelp(left, top, width, height) {
    Object.assign(help.style, { left: left + 'px', top: top + 'px', width: width + 'px', maxHeight: height + 'px' });
  }

  // The window takes no input while the help lies over it.
  function showHelpModal(modal) {
    helpBackdrop.hidden = !modal;
    help.setAttribute('aria-modal', String(modal));
    desktop.inert = modal;
    if (modal && !help.contains(document.activeElement)) {
      help.focus();
    }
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
    showHelpModal(false);
    if (!ended) {
      fit();
    }
    if (focusInHelp && helpOpener?.isConnected && !ended) {
      helpOpener.focus();
    }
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
        openMenu(event.clientX, event.clientY, event.button !== 2 && event.clientX === 0);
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

  function menuItem(command, index, parent) {
    if (command.separatorBefore) {
      make('hr', '', parent).setAttribute('role', 'separator');
    }
    const item = make('button', '', parent);
    item.type = 'button';
    item.tabIndex = -1;
    item.dataset.command = String(index);
    item.setAttribute('role', command.tempo === null ? 'menuitem' : 'menuitemradio');
    make('span', '', item).textContent = command.text;
    if (command.keyLabel) {
      make('span', 'key', item).textContent = command.keyLabel;
      item.setAttribute('aria-keyshortcuts', (command.ctrl ? 'Control+' : '') + (command.shift ? 'Shift+' : '') + command.key);
    }
    item.addEventListener('click', () => {
      if (item.getAttribute('aria-disabled') !== 'true') {
        closeMenu();
        post(Input.command, index);
      }
    });
    return item;
  }

  function buildMenu() {
    menu.setAttribute('aria-label', description.productName);
    const tempoItem = make('button', '', menu);
    tempoItem.type = 'button';
    tempoItem.tabIndex = -1;
    tempoItem.setAttribute('role', 'menuitem');
    tempoItem.setAttribute('aria-haspopup', 'menu');
    tempoItem.setAttribute('aria-expanded', 'false');
    make('span', '', tempoItem).textContent = description.tempoMenuText;
    make('span', 'key', tempoItem).textContent = '▸';
    const tempoMenu = make('div', 'menu', document.body);
    tempoMenu.id = 'tempo-menu';
    tempoMenu.setAttribute('role', 'menu');
    tempoMenu.setAttribute('aria-label', description.tempoMenuText);
    tempoMenu.hidden = true;
    description.commands.forEach((command, index) => menuItem(command, index, command.tempoMenu ? tempoMenu : menu));
    const openTempo = () => {
      tempoMenu.hidden = false;
      placeSubmenu(tempoMenu, tempoItem);
      tempoItem.setAttribute('aria-expanded', 'true');
    };
    tempoItem.addEventListener('click', () => {
      openTempo();
      tempoMenu.querySelector('button').focus();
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
    // The table's keys belong to the main window; in the help, Escape closes it.
    if (help.contains(event.target) || !helpBackdrop.hidden) {
      if (key === 'escape') {
        event.preventDefault();
        closeHelp();
      }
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

  async function start() {
    const options = { page };
    if (location.protocol === 'file:') {
      // A page opened as a file may not fetch: the program comes as a script.
      await loadScript('velmar-wasm.js');
      options.wasmBinary = Uint8Array.from(atob(window.velmarWasmBase64), (c) => c.charCodeAt(0));
    }
    core = await createVelmar(options);
    const tempoName = new URLSearchParams(location.search).get('tempo') || '';
    game = core.ccall('velmar_create', 'number', ['string'], [tempoName.toLowerCase()]);
    description = JSON.parse(core.ccall('velmar_describe', 'string', ['number'], [game]));
    Input = description.inputKinds;
    build();
    buildMenu();
    core.ccall('velmar_load', null, ['number'], [game]);
    listenToTheBoard();
    listenForTheMenu();
    document.addEventListener('keydown', onKey);
    byId('help-close').addEventListener('click', closeHelp);
    help.tabIndex = -1;
    window.addEventListener('resize', () => { fit(); closeMenu(); });
    desktop.hidden = false;
    fit();
    shrinkToFit(windowArea.querySelector('label.check'));  // only a shown element has a width
    controls.get(description.controls[0].control).focus();  // the first of the focus order
    document.body.dataset.ready = 'true';
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').catch((error) => console.warn('Velmar offline:', error));
    }
  }

  start().catch((error) => {
    console.error(error);
    document.body.dataset.ready = 'failed';
  });
})();

// The context menu, built from the command table: its items, its place, its keys.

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

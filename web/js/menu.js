// The context menu, built from the command table: its items, its submenus
// (the tempo's and the languages'), its place, its keys.

let menuOpener = null;

const submenuOpeners = () => [...menu.querySelectorAll('[aria-haspopup]')];
const submenuOf = (opener) => byId(opener.getAttribute('aria-controls'));
const submenus = () => submenuOpeners().map(submenuOf);
const openSubmenu = () => submenus().find((submenu) => !submenu.hidden) ?? null;
const inMenus = (target) => menu.contains(target) || submenus().some((submenu) => submenu.contains(target));

function takeOverMenu() {
  for (const item of document.querySelectorAll('[data-command]')) {
    item.addEventListener('click', () => {
      if (item.getAttribute('aria-disabled') !== 'true') {
        closeMenu();
        post(Input.command, Number(item.dataset.command));
      }
    });
  }
  for (const opener of submenuOpeners()) {
    opener.addEventListener('click', () => {
      showSubmenu(opener);
      submenuOf(opener).querySelector('button').focus();
    });
    opener.addEventListener('pointerenter', () => showSubmenu(opener));
  }
  for (const item of menu.querySelectorAll('[data-command]')) {
    item.addEventListener('pointerenter', () => closeSubmenus());
  }
}

function showSubmenu(opener) {
  closeSubmenus(opener);
  submenuOf(opener).hidden = false;
  placeSubmenu(submenuOf(opener), opener);
  opener.setAttribute('aria-expanded', 'true');
}

function closeSubmenus(except = null) {
  for (const opener of submenuOpeners()) {
    if (opener !== except) {
      submenuOf(opener).hidden = true;
      opener.setAttribute('aria-expanded', 'false');
    }
  }
}

function refreshMenu() {
  for (const item of document.querySelectorAll('[data-command]')) {
    const index = Number(item.dataset.command);
    const command = description.commands[index];
    item.setAttribute('aria-disabled', commandsEnabled[index] === '1' ? 'false' : 'true');
    if (command.tempo !== null) {
      item.setAttribute('aria-checked', command.tempo === tempo ? 'true' : 'false');
    } else if (command.language !== null) {
      item.setAttribute('aria-checked', command.language === description.language ? 'true' : 'false');
    }
  }
}

// The menu opens at the pointer, moved just enough that a submenu fits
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
  const sizes = submenus().map(layoutSize);
  const subWidth = Math.max(...sizes.map(([width]) => width));
  const subHeight = Math.max(...sizes.map(([, height]) => height));
  menuScale = Math.min(1, window.innerWidth / (menuWidth + subWidth), window.innerHeight / Math.max(menuHeight, subHeight));
  for (const element of [menu, ...submenus()]) {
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
  const focusInMenu = inMenus(document.activeElement);
  menu.hidden = true;
  closeSubmenus();
  if (menuOpener && menuOpener.isConnected && focusInMenu) {
    menuOpener.focus();
  }
}

// Back from a submenu to the item that opened it.
function leaveSubmenu(submenu) {
  const opener = submenuOpeners().find((item) => submenuOf(item) === submenu);
  closeSubmenus();
  opener.focus();
}

function menuKey(event) {
  const open = openSubmenu() ?? menu;
  const items = [...open.querySelectorAll(':scope > button')];
  const at = items.indexOf(document.activeElement);
  const key = event.key;
  if (key === 'Escape') {
    open === menu ? closeMenu() : leaveSubmenu(open);
  } else if (key === 'ArrowDown' || key === 'ArrowUp') {
    const step = key === 'ArrowDown' ? 1 : -1;
    items[(at + step + items.length) % items.length].focus();
  } else if (key === 'ArrowRight' && open === menu && items[at]?.hasAttribute('aria-haspopup')) {
    items[at].click();
  } else if (key === 'ArrowLeft' && open !== menu) {
    leaveSubmenu(open);
  } else {
    return;
  }
  event.preventDefault();
}

// The window's layout: where the window and the panels' column lie on the
// screen, and at what scale.

const kGap = 8;
const kPanelWidth = { least: 240, comfortable: 300, most: 720 };
const kPanelLeastHeight = 160;
const kPanelComfortableHeight = 200;  // below the window, less than it is no better than a narrow column beside it
const kSmallestUsableScale = 0.5;  // below it the window's buttons are too small to hit
let scale = 1;

// The window keeps its layout and is scaled as a whole to fit a small screen.
// The panels, the help and the Suchverlauf, while either is open, lie in one
// column beside the window, or below it where the column beside would be too
// narrow for their words, so that the window stays usable; both open share
// the column, each scrolling. Where either place would leave the window too
// small, the column is a modal dialog over it.
function fit() {
  const [, , width, height] = description.size;
  const outerWidth = width + 2;
  const outerHeight = height + description.captionBar + 2;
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
    // The window stays where it stands alone while the column fits comfortably beside it there.
    const besideAlone = room[0] - left - windowWidth - 2 * kGap;
    const staysPut = scale === 1 && besideAlone >= kPanelWidth.comfortable;
    const sideWidth = Math.min(kPanelWidth.most, staysPut ? besideAlone : room[0] - windowWidth - 3 * kGap);
    if (!staysPut) {
      left = Math.max(kGap, (room[0] - windowWidth - kGap - sideWidth) / 2);
    }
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
  info.style.top = Math.max(0, (room[1] - (infoHeight + description.captionBar + 2) * scale) / 2) + 'px';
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

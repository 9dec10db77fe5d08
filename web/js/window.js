// Taking over the window: the elements the build wrote, found and listened to.

const kSmallestFontPx = 7;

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

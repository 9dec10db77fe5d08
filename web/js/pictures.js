// The picture of both windows, as a PNG: the window as it stands and the
// Suchverlauf beside it.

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
  let y = description.captionBar + pad;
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
      context.fillRect(left, topOfPanel, width, description.captionBar);
      context.textBaseline = 'middle';
      context.textAlign = 'left';
      context.font = fonts.bold;
      context.fillStyle = '#FFFFFF';
      context.fillText(description.history.title, left + 4, topOfPanel + description.captionBar / 2);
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

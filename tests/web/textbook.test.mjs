// The Suchverlauf's textbook searches on the page: chosen in the panel or by
// a link, stepped by buttons, keys and the tree, played at the tempo, with
// the comparison of the searches, and exported as log, GIF, SVG and link.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { kWaitMs, markerSquares, rectOf, status, useBrowser } from './lib.mjs';

const session = useBrowser();
let page;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const text = (selector) => page.$eval(selector, (e) => e.textContent);
const paneShown = () => page.$eval('#history .lesson', (e) => !e.hidden && e.getBoundingClientRect().height > 0);
const position = () => text('.lesson-position');
const title = () => text('.lesson-title');
const notice = () => page.$eval('.lesson-notice', (e) => (e.hidden ? '' : e.textContent));
const litLine = () => page.$eval('.lesson-code', (list) => list.querySelector('[aria-current]')?.textContent ?? '');
const press = (caption) => page.click(`xpath/.//*[@id="history"]//div[contains(concat(" ", @class, " "), " lesson ")]//button[normalize-space(.)="${caption}"]`);
const enabled = (selector) => page.$eval(selector, (e) => !e.disabled);
const counters = () => page.$$eval('.lesson-counters tbody tr', (rows) => Object.fromEntries(rows.map((row) => [row.cells[0].textContent, row.cells[1].textContent])));
// "Schritt 40 von 113": the run's last step.
const lastStep = async () => Number((await text('.lesson-state')).match(/von ([\d.]+)/)[1].replace(/\./g, ''));

async function waitForPosition(expected) {
  await page.waitForFunction((wanted) => document.querySelector('.lesson-position').textContent === wanted,
    { timeout: kWaitMs, polling: 20 }, expected);
}

async function waitForTitle(expected) {
  await page.waitForFunction((wanted) => document.querySelector('.lesson-title').textContent === wanted,
    { timeout: kWaitMs, polling: 20 }, expected);
}

// The choice as a player makes it, in the pane's own controls.
async function choose({ search, n, all }) {
  if (search !== undefined) {
    const select = (await paneShown()) ? '.lesson-search' : '.history-search';
    await page.select(select, String(search));
  }
  if (n !== undefined) {
    const field = await page.$('.lesson-size');
    await field.click({ clickCount: 3 });
    await page.keyboard.type(String(n));
    await page.keyboard.press('Tab');
  }
  if (all !== undefined && all !== await page.$eval('.lesson-all', (e) => e.checked)) {
    await page.click('.lesson-all');
  }
}

const kRows = 1;
const kForwardChecking = 2;

describe('choosing a search', () => {
  test('the Suchverlauf offers the searches; a textbook search shows its pane at step 0, N and the goal make new runs, Velmars Suche gives the Velmar pane back; the game stays as it was', async () => {
    page = await session.open('?verlauf', { viewport: { width: 1366, height: 768 } });
    const window = await rectOf(page, '#desktop');
    const rows = await page.$$eval('#history-body > .history-row', (all) => all.length);
    const options = await page.$$eval('.history-search option', (all) => all.map((o) => o.textContent));
    assert.deepEqual(options, ['Velmars Suche', 'Eine Dame je Zeile', 'Mit Vorausschau']);

    await choose({ search: kRows });
    await waitForTitle('Eine Dame je Zeile, 8 × 8, die erste Lösung');
    assert.equal(await paneShown(), true);
    assert.equal(await position(), 'Schritt 0');
    assert.equal(await page.$eval('.history-state', (e) => e.getBoundingClientRect().height), 0, 'the Velmar pane is hidden');
    assert.equal(await page.$eval('.lesson-search', (e) => e.value), String(kRows));
    assert.equal(await page.$eval('.history-search', (e) => e.checkVisibility()), false, 'the pane has its own choice');
    const [bar, close] = [await rectOf(page, '#history > .caption-bar'), await rectOf(page, '#history-close')];
    assert.ok(bar.right - close.right < 10, 'the close box stays at the right');

    await choose({ n: 5, all: true });
    await waitForTitle('Eine Dame je Zeile, 5 × 5, alle Lösungen');
    await choose({ search: kForwardChecking });
    await waitForTitle('Mit Vorausschau, 5 × 5, alle Lösungen');
    assert.equal(await position(), 'Schritt 0');

    await choose({ search: 0 });
    await page.waitForFunction(() => document.querySelector('#history .lesson').hidden, { timeout: kWaitMs });
    assert.equal(await text('.history-state'), 'Noch kein Suchlauf seit dem Start oder "Neu".');
    assert.equal(await page.$$eval('#history-body > .history-row', (all) => all.length), rows);
    assert.equal(await status(page), '');
    assert.deepEqual(await markerSquares(page), Array(8).fill('-'));
    assert.deepEqual(await rectOf(page, '#desktop'), window, 'the window stays put');
  });
});

describe('the choice in the Velmar pane', () => {
  const cases = [[1366, 768, 'de'], [1920, 1080, 'de'], [600, 800, 'de'], [1366, 768, 'en'], [600, 800, 'en']];
  for (const [width, height, language] of cases) {
    test(`at ${width}x${height} in ${language} it lies in the caption bar beside the close box, and the pane's first row stays where it was`, async () => {
      page = await session.open(`?verlauf&sprache=${language}`, { viewport: { width, height } });
      const bar = await rectOf(page, '#history > .caption-bar');
      const choice = await rectOf(page, '.history-search');
      const close = await rectOf(page, '#history-close');
      const title = await rectOf(page, '#history-title');
      assert.ok(choice.top >= bar.top && choice.bottom <= bar.bottom, JSON.stringify({ bar, choice }));
      assert.ok(choice.left >= title.right && choice.right <= close.left, JSON.stringify({ title, choice, close }));
      assert.ok((await rectOf(page, '.history-state')).top >= bar.bottom);
    });
  }
});

describe('stepping', () => {
  test('the buttons and E, Umschalt+E, Punkt and Komma step and take Teilschritte; the line, the reason, the counters and the stack follow; the game\'s board stays empty', async () => {
    page = await session.open('?suche=zeilen&n=4', { viewport: { width: 1366, height: 768 } });
    await waitForTitle('Eine Dame je Zeile, 4 × 4, die erste Lösung');
    assert.equal(await position(), 'Schritt 0');
    assert.equal(await text('.lesson-solve'), 'Lösung');
    assert.equal(await enabled('.lesson-stop'), false);
    assert.deepEqual(await page.$$eval('.lesson-stack li', (all) => all.length), 0);

    await press('Schritt vor');
    await waitForPosition('Schritt 1');
    assert.equal(await text('.lesson-solve'), 'Weiter');
    assert.equal((await counters())['Damen gesetzt'], '1');
    assert.deepEqual(await page.$$eval('.lesson-stack li', (all) => all.length), 1);
    await press('Teilschritt vor');
    await page.waitForFunction(() => /^Schritt 1, Teilschritt 1 von \d+$/.test(document.querySelector('.lesson-position').textContent), { timeout: kWaitMs });
    assert.notEqual(await litLine(), '', 'a Teilschritt lights its line');
    assert.notEqual(await text('.lesson-why'), '');
    await press('Teilschritt zurück');
    await waitForPosition('Schritt 1');

    // The keys, from a button of the pane.
    await page.focus('.lesson-stepForward');
    const keys = [['e', 'Schritt 2'], ['e', 'Schritt 3'], ['Shift+E', 'Schritt 2'], ['.', /^Schritt 2, Teilschritt 1 von/],
      ['.', /^Schritt 2, Teilschritt 2 von/], [',', /^Schritt 2, Teilschritt 1 von/]];
    for (const [key, expected] of keys) {
      if (key === 'Shift+E') {
        await page.keyboard.down('Shift');
        await page.keyboard.press('E');
        await page.keyboard.up('Shift');
      } else {
        await page.keyboard.press(key);
      }
      if (typeof expected === 'string') {
        await waitForPosition(expected);
      } else {
        await page.waitForFunction((source) => new RegExp(source).test(document.querySelector('.lesson-position').textContent),
          { timeout: kWaitMs, polling: 20 }, expected.source);
      }
    }
    await press('Ende des Laufs');
    await waitForPosition('Ende des Laufs');
    assert.equal(await enabled('.lesson-solve'), false, 'nothing left to play');
    assert.equal(await page.$eval('.lesson-slider', (e) => e.value === e.max), true);
    assert.equal(await page.$eval('.lesson-step', (e) => e.value), 'Ende');

    // The step field and the slider.
    const field = await page.$('.lesson-step');
    await field.click({ clickCount: 3 });
    await page.keyboard.type('3');
    await page.keyboard.press('Enter');
    await waitForPosition('Schritt 3');
    assert.equal(await page.$eval('.lesson-slider', (e) => e.value), '3');
    // The slider's ends: step 0 and the run's end.
    const slider = await rectOf(page, '.lesson-slider');
    const middle = (slider.top + slider.bottom) / 2;
    await page.mouse.click(slider.right - 2, middle);
    await waitForPosition('Ende des Laufs');
    await page.mouse.click(slider.left + 2, middle);
    await waitForPosition('Schritt 0');
    assert.equal(await status(page), '');
    assert.deepEqual(await markerSquares(page), Array(8).fill('-'));
  });

  test('Lösung plays the run at the tempo to its end; Stop stops it where it stands and Weiter goes on from there', async () => {
    page = await session.open('?tempo=mittel&suche=zeilen&n=6&alle', { viewport: { width: 1366, height: 768 } });
    await waitForTitle('Eine Dame je Zeile, 6 × 6, alle Lösungen');
    await press('Lösung');
    await page.waitForFunction(() => /^Schritt [1-9]/.test(document.querySelector('.lesson-position').textContent), { timeout: kWaitMs, polling: 20 });
    assert.equal(await enabled('.lesson-stop'), true);
    assert.equal(await enabled('.lesson-solve'), false);
    await press('Stop');
    await page.waitForFunction(() => document.querySelector('.lesson-stop').disabled, { timeout: kWaitMs, polling: 20 });
    const stopped = await position();
    await sleep(300);
    assert.equal(await position(), stopped, 'it stands still');
    assert.equal(await text('.lesson-solve'), 'Weiter');
    await page.keyboard.press('+');  // the game's tempo: Schnell
    await page.keyboard.press('+');  // Sofort
    await press('Weiter');
    await waitForPosition('Ende des Laufs');
    assert.equal(await enabled('.lesson-stop'), false);
    assert.equal((await counters())['Lösungen gefunden'], '4');
  });
});

// The tree's pixels of a colour: the middle of each run of them along the rows, in the canvas's own pixels.
const treePixels = (css) => page.$eval('.lesson-tree', (canvas, wanted) => {
  const context = canvas.getContext('2d');
  const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
  const [r, g, b] = [1, 3, 5].map((i) => parseInt(wanted.slice(i, i + 2), 16));
  const ratio = canvas.width / canvas.clientWidth;
  const found = [];
  for (let i = 0; i < data.length; i += 4) {
    if (data[i] === r && data[i + 1] === g && data[i + 2] === b) {
      const pixel = i / 4;
      found.push([(pixel % canvas.width) / ratio, Math.floor(pixel / canvas.width) / ratio]);
    }
  }
  return found;
}, css);

async function waitForWholeTree() {
  await page.waitForFunction(() => document.querySelector('.lesson-tree').dataset.complete === 'true', { timeout: kWaitMs, polling: 20 });
}

describe('the tree', () => {
  test('a click on a solution\'s disc goes to its step; the arrow keys walk the tree, its words follow for a screen reader', async () => {
    page = await session.open('?suche=zeilen&n=4&alle&schritt=ende', { viewport: { width: 1366, height: 768 } });
    await waitForPosition('Ende des Laufs');
    await waitForWholeTree();
    const green = await treePixels('#00B000');
    assert.ok(green.length > 0, 'the solutions are marked');
    const [x, y] = green[Math.floor(green.length / 2)];
    const box = await rectOf(page, '.lesson-tree');
    await page.mouse.click(box.left + x, box.top + y);
    await page.waitForFunction(() => /^Schritt \d+$/.test(document.querySelector('.lesson-position').textContent), { timeout: kWaitMs, polling: 20 });
    const queens = await page.$eval('.lesson-board', (e) => e.getAttribute('aria-label').match(/Dame/g)?.length ?? 0);
    assert.equal(queens, 4, 'a solution\'s step has four queens');

    await page.focus('.lesson-step');
    const field = await page.$('.lesson-step');
    await field.click({ clickCount: 3 });
    await page.keyboard.type('0');
    await page.keyboard.press('Enter');
    await waitForPosition('Schritt 0');
    await page.focus('.lesson-tree');
    const words = () => page.$eval('.lesson-tree', (e) => e.getAttribute('aria-description'));
    assert.equal(await page.$eval('.lesson-tree', (e) => e.getAttribute('aria-label')), 'Suchbaum');
    const atRoot = await words();
    await page.keyboard.press('ArrowDown');
    await waitForPosition('Schritt 1');
    assert.notEqual(await words(), atRoot);
    await page.keyboard.press('ArrowDown');
    await waitForPosition('Schritt 2');
    await page.keyboard.press('ArrowRight');
    await page.waitForFunction(() => document.querySelector('.lesson-position').textContent !== 'Schritt 2', { timeout: kWaitMs, polling: 20 });
    const sibling = await position();
    await page.keyboard.press('ArrowLeft');
    await waitForPosition('Schritt 2');
    await page.keyboard.press('ArrowRight');
    await waitForPosition(sibling);
    await page.keyboard.press('ArrowUp');
    await waitForPosition('Schritt 1');
    await page.keyboard.press('ArrowUp');
    await waitForPosition('Schritt 0');
    assert.equal(await words(), atRoot);
  });

  test('at N = 12 the zoom buttons and keys change what the tree shows, and the tree is drawn whole in the end', async () => {
    page = await session.open('?suche=zeilen&n=12&schritt=200', { viewport: { width: 1366, height: 768 } });
    await waitForPosition('Schritt 200');
    await waitForWholeTree();
    const picture = () => page.$eval('.lesson-tree', (canvas) => canvas.toDataURL());
    const before = await picture();
    await page.click('.lesson-zoomOut');
    await page.waitForFunction((old) => document.querySelector('.lesson-tree').toDataURL() !== old, { timeout: kWaitMs, polling: 50 }, before);
    await waitForWholeTree();
    const zoomedOut = await picture();
    await page.focus('.lesson-tree');
    await page.keyboard.press('+');
    await page.waitForFunction((old) => document.querySelector('.lesson-tree').toDataURL() !== old, { timeout: kWaitMs, polling: 50 }, zoomedOut);
    await waitForWholeTree();
    assert.equal(await picture(), before, 'zoomed in again, as it was');
    assert.equal(await position(), 'Schritt 200', 'zooming leaves the step');

    // The wheel scrolls it sideways, off the current node; Pos1 has it follow the node again.
    const box = await rectOf(page, '.lesson-tree');
    await page.mouse.move((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    await page.mouse.wheel({ deltaY: 120 });
    await page.waitForFunction((old) => document.querySelector('.lesson-tree').toDataURL() !== old, { timeout: kWaitMs, polling: 50 }, before);
    await waitForWholeTree();
    assert.equal(await page.evaluate(() => scrollY), 0, 'the page does not scroll');
    await page.keyboard.press('Home');
    await page.waitForFunction((old) => document.querySelector('.lesson-tree').toDataURL() === old, { timeout: kWaitMs, polling: 50 }, before);
    assert.equal(await position(), 'Schritt 200');
  });
});

describe('in another language', () => {
  test('switched by the link beside the window, the pane speaks English at the same moment: its captions, its search names, its view', async () => {
    page = await session.open('?suche=zeilen&n=5&schritt=3', { viewport: { width: 1366, height: 768 } });
    await waitForPosition('Schritt 3');
    await page.click('#language-link');
    await waitForPosition('Step 3');
    assert.equal(await title(), 'One queen per row, 5 × 5, the first solution');
    assert.deepEqual(await page.$$eval('.lesson-search option', (all) => all.map((o) => o.textContent)),
      ['Velmar\'s search', 'One queen per row', 'With forward checking']);
    assert.equal(await text('.lesson-stepForward'), 'Step forward');
    assert.equal(await text('.lesson-solve'), 'Continue');
    assert.equal(await page.$eval('.lesson-zoomIn', (e) => e.getAttribute('aria-label')), await page.$eval('.lesson-zoomIn', (e) => e.title));
    assert.notEqual(await page.$eval('.lesson-zoomIn', (e) => e.title), 'Baum vergrößern');
    assert.equal(await page.$eval('.lesson-tree', (e) => e.getAttribute('aria-label')), 'Search tree');
    assert.ok(Object.keys(await counters()).includes('Queens placed'));
  });
});

describe('the comparison', () => {
  const rowsOf = () => page.$$eval('.lesson-comparison tbody', (bodies) => bodies.map((body) => [...body.rows].slice(1)
    .map((row) => [...row.cells].map((cell) => cell.textContent))));
  test('for N = 8 both textbook searches and Velmars Suche, to the first solution and to all; the run\'s own figures agree with its counters', async () => {
    page = await session.open('?suche=zeilen&n=8&schritt=ende', { viewport: { width: 1366, height: 768 } });
    await waitForPosition('Ende des Laufs');
    const headings = await page.$$eval('.lesson-comparison thead th', (all) => all.map((e) => e.textContent));
    assert.equal(headings.length, 5);
    const groups = await page.$$eval('.lesson-comparison tbody th[scope=rowgroup]', (all) => all.map((e) => e.textContent));
    assert.equal(groups.length, 2);
    const [first, all] = await rowsOf();
    assert.deepEqual(first.map((row) => row[0].split(' ab ')[0]), ['Eine Dame je Zeile', 'Mit Vorausschau', 'Velmars Suche']);
    const placed = (await counters())['Damen gesetzt'];
    assert.equal(first[0][1], placed, 'the run to the first solution is the row\'s');
    assert.equal(all[2].slice(1).every((figure) => figure === '—'), true, 'Velmars Suche stops at its first solution');
    assert.ok(Number(all[0][1]) > Number(first[0][1]));
    assert.ok(Number(first[1][2]) < Number(first[0][2]), 'forward checking tests fewer squares');

    await choose({ n: 6 });
    await waitForTitle('Eine Dame je Zeile, 6 × 6, die erste Lösung');
    assert.deepEqual((await rowsOf()).map((rows) => rows.length), [2, 2], 'other N: the textbook searches only');
  });
});

// The files the page hands to the browser's downloads, once each has arrived whole.
async function downloads(folder, names) {
  const deadline = Date.now() + kWaitMs;
  while (!names.every((name) => readdirSync(folder).includes(name))) {
    if (Date.now() > deadline) {
      throw new Error(`no ${names} in ${readdirSync(folder)}`);
    }
    await sleep(50);
  }
  await sleep(200);
  return names.map((name) => readFileSync(join(folder, name)));
}

async function allowDownloadsAndClipboard(folder) {
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, browserContextId: page.browserContext().id });
  await page.browserContext().overridePermissions(session.server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
}

const clipboardChange = async (before) => {
  await page.waitForFunction(async (old) => (await navigator.clipboard.readText()) !== old, { timeout: kWaitMs, polling: 50 }, before);
  return page.evaluate(() => navigator.clipboard.readText());
};

// The GIF as the browser decodes it: its frames, how often it plays, and of its first and last frame the colour at
// a point, how many pixels right of `from` are of a colour, and how long it stays in µs.
const decodeGif = (gif, point, from, css) => page.evaluate(async (base64, [x, y], left, wanted) => {
  const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const decoder = new ImageDecoder({ data, type: 'image/gif' });
  await decoder.tracks.ready;
  await decoder.completed;
  const track = decoder.tracks.selectedTrack;
  const colour = [1, 3, 5].map((i) => parseInt(wanted.slice(i, i + 2), 16));
  const look = async (frameIndex) => {
    const { image } = await decoder.decode({ frameIndex });
    const duration = image.duration;
    const canvas = new OffscreenCanvas(image.displayWidth, image.displayHeight);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    image.close();
    const { data: pixels } = context.getImageData(left, 0, canvas.width - left, canvas.height);
    let count = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      count += colour.every((value, j) => Math.abs(pixels[i + j] - value) <= 8) ? 1 : 0;
    }
    return { point: [...context.getImageData(x, y, 1, 1).data.slice(0, 3)], count, width: canvas.width, duration };
  };
  return { frames: track.frameCount, repeats: String(track.repetitionCount), first: await look(0), last: await look(track.frameCount - 1) };
}, gif.toString('base64'), point, from, css);

describe('exports', () => {
  test('the GIF has a picture for each step of its plan, the empty board first and the run\'s end last, with the tree beside the board', async () => {
    page = await session.open('?suche=zeilen&n=4&alle', { viewport: { width: 1366, height: 768 } });
    const folder = mkdtempSync(join(tmpdir(), 'velmar-downloads-'));
    try {
      await allowDownloadsAndClipboard(folder);
      await waitForTitle('Eine Dame je Zeile, 4 × 4, alle Lösungen');
      const steps = await lastStep();
      await page.click('.lesson-gifTree');
      await press('Als GIF speichern');
      const [gif] = await downloads(folder, ['velmar-zeilen-4-alle.gif']);
      assert.equal(gif.subarray(0, 6).toString('latin1'), 'GIF89a');
      // Square 1,1 of the board; the tree beside it, where the solutions are green.
      const board = await page.$eval('.lesson-board', (e) => e.width);
      const { frames, repeats, first, last } = await decodeGif(gif, [4, 4], board, '#00B000');
      assert.equal(frames, steps + 2, 'step 0 to the last, and the end');
      assert.equal(repeats, 'Infinity', 'it loops');
      assert.ok(first.width > board, 'the tree beside the board');
      assert.equal(last.duration, 3000000, 'the end stays three seconds');
      assert.ok(first.duration > 0 && first.duration < last.duration, `each step a moment: ${first.duration} µs`);
      const boardCorner = await page.$eval('.lesson-board', (e) => [...e.getContext('2d').getImageData(4, 4, 1, 1).data.slice(0, 3)]);
      assert.deepEqual(first.point, boardCorner, 'the empty board, painted as the board is');
      assert.equal(first.count, 0, 'no solution yet');
      assert.ok(last.count > 0, 'the solutions found');
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });

  test('the tree as SVG, the log with its header, and the link, which opens the same moment', async () => {
    page = await session.open('?suche=vorausschau&n=6&schritt=7', { viewport: { width: 1366, height: 768 } });
    const folder = mkdtempSync(join(tmpdir(), 'velmar-downloads-'));
    try {
      await allowDownloadsAndClipboard(folder);
      await waitForPosition('Schritt 7');
      await waitForWholeTree();
      await press('Baum als Bild speichern');
      const [svg] = await downloads(folder, ['velmar-baum-vorausschau-6-erste.svg']);
      const picture = svg.toString('utf8');
      const size = await page.$eval('.lesson-tree', (e) => [e.clientWidth, e.clientHeight]);
      assert.match(picture, new RegExp(`<svg [^>]*width="${size[0]}" height="${size[1]}"`));
      assert.match(picture, /#FFA000/i, 'the current path in orange');

      await press('Protokoll speichern');
      const [log] = await downloads(folder, ['velmar-vorausschau-6-erste.txt']);
      const header = log.toString('utf8').split('\n').slice(0, 4).join('\n');
      assert.match(header, /Mit Vorausschau/);
      assert.match(header, /6/);
      await press('Protokoll kopieren');
      assert.equal(await clipboardChange(''), log.toString('utf8'));
      await page.waitForFunction(() => document.querySelector('.lesson-done').textContent !== '', { timeout: kWaitMs });

      await press('Link kopieren');
      const link = await clipboardChange(log.toString('utf8'));
      assert.equal(link, `${session.server.url}?suche=vorausschau&n=6&schritt=7`);
      const other = await session.open(link.slice(session.server.url.length));
      await other.waitForFunction(() => document.querySelector('.lesson-position').textContent === 'Schritt 7', { timeout: kWaitMs });
      assert.equal(await other.$eval('.lesson-title', (e) => e.textContent), await title());
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});

describe('links', () => {
  const bad = [
    ['?suche=kreuz', /kreuz/],
    ['?suche=zeilen&n=13', /13/],
    ['?suche=zeilen&n=4&schritt=zwei', /zwei/],
  ];
  for (const [query, reason] of bad) {
    test(`${query} says why it leads nowhere, in the Suchverlauf, and the game starts as usual`, async () => {
      page = await session.open(query, { viewport: { width: 1366, height: 768 } });
      await page.waitForSelector('#history:not([hidden])', { timeout: kWaitMs });
      assert.equal(await paneShown(), false);
      assert.match(await page.$eval('.history-notice', (e) => (e.hidden ? '' : e.textContent)), reason);
      assert.equal(await status(page), '');
    });
  }

  test('a step past the run opens its end and says how many steps the run has', async () => {
    page = await session.open('?suche=zeilen&n=4&schritt=999', { viewport: { width: 1366, height: 768 } });
    await waitForPosition('Ende des Laufs');
    assert.match(await notice(), /\b8\b/);
  });
});

describe('in view at 1366×768', () => {
  for (const language of ['de', 'en']) {
    test(`at N = 12, all solutions, in ${language}: after every step by key, button and field the lit line, the reason and the controls lie in view; the window and the page stay put`, async () => {
      page = await session.open(`?sprache=${language}&verlauf`, { viewport: { width: 1366, height: 768 } });
      const window = await rectOf(page, '#desktop');
      await choose({ search: kForwardChecking, n: 12, all: true });
      await page.waitForFunction(() => /12/.test(document.querySelector('.lesson-title').textContent), { timeout: kWaitMs });
      await page.focus('.lesson-stepForward');
      // Inside the screen and inside every box around it that scrolls or clips.
      const inView = (selector) => page.$eval(selector, (element) => {
        const box = element.getBoundingClientRect();
        if (box.height === 0 || box.top < 0 || box.left < 0 || box.bottom > innerHeight || box.right > innerWidth) {
          return false;
        }
        for (let around = element.parentElement; around; around = around.parentElement) {
          const style = getComputedStyle(around);
          if (style.overflowX !== 'visible' || style.overflowY !== 'visible') {
            const room = around.getBoundingClientRect();
            if (box.top < room.top - 0.5 || box.bottom > room.bottom + 0.5 || box.left < room.left - 0.5 || box.right > room.right + 0.5) {
              return false;
            }
          }
        }
        return true;
      });
      for (const how of ['e', 'e', '.', '.', '.', 'button', 'field']) {
        if (how === 'button') {
          await page.click('.lesson-subStepForward');
        } else if (how === 'field') {
          const field = await page.$('.lesson-step');
          await field.click({ clickCount: 3 });
          await page.keyboard.type('40');
          await page.keyboard.press('Enter');
          await waitForPosition(language === 'de' ? 'Schritt 40' : 'Step 40');
          await page.keyboard.press('.');
        } else {
          await page.keyboard.press(how);
        }
        await page.waitForFunction(() => document.querySelector('.lesson-code [aria-current]'), { timeout: kWaitMs, polling: 20 });
        const where = `${language}, after ${how}: ${await position()}`;
        for (const part of ['.lesson-code [aria-current]', '.lesson-why', '#lesson-why-title', '.lesson-solve', '.lesson-stop',
          '.lesson-stepBack', '.lesson-subStepBack', '.lesson-subStepForward', '.lesson-stepForward', '.lesson-runEnd', '.lesson-slider',
          '.lesson-step', '.lesson-position', '.lesson-board', '.lesson-tree', '.lesson-counters']) {
          assert.ok(await inView(part), `${where}: ${part}`);
        }
        assert.deepEqual(await rectOf(page, '#desktop'), window, `${where}: the window`);
        assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0], `${where}: the page`);
      }
    });
  }
});

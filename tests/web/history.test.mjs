// The Suchverlauf on the page: a panel beside the window that follows the
// search and explains it, takes the player to any step of the run, exports
// the log and a picture of the window, and the settings the page keeps.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  click, clickSquare, hitAt, kWaitMs, markerSquares, overlap, placeByHand, rectOf, status, useBrowser, waitForStatus, windowTargets,
} from './lib.mjs';

const session = useBrowser();
let page;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const isOpen = () => page.$eval('#history', (e) => !e.hidden);
const text = (selector) => page.$eval(selector, (e) => e.textContent);
const state = () => text('.history-state');
const focusedName = () => page.evaluate(() => {
  const e = document.activeElement;
  const labelledBy = e.getAttribute('aria-labelledby')?.split(' ').map((id) => document.getElementById(id).textContent).join(' ');
  return e.getAttribute('aria-label') ?? labelledBy ?? e.labels?.[0]?.textContent.trim() ?? e.textContent;
});

async function waitForState(pattern) {
  await page.waitForFunction((source) => new RegExp(source).test(document.querySelector('.history-state').textContent),
    { timeout: kWaitMs, polling: 20 }, pattern.source);
  return (await state()).match(pattern);
}

// The counters as the table shows them: name -> [run, since Neu].
const counters = () => page.$$eval('.history-counters tbody tr', (rows) => Object.fromEntries(
  rows.map((row) => [row.cells[0].textContent, [Number(row.cells[1].textContent), Number(row.cells[2].textContent)]])));

const press = (caption) => page.click(`xpath/.//*[@id="history"]//button[normalize-space(.)="${caption}"]`);

const codeLine = () => page.$$eval('.history-code li', (lines) => lines.flatMap((line, i) => (line.hasAttribute('aria-current') ? [i] : [])));

async function menuCommand(text) {
  await page.click('#window', { button: 'right', offset: { x: 20, y: 290 } });
  await page.waitForSelector('#menu:not([hidden])', { timeout: kWaitMs });
  await page.click(`xpath/.//*[@id="menu"]/button[span[1]="${text}"]`);
}

// The queens placed by hand: from a queen on (0,0) the search backtracks for a long while; from (5,2) and (1,3) it takes longest.

describe('opening and closing', () => {
  test('V and the menu open it beside the window and leave the focus there; Tab visits each of its controls once; typing a step keeps its keys, Escape closes nothing, V closes it and gives the focus back', async () => {
    page = await session.open('', { viewport: { width: 1024, height: 681 } });
    await page.keyboard.press('v');
    await page.waitForSelector('#history:not([hidden])', { timeout: kWaitMs });
    assert.equal(await focusedName(), 'Lösung', 'the window keeps the focus');
    assert.equal(await state(), 'Noch kein Suchlauf seit dem Start oder "Neu".');

    await page.focus('.board');
    const order = [];
    do {
      await page.keyboard.press('Tab');
      order.push(await focusedName());
    } while (await page.evaluate(() => document.getElementById('history').contains(document.activeElement)) && order.length < 20);
    // The slider waits for a run's last step, "Link kopieren" for a run.
    assert.deepEqual(order.slice(0, -1), ['Suche', 'Suchverlauf schließen', 'Schritt zurück', 'Schritt vor', 'Schritt', 'Gehe zu',
      'Teilschritt zurück', 'Teilschritt vor', 'Ende des Laufs', 'Zähler Damen der Suche', 'Die Suche in Pseudocode',
      'Die letzten Schritte', 'Protokoll kopieren', 'Protokoll speichern', 'Protokoll mit Teilschritten', 'Bild beider Fenster speichern']);

    // Digits and editing keys belong to the step field; Escape is Stop, with no search to stop.
    const field = await page.$('.history-step');
    await field.click({ clickCount: 3 });
    for (const key of ['1', '2', '3', 'Backspace', 'ArrowLeft', 'Delete', 'Home', '7', 'Escape']) {
      await page.keyboard.press(key);
    }
    await sleep(100);
    assert.equal(await field.evaluate((e) => e.value), '71');
    assert.equal(await status(page), '');
    assert.deepEqual(await markerSquares(page), Array(8).fill('-'));
    assert.equal(await isOpen(), true, 'Escape does not close it');

    await page.focus('.board');
    await page.focus('.history-step');
    await page.keyboard.press('v');
    await page.waitForSelector('#history[hidden]', { timeout: kWaitMs });
    assert.equal(await focusedName(), 'Brett', 'the focus is back where it was in the window');

    await menuCommand('Suchverlauf');
    await page.waitForSelector('#history:not([hidden])', { timeout: kWaitMs });
    await page.click('#history-close');
    await page.waitForSelector('#history[hidden]', { timeout: kWaitMs });
  });

  const sizes = [[1024, 681], [800, 600], [640, 480], [390, 844]];
  test('never lies over the window and leaves every control usable, alone and with the help', async () => {
    page = await session.open('?verlauf');
    for (const withHelp of [false, true]) {
      if (withHelp) {
        await page.keyboard.press('F1');
        await page.focus('xpath/.//main//button[normalize-space(.)="Lösung"]');
      }
      for (const [width, height] of sizes) {
        const where = `${width}x${height}${withHelp ? ' with the help' : ''}`;
        await page.setViewport({ width, height });
        await sleep(100);
        const window = await rectOf(page, '#desktop');
        const panels = [await rectOf(page, '#history')];
        if (withHelp) {
          panels.push(await rectOf(page, '#help'));
          assert.ok(!overlap(...panels), `${where}: the panels share the room`);
        }
        for (const panel of panels) {
          assert.ok(!overlap(window, panel), `${where}: ${JSON.stringify({ window, panel })}`);
          assert.ok(panel.left >= -0.5 && panel.right <= width + 0.5 && panel.top >= -0.5 && panel.bottom <= height + 0.5, `${where}: on the screen`);
          assert.ok(panel.bottom - panel.top > 40, `${where}: a share of the room`);
        }
        for (const point of await windowTargets(page)) {
          assert.equal((await hitAt(page, point)).layer, 'desktop', `${where}: (${point}) lies in the window`);
        }
      }
    }
  });
});

// Whether the element lies whole on the screen and inside every box that scrolls around it: seen without scrolling.
const inView = (selector) => page.$eval(selector, (element) => {
  const r = element.getBoundingClientRect();
  const within = (box) => r.top >= box.top - 0.5 && r.bottom <= box.bottom + 0.5 && r.left >= box.left - 0.5 && r.right <= box.right + 0.5;
  if (r.height === 0 || !within({ top: 0, left: 0, bottom: innerHeight, right: innerWidth })) {
    return false;
  }
  for (let around = element.parentElement; around; around = around.parentElement) {
    const style = getComputedStyle(around);
    if (style.overflowX !== 'visible' || style.overflowY !== 'visible') {
      const b = around.getBoundingClientRect();
      const top = b.top + around.clientTop;
      const left = b.left + around.clientLeft;
      if (!within({ top, left, bottom: top + around.clientHeight, right: left + around.clientWidth })) {
        return false;
      }
    }
  }
  return true;
});

async function pressKey(key) {
  const [modifier, name] = key.includes('+') && key.length > 1 ? key.split('+') : [null, key];
  if (modifier) {
    await page.keyboard.down(modifier);
  }
  await page.keyboard.press(name);
  if (modifier) {
    await page.keyboard.up(modifier);
  }
}

const stepShown = async () => Number((await waitForState(/^Angehalten nach Schritt (\d+)\.$/))[1]);

async function waitForStep(step) {
  await waitForState(new RegExp(`^Angehalten nach Schritt ${step}\\.$`));
}

async function goToStepByField(step) {
  const field = await page.$('.history-step');
  await field.click({ clickCount: 3 });
  await field.type(String(step));
  await page.keyboard.press('Enter');
  await waitForStep(step);
}

const tempoShown = async () => (await page.$eval('main button[title]', (b) => b.title)).match(/Tempo der Suche: (\w+)/)[1];

describe('the window\'s keys in the panel', () => {
  test('from any of its controls Escape stops a running search and leaves the panel open, with the focus where it was', async () => {
    page = await session.open('?tempo=langsam&verlauf', { viewport: { width: 1366, height: 768 } });
    await placeByHand(page, [0, 0]);
    const targets = ['#history-close', '.history-stepBack', '.history-step', '.history-overview', '.history-code', '.history-picture', '#history'];
    for (const [i, target] of targets.entries()) {
      await click(page, i === 0 ? 'Lösung' : 'Weiter');
      await waitForState(/^Die Suche läuft/);
      await page.focus(target);
      await page.keyboard.press('Escape');
      await waitForStatus(page, '... Unterbrechung ...');
      await waitForState(/^Angehalten nach Schritt \d+\.$/);
      assert.equal(await isOpen(), true, target);
      assert.equal(await page.evaluate((s) => document.activeElement === document.querySelector(s), target), true, `${target} keeps the focus`);
    }
  });

  test('E and Umschalt+E step, +, -, T, Bild ab, Bild auf, Strg+Z, N, F1, V and Q work as on the window; in the step field too, beside its digits', async () => {
    page = await session.open('?tempo=langsam&verlauf', { viewport: { width: 1366, height: 768 } });
    await placeByHand(page, [0, 0]);
    await page.focus('.history-go');
    await page.keyboard.press('t');
    await waitForStatus(page, '... lösbar ...');
    await page.keyboard.press('e');
    await waitForStep(1);
    assert.equal(await status(page), '... Unterbrechung ...', 'a single step of a search that then stops');
    await page.keyboard.press('e');
    await waitForStep(2);
    await pressKey('Shift+E');
    await waitForStep(1);

    // In the step field E steps and types nothing; the digits and Enter go to the step typed.
    const field = await page.$('.history-step');
    await field.click({ clickCount: 3 });
    await page.keyboard.type('3');
    await page.keyboard.press('e');
    await waitForStep(2);
    assert.equal(await field.evaluate((e) => e.value), '3');
    await page.keyboard.press('Enter');
    await waitForStep(3);

    await page.keyboard.press('+');
    await page.waitForFunction(() => document.querySelector('main button[title]').title.includes('Mittel'), { timeout: kWaitMs });
    await page.keyboard.press('-');
    await page.waitForFunction(() => document.querySelector('main button[title]').title.includes('Langsam'), { timeout: kWaitMs });
    assert.equal(await tempoShown(), 'Langsam');

    await page.focus('.history-code');
    await page.keyboard.press('n');
    await waitForStatus(page, '');
    assert.deepEqual(await markerSquares(page), Array(8).fill('-'));
    await page.keyboard.press('PageDown');
    await waitForStatus(page, 'Lösung 1 von 92');
    await page.keyboard.press('PageDown');
    await waitForStatus(page, 'Lösung 2 von 92');
    await page.keyboard.press('PageUp');
    await waitForStatus(page, 'Lösung 1 von 92');
    const placed = (await markerSquares(page)).filter((place) => place !== '-').length;
    await pressKey('Control+z');
    await page.waitForFunction((before) => [...document.querySelectorAll('.dame')].length > 0 && document.querySelector('[role=status]').textContent === ` Damen : ${before - 1}`,
      { timeout: kWaitMs }, placed);

    await page.focus('.history-overview');
    await page.keyboard.press('F1');
    await page.waitForSelector('#help:not([hidden])', { timeout: kWaitMs });
    await page.focus('.history-overview');
    await page.keyboard.press('v');
    await page.waitForSelector('#history[hidden]', { timeout: kWaitMs });
    assert.equal(await page.evaluate(() => document.getElementById('desktop').contains(document.activeElement)), true);
    await page.keyboard.press('v');
    await page.waitForSelector('#history:not([hidden])', { timeout: kWaitMs });
    await page.focus('#history-close');
    await page.keyboard.press('q');
    await page.waitForSelector('#ended:not([hidden])', { timeout: kWaitMs });
  });
});

describe('in view while stepping', () => {
  const sizes = [[1366, 768], [1920, 1080], [600, 800]];
  for (const [width, height] of sizes) {
    test(`at ${width}x${height}, after every step by E, Umschalt+E and the step field the line the search is on, the reason and the step controls lie in view; the window and the page stay put`, async () => {
      page = await session.open('?tempo=langsam&verlauf', { viewport: { width, height } });
      await placeByHand(page, [0, 0]);
      const window = await rectOf(page, '#desktop');
      const steps = [['e', 1], ['e', 2], ['e', 3], ['Shift+E', 2], [40, 40], ['e', 41], [1, 1], [12, 12]];
      for (const [i, [how, step]] of steps.entries()) {
        // Where the player left the pseudocode scrolled, at one end of it or the other.
        await page.$eval('.history-code', (list, top) => { list.scrollTop = top ? 0 : list.scrollHeight; }, i % 2 === 0);
        if (typeof how === 'number') {
          await goToStepByField(how);
        } else {
          await page.focus('.history-stepBack');
          await pressKey(how);
          await waitForStep(step);
        }
        const where = `${width}x${height}, step ${step} by ${how}`;
        assert.equal(await stepShown(), step);
        assert.ok(await inView('.history-code [aria-current]'), `${where}: the line`);
        // The step controls, where the game stands and the reason; beside the window the newest of the last steps too.
        const parts = ['#history-why-title', '.history-why', '.history-step', '.history-stepBack', '.history-go', '.history-stepForward',
          '.history-subStepBack', '.history-subStepForward', '.history-runEnd', '.history-slider', '.history-position'];
        for (const part of width > 600 ? [...parts, '.history-recent li'] : parts) {
          assert.ok(await inView(part), `${where}: ${part}`);
        }
        assert.deepEqual(await rectOf(page, '#desktop'), window, `${where}: the window`);
        assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, document.scrollingElement.scrollTop]), [0, 0, 0], `${where}: the page`);
      }
    });
  }

  test('a notice of the step field comes and goes and moves nothing else', async () => {
    page = await session.open('?tempo=langsam&verlauf', { viewport: { width: 1366, height: 768 } });
    await placeByHand(page, [0, 0]);
    await page.focus('.history-stepBack');
    await page.keyboard.press('e');
    await waitForStep(1);
    const boxes = () => page.$$eval('#history button, #history input, .history-overview, .history-code, .history-why', (all) => all.map((e) => {
      const r = e.getBoundingClientRect();
      return [r.left, r.top, r.width, r.height].map(Math.round).join(',');
    }));
    const before = await boxes();
    const field = await page.$('.history-step');
    await field.click({ clickCount: 3 });
    await field.type('999999');
    await page.keyboard.press('Enter');
    await page.waitForSelector('.history-notice:not([hidden])', { timeout: kWaitMs });
    assert.deepEqual(await boxes(), before);
    await goToStepByField(1);
    assert.equal(await page.$eval('.history-notice', (e) => e.hidden), true);
    assert.deepEqual(await boxes(), before);
  });

  test('at 600 pixels wide it lies below the window, which keeps its full size, and breaks no word', async () => {
    page = await session.open('?tempo=langsam&verlauf', { viewport: { width: 600, height: 800 } });
    await placeByHand(page, [0, 0]);
    await page.focus('.history-stepBack');
    await page.keyboard.press('e');
    await waitForStep(1);
    const window = await rectOf(page, '#desktop');
    const panel = await rectOf(page, '#history');
    assert.ok(panel.top >= window.bottom, JSON.stringify({ window, panel }));
    assert.ok(panel.left >= 0 && panel.right <= 600 && panel.bottom <= 800, JSON.stringify(panel));
    const [windowWidth] = await page.evaluate(() => JSON.parse(document.getElementById('velmar-description').textContent).size.slice(2));
    assert.equal(Math.round(window.right - window.left), windowWidth + 2, 'not scaled down');

    // A word broken over two lines, by hyphenation or anywhere, has boxes on two lines.
    const broken = await page.evaluate(() => {
      const found = [];
      const walker = document.createTreeWalker(document.getElementById('history'), NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        for (const word of node.textContent.matchAll(/\S+/g)) {
          const range = document.createRange();
          range.setStart(node, word.index);
          range.setEnd(node, word.index + word[0].length);
          const lines = new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.bottom)));
          if (lines.size > 1) {
            found.push(word[0]);
          }
        }
      }
      return found;
    });
    assert.deepEqual(broken, []);
    const overflowing = await page.$$eval('#history, #history :not(.visually-hidden)', (all) => all.filter((e) => e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflowX !== 'visible').map((e) => e.className || e.id));
    assert.deepEqual(overflowing, [], 'nothing is wider than the panel');
  });
});

describe('following the search', () => {
  test('at Langsam it follows every step and speaks the reason; stopped, it shows the counters, the line and the reason; Schritt zurück and Gehe zu take the game there', async () => {
    page = await session.open('?tempo=langsam&verlauf', { viewport: { width: 1024, height: 681 } });
    await placeByHand(page, [0, 0]);
    await click(page, 'Lösung');
    await waitForState(/^Die Suche läuft: Schritt [2-9]\.$/);
    const heardWhileRunning = await text('.history-heard');
    assert.match(heardWhileRunning, /Dame \d wartet auf Zeile/, 'at Langsam a screen reader hears the reason');
    await click(page, 'Stop');
    await waitForStatus(page, '... Unterbrechung ...');
    const step = Number((await waitForState(/^Angehalten nach Schritt (\d+)\.$/))[1]);

    assert.deepEqual((await counters())['Rückschritte'], [step, step]);
    assert.equal((await counters())['Ereignisverarbeitungen'][0], step);
    assert.equal(await page.$eval('.history-step', (e) => e.value), String(step));
    const why = await text('.history-why');
    assert.deepEqual(await codeLine(), [10], 'a stopped step stands in its event processing');
    assert.match(why, /^(Zeile \d hat|Die Zeilen [\d, und]+ haben) kein freies Feld für Dame \d\./);
    assert.equal(await text('.history-heard'), why);

    // The small board: each queen of the stack in its marker's colour on its square.
    const queens = await page.$$eval('.history-stack li', (lines) => lines.map((line) => line.textContent.match(/^Dame (\d)(?::| wartet auf) Zeile (\d), Spalte (\d)/).slice(1).map(Number)));
    assert.ok(queens.length >= 3);
    const drawn = await page.evaluate((cells) => {
      const canvas = document.querySelector('.history-board');
      const context = canvas.getContext('2d');
      const cell = canvas.width / 8;
      return cells.map(([, zeile, spalte]) => {
        const [r, g, b] = context.getImageData(Math.floor((spalte - 0.5) * cell), Math.floor((zeile - 0.5) * cell), 1, 1).data;
        return '#' + [r, g, b].map((v) => v.toString(16).padStart(2, '0').toUpperCase()).join('');
      });
    }, queens);
    const fills = await page.$$eval('.dame span', (discs) => discs.map((d) => {
      const [r, g, b] = getComputedStyle(d).backgroundColor.match(/\d+/g).map(Number);
      return '#' + [r, g, b].map((v) => v.toString(16).padStart(2, '0').toUpperCase()).join('');
    }));
    assert.deepEqual(drawn, queens.map(([dame]) => fills[dame - 1]));
    assert.match(await page.$eval('.history-board', (e) => e.getAttribute('aria-label')), /^Kleines Brett: .*Dame 1 auf Zeile 1, Spalte 1/);

    await press('Schritt zurück');
    await waitForState(new RegExp(`^Angehalten nach Schritt ${step - 1}\\.$`));
    assert.deepEqual((await counters())['Rückschritte'][0], step - 1);
    assert.equal(await text('xpath/.//main//button[normalize-space(.)="Weiter"]'), 'Weiter');

    const field = await page.$('.history-step');
    await field.click({ clickCount: 3 });
    await field.type('1');
    await press('Gehe zu');
    await waitForState(/^Angehalten nach Schritt 1\.$/);
    assert.equal(await page.$eval('.history-notice', (e) => e.hidden), true);

    await field.click({ clickCount: 3 });
    await field.type('999999');
    await page.keyboard.press('Enter');
    await page.waitForSelector('.history-notice:not([hidden])', { timeout: kWaitMs });
    assert.equal(await text('.history-notice'), 'Diesen Schritt hat der Lauf nicht: er beginnt mit Schritt 0 und endet vorher.');
    assert.equal(await state(), 'Angehalten nach Schritt 1.', 'a step the run lacks changes nothing');
  });

  const tempos = [
    { tempo: 'schnell', shownWhileRunning: true },
    { tempo: 'sofort', shownWhileRunning: false },
  ];
  for (const { tempo, shownWhileRunning } of tempos) {
    test(`at ${tempo} a screen reader hears no reason while the search runs${shownWhileRunning ? '' : ', and the panel shows only its end'}`, async () => {
      page = await session.open(`?tempo=${tempo}&verlauf`);
      await placeByHand(page, [5, 2], [1, 3]);
      await page.evaluate(() => {
        window.statesSeen = new Set();
        const shown = document.querySelector('.history-state');
        new MutationObserver(() => window.statesSeen.add(shown.textContent.replace(/\d+/g, 'n')))
          .observe(shown, { childList: true, characterData: true, subtree: true });
      });
      const heardBefore = await text('.history-heard');
      await click(page, 'Lösung');
      if (tempo === 'schnell') {
        await waitForState(/^Die Suche läuft/);
        await sleep(300);
        assert.equal(await text('.history-heard'), heardBefore);
        await click(page, 'Stop');
        await waitForState(/^Angehalten/);
        assert.equal(await text('.history-heard'), await text('.history-why'), 'between searches it is heard');
      } else {
        await waitForStatus(page, '... Velmar !! ...');
        await waitForState(/gelöst/);
        assert.deepEqual(await page.evaluate(() => [...window.statesSeen]), ['Ende des Laufs: gelöst nach n Rückschritten.']);
        assert.equal(await state(), 'Ende des Laufs: gelöst nach 67356 Rückschritten.');
        assert.deepEqual(await codeLine(), [11]);
      }
    });
  }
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
  return names.map((name) => readFileSync(join(folder, name)));
}

// What the window shows, square by square and queen by queen, and the same points in the picture's top left corner.
async function windowColours(picture) {
  const shot = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (screenPng, picturePng) => {
    const origin = document.getElementById('window').getBoundingClientRect();
    const points = [...document.querySelectorAll('.feld, .dame')].map((e) => {
      const r = e.getBoundingClientRect();
      return [Math.round((r.left + r.right) / 2 - origin.left), Math.round((r.top + r.bottom) / 2 - origin.top)];
    });
    const colours = async (png, dx, dy) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + png;
      await image.decode();
      const canvas = document.createElement('canvas');
      [canvas.width, canvas.height] = [image.width, image.height];
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return points.map(([x, y]) => [...context.getImageData(x + dx, y + dy, 1, 1).data.slice(0, 3)].join(','));
    };
    return [await colours(screenPng, Math.round(origin.left), Math.round(origin.top)), await colours(picturePng, 0, 0)];
  }, shot, picture.toString('base64'));
}

const clipboard = () => page.evaluate(() => navigator.clipboard.readText());

async function clipboardChange(before) {
  await page.waitForFunction(async (old) => (await navigator.clipboard.readText()) !== old, { timeout: kWaitMs, polling: 50 }, before);
  return clipboard();
}

async function allowDownloadsAndClipboard(folder) {
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, browserContextId: page.browserContext().id });
  await page.browserContext().overridePermissions(session.server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
}

const logLines = (log) => log.split('\n');
const stepLines = (lines, action) => lines.filter((line) => line.split('\t')[1] === action).length;

describe('for a lesson', () => {
  test('the log, with or without its Teilschritte, goes to the clipboard, saying so until the next input, and into suchverlauf.txt', async () => {
    page = await session.open('?tempo=sofort&verlauf', { viewport: { width: 1366, height: 768 } });
    const folder = mkdtempSync(join(tmpdir(), 'velmar-downloads-'));
    try {
      await allowDownloadsAndClipboard(folder);
      await placeByHand(page, [0, 0], [1, 4]);
      await click(page, 'Lösung');
      await waitForStatus(page, '... Velmar !! ...');

      await press('Protokoll kopieren');
      const log = await clipboardChange('');
      await page.waitForFunction(() => document.querySelector('.history-done').textContent !== '', { timeout: kWaitMs });
      assert.equal(await text('.history-done'), 'Das Protokoll ist in der Zwischenablage.');
      assert.equal(await page.$eval('.history-done', (e) => e.getAttribute('aria-live')), 'polite');
      const lines = logLines(log);
      assert.match(lines[0], /^Velmar \S+, Suchverlauf$/);
      assert.equal(lines[1], 'Tempo: Sofort');
      assert.equal(stepLines(lines, 'Rückschritt') + stepLines(lines, 'Rückschritt über zwei Ebenen'), 1342);
      assert.equal(stepLines(lines, 'Teilschritt'), 0);
      assert.ok(stepLines(lines, 'gesetzt') > 0, 'every placement of the search');
      assert.match(lines.find((line) => line.includes('\tLösung\t')), /^1342\tLösung\t/);
      assert.ok(lines.includes('Zähler\tLauf\tseit Neu'), 'the counters at the end, UTF-8 kept');

      // The next input takes the notice away; the log says the tempo it then has.
      await page.keyboard.press('-');
      await page.waitForFunction(() => document.querySelector('.history-done').textContent === '', { timeout: kWaitMs });
      await page.click('.history-subSteps');
      await press('Protokoll speichern');
      const [saved] = await downloads(folder, ['suchverlauf.txt']);
      const withSubSteps = logLines(saved.toString('utf8'));
      assert.equal(withSubSteps[1], 'Tempo: Schnell');
      assert.ok(stepLines(withSubSteps, 'Teilschritt') > 1342, 'every Teilschritt');
      assert.deepEqual(withSubSteps.filter((line) => /\tRückschritt/.test(line)), lines.filter((line) => /\tRückschritt/.test(line)));
      await press('Protokoll kopieren');
      assert.equal(await clipboardChange(log), saved.toString('utf8'));
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });

  test('"Bild beider Fenster speichern" puts the window as it is and the Suchverlauf beside it into one picture named after the moment', async () => {
    page = await session.open('?tempo=sofort&verlauf', { viewport: { width: 1024, height: 681 } });
    const folder = mkdtempSync(join(tmpdir(), 'velmar-downloads-'));
    try {
      await allowDownloadsAndClipboard(folder);
      await placeByHand(page, [0, 0], [1, 4]);
      await click(page, 'Lösung');
      await waitForStatus(page, '... Velmar !! ...');
      await goToStepByField(284);
      await press('Teilschritt vor');
      await waitForPosition('Schritt 284, Teilschritt 1 von ');
      const cases = [
        [async () => {}, 'velmar-schritt-284-teilschritt-1.png'],
        [() => press('Teilschritt zurück'), 'velmar-schritt-284.png'],
        [() => press('Ende des Laufs'), 'velmar-ende.png'],
      ];
      for (const [go, name] of cases) {
        await go();
        await page.waitForFunction((n) => !/teilschritt/.test(n) || document.querySelector('.history-position').textContent.includes('Teilschritt'), { timeout: kWaitMs }, name);
        await sleep(100);
        await press('Bild beider Fenster speichern');
        const [picture] = await downloads(folder, [name]);
        assert.equal(picture.subarray(1, 4).toString(), 'PNG');
        const [width, height] = [picture.readUInt32BE(16), picture.readUInt32BE(20)];
        assert.ok(width > 458 + 300 && height >= 314, `${name}: ${width}x${height}, the window's 458x314 and the Suchverlauf beside it`);
        const [onScreen, inPicture] = await windowColours(picture);
        assert.deepEqual(inPicture, onScreen, name);
      }
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});

const position = () => text('.history-position');

async function waitForPosition(start) {
  await page.waitForFunction((s) => document.querySelector('.history-position').textContent.startsWith(s), { timeout: kWaitMs, polling: 20 }, start);
  return position();
}

// A run from (0,0) and (1,4) stopped at step 0, before anything it did: one step with E, then back.
async function runAtStepZero() {
  await placeByHand(page, [0, 0], [1, 4]);
  await page.focus('.history-stepBack');
  await page.keyboard.press('e');
  await waitForStep(1);
  await press('Schritt zurück');
  await waitForPosition('Schritt 0');
}

describe('Teilschritte, the slider and the run\'s end', () => {
  test('"Teilschritt vor" lights line after line of the step while the board\'s markers stay; past the last it reaches Schritt 1; "." and "," work from the panel', async () => {
    page = await session.open('?tempo=langsam&verlauf', { viewport: { width: 1366, height: 768 } });
    await runAtStepZero();
    const markers = await markerSquares(page);
    const lines = [await codeLine()];
    await press('Teilschritt vor');
    const [, count] = (await waitForPosition('Schritt 0, Teilschritt 1 von ')).match(/von (\d+)$/).map(Number);
    assert.ok(count > 2, String(count));
    lines.push(await codeLine());
    await page.focus('.history-code');
    await page.keyboard.press('.');
    await waitForPosition('Schritt 0, Teilschritt 2 von ');
    lines.push(await codeLine());
    assert.notDeepEqual(lines[1], lines[0], 'the first Teilschritt lights its own line');
    assert.notDeepEqual(lines[2], lines[1]);
    assert.deepEqual(await markerSquares(page), markers, 'only the Suchverlauf walks the Teilschritte');
    assert.equal(await state(), 'Vor dem ersten Schritt: "Lösung" beginnt den Lauf.');

    for (let i = 2; i < count; ++i) {
      await page.keyboard.press('.');
    }
    assert.equal(await waitForPosition(`Schritt 0, Teilschritt ${count} von`), `Schritt 0, Teilschritt ${count} von ${count}`);
    assert.ok(await inView('.history-code [aria-current]') && await inView('.history-why') && await inView('.history-position'), 'the line, the reason and the position in view');
    assert.deepEqual(await markerSquares(page), markers);
    await page.keyboard.press('.');
    assert.equal(await waitForPosition('Schritt 1'), 'Schritt 1');
    await waitForStep(1);
    assert.notDeepEqual(await markerSquares(page), markers, 'the step itself moves the board');

    // From the step field, "," and "." are the commands, the digits its own.
    await page.focus('.history-step');
    await page.keyboard.press(',');
    assert.equal(await waitForPosition(`Schritt 0, Teilschritt ${count}`), `Schritt 0, Teilschritt ${count} von ${count}`);
    assert.deepEqual(await markerSquares(page), markers);
    await pressKey('Shift+Tab');
    assert.equal(await focusedName(), 'Schritt vor');
    await page.keyboard.press(',');
    await waitForPosition(`Schritt 0, Teilschritt ${count - 1} von`);
  });

  test('the slider goes over the whole run: its last place is the run\'s end, its first step 0; the step field takes 0 and shows "Ende"', async () => {
    page = await session.open('?tempo=langsam&verlauf', { viewport: { width: 1366, height: 768 } });
    await runAtStepZero();
    const slider = await page.$('.history-slider');
    assert.equal(await slider.evaluate((e) => e.hidden), false, 'the run\'s last step is known');
    const last = Number(await slider.evaluate((e) => e.max)) - 1;
    assert.ok(last > 284, String(last));

    await slider.focus();
    await page.keyboard.press('End');
    assert.equal(await waitForPosition('Ende'), 'Ende des Laufs');
    await waitForStatus(page, '... Velmar !! ...');
    assert.match(await state(), /^Ende des Laufs: gelöst nach \d+ Rückschritten\.$/);
    assert.equal(await page.$eval('.history-step', (e) => e.value), 'Ende');
    assert.ok(await inView('.history-last'), 'the last steps in view');
    assert.match(await text('.history-recent li'), new RegExp(`^Schritt ${last}: `), 'the newest first');

    await page.keyboard.press('ArrowLeft');
    await waitForStep(last);
    assert.equal(await position(), `Schritt ${last}`);
    await page.keyboard.press('Home');
    await waitForPosition('Schritt 0');
    assert.equal(await slider.evaluate((e) => e.value), '0');

    // Dragged, it goes where it is let go.
    await slider.evaluate((e) => {
      for (const value of [10, 100, 284]) {
        e.value = String(value);
        e.dispatchEvent(new Event('input', { bubbles: true }));
      }
    });
    await waitForStep(284);
    assert.equal(await position(), 'Schritt 284');

    await press('Ende des Laufs');
    await waitForPosition('Ende des Laufs');
    assert.equal(await slider.evaluate((e) => e.value), String(last + 1));
    const field = await page.$('.history-step');
    await field.click({ clickCount: 3 });
    await field.type('0');
    await page.keyboard.press('Enter');
    assert.equal(await waitForPosition('Schritt 0'), 'Schritt 0');
    await press('Schritt vor');
    await waitForStep(1);
  });

  test('?damen=11,25&schritt=284 opens that moment with the Suchverlauf open; "Link kopieren" gives it back, and follows the game', async () => {
    page = await session.open('?damen=11,25&schritt=284', { viewport: { width: 1366, height: 768 } });
    assert.equal(await isOpen(), true);
    await waitForStep(284);
    assert.equal(await position(), 'Schritt 284');
    assert.equal(await status(page), '... Unterbrechung ...');
    const placed = await markerSquares(page);
    assert.deepEqual(placed.slice(0, 2), ['0,0', '1,4']);
    assert.ok(placed.filter((place) => place !== '-').length > 2, 'the run\'s queens of step 284 too');
    await page.browserContext().overridePermissions(session.server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);

    const address = `${session.server.url}?`;
    await press('Link kopieren');
    assert.equal(await clipboardChange(''), `${address}damen=11,25&schritt=284`);
    assert.equal(await text('.history-done'), 'Der Link zu diesem Stand ist in der Zwischenablage.');
    await press('Schritt vor');
    await waitForStep(285);
    await press('Link kopieren');
    assert.equal(await clipboardChange(`${address}damen=11,25&schritt=284`), `${address}damen=11,25&schritt=285`);
    await press('Ende des Laufs');
    await waitForPosition('Ende des Laufs');
    await press('Link kopieren');
    assert.equal(await clipboardChange(`${address}damen=11,25&schritt=285`), `${address}damen=11,25&schritt=ende`);

    // A queen placed by hand into the run leads where no link does.
    await click(page, 'Neu');
    await waitForStatus(page, '');
    assert.equal(await page.$eval('.history-link', (e) => e.disabled), true);
  });

  const links = [
    { query: '?damen=11,25&schritt=ende', position: 'Ende des Laufs', status: '... Velmar !! ...' },
    { query: '?damen=11,25&schritt=0', position: 'Schritt 0', status: ' Damen : 2' },
    { query: '?damen=11,25', position: 'Schritt 0', status: ' Damen : 2', linked: false },
  ];
  for (const { query, position: where, status: statusLine, linked = true } of links) {
    test(`${query} opens its moment, with the queens placed by hand`, async () => {
      page = await session.open(query, { viewport: { width: 1366, height: 768 } });
      assert.equal(await isOpen(), true);
      assert.equal(await waitForPosition(where), where);
      await waitForStatus(page, statusLine);
      assert.deepEqual((await markerSquares(page)).slice(0, 2), ['0,0', '1,4']);
      assert.equal(await page.$eval('.history-notice', (e) => e.hidden), true);
      assert.equal(await page.$eval('.history-link', (e) => e.disabled), !linked);
    });
  }

  const refusals = [
    { query: '?damen=11,22', why: 'Dame 2 auf Zeile 2, Spalte 2: das Feld ist besetzt.' },
    { query: '?damen=19&schritt=3', why: '"19" sind keine Damen: je Dame Zeile und Spalte von 1 bis 8, durch Kommas getrennt, höchstens acht, etwa 11,25.' },
    { query: '?damen=11&schritt=drei', why: '"drei" ist kein Schritt: eine Zahl von 0 bis 999999 oder "ende".' },
    { query: '?schritt=284', why: 'Ein Schritt braucht Damen, von denen der Lauf ausgeht, etwa damen=11,25.' },
    { query: '?damen=11,25&schritt=999999', why: /^Diesen Schritt hat der Lauf nicht/ },
  ];
  for (const { query, why } of refusals) {
    test(`${query} says why it leads nowhere, in view beside the window, and the game starts as usual`, async () => {
      page = await session.open(query, { viewport: { width: 1366, height: 768 } });
      assert.equal(await isOpen(), true);
      await page.waitForSelector('.history-notice:not([hidden])', { timeout: kWaitMs });
      const notice = await text('.history-notice');
      assert.ok(why instanceof RegExp ? why.test(notice) : notice === why, notice);
      assert.ok(await inView('.history-notice'));
      assert.ok(!overlap(await rectOf(page, '.history-notice'), await rectOf(page, '#desktop')));
      assert.deepEqual(await markerSquares(page), Array(8).fill('-'), 'an empty board');
      assert.equal(await status(page), '');
      assert.equal(await state(), 'Noch kein Suchlauf seit dem Start oder "Neu".');
      await click(page, 'Setzen');
      await clickSquare(page, 3, 3);
      await waitForStatus(page, ' Damen : 1');
      assert.equal(await page.$eval('.history-notice', (e) => e.hidden), true, 'gone with the next input');
    });
  }
});

describe('settings', () => {
  const stored = (tempo, open, language) => ({
    ...(tempo && { 'Velmar.tempo': tempo }), ...(open && { 'Velmar.suchverlauf': open }), ...(language && { 'Velmar.sprache': language }),
  });
  const cases = [
    { name: 'damaged entries give the defaults', query: '', storage: stored('rasend', 'vielleicht'), tempo: 'Schnell', open: false, after: stored('sofort', '0', 'de') },
    { name: 'stored entries are taken', query: '', storage: stored('langsam', '1'), tempo: 'Langsam', open: true, after: stored('mittel', '1', 'de') },
    { name: '?tempo= goes over the stored tempo', query: '?tempo=mittel', storage: stored('langsam'), tempo: 'Mittel', open: false, after: stored('schnell', '0', 'de') },
    { name: '?verlauf opens it over a stored "closed"', query: '?verlauf', storage: stored(undefined, '0'), tempo: 'Schnell', open: true, after: stored('sofort', '1', 'de') },
    { name: '?keine-einstellungen reads and writes none', query: '?keine-einstellungen', storage: stored('langsam', '1'), tempo: 'Schnell', open: false, after: stored('langsam', '1') },
  ];
  for (const { name, query, storage, tempo, open, after } of cases) {
    test(`${name}; a faster tempo is kept`, async () => {
      page = await session.open(query, { storage });
      assert.match(await page.$eval('main button[title]', (b) => b.title), new RegExp(`Tempo der Suche: ${tempo}`));
      assert.equal(await isOpen(), open);
      await page.keyboard.press('+');
      await sleep(100);
      const kept = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
      assert.deepEqual(kept, after);
    });
  }
});

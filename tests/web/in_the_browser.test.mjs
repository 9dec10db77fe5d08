// What only the page has to get right: its status line's fit, touch, where its menus and its help
// go on screens of every size, the keys a browser keeps or acts on, and the
// keyboard's focus in the info dialog.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import {
  button, centre, click, hitAt as layerAt, kSolvedRandomStart, kWaitMs, markerSquares, overlap, rectOf as boxOf, status, useBrowser,
  waitForStatus, windowTargets,
} from './lib.mjs';
import { translator } from './po.mjs';

const session = useBrowser();
let page;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const rectOf = (selector) => boxOf(page, selector);
const hitAt = (point) => layerAt(page, point);

// Puppeteer loads the page again when it turns touch on.
async function openWithTouch(query = '', viewport = { width: 800, height: 600 }) {
  page = await session.open(query);
  await page.setViewport({ ...viewport, hasTouch: true });
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: kWaitMs });
}

// A finger held still on the point until the menu opens; it stays down.
async function holdUntilTheMenuOpens([x, y]) {
  await page.touchscreen.touchStart(x, y);
  await page.waitForSelector('#menu:not([hidden])', { timeout: kWaitMs });
}

// From a queen on (0,0) the search backtracks for a long while; from a random start it may end at once.
async function placeTheLongSearchsQueen() {
  await click(page, 'Setzen');
  await (await page.$('#feld-0')).click();
}

// A listener after the page's own sees whether the browser may still act on the key.
async function pressSeeingDefault(key) {
  await page.evaluate(() => {
    window.keyLeftToBrowser = null;
    window.addEventListener('keydown', (event) => { window.keyLeftToBrowser = !event.defaultPrevented; }, { once: true });
  });
  await page.keyboard.press(key);
  return page.evaluate(() => window.keyLeftToBrowser);
}

describe('the status line', () => {
  // The German ones, the English ones, and each German one as the catalogue has it in English.
  const list = (name) => readFileSync(new URL(`../support/${name}`, import.meta.url), 'utf8').split('\n').filter(Boolean);
  const german = list('status_texts.txt');
  const translate = translator();
  const texts = [...new Set([...german, ...list('status_texts_en.txt'), ...german.map(translate).filter(Boolean)])];
  for (const scale of [1, 1.25, 1.5, 2]) {
    test(`every text it can show fits its line at ${scale * 100} %`, async () => {
      page = await session.open('', { viewport: { width: 800, height: 600, deviceScaleFactor: scale } });
      const cut = await page.evaluate(async (all) => {
        const line = document.querySelector('[role=status]');
        const cutTexts = [];
        for (const text of all) {
          line.textContent = text;
          await new Promise((resolve) => requestAnimationFrame(resolve));
          if (line.textContent !== text || line.scrollWidth > line.clientWidth || line.scrollHeight > line.clientHeight) {
            cutTexts.push(`"${text}" ${line.scrollWidth}x${line.scrollHeight} in ${line.clientWidth}x${line.clientHeight}`);
          }
        }
        return cutTexts;
      }, texts);
      assert.deepEqual(cut, []);
    });
  }
});

describe('touch', () => {
  const cases = [
    { name: 'idle: "Setzen" prompts for a square', query: '', next: 'Setzen', expected: ' ... Feld anklicken ...' },
    { name: 'in a search at "Langsam": "Stop" interrupts it', query: '?tempo=langsam', next: 'Stop', expected: '... Unterbrechung ...' },
  ];
  for (const { name, query, next, expected } of cases) {
    test(`the first click after a long press and Escape counts; ${name}`, async () => {
      await openWithTouch(query);
      if (next === 'Stop') {
        await placeTheLongSearchsQueen();
        await click(page, 'Lösung');
        await waitForStatus(page, '... Ich denke ...');
      }
      await holdUntilTheMenuOpens(centre(await rectOf('#feld-27')));
      await page.touchscreen.touchEnd();
      await page.keyboard.press('Escape');
      assert.equal(await page.$eval('#menu', (m) => m.hidden), true);
      await click(page, next);
      await waitForStatus(page, expected);
    });
  }

  // Some browsers open the menu themselves on a long press, with a contextmenu event, sooner than the page would.
  const presses = [
    { width: 320, height: 260, browser: false },
    { width: 420, height: 330, browser: false },
    { width: 800, height: 600, browser: false },
    { width: 320, height: 260, browser: true },
  ];
  test('releasing a long press chooses nothing, not even the menu item that has opened under the finger', async () => {
    for (const { browser, ...viewport } of presses) {
      await openWithTouch('', viewport);
      await page.keyboard.press('PageDown');
      const before = await markerSquares(page);
      const window = await rectOf('#window');
      const finger = [window.right - 4, window.bottom - 4];
      if (browser) {
        await page.touchscreen.touchStart(...finger);
        await page.evaluate(([x, y]) => document.elementFromPoint(x, y).dispatchEvent(new MouseEvent('contextmenu',
          { bubbles: true, cancelable: true, clientX: x, clientY: y, button: 0 })), finger);
      } else {
        await holdUntilTheMenuOpens(finger);
      }
      assert.equal((await hitAt(finger)).layer, 'menu', `${viewport.width}: the menu lies under the finger`);
      await page.touchscreen.touchEnd();
      await sleep(200);
      assert.equal(await page.$eval('#menu', (m) => m.hidden), false, `${viewport.width}: the menu stays open`);
      assert.equal(await status(page), 'Lösung 1 von 92');
      assert.deepEqual(await markerSquares(page), before);
    }
  });
});

describe('the menu', () => {
  const cases = [];
  for (const [width, height] of [[640, 480], [420, 330], [320, 260], [300, 200]]) {
    for (const edge of ['right', 'left']) {
      cases.push({ width, height, edge });
    }
  }
  test('the tempo submenu opens beside its item, on the other side if it must, and never over its menu', async () => {
    page = await session.open(`?${kSolvedRandomStart}`);  // its Einzelschritt on an empty board starts a search
    for (const { width, height, edge } of cases) {
      const where = `${width}x${height}, at the ${edge} edge`;
      await page.setViewport({ width, height });
      await sleep(100);
      await page.keyboard.press('n');
      const window = await rectOf('#window');
      await page.mouse.click(edge === 'right' ? window.right - 3 : window.left + 3, (window.top + window.bottom) / 2, { button: 'right' });
      await page.waitForSelector('#menu:not([hidden])', { timeout: kWaitMs });
      await page.mouse.move(...centre(await rectOf('#menu [aria-haspopup]')));
      await page.waitForSelector('#tempo-menu:not([hidden])', { timeout: kWaitMs });
      const [menu, submenu, item] = [await rectOf('#menu'), await rectOf('#tempo-menu'), await rectOf('#menu [aria-haspopup]')];
      assert.ok(!overlap(menu, submenu), `${where}: ${JSON.stringify({ menu, submenu })}`);
      assert.ok(Math.abs(submenu.left - menu.right) < 1 || Math.abs(submenu.right - menu.left) < 1, `${where}: beside it`);
      assert.ok(submenu.top <= item.bottom && submenu.bottom >= item.top, `${where}: level with its item`);
      for (const r of [menu, submenu]) {
        assert.ok(r.left >= -0.5 && r.top >= -0.5 && r.right <= width + 0.5 && r.bottom <= height + 0.5, `${where}: on the screen`);
      }
      for (const caption of ['Tempo', 'Einzelschritt', 'Zurück', 'Tipp', 'Nächste Lösung', 'Vorige Lösung']) {
        const at = centre(await rectOf(`xpath/.//*[@id="menu"]/button[span[1]="${caption}"]`));
        assert.deepEqual(await hitAt(at), { caption, layer: 'menu' }, where);
      }
      await page.mouse.click(...centre(await rectOf('xpath/.//*[@id="menu"]/button[span[1]="Einzelschritt"]')));
      await page.waitForFunction(() => document.querySelector('[role=status]').textContent !== '', { timeout: kWaitMs });
      assert.match(await page.$eval('main button[title]', (b) => b.title), /Schnell/, `${where}: no tempo was chosen`);
    }
  });
});

describe('keys', () => {
  test('F1 never reaches the browser; it opens the help from the main window only', async () => {
    const states = [
      { name: 'the main window', open: async () => {}, helpOpens: true },
      { name: 'the info dialog', open: async () => { await click(page, 'Info'); await page.waitForSelector('#info-backdrop:not([hidden])'); }, helpOpens: false },
      { name: 'the menu', open: async () => { await page.click('#window', { button: 'right', offset: { x: 20, y: 290 } }); }, helpOpens: false },
      { name: 'the help', open: async () => { await page.keyboard.press('F1'); }, helpOpens: true },
    ];
    for (const { name, open, helpOpens } of states) {
      page = await session.open();
      await open();
      assert.equal(await pressSeeingDefault('F1'), false, name);
      await sleep(100);
      assert.equal(await page.$eval('#help', (e) => !e.hidden), helpOpens, name);
    }
  });

  test('the menu and the help name the keys the browser hands to the page, and those keys work', async () => {
    page = await session.open();
    await page.keyboard.press('F1');
    const help = await page.$eval('#help', (e) => e.textContent);
    for (const key of ['N: Neu.', 'Q: Ende.', 'Strg+Z: die letzte Dame']) {
      assert.ok(help.includes(key), key);
    }
    for (const kept of ['Strg+N', 'Strg+Q', 'Strg+W', 'Strg+T']) {
      assert.ok(!help.includes(kept), kept);
    }
    await page.keyboard.press('Escape');
    await page.keyboard.press('PageDown');
    await page.click('#window', { button: 'right', offset: { x: 20, y: 290 } });
    const keys = await page.$$eval('#menu [aria-keyshortcuts]', (items) => items.map((i) => [i.firstChild.textContent, i.querySelector('.key').textContent, i.getAttribute('aria-keyshortcuts')]));
    assert.deepEqual(keys.filter(([text]) => ['Zurück', 'Neu', 'Ende', 'Nächste Lösung'].includes(text)),
      [['Zurück', 'Strg+Z', 'Control+Z'], ['Nächste Lösung', 'Bild ab', 'PageDown'], ['Neu', 'N', 'N'], ['Ende', 'Q', 'Q']]);
    await page.keyboard.press('Escape');
    await page.keyboard.press('n');
    assert.equal(await status(page), '');
    assert.deepEqual(await markerSquares(page), Array(8).fill('-'));
  });

  test('Return on the focused "Lösung" at "Langsam" starts the search; Escape stops it', async () => {
    page = await session.open('?tempo=langsam');
    await placeTheLongSearchsQueen();
    await page.focus('xpath/.//main//button[normalize-space(.)="Lösung"]');
    await page.keyboard.press('Enter');
    await waitForStatus(page, '... Ich denke ...');
    await page.keyboard.press('Escape');
    await waitForStatus(page, '... Unterbrechung ...');
  });
});

describe('the help', () => {
  const sizes = [
    { width: 1024, height: 681, place: 'beside' },
    { width: 800, height: 600, place: 'beside' },
    { width: 640, height: 480, place: 'beside' },
    { width: 390, height: 844, place: 'below' },
    { width: 420, height: 330, place: 'modal' },
    { width: 320, height: 260, place: 'modal' },
  ];
  test('lies beside the window or below it and leaves every control usable; where there is no room, it is a modal dialog', async () => {
    page = await session.open();
    await page.keyboard.press('F1');
    for (const { width, height, place } of sizes) {
      const where = `${width}x${height}`;
      await page.setViewport({ width, height });
      await sleep(100);
      const [window, help] = [await rectOf('#desktop'), await rectOf('#help')];
      assert.ok(help.left >= -0.5 && help.right <= width + 0.5 && help.top >= -0.5 && help.bottom <= height + 0.5, `${where}: on the screen`);
      const modal = await page.$eval('#help', (e) => e.getAttribute('aria-modal') === 'true');
      assert.equal(modal, place === 'modal', where);
      if (place === 'modal') {
        assert.equal(await page.$eval('#desktop', (e) => e.inert), true, `${where}: the window takes no input`);
        assert.notEqual((await hitAt(centre(await rectOf('#window')))).layer, 'desktop', where);
        continue;
      }
      assert.ok(!overlap(window, help), `${where}: ${JSON.stringify({ window, help })}`);
      assert.equal(place === 'beside' ? help.left >= window.right : help.top >= window.bottom, true, `${where}: ${place}`);
      for (const point of await windowTargets(page)) {
        assert.equal((await hitAt(point)).layer, 'desktop', `${where}: (${point}) lies in the window`);
      }
    }
    await page.setViewport({ width: 1024, height: 681 });
    await sleep(100);
    await click(page, 'Setzen');
    assert.equal(await status(page), ' ... Feld anklicken ...', 'a click beside the help reaches the window');
  });

  test('Escape in the help closes it; in the main window Escape stays Stop', async () => {
    page = await session.open('?tempo=langsam');
    await page.setViewport({ width: 1024, height: 681 });
    await placeTheLongSearchsQueen();
    await click(page, 'Lösung');
    await waitForStatus(page, '... Ich denke ...');
    await page.focus('xpath/.//main//button[normalize-space(.)="Stop"]');
    await page.keyboard.press('F1');
    await page.waitForSelector('#help:not([hidden])', { timeout: kWaitMs });
    await page.keyboard.press('Escape');
    await page.waitForSelector('#help[hidden]', { timeout: kWaitMs });
    await sleep(300);
    assert.equal(await status(page), '... Ich denke ...', 'the search runs on');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Stop', 'the focus is back');
    await page.keyboard.press('Escape');
    await waitForStatus(page, '... Unterbrechung ...');
  });

  test('where it is modal, Escape closes it and the window takes input again', async () => {
    page = await session.open();
    await page.setViewport({ width: 320, height: 260 });
    await sleep(100);
    await page.keyboard.press('F1');
    await page.keyboard.press('n');
    await page.keyboard.press('PageDown');
    assert.equal(await status(page), '', 'the keys of the window wait');
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#help', (e) => e.hidden), true);
    assert.equal(await page.$eval('#desktop', (e) => e.inert), false);
    await click(page, 'Setzen');
    assert.equal(await status(page), ' ... Feld anklicken ...');
  });
});

describe('the info dialog', () => {
  test('keeps the focus on "OK" wherever the player clicks in it: Tab finds it, Space presses it', async () => {
    page = await session.open();
    const targets = ['.info-text', '#info-area img', '#info-title', '#info-backdrop'];
    for (const target of targets) {
      await click(page, 'Info');
      await page.waitForSelector('#info-backdrop:not([hidden])', { timeout: kWaitMs });
      const box = await rectOf(target);
      await page.mouse.click(target === '#info-backdrop' ? 5 : box.left + 5, target === '#info-backdrop' ? 5 : box.top + 5);
      const focused = () => page.evaluate(() => document.activeElement.textContent);
      assert.equal(await focused(), 'OK', target);
      await page.keyboard.press('Tab');
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
      assert.equal(await focused(), 'OK', target);
      await page.keyboard.press('Escape');
      assert.equal(await page.$eval('#info-backdrop', (e) => e.hidden), false, 'Escape does nothing');
      await page.keyboard.press('Space');
      await page.waitForSelector('#info-backdrop[hidden]', { timeout: kWaitMs });
      assert.equal(await (await button(page, 'Info')).evaluate((b) => b === document.activeElement), true, target);
    }
  });
});

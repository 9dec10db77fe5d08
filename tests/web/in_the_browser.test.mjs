// What only the page has to get right: touch, where its menus and its help
// go on screens of every size, the keys a browser keeps or acts on, and the
// keyboard's focus in the info dialog.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { button, click, kWaitMs, markerSquares, status, useBrowser, waitForStatus } from './lib.mjs';

const session = useBrowser();
let page;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const rectOf = (selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
});
const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5
  && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
const centre = (r) => [(r.left + r.right) / 2, (r.top + r.bottom) / 2];
// What a click at the point would hit: the caption of the button or menu item
// there, if any, and which of the page's layers it lies in.
const hitAt = ([x, y]) => page.evaluate((px, py) => {
  const element = document.elementFromPoint(px, py);
  const item = element?.closest('button');
  const layer = element?.closest('#desktop, #menu, #tempo-menu, #help, #help-backdrop, #info-backdrop');
  return { caption: item ? item.firstChild.textContent : '', layer: layer?.id ?? '' };
}, x, y);

async function openWithTouch(query = '', viewport = { width: 800, height: 600 }) {
  page = await session.open(query);
  await page.setViewport({ ...viewport, hasTouch: true });
  await sleep(100);  // the page fits its window to the new size
}

// A finger held still on the point until the menu opens; it stays down.
async function holdUntilTheMenuOpens([x, y]) {
  await page.touchscreen.touchStart(x, y);
  await page.waitForSelector('#menu:not([hidden])', { timeout: kWaitMs });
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

describe('touch', () => {
  const cases = [
    { name: 'idle: "Setzen" prompts for a square', query: '', next: 'Setzen', expected: ' ... Feld anklicken ...' },
    { name: 'in a search at "Langsam": "Stop" interrupts it', query: '?tempo=langsam', next: 'Stop', expected: '... Unterbrechung ...' },
  ];
  for (const { name, query, next, expected } of cases) {
    test(`the first click after a long press and Escape counts; ${name}`, async () => {
      await openWithTouch(query);
      if (next === 'Stop') {
        // From a queen on (0,0) the search backtracks for a long while.
        await click(page, 'Setzen');
        await (await page.$('#feld-0')).click();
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

  test('releasing a long press chooses nothing, not even the menu item that has opened under the finger', async () => {
    for (const viewport of [{ width: 320, height: 260 }, { width: 420, height: 330 }, { width: 800, height: 600 }]) {
      await openWithTouch('', viewport);
      await page.keyboard.press('PageDown');
      const before = await markerSquares(page);
      const window = await rectOf('#window');
      const finger = [window.right - 4, window.bottom - 4];
      await holdUntilTheMenuOpens(finger);
      assert.equal((await hitAt(finger)).layer, 'menu', `${viewport.width}: the menu lies under the finger`);
      await page.touchscreen.touchEnd();
      await sleep(200);
      assert.equal(await page.$eval('#menu', (m) => m.hidden), false, `${viewport.width}: the menu stays open`);
      assert.equal(await status(page), 'Lösung 1 von 92');
      assert.deepEqual(await markerSquares(page), before);
    }
  });
});

describe('keys', () => {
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
});

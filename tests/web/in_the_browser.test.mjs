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

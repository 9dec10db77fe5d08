// Around the described window: the context menu, the keys, the keyboard's
// frame on the board, touch, the help and the tempo from the address.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  buttonEnabled, click, clickSquare, kWaitMs, markerSquares, square, status, useBrowser,
  waitForStatus,
} from './lib.mjs';

const session = useBrowser();
let page;

// The menu's items as the player reads them: text, key, disabled, checked.
const menuItems = (selector = '#menu') => page.$$eval(`${selector} > [role^=menuitem]`, (items) => items.map((item) => [
  item.firstChild.textContent, item.querySelector('.key')?.textContent ?? '', item.getAttribute('aria-disabled') === 'true',
  item.getAttribute('aria-checked') === 'true',
]));

async function openMenu() {
  await page.click('#window', { button: 'right', offset: { x: 20, y: 290 } });
  await page.waitForSelector('#menu:not([hidden])', { timeout: kWaitMs });
}

describe('the context menu', () => {
  test('opens on the right mouse button with every command and its key; locked ones follow their button', async () => {
    page = await session.open();
    await openMenu();
    assert.deepEqual(await menuItems(), [
      ['Tempo', '▸', false, false],
      ['Einzelschritt', 'E', false, false],
      ['Schritt zurück', 'Umschalt+E', false, false],
      ['Teilschritt vor', 'Punkt', false, false],
      ['Teilschritt zurück', 'Komma', false, false],
      ['Zurück', 'Strg+Z', false, false],
      ['Tipp', 'T', false, false],
      ['Nächste Lösung', 'Bild ab', false, false],
      ['Vorige Lösung', 'Bild auf', false, false],
      ['Stop', 'Esc', true, false],
      ['Neu', 'N', false, false],
      ['Ende', 'Q', false, false],
      ['Suchverlauf', 'V', false, false],
      ['Hilfe', 'F1', false, false],
      ['Sprache · Language', '▸', false, false],
    ]);
    assert.equal(await page.$$eval('#menu > hr', (all) => all.length), 4);
    assert.equal(await page.$$eval('#menu > hr + [aria-haspopup]', (all) => all.length), 1, 'the languages come last, after a separator');
    assert.equal(await page.$$eval('#tempo-menu > hr', (all) => all.length), 1);
    await page.click('#menu [aria-controls=language-menu]');
    assert.deepEqual(await menuItems('#language-menu'), [['Deutsch', '', false, true], ['English', '', false, false]]);
    assert.equal(await page.$eval('#tempo-menu', (m) => m.hidden), true);
    await page.click('#menu [aria-controls=tempo-menu]');
    assert.equal(await page.$eval('#language-menu', (m) => m.hidden), true, 'one submenu at a time');
    assert.deepEqual(await menuItems('#tempo-menu'), [
      ['Sofort', '', false, false], ['Schnell', '', false, true], ['Mittel', '', false, false], ['Langsam', '', false, false],
      ['Schneller', '+', false, false], ['Langsamer', '-', false, false],
    ]);
    await page.click('xpath/.//*[@id="tempo-menu"]/button[span[1]="Langsam"]');
    assert.equal(await page.$eval('#menu', (m) => m.hidden), true);
    assert.match(await page.$eval('main button[title]', (b) => b.title), /Tempo der Suche: Langsam/);

    // A disabled button lets the right click through to the window.
    await placeAndSearch();
    await page.mouse.click(...await centreOf('xpath/.//main//button[normalize-space(.)="Neu"]'), { button: 'right' });
    await page.waitForSelector('#menu:not([hidden])', { timeout: kWaitMs });
    const during = new Map((await menuItems()).map(([text, , disabled]) => [text, disabled]));
    assert.deepEqual([during.get('Stop'), during.get('Neu'), during.get('Zurück'), during.get('Tempo')], [false, true, true, false]);
    await page.click('xpath/.//*[@id="menu"]/button[span[1]="Stop"]');
    await waitForStatus(page, '... Unterbrechung ...');
  });

  test('the tempo from the address: ?tempo=langsam', async () => {
    page = await session.open('?tempo=langsam');
    await openMenu();
    await page.click('#menu [aria-haspopup]');
    const checked = (await menuItems('#tempo-menu')).filter(([, , , on]) => on).map(([text]) => text);
    assert.deepEqual(checked, ['Langsam']);
  });
});

async function centreOf(selector) {
  const box = await (await page.$(selector)).boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}

async function placeAndSearch() {
  await click(page, 'Setzen');
  await clickSquare(page, 0, 0);
  await click(page, 'Lösung');
  await waitForStatus(page, '... Ich denke ...');
}

describe('the keys', () => {
  test('T gives a hint in #C0FFC0; Escape stops a search; + and - change the tempo; F1 opens the help beside the game', async () => {
    page = await session.open('?tempo=langsam');
    await click(page, 'Setzen');
    await clickSquare(page, 0, 0);
    await page.keyboard.press('t');
    assert.equal(await status(page), '... lösbar ...');
    const hinted = await page.$$eval('.feld', (all) => all.filter((f) => getComputedStyle(f).backgroundColor === 'rgb(192, 255, 192)').length);
    assert.ok(hinted > 0 && hinted < 64, `${hinted} squares`);
    assert.match(await (await square(page, 1, 4)).evaluate((e) => e.getAttribute('aria-label')), /: frei, Tipp$/);

    await click(page, 'Lösung');
    await waitForStatus(page, '... Ich denke ...');
    await page.keyboard.press('Escape');
    await waitForStatus(page, '... Unterbrechung ...');

    await page.keyboard.press('-');
    assert.match(await page.$eval('main button[title]', (b) => b.title), /Langsam/, 'the slowest stays');
    await page.keyboard.press('+');
    assert.match(await page.$eval('main button[title]', (b) => b.title), /Mittel/);

    await page.keyboard.press('F1');
    await page.waitForSelector('#help:not([hidden])', { timeout: kWaitMs });
    const help = await page.$eval('#help', (e) => e.textContent);
    for (const topic of ['Hilfe zu Velmar', 'Setzen', 'Pfeiltasten', 'Strg+Z', 'Einzelschritt', 'rechte Maustaste']) {
      assert.ok(help.includes(topic), topic);
    }
    assert.equal(await buttonEnabled(page, 'Weiter'), true, 'the help is not modal');
  });
});

describe('the keyboard on the board, and touch', () => {
  test('the arrows move a frame over the squares, stopping at the edges; Space places a queen there', async () => {
    page = await session.open();
    await click(page, 'Setzen');
    await page.focus('.board');
    const frame = () => page.evaluate(() => {
      const cursor = document.querySelector('.cursor');
      const board = document.querySelector('.board');
      return [getComputedStyle(cursor).visibility, cursor.offsetLeft, cursor.offsetTop, board.getAttribute('aria-activedescendant')];
    });
    assert.deepEqual(await frame(), ['visible', 1, 1, 'feld-0']);
    for (const key of ['ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowRight', 'ArrowDown', 'ArrowDown', 'ArrowDown']) {
      await page.keyboard.press(key);
    }
    assert.deepEqual(await frame(), ['visible', 67, 100, 'feld-26']);
    await page.keyboard.press('Space');
    assert.equal(await status(page), ' Damen : 1');
    await page.keyboard.press('ArrowDown');
    assert.equal(await status(page), '... besetztes Feld  ...', 'a move is the mouse moving onto the square');
    await page.keyboard.press('End');
    assert.equal(await status(page), '... freies Feld ...');
    await page.keyboard.press('Enter');
    assert.equal(await status(page), ' Damen : 2');
    assert.deepEqual((await markerSquares(page)).slice(0, 3), ['3,2', '4,7', '-']);
    await page.focus('main button');
    assert.equal((await frame())[0], 'hidden');
  });

  test('on a touch screen a touch shows the hint, its release places the queen, and a long press opens the menu', async () => {
    page = await session.open();
    await page.setViewport({ width: 800, height: 600, hasTouch: true });
    // Puppeteer loads the page again when it turns touch on.
    await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: kWaitMs });
    await click(page, 'Setzen');
    await clickSquare(page, 0, 0);
    const [x, y] = await centreOf('#feld-10');
    await page.touchscreen.touchStart(x, y);
    await waitForStatus(page, '... freies Feld ...');
    await page.touchscreen.touchEnd();
    await waitForStatus(page, ' Damen : 2');
    const [x2, y2] = await centreOf('#feld-9');
    await page.touchscreen.touchStart(x2, y2);
    await page.waitForSelector('#menu:not([hidden])', { timeout: kWaitMs });
    await page.touchscreen.touchEnd();
    assert.equal(await status(page), '... besetztes Feld  ...', 'the hint, but no click');
    assert.deepEqual((await markerSquares(page)).slice(0, 3), ['0,0', '1,2', '-']);
  });
});

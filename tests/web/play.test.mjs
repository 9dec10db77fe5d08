// Playing in the page: by hand, and searches at their tempo, as a player does it.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  click, clickSquare, kWaitMs, markerSquares, placeByHand, square, status, useBrowser, waitForStatus,
} from './lib.mjs';

const parked = (count) => Array(count).fill('-');

const session = useBrowser();
let page;

describe('placing queens by hand', () => {
  test('Setzen, then clicks place the queens; a square in reach of one is refused; hovering tells free from taken', async () => {
    page = await session.open();
    await click(page, 'Setzen');
    assert.equal(await status(page), ' ... Feld anklicken ...');
    await clickSquare(page, 0, 0);
    assert.equal(await status(page), ' Damen : 1');
    await clickSquare(page, 1, 1);
    assert.equal(await status(page), '... besetztes Feld  ...');
    await clickSquare(page, 1, 2);
    assert.equal(await status(page), ' Damen : 2');
    assert.deepEqual(await markerSquares(page), ['0,0', '1,2', ...parked(6)]);

    const box = await (await square(page, 2, 4)).boundingBox();
    await page.mouse.move(box.x + 10, box.y + 10);
    await waitForStatus(page, '... freies Feld ...');
    const taken = await (await square(page, 2, 2)).boundingBox();
    await page.mouse.move(taken.x + 10, taken.y + 10);
    await waitForStatus(page, '... besetztes Feld  ...');
    assert.equal(await (await square(page, 0, 0)).evaluate((e) => e.getAttribute('aria-label')), 'Zeile 1, Spalte 1: Dame 1');
  });

  test('the check box marks the taken squares in #FFFFC0 and counts the free ones', async () => {
    page = await session.open();
    await placeByHand(page, [0, 0]);
    await page.click('label.check input');
    assert.equal(await status(page), 'Frei :42');
    const colours = await page.$$eval('.feld', (all) => all.map((f) => getComputedStyle(f).backgroundColor));
    assert.equal(colours.filter((c) => c === 'rgb(255, 255, 192)').length, 22);
    assert.equal(colours[63], 'rgb(255, 255, 192)', 'the long diagonal');
    assert.equal(colours[11], 'rgb(255, 255, 255)', 'a free light square');
    assert.match(await (await square(page, 7, 7)).evaluate((e) => e.getAttribute('aria-label')), /besetzt$/);
    await page.click('label.check input');
    assert.equal(await page.$$eval('.feld', (all) => all.filter((f) => getComputedStyle(f).backgroundColor === 'rgb(255, 255, 192)').length), 0);
  });
});

describe('the search', () => {
  test('clicks during a search wait for its next event processing; outside a search they are handled at once', async () => {
    page = await session.open('?tempo=langsam');
    const clickNow = (caption) => page.evaluate((c) => {
      [...document.querySelectorAll('main button')].find((b) => b.textContent === c).click();
      return [document.querySelector('[role=status]').textContent, document.querySelector('main button:disabled')?.textContent ?? ''];
    }, caption);
    assert.deepEqual(await clickNow('Setzen'), [' ... Feld anklicken ...', 'Stop'], 'handled before the click returned');
    await clickSquare(page, 0, 0);
    await click(page, 'Lösung');
    await page.waitForFunction(() => document.querySelectorAll('.dame')[7].style.left !== '', { timeout: kWaitMs });
    const [statusRightAfter] = await clickNow('Stop');
    assert.equal(statusRightAfter, '... Ich denke ...', 'the Stop waited for the search');
    await waitForStatus(page, '... Unterbrechung ...');
  });

  test('Info during a search: the board stands still while the dialog is open, and goes on after OK', async () => {
    page = await session.open('?tempo=mittel');
    await placeByHand(page, [0, 0]);
    await click(page, 'Lösung');
    await page.waitForFunction(() => document.querySelectorAll('.dame')[7].style.left !== '', { timeout: kWaitMs });
    await click(page, 'Info');
    await page.waitForSelector('#info-backdrop:not([hidden])', { timeout: kWaitMs });
    assert.equal(await page.$eval('#info-title', (e) => e.textContent), 'Info über Velmar - Problem');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'OK');
    const still = await markerSquares(page);
    await new Promise((resolve) => setTimeout(resolve, 500));  // twenty and more steps at "Mittel"
    assert.deepEqual(await markerSquares(page), still);
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#info-backdrop', (e) => e.hidden), false, 'Escape does not close it');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#info-backdrop[hidden]', { timeout: kWaitMs });
    await page.waitForFunction((before) => {
      const now = [...document.querySelectorAll('.dame')].map((d) => d.style.left + d.style.top).join();
      return now !== before;
    }, { timeout: kWaitMs }, await page.$$eval('.dame', (all) => all.map((d) => d.style.left + d.style.top).join()));
    await click(page, 'Stop');
    await waitForStatus(page, '... Unterbrechung ...');
  });

  test('the info dialog: picture, four blue lines, OK; a double click on its text shows and hides "Check"', async () => {
    page = await session.open();
    await click(page, 'Info');
    await page.waitForSelector('#info-backdrop:not([hidden])', { timeout: kWaitMs });
    const dialog = await page.evaluate(() => {
      const area = document.getElementById('info-area').getBoundingClientRect();
      const box = (e) => { const r = e.getBoundingClientRect(); return [r.left - area.left, r.top - area.top, r.width, r.height]; };
      const text = document.querySelector('.info-text');
      return {
        area: [area.width, area.height], image: box(document.querySelector('#info-area img')), text: text.textContent,
        colour: getComputedStyle(text).color, ok: box([...document.querySelectorAll('#info-area button')][0]),
        pixelated: getComputedStyle(document.querySelector('#info-area img')).imageRendering,
      };
    });
    assert.deepEqual(dialog, {
      area: [428, 162], image: [15, 15, 112, 100], text: '  Velmar - Problem\nvom Velmar-Team\nAnregungen an :\nvelmar@example.org',
      colour: 'rgb(0, 0, 255)', ok: [189, 123, 89, 33], pixelated: 'pixelated',
    });
    await page.click('.info-text', { count: 2 });
    await page.keyboard.press('Enter');
    await page.waitForSelector('#info-backdrop[hidden]', { timeout: kWaitMs });
    const checkVisible = () => page.$eval('main', (m) => !([...m.querySelectorAll('button')].find((b) => b.textContent === 'Check').hidden));
    assert.equal(await checkVisible(), true);
    await click(page, 'Info');
    await page.waitForSelector('#info-backdrop:not([hidden])', { timeout: kWaitMs });
    await page.click('.info-text', { count: 2 });
    await page.click('#info-area button');
    await page.waitForSelector('#info-backdrop[hidden]', { timeout: kWaitMs });
    assert.equal(await checkVisible(), false);
  });
});

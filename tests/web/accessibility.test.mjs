// Accessibility audits with axe-core in the states a player reaches, and the
// menu opened by the keyboard.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { click, clickSquare, kSolvedRandomStart, kWaitMs, rectOf, useBrowser, waitForStatus } from './lib.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const session = useBrowser();
let page;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function openMenuByMouse() {
  await page.click('#window', { button: 'right', offset: { x: 20, y: 290 } });
  await page.waitForSelector('#menu:not([hidden])', { timeout: kWaitMs });
}

async function openSubmenu(id) {
  await openMenuByMouse();
  await page.hover(`#menu [aria-controls=${id}]`);
  await page.waitForSelector(`#${id}:not([hidden])`, { timeout: kWaitMs });
  await page.hover(`#${id} [data-command]`);
}

async function pressShiftF10() {
  await page.keyboard.down('Shift');
  await page.keyboard.press('F10');
  await page.keyboard.up('Shift');
  await page.waitForSelector('#menu:not([hidden])', { timeout: kWaitMs });
}

async function stopALongSearch() {
  await click(page, 'Setzen');
  await clickSquare(page, 0, 0);
  await click(page, 'Lösung');
  await waitForStatus(page, '... Ich denke ...');
  await sleep(300);
  await click(page, 'Stop');
  await waitForStatus(page, '... Unterbrechung ...');
}

const states = [
  { name: 'the start', query: '', reach: async () => {} },
  { name: 'Info open', query: '', reach: async () => { await click(page, 'Info'); await page.waitForSelector('#info-backdrop:not([hidden])'); } },
  { name: 'the help open', query: '', reach: async () => { await page.keyboard.press('F1'); await page.waitForSelector('#help:not([hidden])'); } },
  { name: 'the menu opened by mouse', query: '', reach: async () => { await openMenuByMouse(); await page.hover('#menu [data-command]'); } },
  {
    name: 'the tempo submenu', query: '', reach: async () => {
      await openMenuByMouse();
      await page.hover('#menu [aria-haspopup]');
      await page.waitForSelector('#tempo-menu:not([hidden])', { timeout: kWaitMs });
      await page.hover('#tempo-menu [data-command]');
    },
  },
  { name: 'the menu opened by keyboard', query: '', reach: pressShiftF10 },
  { name: 'the language submenu', query: '', reach: () => openSubmenu('language-menu') },
  { name: 'in English, the Suchverlauf open', query: '?sprache=en&verlauf', reach: async () => {} },
  { name: 'in English, the tempo submenu', query: '?sprache=en', reach: () => openSubmenu('tempo-menu') },
  { name: 'a stopped search', query: '?tempo=langsam', reach: stopALongSearch },
  { name: 'a solved board', query: `?tempo=sofort&${kSolvedRandomStart}`, reach: async () => { await click(page, 'Lösung'); await waitForStatus(page, '... Velmar !! ...'); } },
  { name: 'taken squares shown', query: '', reach: async () => { await click(page, 'Setzen'); await clickSquare(page, 2, 2); await page.click('label.check input'); } },
  { name: 'after "Ende"', query: '', reach: async () => { await click(page, 'Ende'); await page.waitForSelector('#ended:not([hidden])'); } },
  { name: 'the Suchverlauf open after a stopped search', query: '?tempo=langsam&verlauf', reach: stopALongSearch },
  { name: 'a textbook search in the Suchverlauf, at a Teilschritt', query: '?suche=vorausschau&n=6&alle&schritt=9', reach: async () => {
    await page.waitForFunction(() => document.querySelector('.lesson-position').textContent === 'Schritt 9', { timeout: kWaitMs });
    await page.click('.lesson-subStepForward');
    await page.waitForFunction(() => /Teilschritt/.test(document.querySelector('.lesson-position').textContent), { timeout: kWaitMs });
  } },
  { name: 'in English, a textbook search at its end, the tree focused', query: '?sprache=en&suche=zeilen&n=5&schritt=ende', reach: async () => {
    await page.waitForFunction(() => document.querySelector('.lesson-position').textContent === 'End of the run', { timeout: kWaitMs });
    await page.focus('.lesson-tree');
  } },
  {
    name: 'the Suchverlauf and the help open beside a solved board', query: `?tempo=sofort&verlauf&${kSolvedRandomStart}`, reach: async () => {
      await click(page, 'Lösung');
      await waitForStatus(page, '... Velmar !! ...');
      await page.keyboard.press('F1');
    },
  },
];

describe('axe-core finds nothing', () => {
  for (const { name, query, reach } of states) {
    test(name, async () => {
      page = await session.open(query, { viewport: { width: 1024, height: 681 } });
      await reach();
      await sleep(100);
      await page.evaluate(axeSource);
      const violations = await page.evaluate(async () => (await window.axe.run(document, { resultTypes: ['violations'] })).violations
        .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
      assert.deepEqual(violations, []);
    });
  }
});

describe('the menu by keyboard', () => {
  test('Shift+F10 opens it at the focused control with the focus on its first item; Escape gives the focus back', async () => {
    page = await session.open('', { viewport: { width: 1024, height: 681 } });
    await page.focus('xpath/.//main//button[normalize-space(.)="Neu"]');
    await pressShiftF10();
    assert.equal(await page.evaluate(() => document.activeElement.closest('[role=menu]')?.id), 'menu');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('role')), 'menuitem');
    const [menu, neu] = [await rectOf(page, '#menu'), await rectOf(page, 'xpath/.//main//button[normalize-space(.)="Neu"]')];
    assert.ok(Math.abs(menu.left - neu.left) < 2 && Math.abs(menu.top - neu.bottom) < 2, JSON.stringify({ menu, neu }));
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.evaluate(() => document.activeElement.firstChild.textContent), 'Einzelschritt');
    // Up from the first item is the last one, the languages' submenu: Right opens it, Left goes back.
    const focused = () => page.evaluate(() => [document.activeElement.closest('[role=menu]')?.id, document.activeElement.firstChild.textContent]);
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    assert.deepEqual(await focused(), ['menu', 'Sprache · Language']);
    await page.keyboard.press('ArrowRight');
    assert.deepEqual(await focused(), ['language-menu', 'Deutsch']);
    await page.keyboard.press('ArrowLeft');
    assert.deepEqual(await focused(), ['menu', 'Sprache · Language']);
    assert.equal(await page.$eval('#language-menu', (m) => m.hidden), true);
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#menu', (m) => m.hidden), true);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Neu');
  });
});

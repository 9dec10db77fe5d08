// The page's languages: every text it shows comes from the catalogue (the
// pseudo-language marks each one, so a text from anywhere else shows up), in
// English, and switched at once without losing the game.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { kSolvedRandomStart, kWaitMs, markerSquares, status, useBrowser } from './lib.mjs';
import { translator } from './po.mjs';

const session = useBrowser();
let page;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const translate = translator();
// As the game shows it: a text the catalogue does not make stays German.
const inEnglish = (german) => translate(german) ?? german;

// A control of the window by its name, whatever its caption says.
async function control(name) {
  const number = await page.evaluate((wanted) => JSON.parse(document.getElementById('velmar-description').textContent)
    .controls.find((c) => c.name === wanted).control, name);
  return page.$(`#control-${number}`);
}

const clickControl = async (name) => (await control(name)).click();
const clickSquare = (zeile, spalte) => page.click(`#feld-${zeile * 8 + spalte}`);
const enabled = async (name) => (await control(name)).evaluate((button) => !button.disabled);

async function waitFor(condition, what) {
  const deadline = Date.now() + kWaitMs;
  while (!(await condition())) {
    if (Date.now() > deadline) {
      throw new Error(`waited for ${what}`);
    }
    await sleep(20);
  }
}

// Every text a player sees or hears, with where it is, that is not wholly
// inside the pseudo-language's marks: the visible text, the names and
// descriptions a screen reader reads, the tooltips, the document's title.
const unmarked = () => page.evaluate(() => {
  const strip = (text) => {
    let rest = text;
    for (let before = ''; before !== rest;) {
      before = rest;
      rest = rest.replace(/\[\[[^[\]]*\]\]/g, '');
    }
    return rest;
  };
  const found = [];
  const check = (where, text) => {
    if (text && /\p{L}/u.test(strip(text))) {
      found.push(`${where}: ${JSON.stringify(text)}`);
    }
  };
  check('title', document.title);
  for (const line of document.body.innerText.split('\n')) {
    check('text', line);
  }
  for (const element of document.body.querySelectorAll('*')) {
    if (!element.checkVisibility() && !element.closest('.visually-hidden')) {
      continue;
    }
    for (const attribute of ['aria-label', 'aria-description', 'aria-valuetext', 'title', 'placeholder', 'alt']) {
      check(`${element.tagName.toLowerCase()}${element.id ? '#' + element.id : ''} ${attribute}`, element.getAttribute(attribute));
    }
  }
  return [...new Set(found)];
});

describe('the pseudo-language', () => {
  test('every text the page shows, in every state the tables reach, comes from the catalogue', async () => {
    page = await session.open(`?sprache=qps-ploc&${kSolvedRandomStart}&tempo=sofort`, { viewport: { width: 1366, height: 768 } });
    const seen = [];
    const look = async (state) => seen.push(...(await unmarked()).map((text) => `${state}: ${text}`));
    await look('start');

    await clickControl('cmdSetzen');
    await clickSquare(5, 2);
    await clickSquare(1, 3);
    await look('after Setzen and two placements');
    await clickSquare(5, 3);
    await look('after a refusal');

    await clickControl('cmdClear');
    await clickControl('cmdStart');
    await waitFor(async () => (await status(page)) === '[[... Velmar !! ...]]', 'the run to its end');
    await look('a run to its end');

    await clickControl('cmdClear');
    await clickControl('cmdSetzen');
    await clickSquare(5, 2);
    await clickSquare(1, 3);
    await page.keyboard.press('e');
    await waitFor(async () => (await status(page)) === '[[... Unterbrechung ...]]', 'the stopped search');
    await look('a stopped search');

    await page.click('#window', { button: 'right', offset: { x: 20, y: 290 } });
    await page.waitForSelector('#menu:not([hidden])', { timeout: kWaitMs });
    await look('the menu open');
    for (const submenu of ['tempo-menu', 'language-menu']) {
      await page.hover(`#menu [aria-controls=${submenu}]`);
      await page.waitForSelector(`#${submenu}:not([hidden])`, { timeout: kWaitMs });
      await look(`the menu's ${submenu} open`);
    }
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');

    await page.keyboard.press('F1');
    await page.waitForSelector('#help:not([hidden])', { timeout: kWaitMs });
    await look('the help open');
    await page.click('#help-close');

    await clickControl('cmdInfo');
    await page.waitForSelector('#info-backdrop:not([hidden])', { timeout: kWaitMs });
    await look('the info dialog open');
    await page.click('#info-ok');
    await page.waitForSelector('#info-backdrop[hidden]', { timeout: kWaitMs });

    await page.keyboard.press('v');
    await page.waitForSelector('#history:not([hidden])', { timeout: kWaitMs });
    await look('the Suchverlauf at a step');
    await page.keyboard.press('.');
    await page.keyboard.press('.');
    await waitFor(() => page.$eval('.history-position', (p) => /2/.test(p.textContent)), 'the second Teilschritt');
    await look('the Suchverlauf at a Teilschritt');
    await page.click('.history-copy');
    await page.waitForFunction(() => document.querySelector('.history-done').textContent !== '', { timeout: kWaitMs });
    await look('the log copied');
    assert.deepEqual(seen, []);
  });

  test('every text of the textbook pane, at a step, a Teilschritt and the run\'s end, comes from the catalogue', async () => {
    page = await session.open('?sprache=qps-ploc&suche=vorausschau&n=6&alle&schritt=9', { viewport: { width: 1366, height: 768 } });
    const seen = [];
    const look = async (state) => seen.push(...(await unmarked()).map((text) => `${state}: ${text}`));
    await page.waitForSelector('#history .lesson:not([hidden])', { timeout: kWaitMs });
    await look('a step');
    await page.focus('.lesson-stepForward');
    await page.keyboard.press('.');
    await waitFor(() => page.$eval('.lesson-position', (p) => /1/.test(p.textContent.replace(/9/g, ''))), 'the first Teilschritt');
    await look('a Teilschritt');
    await page.click('.lesson-runEnd');
    await waitFor(() => page.$eval('.lesson-solve', (b) => b.disabled), 'the run\'s end');
    await page.focus('.lesson-tree');
    await look('the run\'s end, the tree focused');
    await page.evaluate(() => { document.querySelector('#history .lesson').scrollTop = 10000; });
    await page.click('.lesson-copy');
    await page.waitForFunction(() => document.querySelector('.lesson-done').textContent !== '', { timeout: kWaitMs });
    await look('the log copied');
    assert.deepEqual(seen, []);
  });
});

describe('English', () => {
  const captions = () => page.$$eval('main button', (all) => all.filter((b) => !b.hidden).map((b) => b.textContent).sort());
  const shown = () => page.evaluate(() => ({
    lang: document.documentElement.lang,
    link: document.getElementById('language-link').textContent,
    manifest: document.querySelector('link[rel=manifest]').getAttribute('href'),
  }));
  // What a switch must keep: the board, the status line, the Suchverlauf's step and its line of pseudocode.
  const game = async () => ({
    markers: await markerSquares(page),
    status: await status(page),
    position: await page.$eval('.history-position', (p) => p.textContent),
    line: await page.$eval('.history-code [aria-current]', (line) => line.textContent),
  });
  const stored = () => page.evaluate(() => localStorage.getItem('Velmar.sprache'));
  const switchByLink = async (caption) => {
    await page.click('#language-link');
    await page.waitForFunction((wanted) => document.getElementById('language-link').textContent === wanted, { timeout: kWaitMs }, caption);
  };

  test('?sprache=en shows the page in English, and the link switches back and forth at once, keeping the game and the Suchverlauf\'s step', async () => {
    page = await session.open('?sprache=en&tempo=sofort');
    assert.deepEqual(await captions(), ['End', 'Info', 'New', 'Place', 'Solve', 'Stop']);
    assert.deepEqual(await shown(), { lang: 'en', link: 'Deutsch', manifest: 'manifest.en.webmanifest' });
    assert.equal(await page.title(), inEnglish('Velmar - Problem'));
    assert.equal(await stored(), null, 'the address\'s language is for this visit only');

    await clickControl('cmdSetzen');
    await clickSquare(5, 2);
    await clickSquare(1, 3);
    await page.keyboard.press('e');
    await waitFor(() => enabled('cmdStart'), 'the stopped search');
    await page.keyboard.press('v');
    await page.waitForSelector('#history:not([hidden])', { timeout: kWaitMs });
    const english = await game();
    assert.deepEqual([english.status, english.position], [inEnglish('... Unterbrechung ...'), inEnglish('Schritt 1')]);

    await switchByLink('English');
    assert.deepEqual(await shown(), { lang: 'de', link: 'English', manifest: 'manifest.webmanifest' });
    assert.deepEqual(await captions(), ['Ende', 'Info', 'Neu', 'Setzen', 'Stop', 'Weiter']);
    const german = await game();
    assert.deepEqual(german.markers, english.markers);
    assert.deepEqual([inEnglish(german.status), inEnglish(german.position), inEnglish(german.line)],
      [english.status, english.position, english.line]);
    assert.equal(await stored(), 'de', 'the link chooses as the menu does');

    await page.click('#window', { button: 'right', offset: { x: 20, y: 290 } });
    await page.waitForSelector('#menu:not([hidden])', { timeout: kWaitMs });
    await page.click('#menu [aria-controls=language-menu]');
    await page.click('xpath/.//*[@id="language-menu"]/button[span[1]="English"]');
    await page.waitForFunction(() => document.documentElement.lang === 'en', { timeout: kWaitMs });
    assert.deepEqual(await game(), english);
    assert.deepEqual(await captions(), ['Continue', 'End', 'Info', 'New', 'Place', 'Stop']);
    assert.equal(await stored(), 'en');
    await page.click('#window', { button: 'right', offset: { x: 20, y: 290 } });
    await page.click('#menu [aria-controls=language-menu]');
    const checked = await page.$$eval('#language-menu [aria-checked=true]', (items) => items.map((item) => item.textContent));
    assert.deepEqual(checked, ['English']);
  });

  const cases = [
    { name: 'a kept English is taken', query: '', storage: { 'Velmar.sprache': 'en' }, lang: 'en', kept: 'en' },
    { name: '?sprache=de goes over a kept English, and is not kept', query: '?sprache=de', storage: { 'Velmar.sprache': 'en' }, lang: 'de', kept: 'en' },
    { name: 'a damaged entry gives German', query: '', storage: { 'Velmar.sprache': 'klingonisch' }, lang: 'de', kept: 'de' },
    { name: 'the pseudo-language is never kept', query: '?sprache=qps-ploc', storage: { 'Velmar.sprache': 'en' }, lang: 'en', kept: 'en' },
  ];
  for (const { name, query, storage, lang, kept } of cases) {
    test(`${name}; a faster tempo keeps it`, async () => {
      page = await session.open(query, { storage });
      assert.equal((await shown()).lang, lang);
      await page.keyboard.press('+');
      await sleep(100);
      assert.equal(await stored(), kept);
    });
  }
});

// The page as it opens: the window of the layout, at 15 twips a CSS pixel.
import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { clickSquare, click, kWaitMs, markerSquares, openGame, status, useBrowser, waitForStatus } from './lib.mjs';

const px = (twips) => Math.round(twips / 15);
const rect = (left, top, width, height) => [px(left), px(top), px(width), px(height)];

// Boxes relative to the window's inner area, from the layout in twips.
const feldBox = (i) => rect(1260 + 495 * (i % 8), 225 + 495 * Math.floor(i / 8), 510, 510);
const parkedDameBox = (i) => rect(340, 375 + 500 * i, 330, 240);
const buttons = ['Info', 'Neu', 'Setzen', 'Lösung', 'Stop', 'Ende'];
const buttonBox = (k) => rect(5580, 270 + 660 * k, 870, 465);
const fills = ['#FFFFFF', '#FFFF00', '#FF8000', '#FF0000', '#00FF00', '#00FFFF', '#0000C0', '#000000'];

const session = useBrowser();
let page;

// Boxes of the elements that match `selector`, relative to the window's inner area.
function boxes(selector) {
  return page.evaluate((what) => {
    const origin = document.getElementById('window').getBoundingClientRect();
    return [...document.querySelectorAll(what)].filter((e) => !e.hidden).map((e) => {
      const box = e.getBoundingClientRect();
      return [box.left - origin.left, box.top - origin.top, box.width, box.height].map((v) => Math.round(v * 100) / 100);
    });
  }, selector);
}

// The screenshot's pixels, read back through a canvas: [r, g, b] at window coordinates.
async function pixelsAt(points) {
  const shot = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (png, wanted) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const origin = document.getElementById('window').getBoundingClientRect();
    return wanted.map(([x, y]) => {
      const [r, g, b] = context.getImageData(Math.round(origin.left + x), Math.round(origin.top + y), 1, 1).data;
      return '#' + [r, g, b].map((v) => v.toString(16).padStart(2, '0').toUpperCase()).join('');
    });
  }, shot, points);
}

describe('the page opens as the window of the layout', () => {
  before(async () => {
    page = await openGame(session.browser, session.server.url);
  });

  test('its title and caption bar say "Velmar - Problem", and its inner area is 6870 x 4710 twips', async () => {
    assert.equal(await page.title(), 'Velmar - Problem');
    assert.equal(await page.$eval('#caption-text', (e) => e.textContent), 'Velmar - Problem');
    assert.deepEqual(await boxes('#window'), [rect(0, 0, 6870, 4710)]);
  });

  test('64 squares of 510 twips, 495 apart, so that neighbours share their border line', async () => {
    const felder = await boxes('.feld');
    assert.equal(felder.length, 64);
    felder.forEach((box, i) => assert.deepEqual(box, feldBox(i), `square ${i}`));
  });

  test('the buttons in a column with their captions, Stop disabled and Check hidden; the check box and the status line', async () => {
    const captions = await page.$$eval('main button', (all) => all.filter((b) => !b.hidden).map((b) => [b.textContent, b.disabled]));
    assert.deepEqual(new Map(captions), new Map(buttons.map((b) => [b, b === 'Stop'])));
    for (const [k, caption] of buttons.entries()) {
      const [box] = await page.$$eval('main button', (all, c) => all.filter((b) => b.textContent === c).map((b) => {
        const origin = document.getElementById('window').getBoundingClientRect();
        const r = b.getBoundingClientRect();
        return [r.left - origin.left, r.top - origin.top, r.width, r.height];
      }), caption);
      assert.deepEqual(box, buttonBox(k), caption);
    }
    assert.equal(await page.$eval('main', (m) => [...m.querySelectorAll('button')].find((b) => b.textContent === 'Check').hidden), true);
    assert.deepEqual(await boxes('label.check'), [rect(1260, 4365, 2130, 240)]);
    assert.equal(await page.$eval('label.check', (e) => e.textContent), 'Besetzte Felder anzeigen');
    assert.equal(await page.$eval('label.check input', (e) => e.checked), false);
    assert.deepEqual(await boxes('.status'), [rect(3465, 4365, 1770, 285)]);
    assert.equal(await status(page), '');
  });

  test('the eight markers parked beside the board, in their order from the top', async () => {
    const damen = await boxes('.dame');
    assert.deepEqual(damen, [0, 1, 2, 3, 4, 5, 6, 7].map(parkedDameBox));
  });

  test('on screen: checkerboard white and #C0C0C0 with black borders, markers in their fills, a white status line', async () => {
    const centre = (box) => [box[0] + box[2] / 2, box[1] + box[3] / 2];
    const points = [
      centre(feldBox(0)), centre(feldBox(1)), centre(feldBox(8)), centre(feldBox(63)),
      [feldBox(1)[0], feldBox(1)[1] + 10], [feldBox(9)[0] + 10, feldBox(9)[1]],  // shared border lines
      ...[0, 1, 2, 3, 4, 5, 6, 7].map((i) => centre(parkedDameBox(i))),
      [px(3465) + 5, px(4365) + 4], [px(3465), px(4365) + 8],  // inside the status line and on its border
    ];
    const colours = await pixelsAt(points);
    assert.deepEqual(colours, ['#FFFFFF', '#C0C0C0', '#C0C0C0', '#FFFFFF', '#000000', '#000000', ...fills, '#FFFFFF', '#000000']);
  });

  test('"Lösung" has the focus, and Tab goes through the focus order of the layout, then to the board', async () => {
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Lösung');
    const order = [];
    for (let i = 0; i < 7; ++i) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => {
        const focused = document.activeElement;
        return focused.type === 'checkbox' ? focused.parentElement.textContent : focused.getAttribute('aria-label') ?? focused.textContent;
      }));
    }
    // Stop is disabled and Check hidden: the focus passes them by.
    assert.deepEqual(order.slice(0, 6), ['Ende', 'Setzen', 'Neu', 'Info', 'Besetzte Felder anzeigen', 'Brett']);
  });

  test('screen readers: 64 named squares in a grid, named markers, the status line as a live region', async () => {
    const tree = await page.accessibility.snapshot({ interestingOnly: false });
    const nodes = [];
    const walk = (node) => { nodes.push(node); (node.children ?? []).forEach(walk); };
    walk(tree);
    const cells = nodes.filter((n) => n.role === 'gridcell');
    assert.equal(cells.length, 64);
    assert.equal(cells[0].name, 'Zeile 1, Spalte 1: frei');
    assert.equal(cells[63].name, 'Zeile 8, Spalte 8: frei');
    assert.ok(nodes.some((n) => n.role === 'grid' && n.name === 'Brett'));
    assert.ok(nodes.some((n) => n.role === 'status'));
    const markers = nodes.filter((n) => ['img', 'image'].includes(n.role) && n.name?.startsWith('Dame'));
    assert.deepEqual(markers.map((n) => n.name).slice(0, 2), ['Dame 1, weiß', 'Dame 2, gelb']);
    assert.ok(nodes.some((n) => n.role === 'checkbox' && n.name === 'Besetzte Felder anzeigen'));
    assert.ok(nodes.some((n) => n.role === 'button' && n.name === 'Lösung'));
  });

  test('a small screen scales the window as a whole; it keeps its layout', async () => {
    await page.setViewport({ width: 320, height: 480 });
    await page.waitForFunction(() => document.getElementById('desktop').getBoundingClientRect().width <= 320, { timeout: kWaitMs });
    const scaled = await page.$eval('#desktop', (e) => [e.getBoundingClientRect().width, getComputedStyle(e).transform]);
    assert.ok(scaled[0] <= 320, `width ${scaled[0]}`);
    assert.notEqual(scaled[1], 'none');
    const layoutBoxes = await page.evaluate(() => [...document.querySelectorAll('.feld')].slice(0, 2).map((e) => [e.offsetLeft, e.offsetWidth]));
    assert.deepEqual(layoutBoxes, [[0, 34], [33, 34]]);
    await page.setViewport({ width: 800, height: 600 });
  });
});

describe('before the game has arrived', () => {
  test('the markup alone, with no script run, is the whole window of the layout', async () => {
    const context = await session.browser.createBrowserContext();
    page = await context.newPage();
    await page.setJavaScriptEnabled(false);
    await page.goto(session.server.url);
    assert.deepEqual(await boxes('#window'), [rect(0, 0, 6870, 4710)]);
    assert.deepEqual(await boxes('.feld'), [...Array(64).keys()].map(feldBox));
    assert.deepEqual(await boxes('.dame'), [0, 1, 2, 3, 4, 5, 6, 7].map(parkedDameBox));
    const shown = await page.$$eval('#window button:not([hidden])', (all) => all.map((b) => [b.textContent, b.disabled]));
    assert.deepEqual(new Map(shown), new Map(buttons.map((b) => [b, b === 'Stop'])));
    assert.equal(await page.$eval('#caption-text', (e) => e.textContent), 'Velmar - Problem');
    assert.equal(await page.$eval('#feld-9', (e) => e.getAttribute('aria-label')), 'Zeile 2, Spalte 2: frei');
    await context.close();
  });

  test('what the player does meanwhile waits, and runs in its order once the game is there; the game takes the window over as it is', async () => {
    const context = await session.browser.createBrowserContext();
    page = await context.newPage();
    await page.setRequestInterception(true);
    let heldProgram = null;
    page.on('request', (request) => {
      if (request.url().endsWith('.wasm')) {
        heldProgram = request;
      } else {
        request.continue();
      }
    });
    await page.goto(session.server.url);
    await page.waitForFunction(() => document.body.dataset.listening === 'true', { timeout: kWaitMs });
    assert.equal(await page.evaluate(() => document.body.dataset.ready), undefined, 'the program is held back');
    await page.evaluate(() => { document.getElementById('feld-0').seenBeforeTheGame = true; });
    await click(page, 'Setzen');
    await clickSquare(page, 0, 0);
    await clickSquare(page, 0, 1);  // refused: in reach of the first queen
    await clickSquare(page, 1, 2);
    assert.equal(await status(page), '', 'nothing has run yet');
    heldProgram.continue();
    await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: kWaitMs });
    await page.waitForFunction(() => document.querySelector('[role=status]').textContent === ' Damen : 2', { timeout: kWaitMs });
    assert.deepEqual((await markerSquares(page)).slice(0, 3), ['0,0', '1,2', '-']);
    assert.equal(await page.evaluate(() => document.getElementById('feld-0').seenBeforeTheGame), true, 'the same elements');
    await context.close();
  });
});

describe('a program that cannot run', () => {
  const cases = [
    ['a program that is not one', (url) => url.endsWith('.wasm'), { status: 200, contentType: 'application/wasm', body: 'no program' }],
    ['the core\'s script missing', (url) => /velmar\.[0-9a-f]+\.js$/.test(url), { status: 404, body: '' }],
  ];
  for (const [name, matches, response] of cases) {
    test(`${name}: the page says so, and keeps the window as the markup drew it`, async () => {
      const context = await session.browser.createBrowserContext();
      page = await context.newPage();
      await page.setRequestInterception(true);
      page.on('request', (request) => (matches(request.url()) ? request.respond(response) : request.continue()));
      await page.goto(session.server.url);
      await page.waitForFunction(() => document.body.dataset.ready, { timeout: kWaitMs });
      assert.equal(await page.evaluate(() => document.body.dataset.ready), 'failed');
      assert.equal(await page.$$eval('#window .feld', (all) => all.length), 64);
      await context.close();
    });
  }
});

// Once ready, the page runs the longest search in an unseen copy of the game,
// so that the browser has the search compiled for speed before the player's.
describe('the unseen rehearsal of the search', () => {
  test('shows nothing and keeps nothing: the page stays as it opened', async () => {
    const context = await session.browser.createBrowserContext();
    page = await context.newPage();
    await page.evaluateOnNewDocument(() => {
      window.seen = { texts: new Set(), places: new Set() };
      new MutationObserver((records) => {
        for (const record of records) {
          const status = document.querySelector('[role=status]');
          if (status?.contains(record.target)) {
            window.seen.texts.add(status.textContent);
          } else if (record.target.classList?.contains('dame') && record.target.style.left) {
            window.seen.places.add(`${record.target.id} ${record.target.style.left} ${record.target.style.top}`);
          }
        }
      }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true, attributeFilter: ['style'] });
    });
    await page.goto(session.server.url + '?tempo=sofort');
    await page.waitForFunction(() => document.body.dataset.rehearsed === 'true', { timeout: kWaitMs });
    const [texts, places, parked] = await page.evaluate(() => [[...window.seen.texts], [...window.seen.places].sort(),
      [...document.querySelectorAll('.dame')].map((d) => `${d.id} ${d.style.left} ${d.style.top}`).sort()]);
    assert.deepEqual(texts, [], 'the status line');
    assert.deepEqual(places, parked, 'every marker only where it is parked');
    assert.deepEqual(await page.evaluate(() => Object.keys(localStorage)), [], 'a tempo from the address is not kept');
    await context.close();
  });

  test('gives way to a search started at once, which finds its solution as any later one', async () => {
    page = await session.open('?tempo=sofort');
    const longestSearch = async () => {
      await click(page, 'Setzen');
      await clickSquare(page, 5, 2);
      await clickSquare(page, 1, 3);
      await click(page, 'Lösung');
      await waitForStatus(page, '... Velmar !! ...');
      return markerSquares(page);
    };
    const first = await longestSearch();
    await page.waitForFunction(() => document.body.dataset.rehearsed === 'true', { timeout: kWaitMs });
    await click(page, 'Neu');
    assert.deepEqual(await longestSearch(), first);
  });
});

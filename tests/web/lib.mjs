// What the page's tests share: the site served on a free port of 127.0.0.1,
// headless Chromium, and a player's view of the page.
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import assert from 'node:assert/strict';
import { after, afterEach, before } from 'node:test';

export const site = process.env.VELMAR_SITE ?? fileURLToPath(new URL('../../build/web/site', import.meta.url));
const chromium = process.env.CHROMIUM ?? '/usr/bin/chromium';

// No wait may hang a test: each polls with a generous limit.
export const kWaitMs = 20000;

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

export async function serveSite() {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(site, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(site) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
    response.end(readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((resolve) => server.close(resolve)) };
}

// A new browser context opens a window, and each window of the full browser
// loads its address bar's popups as pages of their own: on two cores they
// take the processor from the page measured or tested. Nothing here uses them.
const kNoAddressBarPopups = '--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup,WebUIOmniboxFullPopup';

export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'velmar-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync', kNoAddressBarPopups,
      `--user-data-dir=${profile}`],
    defaultViewport: { width: 800, height: 600 },
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// The hooks a file of tests shares: one server and one browser for the whole
// file; a page a test opens with `open` is checked for errors and closed after it.
export function useBrowser() {
  const session = { pages: [] };
  before(async () => {
    session.server = await serveSite();
    session.browser = await launchBrowser();
  });
  after(async () => {
    await session.browser?.close();
    await session.server?.close();
  });
  afterEach(async () => {
    for (const page of session.pages.splice(0)) {
      assert.deepEqual(page.errors, []);
      await page.close();
    }
  });
  session.open = async (query = '', options = {}) => {
    const page = await openGame(session.browser, session.server.url, query, options);
    session.pages.push(page);
    return page;
  };
  return session;
}

// The page, loaded and ready for the player, in a context of its own: it
// starts with nothing stored, and what it keeps goes with it. `storage`: the
// entries of localStorage it finds on its first load.
export async function openGame(browser, url, query = '', { storage, viewport } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  if (viewport) {
    await page.setViewport(viewport);
  }
  const closePage = page.close.bind(page);
  page.close = async () => {
    await closePage();
    await context.close();
  };
  if (storage) {
    await page.evaluateOnNewDocument((entries) => {
      if (!sessionStorage.getItem('velmar-test-stored')) {
        sessionStorage.setItem('velmar-test-stored', '1');
        Object.entries(entries).forEach(([key, value]) => localStorage.setItem(key, value));
      }
    }, storage);
  }
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  page.errors = errors;
  await page.goto(url + query);
  await page.waitForFunction(() => document.body.dataset.ready, { timeout: kWaitMs });
  const state = await page.evaluate(() => document.body.dataset.ready);
  if (state !== 'true') {
    throw new Error('the page did not start: ' + errors.join('\n'));
  }
  return page;
}

// A test's seed for every random start, for the page's address: (4,3) and
// (1,4), which the search completes. Drawn from the clock, 11 of the 2,492
// random starts end at the search's limit instead.
export const kSolvedRandomStart = 'random-seed=3';

export const button = (page, caption) => page.$(`xpath/.//main//button[normalize-space(.)="${caption}"]`);

export async function click(page, caption) {
  const handle = await button(page, caption);
  if (!handle) {
    throw new Error(`no button "${caption}"`);
  }
  await handle.click();
}

export const square = (page, zeile, spalte) => page.$(`#feld-${zeile * 8 + spalte}`);

export async function clickSquare(page, zeile, spalte) {
  await (await square(page, zeile, spalte)).click();
}

// Setzen, then a queen on each square given as [zeile, spalte].
export async function placeByHand(page, ...squares) {
  await click(page, 'Setzen');
  for (const [zeile, spalte] of squares) {
    await clickSquare(page, zeile, spalte);
  }
}

export const status = (page) => page.$eval('[role=status]', (element) => element.textContent);

export async function waitForStatus(page, text, timeout = kWaitMs) {
  await page.waitForFunction((expected) => document.querySelector('[role=status]').textContent === expected,
    { timeout, polling: 20 }, text);
}

// Where the markers stand, as the player sees them: "row,column" for each, or
// "-" beside the board; worked out from their boxes over the squares' boxes.
export async function markerSquares(page) {
  return page.evaluate(() => {
    const felder = [...document.querySelectorAll('.feld')].map((feld) => feld.getBoundingClientRect());
    return [...document.querySelectorAll('.dame')].map((dame) => {
      const box = dame.getBoundingClientRect();
      const x = box.left + box.width / 2;
      const y = box.top + box.height / 2;
      const i = felder.findIndex((f) => x > f.left && x < f.right - 1 && y > f.top && y < f.bottom - 1);
      return i < 0 ? '-' : `${Math.floor(i / 8)},${i % 8}`;
    });
  });
}

export async function buttonEnabled(page, caption) {
  return (await button(page, caption)).evaluate((element) => !element.disabled);
}

// An element's box on the screen.
export const rectOf = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
});

export const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5
  && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;

export const centre = (r) => [(r.left + r.right) / 2, (r.top + r.bottom) / 2];

// What a click at the point would hit: the caption of the button or menu item
// there, if any, and which of the page's layers it lies in.
export const hitAt = (page, [x, y]) => page.evaluate((px, py) => {
  const element = document.elementFromPoint(px, py);
  const item = element?.closest('button');
  const layer = element?.closest('#desktop, #menu, #tempo-menu, #help, #history, #help-backdrop, #info-backdrop');
  return { caption: item ? item.firstChild.textContent : '', layer: layer?.id ?? '' };
}, x, y);

// The centres of the window's visible controls and squares, each of which a click must reach.
export const windowTargets = (page) => page.$$eval('#window > :not([hidden]):not(.board), .feld', (all) => all.map((e) => {
  const r = e.getBoundingClientRect();
  return [(r.left + r.right) / 2, (r.top + r.bottom) / 2];
}));

// The middle of the values, for the benchmarks.
export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Installable and offline: a manifest with the icons, a service worker that
// keeps the game once loaded, and the site opened as plain files.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { join } from 'node:path';
import { click, clickSquare, kWaitMs, openGame, site, useBrowser, status } from './lib.mjs';

// The pages here are closed by the tests: offline, a page logs the requests it could not make.
const session = useBrowser();

async function playsAQueen(page) {
  await click(page, 'Setzen');
  await clickSquare(page, 3, 3);
  assert.equal(await status(page), ' Damen : 1');
}

test('the manifest names the game and its icons: 192 and 512 pixels, and one a mask may crop', async () => {
  const page = await openGame(session.browser, session.server.url);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    return (await fetch(link.href)).json();
  });
  assert.equal(manifest.name, 'Velmar - Problem');
  assert.equal(manifest.id, './');
  const icons = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`);
  for (const wanted of ['192x192 any', '512x512 any', '512x512 maskable']) {
    assert.ok(icons.includes(wanted), wanted);
  }
  for (const icon of manifest.icons) {
    const size = await page.evaluate(async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      return `${image.naturalWidth}x${image.naturalHeight}`;
    }, icon.src);
    assert.ok(icon.sizes === 'any' || icon.sizes === size, `${icon.src}: ${size}`);
  }
  await page.close();
});

// The page links the English manifest when it speaks English: the same app, kept offline like the German one.
test('the English manifest is the German one in English, and the service worker keeps both', async () => {
  const page = await openGame(session.browser, session.server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const { german, english, kept } = await page.evaluate(async () => {
    const files = ['manifest.webmanifest', 'manifest.en.webmanifest'];
    const [german, english] = await Promise.all(files.map(async (file) => (await fetch(file)).json()));
    const kept = await Promise.all(files.map(async (file) => (await caches.match(file)) !== undefined));
    return { german, english, kept };
  });
  assert.deepEqual([german.lang, english.lang], ['de', 'en']);
  assert.notEqual(english.description, german.description);
  const app = ({ lang, description, start_url: start, ...rest }) => rest;
  assert.deepEqual(app(english), app(german), 'one app: its id, name, scope, colours and icons');
  assert.deepEqual(new URL(english.start_url, session.server.url).pathname, new URL(german.start_url, session.server.url).pathname);
  assert.deepEqual(kept, [true, true]);
  await page.close();
});

test('once loaded, the game works offline: the reloaded page comes from the service worker', async () => {
  const page = await openGame(session.browser, session.server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: kWaitMs });
  await page.setOfflineMode(true);
  const served = new Map();
  page.on('response', (response) => served.set(response.url().slice(session.server.url.length), response.fromServiceWorker()));
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: kWaitMs });
  const files = await page.evaluate(() => [...document.querySelectorAll('script[src], link[rel=stylesheet], link[rel=preload]')]
    .map((element) => element.getAttribute('src') ?? element.getAttribute('href')));
  assert.equal(files.length, 3, 'the program, its WebAssembly and app.js');
  for (const file of ['', ...files]) {
    assert.equal(served.get(file), true, `${file || 'the page'} from the service worker`);
  }
  await playsAQueen(page);
  await page.close();
});

test('the site also opens as files, without a web server', async () => {
  const page = await session.browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(pathToFileURL(join(site, 'index.html')).href);
  await page.waitForFunction(() => document.body.dataset.ready, { timeout: kWaitMs });
  assert.equal(await page.evaluate(() => document.body.dataset.ready), 'true', errors.join('\n'));
  await playsAQueen(page);
  await page.close();
});

// The GIF the textbook pane saves, as the page hands it to the browser: its type and its first bytes.
async function savesAGif(page) {
  await page.evaluate(() => {
    const make = URL.createObjectURL;
    window.madeFiles = [];
    URL.createObjectURL = (blob) => {
      window.madeFiles.push(blob);
      return make(blob);
    };
  });
  await page.waitForSelector('#history .lesson:not([hidden])', { timeout: kWaitMs });
  await page.click('.lesson-gif');
  await page.waitForFunction(() => window.madeFiles.length > 0, { timeout: kWaitMs });
  return page.evaluate(async () => {
    const [file] = window.madeFiles;
    return [file.type, new TextDecoder().decode((await file.arrayBuffer()).slice(0, 6))];
  });
}

test('offline and opened as files, the textbook pane saves a GIF: its encoder comes with the site and the service worker keeps it', async () => {
  const online = await openGame(session.browser, session.server.url, '?suche=zeilen&n=4');
  await online.evaluate(() => navigator.serviceWorker.ready);
  await online.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: kWaitMs });
  await online.setOfflineMode(true);
  await online.reload();
  await online.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: kWaitMs });
  assert.deepEqual(await savesAGif(online), ['image/gif', 'GIF89a']);
  await online.close();

  const files = await session.browser.newPage();
  await files.goto(pathToFileURL(join(site, 'index.html')).href + '?suche=zeilen&n=4');
  await files.waitForFunction(() => document.body.dataset.ready, { timeout: kWaitMs });
  assert.deepEqual(await savesAGif(files), ['image/gif', 'GIF89a']);
  await files.close();
});

test('Chromium finds nothing that keeps the page from being installed; it has a theme colour and an Apple touch icon', async () => {
  // Not in a context of its own: the browser installs nothing from an incognito one.
  const page = await session.browser.newPage();
  await page.goto(session.server.url);
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: kWaitMs });
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  assert.equal(await page.$eval('meta[name=theme-color]', (e) => e.content), '#000080');
  const touchIcon = await page.$eval('link[rel=apple-touch-icon]', (e) => e.href);
  assert.equal(await page.evaluate(async (src) => (await fetch(src)).ok, touchIcon), true);
  await page.close();
});

test('the page allows scripts and WebAssembly from its own origin only, nothing inline, and keeps to it', async () => {
  const page = await openGame(session.browser, session.server.url, '?verlauf');
  const policy = Object.fromEntries((await page.$eval('meta[http-equiv=Content-Security-Policy]', (e) => e.content))
    .split(';').map((directive) => directive.trim().split(/\s+/)).map(([name, ...values]) => [name, values]));
  assert.deepEqual(policy['script-src'], ["'self'", "'wasm-unsafe-eval'"]);
  assert.ok(!JSON.stringify(policy).includes('unsafe-inline'));
  assert.deepEqual(policy['default-src'], ["'self'"]);
  await page.evaluate(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (event) => window.violations.push(event.violatedDirective));
  });
  await playsAQueen(page);
  await page.keyboard.press('F1');
  await click(page, 'Info');
  await page.keyboard.press('Enter');
  assert.deepEqual(await page.evaluate(() => window.violations), []);
  await page.close();
});

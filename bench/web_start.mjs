// How soon the page shows the window and takes input, beside an empty page
// served the same way, and what a first visit downloads.
//   node bench/web_start.mjs [loads]   (after cmake --build --preset web; uses tests/web's puppeteer-core)
// Both pages come from web/tools/serve.py, as `scripts/play web` serves the
// site: compressed, with cache lifetimes. They load alternating, each in a
// fresh browser context, so that no cache and no service worker helps; the
// medians of `loads` each (15 unless given) are compared with the empty
// page's first paint. Two more pages show what the browser needs for the
// markup alone: the page without its scripts, and the window without them and
// without the hidden rest (menus, help, Suchverlauf, Info).
import { spawn } from 'node:child_process';
import { readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, median, site } from '../tests/web/lib.mjs';

const kLoads = Number(process.argv[2] ?? 15);
const kb = (bytes) => `${(bytes / 1000).toFixed(1)} kB`;

const emptyPage = join(site, 'empty-for-measuring.html');
writeFileSync(emptyPage, '<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>leer</title></head><body><p>leer</p></body></html>');
const withoutScripts = readFileSync(join(site, 'index.html'), 'utf8')
  .replace(/<script src=[^>]*><\/script>\n?/g, '').replace(/<link rel="preload"[^>]*>\n?/g, '');
const markupPages = {
  'markup-for-measuring.html': withoutScripts,
  'window-for-measuring.html': withoutScripts.replace(/<main id="ended"[^]*(?=<\/body>)/, ''),
};
for (const [name, markup] of Object.entries(markupPages)) {
  writeFileSync(join(site, name), markup);
}

// The server, and the requests it has answered: path, status, bytes sent.
const server = spawn('python3', [fileURLToPath(new URL('../web/tools/serve.py', import.meta.url)), site], { stdio: ['ignore', 'pipe', 'pipe'] });
const served = [];
let errors = '';
server.stderr.on('data', (data) => {
  for (const line of data.toString().split('\n').filter(Boolean)) {
    const [method, path, status, bytes] = line.split(' ');
    if (method === 'GET' || method === 'HEAD') {
      served.push({ path, status: Number(status), bytes: Number(bytes) });
    } else {
      errors += line + '\n';
    }
  }
});
const url = await new Promise((resolve) => server.stdout.once('data', (data) => resolve(data.toString().trim())));
const browser = await launchBrowser();

async function load(path, whenDone) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  // When the page says it takes input and when the game is ready, seen from its first moment.
  await page.evaluateOnNewDocument(() => {
    window.seen = {};
    new MutationObserver(() => {
      for (const state of ['listening', 'ready']) {
        if (document.body?.dataset[state] === 'true' && !(state in window.seen)) {
          window.seen[state] = performance.now();
        }
      }
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-listening', 'data-ready'] });
  });
  await page.goto(url + path);
  const times = await page.evaluate(whenDone);
  await context.close();
  return times;
}

const firstPaint = () => new Promise((resolve) => new PerformanceObserver((list, observer) => {
  const paint = list.getEntries().find((entry) => entry.name === 'first-contentful-paint');
  if (paint) {
    observer.disconnect();
    resolve(paint.startTime);
  }
}).observe({ type: 'paint', buffered: true }));

try {
  const empty = [];
  const velmar = { paint: [], listening: [], ready: [] };
  const markupOnly = Object.fromEntries(Object.keys(markupPages).map((name) => [name, []]));
  for (let i = 0; i < kLoads; ++i) {
    empty.push(await load('empty-for-measuring.html', firstPaint));
    for (const name of Object.keys(markupPages)) {
      markupOnly[name].push(await load(name, firstPaint));
    }
    const times = await load('', async () => {
      const paint = await new Promise((resolve) => new PerformanceObserver((list, observer) => {
        const entry = list.getEntries().find((e) => e.name === 'first-contentful-paint');
        if (entry) {
          observer.disconnect();
          resolve(entry.startTime);
        }
      }).observe({ type: 'paint', buffered: true }));
      while (!('ready' in window.seen)) {
        await new Promise((resolve) => setTimeout(resolve, 5));
      }
      // The window complete in that first paint: every square and marker laid out, the markup's own.
      const complete = document.querySelectorAll('#window .feld').length === 64 && document.querySelectorAll('#window .dame').length === 8;
      // A page that takes no input before the game is ready takes it from then on.
      return { paint: complete ? paint : NaN, listening: window.seen.listening ?? window.seen.ready, ready: window.seen.ready };
    });
    for (const key of Object.keys(velmar)) {
      velmar[key].push(times[key]);
    }
  }
  const base = median(empty);
  console.log(`Navigation to ..., median of ${kLoads} alternating loads in fresh contexts (ms, and x the empty page's first paint):`);
  console.log(`  empty page, first paint:                 ${base.toFixed(1)}`);
  console.log(`  Velmar, first paint (the whole window):  ${median(velmar.paint).toFixed(1)}  ${(median(velmar.paint) / base).toFixed(2)}x`);
  console.log(`  Velmar, taking input (queued until ready): ${median(velmar.listening).toFixed(1)}  ${(median(velmar.listening) / base).toFixed(2)}x`);
  console.log(`  Velmar, the game ready:                  ${median(velmar.ready).toFixed(1)}  ${(median(velmar.ready) / base).toFixed(2)}x`);
  const [pageMarkup, windowAlone] = Object.values(markupOnly).map(median);
  console.log(`  its markup without scripts, first paint: ${pageMarkup.toFixed(1)}  ${(pageMarkup / base).toFixed(2)}x`);
  console.log(`  the window alone, no scripts, first paint: ${windowAlone.toFixed(1)}  ${(windowAlone / base).toFixed(2)}x`);

  // A first visit: everything the server sends while the page loads and its
  // service worker installs, against what the page itself asks for.
  served.length = 0;
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const own = new Set();
  page.on('request', (request) => own.add(new URL(request.url()).pathname));
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await context.close();
  const total = served.reduce((sum, request) => sum + request.bytes, 0);
  const pageOwn = served.filter((request, i) => own.has(request.path) && served.findIndex((r) => r.path === request.path) === i)
    .reduce((sum, request) => sum + request.bytes, 0);
  const raw = [...own].map((path) => join(site, path === '/' ? 'index.html' : path)).reduce((sum, file) => {
    try {
      return sum + statSync(file).size;
    } catch {
      return sum;
    }
  }, 0);
  console.log(`A first visit: ${kb(total)} sent, the page's own requests ${kb(pageOwn)} (${kb(raw)} uncompressed): ${(total / pageOwn).toFixed(2)}x`);
  for (const { path, status, bytes } of served) {
    console.log(`  ${String(status).padEnd(4)} ${kb(bytes).padStart(9)}  ${path}${own.has(path) ? '' : '   (not the page\'s own)'}`);
  }
} finally {
  await browser.close();
  server.kill();
  for (const file of [emptyPage, ...Object.keys(markupPages).map((name) => join(site, name))]) {
    rmSync(file, { force: true });
  }
  if (errors) {
    console.error(errors);
  }
}

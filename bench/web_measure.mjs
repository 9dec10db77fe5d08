// Measures the web page in headless Chromium: the size of its files, the time
// from navigation to the first drawn board against an empty page, the longest
// search at "Sofort", and how long a Stop takes at "Schnell".
//   node bench/web_measure.mjs        (after cmake --build --preset web; uses tests/web's puppeteer-core)
import { readFileSync, writeFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { click, clickSquare, launchBrowser, serveSite, site } from '../tests/web/lib.mjs';

const kRuns = 5;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => (bytes / 1024).toFixed(1) + ' kB';

console.log('Files of the page (raw, gzipped):');
for (const file of ['velmar.wasm', 'velmar.js', 'app.js', 'style.css', 'index.html', 'velmar-wasm.js']) {
  const content = readFileSync(join(site, file));
  console.log(`  ${file.padEnd(15)} ${kb(content.length).padStart(9)} ${kb(gzipSync(content, { level: 9 }).length).padStart(9)}`);
}

const emptyPage = join(site, 'empty-for-measuring.html');
writeFileSync(emptyPage, '<!DOCTYPE html><html><head><meta charset="utf-8"><title>leer</title></head><body><p>leer</p></body></html>');
const server = await serveSite();
const browser = await launchBrowser();
try {
  // Each load in a fresh context, so that no cache and no service worker helps.
  async function freshPage() {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.close = () => context.close();
    return page;
  }

  const boardTimes = [];
  const emptyTimes = [];
  for (let run = 0; run < kRuns; ++run) {
    const empty = await freshPage();
    await empty.goto(server.url + 'empty-for-measuring.html');
    emptyTimes.push(await empty.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now()))))));
    await empty.close();
    const game = await freshPage();
    await game.goto(server.url);
    await game.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 60000 });
    boardTimes.push(await game.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now()))))));
    await game.close();
  }
  console.log(`Navigation to the first drawn frame, median of ${kRuns}: board ${median(boardTimes).toFixed(0)} ms, ` +
    `empty page ${median(emptyTimes).toFixed(0)} ms, ratio ${(median(boardTimes) / median(emptyTimes)).toFixed(2)}`);

  // From the click on "Lösung" until the status line shows the end, timed inside the page.
  async function timeToStatus(page, caption, text, beforeClickMs = 0) {
    return page.evaluate(async (c, t, wait) => {
      await new Promise((resolve) => setTimeout(resolve, wait));
      const status = document.querySelector('[role=status]');
      const done = new Promise((resolve) => new MutationObserver(() => status.textContent === t && resolve(performance.now()))
        .observe(status, { childList: true, characterData: true, subtree: true }));
      const start = performance.now();
      [...document.querySelectorAll('main button')].find((b) => b.textContent === c).click();
      return (await done) - start;
    }, caption, text, beforeClickMs);
  }

  async function longestStart(tempo) {
    const page = await freshPage();
    await page.goto(`${server.url}?tempo=${tempo}`);
    await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 60000 });
    await click(page, 'Setzen');
    await clickSquare(page, 5, 2);
    await clickSquare(page, 1, 3);
    return page;
  }

  const searches = [];
  for (let run = 0; run < 3; ++run) {
    const page = await longestStart('sofort');
    searches.push(await timeToStatus(page, 'Lösung', '... Velmar !! ...'));
    await page.close();
  }
  console.log(`Longest search ((5,2),(1,3), 69046 event processings) at "Sofort": ${searches.map((ms) => (ms / 1000).toFixed(3)).join(', ')} s`);

  const stops = [];
  for (let run = 0; run < 3; ++run) {
    const page = await longestStart('schnell');
    await page.evaluate(() => [...document.querySelectorAll('main button')].find((b) => b.textContent === 'Lösung').click());
    stops.push(await timeToStatus(page, 'Stop', '... Unterbrechung ...', 750));
    await page.close();
  }
  console.log(`Stop at "Schnell", from the click to "... Unterbrechung ...": ${stops.map((ms) => ms.toFixed(1)).join(', ')} ms`);

  const paced = await longestStart('schnell');
  const steps = await paced.evaluate(async () => {
    [...document.querySelectorAll('main button')].find((b) => b.textContent === 'Lösung').click();
    const moves = [];
    const dame = document.querySelectorAll('.dame');
    const observer = new MutationObserver(() => moves.push(performance.now()));
    dame.forEach((d) => observer.observe(d, { attributes: true, attributeFilter: ['style'] }));
    await new Promise((resolve) => setTimeout(resolve, 2000));
    observer.disconnect();
    return moves.length;
  });
  await paced.close();
  console.log(`At "Schnell" (1 ms a step) the markers' styles changed ${steps} times in 2 s`);
} finally {
  await browser.close();
  await server.close();
  rmSync(emptyPage, { force: true });
}

// Measures the web page in headless Chromium: the size of its files, the
// longest search at "Sofort" (right after ready, and once the page has
// rehearsed it), and how long a Stop takes at "Schnell".
// bench/web_start.mjs measures the start beside an empty page and the bytes of a first visit.
//   node bench/web_measure.mjs [runs]   (after cmake --build --preset web; uses tests/web's puppeteer-core)
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { click, clickSquare, launchBrowser, median, serveSite, site } from '../tests/web/lib.mjs';

const kRuns = Number(process.argv[2] ?? 10);
const kb = (bytes) => (bytes / 1000).toFixed(1) + ' kB';

console.log('Files of the site (raw, .gz, .br):');
for (const file of readdirSync(site).filter((name) => !/\.(gz|br)$/.test(name)).sort()) {
  const size = (name) => {
    try {
      return kb(readFileSync(join(site, name)).length);
    } catch {
      return '';
    }
  };
  console.log(`  ${file.padEnd(28)} ${size(file).padStart(9)} ${size(file + '.gz').padStart(9)} ${size(file + '.br').padStart(9)}`);
}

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

  async function longestStart(tempo, rehearsed = false) {
    const page = await freshPage();
    await page.goto(`${server.url}?tempo=${tempo}&keine-einstellungen`);
    await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 60000 });
    if (rehearsed) {
      await page.waitForFunction(() => document.body.dataset.rehearsed === 'true', { timeout: 60000 });
    }
    await click(page, 'Setzen');
    await clickSquare(page, 5, 2);
    await clickSquare(page, 1, 3);
    return page;
  }

  // Right after ready, while the page still rehearses the search; and once it has.
  for (const rehearsed of [false, true]) {
    const searches = [];
    for (let run = 0; run < kRuns; ++run) {
      const page = await longestStart('sofort', rehearsed);
      searches.push(await timeToStatus(page, 'Lösung', '... Velmar !! ...'));
      await page.close();
    }
    console.log(`Longest search ((5,2),(1,3), 69046 event processings) at "Sofort", ${rehearsed ? 'once the page has rehearsed it' : 'right after ready'}, ` +
      `from the click to "... Velmar !! ...": median of ${kRuns} ${median(searches).toFixed(1)} ms, ${Math.min(...searches).toFixed(0)} to ${Math.max(...searches).toFixed(0)}`);
  }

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
}

// What an open Suchverlauf costs the longest search at "Sofort": queens by
// hand on (5,2) and (1,3), from the click on "Lösung" to "... Velmar !! ...",
// with the Suchverlauf open and closed, alternating, each in a fresh context;
// and Schnell's pace with it open and closed.
//   node bench/web_history.mjs [runs]   (after cmake --build --preset web; uses tests/web's puppeteer-core)
import { clickSquare, click, launchBrowser, median, serveSite } from '../tests/web/lib.mjs';

const kRuns = Number(process.argv[2] ?? 10);

const server = await serveSite();
const browser = await launchBrowser();
try {
  // A page in a fresh context, with queens by hand on (5,2) and (1,3).
  async function longestStart(query) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(server.url + query);
    await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 60000 });
    await click(page, 'Setzen');
    await clickSquare(page, 5, 2);
    await clickSquare(page, 1, 3);
    return { context, page };
  }

  async function search(query) {
    const { context, page } = await longestStart(query);
    const ms = await page.evaluate(async () => {
      const status = document.querySelector('[role=status]');
      const done = new Promise((resolve) => new MutationObserver(() => status.textContent === '... Velmar !! ...' && resolve(performance.now()))
        .observe(status, { childList: true, characterData: true, subtree: true }));
      const start = performance.now();
      [...document.querySelectorAll('main button')].find((b) => b.textContent === 'Lösung').click();
      return (await done) - start;
    });
    await context.close();
    return ms;
  }

  // Schnell's pace: the search runs for 2 s, Stop, and the Suchverlauf (opened
  // now if it was closed) tells the run's event processings, each due 1 ms
  // after the one before.
  async function pace(query) {
    const { context, page } = await longestStart(query);
    const ms = await page.evaluate(async () => {
      const status = document.querySelector('[role=status]');
      const stopped = new Promise((resolve) => new MutationObserver(() => status.textContent === '... Unterbrechung ...' && resolve(performance.now()))
        .observe(status, { childList: true, characterData: true, subtree: true }));
      const press = (caption) => [...document.querySelectorAll('main button')].find((b) => b.textContent === caption).click();
      const start = performance.now();
      press('Lösung');
      await new Promise((resolve) => setTimeout(resolve, 2000));
      press('Stop');
      return (await stopped) - start;
    });
    if (await page.$eval('#history', (panel) => panel.hidden)) {
      await page.keyboard.press('v');
    }
    await page.waitForFunction(() => [...document.querySelectorAll('#history .history-counters tbody tr')]
      .some((row) => row.cells[0].textContent === 'Ereignisverarbeitungen' && Number(row.cells[1].textContent) > 0));
    const steps = await page.$$eval('#history .history-counters tbody tr', (rows) =>
      Number(rows.find((row) => row.cells[0].textContent === 'Ereignisverarbeitungen').cells[1].textContent));
    await context.close();
    return ms / steps;
  }

  const paces = { open: [], closed: [] };
  for (let run = 0; run < 3; ++run) {
    paces.closed.push(await pace('?tempo=schnell&keine-einstellungen'));
    paces.open.push(await pace('?tempo=schnell&keine-einstellungen&verlauf'));
  }
  for (const [name, values] of Object.entries(paces)) {
    console.log(`Schnell, Suchverlauf ${name.padEnd(6)}: ${median(values).toFixed(3)} ms a step (nominal 1), median of 3 ` +
      `(${values.map((ms) => ms.toFixed(3)).join(', ')})`);
  }

  const times = { open: [], closed: [] };
  for (let run = 0; run < kRuns; ++run) {
    times.closed.push(await search('?tempo=sofort&keine-einstellungen'));
    times.open.push(await search('?tempo=sofort&keine-einstellungen&verlauf'));
  }
  for (const [name, values] of Object.entries(times)) {
    console.log(`Suchverlauf ${name.padEnd(6)}: median ${median(values).toFixed(1)} ms of ${kRuns} (${values.map((ms) => ms.toFixed(0)).join(', ')})`);
  }
  console.log(`open / closed: ${(median(times.open) / median(times.closed)).toFixed(2)}`);
} finally {
  await browser.close();
  await server.close();
}

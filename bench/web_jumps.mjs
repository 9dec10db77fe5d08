// Going to a step of the longest run from one queen, on (0,0): 25,935 steps.
// The page opens at the run's end by a link; then the step field goes to steps
// spread over the run and back to step 1, and "." walks Teilschritte: each
// time from the key to the Suchverlauf saying where it stands.
//   node bench/web_jumps.mjs [jumps]   (after cmake --build --preset web; uses tests/web's puppeteer-core)
import { launchBrowser, median, serveSite } from '../tests/web/lib.mjs';

const kJumps = Number(process.argv[2] ?? 20);

const server = await serveSite();
const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  await page.goto(`${server.url}?damen=11&schritt=ende&keine-einstellungen`);
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 60000 });
  await page.waitForFunction(() => document.querySelector('.history-position').textContent === 'Ende des Laufs');

  // The time from Enter in the step field, or from a key, to the position text it brings.
  const timed = (action, expected) => page.evaluate((act, want) => new Promise((resolve) => {
    const position = document.querySelector('.history-position');
    const start = performance.now();
    new MutationObserver((_, observer) => {
      if (position.textContent.startsWith(want)) {
        observer.disconnect();
        resolve(performance.now() - start);
      }
    }).observe(position, { childList: true, characterData: true, subtree: true });
    if (act.step !== undefined) {
      const field = document.querySelector('.history-step');
      field.focus();
      field.value = String(act.step);
      field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    } else {
      document.querySelector('.history-step').dispatchEvent(new KeyboardEvent('keydown', { key: act.key, bubbles: true }));
    }
  }), action, expected);

  const jumps = [];
  let step = 1;
  for (let i = 0; i < kJumps; ++i) {
    step = (step * 7919) % 25935 + 1;
    jumps.push(await timed({ step }, `Schritt ${step}`));
    jumps.push(await timed({ step: 1 }, 'Schritt 1'));
  }
  const subSteps = [];
  for (let i = 0; i < kJumps; ++i) {
    subSteps.push(await timed({ key: '.' }, `Schritt 1, Teilschritt ${i + 1} `));
  }
  console.log(`a jump, to a step spread over the run or back to step 1: median ${median(jumps).toFixed(1)} ms of ${jumps.length}, at most ${Math.max(...jumps).toFixed(1)}`);
  console.log(`a Teilschritt: median ${median(subSteps).toFixed(1)} ms of ${subSteps.length}, at most ${Math.max(...subSteps).toFixed(1)}`);
} finally {
  await browser.close();
  await server.close();
}

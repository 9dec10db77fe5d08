import { serveSite, launchBrowser, openGame } from './lib.mjs';
const [query, file, w, h, action] = process.argv.slice(2);
const server = await serveSite();
const browser = await launchBrowser();
const page = await openGame(browser, server.url, query, { viewport: { width: Number(w ?? 1366), height: Number(h ?? 768) } });
page.on('console', (m) => console.log('console:', m.text()));
await new Promise((r) => setTimeout(r, 1500));
if (action) { await eval(action); await new Promise((r) => setTimeout(r, 1500)); }
await page.screenshot({ path: file });
console.log(page.errors);
await browser.close();
await server.close();

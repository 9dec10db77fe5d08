// Finishes the site folder after the build:
//   velmar-wasm.js: the program as base64, for a page opened as a file, where
//                   the browser fetches nothing;
//   sw.js:          the service worker, its cache named after the files' content.
// Usage: node finish_site.mjs SITE SW_SOURCE FILE...   (the files it caches)
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [site, serviceWorker, ...files] = process.argv.slice(2);

const wasm = readFileSync(join(site, 'velmar.wasm'));
writeFileSync(join(site, 'velmar-wasm.js'), `var velmarWasmBase64 = "${wasm.toString('base64')}";\n`);

const hash = createHash('sha256');
for (const file of files) {
  hash.update(file).update(readFileSync(join(site, file)));
}
const worker = readFileSync(serviceWorker, 'utf8')
  .replace('@CACHE_NAME@', `velmar-${hash.digest('hex').slice(0, 16)}`)
  .replace('@FILES@', JSON.stringify(['./', ...files]));
writeFileSync(join(site, 'sw.js'), worker);

// Writes the site folder from the program and the page's sources:
//   index.html      the whole window, its dialogs, menus, help and Suchverlauf as
//                   markup, and the page's description as data for the script;
//                   with the page's style and every element's place inside it,
//                   allowed by its hash, so that nothing holds back the first paint;
//   app.HASH.js, velmar.HASH.js, velmar.HASH.wasm
//                   the page's script (its parts joined in the order given),
//                   the program and its WebAssembly, named after their content,
//                   so that a server may let browsers keep them for good;
//   gifenc.HASH.js  the GIF encoder from web's node_modules (npm ci), as a
//                   script the page loads when a GIF is first saved;
//   velmar-wasm.js  the program as base64, for a page opened as a file, where
//                   the browser fetches nothing; no server ever needs it;
//   sw.js           the service worker, its cache named after the files' content;
//   *.gz, *.br      each text file and the program compressed, for a server
//                   that sends them as they are.
// Usage: node finish_site.mjs SITE WEB_SOURCES RESOURCES PROGRAM_FOLDER DESCRIBE_TOOL SCRIPT_PART...
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { escape, historyBody, infoArea, menus, searchChoice, windowArea } from './page_markup.mjs';

const [site, sources, resources, program, describeTool, ...scriptParts] = process.argv.slice(2);
const description = JSON.parse(execFileSync(process.execPath, [describeTool], { encoding: 'utf8' }));

rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });

const hashOf = (content) => createHash('sha256').update(content).digest('hex').slice(0, 12);

// A file named after its content: name.HASH.ext.
function hashed(name, content) {
  const extension = extname(name);
  const file = `${name.slice(0, -extension.length)}.${hashOf(content)}${extension}`;
  writeFileSync(join(site, file), content);
  return file;
}

const pictures = ['velmar.png', 'velmar.svg', 'info.png', 'velmar-180.png', 'velmar-192.png', 'velmar-512.png', 'velmar-maskable-512.png'];
for (const picture of pictures) {
  copyFileSync(join(resources, picture), join(site, picture));
}
// The page links the German manifest, or the English one when it speaks English.
const manifests = ['manifest.webmanifest', 'manifest.en.webmanifest'];
for (const manifest of manifests) {
  copyFileSync(join(sources, manifest), join(site, manifest));
}

const css = [];
const [, , width, height] = description.size;
const outer = [width + 2, height + description.captionBar + 2];  // the border and the caption bar
css.push(`.caption-bar{height:${description.captionBar}px}`);
// Where fit() puts the window on a screen that holds it, before any script runs.
css.push(`#desktop{left:max(0px,calc((100vw - ${outer[0]}px) / 2));top:max(0px,min(24px,calc((100vh - ${outer[1]}px) / 2)))}`);
const window = windowArea(description, css);
const info = infoArea(description, css);

const wasm = readFileSync(join(program, 'velmar.wasm'));
writeFileSync(join(site, 'velmar-wasm.js'), `var velmarWasmBase64 = "${wasm.toString('base64')}";\n`);
const style = readFileSync(join(sources, 'style.css'), 'utf8') + '\n/* Places, from the layout. */\n' + css.join('\n') + '\n';
// The parts run in one function: they share their names, and add none to the page's.
const script = `'use strict';\n(function () {\n${scriptParts.map((part) => readFileSync(part, 'utf8')).join('\n')}})();\n`;
// gifenc's own build defines `exports`: wrapped, it gives the page one name, and keeps its licence with it.
const gifencFolder = join(sources, 'node_modules', 'gifenc');
if (!existsSync(gifencFolder)) {
  throw new Error(`no ${gifencFolder}: run npm ci in ${sources} (scripts/install-deps web does)`);
}
const gifencVersion = JSON.parse(readFileSync(join(gifencFolder, 'package.json'), 'utf8')).version;
const gifenc = `/* gifenc ${gifencVersion}, ${readFileSync(join(gifencFolder, 'LICENSE.md'), 'utf8').split('\n').slice(0, 3).join(' ').trim()} */\n`
  + `var velmarGifenc = (function () {\nvar exports = {};\n${readFileSync(join(gifencFolder, 'dist', 'gifenc.js'), 'utf8')}\nreturn exports;\n})();\n`;
const files = {
  app: hashed('app.js', script),
  gifenc: hashed('gifenc.js', gifenc),
  program: hashed('velmar.js', readFileSync(join(program, 'velmar.js'))),
  wasm: hashed('velmar.wasm', wasm),
  wasmText: 'velmar-wasm.js',
};

// The description is data, not a script: "<" is escaped so that nothing in it ends the element.
const data = JSON.stringify({ ...description, files }).replace(/</g, '\\u003c');
const page = readFileSync(join(sources, 'index.html'), 'utf8').replace(/@(\w+)@/g, (match, name) => {
  const parts = {
    CAPTION: escape(description.caption), STYLE: style, STYLE_HASH: `sha256-${createHash('sha256').update(style).digest('base64')}`, APP: files.app, PROGRAM: files.program, WASM: files.wasm,
    WINDOW: window, INFO: info, INFO_TITLE: escape(description.info.caption), MENUS: menus(description),
    HELP_TITLE: escape(description.helpTitle), HELP: description.help, HISTORY_TITLE: escape(description.history.title),
    HISTORY: historyBody(description), HISTORY_SEARCH: searchChoice(description, 'history-search'), DESCRIPTION: data, ABOUT: escape(description.page.about), ENDED: escape(description.page.ended),
    RESTART: escape(description.page.restart), NO_SCRIPT: escape(description.page.noScript), MENUS_NAME: escape(description.page.menus),
    CLOSE_HELP: escape(description.page.closeHelp), CLOSE_HISTORY: escape(description.page.closeHistory),
    OTHER_LANGUAGE: escape(description.page.otherLanguage), OTHER_LANGUAGE_CODE: escape(description.page.otherLanguageCode),
  };
  if (!(name in parts)) {
    throw new Error(`index.html: no part named ${match}`);
  }
  return parts[name];
});
writeFileSync(join(site, 'index.html'), page);

// The worker keeps what the page itself loads, so that the page works offline;
// the copy for opening as files and the icons for installing are none of it.
const kept = ['./', files.app, files.program, files.wasm, files.gifenc, 'velmar.png', 'velmar.svg', 'info.png', ...manifests];
const everything = createHash('sha256');
for (const file of kept) {
  everything.update(file).update(readFileSync(join(site, file === './' ? 'index.html' : file)));
}
writeFileSync(join(site, 'sw.js'), readFileSync(join(sources, 'sw.js'), 'utf8')
  .replace('@CACHE_NAME@', `velmar-${everything.digest('hex').slice(0, 16)}`)
  .replace('@FILES@', JSON.stringify(kept)));

const compressible = new Set(['.html', '.css', '.js', '.wasm', '.svg', '.webmanifest']);
for (const file of readdirSync(site)) {
  if (compressible.has(extname(file))) {
    const content = readFileSync(join(site, file));
    writeFileSync(join(site, file + '.gz'), gzipSync(content, { level: 9 }));
    writeFileSync(join(site, file + '.br'), brotliCompressSync(content, {
      params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: content.length },
    }));
  }
}

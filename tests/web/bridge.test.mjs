// The page object the core calls by name (web/js/bridge.js) against the
// core's calls in web/src: a name on one side only is a call that throws in
// the browser, or a method that nothing calls. No browser needed.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { runInNewContext } from 'node:vm';

const root = new URL('../../', import.meta.url);
const read = (path) => readFileSync(new URL(path, root), 'utf8');
const coreSources = readdirSync(new URL('web/src/', root)).filter((file) => /\.(cpp|h)$/.test(file))
  .map((file) => ({ file, text: read(`web/src/${file}`) }));

// The calls through dom.cpp's helpers, each naming its method as a string, and the core's own JavaScript on Module.page.
const kHelperCall = /\bCall(?:Text|Numbers)\(\s*(?!const char\*)([^,)]*)/g;
const kScriptCall = /\bModule\.page\.(\w+)/g;
const kNamed = /^"\w+"$/;

function namesTheCoreCalls() {
  const names = new Set();
  for (const { text } of coreSources) {
    for (const [, argument] of text.matchAll(kHelperCall)) {
      if (kNamed.test(argument)) {
        names.add(argument.slice(1, -1));
      }
    }
    for (const [, name] of text.matchAll(kScriptCall)) {
      names.add(name);
    }
  }
  return names;
}

// The bridge's part of the page's script runs on its own: it needs the browser only for its message channel.
function bridge() {
  const context = { MessageChannel: class { port1 = {}; port2 = {}; } };
  return runInNewContext(`${read('web/js/bridge.js')}\npage;`, context, { filename: 'web/js/bridge.js' });
}

describe('the bridge between the core and the page', () => {
  test('the core names every method it calls as a string, so that each can be checked', () => {
    const unnamed = coreSources.flatMap(({ file, text }) => [...text.matchAll(kHelperCall)]
      .filter(([, argument]) => !kNamed.test(argument)).map(([call]) => `${file}: ${call}`));
    assert.deepEqual(unnamed, []);
    assert.ok(namesTheCoreCalls().has('setHistoryPage'), 'the calls are found at all');
  });

  test('every method the core calls is a function of the bridge, and the bridge has no other', () => {
    const called = namesTheCoreCalls();
    const page = bridge();
    const methods = Object.keys(page);
    assert.deepEqual([...called].filter((name) => typeof page[name] !== 'function').sort(), [], 'called but missing');
    assert.deepEqual(methods.filter((name) => !called.has(name)).sort(), [], 'never called');
  });
});

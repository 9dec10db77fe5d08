// The tables of scenarios (tests/scenarios/*.json) played on the page, each
// scenario on a page of its own, once in German and once in English, where
// the texts the tables expect are translated through the catalogue of texts
// (po/en.po). VELMAR_SCENARIOS=search,info plays those files only. Every
// table is held to the schema (tests/scenarios/schema.json) before any is played.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { join } from 'node:path';
import { markerSquares, site, status, useBrowser } from './lib.mjs';
import { translator } from './po.mjs';

const kFolder = fileURLToPath(new URL('../scenarios/', import.meta.url));
const kSchemaFile = 'schema.json';
const kPatienceMs = 120000;  // a guard against hanging, never a measure of speed
const kStaysMs = 1000;
const kPollMs = 20;

const schema = JSON.parse(readFileSync(join(kFolder, kSchemaFile), 'utf8'));
const controlOf = {
  Info: 'cmdInfo', Neu: 'cmdClear', Setzen: 'cmdSetzen', Lösung: 'cmdStart', Weiter: 'cmdStart', Stop: 'cmdStop',
  Ende: 'cmdExit', Check: 'cmdCheck',
};
const keyOf = {
  Return: 'Enter', Enter: 'NumpadEnter', Plus: '+', Minus: '-', Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft',
  Right: 'ArrowRight', Ctrl: 'Control',
};
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const kTempoTooltip = 'Tempo der Suche: %1. Die rechte Maustaste ändert es.';

// The language a scenario is played in: what the page's address asks for it,
// and a table's German text as the page shows it there; null for a text the
// catalogue does not make.
const translate = translator();
const languages = {
  de: { query: {}, text: (german) => german },
  en: { query: { sprache: 'en' }, text: translate },
};
for (const language of Object.values(languages)) {
  const shown = (german) => language.text(german) ?? german;
  language.controlOf = Object.fromEntries(Object.entries(controlOf).map(([caption, name]) => [shown(caption), name]));
  language.startCaptions = [shown('Lösung'), shown('Weiter')];
  const [before, after] = shown(kTempoTooltip).split('%1').map((part) => part.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
  language.tempoPattern = `^${before}(.+?)${after}$`;
}

// What the player reads on the page.
const read = {
  status: (page) => status(page),
  markers: (page) => markerSquares(page),
  enabled: (page, language) => page.$$eval('main button', (all, names) => all.filter((b) => !b.hidden && !b.disabled)
    .map((b) => names[b.textContent]), language.controlOf),
  caption: (page, language) => page.$eval('main', (m, captions) => [...m.querySelectorAll('button')]
    .find((b) => captions.includes(b.textContent))?.textContent ?? null, language.startCaptions),
  tempo: (page, language) => page.$eval('main', (m, captions, pattern) => {
    const start = [...m.querySelectorAll('button')].find((b) => captions.includes(b.textContent));
    return new RegExp(pattern).exec(start?.title ?? '')?.[1] ?? null;
  }, language.startCaptions, language.tempoPattern),
  windows: (page) => page.evaluate(() => [['Info', '#info-backdrop'], ['Hilfe', '#help'], ['Suchverlauf', '#history'],
    ['menu', '#menu']].filter(([, selector]) => !document.querySelector(selector).hidden).map(([name]) => name)),
  history: (page) => page.$eval('#history', (panel) => ({
    open: !panel.hidden,
    state: panel.querySelector('.history-state').textContent,
    notice: panel.querySelector('.history-notice').hidden ? '' : panel.querySelector('.history-notice').textContent,
    line: panel.querySelector('.history-code [aria-current]')?.textContent ?? '',
    reason: panel.querySelector('.history-why').textContent,
    counters: Object.fromEntries([...panel.querySelectorAll('.history-counters tbody tr')]
      .map((row) => [row.cells[0].textContent, `${row.cells[1].textContent} ${row.cells[2].textContent}`])),
    stack: [...panel.querySelectorAll('.history-stack li')].map((line) => line.textContent),
  })),
  ended: (page) => page.$eval('#ended', (e) => !e.hidden),
  lesson: (page) => page.$eval('#history .lesson', (pane) => ({
    title: pane.querySelector('.lesson-title').textContent,
    state: pane.querySelector('.lesson-state').textContent,
    position: pane.querySelector('.lesson-position').textContent,
    notice: pane.querySelector('.lesson-notice').hidden ? '' : pane.querySelector('.lesson-notice').textContent,
    line: pane.querySelector('.lesson-code [aria-current]')?.textContent ?? '',
    reason: pane.querySelector('.lesson-why').textContent,
    counters: Object.fromEntries([...pane.querySelectorAll('.lesson-counters tbody tr')]
      .map((row) => [row.cells[0].textContent, row.cells[1].textContent])),
    stack: [...pane.querySelectorAll('.lesson-stack li')].map((line) => line.textContent),
    tree: pane.querySelector('.lesson-tree').getAttribute('aria-description') ?? '',
  })),
};

// A control by its name; Command1 is the info dialog's "OK".
async function control(page, name, language) {
  const handle = name === 'chkColor' ? await page.$('label.check input')
    : name === 'Command1' ? await page.$('#info-area button')
      : (await page.evaluateHandle((wanted, names) => [...document.querySelectorAll('main button')]
        .find((b) => names[b.textContent] === wanted) ?? null, name, language.controlOf)).asElement();
  if (!handle) {
    throw new Error(`no control ${name} on the page`);
  }
  return handle;
}

// The player's hands on the page.
const play = {
  click: async (page, name, language) => (await control(page, name, language)).click(),
  dblclick: async (page, name) => {
    assert.equal(name, 'Label1');
    await page.click('.info-text', { count: 2 });
  },
  square: async (page, where) => {
    const [zeile, spalte] = where.split(',').map(Number);
    await page.click(`#feld-${zeile * 8 + spalte}`);
  },
  hover: async (page, where) => {
    const [zeile, spalte] = where.split(',').map(Number);
    await page.hover(`#feld-${zeile * 8 + spalte}`);
  },
  key: async (page, names) => {
    for (const name of names.split(' ')) {
      const parts = name.split('+').map((part) => keyOf[part] ?? (part.length === 1 ? part.toLowerCase() : part));
      const key = parts.pop();
      for (const modifier of parts) {
        await page.keyboard.down(modifier);
      }
      await page.keyboard.press(key);
      for (const modifier of parts.reverse()) {
        await page.keyboard.up(modifier);
      }
    }
  },
  focus: async (page, name, language) => (await control(page, name, language)).focus(),
  open: async (page, what) => {
    assert.equal(what, 'menu');
    await page.click('#window', { button: 'right', offset: { x: 20, y: 290 } });
    await page.waitForSelector('#menu:not([hidden])', { timeout: kPatienceMs });
  },
  menu: async (page, path, language) => {
    await play.open(page, 'menu');
    const [first, second] = path.split('/').map(language.text);
    if (second === undefined) {
      await page.click(`xpath/.//*[@id="menu"]/button[span[1]="${first}"]`);
    } else {
      await page.click(`xpath/.//*[@id="menu"]/button[span[1]="${first}"]`);
      await page.waitForSelector('#tempo-menu:not([hidden])', { timeout: kPatienceMs });
      await page.click(`xpath/.//*[@id="tempo-menu"]/button[span[1]="${second}"]`);
    }
  },
  // The textbook search, its N and its goal, each set in the Suchverlauf's controls as a player sets it.
  choose: async (page, { search, n, all }, language) => {
    if (search !== undefined) {
      const name = language.text(search) ?? search;
      const select = await page.$('#history .lesson:not([hidden]) .lesson-search') ?? await page.$('#history .history-search');
      assert.ok(select, 'no choice of search in the Suchverlauf');
      const value = await select.evaluate((e, wanted) => [...e.options].find((o) => o.textContent === wanted)?.value, name);
      assert.ok(value !== undefined, `no search '${name}' to choose`);
      await select.select(value);
    }
    if (n !== undefined) {
      const field = await page.$('#history .lesson-size');
      await field.click({ clickCount: 3 });
      await page.keyboard.type(String(n));
      await page.keyboard.press('Tab');
    }
    if (all !== undefined && all !== await page.$eval('#history .lesson-all', (e) => e.checked)) {
      await page.click('#history .lesson-all');
    }
  },
  // A button of the Suchverlauf as it shows now, by its caption.
  press: async (page, caption, language) => {
    const shown = language.text(caption) ?? caption;
    const handle = (await page.evaluateHandle((wanted) => [...document.querySelectorAll('#history button')]
      .find((b) => b.offsetParent !== null && b.textContent.trim() === wanted) ?? null, shown)).asElement();
    assert.ok(handle, `no button '${shown}' in the Suchverlauf`);
    await handle.click();
  },
  treeKey: async (page, names, language) => {
    await page.focus('#history .lesson-tree');
    await play.key(page, names, language);
  },
  // Over what the field holds, and Enter.
  stepField: async (page, step) => {
    const field = await page.$('#history:not([hidden]) .history-step');
    assert.ok(field, 'no step field in an open Suchverlauf');
    await field.click();
    await field.evaluate((input) => input.select());
    await page.keyboard.type(step);
    await page.keyboard.press('Enter');
  },
};
// The page has no close box, and the game's output is the desktop's.
const played = {
  start: ['tempo', 'seed', 'link'],
  inputs: Object.keys(play),
  checks: Object.keys(read),
  history: ['open', 'state', 'notice', 'line', 'reason', 'counters', 'stack'],
  lesson: ['title', 'state', 'position', 'notice', 'line', 'reason', 'counters', 'stack', 'tree'],
};

const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
const sorted = (list) => [...list].sort();

function matches(pattern, seen) {
  const wanted = pattern.split(' ');
  assert.equal(wanted.length, 8, `a board names eight markers: '${pattern}'`);
  return wanted.every((square, i) => square === '*' || square === seen[i]);
}

// Only the fields the check gives, and of the counters only the ones it names.
function historyMatches(expected, seen) {
  return Object.entries(expected).every(([field, wanted]) => {
    assert.ok(field in seen, `the Suchverlauf has no ${field}`);
    if (field !== 'counters') {
      return same(seen[field], wanted);
    }
    return Object.entries(wanted).every(([name, value]) => {
      assert.ok(name in seen.counters || !seen.open, `the Suchverlauf has no counter '${name}'`);
      return seen.counters[name] === value;
    });
  });
}

// The table's German texts of a check as the page shows them in the language; null for one the catalogue does not make.
function translatedCheck(what, expected, { text }) {
  const all = (texts) => (texts.includes(null) ? null : texts);
  if (['status', 'caption', 'tempo'].includes(what)) {
    return text(expected);
  }
  if (what !== 'history' && what !== 'lesson') {
    return expected;
  }
  const history = { ...expected };
  for (const field of ['state', 'notice', 'line', 'reason', 'title', 'position', 'tree']) {
    if (field in expected) {
      history[field] = expected[field] === '' ? '' : text(expected[field]);
    }
  }
  if ('stack' in expected) {
    history.stack = all(expected.stack.map(text));
  }
  if ('counters' in expected) {
    const names = all(Object.keys(expected.counters).map(text));
    history.counters = names && Object.fromEntries(Object.values(expected.counters).map((value, i) => [names[i], value]));
  }
  return Object.values(history).includes(null) ? null : history;
}

// The scenario's steps with the texts in the language, and the texts that would not translate.
function translatedSteps(steps, language) {
  const untranslated = [];
  const translateStep = (step) => {
    if ('repeat' in step) {
      return { ...step, steps: step.steps.map(translateStep) };
    }
    const translated = { ...step };
    for (const key of Object.keys(step).filter((name) => schema.checks.includes(name))) {
      translated[key] = translatedCheck(key, step[key], language);
      if (translated[key] === null) {
        untranslated.push(`${key} ${JSON.stringify(step[key])}`);
      }
    }
    if ('menu' in step && step.menu.split('/').map(language.text).includes(null)) {
      untranslated.push(`menu ${step.menu}`);
    }
    return translated;
  };
  return { steps: steps.map(translateStep), untranslated };
}

class Player {
  constructor(page, language) {
    this.page = page;
    this.language = language;
    this.beforeInput = null;  // the markers as they stood before the latest input
  }

  async run(steps) {
    for (const [index, step] of steps.entries()) {
      try {
        await this.step(step);
      } catch (error) {
        error.message = `step ${index + 1} ${JSON.stringify(step)}: ${error.message}`;
        throw error;
      }
    }
  }

  async step(step) {
    if ('repeat' in step) {
      for (let i = 0; i < step.repeat; ++i) {
        await this.run(step.steps);
      }
      return;
    }
    const given = Object.keys(step).filter((key) => schema.inputs.includes(key));
    const claimed = Object.keys(step).filter((key) => schema.checks.includes(key));
    if (given.length > 0) {
      this.beforeInput = await read.markers(this.page);
      await play[given[0]](this.page, step[given[0]], this.language);
      return;
    }
    const claims = await Promise.all(claimed.map((what) => this.claim(what, step[what])));
    if (step.stays || step.markers === 'still') {
      await this.hold(claims);
    } else {
      for (const claim of claims) {
        await this.poll(claim);
      }
    }
  }

  // What to read, when it holds, and how to name it in a failure.
  async claim(what, expected) {
    const reading = (page) => read[what](page, this.language);
    if (what === 'markers' && expected === 'still') {
      const stood = await read.markers(this.page);
      return { what: `the markers to stand still on '${stood.join(' ')}'`, read: read.markers, holds: (seen) => same(seen, stood) };
    }
    if (what === 'markers' && expected === 'moved') {
      const before = this.beforeInput;
      return { what: `the markers to move from '${before.join(' ')}'`, read: read.markers, holds: (seen) => !same(seen, before) };
    }
    const holds = {
      markers: (seen) => matches(expected, seen),
      enabled: (seen) => same(sorted(seen), sorted(expected)),
      windows: (seen) => same(sorted(seen), sorted(expected)),
      history: (seen) => historyMatches(expected, seen),
      lesson: (seen) => historyMatches(expected, seen),
      ended: (seen) => seen === expected,
    }[what] ?? ((seen) => seen === expected);
    return { what: `${what} ${JSON.stringify(expected)}`, read: reading, holds };
  }

  async poll({ what, read: reading, holds }) {
    const deadline = Date.now() + kPatienceMs;
    for (;;) {
      const seen = await reading(this.page);
      if (holds(seen)) {
        return;
      }
      if (Date.now() > deadline) {
        throw new Error(`waited ${kPatienceMs / 1000} s for ${what}, saw ${JSON.stringify(seen)}`);
      }
      await sleep(kPollMs);
    }
  }

  async hold(claims) {
    const end = Date.now() + kStaysMs;
    for (;;) {
      for (const { what, read: reading, holds } of claims) {
        const seen = await reading(this.page);
        if (!holds(seen)) {
          throw new Error(`expected ${what} to stay, saw ${JSON.stringify(seen)}`);
        }
      }
      if (Date.now() > end) {
        return;
      }
      await sleep(kPollMs * 5);
    }
  }
}

// Each key a table uses that the schema does not have, and each step that is
// neither one input nor one or more checks.
function schemaFaults(table, scenarios) {
  const faults = [];
  const strangers = (where, given, part) => faults.push(...given.filter((key) => !(schema[part] ?? []).includes(key))
    .map((key) => `${table}: ${where}: '${key}' is no ${part} key of the schema`));
  const nested = (steps, name) => {
    for (const step of steps) {
      const where = `'${name}', step ${JSON.stringify(step)}`;
      if ('repeat' in step) {
        strangers(where, Object.keys(step), 'repeat');
        nested(step.steps ?? [], name);
        continue;
      }
      const keys = Object.keys(step);
      strangers(where, keys.filter((key) => !schema.inputs.includes(key) && !schema.checks.includes(key)), 'step');
      strangers(where, Object.keys(step.history ?? {}), 'history');
      strangers(where, Object.keys(step.lesson ?? {}), 'lesson');
      const given = keys.filter((key) => schema.inputs.includes(key)).length;
      const claimed = keys.filter((key) => schema.checks.includes(key)).length;
      if (given > 1 || (given && claimed) || !(given || claimed)) {
        faults.push(`${table}: ${where}: a step is one input or one or more checks`);
      }
    }
  };
  for (const scenario of scenarios) {
    strangers(`'${scenario.name}'`, Object.keys(scenario), 'scenario');
    strangers(`'${scenario.name}'`, Object.keys(scenario.start ?? {}), 'start');
    strangers(`'${scenario.name}'`, scenario.platforms ?? [], 'platforms');
    nested(scenario.steps ?? [], scenario.name);
  }
  return faults;
}

const flatSteps = (steps) => steps.flatMap((step) => ('repeat' in step ? flatSteps(step.steps) : [step]));

// The keys of the schema that a scenario for the page uses and this runner cannot play.
function unplayedKeys(table, scenario) {
  const used = [...Object.keys(scenario.start ?? {}).map((key) => ['start', key]),
    ...flatSteps(scenario.steps).flatMap((step) => [
      ...Object.keys(step).filter((key) => key !== 'stays').map((key) => [schema.inputs.includes(key) ? 'inputs' : 'checks', key]),
      ...Object.keys(step.history ?? {}).map((field) => ['history', field]),
      ...Object.keys(step.lesson ?? {}).map((field) => ['lesson', field])])];
  return used.filter(([part, key]) => !played[part].includes(key))
    .map(([part, key]) => `${table}: '${scenario.name}' needs ${part} ${key}, which the page's runner does not play`);
}

const forThePage = (scenario) => (scenario.platforms ?? ['web']).includes('web');
const allTables = readdirSync(kFolder).filter((name) => name.endsWith('.json') && name !== kSchemaFile).map((name) => name.slice(0, -5)).sort();
const tables = (process.env.VELMAR_SCENARIOS?.split(',') ?? allTables)
  .map((table) => [table, JSON.parse(readFileSync(join(kFolder, `${table}.json`), 'utf8')).scenarios]);
// Only keys the schema has can be asked of the runner.
const strangers = tables.flatMap(([table, scenarios]) => schemaFaults(table, scenarios));
const faults = strangers.length > 0 ? strangers
  : [...new Set(tables.flatMap(([table, scenarios]) => scenarios.filter(forThePage).flatMap((scenario) => unplayedKeys(table, scenario))))];
if (faults.length > 0) {
  throw new Error(`the scenarios do not keep to ${join(kFolder, kSchemaFile)} or to this runner:\n  ${faults.join('\n  ')}`);
}

const session = useBrowser();
for (const [code, language] of Object.entries(languages)) {
  for (const [table, scenarios] of tables) {
    describe(`${table} (${code})`, () => {
      for (const scenario of scenarios.filter(forThePage)) {
        const { steps, untranslated } = translatedSteps(scenario.steps, language);
        const skip = untranslated.length > 0 && `the catalogue does not make ${untranslated.join('; ')}`;
        test(scenario.name, { skip }, async (context) => {
          const { tempo, seed, link } = scenario.start ?? {};
          // A link's words are the address's query, as the Suchverlauf copies it.
          const address = [new URLSearchParams({
            ...(tempo && { tempo }), ...(seed !== undefined && { 'random-seed': seed }), ...language.query,
          }).toString(), link ?? ''].filter(Boolean).join('&');
          const page = await session.open(address ? `?${address}` : '');
          try {
            await new Player(page, language).run(steps);
          } catch (error) {
            const shot = join(site, '..', `scenario-${code}-${table}-${context.name.replace(/\W+/g, '-').slice(0, 60)}.png`);
            await page.screenshot({ path: shot });
            error.message += `\n     screenshot: ${shot}`;
            throw error;
          }
        });
      }
    });
  }
}

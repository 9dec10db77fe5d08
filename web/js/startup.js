// Start-up: the page takes the window over and listens, loads the core and
// hands it what was queued meanwhile, and lets an unseen copy rehearse.

function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = resolve;
    script.onerror = reject;
    document.head.appendChild(script);
  });
}

// The window is on the screen already: the page takes it over and listens,
// queueing what the player does until the core has arrived.
function listen() {
  Input = description.inputKinds;
  takeOver();
  takeOverMenu();
  takeOverHistory();
  takeOverLesson();
  listenToTheBoard();
  listenForTheMenu();
  listenToTheLanguageLink();
  document.addEventListener('keydown', onKey);
  document.addEventListener('focusin', (event) => {
    if (desktop.contains(event.target)) {
      focusInWindow = event.target;
    }
  });
  byId('help-close').addEventListener('click', closeHelp);
  window.addEventListener('resize', () => { fit(); closeMenu(); });
  fit();
  shrinkToFit(windowArea.querySelector('label.check'));
  if (!desktop.contains(document.activeElement) || document.activeElement === document.body) {
    controls.get(description.controls[0].control).focus();  // the first of the focus order
  }
  document.body.dataset.listening = 'true';
}

// The game's handle, the tempo, the language, the Suchverlauf, the settings, the seed, the queens, the step, the textbook search, its N and its goal.
const kLoadArguments = ['number', 'string', 'string', 'number', 'number', 'string', 'string', 'string', 'string', 'string', 'number'];

// An instance of the compiled program that draws on `pageObject`.
function instantiate(program, pageObject) {
  return new Promise((resolve, reject) => {
    createVelmar({
      page: pageObject,
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(program, imports).then((instance) => receive(instance)).catch(reject);
        return {};
      },
    }).then(resolve, reject);
  });
}

// A page opened as a file may not fetch: the program comes as a script.
async function programFromScript() {
  await loadScript(description.files.wasmText);
  return WebAssembly.compile(Uint8Array.from(atob(window.velmarWasmBase64), (c) => c.charCodeAt(0)));
}

// The browser runs a program first as it comes, and compiles for speed only
// what has run a while, for the calls it saw. So that a player's first
// search is as quick as the later ones, an unseen copy of the game plays the
// longest search first, through the same calls. It gives way to the player:
// once the game is busy (a search, the Info dialog) or has ended, its next
// event processing stops it.
async function rehearse(program) {
  const click = (name) => packInput(Input.click, controlNamed(name));
  const square = (zeile, spalte) => packInput(Input.feldClick, zeile * description.boardSize + spalte);
  const script = [click('cmdSetzen'), square(5, 2), square(1, 3), click('cmdStart')];
  let stopped = false;
  const unseen = new Proxy({
    yieldToBrowser: page.yieldToBrowser,
    takeInput() {
      if ((inCore || ended) && !stopped) {
        stopped = true;
        script.length = 0;
        return click('cmdStop');
      }
      return script.shift() ?? kNoInput;
    },
    readSetting: () => null,
  }, { get: (target, name) => target[name] ?? (() => {}) });
  const copy = await instantiate(program, unseen);
  const copyGame = copy.ccall('velmar_create', 'number', [], []);
  copy.ccall('velmar_load', null, kLoadArguments, [copyGame, 'sofort', '', 0, 0, '', null, null, null, null, 0]);
  await copy.ccall('velmar_handle_input', null, ['number'], [copyGame], { async: true });
  document.body.dataset.rehearsed = 'true';
}

// The core's script comes after the page's, so that the page listens before
// the browser spends its time on the core's. Asked while the page's own
// script runs, before the core's has either run or failed.
function coreScriptRun() {
  if (typeof createVelmar !== 'undefined') {
    return Promise.resolve();
  }
  const script = document.querySelector(`script[src="${description.files.program}"]`);
  return new Promise((resolve, reject) => {
    script.addEventListener('load', resolve);
    script.addEventListener('error', reject);
  });
}

async function start(preloaded) {
  const [program] = await Promise.all([preloaded ?? programFromScript(), coreScriptRun()]);
  core = await instantiate(program, page);
  game = core.ccall('velmar_create', 'number', [], []);
  const address = new URLSearchParams(location.search);
  // random-seed: a test's seed for every random start, which the clock's would leave to chance.
  // damen and schritt: a moment of a run, a link to which the Suchverlauf copies; none is null.
  // sprache: the language for this visit, over the one kept.
  // suche, n and alle: a textbook search, with schritt its moment.
  core.ccall('velmar_load', null, kLoadArguments,
    [game, (address.get('tempo') ?? '').toLowerCase(), (address.get('sprache') ?? '').toLowerCase(), address.has('verlauf') ? 1 : 0, address.has('keine-einstellungen') ? 0 : 1,
      address.get('random-seed') ?? '', address.get('damen'), address.get('schritt')?.toLowerCase() ?? null,
      address.get('suche')?.toLowerCase() ?? null, address.get('n'), address.has('alle') ? 1 : 0]);
  document.body.dataset.ready = 'true';
  if (queue.length > 0 && !inCore) {
    handleInput();  // what the player did meanwhile, in the order it came
  }
  setTimeout(() => rehearse(program).catch((error) => console.warn('Velmar:', error)), 0);
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('Velmar offline:', error));
  }
}

// The program, preloaded by the page, compiles while the page takes the window over.
let program = null;
try {
  description = JSON.parse(byId('velmar-description').textContent);
  if (location.protocol !== 'file:') {
    program = WebAssembly.compileStreaming(fetch(description.files.wasm, { credentials: 'same-origin' }));
  }
  listen();
} catch (error) {
  console.error(error);
  document.body.dataset.ready = 'failed';
  return;
}
start(program).catch((error) => {
  console.error(error);
  document.body.dataset.ready = 'failed';
});

// The page around the game's core: it takes over the window that the build
// wrote into the page from the core's description, draws what the core tells
// it, and queues the player's input. Input that comes before the core has
// arrived waits in the queue too. The core takes that input at once when it
// is idle, and otherwise at its next event processing: the page never calls
// into the core while a call waits.
//
// The build joins web/js/ in one function, in the order of web/CMakeLists.txt:
// every part sees the names of the others. This one holds what they share.
const byId = (id) => document.getElementById(id);
const desktop = byId('desktop');
const windowArea = byId('window');
const menu = byId('menu');
const help = byId('help');
const history = byId('history');
const side = byId('side');
const helpBackdrop = byId('help-backdrop');
const infoBackdrop = byId('info-backdrop');
const info = byId('info');

const queue = [];
let core = null;
let game = 0;
let inCore = false;
let infoOpen = false;
let ended = false;
let description = null;
let Input = null;  // the kinds of input, as the core numbers them
let commandsEnabled = '';
let tempo = 0;
const squares = [];
const markers = [];
const controls = new Map();
let focusInWindow = null;  // where the focus goes back to when a panel closes
let statusLine = null;
let checkBox = null;
let board = null;
let cursorFrame = null;
let infoOk = null;

function make(tag, className, parent) {
  const element = document.createElement(tag);
  if (className) {
    element.className = className;
  }
  parent.appendChild(element);
  return element;
}

const clamp = (value, low, high) => Math.max(low, Math.min(value, high));

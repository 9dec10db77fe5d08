// The help: a panel in the column beside the window.

let helpOpener = null;

function openHelp() {
  if (help.hidden) {
    helpOpener = document.activeElement;
    help.hidden = false;
    fit();
  }
  help.focus();
}

// The focus goes back to where it was when the help opened.
function closeHelp() {
  if (help.hidden) {
    return;
  }
  const focusInHelp = help.contains(document.activeElement);
  help.hidden = true;
  if (!ended) {
    fit();
  }
  if (focusInHelp && helpOpener?.isConnected && !ended) {
    helpOpener.focus();
  }
}

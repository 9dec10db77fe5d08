// The page's texts in the language the core shows: the build wrote them in
// German; in another language the core gives the page's description in it,
// and every element takes its text from the place there that it names.
// The link beside the window switches between German and English.

const textAt = (path) => path.split('.').reduce((value, key) => value?.[key], description);

const kTextAttributes = [['ariaLabel', 'aria-label'], ['ariaDescription', 'aria-description'], ['content', 'content'], ['href', 'href'], ['title', 'title']];

function showTexts(texts) {
  description = { ...texts, files: description.files };
  document.documentElement.lang = description.page.lang;
  document.title = description.caption;
  for (const element of document.querySelectorAll('[data-text]')) {
    setText(element, textAt(element.dataset.text) + (element.dataset.after ?? ''));
  }
  for (const [name, attribute] of kTextAttributes) {
    const selector = `[data-${name.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase())}]`;
    for (const element of document.querySelectorAll(selector)) {
      element.setAttribute(attribute, textAt(element.dataset[name]));
    }
  }
  byId('help-text').innerHTML = description.help;
  byId('info-text').textContent = description.info.lines.join('\n');
  showLanguageLink();
  shownCells = '';  // the small board's words come again with the next page
  shrinkToFit(windowArea.querySelector('label.check'));
}

function showLanguageLink() {
  const link = byId('language-link');
  const code = description.page.otherLanguageCode;
  link.lang = code;
  link.hreflang = code;
  link.href = `?sprache=${code}`;
}

// The link chooses as the menu does: the choice is kept.
function listenToTheLanguageLink() {
  byId('language-link').addEventListener('click', (event) => {
    event.preventDefault();
    post(Input.command, description.page.otherLanguageCommand);
  });
}

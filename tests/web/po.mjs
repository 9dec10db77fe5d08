// The catalogue of texts (po/en.po) as a test reads it: the German text that
// the tables expect, in English. Where the catalogue has no text, or no
// English for it, the game shows the German, and so does this.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const kCatalogue = fileURLToPath(new URL('../../po/en.po', import.meta.url));

const unquote = (quoted) => JSON.parse(quoted.replace(/\\t/g, '\\t'));

// msgid → msgstr, with the fuzzy ones and the header left out.
export function readCatalogue(path = kCatalogue) {
  const entries = new Map();
  let entry = null;
  let field = null;
  let fuzzy = false;
  const finish = () => {
    if (entry?.msgid && !fuzzy) {
      entries.set(entry.msgid, entry.msgstr || entry.msgid);
    }
    entry = null;
    fuzzy = false;
  };
  for (const line of readFileSync(path, 'utf8').split('\n')) {
    if (line.startsWith('#,')) {
      finish();
      fuzzy = line.includes('fuzzy');
    } else if (line.startsWith('msgid ')) {
      if (entry) {
        finish();
      }
      entry = { msgid: unquote(line.slice(6)), msgstr: '' };
      field = 'msgid';
    } else if (line.startsWith('msgstr ')) {
      field = 'msgstr';
      entry[field] = unquote(line.slice(7));
    } else if (line.startsWith('"') && entry) {
      entry[field] += unquote(line);
    } else if (line.trim() === '') {
      finish();
    }
  }
  finish();
  return entries;
}

const escapeRegExp = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
const fill = (text, values) => text.replace(/%([1-9])/g, (_, n) => values[Number(n) - 1] ?? '');

// Translates as the game does: a text of the catalogue whole, or one with
// blanks, each blank a number or a text that translates in turn. The key
// with the most words of its own is tried first: "%1 ist besetzt: ..." before
// "Zeile %1, Spalte %2", which would take the rest of the sentence for a column.
export function translator(entries = readCatalogue()) {
  const patterns = [...entries].filter(([german]) => /%[1-9]/.test(german)).map(([german, english]) => {
    const order = [...german.matchAll(/%([1-9])/g)].map((match) => Number(match[1]));
    const words = german.split(/%[1-9]/);
    return { pattern: new RegExp(`^${words.map(escapeRegExp).join('(.+?)')}$`, 's'), order, english, own: words.join('').length };
  }).sort((a, b) => b.own - a.own);
  // Numbers with words of the catalogue between them: "5 und 8".
  const numbers = (text) => {
    const pieces = text.split(/(\d+)/).filter(Boolean);
    const words = pieces.map((piece) => (/^\d+$/.test(piece) ? piece : entries.get(piece) ?? null));
    return pieces.length > 1 && !words.includes(null) ? words.join('') : null;
  };
  const translate = (text) => {
    if (entries.has(text)) {
      return entries.get(text);
    }
    for (const { pattern, order, english } of patterns) {
      const match = pattern.exec(text);
      if (!match) {
        continue;
      }
      const values = [];
      const parts = match.slice(1).map((part) => (/^\d+$/.test(part) ? part : translate(part) ?? numbers(part)));
      if (parts.some((part) => part === null)) {
        continue;
      }
      order.forEach((n, i) => { values[n - 1] = parts[i]; });
      return fill(english, values);
    }
    return null;
  };
  // A sentence the game ends with its own full stop.
  const sentence = (text) => translate(text) ?? (text.endsWith('.') ? translate(text.slice(0, -1))?.concat('.') ?? null : null);
  // A reason of several sentences, each made on its own.
  const sentences = (text) => {
    const parts = text.split(/(?<=[.!]) /);
    const translated = parts.map(sentence);
    return translated.includes(null) ? null : translated.join(' ');
  };
  // Texts of the catalogue joined by ", " or ": ", as in a line of the stack:
  // "Dame 1: Zeile 6, Spalte 3, von Hand gesetzt". Each way of grouping the
  // pieces again is tried, from the left, until every group translates.
  const joined = (text) => {
    const pieces = text.split(/(, |: )/);
    const from = (start) => {
      if (start >= pieces.length) {
        return '';
      }
      for (let end = start + 1; end <= pieces.length; end += 2) {
        const group = translate(pieces.slice(start, end).join(''));
        const rest = group === null ? null : from(end + 1);
        if (rest !== null) {
          return group + (end < pieces.length ? pieces[end] : '') + rest;
        }
      }
      return null;
    };
    return pieces.length > 1 ? from(0) : null;
  };
  // null: the text is none the catalogue makes.
  return (text) => (text === '' ? '' : translate(text) ?? sentences(text) ?? joined(text));
}

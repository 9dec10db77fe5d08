// The catalogue of texts as a test reads it: the German text that the tables
// expect, in English. The desktop's scenario runner reads it the same way
// (tests/e2e/catalogue.py), which answers here too; null where it has no English.
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const kCatalogue = fileURLToPath(new URL('../e2e/catalogue.py', import.meta.url));

export function translator() {
  const known = new Map();
  return (german) => {
    if (german === '') {
      return '';
    }
    if (!known.has(german)) {
      const answer = execFileSync('python3', ['-B', kCatalogue], { input: JSON.stringify([german]), encoding: 'utf8' });
      known.set(german, JSON.parse(answer)[0]);
    }
    return known.get(german);
  };
}

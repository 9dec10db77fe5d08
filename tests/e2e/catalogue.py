"""The catalogue of texts, for the scenario runners: what a German text the
game shows reads in English. A text the game puts together from several of
the catalogue's texts, such as a reason of the Suchverlauf, is taken apart
the same way: a numbered blank (%1) stands for a number or for another text
of the catalogue, and sentences and list items are translated one by one.

As a program, it reads a JSON list of German texts on standard input and
writes the list in English, for the page's runner."""
import functools
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
from po_table import read_entries  # noqa: E402

CATALOGUE = os.path.join(HERE, "..", "..", "po", "en.po")
BLANK = re.compile(r"%([1-9])")
# Where the game joins texts of its own: between sentences, list items and a name and what it names.
JOINS = (". ", "; ", ", ", ": ", " -> ", "\t", "\n")


class Catalogue:
    def __init__(self, path=CATALOGUE):
        entries = read_entries(path)
        self.exact = {german: english or german for german, english, _ in entries}
        self.patterns = []
        for german, english, _ in entries:
            if BLANK.search(german):
                parts = BLANK.split(german)  # literal, blank, literal, blank...
                self.patterns.append((parts[0::2], [int(n) for n in parts[1::2]], english or german))
        # The most words of its own first: "%1 ist besetzt: ..." before "Zeile %1, Spalte %2".
        self.patterns.sort(key=lambda pattern: -sum(len(literal) for literal in pattern[0]))
        # And where it joins them with a word of the catalogue, as " und " in "5 und 8".
        self.joins = JOINS + tuple(german for german in self.exact if german.strip() and german.strip(" ") != german
                                   and german.startswith(" ") and german.endswith(" "))
        self.translate = functools.lru_cache(maxsize=None)(self._translate)

    def english(self, german):
        """The English of a German text, or None when the catalogue cannot make it."""
        return self.translate(german)

    def _translate(self, text):
        if text in self.exact:
            return self.exact[text]
        if not re.search(r"[^\W\d_]", text):
            return text  # numbers, signs and blanks read the same
        for literals, blanks, english in self.patterns:
            values = self._fill(literals, blanks, text)
            if values is not None:
                return BLANK.sub(lambda m: values[int(m.group(1))], english)
        for join in self.joins:
            at = text.find(join)
            while at > 0:
                left, right = text[:at + (1 if join == ". " else 0)], text[at + len(join):]
                head = self.translate(left)
                tail = self.translate(right) if right else ""
                if head is not None and tail is not None:
                    between = join[1:] if join == ". " else self.exact.get(join, join)
                    return head + between + tail
                at = text.find(join, at + 1)
        for end in (".", "\n"):
            if text.endswith(end) and len(text) > 1:
                head = self.translate(text[:-1])
                if head is not None:
                    return head + end
        return None

    def _fill(self, literals, blanks, text):
        """The blanks' English values that make the pattern this text, if any."""
        if not text.startswith(literals[0]):
            return None

        def match(i, at):
            if i == len(blanks):
                return {} if at == len(text) else None
            following = literals[i + 1]
            end = text.find(following, at + 1) if following else len(text)
            while end != -1:
                value = self.translate(text[at:end])
                if value is not None:
                    rest = match(i + 1, end + len(following))
                    if rest is not None:
                        rest[blanks[i]] = value
                        return rest
                end = text.find(following, end + 1) if following else -1
            return None

        return match(0, len(literals[0]))


def main():
    catalogue = Catalogue()
    json.dump([catalogue.english(text) for text in json.load(sys.stdin)], sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()

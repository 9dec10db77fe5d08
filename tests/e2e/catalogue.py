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
    """In English, or in the pseudo-language ("qps-ploc"), which marks each text of the catalogue: [[Lösung]]."""

    def __init__(self, language="en", path=CATALOGUE):
        entries = read_entries(path)
        self.pseudo = language == "qps-ploc"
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
            return "[[%s]]" % text if self.pseudo else self.exact[text]
        if not re.search(r"[^\W\d_]", text) or re.fullmatch(r'"[^"]*"', text):
            return text  # numbers, signs and blanks read the same, and a player's own words in quotes
        # Sentence by sentence first: the game writes a reason of two sentences as two texts.
        joined = self._joined(text, JOINS[:1])
        if joined is not None:
            return joined
        for literals, blanks, english in self.patterns:
            values = self._fill(literals, blanks, text)
            if values is not None:
                shown = "[[%s]]" if self.pseudo else "%s"
                return shown % BLANK.sub(lambda m: values[int(m.group(1))],
                                         self._german_of(literals, blanks) if self.pseudo else english)
        joined = self._joined(text, self.joins[1:])
        if joined is not None:
            return joined
        for end in (".", "\n"):
            if text.endswith(end) and len(text) > 1:
                head = self.translate(text[:-1])
                if head is not None:
                    return head + end
        return None

    def _joined(self, text, joins):
        for join in joins:
            at = text.find(join)
            while at > 0:
                left, right = text[:at + (1 if join == ". " else 0)], text[at + len(join):]
                head = self.translate(left)
                tail = self.translate(right) if right else ""
                if head is not None and tail is not None:
                    between = join[1:] if join == ". " else self._translate_join(join)
                    return head + between + tail
                at = text.find(join, at + 1)
        return None

    def _translate_join(self, join):
        if join not in self.exact:
            return join
        return "[[%s]]" % join if self.pseudo else self.exact[join]

    @staticmethod
    def _german_of(literals, blanks):
        return "".join(literal + ("%%%d" % blanks[i] if i < len(blanks) else "") for i, literal in enumerate(literals))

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


# The language the scenarios are played in: the game's texts are checked in
# it; in the pseudo-language, every text shown must come from the catalogue.
LANGUAGE = os.environ.get("VELMAR_SCENARIO_LANGUAGE", "de")
PSEUDO = LANGUAGE == "qps-ploc"
_english = []


def shown(german):
    """The German text as the game shows it in the language played."""
    if LANGUAGE == "de" or not german:
        return german
    if PSEUDO and german in _marked_catalogue():
        return "[[%s]]" % german
    if not _english:
        _english.append(Catalogue(LANGUAGE))
    english = _english[0].english(german)
    if english is None:
        raise KeyError("the catalogue has no English for %r" % german)
    return english


def _marked_catalogue():
    if not _english:
        _english.append(Catalogue(LANGUAGE))
    return _english[0].exact


def shown_pattern(german):
    """A regular expression of the text with blanks as the game shows it, a group for each blank."""
    english = shown(german)
    return re.compile("^" + BLANK.sub(lambda _: "(.+?)", re.escape(english)) + "$")


def without_marks(value):
    """A reading in the pseudo-language as the German it marks: "[[Lösung]]" reads "Lösung"."""
    if isinstance(value, str):
        return value.replace("[[", "").replace("]]", "")
    if isinstance(value, list):
        return [without_marks(item) for item in value]
    if isinstance(value, dict):
        return {without_marks(key): without_marks(item) for key, item in value.items()}
    return value


def unmarked(text):
    """What of a text shown in the pseudo-language is words from outside the catalogue's marks."""
    rest = text
    for before in iter(lambda: rest, None):
        rest = re.sub(r"\[\[[^\[\]]*\]\]", "", before)
        if rest == before:
            break
    return rest if re.search(r"[^\W\d_]", rest) else ""


def language_arguments():
    """The command line's words for the language played."""
    return [] if LANGUAGE == "de" else ["--sprache", LANGUAGE]


def main():
    catalogue = Catalogue()
    json.dump([catalogue.english(text) for text in json.load(sys.stdin)], sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()

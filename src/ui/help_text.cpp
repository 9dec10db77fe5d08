#include "help_text.h"

#include <string_view>
#include <vector>

#include "catalogue.h"
#include "command_table.h"
#include "textbook_lesson.h"

namespace velmar::ui {
namespace {

// Text between two '*' is bold.
struct HelpSection {
    std::string title;
    std::vector<std::string> paragraphs;
    // Owned strings, since the list of keys is put together at run time.
    std::vector<std::string> items;
};

std::string Bold(std::string_view text)
{
    // The text must hold no '*' of its own, which would end the bold early.
    std::string bold(1, '*');
    return bold.append(text).append(1, '*');
}

// One line for each command that has a key, in the menu's order.
std::vector<std::string> KeyItems(const Texts& texts, KeySet keys)
{
    std::vector<std::string> items = {
        texts("*Tab* führt zum Brett. Dort bewegen die *Pfeiltasten* den Rahmen, *Pos1* und *Ende* springen an den "
              "Rand der Zeile, *Leertaste* oder *Eingabe* setzt die Dame."),
    };
    for (const Command& command : kCommands) {
        if (const std::optional<Shortcut> shortcut = ShortcutOf(command, keys)) {
            items.push_back(Bold(KeyLabel(texts, *shortcut)) + ": " + texts(command.help) + ".");
        }
    }
    return items;
}

// The textbook pane's keys, and the tree's.
std::vector<std::string> LessonKeyItems(const Texts& texts)
{
    std::vector<std::string> items;
    for (const LessonKey& key : kLessonKeys) {
        items.push_back(Bold(KeyLabel(texts, key.shortcut)) + ": " + texts(key.help) + ".");
    }
    items.push_back(texts("Im *Suchbaum* gehen die *Pfeiltasten* zum Knoten darüber (oben), zu seinem ersten Kind "
                          "(unten) und zu seinen Nachbarn (links, rechts); *Plus* und *Minus* vergrößern und "
                          "verkleinern ihn, *Pos1* folgt wieder der Suche. Ein Klick auf einen Knoten geht zu "
                          "diesem Moment des Laufs."));
    return items;
}

std::vector<std::string> Translated(const Texts& texts, std::initializer_list<std::string_view> germans)
{
    std::vector<std::string> shown;
    for (const std::string_view german : germans) {
        shown.push_back(texts(german));
    }
    return shown;
}

std::vector<HelpSection> Sections(const Texts& texts, KeySet keys)
{
    return {
        {texts("So wird gespielt"),
         Translated(
             texts,
             {"Acht Damen sollen so auf dem Brett stehen, dass keine eine andere schlägt: keine zwei in einer Zeile, "
              "einer Spalte oder einer Diagonale."}),
         Translated(texts, {"*Setzen*, dann ein Klick auf ein Feld: dort steht die nächste Dame. Ein Feld, das eine "
                            "Dame schon schlägt, "
                            "wird abgelehnt.",
                            "*Lösung*: das Spiel sucht eine Lösung, von Ihren Damen aus oder von zwei zufälligen. "
                            "*Stop* hält die Suche "
                            "an, *Weiter* setzt sie fort; dazwischen dürfen Sie Damen setzen.",
                            "*Besetzte Felder anzeigen* färbt jedes Feld, das die nächste Dame nicht nehmen darf.",
                            "*Neu* leert das Brett, *Ende* beendet das Spiel."})},
        {texts("Tasten"), {}, KeyItems(texts, keys)},
        {texts("Suchen aus dem Lehrbuch"),
         Translated(texts, {"Im Suchverlauf wählt *Suche* statt Velmars Suche eine aus dem Lehrbuch: *Eine Dame je "
                            "Zeile* setzt Zeile für Zeile eine Dame in die erste freie Spalte und nimmt sie wieder "
                            "zurück, wenn es darunter nicht weitergeht; *Mit Vorausschau* streicht dazu mit jeder "
                            "Dame die Felder, die sie in den späteren Zeilen angreift. Sie laufen auf einem Brett "
                            "des Suchverlaufs von 4 × 4 bis 12 × 12, bis zur ersten oder für *alle Lösungen*; das "
                            "Brett des Spiels bleibt, wie es ist. Im Suchverlauf gelten dann diese Tasten:"}),
         LessonKeyItems(texts)},
        {texts("Das Menü"),
         Translated(texts, {"Die rechte Maustaste öffnet irgendwo auf dem Fenster ein Menü mit dem Tempo der Suche "
                            "und allem anderen hier, jeweils mit seiner Taste. Unter *Sprache · Language* spricht "
                            "das Spiel Deutsch oder Englisch."}),
         {}},
    };
}

// Replaces each pair of '*' by `open` and `close`.
std::string Marked(std::string_view text, std::string_view open, std::string_view close)
{
    std::string out;
    // Flips at each mark, so marks must come in pairs: an odd one would leave the last tag open.
    bool bold = false;
    for (const char c : text) {
        if (c == '*') {
            out += bold ? close : open;
            bold = !bold;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string HelpAsHtml(const Texts& texts, KeySet keys)
{
    std::string html;
    for (const HelpSection& section : Sections(texts, keys)) {
        html += "<h3>" + std::string(section.title) + "</h3>\n";
        for (const std::string& paragraph : section.paragraphs) {
            html += "<p>" + Marked(paragraph, "<b>", "</b>") + "</p>\n";
        }
        if (!section.items.empty()) {
            html += "<ul>\n";
            for (const std::string& item : section.items) {
                html += "<li>" + Marked(item, "<b>", "</b>") + "</li>\n";
            }
            html += "</ul>\n";
        }
    }
    return html;
}

std::string HelpAsText(const Texts& texts)
{
    std::string text;
    for (const HelpSection& section : Sections(texts, KeySet::Desktop)) {
        if (!text.empty()) {
            text += '\n';
        }
        text.append(section.title).append("\n\n");
        for (const std::string& paragraph : section.paragraphs) {
            text += Marked(paragraph, "", "") + "\n";
        }
        for (const std::string& item : section.items) {
            text += "- " + Marked(item, "", "") + "\n";
        }
    }
    return text;
}

}  // namespace velmar::ui

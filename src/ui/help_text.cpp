/*
 * Builds the German help as a list of sections and renders it as HTML or as plain text. Sections
 * holds the fixed prose and takes the list of keys from KeyItems, which walks the command table.
 * Both renderers pass paragraphs and items through Marked, which turns the bold marks into tags or
 * drops them, so the wording is written once.
 */
#include "help_text.h"

#include <string_view>
#include <vector>

#include "command_table.h"

namespace velmar::ui {
namespace {

// Text between two '*' is bold.
struct HelpSection {
    // A view is enough here, as the titles are string literals and outlive the section.
    std::string_view title;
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
std::vector<std::string> KeyItems(KeySet keys)
{
    // These keys move and use the board's frame and are no commands, so the table cannot supply
    // them.
    std::vector<std::string> items = {
        "*Tab* führt zum Brett. Dort bewegen die *Pfeiltasten* den Rahmen, *Pos1* und *Ende* springen an den Rand "
        "der Zeile, *Leertaste* oder *Eingabe* setzt die Dame.",
    };
    for (const Command& command : kCommands) {
        // Commands without a key, such as the tempo levels, are left out. "Neu" gives "*Strg+N*:
        // Neu." for the desktop and "*N*: Neu." for a browser.
        if (const std::optional<Shortcut> shortcut = ShortcutOf(command, keys)) {
            items.push_back(Bold(KeyLabel(*shortcut)) + ": " + std::string(command.help) + ".");
        }
    }
    return items;
}

std::vector<HelpSection> Sections(KeySet keys)
{
    return {
        {"So wird gespielt",
         {"Acht Damen sollen so auf dem Brett stehen, dass keine eine andere schlägt: keine zwei in einer Zeile, "
          "einer Spalte oder einer Diagonale."},
         {"*Setzen*, dann ein Klick auf ein Feld: dort steht die nächste Dame. Ein Feld, das eine Dame schon schlägt, "
          "wird abgelehnt.",
          "*Lösung*: das Spiel sucht eine Lösung, von Ihren Damen aus oder von zwei zufälligen. *Stop* hält die Suche "
          "an, *Weiter* setzt sie fort; dazwischen dürfen Sie Damen setzen.",
          "*Besetzte Felder anzeigen* färbt jedes Feld, das die nächste Dame nicht nehmen darf.",
          "*Neu* leert das Brett, *Ende* beendet das Spiel."}},
        {"Tasten", {}, KeyItems(keys)},
        {"Das Menü",
         {"Die rechte Maustaste öffnet irgendwo auf dem Fenster ein Menü mit dem Tempo der Suche und allem anderen "
          "hier, jeweils mit seiner Taste."},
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

std::string HelpAsHtml(KeySet keys)
{
    std::string html;
    for (const HelpSection& section : Sections(keys)) {
        html += "<h3>" + std::string(section.title) + "</h3>\n";
        for (const std::string& paragraph : section.paragraphs) {
            // The text goes in unescaped, so the help's strings must not use '<' or '&' as plain
            // characters.
            html += "<p>" + Marked(paragraph, "<b>", "</b>") + "</p>\n";
        }
        // "Das Menü" has no items and gets no empty list.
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

std::string HelpAsText()
{
    std::string text;
    for (const HelpSection& section : Sections(KeySet::Desktop)) {
        // A blank line parts two sections; none stands before the first.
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

#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Every text a player sees, in the language chosen. The game and this layer
// write German; the texts change language here, once, on their way to a
// toolkit.
namespace velmar::ui {

// Pseudo marks every text of the catalogue ("[[Lösung]]"), so that a test
// sees any text that comes from elsewhere. It is never offered nor kept.
enum class Language : std::uint8_t { Deutsch, English, Pseudo };

inline constexpr Language kStartLanguage = Language::Deutsch;

// "de", "en", and the pseudo-language's usual name "qps-ploc".
std::optional<Language> LanguageOfCode(std::string_view code);
std::string_view LanguageCode(Language language);

class Texts {
public:
    explicit Texts(Language language = kStartLanguage) : language_(language) {}

    Language language() const { return language_; }
    void SetLanguage(Language language) { language_ = language; }

    // The text in this language; a text the catalogue lacks stays as it is.
    std::string operator()(std::string_view german) const;
    // With its blanks filled: ("Schritt %1 von %2", {"3", "9"}).
    std::string operator()(std::string_view german, std::initializer_list<std::string_view> values) const;
    // A text the game wrote whole, its numbers in it: " Damen : 3" is the
    // catalogue's " Damen : %1".
    std::string Written(std::string_view text) const;

private:
    Language language_;
};

// The number as every text shows it.
std::string Number(std::int64_t value);

}  // namespace velmar::ui

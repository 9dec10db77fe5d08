#include "catalogue.h"

#include <algorithm>
#include <vector>

#include "catalogue_table.h"

namespace velmar::ui {
namespace {

constexpr std::string_view kPseudoCode = "qps-ploc";

const CatalogueEntry* Find(std::string_view german)
{
    const auto* entry = std::lower_bound(kCatalogue.begin(), kCatalogue.end(), german,
                                         [](const CatalogueEntry& e, std::string_view key) { return e.german < key; });
    return entry != kCatalogue.end() && entry->german == german ? entry : nullptr;
}

std::string Marked(std::string_view text)
{
    std::string marked = "[[";
    marked += text;
    marked += "]]";
    return marked;
}

bool IsBlank(std::string_view text, std::size_t at)
{
    return at + 1 < text.size() && text[at] == '%' && text[at + 1] >= '1' && text[at + 1] <= '9';
}

std::string Filled(std::string_view text, const std::vector<std::string_view>& values)
{
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (IsBlank(text, at)) {
            const auto index = static_cast<std::size_t>(text[at + 1] - '1');
            filled += index < values.size() ? values[index] : std::string_view{};
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The numbers that fill the pattern's blanks to make the text, if they do.
std::optional<std::vector<std::string_view>> NumbersIn(std::string_view pattern, std::string_view text)
{
    std::vector<std::string_view> values(9);
    std::size_t t = 0;
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        if (IsBlank(pattern, p)) {
            const std::size_t begin = t;
            while (t < text.size() && IsDigit(text[t])) {
                ++t;
            }
            if (t == begin) {
                return std::nullopt;
            }
            values[static_cast<std::size_t>(pattern[p + 1] - '1')] = text.substr(begin, t - begin);
            ++p;
        } else if (t < text.size() && text[t] == pattern[p]) {
            ++t;
        } else {
            return std::nullopt;
        }
    }
    if (t != text.size()) {
        return std::nullopt;
    }
    return values;
}

}  // namespace

std::optional<Language> LanguageOfCode(std::string_view code)
{
    if (code == "de") {
        return Language::Deutsch;
    }
    if (code == "en") {
        return Language::English;
    }
    if (code == kPseudoCode) {
        return Language::Pseudo;
    }
    return std::nullopt;
}

std::string_view LanguageCode(Language language)
{
    switch (language) {
    case Language::English:
        return "en";
    case Language::Pseudo:
        return kPseudoCode;
    case Language::Deutsch:
        break;
    }
    return "de";
}

std::string Texts::operator()(std::string_view german) const
{
    return (*this)(german, {});
}

std::string Texts::operator()(std::string_view german, std::initializer_list<std::string_view> values) const
{
    const CatalogueEntry* entry = Find(german);
    const std::vector<std::string_view> blanks(values);
    if (entry == nullptr || language_ == Language::Deutsch) {
        return Filled(german, blanks);
    }
    if (language_ == Language::Pseudo) {
        return Marked(Filled(german, blanks));
    }
    return Filled(entry->english.empty() ? entry->german : entry->english, blanks);
}

std::string Texts::Written(std::string_view text) const
{
    if (language_ == Language::Deutsch || Find(text) != nullptr) {
        return (*this)(text);
    }
    for (const CatalogueEntry& entry : kCatalogue) {
        if (entry.german.find('%') == std::string_view::npos) {
            continue;
        }
        if (const auto numbers = NumbersIn(entry.german, text)) {
            const std::string_view shown =
                language_ == Language::English && !entry.english.empty() ? entry.english : entry.german;
            const std::string filled = Filled(shown, *numbers);
            return language_ == Language::Pseudo ? Marked(filled) : filled;
        }
    }
    return std::string(text);
}

std::string Number(std::int64_t value)
{
    return std::to_string(value);
}

}  // namespace velmar::ui

#include "alt_letters.h"

#include <set>

namespace velmar::ui {
namespace {

char Folded(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

bool IsLetter(char c)
{
    const char folded = Folded(c);
    return (folded >= 'a' && folded <= 'z') || (folded >= '0' && folded <= '9');
}

}  // namespace

std::vector<std::string> WithUniqueAltLetters(const std::vector<std::string>& captions)
{
    std::set<char> taken;
    std::vector<std::string> unique;
    for (const std::string& caption : captions) {
        const std::size_t mark = caption.find('&');
        if (mark == std::string::npos || mark + 1 >= caption.size()) {
            unique.push_back(caption);
            continue;
        }
        const std::string bare = caption.substr(0, mark) + caption.substr(mark + 1);
        std::size_t letter = mark;
        if (taken.contains(Folded(bare[letter]))) {
            letter = 0;
            while (letter < bare.size() && (!IsLetter(bare[letter]) || taken.contains(Folded(bare[letter])))) {
                ++letter;
            }
        }
        if (letter < bare.size()) {
            taken.insert(Folded(bare[letter]));
            unique.push_back(bare.substr(0, letter) + "&" + bare.substr(letter));
        } else {
            unique.push_back(bare);
        }
    }
    return unique;
}

}  // namespace velmar::ui

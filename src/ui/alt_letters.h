#pragma once

#include <string>
#include <vector>

// Alt and a letter take the focus to one control of a pane only. The
// catalogue marks each caption's letter on its own, so two captions of a pane
// may mark the same one, in one language or another.
namespace velmar::ui {

// The captions of one pane, in the order the pane shows them, each letter
// marked once: a caption whose letter an earlier one has taken marks its first
// letter that none has, or none.
std::vector<std::string> WithUniqueAltLetters(const std::vector<std::string>& captions);

}  // namespace velmar::ui

#include <cstdio>
#include <string>

#include "page_description.h"

// Prints the page's description, from which the build writes the page.
int main()
{
    // One line: the runtime hands out whole lines, and keeps the rest until the end it never reaches.
    const std::string description =
        velmar::web::PageDescription(velmar::ui::Texts(velmar::ui::Language::Deutsch)) + "\n";
    const bool written = std::fwrite(description.data(), 1, description.size(), stdout) == description.size();
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}

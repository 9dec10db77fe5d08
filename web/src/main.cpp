#include <optional>
#include <string>

#include <emscripten/emscripten.h>

#include "page.h"

namespace {

std::optional<std::string> Given(const char* text)
{
    return text != nullptr ? std::optional<std::string>(text) : std::nullopt;
}

}  // namespace

// The page's entry points. The page keeps the game's handle and passes it back;
// it never calls in while a call is waiting in the browser, but to read the log or the link.
extern "C" {

EMSCRIPTEN_KEEPALIVE velmar::web::Page* velmar_create()
{
    return new velmar::web::Page();
}

// Once the page has taken over its document, with what its address asks for;
// `queens` and `step` are null where the address has none.
EMSCRIPTEN_KEEPALIVE void velmar_load(velmar::web::Page* page, const char* tempo, const char* language, int history,
                                      int settings, const char* randomSeed, const char* queens, const char* step)
{
    page->Load({tempo, language, history != 0, settings != 0, randomSeed, Given(queens), Given(step)});
}

EMSCRIPTEN_KEEPALIVE void velmar_handle_input(velmar::web::Page* page)
{
    page->HandleInput();
}

// These only read the game, which stands between two of its steps whenever the page runs.
EMSCRIPTEN_KEEPALIVE const char* velmar_step_log(velmar::web::Page* page, int withSubSteps)
{
    return page->StepLog(withSubSteps != 0).c_str();
}

EMSCRIPTEN_KEEPALIVE const char* velmar_moment_query(velmar::web::Page* page)
{
    return page->MomentQuery().c_str();
}
}

#include <emscripten/emscripten.h>

#include "page.h"

// The page's entry points. The page keeps the game's handle and passes it back;
// it never calls in while a call is waiting in the browser, but to read the log.
extern "C" {

EMSCRIPTEN_KEEPALIVE velmar::web::Page* velmar_create()
{
    return new velmar::web::Page();
}

// Once the page has taken over its document, with what its address asks for.
EMSCRIPTEN_KEEPALIVE void velmar_load(velmar::web::Page* page, const char* tempo, int history, int settings,
                                      const char* randomSeed)
{
    page->Load({tempo, history != 0, settings != 0, randomSeed});
}

EMSCRIPTEN_KEEPALIVE void velmar_handle_input(velmar::web::Page* page)
{
    page->HandleInput();
}

// Only reads the game, which stands between two of its steps whenever the page runs.
EMSCRIPTEN_KEEPALIVE const char* velmar_step_log(velmar::web::Page* page)
{
    return page->StepLog().c_str();
}
}

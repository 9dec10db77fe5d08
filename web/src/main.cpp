#include <optional>
#include <string>

#include <emscripten/emscripten.h>

#include "page.h"
#include "tempo.h"

// The page's entry points. The page keeps the game's handle and passes it back;
// it never calls in while a call is waiting in the browser.
extern "C" {

// A new game at the tempo that the address names, or the start tempo.
EMSCRIPTEN_KEEPALIVE velmar::web::Page* velmar_create(const char* tempo)
{
    const std::optional<velmar::ui::Tempo> named = velmar::ui::TempoNamed(tempo);
    return new velmar::web::Page(named.value_or(velmar::ui::kStartTempo));
}

EMSCRIPTEN_KEEPALIVE const char* velmar_describe(velmar::web::Page* page)
{
    return page->description().c_str();
}

// Once the page has built its document from the description.
EMSCRIPTEN_KEEPALIVE void velmar_load(velmar::web::Page* page)
{
    page->Load();
}

EMSCRIPTEN_KEEPALIVE void velmar_handle_input(velmar::web::Page* page)
{
    page->HandleInput();
}
}

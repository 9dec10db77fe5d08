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
// `queens`, `step`, `search` and `n` are null where the address has none.
EMSCRIPTEN_KEEPALIVE void velmar_load(velmar::web::Page* page, const char* tempo, const char* language, int history,
                                      int settings, const char* randomSeed, const char* queens, const char* step,
                                      const char* search, const char* n, int all)
{
    page->Load({tempo, language, history != 0, settings != 0, randomSeed, Given(queens), Given(step), Given(search),
                Given(n), all != 0});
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

// The textbook pane's: it has a run of its own, which the game's search never touches.
EMSCRIPTEN_KEEPALIVE int velmar_tick_lesson(velmar::web::Page* page)
{
    return page->TickLesson() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void velmar_tree_viewport(velmar::web::Page* page, int width, int height)
{
    page->SetTreeViewport(width, height);
}

EMSCRIPTEN_KEEPALIVE const char* velmar_tree_shapes(velmar::web::Page* page)
{
    return page->TreeShapes().c_str();
}

EMSCRIPTEN_KEEPALIVE int velmar_tree_node_at(velmar::web::Page* page, int x, int y)
{
    return page->TreeNodeAt(x, y);
}

EMSCRIPTEN_KEEPALIVE const char* velmar_tree_svg(velmar::web::Page* page)
{
    return page->TreeSvg().c_str();
}

EMSCRIPTEN_KEEPALIVE const char* velmar_lesson_log(velmar::web::Page* page, int withSubSteps)
{
    return page->LessonLog(withSubSteps != 0).c_str();
}

EMSCRIPTEN_KEEPALIVE const char* velmar_gif_frames(velmar::web::Page* page, int withTree)
{
    return page->GifFrames(withTree != 0).c_str();
}
}

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "browser_clock.h"
#include "input_path.h"
#include "settings.h"
#include "tempo.h"
#include "web_board_view.h"

namespace velmar::web {

// What the page's address asks for: ?tempo=, ?verlauf, ?keine-einstellungen,
// ?sprache= for this visit only, a moment of a run (?damen=11,25&schritt=284)
// or of a textbook search (?suche=zeilen&n=8&alle&schritt=40), and a test's
// ?random-seed=.
struct AddressOptions {
    std::string tempo;     // empty, or a word that may name a tempo
    std::string language;  // empty, or a code that may name a language
    bool history = false;
    bool settings = true;    // read and keep the settings
    std::string randomSeed;  // empty, or the seed of every random start
    std::optional<std::string> queens;
    std::optional<std::string> step;
    std::optional<std::string> search;
    std::optional<std::string> n;
    bool all = false;
};

// The game on the page: it owns the game's view and the input path, and hands
// every input the page has queued to the input path, in the order it came.
class Page final : private ui::FrontEnd {
public:
    Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    void Load(const AddressOptions& address);
    // Runs the queued input; true if there was any.
    bool HandleInput();
    // The run's log for a lesson, UTF-8.
    const std::string& StepLog(bool withSubSteps);
    // The link's words that lead to this moment; empty when none does.
    const std::string& MomentQuery();

    // The textbook pane, which the page draws at every frame while it plays:
    // false once it has stopped.
    bool TickLesson();
    void SetTreeViewport(int width, int height);
    // The tree's shapes now, as JSON; drawn again at the next frame until complete.
    const std::string& TreeShapes();
    // The step of the tree's node there, -1 for none.
    int TreeNodeAt(int x, int y) const;
    // The tree as an SVG picture, every part in view worked out.
    const std::string& TreeSvg();
    const std::string& LessonLog(bool withSubSteps);
    const std::string& GifFrames(bool withTree);

private:
    void Deliver(const ui::Input& input);
    void OpenLink(const AddressOptions& address);
    void OpenTextbookLink(const AddressOptions& address);
    ui::TextbookLesson& lesson() { return view_.history().lesson(); }
    void ShowCommandsEnabled();
    void ShowLanguage();

    void ShowTempo(ui::Tempo tempo) override;
    void ShowHelp() override;
    void ShowCursor(std::int16_t iField) override;
    void KeepSettings(const ui::Settings& settings) override;

    BrowserClock clock_;
    WebBoardView view_;
    ui::InputPath input_;
    bool keepSettings_ = false;
    ui::Language pageLanguage_ = ui::kStartLanguage;  // of the texts the page has
    std::string stepLog_;
    std::string momentQuery_;
    std::string lessonText_;  // the last of the textbook pane's texts asked for
};

}  // namespace velmar::web

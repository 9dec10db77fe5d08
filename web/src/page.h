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
// ?sprache= for this visit only, a moment of a run (?damen=11,25&schritt=284),
// and a test's ?random-seed=.
struct AddressOptions {
    std::string tempo;     // empty, or a word that may name a tempo
    std::string language;  // empty, or a code that may name a language
    bool history = false;
    bool settings = true;    // read and keep the settings
    std::string randomSeed;  // empty, or the seed of every random start
    std::optional<std::string> queens;
    std::optional<std::string> step;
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

private:
    void Deliver(const ui::Input& input);
    void OpenLink(const AddressOptions& address);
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
};

}  // namespace velmar::web

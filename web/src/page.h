#pragma once

#include <cstdint>
#include <string>

#include "browser_clock.h"
#include "input_path.h"
#include "tempo.h"
#include "web_board_view.h"

namespace velmar::web {

// The game on the page: it owns the game's view and the input path, and hands
// every input the page has queued to the input path, in the order it came.
class Page final : private ui::FrontEnd {
public:
    explicit Page(ui::Tempo tempo);
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // Everything the page builds its document from, as JSON.
    const std::string& description() const { return description_; }
    void Load();
    // Runs the queued input; true if there was any.
    bool HandleInput();

private:
    void Deliver(const ui::Input& input);
    void ShowCommandsEnabled();

    void ShowTempo(ui::Tempo tempo) override;
    void ShowHelp() override;
    void ShowCursor(std::int16_t iField) override;
    void KeepSettings(const ui::Settings& /*settings*/) override {}

    BrowserClock clock_;
    WebBoardView view_;
    ui::InputPath input_;
    ui::Tempo startTempo_;
    std::string description_;
};

}  // namespace velmar::web

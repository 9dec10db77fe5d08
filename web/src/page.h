#pragma once

#include <cstdint>
#include <string>

#include "board_state.h"
#include "browser_clock.h"
#include "command_table.h"
#include "dom.h"
#include "tempo.h"
#include "web_board_view.h"

namespace velmar::web {

// The game on the page: it owns the game and its view, and hands every input
// the page has queued to the game's handlers, in the order it came.
class Page final : private ui::CommandHost {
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
    void Dispatch(const dom::Input& input);
    void DispatchDialog(const dom::Input& input);
    void ClickButton(Control button);
    void MoveCursor(int key);
    void ShowCommandsEnabled();

    bool IsButtonEnabled(Control button) const override { return view_.IsButtonEnabled(button); }
    ui::Tempo tempo() const override;
    void SetTempo(ui::Tempo tempo) override;
    void ShowHelp() override;

    BrowserClock clock_;
    WebBoardView view_;
    Game game_;
    std::int16_t cursor_ = 0;  // the keyboard's frame on the board
    std::string description_;
};

}  // namespace velmar::web

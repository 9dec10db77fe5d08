#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue.h"
#include "gdi_objects.h"
#include "input_path.h"
#include "textbook_lesson.h"
#include "units.h"
#include "win32.h"

namespace velmar::win32 {

// What the textbook pane asks of the game.
struct LessonHandlers {
    std::function<void(ui::Input)> deliver;
    // A frame while the run plays: false once it has stopped.
    std::function<bool()> tick;
    // The lesson shown, for its tree, run and log.
    std::function<ui::TextbookLesson&()> lesson;
    // A notice in the pane until the next input.
    std::function<void(std::string_view)> notice;
};

// The Suchverlauf's pane for a textbook search: a child of the Suchverlauf
// that covers it while such a search is chosen. Its choice of search, N and
// goal, the run's moment with its buttons and slider, the board beside the
// search tree and the counters, the pseudocode beside the calls and the
// reason, the comparison of the searches, and the exports.
class TextbookPane {
public:
    TextbookPane(HINSTANCE instance, HWND parent, HWND held, const GdiObjects& gdi, const Scale& scale,
                 const Palette& palette, LessonHandlers handlers);
    TextbookPane(const TextbookPane&) = delete;
    TextbookPane& operator=(const TextbookPane&) = delete;

    HWND window() const { return window_; }
    // The client size the pane needs, as its texts lay it out.
    SIZE size() const { return size_; }
    void Show(const ui::LessonView& view, bool announce);
    // Its words in the language of `texts`, and its parts laid out again around them.
    void ShowLanguage(const ui::Texts& texts);
    // A key pressed in the pane: the lesson's keys, and the tree's where it has the keyboard; true when taken.
    bool TakeKey(const MSG& message);

private:
    static LRESULT CALLBACK PaneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK BoardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK TreeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleTreeMessage(HWND tree, UINT message, WPARAM wParam, LPARAM lParam);
    HWND Item(int id) const { return GetDlgItem(window_, id); }
    void BuildControls();
    void ShowTexts();
    void LayOut();
    int LayOutCounters(int width);
    void LayOutComparison(int left, int top, int width);
    int ComparisonWidth() const;
    std::array<int, 4> FigureWidths() const;
    void OnCommand(int id, int code);
    void Deliver(ui::InputKind kind, int value = 0) const { handlers_.deliver({kind, value}); }
    void Act(ui::LessonAction action) const { Deliver(ui::InputKind::Lesson, static_cast<int>(action)); }
    void ChooseStep();
    void SliderMoved();
    void ShowChoice(const ui::LessonView& view);
    void ShowStep(const ui::LessonView& view);
    void ShowCode(const ui::LessonView& view);
    void ShowCounters(const ui::LessonView& view);
    void ShowComparison(const ui::LessonView& view);
    void ShowTree(const ui::LessonView& view);
    void SizeTree();
    void ShowTips();
    void PaintBoard(HDC dc) const;
    void PaintTree(HDC dc, const RECT& client);
    bool Checked(int id) const;
    void CopyLog() const;
    void SaveLog() const;
    void SaveGif() const;
    void SaveTree() const;
    void CopyLink() const;
    std::optional<std::wstring> AskForPath(std::string_view title, std::string_view file, std::string_view kind,
                                           const wchar_t* pattern, const wchar_t* extension) const;

    HINSTANCE instance_;
    HWND held_;
    const GdiObjects& gdi_;
    const Scale& scale_;
    const Palette& palette_;
    LessonHandlers handlers_;
    HWND window_ = nullptr;
    HWND tips_ = nullptr;
    SIZE size_{};
    std::optional<ui::LessonView> shown_;
    bool showing_ = false;  // the controls are being filled, not changed by the learner
    ui::Texts texts_;
};

}  // namespace velmar::win32

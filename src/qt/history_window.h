#pragma once

#include <functional>
#include <string>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QWidget>

#include "input_path.h"
#include "search_history.h"

namespace velmar::qt {

// The small board of the Suchverlauf: the queens, the square last tested,
// its attacker and the line between them, and where the waiting queen goes on.
class SmallBoard final : public QWidget {
public:
    explicit SmallBoard(QWidget* parent);

    void Show(const std::array<ui::Cell, kSquares>& cells);
    const std::array<ui::Cell, kSquares>& cells() const { return cells_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<ui::Cell, kSquares> cells_{};
};

// What the Suchverlauf does outside the game: the log and the window's picture.
struct HistoryExports {
    std::function<std::string()> log;
    std::function<QPixmap()> picture;
};

// The Suchverlauf: a window of its own beside the main window, not modal. It
// shows what the search does and why, and takes the player back to any step.
// The main window's keys work here too: `keys` are its actions.
class HistoryWindow final : public QWidget {
public:
    HistoryWindow(QWidget* owner, std::function<void(ui::Input)> deliver, HistoryExports exports,
                  const QList<QAction*>& keys);
    ~HistoryWindow() override;

    void Show(const ui::HistoryPage& page, bool announce);

    bool SaveLog(const QString& path) const;
    bool SavePicture(const QString& path) const;
    void CopyLog() const;

    QLabel* state() const { return state_; }
    QLabel* notice() const { return notice_; }
    QPushButton* stepBack() const { return stepBack_; }
    QSpinBox* step() const { return step_; }
    QPushButton* goToStep() const { return goToStep_; }
    QTableWidget* counters() const { return counters_; }
    QListWidget* stack() const { return stack_; }
    QListWidget* code() const { return code_; }
    QLabel* why() const { return why_; }
    QLabel* tried() const { return tried_; }
    SmallBoard* board() const { return board_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr std::size_t kCounterRows = std::tuple_size_v<decltype(ui::HistoryPage::counters)>;

    void BuildCounters();
    void BuildLists();
    // The rows top down; Tab follows them, so a control added to a row joins it.
    QLayout* StepRow();
    QLayout* CountersAndWhy();
    QLayout* StackAndBoard();
    QLayout* ExportRow();
    void ChainTabOrder();
    void FitCounters();
    int CornerWidth() const;
    void PaintCorner();
    void ShowCounters(const std::array<ui::CounterRow, kCounterRows>& counters);
    bool IsGameKey(const QKeyEvent& key) const;
    void Toggle();

    std::function<void(ui::Input)> deliver_;
    HistoryExports exports_;
    QLabel* state_;
    QLabel* notice_;
    QPushButton* stepBack_;
    QSpinBox* step_;
    QPushButton* goToStep_;
    QTableWidget* counters_;
    QListWidget* stack_;
    QListWidget* code_;
    QLabel* why_;
    QLabel* tried_;
    SmallBoard* board_;
    QWidget* corner_ = nullptr;  // the table's, above the counters' names
    int numberDigits_ = 0;       // the counters' columns have room for numbers of this many digits
};

}  // namespace velmar::qt

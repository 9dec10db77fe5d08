#pragma once

#include <functional>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValidator>
#include <QWidget>

#include "history_panel.h"
#include "input_path.h"
#include "search_history.h"
#include "textbook_pane.h"

namespace velmar::qt {

// The small board of the Suchverlauf: the queens, the square last tested,
// its attacker and the line between them, and where the waiting queen goes on.
class SmallBoard final : public QWidget {
public:
    explicit SmallBoard(QWidget* parent);

    // `words` tell the cells to a screen reader.
    void Show(const std::array<ui::Cell, kSquares>& cells, const std::string& words);
    const std::array<ui::Cell, kSquares>& cells() const { return cells_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<ui::Cell, kSquares> cells_{};
};

// Tab goes through the widget's controls once each, row by row as its layout shows them.
void ChainTabOrder(QWidget& widget);

// What the Suchverlauf does outside the game: the log, with every
// Teilschritt or without, and the main window's picture.
struct HistoryExports {
    std::function<std::string(bool subSteps)> log;
    std::function<QPixmap()> picture;
};

// The step controls of a pane: the field with its label and "Gehe zu", the
// slider over the run (its last place the run's end), and where the pane stands.
struct StepControls {
    QLabel* label;
    class StepField* field;
    QPushButton* goButton;
    QSlider* slider;
    QLabel* position;
};
// Wired to go to a step, or to StepField::kEnd, and laid out in a row.
QLayout* StepFieldRow(const StepControls& controls, QObject* owner, const std::function<void(int)>& goTo);

// The step field: a step of the run, or its end, named so.
class StepField final : public QSpinBox {
public:
    explicit StepField(QWidget* parent);
    static constexpr int kEnd = static_cast<int>(ui::kHighestStep) + 1;
    // What the field says at the run's end.
    void SetEndText(const QString& end);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;

private:
    QString end_;
};

// The Suchverlauf: a window of its own beside the main window, not modal. It
// shows what the search does and why, and takes the player back to any step.
// The main window's keys work here too: `keys` are its actions.
class HistoryWindow final : public QWidget {
public:
    // Its texts are shown in the language of `texts`, which outlive it.
    HistoryWindow(QWidget* owner, const ui::Texts& texts, ui::HistoryPanel& panel,
                  std::function<void(ui::Input)> deliver, HistoryExports exports, const QList<QAction*>& keys);
    ~HistoryWindow() override;

    void Show(const ui::HistoryPage& page, bool announce);
    // A textbook search instead of Velmar's.
    void ShowLesson(const ui::LessonView& view, bool announce);
    // How the window takes a new size, when the other pane shows or the textbook pane asks for another.
    void SetFit(std::function<void()> fit) { fit_ = std::move(fit); }
    // Every caption in the language the texts are in now.
    void ShowTexts();

    bool SaveLog(const QString& path) const;
    bool SavePicture(const QString& path);
    void CopyLog() const;

    QLabel* state() const { return state_; }
    QLabel* notice() const { return notice_; }
    QPushButton* stepBack() const { return stepBack_; }
    QPushButton* stepForward() const { return stepForward_; }
    QPushButton* subStepBack() const { return subStepBack_; }
    QPushButton* subStepForward() const { return subStepForward_; }
    QPushButton* runEnd() const { return runEnd_; }
    QSlider* slider() const { return slider_; }
    QLabel* position() const { return position_; }
    QListWidget* recent() const { return recent_; }
    QCheckBox* withSubSteps() const { return withSubSteps_; }
    QSpinBox* step() const { return step_; }
    QPushButton* goButton() const { return goButton_; }
    QTableWidget* counters() const { return counters_; }
    QListWidget* stack() const { return stack_; }
    QListWidget* code() const { return code_; }
    QLabel* why() const { return why_; }
    QLabel* tried() const { return tried_; }
    SmallBoard* board() const { return board_; }
    QComboBox* search() const { return search_; }
    TextbookPane* textbook() const { return textbook_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr std::size_t kCounterRows = std::tuple_size_v<decltype(ui::HistoryPage::counters)>;

    void BuildCounters();
    void BuildLists();
    // The rows top down; Tab follows them, so a control added to a row joins it.
    QLayout* StepRow();
    QLayout* FieldRow();
    QLayout* CountersAndWhy();
    QLayout* StackAndBoard();
    QLayout* ExportRow();
    bool ShowPane(bool textbook);
    void FitCounters();
    int CornerWidth() const;
    void PaintCorner();
    void ShowCounters(const std::array<ui::CounterRow, kCounterRows>& counters);
    void ShowSteps(const ui::HistoryPage& page);
    void DeliverCommand(ui::CommandId id);
    void GoTo(int value);
    bool IsGameKey(const QKeyEvent& key) const;
    void Toggle();

    const ui::Texts& texts_;
    std::function<void(ui::Input)> deliver_;
    HistoryExports exports_;
    QLabel* state_;
    QLabel* notice_;
    QPushButton* stepBack_;
    QPushButton* subStepBack_;
    QPushButton* subStepForward_;
    QPushButton* stepForward_;
    QPushButton* runEnd_;
    QSlider* slider_;
    QLabel* position_;
    StepField* step_;
    QPushButton* goButton_;
    QTableWidget* counters_;
    QListWidget* stack_;
    QListWidget* code_;
    QLabel* why_;
    QLabel* tried_;
    SmallBoard* board_;
    QListWidget* recent_;
    QCheckBox* withSubSteps_;
    SearchChoice* search_;
    QLabel* searchLabel_;
    // Made after the parts they name, so that a screen reader finds a part before its heading.
    QLabel* stepLabel_;
    QLabel* whyHeading_;
    QLabel* stackHeading_;
    QLabel* codeHeading_;
    QPushButton* copy_;
    QPushButton* save_;
    QPushButton* picture_;
    TextbookPane* textbook_;
    QVBoxLayout* velmarPane_ = nullptr;  // its rows, hidden while the textbook pane shows
    std::function<void()> fit_;
    QSize fitted_;               // the size the window last took for its pane
    bool paneSwitched_ = false;  // and whether another pane shows since
    std::string pictureName_;    // for the moment shown
    QWidget* corner_ = nullptr;  // the table's, above the counters' names
    int numberDigits_ = 0;       // the counters' columns have room for numbers of this many digits
};

}  // namespace velmar::qt

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include "history_panel.h"
#include "input_path.h"
#include "small_board.h"

namespace velmar::qt {

class StepField;

// The choice of search, as both panes of the Suchverlauf offer it: choosing one is an input.
class SearchChoice final : public QComboBox {
public:
    SearchChoice(QWidget* parent, const std::function<void(ui::Input)>& deliver);
    // Its searches' names in the language of the texts.
    void ShowTexts(const ui::Texts& texts);
};

// The board of a textbook search, N × N in the small board's room.
class LessonBoard final : public QWidget {
public:
    explicit LessonBoard(QWidget* parent);
    // Its shapes fit the small board's room whatever N; `words` tell the squares to a screen reader.
    void Show(const std::vector<ui::Shape>& shapes, const std::string& words);
    const std::vector<ui::Shape>& shapes() const { return shapes_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ui::Shape> shapes_;
};

// The search tree beside the board: a click goes to that node's moment, the
// wheel scrolls it sideways, the arrows walk it and Plus and Minus zoom it.
class LessonTree final : public QWidget {
public:
    LessonTree(QWidget* parent, ui::HistoryPanel& panel, std::function<void(ui::Input)> deliver);
    // Its shapes as they are drawn, worked out to the end.
    ui::TreeShapes CompleteShapes() const;
    static std::optional<ui::TreeKey> TreeKeyOf(const QKeyEvent& key);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ui::HistoryPanel& panel_;
    std::function<void(ui::Input)> deliver_;
};

// The Suchverlauf's pane for a textbook search ("Eine Dame je Zeile", "Mit
// Vorausschau"): its choice, where the run stands, the board beside the tree,
// the pseudocode beside the calls of Setze, why beside the counters, the
// comparison of the searches, and the exports for a lesson.
class TextbookPane final : public QWidget {
public:
    TextbookPane(QWidget* parent, const ui::Texts& texts, ui::HistoryPanel& panel,
                 std::function<void(ui::Input)> deliver);

    void Show(const ui::LessonView& view, bool announce);
    // Every caption in the language the texts are in now.
    void ShowTexts();
    // The key's lesson action where the focus is, if it has one there.
    std::optional<ui::LessonAction> KeyAction(const QObject* watched, const QKeyEvent& key) const;
    // A key of the lesson that a text field there takes as a letter.
    bool IsTyped(const QObject* watched, const QKeyEvent& key) const;

    bool SaveLog(const QString& path) const;
    bool SaveGif(const QString& path) const;
    bool SaveTree(const QString& path) const;
    void CopyLog();
    void CopyLink();

    ui::TextbookLesson& lesson() const { return panel_.lesson(); }
    QComboBox* search() const { return search_; }
    QSpinBox* size() const { return size_; }
    QCheckBox* all() const { return all_; }
    QLabel* title() const { return title_; }
    QLabel* state() const { return state_; }
    QLabel* notice() const { return notice_; }
    QPushButton* solve() const { return solve_; }
    QPushButton* stop() const { return stop_; }
    QPushButton* stepBack() const { return stepBack_; }
    QPushButton* subStepBack() const { return subStepBack_; }
    QPushButton* subStepForward() const { return subStepForward_; }
    QPushButton* stepForward() const { return stepForward_; }
    QPushButton* runEnd() const { return runEnd_; }
    QSlider* slider() const { return slider_; }
    QSpinBox* step() const;
    QPushButton* goButton() const { return goButton_; }
    QLabel* position() const { return position_; }
    LessonBoard* board() const { return board_; }
    LessonTree* tree() const { return tree_; }
    QPushButton* zoomIn() const { return zoomIn_; }
    QPushButton* zoomOut() const { return zoomOut_; }
    QListWidget* code() const { return code_; }
    QListWidget* stack() const { return stack_; }
    QLabel* why() const { return why_; }
    QTableWidget* counters() const { return counters_; }
    QTableWidget* comparison() const { return comparison_; }
    QCheckBox* withSubSteps() const { return withSubSteps_; }
    QCheckBox* gifWithTree() const { return gifWithTree_; }

private:
    QLayout* ChoiceRow();
    QLayout* StateRow();
    QLayout* ButtonRow();
    QLayout* FieldRow();
    QLayout* BoardAndTree();
    QLayout* CodeAndStack();
    QLayout* WhyAndCounters();
    QLayout* ComparisonAndExports();
    void FitCode();
    void FitComparison();
    void ShowChoice(const ui::LessonChoice& choice);
    void ShowSteps(const ui::LessonView& view);
    void ShowCode(const ui::TextbookPage& page);
    void ShowCounters(const std::vector<ui::TextbookCounter>& counters);
    void ShowComparison(const ui::LessonView& view);
    void Said(const QString& text);
    void Lesson(ui::LessonAction action);
    void GoTo(int value);
    QString AskForFile(std::string_view title, const std::string& name, std::string_view filter);

    const ui::Texts& texts_;
    ui::HistoryPanel& panel_;
    std::function<void(ui::Input)> deliver_;
    QLabel* searchLabel_;
    SearchChoice* search_;
    QLabel* sizeLabel_;
    QSpinBox* size_;
    QCheckBox* all_;
    QLabel* title_;
    QLabel* state_;
    QLabel* notice_;
    QPushButton* solve_;
    QPushButton* stop_;
    QPushButton* stepBack_;
    QPushButton* subStepBack_;
    QPushButton* subStepForward_;
    QPushButton* stepForward_;
    QPushButton* runEnd_;
    QLabel* stepLabel_;
    StepField* step_;
    QPushButton* goButton_;
    QSlider* slider_;
    QLabel* position_;
    LessonBoard* board_;
    LessonTree* tree_;
    QPushButton* zoomOut_;
    QPushButton* zoomIn_;
    QLabel* treeLabel_;
    QLabel* codeLabel_;
    QListWidget* code_;
    QLabel* stackLabel_;
    QListWidget* stack_;
    QLabel* whyLabel_;
    QLabel* why_;
    QTableWidget* counters_;
    QLabel* comparisonLabel_;
    QTableWidget* comparison_;
    QPushButton* copy_;
    QPushButton* save_;
    QCheckBox* withSubSteps_;
    QPushButton* saveGif_;
    QCheckBox* gifWithTree_;
    QPushButton* saveTree_;
    QPushButton* copyLink_;
    QTimer ticks_;  // a frame while the run plays
    ui::LessonView shown_;
};

}  // namespace velmar::qt

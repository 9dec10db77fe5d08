#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QTableWidgetItem>

// What both panes of the Suchverlauf build their parts with.
namespace velmar::qt {

inline constexpr int kPaneSpacing = 4;
inline const QString kAsksMore = QStringLiteral(" …");  // a file dialog follows

QString Text(std::string_view text);

// Only a change reaches the widget: the window follows a search once a frame.
void SetText(QLabel* label, const QString& text);
void SetText(QTableWidgetItem* item, const QString& text);

// Room for `lines` lines, whatever the text: a text that changes at every
// step must not lay the window out anew each time.
QLabel* Wrapping(QWidget* parent, int lines);

// A part with its name above it; Alt and the name's letter take the focus there.
QBoxLayout* Headed(QLabel* heading, QWidget* part);

// Only the lines that changed reach the list, each its own tooltip: a line may be wider than the list.
void ShowLines(QListWidget* list, const std::vector<QString>& lines);
void ShowLines(QListWidget* list, const std::vector<std::string>& lines);

// The whole text into the file; false when it could not be written.
bool WriteFile(const QString& path, const std::string& text);

}  // namespace velmar::qt

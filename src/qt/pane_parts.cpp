#include "pane_parts.h"

#include <QFile>
#include <QVBoxLayout>

#include "units.h"

namespace velmar::qt {

QString Text(std::string_view text)
{
    return FromUtf8(text);
}

void SetText(QLabel* label, const QString& text)
{
    if (label->text() != text) {
        label->setText(text);
    }
}

void SetText(QTableWidgetItem* item, const QString& text)
{
    if (item->text() != text) {
        item->setText(text);
    }
}

QLabel* Wrapping(QWidget* parent, int lines)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label->setFixedHeight(label->fontMetrics().lineSpacing() * lines + 4);
    return label;
}

QBoxLayout* Headed(QLabel* heading, QWidget* part)
{
    heading->setBuddy(part);
    auto* column = new QVBoxLayout;
    column->setSpacing(kPaneSpacing);
    column->addWidget(heading);
    column->addWidget(part);
    return column;
}

void ShowLines(QListWidget* list, const std::vector<QString>& lines)
{
    while (list->count() > static_cast<int>(lines.size())) {
        delete list->takeItem(list->count() - 1);
    }
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const auto at = static_cast<int>(row);
        if (at == list->count()) {
            list->addItem(lines[row]);
        } else if (list->item(at)->text() == lines[row]) {
            continue;
        } else {
            list->item(at)->setText(lines[row]);
        }
        list->item(at)->setToolTip(lines[row]);
    }
}

void ShowLines(QListWidget* list, const std::vector<std::string>& lines)
{
    std::vector<QString> shown;
    for (const std::string& line : lines) {
        shown.push_back(Text(line));
    }
    ShowLines(list, shown);
}

bool WriteFile(const QString& path, const std::string& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

}  // namespace velmar::qt

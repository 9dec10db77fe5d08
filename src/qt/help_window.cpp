#include "help_window.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmar::qt {
namespace {

constexpr auto kHelp = R"(<h3>So wird gespielt</h3>
<p>Acht Damen sollen so auf dem Brett stehen, dass keine eine andere schlägt:
keine zwei in einer Zeile, einer Spalte oder einer Diagonale.</p>
<ul>
<li><b>Setzen</b>, dann ein Klick auf ein Feld: dort steht die nächste Dame.
Ein Feld, das eine Dame schon schlägt, wird abgelehnt.</li>
<li><b>Lösung</b>: das Spiel sucht eine Lösung, von Ihren Damen aus oder von
zwei zufälligen. <b>Stop</b> hält die Suche an, <b>Weiter</b> setzt sie fort;
dazwischen dürfen Sie Damen setzen.</li>
<li><b>Besetzte Felder anzeigen</b> färbt jedes Feld, das die nächste Dame
nicht nehmen darf.</li>
<li><b>Neu</b> leert das Brett, <b>Ende</b> beendet das Spiel.</li>
</ul>
<h3>Tasten</h3>
<ul>
<li><b>Tab</b> führt zum Brett. Dort bewegen die <b>Pfeiltasten</b> den Rahmen,
<b>Pos1</b> und <b>Ende</b> springen an den Rand der Zeile, <b>Leertaste</b>
oder <b>Eingabe</b> setzt die Dame.</li>
<li><b>Esc</b>: Stop, <b>Strg+N</b>: Neu, <b>Strg+Q</b>: Ende, <b>F1</b>: diese Hilfe.</li>
<li><b>+</b> und <b>-</b>: die Suche schneller und langsamer, <b>E</b>: ein Einzelschritt der Suche.</li>
<li><b>Strg+Z</b>: die letzte Dame zurücknehmen. <b>T</b>: ein Tipp, ob sich die Damen auf dem Brett
noch zu einer Lösung ergänzen lassen; grün sind dann die Felder, auf denen die nächste Dame das erlaubt.</li>
<li><b>Bild ab</b> und <b>Bild auf</b>: die 92 Lösungen eine nach der anderen.</li>
</ul>
<h3>Das Menü</h3>
<p>Die rechte Maustaste öffnet irgendwo auf dem Fenster ein Menü mit dem Tempo der Suche
und allem anderen hier, jeweils mit seiner Taste.</p>)";

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner), text_(new QLabel(QString::fromUtf8(kHelp), this))
{
    setWindowTitle(QStringLiteral("Hilfe zu Velmar"));
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    text_->setMinimumWidth(420);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
}

}  // namespace velmar::qt

/*
 * Builds a list picker whose geometry is computed by hand in pixels, without a Qt layout. The
 * constructor derives the width from the widest item and the title, stacks the optional header,
 * the list and the buttons downwards, and records the distance kept below the list. Rozmisti()
 * repeats the same offsets at each resize, so the two must change together. The choice ends
 * through done(), and VybranyIndex() gives the row.
 */
#include "visual/forms/TKListChoiceForm.h"

#include "platform/UserInteraction.h"
#include "visual/style/KBarvy.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int OkrajSeznamu = 5;
constexpr int VyskaZahlavi = 50;

// Room in the title bar beside the title: the window's icon and its
// close button.
constexpr int OkoliTitulku = 90;

// Both arguments are text widths in pixels. A widest item of 300 and a title of 250 give max(330,
// min(340, 600)) = 340; an item of 100 and a title of 60 give the floor of 190.
int SirkaFormulare(int nejsirsi, int titulek)
{
    const int podlePolozek = nejsirsi <= 160 ? 190 : (nejsirsi < 630 ? nejsirsi + 30 : 600);
    // The title bar shows the window's own title whole, within the same limit.
    return std::max(podlePolozek, std::min(titulek + OkoliTitulku, 600));
}

} // namespace

TKListChoiceForm::TKListChoiceForm(const QStringList& polozky, const QString& titulek, bool povinne,
                                   const QString& zahlavi, QWidget* parent)
    : QDialog(parent), FPovinne(povinne)
{
    setWindowTitle(titulek);
    setWindowFlags(povinne ? Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           : Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    FSeznam = new QListWidget(this);
    FSeznam->setObjectName(QStringLiteral("Seznam"));
    FSeznam->addItems(polozky);
    // Confirming at once therefore yields index 0; an empty list has no current row and yields -1.
    FSeznam->setCurrentRow(0);
    connect(FSeznam, &QListWidget::itemDoubleClicked, this, [this] { done(mrOk); });
    const QFontMetrics metriky(FSeznam->font());
    int nejsirsi = 0;
    for (const QString& polozka : polozky)
        nejsirsi = std::max(nejsirsi, metriky.horizontalAdvance(polozka));
    const int sirka = SirkaFormulare(nejsirsi, QFontMetrics(font()).horizontalAdvance(titulek));
    const int vyskaPolozky = FSeznam->sizeHintForRow(0);
    const int horniOkraj = zahlavi.isEmpty() ? OkrajSeznamu : 60;
    FSeznam->setGeometry(OkrajSeznamu, horniOkraj, sirka - 18, int(polozky.size()) * vyskaPolozky + 26);

    FZvolit = new QPushButton(QStringLiteral("Zvolit"), this);
    FZvolit->setObjectName(QStringLiteral("Zvolit"));
    FZvolit->setDefault(true);
    connect(FZvolit, &QPushButton::clicked, this, [this] { done(mrOk); });
    const int horniTlacitek = FSeznam->geometry().bottom() + 1 + 8;
    const QSize velikostTlacitka = FZvolit->sizeHint();
    if (povinne) {
        FZvolit->setGeometry(sirka - 95, horniTlacitek, velikostTlacitka.width(), velikostTlacitka.height());
    } else {
        FZvolit->setGeometry(sirka - 178, horniTlacitek, velikostTlacitka.width(), velikostTlacitka.height());
        FZpet = new QPushButton(QStringLiteral("Zpět"), this);
        FZpet->setObjectName(QStringLiteral("Zpet"));
        // With auto-default left on, focus on this button would make it the default and Enter
        // would cancel.
        FZpet->setAutoDefault(false);
        connect(FZpet, &QPushButton::clicked, this, [this] { done(mrCancel); });
        FZpet->setGeometry(sirka - 95, horniTlacitek, velikostTlacitka.width(), velikostTlacitka.height());
    }
    if (!zahlavi.isEmpty()) {
        FZahlavi = new QLabel(zahlavi, this);
        FZahlavi->setObjectName(QStringLiteral("Zahlavi"));
        FZahlavi->setWordWrap(true);
        FZahlavi->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        FZahlavi->setAutoFillBackground(true);
        QPalette paleta = FZahlavi->palette();
        paleta.setColor(QPalette::Window, BarvaZCisla(0xDFDFDF));
        FZahlavi->setPalette(paleta);
        FZahlavi->setGeometry(OkrajSeznamu, OkrajSeznamu, sirka - 18, VyskaZahlavi);
    }
    const int vyska = horniTlacitek + velikostTlacitka.height() + 34;
    // Three rows of 20 without a header make the list 86 high with its bottom at 90; a button 24
    // high then gives a window of 157 and a distance of 67. Rozmisti() gets the height back as 157
    // - 5 - 67 + 1 = 86.
    FOkrajSeznamuDole = vyska - FSeznam->geometry().bottom();
    resize(sirka, vyska);
    setMinimumSize(190, vyska - 13);
}

// The row stays current after a cancel too, so only the dialog's result tells whether it was
// chosen.
int TKListChoiceForm::VybranyIndex() const
{
    return FSeznam->currentRow();
}

// Without "Zpět" only "Zvolit" ends the choice.
void TKListChoiceForm::reject()
{
    // QDialog brings Escape and the title bar's close here, so doing nothing keeps an obligatory
    // choice open.
    if (!FPovinne)
        done(mrCancel);
}

void TKListChoiceForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Rozmisti();
}

void TKListChoiceForm::Rozmisti()
{
    const int sirka = width();
    FSeznam->resize(sirka - 18, height() - FSeznam->y() - FOkrajSeznamuDole + 1);
    if (FZahlavi)
        FZahlavi->resize(sirka - 18, VyskaZahlavi);
    const int horni = FSeznam->geometry().bottom() + 1 + 8;
    if (FZpet) {
        FZvolit->move(sirka - 178, horni);
        FZpet->move(sirka - 95, horni);
    } else {
        FZvolit->move(sirka - 95, horni);
    }
}

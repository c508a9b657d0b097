/*
 * Fills up to four lists of the address register and returns the codes chosen in them. SetUroven
 * fixes the target level and should come before Pripoj, which fills and preselects only the lists
 * that level needs. Napln reads a list under the state and region selected at that moment, so a
 * parent has to be selected before its child is filled. Later selections refill dependent lists
 * through currentRowChanged, and a double click at the target level triggers the caller's action.
 */
#include "app/contacts/FramDialogStatMisto.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// The index is the level used throughout the frame and cast to TKUrovenRegistru in Napln: 0
// states, 1 regions, 2 districts, 3 places.
const char* const NazvyUrovniRegistru[] = {"Státy", "Kraje", "Okresy", "Místa"};

} // namespace

TFrameDialogStatMisto::TFrameDialogStatMisto(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameDialogStatMisto"));
    auto* rozvrh = new QHBoxLayout(this);
    for (int uroven = 0; uroven < 4; ++uroven) {
        FSloupce[uroven] = new QWidget(this);
        auto* sloupec = new QVBoxLayout(FSloupce[uroven]);
        sloupec->addWidget(new QLabel(QString::fromUtf8(NazvyUrovniRegistru[uroven]), FSloupce[uroven]));
        FHledani[uroven] = new QLineEdit(FSloupce[uroven]);
        FHledani[uroven]->setObjectName(QStringLiteral("EditHledani%1").arg(uroven));
        FSeznamy[uroven] = new QListWidget(FSloupce[uroven]);
        FSeznamy[uroven]->setObjectName(QStringLiteral("Seznam%1").arg(uroven));
        sloupec->addWidget(FHledani[uroven]);
        sloupec->addWidget(FSeznamy[uroven]);
        rozvrh->addWidget(FSloupce[uroven]);
        connect(FHledani[uroven], &QLineEdit::textChanged, this,
                [this, uroven](const QString& text) { Filtruj(uroven, text); });
        connect(FSeznamy[uroven], &QListWidget::currentRowChanged, this, [this, uroven] {
            // A state shows its regions and places, a region its districts.
            if (uroven == 0 && FUroven >= 1)
                Napln(1);
            // The region list was refilled just above although it is hidden at this level. That
            // drops the region of the previous state before the places are read with Vybrany(1).
            if (uroven == 0 && FUroven == 3)
                Napln(3);
            if (uroven == 1 && FUroven == 2)
                Napln(2);
        });
        connect(FSeznamy[uroven], &QListWidget::itemDoubleClicked, this, [this, uroven] {
            if (uroven == FUroven && FVolba)
                FVolba->trigger();
        });
    }
}

void TFrameDialogStatMisto::Pripoj(QAction* volba, const QString& stat, const QString& kraj, const QString& okres,
                                   const QString& psc)
{
    FVolba = volba;
    Napln(0);
    Vyber(0, stat);
    if (FUroven >= 1) {
        // Selecting the state may have filled this list already through the signal; filling it
        // here also covers a state code that was not found.
        Napln(1);
        Vyber(1, kraj);
    }
    if (FUroven == 2) {
        Napln(2);
        Vyber(2, okres);
    }
    if (FUroven == 3) {
        Napln(3);
        Vyber(3, psc);
    }
}

void TFrameDialogStatMisto::SetUroven(int uroven)
{
    FUroven = std::clamp(uroven, 0, 3);
    // Level 2 shows columns 0, 1 and 2, while level 3 shows only 0 and 3, because a place is
    // picked directly under its state.
    for (int i = 0; i < 4; ++i)
        FSloupce[i]->setVisible(i <= FUroven && !(FUroven == 3 && (i == 1 || i == 2)));
}

void TFrameDialogStatMisto::Napln(int uroven)
{
    QListWidget* seznam = FSeznamy[uroven];
    // Blocked to the end of the method, so that neither the clearing nor the selection made by
    // Filtruj starts refilling dependent lists.
    const QSignalBlocker blokace(seznam);
    seznam->clear();
    try {
        const auto polozky = SeznamRegistru(TDbZakl::Current().WDbLumravia(), static_cast<TKUrovenRegistru>(uroven),
                                            Vybrany(0), Vybrany(1));
        for (const TKPolozkaRegistru& p : polozky) {
            auto* radek = new QListWidgetItem(p.Kod + QStringLiteral(" - ") + p.Nazev, seznam);
            radek->setData(Qt::UserRole, p.Kod);
            radek->setData(Qt::UserRole + 1, p.Nazev);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TFrameDialogStatMisto.Napln"));
    }
    // Text still standing in the search edit applies to the new rows as well.
    Filtruj(uroven, FHledani[uroven]->text());
}

// A code that is not in the list leaves the selection as it is.
void TFrameDialogStatMisto::Vyber(int uroven, const QString& kod)
{
    QListWidget* seznam = FSeznamy[uroven];
    for (int i = 0; i < seznam->count(); ++i)
        if (seznam->item(i)->data(Qt::UserRole).toString() == kod) {
            seznam->setCurrentRow(i);
            return;
        }
}

QString TFrameDialogStatMisto::Vybrany(int uroven) const
{
    const QListWidgetItem* radek = FSeznamy[uroven]->currentItem();
    // The filter can hide the current row; a hidden row counts as no choice.
    return radek && !radek->isHidden() ? radek->data(Qt::UserRole).toString() : QString();
}

void TFrameDialogStatMisto::Filtruj(int uroven, const QString& text)
{
    QListWidget* seznam = FSeznamy[uroven];
    QListWidgetItem* prvni = nullptr;
    for (int i = 0; i < seznam->count(); ++i) {
        QListWidgetItem* radek = seznam->item(i);
        radek->setHidden(!radek->text().contains(text, Qt::CaseInsensitive));
        if (!prvni && !radek->isHidden())
            prvni = radek;
    }
    // An empty search shows all rows and keeps the selection. While the user types, the first
    // match becomes current and so refills the lists that depend on it.
    if (!text.isEmpty() && prvni)
        seznam->setCurrentItem(prvni);
}

QString TFrameDialogStatMisto::DejStat() const
{
    return Vybrany(0);
}

QString TFrameDialogStatMisto::DejKraj() const
{
    return FUroven >= 1 && FUroven <= 2 ? Vybrany(1) : QString();
}

QString TFrameDialogStatMisto::DejOkres() const
{
    return FUroven == 2 ? Vybrany(2) : QString();
}

QString TFrameDialogStatMisto::DejPsc() const
{
    return FUroven == 3 ? Vybrany(3) : QString();
}

QString TFrameDialogStatMisto::DejMisto() const
{
    const QListWidgetItem* radek = FUroven == 3 ? FSeznamy[3]->currentItem() : nullptr;
    return radek ? radek->data(Qt::UserRole + 1).toString() : QString();
}

void TFrameDialogStatMisto::FokusNaHledani()
{
    FHledani[FUroven]->setFocus();
}

void TFrameDialogStatMisto::Vycisti()
{
    // Clearing a list may refill the ones after it through currentRowChanged; going up from level
    // 0 empties those afterwards.
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker blokace(FHledani[i]);
        FHledani[i]->clear();
        FSeznamy[i]->clear();
    }
}

/*
 * Shows one module's preferences as table rows and writes the edited ones back when the window
 * closes with OK. SetModul has to come first: it creates FPreference, which Napln and Uloz use
 * without a check, and then fills the table. Each row carries its own key in the group and
 * property columns, so Uloz works from the table alone. OK and Storno both end in done, which
 * saves before it lets the window close. After a save the other open TKForm windows are told
 * through ZmenaPreferenci.
 */
#include "app/shell/catalogue/FrmUserPref.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/UserInteraction.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order must match the header labels and the texts array in Napln. sPocet stays last: its
// value, 4, is the column count and the size of that array.
enum TSloupec { sSkupina, sVlastnost, sNazev, sHodnota, sPocet };

} // namespace

TFormUserPref::TFormUserPref(QWidget* owner) : TKForm(owner, k_mpsHightWidthOnly)
{
    setWindowTitle(QStringLiteral("Uživatelské preference"));
    resize(620, 400);
    SetPosition(TPosition::poOwnerFormCenter);
    auto* sloupec = new QVBoxLayout(this);
    FSeznam = new QTableWidget(0, sPocet, this);
    FSeznam->setObjectName(QStringLiteral("GridPreference"));
    FSeznam->setHorizontalHeaderLabels(
        {QStringLiteral("Skupina"), QStringLiteral("Vlastnost"), QStringLiteral("Název"), QStringLiteral("Hodnota")});
    FSeznam->horizontalHeader()->setStretchLastSection(true);
    FSeznam->verticalHeader()->hide();
    FSeznam->setSelectionBehavior(QAbstractItemView::SelectRows);
    sloupec->addWidget(FSeznam, 1);
    auto* tlacitka = new QDialogButtonBox(this);
    FOk = tlacitka->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    FOk->setObjectName(QStringLiteral("BtnOK"));
    QPushButton* storno = tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    storno->setObjectName(QStringLiteral("BtnStorno"));
    SetCancelButton(storno);
    connect(FOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(storno, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    sloupec->addWidget(tlacitka);
}

// Defaulted here and not in the header, because the unique_ptr needs the complete TKUserPreference
// to delete it and the header only declares that class.
TFormUserPref::~TFormUserPref() = default;

void TFormUserPref::SetModul(const QString& kodModulu)
{
    FModul = kodModulu;
    TDbZakl& zakl = TDbZakl::Current();
    FPreference = TKUserPreference::CreatePreference(&zakl.WDbLumravia(), zakl.UserLumra().IdUzivatele(), kodModulu);
    Napln();
}

// Rebuilds the table from FPreference. Old rows go first, so a second SetModul does not append to
// the previous module's rows.
void TFormUserPref::Napln()
{
    FSeznam->setRowCount(0);
    for (const QString& sekce : FPreference->Sekce())
        for (const QString& radek : FPreference->DejSekci(sekce)) {
            // Only the text before the first "=" is the name: "Sirka=10=x" gives "Sirka". The
            // shown value comes from ReadString, not from the rest of this line.
            const QString nazev = radek.section(u'=', 0, 0);
            const TPrefInfo* info = FPreference->DejInfo(sekce, nazev);
            const int r = FSeznam->rowCount();
            FSeznam->insertRow(r);
            const QString texty[sPocet] = {sekce, nazev, info ? info->Nazev : QString(),
                                           FPreference->ReadString(sekce, nazev, QString())};
            for (int s = 0; s < sPocet; ++s) {
                auto* polozka = new QTableWidgetItem(texty[s]);
                // Only the value column may be edited, and not when the definition is locked.
                // Without a definition (info is null) the value stays editable. The key columns
                // must stay read-only because Uloz reads its keys from them.
                if (s != sHodnota || (info && info->Zamceno))
                    polozka->setFlags(polozka->flags() & ~Qt::ItemIsEditable);
                FSeznam->setItem(r, s, polozka);
            }
        }
    FSeznam->resizeColumnsToContents();
}

void TFormUserPref::Uloz()
{
    for (int r = 0; r < FSeznam->rowCount(); ++r) {
        const QString sekce = FSeznam->item(r, sSkupina)->text();
        const QString nazev = FSeznam->item(r, sVlastnost)->text();
        const QString hodnota = FSeznam->item(r, sHodnota)->text();
        // An untouched row is skipped, so a default that is merely shown does not become a stored
        // value of the user.
        if (hodnota != FPreference->ReadString(sekce, nazev, QString()))
            FPreference->WriteString(sekce, nazev, hodnota);
    }
    // The open windows follow the module's new preferences.
    for (QWidget* okno : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TKForm*>(okno); form && form != this)
            form->ZmenaPreferenci(FPreference.get(), FModul);
}

void TFormUserPref::done(int result)
{
    // Without SetModul there is no FPreference, and OK then just closes. Any result other than
    // mrOk skips the save.
    if (result == mrOk && FPreference) {
        try {
            Uloz();
        } catch (std::exception& e) {
            // The user's values stay in the window to be corrected.
            ZpracujVyjimku(e, nullptr, QStringLiteral("Uloz"));
            // Leaving before TKForm::done is what keeps the window open after a failed save.
            return;
        }
    }
    TKForm::done(result);
}

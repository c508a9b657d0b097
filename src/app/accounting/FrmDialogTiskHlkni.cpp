/*
 * Collects the options for printing the general ledger and turns them into the variables and
 * filter of a report query. Nastav first presets the period and the chosen node; after that each
 * click goes to a handler that keeps the dependent controls consistent and ends in NastavSoucty.
 * Volby reads the controls into one plain record, which serves both NastavSoucty, to decide
 * whether three levels of subtotals are allowed, and NaplnTisk, to build the print. The list of
 * statements is loaded from the database only when sorting by a statement needs it.
 */
#include "app/accounting/FrmDialogTiskHlkni.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "report/KWQueryTisk.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Makes one radio button and enters it in both the layout and the button group. The explicit group
// matters because Qt otherwise makes all radio buttons of one parent exclude each other, and the
// accounts box holds three independent choices.
QRadioButton* Volba(QWidget* rodic, QLayout* rozvrh, QButtonGroup* skupina, const char* jmeno, const QString& text)
{
    auto* rb = new QRadioButton(text, rodic);
    rb->setObjectName(QLatin1String(jmeno));
    rozvrh->addWidget(rb);
    skupina->addButton(rb);
    return rb;
}

} // namespace

TFormDialogTiskHlkni::TFormDialogTiskHlkni(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormDialogTiskHlkni"));
    setWindowTitle(QStringLiteral("Tisk hlavní knihy"));
    SetHelpKeyword(QStringLiteral("MOD_FormKnihyVykazy_H#TISK_HLKNI"));
    auto* sloupec = new QVBoxLayout(this);

    auto* ucty = new QGroupBox(QStringLiteral("Tisknout účty "), this);
    auto* uctyRozvrh = new QVBoxLayout(ucty);
    auto* vyber = new QButtonGroup(ucty);
    FVsechno = Volba(ucty, uctyRozvrh, vyber, "RB1Vsechno", QStringLiteral("Všechny účty"));
    FVybrane = Volba(ucty, uctyRozvrh, vyber, "RB1Vybrane", QStringLiteral("Vybranou třídu/skupinu ABC"));
    FVsechno->setChecked(true);
    FDanove = new QCheckBox(QStringLiteral("Daňově uznatelné"), ucty);
    FDanove->setObjectName(QStringLiteral("ChBoxDanUznatelne"));
    // The third, partial state means that the tax flag does not matter; Volby reports it as -1.
    FDanove->setTristate(true);
    FDanove->setCheckState(Qt::PartiallyChecked);
    uctyRozvrh->addWidget(FDanove);
    auto* druh = new QButtonGroup(ucty);
    FAnal = Volba(ucty, uctyRozvrh, druh, "RB2Anal", QStringLiteral("Analytické"));
    FSynt = Volba(ucty, uctyRozvrh, druh, "RB2Synt", QStringLiteral("Syntetické"));
    FOba = Volba(ucty, uctyRozvrh, druh, "RB2Oba", QStringLiteral("Analytické i syntetické"));
    FAnal->setChecked(true);
    auto* zustatky = new QButtonGroup(ucty);
    FKonec = Volba(ucty, uctyRozvrh, zustatky, "RBNeprazdnyKonec",
                   QStringLiteral("Pouze účty s neprázdným koncovým zůstatkem"));
    FCokoliv = Volba(ucty, uctyRozvrh, zustatky, "RBNeprazdneCokoliv",
                     QStringLiteral("Pouze účty s nenulovou hodnotou počátek/konec/obrat"));
    FPrazdne = Volba(ucty, uctyRozvrh, zustatky, "RBVcetnePrazdnych", QStringLiteral("Všechny účty, včetně zcela prázdných"));
    FCokoliv->setChecked(true);
    auto* typy = new QHBoxLayout;
    FRozvahove = new QCheckBox(QStringLiteral("Rozvahové účty"), ucty);
    FRozvahove->setObjectName(QStringLiteral("KChBoxRozvahove"));
    FVysledkove = new QCheckBox(QStringLiteral("Výsledkové účty"), ucty);
    FVysledkove->setObjectName(QStringLiteral("KChBoxVysledkove"));
    FPodrozvahove = new QCheckBox(QStringLiteral("Podrozvahové účty"), ucty);
    FPodrozvahove->setObjectName(QStringLiteral("KChBoxPodRozvahove"));
    FRozvahove->setChecked(true);
    FVysledkove->setChecked(true);
    for (QCheckBox* ch : {FRozvahove, FVysledkove, FPodrozvahove}) {
        typy->addWidget(ch);
        // The signal clicked is used here and for the radio buttons below because setChecked does
        // not emit it, so the handlers can change other controls without calling each other in a
        // circle.
        connect(ch, &QCheckBox::clicked, this, [this, ch] { TypZmenen(ch); });
    }
    uctyRozvrh->addLayout(typy);
    sloupec->addWidget(ucty);

    auto* trideni = new QGroupBox(QStringLiteral("Setřídit "), this);
    auto* trideniRozvrh = new QVBoxLayout(trideni);
    auto* poradi = new QButtonGroup(trideni);
    FPodleCisla = Volba(trideni, trideniRozvrh, poradi, "RBOrderByCislo", QStringLiteral("Podle čísla účtu"));
    FPodleVykazu = Volba(trideni, trideniRozvrh, poradi, "RBOrderByVykaz", QStringLiteral("Podle řádku výkazu"));
    FPodleCisla->setChecked(true);
    FVykazy = new QComboBox(trideni);
    FVykazy->setObjectName(QStringLiteral("ComboVykazy"));
    FVykazy->setEnabled(false);
    trideniRozvrh->addWidget(FVykazy);
    sloupec->addWidget(trideni);

    FObdobi = new TBoxObdobiTisku(this);
    FObdobi->PoZmeneObdobi = [this](int obdobi) {
        // While accounts are sorted by number the load is put off; TridenZmeneno makes up for it
        // with the period that is valid at that time.
        if (FPodleVykazu->isChecked())
            NactiVykazy(obdobi);
    };
    sloupec->addWidget(FObdobi);

    auto* soucty = new QGroupBox(QStringLiteral("Vyčíslit mezisoučty ( kromě celkových součtů )"), this);
    auto* souctyRozvrh = new QVBoxLayout(soucty);
    auto* urovne = new QButtonGroup(soucty);
    FTridy = Volba(soucty, souctyRozvrh, urovne, "RBSouctyPouzeTridy", QStringLiteral("Pouze pro třídy"));
    FTriUrovne =
        Volba(soucty, souctyRozvrh, urovne, "RBSouctyTriUrovne", QStringLiteral("Třídy, skupiny, syntetické účty"));
    FTridy->setChecked(true);
    sloupec->addWidget(soucty);

    for (QRadioButton* rb : {FAnal, FSynt, FOba, FKonec, FCokoliv, FPrazdne})
        connect(rb, &QRadioButton::clicked, this, [this] { DruhZmenen(); });
    for (QRadioButton* rb : {FPodleCisla, FPodleVykazu})
        connect(rb, &QRadioButton::clicked, this, [this] { TridenZmeneno(); });
    for (QRadioButton* rb : {FVsechno, FVybrane})
        connect(rb, &QRadioButton::clicked, this, [this] { NastavSoucty(); });

    PridejTlacitkaTisku(*this, *sloupec);
}

void TFormDialogTiskHlkni::Nastav(const TObdobiTisku& obdobi, const QString& uzelText, const QString& uzelKlic, bool trida)
{
    FObdobi->Nastav(obdobi);
    FUzelKlic = uzelKlic;
    // Without a class or group there is nothing to choose, so the option is disabled and the print
    // falls back to all accounts.
    if (uzelKlic == QLatin1String("-") || uzelKlic.isEmpty()) {
        FVybrane->setEnabled(false);
        FVybrane->setText(QStringLiteral("Zvolenou třídu/skupinu"));
        FVybrane->setToolTip(QString());
        FVsechno->setChecked(true);
    } else {
        FVybrane->setEnabled(true);
        // This caption is more than a label: Volby passes it on as TextVybranych.
        FVybrane->setText((trida ? QStringLiteral("Zvolenou třídu: ") : QStringLiteral("Zvolenou skupinu: ")) + uzelText);
        FVybrane->setToolTip(FVybrane->text());
        FVybrane->setChecked(true);
    }
    // The setChecked calls above emit no clicked signal, so the subtotals must be brought up to
    // date here.
    NastavSoucty();
}

void TFormDialogTiskHlkni::NactiVykazy(int obdobi)
{
    // The same period is not read twice, which also keeps the statement the user has picked.
    // FObdobiVykazu starts at -1, so that the first real period is loaded.
    if (obdobi == FObdobiVykazu)
        return;
    FVykazy->clear();
    TKWQuery q;
    q.SetConnection(DejKSQLConnection());
    q.SetCommandText(KTiskKnih::SqlVykazuObdobi());
    q.ParamByName(QStringLiteral("PAR_OBD"))->SetAsInteger(obdobi);
    q.Open();
    // The second column is the visible caption, the first is stored as the item's data and read
    // back in NaplnTisk.
    for (q.First(); !q.Eof(); q.Next())
        FVykazy->addItem(q.Fields()[1]->AsString(), q.Fields()[0]->AsString());
    // With no statement for the period the index is -1, and Volby then does not report sorting by
    // statement.
    FVykazy->setCurrentIndex(FVykazy->count() > 0 ? 0 : -1);
    FObdobiVykazu = obdobi;
}

// A statement's rows and the tax flag sort and filter analytic accounts.
void TFormDialogTiskHlkni::DruhZmenen()
{
    const bool anal = FAnal->isChecked();
    // Returns the sort and the tax flag to neutral values before they are disabled. The combo has
    // to be disabled here too, because setChecked does not lead to TridenZmeneno. A return to
    // analytic accounts enables the controls again but does not bring back the earlier choices.
    if (!anal) {
        FPodleCisla->setChecked(true);
        FVykazy->setEnabled(false);
        FDanove->setCheckState(Qt::PartiallyChecked);
    }
    FPodleVykazu->setEnabled(anal);
    FDanove->setEnabled(anal);
    NastavSoucty();
}

void TFormDialogTiskHlkni::TridenZmeneno()
{
    FVykazy->setEnabled(FPodleVykazu->isChecked());
    // The period may have changed while sorting was by number, so the list is asked for again
    // here; NactiVykazy returns at once if it is still current.
    if (FPodleVykazu->isChecked())
        NactiVykazy(FObdobi->Hodnoty().Obdobi);
    NastavSoucty();
}

// Off-balance accounts are a book of their own.
void TFormDialogTiskHlkni::TypZmenen(QCheckBox* zmeneny)
{
    // Only ticking a box clears others: ticking off-balance accounts clears both other types, and
    // ticking either of those clears off-balance. Unticking leaves the rest alone, so all three
    // can end up empty.
    if (zmeneny == FPodrozvahove && FPodrozvahove->isChecked()) {
        FRozvahove->setChecked(false);
        FVysledkove->setChecked(false);
    } else if (zmeneny != FPodrozvahove && zmeneny->isChecked()) {
        FPodrozvahove->setChecked(false);
    }
    NastavSoucty();
}

void TFormDialogTiskHlkni::NastavSoucty()
{
    const bool lze = KTiskKnih::LzeTriUrovne(Volby());
    // The check moves to the other button before this one is disabled, so a level that is not
    // allowed cannot stay selected. When it is allowed again, the button is enabled but not
    // checked by itself.
    if (!lze && FTriUrovne->isChecked())
        FTridy->setChecked(true);
    FTriUrovne->setEnabled(lze);
}

KTiskKnih::TVolbyKnihy TFormDialogTiskHlkni::Volby() const
{
    KTiskKnih::TVolbyKnihy v;
    v.Vybrane = FVybrane->isChecked();
    v.TextVybranych = FVybrane->text();
    // The condition covers both the disabled box and the partial state, since || binds tighter
    // than ?:. The result is -1 for no filter, 1 for ticked and 0 for unticked.
    v.DanoveUznatelne = !FDanove->isEnabled() || FDanove->checkState() == Qt::PartiallyChecked ? -1
                        : FDanove->checkState() == Qt::Checked                                  ? 1
                                                                                                : 0;
    v.Druh = FSynt->isChecked() ? KTiskKnih::duSynteticke : FOba->isChecked() ? KTiskKnih::duOba : KTiskKnih::duAnalyticke;
    v.Zustatky = FKonec->isChecked()     ? KTiskKnih::zuNeprazdnyKonec
                 : FCokoliv->isChecked() ? KTiskKnih::zuNenulove
                                         : KTiskKnih::zuVse;
    v.Rozvahove = FRozvahove->isChecked();
    v.Vysledkove = FVysledkove->isChecked();
    v.Podrozvahove = FPodrozvahove->isChecked();
    // Both the radio button and a selected statement are needed; an empty list therefore counts as
    // sorting by number.
    v.PodleVykazu = FPodleVykazu->isChecked() && FVykazy->currentIndex() >= 0;
    v.NazevVykazu = FVykazy->currentText();
    v.TriUrovne = FTriUrovne->isChecked();
    return v;
}

void TFormDialogTiskHlkni::NaplnTisk(TKWQueryTisk& tisk)
{
    const KTiskKnih::TVolbyKnihy v = Volby();
    const KTiskKnih::TTiskKnihy t = KTiskKnih::TiskKnihy(v);
    const TObdobiTisku h = FObdobi->Hodnoty();
    tisk.NactiPopisTiskSest(QString(), t.Pohled, t.Dotaz);
    // PodleVykazu guarantees a current item, so its stored key exists here.
    if (v.PodleVykazu)
        tisk.SetPrnID(FVykazy->currentData().toString());
    tisk.SetPrn(QStringLiteral("PrnUcobd"), h.Obdobi);
    tisk.SetPrn(QStringLiteral("PrnDucObStart"), h.DucobOd);
    tisk.SetPrn(QStringLiteral("PrnDucObEnd"), h.DucobDo);
    // At most one of the two variables is filled: range 1 sends the value as PrnUsek, range 2 as
    // PrnStred, and any other range leaves both empty.
    tisk.SetPrn(QStringLiteral("PrnUsek"), h.Rozsah == 1 ? h.Hodnota : QString());
    tisk.SetPrn(QStringLiteral("PrnStred"), h.Rozsah == 2 ? h.Hodnota : QString());
    // FUzelKlic keeps the key of the node even when the user switches to all accounts, so it is
    // passed only while the chosen node is selected.
    tisk.SetPrn(QStringLiteral("PrnUcet"), v.Vybrane ? FUzelKlic : QString());
    tisk.SetPrn(QStringLiteral("PrnTitle"), t.Titul);
    tisk.SetPrn(QStringLiteral("PrnBool1"), t.Bool1);
    tisk.SetPrn(QStringLiteral("PrnString255"), t.Kniha);
    tisk.SetVyrazFiltr(t.Filtr);
}

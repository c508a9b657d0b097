/*
 * Shows a finance overview: current balances, mail volume, account turnovers for a chosen period
 * and the profit computed from them. ZobrazPro and Obnov load the three parts in turn, while a
 * change of filter reloads only the turnovers. NactiObraty is the centre of the right side: it
 * sets FIdUcObd and the text of FObraty, and SpoctiHospVysledek and the margin window work from
 * that same query. Labels are kept in arrays whose indexes match the caption tables at the top.
 * The On... callbacks, when set, take the place of the windows and viewers opened here.
 */
#include "app/calendar/FramDnesFinance.h"

#include "app/calendar/FrmMarze.h"
#include "app/calendar/model/DotazyDnes.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/FormatUtils.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKDataSource.h"
#include "visual/dialogs/TFormDialogSqlUniv.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// Section of the settings file; reading and writing must use the same one.
const QString SekceFinance = QStringLiteral("TFrameDnesFinance");

// The order is bound to FStav: NactiStavy fills it by index, and the first two captions become
// links to the open items.
const char* const TitulkyStavu[] = {"Závazky celkem", "Pohledávky celkem", "Peníze - pokladny", "Peníze - banky",
                                    "Skladové zásoby"};

// Bound to the indexes of FMail; the third is the largest message, which can be clicked.
const char* const TitulkyMailSystemu[] = {"Celkem zásilek", "Celkový objem", "Největší zásilka", "5% zabírá objem"};

// Bound to the indexes of FVysledek as SpoctiHospVysledek fills them.
const char* const TitulkyVysledku[] = {"Výnosy celkem", "Náklady celkem ", "Zisk ( V - N )", "Tržby"};

} // namespace

TFrameDnesFinance::TFrameDnesFinance(QWidget* parent, TKSQLConnection& session)
    : QFrame(parent), FSession(session), FVlastnik(std::make_unique<TKDatObjekt>()),
      FObraty(std::make_unique<TKWQuery>()), FZdroj(std::make_unique<TDataSource>()),
      FActUcet(std::make_unique<TBasicAction>())
{
    setObjectName(QStringLiteral("FrameDnesFinance"));
    // Today is taken from the server's clock, so the periods do not depend on the date set on the
    // workstation.
    Dnes = [this] { return DateOf(FSession.DejCasServeru()); };
    FObraty->setObjectName(QStringLiteral("QueObraty"));
    FObraty->SetConnection(&FSession);
    FObraty->SetReadOnly(true);
    // The query, source and action are wired up before Postav, which hands the last two to the
    // grid. No data is loaded yet.
    FZdroj->SetDataSet(FObraty.get());
    FActUcet->SetName(QStringLiteral("ActViewUcet"));
    FActUcet->OnExecute = [this](TObject*) { OtevriUcet(); };
    Postav();
}

TFrameDnesFinance::~TFrameDnesFinance()
{
    // The grid is a child widget and is destroyed only by the base class, after the members. It
    // has to let go of the action and the data source here, or it would keep pointers to deleted
    // objects.
    FGrid->SetActionDblClick(nullptr);
    FGrid->SetDataSource(nullptr);
    FObraty->Close();
}

void TFrameDnesFinance::Postav()
{
    auto* rozvrh = new QHBoxLayout(this);
    auto* levy = new QVBoxLayout;
    levy->addWidget(PostavStavy());
    levy->addWidget(PostavMailSystem());
    levy->addStretch(1);
    rozvrh->addLayout(levy);
    auto* sloupec = new QVBoxLayout;
    rozvrh->addLayout(sloupec, 1);
    FTitulek = new QLabel(QStringLiteral("Obraty na účtech"), this);
    FTitulek->setObjectName(QStringLiteral("LblObraty"));
    QFont tucne = FTitulek->font();
    tucne.setBold(true);
    FTitulek->setFont(tucne);
    sloupec->addWidget(FTitulek);

    auto* horni = new QHBoxLayout;
    auto* filtry = new QGroupBox(QStringLiteral("Filtry"), this);
    auto* filtryRozvrh = new QFormLayout(filtry);
    FFiltr = new QComboBox(filtry);
    FFiltr->setObjectName(QStringLiteral("ComboFiltrObraty"));
    // The position of each item is its meaning: the index goes to ObdobiObratu and TitulekObratu,
    // is saved in the settings, and 2 and 3 are tested in OtevriUcet. A new item means checking
    // all of these and the upper limit in NactiNastaveni.
    FFiltr->addItems({QStringLiteral("Dnes"), QStringLiteral("Tento týden"), QStringLiteral("Tento měsíc"),
                      QStringLiteral("Minulý měsíc"), QStringLiteral("Měsíc-2"), QStringLiteral("Měsíc-3"),
                      QStringLiteral("Měsíc-4"), QStringLiteral("Letos")});
    filtryRozvrh->addRow(QStringLiteral("Období"), FFiltr);
    FVystaveno = new QCheckBox(QStringLiteral("Vystaveno"), filtry);
    FZauctovano = new QCheckBox(QStringLiteral("Zaúčtováno"), filtry);
    for (QCheckBox* c : {FVystaveno, FZauctovano}) {
        // Three states give each condition a third choice besides yes and no; the query text is
        // built from checkState. Both start as checked.
        c->setTristate(true);
        c->setCheckState(Qt::Checked);
    }
    auto* stavy = new QHBoxLayout;
    stavy->addWidget(FVystaveno);
    stavy->addWidget(FZauctovano);
    filtryRozvrh->addRow(stavy);
    auto* vse = new QRadioButton(QStringLiteral("Vše"), filtry);
    vse->setChecked(true);
    auto* pouze = new QRadioButton(QStringLiteral("Pouze ..."), filtry);
    pouze->setEnabled(false);
    auto* rozsah = new QHBoxLayout;
    rozsah->addWidget(vse);
    rozsah->addWidget(pouze);
    filtryRozvrh->addRow(rozsah);
    horni->addWidget(filtry);

    auto* vysledek = new QGroupBox(QStringLiteral("Hospodářský výsledek"), this);
    auto* vysledekRozvrh = new QFormLayout(vysledek);
    for (int i = 0; i < 4; ++i) {
        // The question marks stand until the first load replaces them.
        FVysledek[i] = new TKLabel(QStringLiteral("??? Kč"), vysledek);
        FVysledek[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        vysledekRozvrh->addRow(QString::fromUtf8(TitulkyVysledku[i]), FVysledek[i]);
    }
    FVysledek[2]->setObjectName(QStringLiteral("LblHospVysledek"));
    FVysledek[2]->SetColorLabelTyp(cltObjectLink);
    FVysledek[2]->setCursor(Qt::PointingHandCursor);
    // Only the profit is a link; it opens the margins for the turnovers in the grid.
    FVysledek[2]->OnClick = [this](QWidget*) { OtevriMarze(); };
    horni->addWidget(vysledek);
    horni->addStretch(1);
    sloupec->addLayout(horni);

    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("GridObraty"));
    FGrid->SetDataSource(FZdroj.get());
    FGrid->SetFieldQuickSearch(QStringLiteral("UCET"));
    FGrid->SetActionDblClick(FActUcet.get());
    FGrid->setToolTip(QStringLiteral("Dvojklikem se zobrazí podrobnosti účtu"));
    sloupec->addWidget(FGrid, 1);

    // The signals activated and clicked come from the user only, so restoring the saved period
    // from code runs no query.
    connect(FFiltr, qOverload<int>(&QComboBox::activated), this, [this] { NactiObraty(); });
    for (QCheckBox* c : {FVystaveno, FZauctovano})
        connect(c, &QCheckBox::clicked, this, [this] { NactiObraty(); });
}

QWidget* TFrameDnesFinance::PostavStavy()
{
    auto* stavy = new QGroupBox(QStringLiteral("Aktuální stavy"), this);
    stavy->setObjectName(QStringLiteral("PnlCfgStavu"));
    auto* rozvrh = new QVBoxLayout(stavy);
    auto* radky = new QFormLayout;
    for (int i = 0; i < 5; ++i) {
        FStav[i] = new TKLabel(QStringLiteral("??? Kč"), stavy);
        FStav[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* titulek = new TKLabel(QString::fromUtf8(TitulkyStavu[i]), stavy);
        // Only liabilities and receivables have a breakdown by document. The index is captured by
        // value, so 0 opens liabilities and 1 receivables.
        if (i < 2) {
            titulek->SetColorLabelTyp(cltObjectLink);
            titulek->setCursor(Qt::PointingHandCursor);
            titulek->OnClick = [this, i](QWidget*) { UkazOtevrenePolozky(i == 0); };
        }
        radky->addRow(titulek, FStav[i]);
    }
    FStav[0]->setObjectName(QStringLiteral("LbZavazky"));
    FStav[1]->setObjectName(QStringLiteral("LbPohledavky"));
    rozvrh->addLayout(radky);
    auto* poznamka = new QLabel(QStringLiteral("Hodnoty jsou čerpané z operativních evidencí z vystavených dokladů."), stavy);
    poznamka->setWordWrap(true);
    rozvrh->addWidget(poznamka);
    return stavy;
}

QWidget* TFrameDnesFinance::PostavMailSystem()
{
    auto* mail = new QGroupBox(QStringLiteral("Mail systém"), this);
    mail->setObjectName(QStringLiteral("PnlCfgStavuInner"));
    mail->setToolTip(QStringLiteral("Dvojklikem se údaje přepočtou"));
    auto* radky = new QFormLayout(mail);
    for (int i = 0; i < 4; ++i) {
        FMail[i] = new TKLabel(mail);
        FMail[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        radky->addRow(QString::fromUtf8(TitulkyMailSystemu[i]), FMail[i]);
    }
    FMail[2]->setObjectName(QStringLiteral("LbZasilkaMax"));
    // Bound once for good; whether there is anything to open is decided at the click from
    // FIdMaxZasilky.
    FMail[2]->OnClick = [this](QWidget*) { OtevriNejvetsiZasilku(); };
    // The bool serves as the first index of the arrays: 0 for users, 1 for distribution lists.
    for (bool seznamy : {false, true}) {
        radky->addRow(new QLabel(seznamy ? QStringLiteral("Tři největší \"schránky\" dist.seznamů")
                                         : QStringLiteral("Tři největší \"schránky\" uživatelů"),
                                 mail));
        for (int i = 0; i < 3; ++i) {
            FSchranka[seznamy][i] = new TKLabelOdkazNaObjekt(mail);
            FSchranka[seznamy][i]->SetTypOdkazu(tooNazev);
            FVelikostSchranky[seznamy][i] = new TKLabel(mail);
            FVelikostSchranky[seznamy][i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            radky->addRow(FSchranka[seznamy][i], FVelikostSchranky[seznamy][i]);
        }
    }
    FPanelMail = mail;
    // The group box has no handler of its own for a double click, so the frame watches its events
    // in eventFilter.
    mail->installEventFilter(this);
    return mail;
}

bool TFrameDnesFinance::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == FPanelMail && udalost->type() == QEvent::MouseButtonDblClick) {
        PrepoctiMailSystem();
        // True marks the double click as handled and stops it here; other events continue to the
        // base class.
        return true;
    }
    return QFrame::eventFilter(objekt, udalost);
}

void TFrameDnesFinance::NactiNastaveni(TKIniFile& ini)
{
    // Limits a stored value to the eight items: 12 becomes 7, -1 becomes 0, and a missing value
    // gives 0. The turnovers are not reloaded, so this belongs before the first load.
    FFiltr->setCurrentIndex(std::clamp(ini.ReadInteger(SekceFinance, QStringLiteral("FILTR_OBDOBI"), 0), 0, 7));
}

void TFrameDnesFinance::UlozNastaveni(TKIniFile& ini)
{
    // Only the period is kept; the two check boxes start checked again next time.
    ini.WriteInteger(SekceFinance, QStringLiteral("FILTR_OBDOBI"), FFiltr->currentIndex());
}

void TFrameDnesFinance::ZobrazPro(const TKDatObjekt* vlastnik)
{
    // FVlastnik exists from the constructor on, so it can be set without a test; with no owner it
    // is replaced by an empty object.
    if (vlastnik)
        FVlastnik->Stabilizuj(vlastnik->Id(), QString(), false);
    else
        FVlastnik = std::make_unique<TKDatObjekt>();
    Obnov();
}

void TFrameDnesFinance::Obnov()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard gives the cursor back even when a query throws. Override cursors stack, so the
    // nested pair in NactiObraty does not end this one early.
    const auto obnovKurzor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // An exception from the balances or turnovers leaves this method and the later parts are not
    // loaded; the mail part reports its own errors.
    NactiStavy();
    NactiObraty();
    NactiMailSystem();
}

// Liabilities are credit balances: shown as a positive sum. Both open items
// in crowns, as the other states.
void TFrameDnesFinance::NactiStavy()
{
    // A stored balance of -1500 is shown as 1500. Receivables below keep their sign.
    FStav[0]->SetCislo(-FSession.DejSQLFloat(SqlOtevrenychPolozek(QStringLiteral("ZAV"))));
    FStav[1]->SetCislo(FSession.DejSQLFloat(SqlOtevrenychPolozek(QStringLiteral("POH"))));
    FStav[2]->SetCislo(FSession.DejSQLFloat(SqlPenez(false)));
    FStav[3]->SetCislo(FSession.DejSQLFloat(SqlPenez(true)));
    FStav[4]->SetCislo(FSession.DejSQLFloat(SqlSkladovychZasob()));
}

void TFrameDnesFinance::UkazOtevrenePolozky(bool zavazky)
{
    TKWQuerySezDO seznam;
    seznam.SetConnection(&FSession);
    seznam.SetKodTridy(QStringLiteral("OBDO"));
    // Uses the same kind codes as the totals in NactiStavy, ZAV for liabilities and POH for
    // receivables.
    seznam.NastavPrvniPoddotaz(PoddotazOtevrenychPolozek(zavazky ? QStringLiteral("ZAV") : QStringLiteral("POH")));
    TFormDialogSqlUniv dialog(window());
    dialog.setWindowTitle(zavazky ? QStringLiteral("Závazky celkem") : QStringLiteral("Pohledávky celkem"));
    dialog.SetNadpis(zavazky ? QStringLiteral("Rozpis aktuálních závazků po dokladech")
                             : QStringLiteral("Rozpis aktuálních pohledávek po dokladech"));
    dialog.DsData()->SetDataSet(&seznam);
    if (OnSeznam)
        OnSeznam(dialog, seznam);
    else
        TKModalRunner::Current().Spust(dialog);
    // The source is detached while both local objects still exist, so the dialog is not left bound
    // to the list when they are destroyed.
    dialog.DsData()->SetDataSet(nullptr);
}

void TFrameDnesFinance::NactiObraty()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto obnovKurzor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // Closed first, as the command text is about to be replaced.
    FObraty->Close();
    const TKGlobInfo& info = TDbZakl::Current().GlobInfo();
    const int volba = FFiltr->currentIndex();
    // Without a current accounting period, today serves as both its start and its end.
    const TObdobiObratu obdobi = ObdobiObratu(volba, Dnes(), info.UcetniObdobi ? info.UcetniObdobi->DtStart : Dnes(),
                                              info.UcetniObdobi ? info.UcetniObdobi->DtEnd : Dnes());
    // The accounting period is looked up by the last day of the chosen range. It is kept in a
    // member because the profit queries need the same one.
    FIdUcObd = FSession.DejSQLInt(SqlUcObdDne(obdobi.Do));
    FTitulek->setText(TitulekObratu(volba, FFiltr->currentText(), obdobi));
    // The conditions of both check boxes are joined into one text and become part of the query.
    FObraty->SetCommandText(SqlObratu(obdobi, FIdUcObd,
                                      PodminkaVystaveno(FVystaveno->checkState()) +
                                          PodminkaZauctovano(FZauctovano->checkState())));
    FObraty->Open();
    // The columns can be adjusted only now that the query is open and has its fields.
    UpravSloupce();
    SpoctiHospVysledek();
}

// The grid shows the account, its name, both sides and the kind; the
// type and revenue flag stay for the margins.
void TFrameDnesFinance::UpravSloupce()
{
    struct TSloupec {
        const char* Pole;
        const char* Titulek;
        int Sirka;
    };
    const TSloupec sloupce[] = {{"UCET", "Účet", 50},
                                {"NAZEV_UCTU", "Název účtu", 180},
                                {"CASTKA_MD", "Částka MD", 100},
                                {"CASTKA_DAL", "Částka DAL", 100},
                                {"DRUH_UROZS", "Druh", 40}};
    // Holds back the grid while the fields change, so it does not react to each step.
    FObraty->DisableControls();
    // The fields are hidden, not removed, so they can still be read from the dataset. FindField
    // gives null for a missing field, which is then skipped.
    for (const char* skryte : {"TYP_RV_UROZS", "VYNOSY_UROZS"})
        if (TField* pole = FObraty->FindField(QLatin1String(skryte)))
            pole->SetVisible(false);
    for (const TSloupec& s : sloupce)
        if (TField* pole = FObraty->FindField(QLatin1String(s.Pole)))
            pole->SetDisplayLabel(QString::fromUtf8(s.Titulek));
    for (const char* castka : {"CASTKA_MD", "CASTKA_DAL"})
        if (TField* pole = FObraty->FindField(QLatin1String(castka)))
            pole->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FObraty->EnableControls();
    // Widths belong to the grid and not to the fields; they are set by field name once the grid
    // follows the dataset again.
    for (const TSloupec& s : sloupce)
        FGrid->SetSirkaSloupce(QLatin1String(s.Pole), s.Sirka);
}

void TFrameDnesFinance::SpoctiHospVysledek()
{
    // The sums are queries built around the text of the turnovers, so they keep to the same period
    // and filters as the grid. This must run after NactiObraty has set the text and FIdUcObd.
    const QString obraty = FObraty->CommandText();
    const double vynosy = FSession.DejSQLFloat(SqlVynosu(obraty, FIdUcObd));
    const double naklady = FSession.DejSQLFloat(SqlNakladu(obraty, FIdUcObd));
    FVysledek[0]->SetCislo(vynosy);
    FVysledek[1]->SetCislo(naklady);
    // Revenues of 500 and costs of 420 give a profit of 80; a loss comes out negative.
    FVysledek[2]->SetCislo(vynosy - naklady);
    FVysledek[3]->SetCislo(FSession.DejSQLFloat(SqlTrzeb(obraty, FIdUcObd)));
}

void TFrameDnesFinance::OtevriMarze()
{
    // The window computes from the open dataset, so there is nothing to show before the turnovers
    // are loaded.
    if (!FObraty->Active())
        return;
    TFormMarze okno(window());
    okno.SpoctiMarze(*FObraty);
    if (OnMarze)
        OnMarze(okno);
    else
        TKModalRunner::Current().Spust(okno);
}

void TFrameDnesFinance::OtevriUcet()
{
    // Reading the account needs a current row; an empty result or an empty account number ends the
    // command quietly.
    if (!FObraty->Active() || FObraty->IsEmpty())
        return;
    const QString ucet = FObraty->FieldByName(QStringLiteral("UCET"))->AsString();
    if (ucet.isEmpty())
        return;
    const int volba = FFiltr->currentIndex();
    const TKSeznamObdobi* seznam = TDbZakl::Current().GlobInfo().SeznamObdobi();
    // Only the choices for this month (2) and the last month (3) look up a partial accounting
    // period, by the first day of the range. For other choices, or when none is found, zeros are
    // passed on.
    const TKDilciUcObdobi* dilci = (volba == 2 || volba == 3) && seznam
                                       ? seznam->DejDilciObdobiKDatu(ObdobiObratu(volba, Dnes(), 0, 0).Od)
                                       : nullptr;
    const int obdobi = dilci ? dilci->IdiUcObd : 0;
    const int idi = dilci ? dilci->Idi : 0;
    // The same partial period goes in as both of the last arguments.
    if (OnOtevriUcet)
        OnOtevriUcet(ucet, obdobi, idi, idi);
    else
        TSluzbyObjektu::Current().OtevriProhlizecUctu(ucet, window(), obdobi, idi, idi);
}

void TFrameDnesFinance::NactiMailSystem()
{
    // Everything returns to unknown or empty first, so a failure further down does not leave old
    // figures looking current.
    FMail[0]->setText(QStringLiteral("???"));
    FMail[1]->setText(QStringLiteral("??? MB"));
    FMail[2]->setText(QStringLiteral("??? MB"));
    FMail[3]->setText(QStringLiteral("??? %"));
    for (bool seznamy : {false, true})
        for (int i = 0; i < 3; ++i) {
            FSchranka[seznamy][i]->SetObjekt(QString(), QString());
            FVelikostSchranky[seznamy][i]->clear();
        }
    try {
        // Never recomputed: the totals stay unknown.
        const QString pocet = FSession.DejPromennouStr(QStringLiteral("OBKOEM"), QStringLiteral("EML_POCET_SUM"));
        // An empty count leaves the question marks in the totals, while the largest message and
        // the mailboxes are still looked up.
        if (!pocet.trimmed().isEmpty()) {
            FMail[0]->setText(FormatFloat(QStringLiteral(",0"), pocet.toLongLong()));
            FMail[1]->SetVelikost(NaKilobajty(
                FSession.DejPromennouStr(QStringLiteral("OBKOEM"), QStringLiteral("EML_OBJEM_SUM")).toLongLong()));
            FMail[3]->setText(FSession.DejPromennouStr(QStringLiteral("OBKOEM"), QStringLiteral("EML_PROC_TOP5")) +
                              QStringLiteral(" %"));
        }
        TKWQuery dotaz;
        dotaz.SetConnection(&FSession);
        dotaz.SetReadOnly(true);
        dotaz.SetCommandText(SqlNejvetsiZasilky());
        dotaz.Open();
        if (!dotaz.Eof()) {
            // The id is kept for the click, and the label looks like a link only when there is a
            // message to open.
            FIdMaxZasilky = dotaz.FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
            FMail[2]->SetVelikost(NaKilobajty(dotaz.FieldByName(QStringLiteral("SIZE_OBJCT"))->AsLargeInt()));
            FMail[2]->SetColorLabelTyp(cltObjectLink);
            FMail[2]->setCursor(Qt::PointingHandCursor);
        } else {
            // With no message the id, the text, the link colour and the cursor are all reset
            // together, as an earlier load may have set them.
            FIdMaxZasilky.clear();
            FMail[2]->setText(QStringLiteral("<není>"));
            FMail[2]->SetColorLabelTyp(cltUserBackGround);
            FMail[2]->unsetCursor();
        }
        dotaz.Close();
        // Expects the labels to be cleared already, because it writes only the rows it gets.
        NactiSchranky(false);
        NactiSchranky(true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiMailSystem"), QStringLiteral("Informace o mail systému"));
    }
}

void TFrameDnesFinance::NactiSchranky(bool seznamy)
{
    TKWQuery dotaz;
    dotaz.SetConnection(&FSession);
    dotaz.SetReadOnly(true);
    dotaz.SetCommandText(SqlNejvetsichSchranek(seznamy));
    dotaz.Open();
    // Closes the query also when reading a field throws.
    const auto zavri = qScopeGuard([&dotaz] { dotaz.Close(); });
    // Stops at three rows or at the end of the data; with two rows the third pair of labels stays
    // empty.
    for (int i = 0; i < 3 && !dotaz.Eof(); ++i, dotaz.Next()) {
        FSchranka[seznamy][i]->SetIdObjektu(dotaz.FieldByName(QStringLiteral("ID"))->AsString());
        FVelikostSchranky[seznamy][i]->SetVelikost(NaKilobajty(dotaz.FieldByName(QStringLiteral("VELIKOST"))->AsLargeInt()));
    }
}

void TFrameDnesFinance::PrepoctiMailSystem()
{
    // Any answer other than Yes leaves the figures as they are.
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu se má provést kompletní přepočet\r\n"
                                                     "údajů o objemu zásilek?")) != mrYes)
        return;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard ends with the try block, so the normal cursor is back before an error or the
        // final message appears.
        const auto obnovKurzor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        FSession.ProvedSQL(SqlPrepoctiObjemZasilek());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PnlCfgStavuInnerDblClick"), QStringLiteral("Informace o mail systému"));
        // After a failure neither the reload nor the message about completion follows.
        return;
    }
    NactiMailSystem();
    ZobrazZpravu(QStringLiteral("Provedeno"));
}

bool TFrameDnesFinance::ZasilkaExistuje() const
{
    // Asks the server each time, since the message may have been deleted after its id was loaded.
    return FSession.ExistsLumraObj(FIdMaxZasilky);
}

void TFrameDnesFinance::OtevriNejvetsiZasilku()
{
    try {
        if (FIdMaxZasilky.isEmpty()) {
            // A label that is not a link ignores the click; the message appears only if it looks
            // like a link but has no id.
            if (FMail[2]->ColorLabelTyp() == cltObjectLink)
                ZobrazZpravu(QStringLiteral("ID daného objektu neexistuje."));
            return;
        }
        if (!ZasilkaExistuje()) {
            ZobrazZpravu(QStringLiteral("Data nebyla platná, byla občerstvena."));
            // The message is gone, so the figures are loaded anew and nothing is opened; the user
            // can click again on the new largest one.
            NactiMailSystem();
            return;
        }
        if (OnOtevriZasilku)
            OnOtevriZasilku(FIdMaxZasilky);
        else
            TGlobAkce::Current().OtevriProhlizecId(FIdMaxZasilky, window(), true);
        // Checked again after the viewer call returns: if the message no longer exists, the panel
        // is reloaded so that it does not point to it.
        if (!ZasilkaExistuje())
            NactiMailSystem();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LbZasilkaMaxClick"));
    }
}

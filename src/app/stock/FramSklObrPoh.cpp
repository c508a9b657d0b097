/*
 * Shows the balance, turnovers and movements of one stock card. SetVazba resolves holder and
 * product, fills the header and, for a new card, reloads the list of part periods. The chosen part
 * period limits the days, and that period or the chosen day limits the movements, so a scroll
 * marks the dependent lists stale and loads one only while its page is in front. The stale flags
 * and the lock counter FZamek are shared by these steps. SetObdobi and then Obnov have to come
 * before SetVazba, because Obnov hands the period range to the query.
 */
#include "app/stock/FramSklObrPoh.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/DateUtils.h"
#include "platform/data/TDataSource.h"
#include "report/KWQueryTisk.h"
#include "visual/dialogs/FrmDialogDateOdDo.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Tab indexes in FStranky. They have to match the order of the PridejStranku calls in the
// constructor, because currentIndex and setTabText work with these numbers.
enum : int { StrObdobi = 0, StrDny = 1, StrPohyby = 2 };

// The user is told through the logged-in user's message routine.
void Chyba(const QString& text, const QString& idObjct = {})
{
    if (auto* user = dynamic_cast<TKUserLumra*>(DejUzivatele()))
        user->HlasHlaseni(false, text, idObjct, QString(), kve_Stredni, 0);
}

// Builds one page, with an optional toolbar above a grid, and wires query, data source and grid
// together. Nothing is opened here, so the command text can follow later. The page belongs to the
// tab widget; the query and data source stay with the frame.
TKDBGrid* PridejStranku(QTabWidget* stranky, const QString& jmeno, const QString& titulek, TKWQuery* dotaz,
                        TDataSource* zdroj, QToolBar* lista = nullptr)
{
    auto* stranka = new QWidget(stranky);
    stranka->setObjectName(jmeno);
    auto* rozvrh = new QVBoxLayout(stranka);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    if (lista)
        rozvrh->addWidget(lista);
    auto* grid = new TKDBGrid(stranka);
    zdroj->SetDataSet(dotaz);
    grid->SetDataSource(zdroj);
    rozvrh->addWidget(grid, 1);
    stranky->addTab(stranka, titulek);
    dotaz->SetConnection(DejKSQLConnection());
    return grid;
}

// Marks the frame's own opening and set-up: the lists' scroll events it
// causes (a grid reads its rows again) are not the user's.
struct TZamek {
    // A counter rather than a flag, because locks nest: ObnovPohyby holds one while ObnovDny and
    // NastavSloupce take their own. FZamek goes 1, 2 and back to 1, and scrolls count as the
    // user's again only at 0.
    explicit TZamek(int& z) : Z(z) { ++Z; }
    ~TZamek() { --Z; }
    int& Z;
};

} // namespace

TFrameSklObrPoh::TFrameSklObrPoh(QWidget* owner)
    : QWidget(owner), FVazba(std::make_unique<TKVazba>(DejKSQLConnection())), FProdukt(std::make_unique<TKDatObjekt>()),
      FZasobnik(std::make_unique<TKDatObjekt>()), FQueObdobi(std::make_unique<TKWQuery>()),
      FQueDny(std::make_unique<TKWQuery>()), FQuePohyby(std::make_unique<TKWQuery>()),
      FDsObdobi(std::make_unique<TDataSource>()), FDsDny(std::make_unique<TDataSource>()),
      FDsPohyby(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameSklObrPoh"));
    auto* hlavni = new QVBoxLayout(this);
    auto* horni = new QWidget(this);
    horni->setObjectName(QStringLiteral("PnlPenObrPohHorni"));
    auto* mrizka = new QGridLayout(horni);
    mrizka->setContentsMargins(4, 4, 4, 4);
    // Places a caption and its bold value side by side. Pairs at columns 0 and 2 fill columns 0 to
    // 3, so the stretch set on 1 and 3 goes to the values. The pointers come by reference so that
    // the members receive the new labels.
    auto dvojice = [&](int radek, int sloupec, const QString& text, QLabel*& popisek, QLabel*& hodnota) {
        popisek = new QLabel(text, horni);
        hodnota = new QLabel(horni);
        hodnota->setStyleSheet(QStringLiteral("font-weight: bold"));
        mrizka->addWidget(popisek, radek, sloupec);
        mrizka->addWidget(hodnota, radek, sloupec + 1);
    };
    dvojice(0, 0, QStringLiteral("Produkt"), FLbProdukt, FLbProduktValue);
    dvojice(1, 0, QStringLiteral("Sklad"), FLbZasobnik, FLbZasobnikValue);
    dvojice(0, 2, QStringLiteral("Zůstatek"), FLbZustatek, FLbZustatekValue);
    dvojice(1, 2, QStringLiteral("Skl. cena"), FLbSklCena, FLbSklCenaValue);
    mrizka->setColumnStretch(1, 1);
    mrizka->setColumnStretch(3, 1);
    FBitBtnTisk = new QToolButton(horni);
    FBitBtnTisk->setObjectName(QStringLiteral("BitBtnTisk"));
    FBitBtnTisk->setText(QStringLiteral("Tisk"));
    FBitBtnTisk->setPopupMode(QToolButton::InstantPopup);
    mrizka->addWidget(FBitBtnTisk, 0, 4, 2, 1);
    hlavni->addWidget(horni);

    FMenuTisk = new QMenu(this);
    FMenuTisk->setObjectName(QStringLiteral("KXPopupMenuTisk"));
    FActTiskUcObd = FMenuTisk->addAction(QStringLiteral("Tisk skladové karty v účetním období"));
    FActTiskDUcObd = FMenuTisk->addAction(QStringLiteral("Tisk skladové karty v dílčím účetním období"));
    FActTiskOdDo = FMenuTisk->addAction(QStringLiteral("Tisk skladové karty v období OD - DO"));
    FMenuTisk->addSeparator();
    // The accounting period's choice is another agenda's dialog, not there yet.
    FMenuTisk->addAction(QStringLiteral("Volba účetního období"))->setEnabled(false);
    FBitBtnTisk->setMenu(FMenuTisk);
    connect(FActTiskUcObd, &QAction::triggered, this, [this] { Tisk(TTiskKarty::UcObd); });
    connect(FActTiskDUcObd, &QAction::triggered, this, [this] { Tisk(TTiskKarty::DUcObd); });
    connect(FActTiskOdDo, &QAction::triggered, this, [this] { Tisk(TTiskKarty::OdDo); });

    FStranky = new QTabWidget(this);
    FStranky->setObjectName(QStringLiteral("KPgCtrSklObrPoh"));
    FStranky->setDocumentMode(true);
    FGridObdobi = PridejStranku(FStranky, QStringLiteral("TabShObratyObdobi"), QStringLiteral("Obraty"), FQueObdobi.get(),
                                FDsObdobi.get());
    FGridDny = PridejStranku(FStranky, QStringLiteral("TabShObratyDny"), QStringLiteral("Obraty"), FQueDny.get(),
                             FDsDny.get());
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("KXToolBarSklObrPoh"));
    auto* skupina = new QActionGroup(lista);
    FItemPohDilci = lista->addAction(QStringLiteral("Pohyby dílčího období"));
    FItemPohDenni = lista->addAction(QStringLiteral("Pohyby denní"));
    for (QAction* a : {FItemPohDilci, FItemPohDenni}) {
        a->setCheckable(true);
        skupina->addAction(a);
    }
    // Matches the initial FPohybyDilci. The group is exclusive by default, so checking one mode
    // unchecks the other, and setChecked emits no triggered signal that would start a load.
    FItemPohDilci->setChecked(true);
    connect(FItemPohDilci, &QAction::triggered, this, [this] { ZmenaTypuPohybu(true); });
    connect(FItemPohDenni, &QAction::triggered, this, [this] { ZmenaTypuPohybu(false); });
    FActZobrazDoklad = lista->addAction(QStringLiteral("Zobraz doklad"));
    FActZobrazDoklad->setToolTip(QStringLiteral("Zobrazit doklad"));
    FActZobrazDoklad->setEnabled(false);
    connect(FActZobrazDoklad, &QAction::triggered, this, [this] { ZobrazDoklad(); });
    FGridPohyby = PridejStranku(FStranky, QStringLiteral("TabShPohyby"), QStringLiteral("Pohyby"), FQuePohyby.get(),
                                FDsPohyby.get(), lista);
    hlavni->addWidget(FStranky, 1);
    connect(FGridPohyby, &QAbstractItemView::doubleClicked, this, [this] { ZobrazDoklad(); });
    connect(FGridPohyby, &QAbstractItemView::activated, this, [this] { ZobrazDoklad(); });
    // Loads a page that went stale while it was hidden. ObnovDny and ObnovPohyby return at once
    // when their flag is clear, so switching back and forth costs no query. The first page is
    // loaded by ObnovObdobi instead.
    connect(FStranky, &QTabWidget::currentChanged, this, [this](int stranka) {
        if (stranka == StrDny)
            ObnovDny();
        else if (stranka == StrPohyby)
            ObnovPohyby();
    });

    // Only the texts are set here. The period range comes from Obnov, the card from SetVazba and
    // the dates from the loading methods; SetVazba also replaces the movements' text with one
    // adapted to the holder's class.
    FQueObdobi->SetCommandText(TKSklObrPoh::SqlObratyObdobi());
    FQueDny->SetCommandText(TKSklObrPoh::SqlObratyDny());
    FQuePohyby->SetCommandText(TKSklObrPoh::SqlPohyby());
    // Under the lock the event is ignored, since ObnovObdobi calls PoPosunuObdobi itself once the
    // row is final.
    FQueObdobi->AfterScroll = [this](TDataSet*) {
        if (!FZamek)
            PoPosunuObdobi();
    };
    FQueDny->AfterScroll = [this](TDataSet*) {
        if (FZamek)
            return;
        // Only in the daily mode do the movements depend on the current day; in the other mode the
        // loaded movements stay and just the titles are renewed.
        if (!FPohybyDilci) {
            FObnovitPohyby = true;
            if (FStranky->currentIndex() == StrPohyby)
                ObnovPohyby();
        }
        AktualizujTitulky();
    };
    FQuePohyby->AfterScroll = [this](TDataSet*) {
        FActZobrazDoklad->setEnabled(FQuePohyby->Active() && !FQuePohyby->IsEmpty());
    };
    // The current accounting period of the global settings, until the user picks another.
    if (const auto* glob = dynamic_cast<const TKGlobInfo*>(DejGlobInfo());
        glob && glob->UcetniObdobi && glob->UcetniObdobi->PrvniDilci && glob->UcetniObdobi->PosledniDilci)
        SetObdobi(glob->UcetniObdobi->PrvniDilci->Idi, glob->UcetniObdobi->PosledniDilci->Idi,
                  glob->UcetniObdobi->Nazev);
    Vyprazdni();
}

TFrameSklObrPoh::~TFrameSklObrPoh()
{
    Zavri();
}

// Fetches the first day of a part period, or with konec the last, as text and parses it as an ISO
// date. Empty text gives an invalid QDate.
QDate TFrameSklObrPoh::DenDucob(int idi, bool konec) const
{
    const TKDotaz d = konec ? TKSklObrPoh::DotazKonecDucob(idi) : TKSklObrPoh::DotazZacatekDucob(idi);
    return QDate::fromString(DejKSQLConnection()->DejSQLStr(d.Sql, QString(), d.Args).trimmed(), Qt::ISODate);
}

// Loads the report named in the holder's settings and fills its parameters by the kind of print.
// Each case writes the same five, setting the unused ones to null, because Tisk keeps one query
// for its prints and an earlier print's value could otherwise remain.
quint8 TFrameSklObrPoh::TiskniKartu(TTiskKarty druh, TKWQueryTisk& dotaz, const QDate& od, const QDate& az)
{
    // Only a holder with a report prints: a bank account's card has none.
    if (FVazba->Id().isEmpty() || !FNastaveni.Tisk || FNastaveni.IdSestavy.isEmpty())
        return 0;
    dotaz.NactiPopisTiskSest(FNastaveni.IdSestavy, FNastaveni.Pohled, FNastaveni.DotazSestavy);
    dotaz.SetPrn(QStringLiteral("PrnIDVazby"), FVazba->Id());
    switch (druh) {
    case TTiskKarty::UcObd:
        // Integer division drops the last two digits, so a first part period with id 1203 gives
        // 12. The dates below span from the first part period's first day to the last one's final
        // day.
        dotaz.SetPrn(QStringLiteral("PrnUcobd"), FPrvniDucob / 100);
        dotaz.SetPrn(QStringLiteral("PrnDatumOd"), DenDucob(FPrvniDucob, false));
        dotaz.SetPrn(QStringLiteral("PrnDatumDo"), DenDucob(FPosledniDucob, true));
        dotaz.SetPrn(QStringLiteral("PrnDucObStart"), QVariant());
        dotaz.SetPrn(QStringLiteral("PrnString1"), QStringLiteral("UCOBD"));
        break;
    case TTiskKarty::DUcObd: {
        // The part period's print needs the period list's current row.
        const int idi = AktDucob();
        if (idi <= 0)
            return 0;
        dotaz.SetPrn(QStringLiteral("PrnDucObStart"), idi);
        dotaz.SetPrn(QStringLiteral("PrnDatumOd"), DenDucob(idi, false));
        dotaz.SetPrn(QStringLiteral("PrnDatumDo"), DenDucob(idi, true));
        dotaz.SetPrn(QStringLiteral("PrnUcobd"), QVariant());
        dotaz.SetPrn(QStringLiteral("PrnString1"), QStringLiteral("DUCOB"));
        break;
    }
    case TTiskKarty::OdDo:
        dotaz.SetPrn(QStringLiteral("PrnDatumOd"), od);
        dotaz.SetPrn(QStringLiteral("PrnDatumDo"), az);
        dotaz.SetPrn(QStringLiteral("PrnDucObStart"), QVariant());
        dotaz.SetPrn(QStringLiteral("PrnUcobd"), QVariant());
        dotaz.SetPrn(QStringLiteral("PrnString1"), QStringLiteral("DATE"));
        break;
    }
    return dotaz.Tiskni(nullptr, true, QString(), nullptr, true);
}

QString TFrameSklObrPoh::IdDokladuPohybu() const
{
    // The button is disabled under the same condition, but a double click in the grid gets here
    // regardless, so the test is repeated.
    if (!FQuePohyby->Active() || FQuePohyby->IsEmpty())
        return {};
    return FQuePohyby->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
}

void TFrameSklObrPoh::ZobrazDoklad()
{
    const QString id = IdDokladuPohybu();
    if (id.isEmpty())
        return;
    try {
        // Not modal: the frame's window stays usable beside the document.
        TGlobAkce::Current().OtevriProhlizecId(id, window(), false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActZobrazDokladExecute"));
    }
}

// Only the OD - DO print asks for dates, and cancelling that dialog ends the method before a print
// query is touched. For the other two kinds od and az stay invalid, and TiskniKartu does not read
// them.
void TFrameSklObrPoh::Tisk(TTiskKarty druh)
{
    try {
        QDate od;
        QDate az;
        if (druh == TTiskKarty::OdDo) {
            TFormDialogDateOdDo dialog(this);
            dialog.setWindowTitle(QStringLiteral("Výběr počátečního a koncového datumu"));
            if (!dialog.Execute())
                return;
            od = ToQDate(dialog.DejDatumOd());
            az = ToQDate(dialog.DejDatumDo());
        }
        if (!FQueTisk) {
            FQueTisk = std::make_unique<TKWQueryTisk>();
            FQueTisk->SetConnection(DejKSQLConnection());
        }
        TiskniKartu(druh, *FQueTisk, od, az);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Tisk"));
    }
}

QString TFrameSklObrPoh::IdVazby() const
{
    return FVazba->Id();
}

// Only stores the range. The prints read it from these members directly, but the period list sees
// a change only after Obnov and a reload.
void TFrameSklObrPoh::SetObdobi(int prvniDucob, int posledniDucob, const QString& nazev)
{
    FPrvniDucob = prvniDucob;
    FPosledniDucob = posledniDucob;
    FNazevObdobi = nazev;
}

// Hands the stored range to the period query without opening it. ObnovObdobi does the opening, so
// calling this after the first card would be too late for that card's list.
void TFrameSklObrPoh::Obnov()
{
    FQueObdobi->ParamByName(QStringLiteral("PRVNI_DUCOB"))->SetAsInteger(FPrvniDucob);
    FQueObdobi->ParamByName(QStringLiteral("POSLEDNI_DUCOB"))->SetAsInteger(FPosledniDucob);
    FStranky->setTabText(StrObdobi, QStringLiteral("Obraty") + QStringLiteral(" ") + FNazevObdobi);
    for (QAction* a : {FActTiskUcObd, FActTiskDUcObd, FActTiskOdDo})
        a->setVisible(GetTiskVisible());
}

// The card stays in FVazba, so IdVazby still answers afterwards, and SetVazba with the same id
// does not open the lists again.
void TFrameSklObrPoh::Zavri()
{
    FQueObdobi->Close();
    FQueDny->Close();
    FQuePohyby->Close();
}

void TFrameSklObrPoh::SetTiskVisible(bool visible)
{
    FBitBtnTisk->setVisible(visible);
}

bool TFrameSklObrPoh::GetTiskVisible() const
{
    // isHidden tells whether the button itself was hidden. isVisible would also be false before
    // the window is shown, and Obnov would then hide the print actions.
    return !FBitBtnTisk->isHidden();
}

void TFrameSklObrPoh::Vyprazdni()
{
    FVazba->Vymaz();
    FLbZustatekValue->clear();
    FLbProduktValue->clear();
    FLbZasobnikValue->clear();
    FLbSklCenaValue->clear();
    FLbSklCena->setVisible(false);
    FLbSklCenaValue->setVisible(false);
    FBitBtnTisk->setEnabled(false);
}

// Works in two halves. The first resolves holder and product, derives the settings and, if nothing
// fails, reads the balance again even for the same card. The second reloads the lists, only when
// the id has changed. Kind, unit and settings are reset first, so a failed step does not leave the
// previous holder's values behind.
void TFrameSklObrPoh::SetVazba(const TKVazba* vazba)
{
    // Read before Assign or Vyprazdni changes FVazba; otherwise the comparison at the end would
    // find no difference.
    const QString predtim = FVazba->Id();
    FJednotka.clear();
    FCiziMena = false;
    FDruh = TDruhZasobniku::Zadny;
    FNastaveni = {};
    if (!vazba || vazba->Id().isEmpty()) {
        Vyprazdni();
    } else {
        FVazba->Assign(vazba);
        TKSQLConnection* spojeni = DejKSQLConnection();
        if (!FZasobnik->Stabilizuj(vazba->IdB(), QString(), false)) {
            Chyba(QStringLiteral("Nepodařilo se stabilizovat zásobník"), vazba->IdB());
        } else {
            FLbZasobnikValue->setText(FZasobnik->Nazev());
            FDruh = TKSklObrPoh::DruhZasobniku(FZasobnik->KodTridy());
            if (FDruh == TDruhZasobniku::Zadny)
                Chyba(TKSklObrPoh::ChybaTridy(FZasobnik->KodTridy()) + QStringLiteral(" (") + FZasobnik->Nazev()
                          + QStringLiteral(")"),
                      FZasobnik->GetId());
        }
        if (FDruh != TDruhZasobniku::Zadny) {
            // A fallback precision, 2 without global info. The product's own number of places
            // replaces it once the product has been read.
            FDesMist = DejGlobInfo() ? DejGlobInfo()->PocetMistMnoz() : 2;
            if (!FProdukt->Stabilizuj(vazba->IdA(), QString(), false)) {
                Chyba(QStringLiteral("Nepodařilo se stabilizovat produkt"), vazba->IdA());
            } else {
                try {
                    FDesMist = spojeni->DejDesMistaMnoz(FProdukt->GetId());
                    FLbProduktValue->setText(FProdukt->Nazev());
                    // The profit right of the holder decides prices and values.
                    const bool infoZisky = FZasobnik->GetInfoZisky();
                    const TKDotaz jeMena = TKSklObrPoh::DotazJeMena(FProdukt->GetId());
                    // A product counts as a currency when its class is OBPDSKPE or the query says
                    // so; for that class the query is skipped. Only the currency branch can set
                    // FCiziMena.
                    if (FProdukt->KodTridy() != u"OBPDSKPE" && spojeni->DejSQLInt64(jeMena.Sql, 0, jeMena.Args) == 0) {
                        const TKDotaz d = TKSklObrPoh::DotazJednotka(FProdukt->GetId());
                        FJednotka = spojeni->DejSQLStr(d.Sql, QString(), d.Args);
                        FLbProdukt->setText(QStringLiteral("Produkt"));
                    } else {
                        const TKDotaz s = TKSklObrPoh::DotazSymbolMeny(FProdukt->GetId());
                        FJednotka = spojeni->DejSQLStr(s.Sql, QString(), s.Args);
                        const TKDotaz c = TKSklObrPoh::DotazCiziMena(FProdukt->GetId());
                        FCiziMena = spojeni->DejSQLInt64(c.Sql, 0, c.Args) != 0;
                        FLbProdukt->setText(QStringLiteral("Měna"));
                    }
                    // Needs the kind, profit right and foreign currency found above. The captions,
                    // print actions, columns and balance hint below all follow from it.
                    FNastaveni = TKSklObrPoh::Nastaveni(FDruh, infoZisky, FCiziMena);
                    const bool cena = FDruh == TDruhZasobniku::Sklad && infoZisky;
                    FLbSklCena->setVisible(cena);
                    FLbSklCenaValue->setVisible(cena);
                    FLbZasobnik->setText(FNastaveni.Popisek);
                    FActTiskUcObd->setText(FNastaveni.TiskUcObd);
                    FActTiskDUcObd->setText(FNastaveni.TiskDUcObd);
                    FActTiskOdDo->setText(FNastaveni.TiskOdDo);
                    for (QAction* a : {FActTiskUcObd, FActTiskDUcObd, FActTiskOdDo}) {
                        a->setToolTip(a->text());
                        // A bank account names no report: its prints are not offered.
                        a->setVisible(FNastaveni.Tisk);
                    }
                    FBitBtnTisk->setVisible(FNastaveni.Tisk);
                    FLbZustatekValue->setToolTip(FNastaveni.NapovedaZustatku);
                    // Affects only lists still open from the previous card; the loading methods
                    // call it again after opening theirs.
                    NastavSloupce();
                    FBitBtnTisk->setEnabled(true);
                    // Comes last because the header uses FJednotka, FDesMist and the price label's
                    // visibility, all decided above.
                    RefreshHlavicka();
                } catch (std::exception& e) {
                    ZpracujVyjimku(e, nullptr, QStringLiteral("SetIdProdukt"));
                }
            }
        }
    }
    if (FVazba->Id() != predtim) {
        // An empty card becomes id 0, but no list is opened with it: ObnovObdobi sees the empty
        // FVazba and closes all three.
        const qint64 id = FVazba->Id().isEmpty() ? 0 : IdNaCislo(FVazba->Id());
        for (TKWQuery* q : {FQueObdobi.get(), FQueDny.get(), FQuePohyby.get()})
            q->ParamByName(QStringLiteral("ID_VASKL"))->SetAsLargeInt(id);
        // The holder's columns follow each card, not only the first one shown.
        FQuePohyby->SetCommandText(TKSklObrPoh::NahradZnacku(TKSklObrPoh::SqlPohyby(), FZasobnik->KodTridy()));
        ObnovObdobi();
    }
}

void TFrameSklObrPoh::RefreshHlavicka()
{
    if (FVazba->Id().isEmpty())
        return;
    try {
        TKSQLConnection* spojeni = DejKSQLConnection();
        const TKDotaz z = TKSklObrPoh::DotazZustatek(FVazba->Id());
        const double zustatek = spojeni->DejSQLFloat(z.Sql, 0, z.Args);
        // A balance of 12.5 with three places and the unit kg reads "12.500 kg"; without a unit
        // the trailing space is trimmed.
        FLbZustatekValue->setText((QString::number(zustatek, 'f', FDesMist) + QStringLiteral(" ") + FJednotka).trimmed());
        // The price is queried only if SetVazba decided to show it. isHidden gives that decision
        // even before the window appears.
        if (!FLbSklCenaValue->isHidden()) {
            const TKDotaz c = TKSklObrPoh::DotazSkladCena(FVazba->Id());
            FLbSklCenaValue->setText(QString::number(spojeni->DejSQLFloat(c.Sql, 0, c.Args), 'f', 2));
        }
    } catch (std::exception& e) {
        // A balance left standing could pass for the current one, so a failure empties it.
        FLbZustatekValue->clear();
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshHlavicka"));
    }
}

// Applies FNastaveni to the lists that are open, driven by a table of fields. Closed lists are
// skipped, so the method has to run again after a list is opened.
void TFrameSklObrPoh::NastavSloupce()
{
    TZamek zamek(FZamek);
    const QString mena = QStringLiteral("Kč");
    struct Sloupec {
        TKDBGrid* Grid;
        const char* Pole;
        int Druh; // 0 quantity, 1 unit price, 2 value
        const char* Popis;
    };
    // With the unit kg, OMD_OPER_SKOBR is captioned "Příjmy kg" and OMD_NM_SKOBR "Příjmy Kč"; the
    // prefix brings its own space. A null prefix leaves the caption as it was.
    const Sloupec sloupce[] = {
        {FGridObdobi, "POC_OPER_SKOBR", 0, "Poč.zůst. "}, {FGridObdobi, "OMD_OPER_SKOBR", 0, "Příjmy "},
        {FGridObdobi, "ODAL_OPER_SKOBR", 0, "Výdeje "},  {FGridObdobi, "KON_OPER_SKOBR", 0, "Konc.zůst. "},
        {FGridObdobi, "POC_NM_SKOBR", 2, "Poč.zůst. "},  {FGridObdobi, "OMD_NM_SKOBR", 2, "Příjmy "},
        {FGridObdobi, "ODAL_NM_SKOBR", 2, "Výdeje "},    {FGridObdobi, "KON_NM_SKOBR", 2, "Konc.zůst. "},
        {FGridObdobi, "CENA_JEDN_SKOBR", 1, nullptr},    {FGridDny, "MNOZ_PRIJ_SKPOH", 0, nullptr},
        {FGridDny, "MNOZ_VYD_SKPOH", 0, nullptr},        {FGridDny, "ZUST_OPER_SKPOH", 0, nullptr},
        {FGridDny, "CENA_PRIJ_SKPOH", 2, nullptr},       {FGridDny, "CENA_VYD_SKPOH", 2, nullptr},
        {FGridDny, "ZUST_SKPOH", 2, nullptr},            {FGridPohyby, "MNOZ_PRIJ_SKPOH", 0, "Příjmy "},
        {FGridPohyby, "MNOZ_VYD_SKPOH", 0, "Výdeje "},   {FGridPohyby, "CENA_PRIJ_SKPOH", 2, "Příjmy "},
        {FGridPohyby, "CENA_VYD_SKPOH", 2, "Výdeje "},   {FGridPohyby, "CENA_JEDN_SKPOH", 1, nullptr},
    };
    for (const Sloupec& s : sloupce) {
        // The grid picks the query, because names such as MNOZ_PRIJ_SKPOH occur in both the days'
        // and the movements' list.
        TDataSet* data = s.Grid == FGridObdobi ? static_cast<TDataSet*>(FQueObdobi.get())
                         : s.Grid == FGridDny  ? static_cast<TDataSet*>(FQueDny.get())
                                               : static_cast<TDataSet*>(FQuePohyby.get());
        if (!data->Active())
            continue;
        const QString pole = QString::fromLatin1(s.Pole);
        const bool vidi = s.Druh == 0 ? FNastaveni.Mnozstvi : s.Druh == 1 ? FNastaveni.JednotkoveCeny : FNastaveni.Hodnoty;
        s.Grid->SetColumnVisible(pole, vidi);
        if (s.Popis)
            if (TField* f = data->FindField(pole))
                f->SetDisplayLabel(QString::fromUtf8(s.Popis) + (s.Druh == 0 ? FJednotka : mena));
    }
    if (FQuePohyby->Active())
        if (TField* f = FQuePohyby->FindField(QStringLiteral("CISLO_OBJCT")))
            f->SetDisplayLabel(QStringLiteral("Číslo dokladu"));
    if (FQueObdobi->Active())
        FGridObdobi->SetColumnVisible(QStringLiteral("ID_VASKL_SKOBR"), false);
    // Only the column is hidden. The field has to stay in the query, since IdDokladuPohybu reads
    // it from the current row.
    if (FQuePohyby->Active())
        FGridPohyby->SetColumnVisible(QStringLiteral("ID_OBJCT"), false);
}

// Id of the part period on the first list's current row, or 0 without one. The methods that load
// the dependent lists take 0 or less as no period and leave them closed.
int TFrameSklObrPoh::AktDucob() const
{
    if (!FQueObdobi->Active() || FQueObdobi->IsEmpty())
        return 0;
    return FQueObdobi->FieldByName(QStringLiteral("IDI_DUCOB_SKOBR"))->AsInteger();
}

void TFrameSklObrPoh::ObnovObdobi()
{
    TZamek zamek(FZamek);
    try {
        // Read before Close gives up the current row, so that a new card can open on the same part
        // period as the last one.
        int vybrat = AktDucob();
        // A first showing stands on the part period before the current one.
        if (vybrat <= 0)
            if (auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo()))
                if (const TKDilciUcObdobi* minule = glob->DejPredchoziDilciObdobi())
                    vybrat = minule->Idi;
        FQueObdobi->Close();
        if (FVazba->Id().isEmpty()) {
            FQueDny->Close();
            FQuePohyby->Close();
            AktualizujTitulky();
            return;
        }
        FQueObdobi->Open();
        ++FPocetNacteni;
        if (vybrat > 0)
            FQueObdobi->Locate(QStringLiteral("IDI_DUCOB_SKOBR"), vybrat, {});
        FNactenoProVazbu = FVazba->Id();
        NastavSloupce();
        // The lock has swallowed the scrolls of Open and Locate, so the follow-up is called here
        // once, after the row is settled.
        PoPosunuObdobi();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShObratyObdobiRefreshObsahu"));
    }
}

// Marks both dependent lists stale but loads only the one in front. The other waits for its tab to
// be opened, which saves queries while the user walks through the periods.
void TFrameSklObrPoh::PoPosunuObdobi()
{
    FObnovitDny = true;
    FObnovitPohyby = true;
    if (FStranky->currentIndex() == StrDny)
        ObnovDny();
    else if (FStranky->currentIndex() == StrPohyby)
        ObnovPohyby();
    AktualizujTitulky();
}

// Looks up both ends before writing either parameter. If one is missing, the user gets a message
// and the parameters stay unchanged; the callers have closed the query beforehand and leave it
// closed.
bool TFrameSklObrPoh::NastavRozsahDucob(int idi, TKWQuery* query, const QString& od, const QString& doDne)
{
    TKSQLConnection* spojeni = DejKSQLConnection();
    const TKDotaz zacatek = TKSklObrPoh::DotazZacatekDucob(idi);
    const TKDotaz konecDotaz = TKSklObrPoh::DotazKonecDucob(idi);
    const QString start = spojeni->DejSQLStr(zacatek.Sql, QString(), zacatek.Args);
    const QString konec = spojeni->DejSQLStr(konecDotaz.Sql, QString(), konecDotaz.Args);
    if (start.isEmpty() || konec.isEmpty()) {
        Chyba(QStringLiteral("Dílčí období %1 nebylo nalezeno").arg(idi));
        return false;
    }
    query->ParamByName(od)->SetAsDate(QDate::fromString(start.trimmed(), Qt::ISODate));
    query->ParamByName(doDne)->SetAsDate(QDate::fromString(konec.trimmed(), Qt::ISODate));
    return true;
}

void TFrameSklObrPoh::ObnovDny()
{
    if (!FObnovitDny)
        return;
    // Cleared before the load, so a failed attempt is not repeated at each tab change. The next
    // move in the period list sets it again.
    FObnovitDny = false;
    // Opening the days can scroll them. Without the lock, the daily mode would mark the movements
    // stale again and could enter ObnovPohyby from within itself.
    TZamek zamek(FZamek);
    FQueDny->Close();
    const int idi = AktDucob();
    if (idi <= 0)
        return;
    try {
        if (NastavRozsahDucob(idi, FQueDny.get(), QStringLiteral("DT_START_DUCOB"), QStringLiteral("DT_END_DUCOB"))) {
            FQueDny->Open();
            NastavSloupce();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShObratyDnyRefreshObsahu"));
    }
    AktualizujTitulky();
}

void TFrameSklObrPoh::ObnovPohyby()
{
    if (!FObnovitPohyby)
        return;
    FObnovitPohyby = false;
    TZamek zamek(FZamek);
    try {
        if (!FPohybyDilci) {
            // The days may never have been loaded if their page was not visited, so they are
            // brought up to date first. When they already are, the call returns at once.
            ObnovDny();
            QDate den;
            if (FQueDny->Active() && !FQueDny->IsEmpty())
                den = FQueDny->FieldByName(QStringLiteral("DT_VYSTAVENO_SKPOH"))->AsDateTime().date();
            // An empty daily list looks for the zero day and finds nothing.
            if (!den.isValid())
                den = QDate(1899, 12, 30);
            FQuePohyby->Close();
            // Both bounds get the same day, which narrows the range to that single day.
            FQuePohyby->ParamByName(QStringLiteral("DT_START"))->SetAsDate(den);
            FQuePohyby->ParamByName(QStringLiteral("DT_END"))->SetAsDate(den);
            FQuePohyby->Open();
        } else {
            FQuePohyby->Close();
            const int idi = AktDucob();
            if (idi > 0 && NastavRozsahDucob(idi, FQuePohyby.get(), QStringLiteral("DT_START"), QStringLiteral("DT_END")))
                FQuePohyby->Open();
        }
        NastavSloupce();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShPohybyRefreshObsahu"));
    }
    // The list may have stayed closed, for instance without a current part period, so the button
    // is set here and not left to the scroll handler.
    FActZobrazDoklad->setEnabled(FQuePohyby->Active() && !FQuePohyby->IsEmpty());
    AktualizujTitulky();
}

// Serves the toolbar and outside callers alike. For the latter setChecked keeps the toolbar in
// step, and as it emits no triggered signal the method is not entered twice. A stale list is
// loaded at once, even with another page in front.
void TFrameSklObrPoh::ZmenaTypuPohybu(bool dilci)
{
    (dilci ? FItemPohDilci : FItemPohDenni)->setChecked(true);
    FPohybyDilci = dilci;
    FObnovitPohyby = true;
    ObnovPohyby();
}

// A failed lookup is reported and gives an empty name, so the titles can still be written.
QString TFrameSklObrPoh::NazevDucob(int idi) const
{
    if (idi <= 0)
        return {};
    try {
        const TKDotaz d = TKSklObrPoh::DotazNazevObdobi(idi);
        return DejKSQLConnection()->DejSQLStr(d.Sql, QString(), d.Args);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueObratyObdobiAfterScroll"));
        return {};
    }
}

// Rebuilds the last two tab titles from the current rows, so it has to follow a load or a move.
// den stays invalid unless the day list is open and has a row; closed and empty are passed on as
// separate facts.
void TFrameSklObrPoh::AktualizujTitulky()
{
    const QString nazev = NazevDucob(AktDucob());
    FStranky->setTabText(StrDny, TKSklObrPoh::TitulekObratu(nazev));
    const bool denniOtevreny = FQueDny->Active();
    QDate den;
    if (denniOtevreny && !FQueDny->IsEmpty())
        den = FQueDny->FieldByName(QStringLiteral("DT_VYSTAVENO_SKPOH"))->AsDateTime().date();
    FStranky->setTabText(StrPohyby, TKSklObrPoh::TitulekPohybu(FPohybyDilci, nazev, denniOtevreny,
                                                               denniOtevreny && FQueDny->IsEmpty(), den));
}

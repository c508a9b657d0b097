/*
 * Runs the purchase side of a product's price lists: the chosen list decides which item, rights,
 * price history and supplier's data are shown. NactiProdukt reads the product's primary supplier,
 * then QueCenikyAfterScroll loads the item, opens its history, fills the price panel and sets the
 * actions. The same panel serves to display a price and to enter a new one, and FVkladaCenu tells
 * which: while it is set UkazCenu leaves the typed values alone and NastavAkce offers saving and
 * cancelling. Zapis and ActStornoCenaExecute clear the flag before anything is shown again.
 * Changes to prices end with Obnov, changes to the product's membership in a list with SetProdukt.
 */
#include "app/stock/FramProduktCenikyNakup.h"

#include "app/products/FramProduktCiziUdaje.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FrmVlozProduktDoCenNakup.h"
#include "app/stock/KCenyNakupuOvladace.h"
#include "app/stock/model/KCenikNak.h"
#include "app/viewers/dialogs/FrmDialogObjekt.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TField.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/KEdit.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QLabel>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Falls back to Now() when DejUzivatele gives no user, so the callers need no check. It dates both
// the default start of a new price and the conversion to the home currency.
TDateTime Ted()
{
    TKBaseUser* uzivatel = DejUzivatele();
    return uzivatel ? uzivatel->CurrLumraTimeStamp() : Now();
}

// The values fill TStranaCenikuProduktu by position, so their order must follow its fields. The
// parameter names, the start column and the page name are all plain const char*, and the compiler
// would not notice two of them swapped. The number is the lists' default width.
TStranaCenikuProduktu StranaNakupuProduktu()
{
    return {KCenikNak::KodTridy,
            KCenikNak::SqlCenikyProduktu,
            KCenikNak::SqlHistorieProduktu,
            "IdProduktu",
            "IdCnnob",
            "DT_START_CNNOC",
            "TabShCiziUdaje",
            QStringLiteral("Dodavatel.údaje"),
            QStringLiteral("TFrameProduktCenikyNakup"),
            252,
            KCenikNak::NadpisCenikuProduktu,
            KCenikNak::DotazIdPolozky,
            KCenikNak::DotazZacatekPlatne};
}

} // namespace

using namespace KCenyNakupuOvladace;

// Sestav is called from here and not from the base constructor, because the virtual methods that
// build this side's pages can be reached only once the base part is complete.
TFrameProduktCenikyNakup::TFrameProduktCenikyNakup(QWidget* owner) : TFrameProduktCeniky(owner, StranaNakupuProduktu())
{
    setObjectName(QStringLiteral("FrameProduktCenikyNakup"));
    QueHistorie()->SetOrder(QStringLiteral("DT_START_CNNOC"));
    QueHistorie()->SetOrdered(true);
    // Moving through the history shows the price under the cursor. During an entry UkazCenu
    // returns at once, so a scroll does not overwrite what the user has typed.
    QueHistorie()->AfterScroll = [this](TDataSet*) { UkazCenu(); };
    // The actions have to exist before Sestav places them on the toolbars by name and before the
    // Akce lookups below.
    VytvorAkce();
    // The history's first item cancels a price being entered instead of
    // starting one.
    Sestav({"ActNovyDodavatel", "ActDelDodavatel"}, {"ActNovaCena", "ActStornoCena", "ActSaveCena", "ActDelCena"});
    TKDBGrid* ceniky = KDBGridCeniky();
    ceniky->SetActionEnter(KlavesaAkce(ceniky, Akce("ActViewNakCenik")));
    ceniky->SetActionDblClick(ceniky->ActionEnter());
    ceniky->SetActionIns(KlavesaAkce(ceniky, Akce("ActNovyDodavatel")));
    ceniky->SetActionDel(KlavesaAkce(ceniky, Akce("ActDelDodavatel")));
    // The primary supplier's lists stand out.
    ceniky->OnCustomDrawCell = [this, ceniky](const QModelIndex& index, QStyleOptionViewItem& volby) {
        // Without this test a product with no primary supplier would match the lists that have no
        // supplier either, as both are empty texts, and those rows would be highlighted.
        if (FIdPrimDodavatel.isEmpty())
            return;
        const TDataSetModel* model = ceniky->Model();
        // The supplier's column is looked up by its field name and then read in the painted cell's
        // own row, so each cell of a row comes to the same decision. With no such column in the
        // model the loop ends and the cell keeps its usual look.
        for (int c = 0; c < model->columnCount(); ++c)
            if (TField* f = model->FieldOfColumn(c); f && f->FieldName() == QLatin1String("ID_SML_PARTNER_SMLOU")) {
                if (model->data(index.siblingAtColumn(c), Qt::EditRole).toString() != FIdPrimDodavatel)
                    return;
                volby.font.setBold(true);
                // A selected row in a focused grid is painted with the HighlightedText role, so
                // yellow goes there; in other cases blue goes to the Text role. The bold font
                // applies to both.
                const bool vybrana = volby.state.testFlag(QStyle::State_Selected) && ceniky->hasFocus();
                volby.palette.setColor(vybrana ? QPalette::HighlightedText : QPalette::Text,
                                       vybrana ? QColor(Qt::yellow) : QColor(Qt::blue));
                return;
            }
    };
    TKDBGrid* historie = KDBGridHistorie();
    historie->SetActionIns(KlavesaAkce(historie, Akce("ActNovaCena")));
    historie->SetActionDel(KlavesaAkce(historie, Akce("ActDelCena")));
    historie->SetActionEsc(KlavesaAkce(historie, Akce("ActStornoCena")));
}

// Each row gives an action's name, text, hint and the method it runs. The name is the key that
// Sestav, PridejNabidku and Akce use, so renaming one here means renaming it in those calls too.
void TFrameProduktCenikyNakup::VytvorAkce()
{
    const TAkceRamce<TFrameProduktCenikyNakup> akce[] = {
        {"ActNovyDodavatel", "Nový ceník", "Zařadit produkt do nového ceníku",
         &TFrameProduktCenikyNakup::ActNovyDodavatelExecute},
        {"ActNovaCena", "Nová cena produktu", "Vytvořit novou cenu produktu v ceníku",
         &TFrameProduktCenikyNakup::ActNovaCenaExecute},
        {"ActDelDodavatel", "Smazat produkt v ceníku", "Smazat produkt v ceníku",
         &TFrameProduktCenikyNakup::ActDelDodavatelExecute},
        {"ActDelCena", "Smazat cenu v ceníku", "Smazat propojení s ceníkem", &TFrameProduktCenikyNakup::ActDelCenaExecute},
        {"ActSaveCena", "Uložit cenu", "Uložit cenu do ceníku", &TFrameProduktCenikyNakup::ActSaveCenaExecute},
        {"ActStornoCena", "Zrušit vložení", "Zrušit vložení ceny do ceníku", &TFrameProduktCenikyNakup::ActStornoCenaExecute},
        {"ActViewNakCenik", "Nákupní ceník", "Otevřít prohlížeč nákupního ceníku",
         &TFrameProduktCenikyNakup::ActViewNakCenikExecute},
        {"ActViewDodavatel", "Dodavatel", "Otevřít prohlížeč dodavatele", &TFrameProduktCenikyNakup::ActViewDodavatelExecute},
    };
    // The qualification is needed: inside the class the plain name finds this very method, which
    // hides the namespace's function.
    KCenyNakupuOvladace::VytvorAkce(this, akce);
    Akce("ActSaveCena")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Akce("ActStornoCena")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    // The context limits the two shortcuts to the time when the focus is within the widget that
    // carries the action, so Ctrl+S pressed elsewhere in the window is not taken for saving a
    // price.
    for (const char* jmeno : {"ActSaveCena", "ActStornoCena"})
        Akce(jmeno)->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

void TFrameProduktCenikyNakup::DoplnNastrojeCeniku(QToolBar* lista)
{
    PridejNabidku(lista, "TlbZobrazit", QStringLiteral("Zobrazit"), {"ActViewNakCenik", "ActViewDodavatel"});
}

// Drops an unfinished entry along with the primary supplier. With the flag left set, UkazCenu
// would keep the old product's typed values on the panel.
void TFrameProduktCenikyNakup::ZapomenProdukt()
{
    FVkladaCenu = false;
    FIdPrimDodavatel.clear();
}

// UkazCenu with a closed or empty history empties the price fields and hides the converted
// amounts, which is the look wanted without a product.
void TFrameProduktCenikyNakup::UkazBezProduktu()
{
    UkazCenu();
}

void TFrameProduktCenikyNakup::NactiProdukt(TKSQLConnection& session)
{
    const TKDotaz prim = KCenikNak::DotazPrimDodavatel(Produkt().Id());
    // Zero is the default for a product with no primary supplier. The id is kept as text for
    // comparing with field values: 1250 becomes "1250", while 0 or a negative number becomes an
    // empty string, which the other methods read as none.
    const qint64 dodavatel = session.DejSQLInt64(prim.Sql, 0, prim.Args);
    FIdPrimDodavatel = dodavatel > 0 ? QString::number(dodavatel) : QString();
    NactiSablonu(session);
}

QString TFrameProduktCenikyNakup::IdDodavatele() const
{
    return Pole("ID_SML_PARTNER_SMLOU");
}

QString TFrameProduktCenikyNakup::NadpisHistorie() const
{
    // The supplier's id decides and the label gives just the text, so a list without a supplier
    // gets an empty one whatever the label shows. The label comes from VytvorDetail, which has to
    // run before a title is asked for.
    const bool dodavatel = !IdDodavatele().isEmpty();
    return KCenikNak::NadpisHistorieProduktu(Produkt().Nazev(), dodavatel ? FLblDodavatel->text() : QString());
}

// The chosen list's name, supplier, start and currency.
QWidget* TFrameProduktCenikyNakup::VytvorDetail()
{
    auto* detail = new QWidget(PgCtrlCeniky());
    detail->setObjectName(QStringLiteral("TabShDetailCeniku"));
    auto* formular = new QFormLayout(detail);
    // Binds a control to a column of the chosen list and names it after that column, for example
    // "DBTextNAZEV_OBJCT". It returns the control in its own type, so the result can go straight
    // into the form or into FLblDodavatel.
    const auto pole = [&](auto* prvek, const char* jmeno) {
        prvek->setObjectName(QLatin1String("DBText") + QLatin1String(jmeno));
        prvek->SetDataSource(DsCeniky());
        prvek->SetDataField(QLatin1String(jmeno));
        return prvek;
    };
    formular->addRow(QStringLiteral("Název"), pole(new TKDBText(detail), "NAZEV_OBJCT"));
    FLblDodavatel = pole(new TKDBTextOdkazem(detail), "ID_SML_PARTNER_SMLOU");
    UkazNazevObjektu(FLblDodavatel);
    formular->addRow(QStringLiteral("Dodavatel"), FLblDodavatel);
    formular->addRow(QStringLiteral("Ceník platí od"), pole(new TKDBText(detail), "DAT_START_SMLOU"));
    formular->addRow(QStringLiteral("Měna ceníku"), pole(new TKDBText(detail), "MENA_SMLOU"));
    return detail;
}

// Builds the panel shared by display and entry. The start is read-only from the beginning;
// NastavAkce opens it for the time of an entry.
void TFrameProduktCenikyNakup::VytvorPopis(QWidget* popis, QFormLayout* formular)
{
    FEdDoporuc = NovaCena(popis, "EdCenaDoporuc", true);
    FEdHruba = NovaCena(popis, "EdCenaHruba", true);
    FEdCista = NovaCena(popis, "EdCenaCista", true);
    FDtOd = new QDateTimeEdit(popis);
    FDtOd->setObjectName(QStringLiteral("DtPickOd"));
    FDtOd->setDisplayFormat(QStringLiteral("d.M.yyyy H:mm"));
    FDtOd->setCalendarPopup(true);
    FDtOd->setReadOnly(true);
    FLblDo = new QLabel(popis);
    FLblMena = new QLabel(popis);
    formular->addRow(QStringLiteral("Dodavatelem doporučená cena"), FEdDoporuc);
    formular->addRow(QStringLiteral("Hrubá (ceníková) nákupní cena"), FEdHruba);
    formular->addRow(QStringLiteral("Čistá (ceníková) nákupní cena"), FEdCista);
    formular->addRow(QStringLiteral("Platnost ceny v ceníku od"), FDtOd);
    formular->addRow(QStringLiteral("do"), FLblDo);
    formular->addRow(QStringLiteral("Měna ceníku"), FLblMena);
    // The converted amounts have a panel of their own so that UkazCenu can show or hide the whole
    // row at once.
    FPnlCastky = new QWidget(popis);
    FPnlCastky->setObjectName(QStringLiteral("PnlCastky"));
    FLblCastky = new QLabel(FPnlCastky);
    (new QVBoxLayout(FPnlCastky))->addWidget(FLblCastky);
    formular->addRow(FPnlCastky);
}

// The test for an empty id keeps a product without a primary supplier from matching a list without
// a supplier.
bool TFrameProduktCenikyNakup::JePrimarni() const
{
    return !FIdPrimDodavatel.isEmpty() && IdDodavatele() == FIdPrimDodavatel;
}

// The item of the chosen list, the user's rights on it, and its history
// placed on the price valid now.
void TFrameProduktCenikyNakup::QueCenikyAfterScroll()
{
    try {
        // Cleared first, because UkazCenu below does nothing while it is set. Coming to a row of
        // the lists therefore ends an unfinished entry without storing it.
        FVkladaCenu = false;
        const QString cenik = IdCeniku();
        // Comes before OtevriHistorii, which opens the history of the item found here, and before
        // NastavAkce, which goes by the rights read with it.
        NactiPolozku(cenik);
        LblHistorie()->setText(cenik.isEmpty() ? QStringLiteral("Historie cen produktu v ceníku")
                                               : QStringLiteral("Historie cen v \"%1\"").arg(Pole("NAZEV_OBJCT")));
        OtevriHistorii();
        UkazCenu();
        ObnovCiziUdaje();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueCenikyAfterScroll"));
    }
    // Stands after the catch so that the buttons are set even when reading the item or its history
    // has failed.
    NastavAkce();
}

// Copies the history's current row into the price panel. Nothing is touched during an entry; with
// no row the prices and the end are emptied and the home currency stands in for a missing one.
void TFrameProduktCenikyNakup::UkazCenu()
{
    if (FVkladaCenu)
        return;
    const bool je = QueHistorie()->Active() && !QueHistorie()->IsEmpty();
    const std::pair<const char*, TKEdit*> ceny[] = {{"CENA_CISTA_NAK_CNNOC", FEdCista},
                                                    {"CENA_HRUBA_NAK_CNNOC", FEdHruba},
                                                    {"CENA_DOP_PROD_CNNOC", FEdDoporuc}};
    // A null price empties its field instead of showing 0, so a price not given can be told from a
    // price of zero.
    for (const auto& [jmeno, edit] : ceny) {
        TField* pole = je ? QueHistorie()->FieldByName(QLatin1String(jmeno)) : nullptr;
        if (pole && !pole->IsNull())
            edit->SetUserValue(pole->AsFloat());
        else
            edit->VymazHodnotu();
    }
    FDtOd->setDateTime(je ? QueHistorie()->FieldByName(QStringLiteral("DT_START_CNNOC"))->AsDateTime() : QDateTime());
    TField* konec = je ? QueHistorie()->FieldByName(QStringLiteral("DT_END_CNNOC")) : nullptr;
    // Three cases: no history row gives an empty text, a row with a null end gives "Neomezeno",
    // and a set end is printed without leading zeros, as in 9:07.
    FLblDo->setText(!konec ? QString()
                           : konec->IsNull() ? QStringLiteral("Neomezeno")
                                             : konec->AsDateTime().toString(QStringLiteral("d.M.yyyy H:mm")));
    // The list's currency, and the three prices in the home one now.
    const QString domaci = DomaciMena();
    // A list with no currency counts as one in the home currency. Trimming matters for the
    // comparison below, where a padded code would pass for a foreign one.
    QString mena = Pole("MENA_SMLOU").trimmed();
    if (mena.isEmpty())
        mena = domaci;
    FLblMena->setText(mena);
    // Amounts are converted just for a shown price in another currency: a EUR list with CZK at
    // home shows the panel, a CZK list hides it and the method ends without asking for a rate.
    const bool cizi = je && mena != domaci;
    FPnlCastky->setVisible(cizi);
    if (!cizi)
        return;
    TKSQLConnection& session = *DejKSQLConnection();
    QStringList castky;
    for (const auto& [jmeno, edit] : ceny) {
        const std::optional<Currency> cena = CenaZEditu(edit);
        // The rate is that of the present moment, not of the price's start. A missing price still
        // adds an empty text, so the places stay in the order net, gross, recommended: without the
        // gross one the label reads "A /  / C".
        castky << (cena ? TextDomaciCastky(session.DejCastkuVMene(mena, domaci, *cena, Ted(), QLatin1Char('D'), QString()))
                        : QString());
    }
    FLblCastky->setText(castky.join(QStringLiteral(" / ")));
}

// Derives the state of the actions from the user's rights, the loaded lists and FVkladaCenu, so it
// has to be called after a change of any of them. It may query the database for the number of
// prices.
void TFrameProduktCenikyNakup::NastavAkce()
{
    const bool b = !FVkladaCenu;
    const bool ceniky = QueCeniky()->Active() && !QueCeniky()->IsEmpty();
    const bool produkt = !Produkt().Id().isEmpty();
    Akce("ActNovyDodavatel")->setEnabled(MuzeTvoritCeniky() && b && produkt && !Sablona());
    Akce("ActNovaCena")->setEnabled(MuzePsat() && b && ceniky);
    Akce("ActDelDodavatel")->setEnabled(MuzeMazat() && ceniky);
    int pocet = 0;
    // The count is asked for only when deletion could be allowed at all; otherwise it stays 0 and
    // the action is off. One price leaves the action disabled, two enable it, so the last price of
    // an item cannot be deleted this way.
    if (MuzePsat() && b && !IdPolozky().isEmpty()) {
        const TKDotaz dotaz = KCenikNak::DotazPocetCen(IdPolozky());
        pocet = DejKSQLConnection()->DejSQLInt(dotaz.Sql, 0, dotaz.Args);
    }
    Akce("ActDelCena")->setEnabled(pocet > 1);
    Akce("ActSaveCena")->setEnabled(FVkladaCenu);
    Akce("ActStornoCena")->setEnabled(FVkladaCenu);
    // The two actions take turns in one place on the toolbar: the same flag hides one and shows
    // the other.
    Akce("ActNovaCena")->setVisible(b);
    Akce("ActStornoCena")->setVisible(FVkladaCenu);
    Akce("ActViewDodavatel")->setEnabled(b && ceniky);
    Akce("ActViewNakCenik")->setEnabled(MuzeCist() && b && ceniky);
    // The gross price is left out because saving does not take it: Zapis passes on the net price,
    // the recommended one and the start.
    for (TKEdit* edit : {FEdCista, FEdDoporuc})
        edit->SetReadOnly(!FVkladaCenu);
    FDtOd->setReadOnly(!FVkladaCenu);
}

void TFrameProduktCenikyNakup::ObnovCiziUdaje()
{
    const QString dodavatel = IdDodavatele();
    // The supplier's data are kept when they already belong to this supplier and their dataset is
    // open. A closed dataset makes them load again even for the same supplier.
    if (CiziUdajeUkazany(dodavatel) && FrameCiziUdaje()->QueProci()->Active())
        return;
    UkazCiziUdaje(dodavatel);
}

// "Nová cena produktu": typed anew, from today.
void TFrameProduktCenikyNakup::ActNovaCenaExecute()
{
    try {
        if (IdPolozky().isEmpty())
            return;
        // Set before the fields are cleared, so that a scroll of the history cannot fill them
        // again, and before NastavAkce, which unlocks them by it.
        FVkladaCenu = true;
        for (TKEdit* edit : {FEdCista, FEdHruba, FEdDoporuc})
            edit->VymazHodnotu();
        // The time is cut off, so an entry begun at 14:35 offers 0:00 of the same day. The user
        // can change it, as NastavAkce unlocks the field.
        FDtOd->setDateTime(QDateTime(ToQDateTime(DateOf(Ted())).date(), QTime(0, 0)));
        FLblDo->clear();
        NastavAkce();
        FEdCista->setFocus();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActNovaCenaExecute"));
        // A failure halfway must not leave the panel in entry mode, so the entry is cancelled and
        // the history's price shown again.
        ActStornoCenaExecute();
    }
}

void TFrameProduktCenikyNakup::ActSaveCenaExecute()
{
    Proved("ActSaveCenikExecute", [this] { Zapis(); });
}

// True means that nothing unsaved is left, which also holds when no price was being entered. False
// comes from a refused write and leaves the entry open with its values, so the user can correct
// them.
bool TFrameProduktCenikyNakup::Zapis()
{
    if (!FVkladaCenu)
        return true;
    if (!ZapisCenu(IdCeniku(), Produkt().Id(), FEdCista, FEdDoporuc, FDtOd->dateTime()))
        return false;
    // Cleared before Obnov, otherwise UkazCenu would be blocked during the reload and the panel
    // would keep the typed values.
    FVkladaCenu = false;
    Obnov();
    return true;
}

void TFrameProduktCenikyNakup::ActStornoCenaExecute()
{
    Proved("ActStornoCenaExecute", [this] {
        // The order matters: UkazCenu returns without doing anything as long as the flag is set.
        FVkladaCenu = false;
        UkazCenu();
    });
}

// Yes returns the result of the write, so a refused one keeps the user here; No drops the entry
// and lets him go; any other answer keeps him on it. With no entry open nothing is asked.
bool TFrameProduktCenikyNakup::LzeZmenitAktObj()
{
    if (!FVkladaCenu)
        return true;
    try {
        switch (TDbZakl::Current().DotazAnoNeStorno(QStringLiteral("Je rozpracována nová cena. Chcete změny uložit?"),
                                                    Produkt().Id(), Produkt().Nazev())) {
        case mrYes:
            return Zapis();
        case mrNo:
            ActStornoCenaExecute();
            return true;
        default:
            return false;
        }
    } catch (EAbort&) {
        // An aborted operation is treated like a cancelled question: the entry stays open and the
        // user stays with it.
        return false;
    }
}

void TFrameProduktCenikyNakup::ActDelCenaExecute()
{
    Proved("ActDelCenaExecute", [this] {
        if (IdPolozky().isEmpty() || !QueHistorie()->Active() || QueHistorie()->IsEmpty())
            return;
        if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Chcete smazat cenu z ceníku?"), Produkt().Id(),
                                          Produkt().Nazev()) != mrYes)
            return;
        // A price is identified by its item and its start, so the start is read from the row under
        // the cursor before the deletion and the reload.
        const QDateTime od = QueHistorie()->FieldByName(QStringLiteral("DT_START_CNNOC"))->AsDateTime();
        KCenikNak::SmazCenu(*DejKSQLConnection(), IdPolozky(), od);
        Obnov();
    });
}

void TFrameProduktCenikyNakup::ActDelDodavatelExecute()
{
    Proved("ActDelDodavatelExecute", [this] {
        const QString cenik = IdCeniku();
        if (cenik.isEmpty() ||
            TDbZakl::Current().DotazAnoNe(QStringLiteral("Chcete smazat všechny ceny produktu z ceníku?"), Produkt().Id(),
                                          Produkt().Nazev()) != mrYes)
            return;
        const TKDotaz prikaz = KCenikNak::PrikazSmazProdukt(cenik, Produkt().Id());
        DejKSQLConnection()->ProvedSQL(prikaz.Sql, prikaz.Args);
        // The whole product is read again, not just refreshed: Obnov goes back to the chosen list,
        // and that one no longer holds the product.
        SetProdukt(&Produkt());
    });
}

// "Nový ceník": a purchase price list chosen by the user gets the product.
void TFrameProduktCenikyNakup::ActNovyDodavatelExecute()
{
    Proved("ActNovyDodavatelExecute", [this] {
        TFormDialogObjekt dialog(window());
        dialog.SetKodTridy(KCenikNak::KodTridy);
        dialog.SetCaption(QStringLiteral("Výběr ceníku nákupního"));
        // Leaves on a cancelled dialog, on no chosen object and on one without an id, so
        // VlozDoCeniku gets a list with an id.
        if (dialog.Spust() != mrOk || !dialog.DejVybranyObjekt() || dialog.DejVybranyObjekt()->Id().isEmpty())
            return;
        // Taken as a copy, so the insertion does not depend on the object held by the dialog.
        const TKDatObjekt cenik = *dialog.DejVybranyObjekt();
        VlozDoCeniku(cenik);
    });
}

bool TFrameProduktCenikyNakup::VlozDoCeniku(const TKDatObjekt& cenik)
{
    TKSQLConnection& session = *DejKSQLConnection();
    const TKDotaz je = KCenikNak::DotazJeVCeniku(cenik.Id(), Produkt().Id());
    // When the list holds the product already, the user is warned and the cursor moves to that
    // list, where the existing prices can be seen. False is returned because nothing was inserted.
    if (session.DejSQLBool(je.Sql, false, je.Args)) {
        TDbZakl::Current().ZpravaVarovani(
            QStringLiteral("Do ceníku \"%1\" nelze produkt vložit, již tam je!").arg(cenik.Nazev()), Produkt().Id(),
            Produkt().Nazev());
        OtevriCenik(cenik.Id());
        return false;
    }
    TFormVlozProduktDoCenNakup vlozeni(this);
    vlozeni.SetCenik(&cenik);
    vlozeni.SetProdukt(&Produkt());
    // The start used last is offered again, which helps when a product goes into several lists in
    // a row. Before the first insertion it is invalid and the dialog keeps its own default.
    if (FPosledniOd.isValid())
        vlozeni.SetPlatnostOd(FPosledniOd);
    if (!vlozeni.Execute())
        return false;
    FPosledniOd = vlozeni.GetPlatnostOd();
    // The reload has to come first, since the row of the new list is not among the lists before it
    // and OtevriCenik would end on the first one.
    SetProdukt(&Produkt());
    OtevriCenik(cenik.Id());
    KDBGridCeniky()->setFocus();
    return true;
}

// Walks the lists from the first and stops with the cursor on the one sought. If none matches, the
// cursor returns to the first row instead of staying past the end: looking for "40" among "12" and
// "77" ends on "12".
void TFrameProduktCenikyNakup::OtevriCenik(const QString& idCeniku)
{
    if (!QueCeniky()->Active())
        return;
    for (QueCeniky()->First(); !QueCeniky()->Eof(); QueCeniky()->Next())
        if (QueCeniky()->FieldByName(QStringLiteral("ID_OBJCT"))->AsString() == idCeniku)
            return;
    QueCeniky()->First();
}

void TFrameProduktCenikyNakup::ActViewNakCenikExecute()
{
    // Asks for a modal viewer, unlike the sale side, which passes false.
    UkazCenik("ActViewNakCenikExecute", true);
}

void TFrameProduktCenikyNakup::ActViewDodavatelExecute()
{
    Proved("ActViewDodavatelExecute", [this] {
        const QString dodavatel = IdDodavatele();
        if (!dodavatel.isEmpty())
            TGlobAkce::Current().OtevriProhlizecId(dodavatel, nullptr, false);
    });
}

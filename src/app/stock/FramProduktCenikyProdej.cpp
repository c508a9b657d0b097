/*
 * Runs the sale side of a product's price lists, with the price a customer pays by the chosen
 * list, the history of its prices, the entry of a new price and the recalculation of prices.
 * QueCenikyAfterScroll is the centre: it loads the item and the rights, fills the detail, opens
 * the history, decides whether the list has a single customer, and then sets the actions and the
 * visible page. OtevriCenik and UkazBezProduktu call it directly. The customer's page and the new
 * price page are filled by ObnovStranky when they are the current page. After a change the frame
 * either refreshes itself with Obnov or reads the whole product again with SetProdukt.
 */
#include "app/stock/FramProduktCenikyProdej.h"

#include "app/documents/FramCenikProdejNovaCena.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FmeViewCenikProd.h"
#include "app/stock/KCenyNakupuOvladace.h"
#include "app/stock/model/KCenikNak.h"
#include "app/stock/model/KCenikProd.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A null bound means that the price has no limit on that side, so it becomes a word and not an
// empty text. The field itself must exist, as the pointer is used without a test.
QString TextPlatnostiCeny(TField* pole)
{
    return pole->IsNull() ? QStringLiteral("neomezeno") : pole->AsDateTime().toString(QStringLiteral("d.M.yyyy H:mm"));
}

// Filled by position like the purchase side's description, with the sale statements and their own
// parameter names, which must agree with the names used in those statements. The lists are wider
// here by default, 420 against 252.
TStranaCenikuProduktu StranaProdejeProduktu()
{
    return {KCenikProd::KodTridy,
            KCenikProd::SqlCenikyProduktu,
            KCenikProd::SqlHistorie,
            "ParIdProdukt",
            "IdCnpob",
            "DT_START_CNPOC",
            "TabShOdberUdaje",
            QStringLiteral("Odběratel.údaje"),
            QStringLiteral("TFrameProduktCenikyProdej"),
            420,
            KCenikProd::NadpisCenikuProduktu,
            KCenikProd::DotazIdPolozky,
            KCenikProd::DotazZacatekPlatne};
}

} // namespace

using namespace KCenyNakupuOvladace;

TFrameProduktCenikyProdej::TFrameProduktCenikyProdej(QWidget* owner)
    : TFrameProduktCeniky(owner, StranaProdejeProduktu()), ZadejDatum(ZadejDatumPrepoctu)
{
    setObjectName(QStringLiteral("FrameProduktCenikyProdej"));
    // The insertion and the date question are held as callable members, so the actions call them
    // without knowing the dialogs behind them. The start goes in by reference, which lets the
    // insertion pass its value back for the next time.
    ZaradDoCeniku = [this](const TKDatObjekt& produkt, QDateTime& od, QString& cenik) {
        return ZaradDoProdejnihoCeniku(this, produkt, od, &cenik);
    };
    // The caption is set after each opening, when the dataset has its fields. A column that is not
    // there is skipped.
    QueCeniky()->AfterOpen = [](TDataSet* ceniky) {
        if (TField* cena = ceniky->FindField(QStringLiteral("AKT_PROD_CENA_CNPRO")))
            cena->SetDisplayLabel(QStringLiteral("Cena aktuální"));
    };
    QueHistorie()->AfterOpen = [this](TDataSet* historie) {
        KDBGridHistorie()->SetColumnVisible(QStringLiteral("ID_CNPOB_CNPOC"), false);
        // The end is computed, unknown to the dictionary.
        if (TField* konec = historie->FindField(QStringLiteral("DT_END_CNPOC")))
            konec->SetDisplayLabel(QStringLiteral("Platí do"));
    };
    // Shows the price under the history's cursor with its validity, for example "od 1.3. 0:00 do
    // neomezeno" in shortened form. It copes with a closed or empty history by clearing both
    // labels, because QueCenikyAfterScroll also calls it by hand.
    QueHistorie()->AfterScroll = [this](TDataSet*) {
        const bool je = QueHistorie()->Active() && !QueHistorie()->IsEmpty();
        FLblCenaHist->setText(je ? QueHistorie()->FieldByName(QStringLiteral("CENA_OPER_BEZ_CNPOC"))->AsString() : QString());
        FLblPlatnostHist->setText(je ? QStringLiteral("od %1 do %2")
                                           .arg(TextPlatnostiCeny(QueHistorie()->FieldByName(QStringLiteral("DT_START_CNPOC"))),
                                                TextPlatnostiCeny(QueHistorie()->FieldByName(QStringLiteral("DT_END_CNPOC"))))
                                     : QString());
    };
    // Must come before Sestav, which takes the actions by name, and before the double click is
    // bound to one of them.
    VytvorAkce();
    Sestav({"ActNovyCenik", "ActDelProdukt", "ActView"}, {"ActNovaCena", "ActDelCena"});
    KDBGridCeniky()->SetActionDblClick(KlavesaAkce(KDBGridCeniky(), Akce("ActView")));
    // Connected after Sestav because adding the first page to a QTabWidget already changes the
    // current page, and ObnovStranky is meant for a finished frame.
    connect(PgCtrlCeniky(), &QTabWidget::currentChanged, this, [this] { ObnovStranky(); });
}

// The names in the first column tie the table to Sestav, PridejNabidku and the Akce lookups, so
// they have to agree in all those places.
void TFrameProduktCenikyProdej::VytvorAkce()
{
    const TAkceRamce<TFrameProduktCenikyProdej> akce[] = {
        {"ActNovyCenik", "Nový ceník", "Zařadit produkt do nového ceníku", &TFrameProduktCenikyProdej::ActNovyCenikExecute},
        {"ActNovaCena", "Nová cena produktu", "Zadat novou cenu produktu v ceníku",
         &TFrameProduktCenikyProdej::ActNovaCenaExecute},
        {"ActDelProdukt", "Smazat produkt v ceníku", "Smazat produkt v ceníku",
         &TFrameProduktCenikyProdej::ActDelProduktExecute},
        {"ActDelCena", "Smazat cenu v ceníku", "Smazat propojení s ceníkem", &TFrameProduktCenikyProdej::ActDelCenaExecute},
        {"ActView", "Ceník", "Otevřít prohlížeč ceníku", &TFrameProduktCenikyProdej::ActViewExecute},
        {"ActPrepocetAktCen", "Přepočet ceny v akt. ceníku", "Přepočet ceny v akt. ceníku",
         &TFrameProduktCenikyProdej::ActPrepocetAktCenExecute},
        {"ActPrepocetVseCen", "Přepočet ceny ve všech cenících", "Přepočet ceny ve všech cenících",
         &TFrameProduktCenikyProdej::ActPrepocetVseCenExecute},
    };
    // Needs the namespace in front, as the plain name would find this method itself.
    KCenyNakupuOvladace::VytvorAkce(this, akce);
}

void TFrameProduktCenikyProdej::DoplnNastrojeHistorie(QToolBar* lista)
{
    PridejNabidku(lista, "TlbPrepocet", QStringLiteral("Přepočet ceny"), {"ActPrepocetAktCen", "ActPrepocetVseCen"});
}

// Adds the page with nothing but a layout. ObnovNovouCenu creates the form when the page is first
// needed and puts it into that layout, so the layout must be there from the start.
void TFrameProduktCenikyProdej::PridejStranky()
{
    FTabNova = new QWidget(PgCtrlCeniky());
    FTabNova->setObjectName(QStringLiteral("TabShNovaCena"));
    new QVBoxLayout(FTabNova);
    PgCtrlCeniky()->addTab(FTabNova, QStringLiteral("Zadání nové ceny"));
}

void TFrameProduktCenikyProdej::VytvorPopis(QWidget* popis, QFormLayout* formular)
{
    // The row's caption is kept as a member because QueCenikyAfterScroll adds the list's currency
    // to it, giving for instance "Prodejní cena [EUR]".
    FLblProdejniCena = new QLabel(QStringLiteral("Prodejní cena"), popis);
    FLblCenaHist = new QLabel(popis);
    FLblCenaHist->setObjectName(QStringLiteral("LblCenaHist"));
    formular->addRow(FLblProdejniCena, FLblCenaHist);
    FLblPlatnostHist = new QLabel(popis);
    formular->addRow(QStringLiteral("Platnost ceny v ceníku"), FLblPlatnostHist);
    FLblProduktHist = new QLabel(popis);
    formular->addRow(QStringLiteral("Produkt"), FLblProduktHist);
}

QString TFrameProduktCenikyProdej::NadpisHistorie() const
{
    return KCenikProd::NadpisHistorieProduktu(Produkt().Nazev(), Pole("NAZEV_OBJCT"));
}

// The chosen list's header and what a customer pays by it.
QWidget* TFrameProduktCenikyProdej::VytvorDetail()
{
    auto* detail = new QWidget(PgCtrlCeniky());
    detail->setObjectName(QStringLiteral("TabShDetailCeniku"));
    auto* formular = new QFormLayout(detail);
    // These labels are not bound to the dataset: their texts are written by QueCenikyAfterScroll
    // and ZobrazCenyOdberatele, so a new one has to be filled there as well.
    const auto popisek = [detail](const char* jmeno) {
        auto* l = new QLabel(detail);
        l->setObjectName(QLatin1String(jmeno));
        return l;
    };
    FLblNazev = popisek("LblNazev");
    formular->addRow(QStringLiteral("Název"), FLblNazev);
    FLblOd = popisek("LblOd");
    formular->addRow(QStringLiteral("Ceník platí od"), FLblOd);
    FLblPriorita = popisek("LblPriorita");
    formular->addRow(QStringLiteral("Priorita "), FLblPriorita);
    FLblMena = popisek("LblMena");
    formular->addRow(QStringLiteral("Měna ceníku"), FLblMena);
    FLblAktualni = popisek("LblAktualni");
    formular->addRow(QStringLiteral("Cena aktuální"), FLblAktualni);
    FLblOdberatel = popisek("LblOdberatel");
    formular->addRow(QStringLiteral("Odběratel"), FLblOdberatel);
    FLblCenaPro = popisek("LblCenaPro");
    FEdOdberatel = new TKEditObjekt(detail);
    FEdOdberatel->setObjectName(QStringLiteral("EdOdberatel"));
    FEdOdberatel->SetKodTridy(QStringLiteral("OBSU"));
    // A change of the customer recounts just the two customer prices; the item, its history and
    // the rights do not depend on him.
    FEdOdberatel->OnChangeOnExit = [this](QWidget*) { ZobrazCenyOdberatele(); };
    formular->addRow(FLblCenaPro, FEdOdberatel);
    FLblDleCeniku = popisek("LblDleCeniku");
    formular->addRow(QStringLiteral("Dle tohoto ceníku"), FLblDleCeniku);
    FLblBezCeniku = popisek("LblBezCeniku");
    formular->addRow(QStringLiteral("Bez ohledu na ceník"), FLblBezCeniku);
    return detail;
}

void TFrameProduktCenikyProdej::ZapomenProdukt()
{
    // A neutral mode until NactiProdukt reads the product's own. NastavAkce compares the mode with
    // 'N' alone, so 'B' does not block putting the product into a list.
    FRezim = QLatin1Char('B');
    FLblProduktHist->setText(Produkt().Nazev());
}

// Uses the same path as a move between lists: with no chosen list the texts are emptied, the
// customer's page is hidden and the actions are set anew.
void TFrameProduktCenikyProdej::UkazBezProduktu()
{
    QueCenikyAfterScroll();
}

// The mode is asked for the product together with the organisation in IdNoNameOrgan from the
// global settings. It has to be known before NastavAkce decides whether the product may go into
// another list.
void TFrameProduktCenikyProdej::NactiProdukt(TKSQLConnection& session)
{
    NactiSablonu(session);
    FRezim = KCenikProd::RezimProdeje(session, Produkt().Id(), TDbZakl::Current().GlobInfo().IdNoNameOrgan).Rezim;
}

// After a hit the pages are filled by an explicit call, so they are read anew even when the cursor
// already stood on that list. If the list is not found, nothing is filled, and there is no return
// to the first row as on the purchase side.
void TFrameProduktCenikyProdej::OtevriCenik(const QString& idCeniku)
{
    if (QueCeniky()->Active() && QueCeniky()->Locate(QStringLiteral("ID_OBJCT"), idCeniku.toLongLong(), {}))
        QueCenikyAfterScroll();
}

// The item of the chosen list, the user's rights on it, its history on the
// price valid now and its customer.
void TFrameProduktCenikyProdej::QueCenikyAfterScroll()
{
    try {
        const QString cenik = IdCeniku();
        // First of all, because the history below belongs to the item found here and the rights
        // decide about the actions and the new price page.
        NactiPolozku(cenik);
        const QString mena = Pole("MENA_SMLOU").trimmed();
        FLblProdejniCena->setText(mena.isEmpty() ? QStringLiteral("Prodejní cena")
                                                 : QStringLiteral("Prodejní cena [%1]").arg(mena));
        FLblNazev->setText(Pole("NAZEV_OBJCT"));
        FLblOd->setText(Pole("DAT_START_SMLOU"));
        FLblPriorita->setText(Pole("PRIORITA_CNPRO"));
        FLblMena->setText(mena);
        FLblAktualni->setText(Pole("AKT_PROD_CENA_CNPRO"));
        OtevriHistorii();
        // The handler is called by hand so that the price labels match the history even when
        // opening it has moved no cursor, as with an empty one. It is tested first because an
        // unset handler cannot be called.
        if (QueHistorie()->AfterScroll)
            QueHistorie()->AfterScroll(QueHistorie());
        // True for a list with one customer: the flag of more parties is off and a partner is
        // filled in. The test of the id comes first and keeps the field from being read when there
        // is no list. A list with the flag off but no partner gives false.
        const bool jediny = !cenik.isEmpty() &&
                            !QueCeniky()->FieldByName(QStringLiteral("VICE_STRAN_SMLOU"))->AsBoolean() &&
                            !Pole("ID_SML_PARTNER_SMLOU").isEmpty();
        FIdOdberatele = jediny ? Pole("ID_SML_PARTNER_SMLOU") : QString();
        // The customer's page makes sense for one known customer, so it is hidden for other lists.
        PgCtrlCeniky()->setTabVisible(PgCtrlCeniky()->indexOf(TabShCiziUdaje()), jediny);
        if (jediny) {
            const QString nazev = DejKSQLConnection()->DejNazevObjektu(FIdOdberatele);
            FLblOdberatel->setText(nazev.isEmpty() ? QStringLiteral("!! není zadán, ale měl by být !!") : nazev);
            // The list's own customer is put in and locked, so the price below is his and the user
            // cannot choose another.
            FEdOdberatel->SetIdObjektu(FIdOdberatele);
            FEdOdberatel->SetReadOnly(true);
            FLblCenaPro->setText(QStringLiteral("Cena pro odběratele :"));
        } else {
            FLblOdberatel->setText(QStringLiteral("<více odběratelů>"));
            // A field still locked holds the customer of the previous list, not one the user
            // chose, so it is emptied. One already unlocked keeps its customer, and the user can
            // compare his price across lists. The test has to precede the unlocking.
            if (FEdOdberatel->ReadOnly())
                FEdOdberatel->SetIdObjektu(QString());
            FEdOdberatel->SetReadOnly(false);
            FLblCenaPro->setText(QStringLiteral("Cena pro zvoleného odběratele :"));
        }
        ZobrazCenyOdberatele();
        // Comes before ObnovStranky because it may hide the new price page and so change which
        // page is the current one.
        NastavAkce();
        ObnovStranky();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueCenikyAfterScroll"));
    }
}

// Fills two prices of the customer: by the chosen list and regardless of it. The second row is
// hidden without a customer, and both are cleared without a product or a list.
void TFrameProduktCenikyProdej::ZobrazCenyOdberatele()
{
    const QString odberatel = FEdOdberatel->IdObjektu();
    const QString cenik = IdCeniku();
    FLblBezCeniku->setVisible(!odberatel.isEmpty());
    if (Produkt().Id().isEmpty() || cenik.isEmpty()) {
        FLblDleCeniku->clear();
        FLblBezCeniku->clear();
        return;
    }
    try {
        TKSQLConnection& session = *DejKSQLConnection();
        // The list is the third argument: its id gives the price by that list, the empty text in
        // the second query below asks for one not tied to a list. With no customer the first query
        // still runs and the second is skipped.
        const TKDotaz dle = KCenikProd::DotazCenaOdberatele(odberatel, Produkt().Id(), cenik);
        FLblDleCeniku->setText(session.DejSQLStr(dle.Sql, QString(), dle.Args));
        if (odberatel.isEmpty()) {
            FLblBezCeniku->clear();
            return;
        }
        const TKDotaz bez = KCenikProd::DotazCenaOdberatele(odberatel, Produkt().Id(), QString());
        FLblBezCeniku->setText(session.DejSQLStr(bez.Sql, QString(), bez.Args));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazCenyOdberatele"));
    }
}

// Derives the actions from the rights, the product and the open lists. It reads FRezim and the
// rights as they were last loaded, so it has to follow NactiProdukt and NactiPolozku.
void TFrameProduktCenikyProdej::NastavAkce()
{
    const bool produkt = !Produkt().Id().isEmpty();
    const bool ceniky = QueCeniky()->Active() && !QueCeniky()->IsEmpty();
    // Four things are needed besides the right to create lists: a mode other than 'N', a product
    // with an id and a product that is not a template; the choice of a list in the grid plays no
    // part.
    Akce("ActNovyCenik")->setEnabled(MuzeTvoritCeniky() && FRezim != QLatin1Char('N') && produkt && !Sablona());
    Akce("ActNovaCena")->setEnabled(MuzePsat() && ceniky);
    Akce("ActDelProdukt")->setEnabled(MuzeMazat() && ceniky);
    Akce("ActDelCena")->setEnabled(MuzePsat() && QueHistorie()->Active() && !QueHistorie()->IsEmpty());
    Akce("ActView")->setEnabled(MuzeCist() && ceniky);
    Akce("ActPrepocetAktCen")->setEnabled(MuzePsat() && ceniky);
    Akce("ActPrepocetVseCen")->setEnabled(MuzePsat() && ceniky);
    // The page follows the action, so it must be set after it: whoever may not enter a new price
    // does not see the page for it.
    PgCtrlCeniky()->setTabVisible(PgCtrlCeniky()->indexOf(FTabNova), Akce("ActNovaCena")->isEnabled());
}

// Fills just the page in front; the others wait until the user turns to them, which spares their
// queries while he moves through the lists. Called on a change of the page and on a change of the
// list.
void TFrameProduktCenikyProdej::ObnovStranky()
{
    if (PgCtrlCeniky()->currentWidget() == TabShCiziUdaje())
        ObnovOdberatele();
    else if (PgCtrlCeniky()->currentWidget() == FTabNova)
        ObnovNovouCenu();
}

void TFrameProduktCenikyProdej::ObnovOdberatele()
{
    try {
        // The data are loaded once per customer: coming back to the page or to another list of the
        // same customer does not read them again.
        if (!CiziUdajeUkazany(FIdOdberatele))
            UkazCiziUdaje(FIdOdberatele);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShOdberUdajeRefreshObsahu"));
    }
}

void TFrameProduktCenikyProdej::ObnovNovouCenu()
{
    try {
        // The form is created once, on the first visit, and belongs to the page as its child.
        // Later visits just hand it the current list and product.
        if (!FNovaCena) {
            FNovaCena = new TFrameCenikProdejNovaCena(FTabNova);
            FTabNova->layout()->addWidget(FNovaCena);
            // After a stored price: the list's row again, its history on
            // the newest price.
            FNovaCena->OnRefreshOkoli = [this](TFrameCenikProdejNovaCena*) {
                // The id is kept before the reload because the rows are read anew. OtevriCenik
                // then puts the history on the price valid now, so the move to its first row has
                // to come after it.
                const QString cenik = IdCeniku();
                Obnov();
                OtevriCenik(cenik);
                if (QueHistorie()->Active())
                    QueHistorie()->First();
                KDBGridHistorie()->setFocus();
            };
        }
        // Passed on each time and not just at creation, since the chosen list or the product may
        // have changed since the last visit.
        FNovaCena->SetCenik(&Cenik());
        FNovaCena->SetProdukt(&Produkt());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShNovaCenaRefreshObsahu"));
    }
}

void TFrameProduktCenikyProdej::ActNovyCenikExecute()
{
    Proved("ActNovyCenikExecute", [this] {
        QString cenik;
        // Three results are told apart: an empty id means that no list came out of it and nothing
        // is read again; an id with false shows that list without moving the focus; an id with
        // true also gives the focus to the lists.
        const bool vlozen = ZaradDoCeniku(Produkt(), FPosledniOd, cenik);
        if (cenik.isEmpty())
            return;
        // Before OtevriCenik, so that a list newly holding the product is among the rows when it
        // is looked for.
        SetProdukt(&Produkt());
        OtevriCenik(cenik);
        if (vlozen)
            KDBGridCeniky()->setFocus();
    });
}

void TFrameProduktCenikyProdej::ActNovaCenaExecute()
{
    Proved("ActNovaCenaExecute", [this] {
        PgCtrlCeniky()->setCurrentWidget(FTabNova);
        // Called directly because setCurrentWidget signals nothing when the page is already in
        // front. The form may still be missing if its creation failed, as that error is handled
        // inside, hence the test before the focus.
        ObnovNovouCenu();
        if (FNovaCena)
            FNovaCena->setFocus();
    });
}

void TFrameProduktCenikyProdej::ActDelProduktExecute()
{
    Proved("ActDelProduktExecute", [this] {
        // The id is taken before the question, so the command deletes from the list for which the
        // question was asked.
        const QString cenik = IdCeniku();
        if (cenik.isEmpty() ||
            TDbZakl::Current().DotazAnoNe(QStringLiteral("Chcete smazat všechny ceny produktu z ceníku?")) != mrYes)
            return;
        const TKDotaz prikaz = KCenikProd::PrikazSmazProdukt(cenik, Produkt().Id());
        DejKSQLConnection()->ProvedSQL(prikaz.Sql, prikaz.Args);
        // The deleted list no longer belongs among the product's lists, so the whole product is
        // read again instead of returning to that row.
        SetProdukt(&Produkt());
    });
}

// With one price the product leaves the list, but for the basic list,
// which keeps a product's last price (as the server does); with more the
// chosen price goes.
void TFrameProduktCenikyProdej::ActDelCenaExecute()
{
    Proved("ActDelCenaExecute", [this] {
        if (!QueHistorie()->Active() || QueHistorie()->IsEmpty())
            return;
        TDbZakl& zakl = TDbZakl::Current();
        const QString cenik = IdCeniku();
        // A single price in the basic list is refused before any question; two prices there, or a
        // single one in another list, go on to the confirmation.
        if (QueHistorie()->RecordCount() < 2 && cenik == zakl.GlobInfo().IdZaklProdCenik) {
            zakl.ZpravaVarovani(QStringLiteral("Nelze smazat poslední cenu ze základního prodejního ceníku"));
            return;
        }
        if (zakl.DotazAnoNe(QStringLiteral("Chcete smazat cenu z ceníku?")) != mrYes)
            return;
        const QDateTime od = QueHistorie()->FieldByName(QStringLiteral("DT_START_CNPOC"))->AsDateTime();
        // The result decides how much is read again: false re-enters the same list, which reads
        // its item and history anew, true reads the whole product with all its lists.
        if (!KCenikProd::SmazCenu(*DejKSQLConnection(), IdPolozky(), od))
            OtevriCenik(cenik);
        else
            SetProdukt(&Produkt());
    });
}

void TFrameProduktCenikyProdej::ActViewExecute()
{
    UkazCenik("ActViewExecute", false);
}

void TFrameProduktCenikyProdej::ActPrepocetAktCenExecute()
{
    Proved("ActPrepocetActCenExecute", [this] {
        const QString cenik = IdCeniku();
        TDbZakl& db = TDbZakl::Current();
        QDate datum = ToQDateTime(db.UserLumra().CurrLumraDate()).date();
        bool zapsat = false;
        // The date starts as the user's current day, and the question can change both it and the
        // choice whether to store the result, as both go by reference. With no list chosen the
        // user is not asked at all.
        if (cenik.isEmpty() || !ZadejDatum(datum, zapsat))
            return;
        TKSQLConnection& session = *DejKSQLConnection();
        KCenikProd::PrepoctiProdukt(session, cenik, Produkt().Id(), datum, zapsat, true, true);
        // The report is read over the same connection straight after the recalculation and shown
        // before the lists are refreshed.
        db.ZpravaInfo(KCenikProd::ReportPrepoctu(session), Produkt().Id(), Produkt().Nazev());
        Obnov();
    });
}

// Every list of the product; a failing list is told and the next one goes.
void TFrameProduktCenikyProdej::ActPrepocetVseCenExecute()
{
    Proved("ActPrepocetVseCenExecute", [this] {
        TDbZakl& db = TDbZakl::Current();
        QDate datum = ToQDateTime(db.UserLumra().CurrLumraDate()).date();
        bool zapsat = false;
        if (!QueCeniky()->Active() || !ZadejDatum(datum, zapsat))
            return;
        QStringList ceniky;
        // The grid and the other bound controls are held still while the cursor runs through the
        // rows. The ids are gathered first and the recalculation then works from them, so it does
        // not depend on the cursor of the open dataset.
        QueCeniky()->DisableControls();
        for (QueCeniky()->First(); !QueCeniky()->Eof(); QueCeniky()->Next())
            ceniky << IdCeniku();
        QueCeniky()->EnableControls();
        // The handler gets the error of a list that failed and reports it, so one failure does not
        // end the run. Obnov afterwards shows the prices of the lists that went through.
        KCenikProd::PrepoctiVCenicich(*DejKSQLConnection(), Produkt().Id(), ceniky, datum, zapsat, [](std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ActPrepocetVseCenExecute"));
        });
        Obnov();
    });
}

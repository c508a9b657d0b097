/*
 * Shows the products of a sale price list with their current price, history, customer's data and a
 * page for entering a new price. It fills in the sale side of the shared product frame:
 * StranaProdeje supplies the statements and names, and the overrides supply pages, header and
 * refreshing. A move to another product forgets the pages' contents so that they are read again,
 * and the prices for the chosen customer are asked for separately. Actions that change prices
 * leave the statements to KCenikProd and then reload the products, while NastavAkce decides from
 * rights, list and rows what is enabled.
 */
#include "app/stock/FramCenikProdejProdukty.h"

#include "app/documents/FramCenikProdejNovaCena.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FmeViewCenikProd.h"
#include "app/stock/FrmVlozProduktDoCenProdej.h"
#include "app/stock/KCenyNakupuOvladace.h"
#include "app/stock/model/KCenikProd.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKBaseUser.h"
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
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>

namespace {

// A null moment means no limit and is shown as "neomezeno". Otherwise the hour has no leading zero
// but the minutes do, as in 8:05.
QString TextOkamziku(TField* pole)
{
    return pole->IsNull() ? QStringLiteral("neomezeno") : pole->AsDateTime().toString(QStringLiteral("d.M.yyyy H:mm"));
}

// Filled by position, so the entries must keep the order of the fields of TStranaCeniku; two
// swapped texts of the same type would still compile.
TStranaCeniku StranaProdeje()
{
    return {KCenikProd::SqlAktualniCena,
            KCenikProd::SqlHistorie,
            "QueProdAktCena",
            "QueProdHist",
            "IdCNPOB",
            "IdCnpob",
            "ID_CNPOB_CNPOC",
            "PgCtrlProdukty",
            QStringLiteral("TFrameCenikProdejProdukty"),
            false,
            KCenikProd::NastavSeznamProduktu,
            KCenikProd::PodminkaPolozek,
            KCenikProd::DotazIdPolozky,
            KCenikProd::DotazJeVCeniku};
}

} // namespace

using namespace KCenyNakupuOvladace;

// The actions are made before Sestav, which is given their names. Sestav is called from this
// constructor because virtual calls made here reach this class's overrides, which they would not
// from the base's constructor.
TFrameCenikProdejProdukty::TFrameCenikProdejProdukty(QWidget* owner)
    : TFrameCenikProdukty(owner, StranaProdeje()), ZadejDatum(ZadejDatumPrepoctu),
      FProdukt(std::make_unique<TKDatObjekt>()), FIdZakladni(TDbZakl::Current().GlobInfo().IdZaklProdCenik)
{
    setObjectName(QStringLiteral("FrameCenikProdejProdukty"));
    VytvorAkce();
    Sestav({"ActVlozitProduktDoCeniku", "ActVlozProduktyZeSchranky", "ActProdSmazatProd", "ActProdZobrazit",
            "ActProdPrepocetVse"});
    GridProdukty()->SetActionDblClick(KlavesaAkce(GridProdukty(), Akce("ActProdZobrazit")));
}

TFrameCenikProdejProdukty::~TFrameCenikProdejProdukty() = default;

void TFrameCenikProdejProdukty::VytvorAkce()
{
    // The first text of each row is the object name under which Akce looks the action up, so a
    // change here must also be made in the constructor and in NastavAkce.
    const TAkceRamce<TFrameCenikProdejProdukty> akce[] = {
        {"ActVlozitProduktDoCeniku", "Vložit produkt", "Vložit do ceníku nový produkt",
         &TFrameCenikProdejProdukty::ActVlozitProduktDoCenikuExecute},
        {"ActVlozProduktyZeSchranky", "Vložit produkty z K-Schranky", "Vložit do ceníku produkty z L-schránky",
         &TFrameCenikProdejProdukty::ActVlozProduktyZeSchrankyExecute},
        {"ActProdSmazatProd", "Smazat všechny ceny produktu", "Odstranit produkt z ceníku",
         &TFrameCenikProdejProdukty::ActProdSmazatProdExecute},
        {"ActProdSmazatCenu", "Smazat cenu v historii", "Smazat cenu v historii",
         &TFrameCenikProdejProdukty::ActProdSmazatCenuExecute},
        {"ActProdZobrazit", "Zobrazit produkt", "Otevřít prohlížeč produktu",
         &TFrameCenikProdejProdukty::ActProdZobrazitExecute},
        {"ActProdPrepocetVse", "Přepočet ceny zobrazených produktů", "Přepočet ceny zobrazených produktů",
         &TFrameCenikProdejProdukty::ActProdPrepocetVseExecute},
    };
    // The namespace has to be written out: inside the class the plain name finds this method of
    // the same name, in spite of the using directive.
    KCenyNakupuOvladace::VytvorAkce(this, akce);
}

void TFrameCenikProdejProdukty::VytvorStranky()
{
    VytvorInfo();
    PridejHistorii("TabShHistorie");
    PridejCiziUdaje("TabShOdberUdaje", QStringLiteral("Odběratel. údaje"));
    FTabNova = PridejStranku("TabShNovaCena", QStringLiteral("Nová cena"));
    // The page gets only an empty layout; its content is made by ObnovNovouCenu when the page is
    // first refreshed.
    new QVBoxLayout(FTabNova);
}

void TFrameCenikProdejProdukty::VytvorInfo()
{
    FTabInfo = PridejStranku("TabShCenInfo", QStringLiteral("Cenové informace"));
    auto* info = new QFormLayout(FTabInfo);
    const auto popisek = [this](const char* jmeno) {
        auto* l = new QLabel(FTabInfo);
        l->setObjectName(QLatin1String(jmeno));
        // Lets the user select and copy the shown values with the mouse.
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    FLblCena = popisek("LblCena");
    FLblMena = popisek("LblMena");
    auto* cena = new QHBoxLayout;
    cena->addWidget(FLblCena);
    cena->addWidget(FLblMena);
    cena->addStretch();
    info->addRow(QStringLiteral("Cena"), cena);
    FLblPlatnost = popisek("LblPlatnost");
    info->addRow(QStringLiteral("Platnost ceny"), FLblPlatnost);
    FLblSkupina = popisek("LblSkupina");
    info->addRow(QStringLiteral("Cenová skupina"), FLblSkupina);
    FLblDomaci = popisek("LblCenaDomaci");
    info->addRow(QString(), FLblDomaci);
    FEdOdberatel = new TKEditObjekt(FTabInfo);
    FEdOdberatel->setObjectName(QStringLiteral("EdOdberatel"));
    FEdOdberatel->SetKodTridy(QStringLiteral("OBSU"));
    FEdOdberatel->OnChangeOnExit = [this](QWidget*) { ZobrazCenyOdberatele(); };
    info->addRow(QStringLiteral("Odběratel"), FEdOdberatel);
    FLblDleCeniku = popisek("LblDleCeniku");
    info->addRow(QStringLiteral("Dle tohoto ceníku"), FLblDleCeniku);
    FLblBezCeniku = popisek("LblBezCeniku");
    info->addRow(QStringLiteral("Bez ohledu na ceník"), FLblBezCeniku);
}

// The test for an empty id matters: with no list chosen and no base list set, both ids would be
// empty and would compare as equal.
bool TFrameCenikProdejProdukty::JeZakladni() const
{
    return !Cenik().Id().isEmpty() && Cenik().Id() == FIdZakladni;
}

TFrameCenikProdukty::THlavicka TFrameCenikProdejProdukty::NactiHlavicku(TKSQLConnection& session,
                                                                        const QString& idCeniku) const
{
    const KCenikProd::THlavickaCeniku hlavicka = KCenikProd::NactiHlavicku(session, idCeniku);
    const TKGlobInfo& info = TDbZakl::Current().GlobInfo();
    THlavicka strana;
    // Gives the list's only customer, with the ids of the nameless organisation and person passed
    // in for that decision. It must come before the class, which is looked up from this id.
    strana.IdSubjektu = KCenikProd::JedinyOdberatel(hlavicka, info.IdNoNameOrgan, info.IdNoNameOsoba);
    strana.TridaSubjektu = TridaSubjektu(session, strana.IdSubjektu);
    strana.Mena = hlavicka.Mena;
    return strana;
}

// The customer's edit follows the list's own customer, fixed while it has one.
void TFrameCenikProdejProdukty::PoZmeneCeniku()
{
    FLblMena->setText(Mena());
    // A list without a customer of its own sets an empty id, which also removes the customer left
    // from the previous list, and the edit is then open for the user's choice.
    FEdOdberatel->SetIdObjektu(IdSubjektu());
    FEdOdberatel->SetReadOnly(!IdSubjektu().isEmpty());
}

void TFrameCenikProdejProdukty::SetLzeMenitProdukty(bool lze)
{
    FLzeMenit = lze;
    // Each action depends on this flag, so they are all set again at once.
    NastavAkce();
}

// Each product's pages are read anew, whatever was read for it before.
void TFrameCenikProdejProdukty::PoPosunu()
{
    // Comes before the base's step, so that the step finds nothing remembered from the previous
    // product.
    ZapomenStranky();
    TFrameCenikProdukty::PoPosunu();
    // The customer's prices depend on the product too, but are not part of the pages' refresh, so
    // they are asked for here.
    ZobrazCenyOdberatele();
}

void TFrameCenikProdejProdukty::PoNacteniProduktu()
{
    // A reload can change the current product or leave none, which decides several of the actions.
    NastavAkce();
    ZobrazCenyOdberatele();
}

// The end is computed, unknown to the dictionary.
void TFrameCenikProdejProdukty::PoOtevreniHistorie(TDataSet* historie)
{
    if (TField* konec = historie->FindField(QStringLiteral("DT_END_CNPOC")))
        konec->SetDisplayLabel(QStringLiteral("Platí do"));
}

// Handles the two pages this class fills itself; for other pages it does nothing.
void TFrameCenikProdejProdukty::ObnovStranku(QWidget* stranka)
{
    if (stranka == FTabInfo)
        ObnovAktualniCenu(FTabInfo);
    else if (stranka == FTabNova)
        ObnovNovouCenu();
}

void TFrameCenikProdejProdukty::UkazCenu()
{
    const bool je = QueAktualniCena()->Active() && !QueAktualniCena()->IsEmpty();
    // Cleared first, because it is filled again only for a list in a foreign currency; the last
    // product's converted amount would otherwise stay.
    FLblDomaci->clear();
    if (!je) {
        FLblCena->clear();
        FLblPlatnost->clear();
    } else {
        TField* cena = QueAktualniCena()->FieldByName(QStringLiteral("CENA_OPER_BEZ_CNPOC"));
        // Cuts off the last word, the currency, since the list's own currency stands in the label
        // beside it: a text like "1 250,00 Kč" becomes "1 250,00". Counting from the end keeps
        // spaces inside the number.
        FLblCena->setText(TextDomaciCastky(cena->AsCurrency()).section(u' ', 0, -2));
        FLblPlatnost->setText(QStringLiteral("od %1 do %2")
                                  .arg(TextOkamziku(QueAktualniCena()->FieldByName(QStringLiteral("DT_START_CNPOC"))),
                                       TextOkamziku(QueAktualniCena()->FieldByName(QStringLiteral("DT_END_CNPOC")))));
        const QString domaci = DomaciMena();
        // The price is converted only when the list's currency is known and differs from the home
        // one; otherwise the line stays empty.
        if (!Mena().isEmpty() && Mena() != domaci) {
            TKSQLConnection& session = *DejKSQLConnection();
            // The time for the conversion comes from the user object, and from the local clock
            // only when there is no user.
            const TDateTime ted = DejUzivatele() ? DejUzivatele()->CurrLumraTimeStamp() : Now();
            FLblDomaci->setText(
                TextDomaciCastky(session.DejCastkuVMene(Mena(), domaci, cena->AsCurrency(), ted, QLatin1Char('D'), QString())));
        }
    }
    // The price group belongs to the product and not to its price, so it is shown even when no
    // current price exists. With no product the label is emptied without asking the database.
    const QString produkt = IdProduktu();
    QString skupina;
    if (!produkt.isEmpty()) {
        const TKDotaz dotaz = KCenikProd::DotazNazevSkupiny(produkt);
        skupina = DejKSQLConnection()->DejSQLStr(dotaz.Sql, QString(), dotaz.Args);
    }
    FLblSkupina->setText(skupina);
}

void TFrameCenikProdejProdukty::ObnovNovouCenu()
{
    try {
        // The frame is made once, on the first refresh, and reused for later products; FTabNova
        // owns it as its parent.
        if (!FNovaCena) {
            FNovaCena = new TFrameCenikProdejNovaCena(FTabNova);
            FTabNova->layout()->addWidget(FNovaCena);
            // Moves the list of products from inside the new price page. The check covers a step
            // asked for while the list is closed.
            const auto krok = [this](bool dalsi) {
                if (!QueProdukty()->Active())
                    return;
                if (dalsi)
                    QueProdukty()->Next();
                else
                    QueProdukty()->Prior();
            };
            FNovaCena->OnGoNextRec = [krok](TFrameCenikProdejNovaCena*, int&) { krok(true); };
            FNovaCena->OnGoPrevRec = [krok](TFrameCenikProdejNovaCena*, int&) { krok(false); };
            // A change made in the page outdates the current price and the history, so both are
            // forgotten and read again. The actions follow, since deleting a price depends on the
            // number of history rows.
            FNovaCena->OnRefreshOkoli = [this](TFrameCenikProdejNovaCena*) {
                ZapomenAktualniCenu();
                ZapomenHistorii();
                NastavAkce();
            };
        }
        FNovaCena->SetCenik(&Cenik());
        const QString produkt = IdProduktu();
        // The product is loaded again only when its id differs from the one held. An empty id
        // clears the object, so the page does not go on offering the previous product.
        if (produkt != FProdukt->Id()) {
            if (produkt.isEmpty())
                FProdukt->Vymaz();
            else
                FProdukt->Stabilizuj(produkt);
        }
        FNovaCena->SetProdukt(FProdukt.get());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShNovaCenaRefreshObsahu"));
    }
}

void TFrameCenikProdejProdukty::ZobrazCenyOdberatele()
{
    const QString odberatel = FEdOdberatel->IdObjektu();
    const QString produkt = IdProduktu();
    // Both a customer and a product are needed; without either, the old results are cleared
    // instead of being left beside a different choice.
    if (odberatel.isEmpty() || produkt.isEmpty()) {
        FLblDleCeniku->clear();
        FLblBezCeniku->clear();
        return;
    }
    try {
        TKSQLConnection& session = *DejKSQLConnection();
        const TKDotaz dle = KCenikProd::DotazCenaOdberatele(odberatel, produkt, Cenik().Id());
        FLblDleCeniku->setText(session.DejSQLStr(dle.Sql, QString(), dle.Args));
        // The same question with an empty list id, which drops the limit to this list, so the two
        // labels can be compared.
        const TKDotaz bez = KCenikProd::DotazCenaOdberatele(odberatel, produkt, QString());
        FLblBezCeniku->setText(session.DejSQLStr(bez.Sql, QString(), bez.Args));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazCenyOdberatele"));
    }
}

void TFrameCenikProdejProdukty::NastavAkce()
{
    const bool produkty = !IdProduktu().isEmpty();
    // Inserting needs permission from the owner of the frame, the write right and a chosen list;
    // the new price page is shown under the same condition.
    const bool vklada = FLzeMenit && MuzePsat() && !Cenik().Id().isEmpty();
    Akce("ActVlozitProduktDoCeniku")->setEnabled(vklada);
    const TKLumraObjBasket* kos = TDbZakl::Current().GlobInfo().DejObjBasket();
    // There may be no basket at all, so the pointer is tested before its count.
    Akce("ActVlozProduktyZeSchranky")->setEnabled(vklada && kos && kos->Count() > 0);
    // Products of the base list cannot be removed as a whole.
    Akce("ActProdSmazatProd")->setEnabled(FLzeMenit && produkty && !JeZakladni() && MuzePsat());
    Akce("ActProdZobrazit")->setEnabled(FLzeMenit && produkty);
    Akce("ActProdPrepocetVse")->setEnabled(FLzeMenit && produkty && MuzePsat());
    // Deleting a single price needs at least two in the history: with two rows it is enabled, with
    // one it is not. The last price goes only with the whole product.
    const bool historie = QueHistorie()->Active() && QueHistorie()->RecordCount() >= 2;
    Akce("ActProdSmazatCenu")->setEnabled(FLzeMenit && historie && MuzePsat());
    Stranky()->setTabVisible(Stranky()->indexOf(FTabNova), vklada);
}

void TFrameCenikProdejProdukty::ActVlozitProduktDoCenikuExecute()
{
    VyberProdukty("ActVlozitProduktDoCenikuExecute", QStringLiteral("Výběr produktů do prodejního ceníku"));
}

// The dialog type is the only part particular to the sale side; the shared template does the rest.
bool TFrameCenikProdejProdukty::ZadejPrvniCenu(const TKDatObjekt& produkt)
{
    return ZadejPrvniCenuDialogem<TFormVlozProduktDoCenProdej>(produkt);
}

void TFrameCenikProdejProdukty::ActVlozProduktyZeSchrankyExecute()
{
    Proved("ActVlozProduktyZeSchrankyExecute", [this] {
        TDbZakl& zakl = TDbZakl::Current();
        TKSQLConnection& session = *DejKSQLConnection();
        std::vector<std::pair<QString, QString>> objekty;
        // Without a basket the list of objects stays empty and is judged by the same steps as a
        // full one.
        if (const TKLumraObjBasket* kos = zakl.GlobInfo().DejObjBasket())
            for (int i = 0; i < kos->Count(); ++i)
                objekty.emplace_back(kos->Objekt(i)->Id(), kos->Objekt(i)->KodTridy());
        const KCenikProd::TObsahSchranky obsah = KCenikProd::RozeberSchranku(session, Cenik().Id(), objekty);
        // A non-empty reason ends the action before the question, so nothing is written to the
        // list.
        const QString duvod = KCenikProd::DuvodNevlozeni(obsah);
        if (!duvod.isEmpty()) {
            zakl.ZpravaVarovani(duvod);
            return;
        }
        int vlozeno = 0;
        if (zakl.DotazAnoNe(KCenikProd::DotazVlozeniSchranky(obsah), Cenik().Id(), Cenik().Nazev()) == mrYes)
            vlozeno = KCenikProd::VlozProduktyDleCeniku(session, Cenik().Id(), obsah.KVlozeni, [](std::exception& e) {
                ZpracujVyjimku(e, nullptr, QStringLiteral("ActVlozProduktyZeSchrankyExecute"));
            });
        zakl.ZpravaInfo(QStringLiteral("Do ceníku byly vloženy produkty v celkovém počtu %1").arg(vlozeno), Cenik().Id(),
                        Cenik().Nazev());
        NactiProdukty();
    });
}

void TFrameCenikProdejProdukty::ActProdSmazatProdExecute()
{
    Proved("ActProdSmazatProdExecute", [this] {
        const QString produkt = IdProduktu();
        // The order counts: with no product the user is not asked at all.
        if (produkt.isEmpty() ||
            TDbZakl::Current().DotazAnoNe(QStringLiteral("Chcete odstranit všechny ceny produktu z ceníku?")) != mrYes)
            return;
        const TKDotaz prikaz = KCenikProd::PrikazSmazProdukt(Cenik().Id(), produkt);
        DejKSQLConnection()->ProvedSQL(prikaz.Sql, prikaz.Args);
        NactiProdukty();
    });
}

void TFrameCenikProdejProdukty::ActProdSmazatCenuExecute()
{
    Proved("ActProdSmazatCenuExecute", [this] {
        if (!QueHistorie()->Active() || QueHistorie()->IsEmpty())
            return;
        TDbZakl& zakl = TDbZakl::Current();
        // Counted before the question, so that the last price of the base list is refused at once.
        // In other lists it may be deleted after the user agrees.
        const bool posledni = QueHistorie()->RecordCount() < 2;
        if (posledni && JeZakladni()) {
            zakl.ZpravaVarovani(QStringLiteral("Nelze smazat poslední cenu ze základního prodejního ceníku"));
            return;
        }
        if (zakl.DotazAnoNe(QStringLiteral("Chcete odstranit vybranou cenu?")) != mrYes)
            return;
        // A price is identified by its item and the start of its validity; both are read from the
        // chosen history row before the deletion and the reload.
        const QString polozka = QueHistorie()->FieldByName(QStringLiteral("ID_CNPOB_CNPOC"))->AsString();
        const QDateTime od = QueHistorie()->FieldByName(QStringLiteral("DT_START_CNPOC"))->AsDateTime();
        KCenikProd::SmazCenu(*DejKSQLConnection(), polozka, od);
        NactiProdukty();
    });
}

// The products the list shows now, from a chosen day, asking on each
// failure of a rule whether to go on.
void TFrameCenikProdejProdukty::ActProdPrepocetVseExecute()
{
    Proved("ActPrepocetVseCenExecute", [this] {
        TDbZakl& db = TDbZakl::Current();
        // The user's current day is offered first. ZadejDatum can change both the day and the
        // write choice, and false ends the action with nothing recalculated.
        QDate datum = ToQDateTime(db.UserLumra().CurrLumraDate()).date();
        bool zapsat = false;
        if (!ZadejDatum(datum, zapsat))
            return;
        // The count is that of the rows loaded now, the same rows that are walked through below.
        if (db.DotazAnoNe(QStringLiteral("Opravdu chcete přecenit všechny produkty v počtu %1,\r\nkteré jsou právě teď "
                                         "zobrazeny v seznamu?")
                              .arg(QueProdukty()->RecordCount()),
                          Cenik().Id(), Cenik().Nazev()) != mrYes)
            return;
        // The ids first: the recalculation reuses the shared statements.
        QStringList produkty;
        // Keeps the linked controls from following the walk through the rows, which would
        // otherwise redraw for every product.
        QueProdukty()->DisableControls();
        // Has to be read before First moves the list away from the user's row.
        const QString aktualni = IdProduktu();
        for (QueProdukty()->First(); !QueProdukty()->Eof(); QueProdukty()->Next())
            produkty << QueProdukty()->GetIdObjektu();
        QueProdukty()->EnableControls();
        KCenikProd::TUdalostiPrepoctu udalosti;
        udalosti.Informuj = [&db](const QString& text, const QString& id, const QString& nazev) {
            db.ZpravaInfo(text, id, nazev);
        };
        // Only a yes continues; any other answer counts as a wish to stop.
        udalosti.Pokracovat = [&db](const QString& text, const QString& id, const QString& nazev) {
            return db.DotazAnoNe(text, id, nazev) == mrYes;
        };
        udalosti.Chyba = [](std::exception& e) { ZpracujVyjimku(e, nullptr, QStringLiteral("ActPrepocetVseCenExecute")); };
        KCenikProd::PrepoctiCeny(*DejKSQLConnection(), Cenik().Id(), Cenik().Nazev(), produkty, datum, zapsat, udalosti);
        NactiProdukty();
        // The reload loses the user's place, so the list is moved back to the remembered product.
        // With an empty list there is no id to look for.
        if (!aktualni.isEmpty())
            QueProdukty()->Locate(QStringLiteral("ID_OBJCT"), aktualni.toLongLong(), {});
    });
}

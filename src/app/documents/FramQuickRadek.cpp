/*
 * Shows one row of a document as captioned labels and links, in four layouts chosen by the
 * document's class code. The base class owns the row query, the label grid and the account texts;
 * a derived class adds its lines in the constructor and fills them in NaplnPanel. The host
 * supplies the document's data source and a row id, whereupon the query is opened, NaplnPanel runs
 * and ZobrazPredkontaci adds the accounts. Labels are looked up by object name, so the names given
 * at construction must match those used when filling.
 */
#include "app/documents/FramQuickRadek.h"

#include "app/documents/model/KQueryRadekBanVyp.h"
#include "app/documents/model/KRadekBanVyp.h"
#include "app/documents/model/KRadkyDokladu.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/queries/TKWQueryRadekObsahuPenDokl.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/FormatUtils.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KLabely.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A closed or empty query, an unknown column and a null value all count as zero, so callers can
// add the results without checks.
Currency QuickCastka(const TDataSet* data, const char* jmeno)
{
    const TField* pole = data && data->Active() && !data->IsEmpty() ? data->FindField(QLatin1String(jmeno)) : nullptr;
    // Currency keeps ten-thousandths, so 12.34 becomes the raw value 123400. Rounding is needed
    // because the product of a double may land just below the whole number, and cutting it off
    // would lose a unit.
    return pole && !pole->IsNull() ? Currency::FromRaw(qRound64(pole->AsFloat() * 10000)) : Currency();
}

// Groups thousands and keeps two decimals, so a zero amount shows as a number and not as a blank.
QString QuickText(Currency c)
{
    return FormatCurr(QStringLiteral("#,##0.00"), c);
}

// Translates a stored key into its text from the named code list. An empty key, an unavailable
// dictionary or an unknown list gives an empty text instead of an error.
QString TextCiselniku(const QString& ciselnik, const QString& klic)
{
    if (klic.isEmpty())
        return QString();
    const TKDatovySlovnik* slovnik = DejDatovySlovnik(&TDbZakl::Current().WDbLumravia());
    const TKStdCiselnik* seznam =
        slovnik && slovnik->SeznamCiselniku() ? slovnik->SeznamCiselniku()->DejCiselnik(ciselnik) : nullptr;
    return seznam ? seznam->DejTextKlice(klic) : QString();
}

// The general kind: all documents without a kind of their own.
class TFrameQuickRadekObecny : public TFrameQuickRadek {
public:
    // The lines appear in the order of these calls, as each takes the next grid row. The settings
    // are read once here, so a panel that already exists does not follow a later change of them.
    // NastavViditelnost has to come after the lines it names.
    explicit TFrameQuickRadekObecny(QWidget* owner)
        : TFrameQuickRadek(owner, QStringLiteral("OBDO"), std::make_unique<TKWQueryRadekObsahu>())
    {
        setObjectName(QStringLiteral("FrameQuickRadekObecny"));
        Radek(QStringLiteral("Název"), "LblNazev");
        Radek(QStringLiteral("Množství"), "LblMnozstvi");
        Radek(QStringLiteral("Typ položky"), "LblTypPolozky");
        Radek(QStringLiteral("Účel dodávky"), "LblUcelDodavky");
        Radek(QStringLiteral("Způsob zdanění"), "LblZpusZdan");
        Radek(QStringLiteral("Real:"), "LblRealizator");
        Radek(QStringLiteral("Měna"), "LblMenaNm");
        Radek(QStringLiteral("Základ"), "LblZakladNm");
        // Keeps the caption, not the value label, because the rate is written into the caption by
        // NaplnPanel.
        FLblDph = Radek(QStringLiteral("DPH"), "LblDphNm")->property("popisek").value<QLabel*>();
        Radek(QStringLiteral("Celkem"), "LblCelkemNm");
        Radek(QStringLiteral("Měna dokladu"), "LblMenaOper");
        Radek(QStringLiteral("Základ"), "LblZakladOper");
        Radek(QStringLiteral("DPH"), "LblDphOper");
        Radek(QStringLiteral("Celkem"), "LblCelkemOper");
        // A product is known by its code.
        RadekOdkaz(QStringLiteral("Produkt"), "LblProdukt", "ID_PRODU_DOKOV", QStringLiteral("OBPD"))
            ->SetTypOdkazu(tooKodProdu);
        // An empty class code means that RadekOdkaz attaches no click handler of its own; the link
        // then just shows its object.
        RadekOdkaz(QStringLiteral("Dodací list"), "LblDodaciList", "ID_DOLIS_DOKOV", QString());
        RadekOdkaz(QStringLiteral("Objednávka"), "LblObjednavka", "ID_OBJED_DOKOV", QString());
        RadekOdkaz(QStringLiteral("Párovaný doklad"), "LblParDo", "ID_PARDO_DOKOB", QStringLiteral("OBDO"));
        RadekOdkaz(QStringLiteral("Předmět"), "LblPredmet", "ID_PREDM_DOKOV", QString());
        RadekOdkaz(QStringLiteral("Složka"), "LblSlozka", "ID_SLOZK_DOKOV", QString());
        FLblZakladUcty = RadekUctu(QStringLiteral("Základ MD/Dal"), QStringLiteral("Zaklad"));
        FLblDphUcty = RadekUctu(QStringLiteral("DPH MD/Dal"), QStringLiteral("Dph"));
        const TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
        const bool platce = glob.PlatceDph();
        // A firm that pays no VAT sees no VAT panel and plain accounts.
        for (const char* jmeno : {"LblDphNm", "LblDphOper", "PnlUctyDph"})
            NastavViditelnost(jmeno, platce);
        // Folders are shown where the accounting keeps them.
        FSlozky = glob.UctSlozkRezim == QLatin1Char('N') || glob.UctSlozkRezim == QLatin1Char('P');
        // FSlozky is kept as well, so that NaplnPanel does not fill a link that is hidden.
        NastavViditelnost("LblSlozka", FSlozky);
        FLblZakladUcty->property("popisek").value<QLabel*>()->setText(platce ? QStringLiteral("Základ MD/Dal")
                                                                             : QStringLiteral("MD/Dal"));
    }

protected:
    void NaplnPanel() override
    {
        // Clearing comes first, so a closed or empty query leaves a blank panel and not the
        // previous row.
        Vyprazdni();
        // Vyprazdni skips captions, so a rate left from the previous row has to be removed here.
        FLblDph->setText(QStringLiteral("DPH"));
        TKWQueryRadekObsahu* q = QueRadek();
        if (!q->Active() || q->IsEmpty())
            return;
        // An error is reported and ends the filling; the labels set before it keep their texts.
        try {
            FLblDph->setText(TextDph(q->GetZpusZdan()));
            // A null QChar would still make a text of one character, hence the check.
            if (!q->GetZpusZdan().isNull())
                Label(QStringLiteral("LblZpusZdan"))->setText(QString(q->GetZpusZdan()));
            Label(QStringLiteral("LblRealizator"))
                ->setText(KRadkyDokladu::RealizatorRadku(TDbZakl::Current().WDbLumravia(), Pole("ID_DOKOV")));
            Label(QStringLiteral("LblNazev"))->setText(Pole("NAZEV_DOKOV"));
            Label(QStringLiteral("LblMnozstvi"))->setText(Pole("MNOZ_DOKOB") + QLatin1Char(' ') + Pole("MER_JED_ZAKL_DOKOV"));
            Label(QStringLiteral("LblTypPolozky"))->setText(TextCiselniku(QStringLiteral("TYP_POLOZKY"), Pole("TYP_POL_DOKOB")));
            Label(QStringLiteral("LblUcelDodavky"))->setText(Pole("UCEL_DODAVKY_DOKOV"));
            ZobrazOdkaz("LblProdukt", "ID_PRODU_DOKOV");
            ZobrazOdkaz("LblDodaciList", "ID_DOLIS_DOKOV");
            ZobrazOdkaz("LblObjednavka", "ID_OBJED_DOKOV");
            ZobrazOdkaz("LblParDo", "ID_PARDO_DOKOB");
            ZobrazOdkaz("LblPredmet", "ID_PREDM_DOKOV");
            if (FSlozky)
                ZobrazOdkaz("LblSlozka", "ID_SLOZK_DOKOV");
            const Currency zakladNm = QuickCastka(q, "CASTKA_Z_NM_DOKOB");
            const Currency dphNm = QuickCastka(q, "CASTKA_D_NM_DOKOB");
            Label(QStringLiteral("LblMenaNm"))->setText(DomaciMena());
            Label(QStringLiteral("LblZakladNm"))->setText(QuickText(zakladNm));
            Label(QStringLiteral("LblDphNm"))->setText(QuickText(dphNm));
            // The total is the sum of the two amounts just shown, so the three lines agree.
            Label(QStringLiteral("LblCelkemNm"))->setText(QuickText(zakladNm + dphNm));
            // The second set of amounts is filled only for a known currency other than the home
            // one. With CZK at home, a document in EUR fills it, while one in CZK leaves the
            // labels blank as Vyprazdni left them.
            if (MenaDokladu() != DomaciMena() && !MenaDokladu().isEmpty()) {
                const Currency zaklad = QuickCastka(q, "CASTKA_ZAKL_DOKOB");
                const Currency dan = QuickCastka(q, "CASTKA_DPH_DOKOB");
                Label(QStringLiteral("LblMenaOper"))->setText(MenaDokladu());
                Label(QStringLiteral("LblZakladOper"))->setText(QuickText(zaklad));
                Label(QStringLiteral("LblDphOper"))->setText(QuickText(dan));
                Label(QStringLiteral("LblCelkemOper"))->setText(QuickText(zaklad + dan));
            }
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("Refresh"));
        }
    }

private:
    // "DPH" with the document's rate for a row taxed at the reduced ("S")
    // or the basic ("Z") rate.
    QString TextDph(QChar zpusobZdaneni) const
    {
        // Other taxation letters have no rate column, so the caption stays plain "DPH".
        const char* sloupec = zpusobZdaneni == QLatin1Char('S')   ? "SAZ_DPH_SNIZ_DOKLA"
                              : zpusobZdaneni == QLatin1Char('Z') ? "SAZ_DPH_ZAKL_DOKLA"
                                                                  : nullptr;
        const TKWQueryTridaDokla* doklad = Doklad();
        const TField* sazba = sloupec && doklad && doklad->Active() ? doklad->FindField(QLatin1String(sloupec)) : nullptr;
        if (!sazba || sazba->IsNull())
            return QStringLiteral("DPH");
        // The shortest form drops needless zeros: 21.0 gives "DPH (21%)" and 12.5 gives "DPH
        // (12,5%)".
        return QStringLiteral("DPH (") + QLocale(QLocale::Czech).toString(sazba->AsFloat(), 'f', QLocale::FloatingPointShortest)
            + QStringLiteral("%)");
    }

    QLabel* FLblDph = nullptr;
    // Holds the whole panel made by RadekUctu, not a label; its caption is reached through the
    // "popisek" property.
    QWidget* FLblZakladUcty = nullptr;
    QWidget* FLblDphUcty = nullptr;
    bool FSlozky = false;
};

// Cash documents.
class TFrameQuickRadekPokladni : public TFrameQuickRadek {
public:
    // The line named LblNazev carries the caption "Měna" here and is filled from NAZEV_DOKOV.
    explicit TFrameQuickRadekPokladni(QWidget* owner)
        : TFrameQuickRadek(owner, QStringLiteral("OBDOPEPO"), std::make_unique<TKWQueryRadekObsahuPenDokl>())
    {
        setObjectName(QStringLiteral("FrameQuickRadekPokladni"));
        Radek(QStringLiteral("Měna"), "LblNazev");
        Radek(QStringLiteral("Množství"), "LblMnozstvi");
        Radek(QStringLiteral("Částka"), "LblCastka");
        RadekOdkaz(QStringLiteral("Párovaný doklad"), "LblParDo", "ID_PARDO_DOKOB", QStringLiteral("OBDO"));
        Radek(QStringLiteral("Předkontace"), "LblPredkZaklNazev");
        RadekUctu(QStringLiteral("MD/Dal"), QStringLiteral("Zaklad"));
    }

protected:
    // Fills the row's own values; the posting name and the accounts are written by
    // ZobrazPredkontaci, which the base class calls after this method. The quantity is formatted
    // like an amount, with two decimals.
    void NaplnPanel() override
    {
        Vyprazdni();
        TKWQueryRadekObsahu* q = QueRadek();
        if (!q->Active() || q->IsEmpty())
            return;
        Label(QStringLiteral("LblNazev"))->setText(Pole("NAZEV_DOKOV"));
        Label(QStringLiteral("LblMnozstvi"))->setText(QuickText(QuickCastka(q, "MNOZ_DOKOB")));
        Label(QStringLiteral("LblCastka"))->setText(QuickText(QuickCastka(q, "CASTKA_ZAKL_DOKOB")));
        ZobrazOdkaz("LblParDo", "ID_PARDO_DOKOB");
    }
};

// Warehouse documents.
class TFrameQuickRadekSkladni : public TFrameQuickRadek {
public:
    explicit TFrameQuickRadekSkladni(QWidget* owner)
        : TFrameQuickRadek(owner, QStringLiteral("OBDOSK"), std::make_unique<TKWQueryRadekObsahu>())
    {
        setObjectName(QStringLiteral("FrameQuickRadekSkladni"));
        Radek(QStringLiteral("Název"), "LblNazev");
        Radek(QStringLiteral("Množství"), "LblMnozstvi");
        Radek(QStringLiteral("Měna"), "LblMenaNm");
        Radek(QStringLiteral("Jedn. cena"), "LblJednCenaNm");
        Radek(QStringLiteral("Částka"), "LblCastkaNm");
        Radek(QStringLiteral("Měna dokladu"), "LblMenaOper");
        Radek(QStringLiteral("Jedn. cena"), "LblJednCenaOper");
        Radek(QStringLiteral("Částka"), "LblCastkaOper");
        RadekOdkaz(QStringLiteral("Dodací list"), "LblDodaciList", "ID_DOLIS_DOKOV", QString());
        RadekOdkaz(QStringLiteral("Objednávka"), "LblObjednavka", "ID_OBJED_DOKOV", QString());
        RadekOdkaz(QStringLiteral("Předmět"), "LblPredmet", "ID_PREDM_DOKOV", QString());
        Radek(QStringLiteral("Sériové číslo"), "LblSerioveCislo");
        RadekOdkaz(QStringLiteral("Kód produktu"), "LblKodProduktu", "ID_PRODU_DOKOV", QStringLiteral("OBPD"));
        Radek(QStringLiteral("Číslo produktu"), "LblCisloProduktu");
        Radek(QStringLiteral("Výrobce"), "LblVyrobce");
        Radek(QStringLiteral("Předkontace"), "LblPredkZaklNazev");
        RadekUctu(QStringLiteral("MD/Dal"), QStringLiteral("Zaklad"));
        // Items are shown only where they are registered.
        FPredmety = TDbZakl::Current().GlobInfo().PodporaEvidPredm;
        for (const char* jmeno : {"LblPredmet", "LblSerioveCislo"})
            NastavViditelnost(jmeno, FPredmety);
    }

protected:
    // Products, items and prices each have their own condition, so the labels are filled in
    // separate steps. What a condition leaves out stays blank after Vyprazdni.
    void NaplnPanel() override
    {
        Vyprazdni();
        TKWQueryRadekObsahu* q = QueRadek();
        // Can stand before the check, because Pole returns an empty text for a closed query and
        // NaplnProdukt then does nothing.
        NaplnProdukt();
        if (!q->Active() || q->IsEmpty())
            return;
        ZobrazOdkaz("LblDodaciList", "ID_DOLIS_DOKOV");
        ZobrazOdkaz("LblObjednavka", "ID_OBJED_DOKOV");
        if (FPredmety) {
            ZobrazOdkaz("LblPredmet", "ID_PREDM_DOKOV");
            const QString predmet = Pole("ID_PREDM_DOKOV");
            // The serial number is looked up by the item's id, so a row without an item needs no
            // lookup.
            if (!predmet.isEmpty())
                Label(QStringLiteral("LblSerioveCislo"))
                    ->setText(KRadkyDokladu::SerioveCisloPredmetu(TDbZakl::Current().WDbLumravia(), predmet));
        }
        // Prices only for those who may see the profit.
        TKWQueryTridaDokla* doklad = Doklad();
        // Set on each filling, since another document may be attached by then. Without a document
        // query the prices are hidden.
        const bool zisky = doklad && doklad->UkazInfoZisky();
        for (const char* jmeno : {"LblJednCenaNm", "LblCastkaNm", "LblJednCenaOper", "LblCastkaOper"})
            NastavViditelnost(jmeno, zisky);
        // A row without a quantity prices its unit as the whole amount.
        Currency mnozstvi = QuickCastka(q, "MNOZ_DOKOB");
        // Raw values are ten-thousandths, so the quantity is scaled back before dividing: quantity
        // 2.5 is raw 25000 and gives 2.5, and an amount of 100 then has the unit price 40.
        const double delitel = mnozstvi.Raw() == 0 ? 1.0 : mnozstvi.Raw() / 10000.0;
        const auto podil = [delitel](Currency c) { return Currency::FromRaw(qRound64(c.Raw() / delitel)); };
        Label(QStringLiteral("LblNazev"))->setText(Pole("NAZEV_DOKOV"));
        Label(QStringLiteral("LblMnozstvi"))->setText(Pole("MNOZ_DOKOB"));
        const Currency nm = QuickCastka(q, "CASTKA_Z_NM_DOKOB");
        Label(QStringLiteral("LblMenaNm"))->setText(DomaciMena());
        Label(QStringLiteral("LblJednCenaNm"))->setText(QuickText(podil(nm)));
        Label(QStringLiteral("LblCastkaNm"))->setText(QuickText(nm));
        if (MenaDokladu() != DomaciMena() && !MenaDokladu().isEmpty()) {
            const Currency oper = QuickCastka(q, "CASTKA_ZAKL_DOKOB");
            Label(QStringLiteral("LblMenaOper"))->setText(MenaDokladu());
            Label(QStringLiteral("LblJednCenaOper"))->setText(QuickText(podil(oper)));
            Label(QStringLiteral("LblCastkaOper"))->setText(QuickText(oper));
        }
    }

private:
    // The row's product: its code, number and maker.
    void NaplnProdukt()
    {
        const QString produkt = Pole("ID_PRODU_DOKOV");
        if (produkt.isEmpty())
            return;
        // One call supplies all three texts. The link receives the id together with the code,
        // unlike in ZobrazOdkaz, which hands over the id alone.
        const KRadkyDokladu::TKProduktRadku p = KRadkyDokladu::ProduktRadku(TDbZakl::Current().WDbLumravia(), produkt);
        Odkaz(QStringLiteral("LblKodProduktu"))->SetObjekt(produkt, p.Kod);
        Label(QStringLiteral("LblCisloProduktu"))->setText(p.Cislo);
        Label(QStringLiteral("LblVyrobce"))->setText(p.Vyrobce);
    }

    bool FPredmety = false;
};

// Bank statements.
class TFrameQuickRadekBanVyp : public TFrameQuickRadek {
public:
    // Uses its own query class. The payer line's value label is kept, because both its text and
    // its caption depend on the row.
    explicit TFrameQuickRadekBanVyp(QWidget* owner)
        : TFrameQuickRadek(owner, QStringLiteral("OBDOPEBV"), std::make_unique<TKWQueryRadekBanVyp>())
    {
        setObjectName(QStringLiteral("FrameQuickRadekBanVyp"));
        Radek(QStringLiteral("Název"), "LblNazev");
        Radek(QStringLiteral("Příjem / výdej"), "LblPrijemVydej");
        Radek(QStringLiteral("Typ položky"), "LblTypPolozky");
        Radek(QStringLiteral("Variabilní symbol"), "LblVarSymbol");
        FLblPlatce = Radek(QStringLiteral("Plátce"), "LblPlatce");
        Radek(QStringLiteral("Částka"), "LblCastka");
        Radek(QStringLiteral("Částka oper."), "LblCastkaOper");
        Radek(QStringLiteral("Částka NM"), "LblCastkaNm");
        RadekOdkaz(QStringLiteral("Párovaný doklad"), "LblParDo", "ID_PARDO_DOKOB", QStringLiteral("OBDO"));
        Radek(QStringLiteral("Předkontace"), "LblPredkZaklNazev");
        RadekUctu(QStringLiteral("MD/Dal"), QStringLiteral("Zaklad"));
    }

    // Reads the caption, "Plátce" or "Příjemce", whereas the name itself is in the value label.
    QString PopisPlatce() const { return FLblPlatce->property("popisek").value<QLabel*>()->text(); }

protected:
    void NaplnPanel() override
    {
        Vyprazdni();
        TKWQueryRadekObsahu* q = QueRadek();
        const bool otevren = q->Active() && !q->IsEmpty();
        const QString pv = otevren ? Pole("PV_BANOB") : QString();
        // The caption is set before the early return, so it is right for an empty panel too: "P"
        // gives "Plátce", anything else, no row included, gives "Příjemce".
        FLblPlatce->property("popisek").value<QLabel*>()->setText(pv == QLatin1String("P") ? QStringLiteral("Plátce")
                                                                                           : QStringLiteral("Příjemce"));
        if (!otevren)
            return;
        Label(QStringLiteral("LblNazev"))->setText(Pole("NAZEV_DOKOV"));
        Label(QStringLiteral("LblPrijemVydej"))->setText(TextCiselniku(QStringLiteral("PRIJEM_VYDEJ"), pv));
        Label(QStringLiteral("LblTypPolozky"))->setText(TextCiselniku(QStringLiteral("TYP_POLOZKY"), Pole("TYP_POL_DOKOB")));
        Label(QStringLiteral("LblVarSymbol"))->setText(Pole("VARS_PEDOB"));
        const QString subjekt = Pole("ID_SUBJC_PEDOB");
        if (!subjekt.isEmpty()) {
            TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
            const QString parovany = Pole("ID_PARDO_DOKOB");
            // The payroll check needs a paired document; without one the session is not asked.
            const bool mzdovy = !parovany.isEmpty() && TKRadekBanVyp::JeMzdovyDoklad(session, parovany);
            // An empty direction is passed as a null character, since at(0) must not be called on
            // an empty text. The subject argument is simply true, as this branch runs only with a
            // subject.
            const bool skryt = SkrytPlatce(pv.isEmpty() ? QChar() : pv.at(0), !parovany.isEmpty(),
                                           TDbZakl::Current().UserLumra().GetRoleDfltSkupiny(), true, mzdovy);
            FLblPlatce->setText(skryt ? QStringLiteral("<skrytý údaj>") : session.DejNazevObjektu(subjekt));
        }
        const QString mena = MenaDokladu();
        // The three amounts come with three currencies: the quantity column with the document's,
        // the base column with the payment's own MENA_PEDOB, and the NM column with the home
        // currency.
        Label(QStringLiteral("LblCastka"))->setText(QuickText(QuickCastka(q, "MNOZ_DOKOB")) + QLatin1Char(' ') + mena);
        Label(QStringLiteral("LblCastkaOper"))->setText(QuickText(QuickCastka(q, "CASTKA_ZAKL_DOKOB")) + QLatin1Char(' ')
                                                        + Pole("MENA_PEDOB"));
        Label(QStringLiteral("LblCastkaNm"))->setText(QuickText(QuickCastka(q, "CASTKA_Z_NM_DOKOB")) + QLatin1Char(' ')
                                                      + DomaciMena());
        ZobrazOdkaz("LblParDo", "ID_PARDO_DOKOB");
    }

private:
    QLabel* FLblPlatce = nullptr;
};

} // namespace

// The derived class picks the query, and this object owns it from here on. The grid is created
// before the derived constructor adds its lines. NaplnPanel is not called here, because a virtual
// call from a base constructor would not reach the derived class; Vytvor calls it once the object
// is whole.
TFrameQuickRadek::TFrameQuickRadek(QWidget* owner, const QString& kodTridyVieweru,
                                   std::unique_ptr<TKWQueryRadekObsahu> radek)
    : QWidget(owner), FObjekt(std::make_unique<TKDatObjekt>()), FQueRadek(std::move(radek))
{
    const TKDatoveTridy* tridy = DejDatoveTridy();
    // The class may be null when the class list or the code is not available; DejTridu then
    // returns an empty text.
    FTridaVieweru = tridy ? tridy->DejTriduPodleKodu(kodTridyVieweru, false) : nullptr;
    FQueRadek->SetName(QStringLiteral("QueRadekObsahu"));
    FQueRadek->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQueRadek->SetKodTridy(kodTridyVieweru);
    FQueRadek->OnRefrPredkontace = [this](TDataSet*) { ZobrazPredkontaci(); };
    // A short window scrolls the items instead of squeezing them over each other.
    auto* posun = new QScrollArea(this);
    posun->setWidgetResizable(true);
    posun->setFrameShape(QFrame::NoFrame);
    auto* polozky = new QWidget(posun);
    auto* sloupec = new QVBoxLayout(polozky);
    FMriz = new QGridLayout;
    sloupec->addLayout(FMriz);
    // The stretch takes the spare height, so the lines stay together at the top.
    sloupec->addStretch(1);
    posun->setWidget(polozky);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->addWidget(posun);
}

// The query is closed while the base members still exist, as its OnRefrPredkontace handler works
// on this object.
TFrameQuickRadek::~TFrameQuickRadek()
{
    FQueRadek->Close();
}

// Looks for the nearest listed ancestor by cutting two characters at a time: "OBDOSKXX" is not
// listed, "OBDOSK" is, so the result is Skladni. "OBDOPE" falls through to "OBDO" and is general.
// A code that runs out gives Zadny. The code that matched is returned through nalezeny when the
// caller passes it.
TFrameQuickRadek::TDruh TFrameQuickRadek::DejTriduFramu(const QString& kodTridy, QString* nalezeny)
{
    for (QString kod = kodTridy; !kod.isEmpty(); kod.chop(2)) {
        TDruh druh = TDruh::Zadny;
        // "OBDOIN" gives the same kind as its ancestor "OBDO", but listing it makes nalezeny
        // report the closer code.
        if (kod == QLatin1String("OBDO") || kod == QLatin1String("OBDOIN"))
            druh = TDruh::Obecny;
        else if (kod == QLatin1String("OBDOPEPO"))
            druh = TDruh::Pokladni;
        else if (kod == QLatin1String("OBDOPEBV"))
            druh = TDruh::BanVyp;
        else if (kod == QLatin1String("OBDOSK"))
            druh = TDruh::Skladni;
        if (druh != TDruh::Zadny) {
            if (nalezeny)
                *nalezeny = kod;
            return druh;
        }
    }
    if (nalezeny)
        nalezeny->clear();
    return TDruh::Zadny;
}

// Returns null for a class without a panel, so callers have to check. The panel also has a Qt
// parent: the holder must destroy it before the owner goes, or release it to the owner, otherwise
// it would be deleted twice.
std::unique_ptr<TFrameQuickRadek> TFrameQuickRadek::Vytvor(const QString& kodTridy, QWidget* owner)
{
    std::unique_ptr<TFrameQuickRadek> ramec;
    switch (DejTriduFramu(kodTridy)) {
    case TDruh::Obecny: ramec = std::make_unique<TFrameQuickRadekObecny>(owner); break;
    case TDruh::Pokladni: ramec = std::make_unique<TFrameQuickRadekPokladni>(owner); break;
    case TDruh::Skladni: ramec = std::make_unique<TFrameQuickRadekSkladni>(owner); break;
    case TDruh::BanVyp: ramec = std::make_unique<TFrameQuickRadekBanVyp>(owner); break;
    case TDruh::Zadny: return ramec;
    }
    ramec->NaplnPanel();
    return ramec;
}

// "100" becomes "[100]"; without centre accounting or without a centre the text is empty, so no
// bare brackets appear.
QString TFrameQuickRadek::FormatStredisko(const QString& stredisko, bool strediskova)
{
    return strediskova && !stredisko.isEmpty() ? QLatin1Char('[') + stredisko + QLatin1Char(']') : QString();
}

// Hides the other party only when all five conditions hold: an outgoing payment ("V") with a
// paired payroll document and a subject, seen by a user without the role. An incoming payment
// ("P") is shown whatever the rest says.
bool TFrameQuickRadek::SkrytPlatce(QChar prijemVydej, bool maParovany, bool roleDfltSkupiny, bool maSubjekt,
                                   bool mzdovyDoklad)
{
    return prijemVydej == QLatin1Char('V') && maParovany && !roleDfltSkupiny && maSubjekt && mzdovyDoklad;
}

QString TFrameQuickRadek::DejTridu() const
{
    return FTridaVieweru ? FTridaVieweru->KodTridy() : QString();
}

// ZobrazPredkontaci must come after NaplnPanel, because Vyprazdni inside it clears the account
// labels as well.
void TFrameQuickRadek::Obnov()
{
    if (FQueRadek->Active())
        FQueRadek->Refresh();
    NaplnPanel();
    ZobrazPredkontaci();
}

// The open row belongs to the previous document, so its query is closed. An object with the same
// id changes nothing. The row id is kept, and SetIdRadku with that id still reloads, because it
// sees the query closed.
void TFrameQuickRadek::SetObjekt(const TKDatObjekt* objekt)
{
    const QString id = objekt ? objekt->Id() : QString();
    if (id == FObjekt->Id())
        return;
    FQueRadek->Close();
    FObjekt = std::make_unique<TKDatObjekt>();
    if (objekt)
        FObjekt->Assign(objekt);
}

void TFrameQuickRadek::SetIdRadku(const QString& id)
{
    // Repeating the id of an open row costs nothing. If the query was closed meanwhile, the same
    // id goes through and opens it again.
    if (id == FIdRadku && (id.isEmpty() || FQueRadek->Active()))
        return;
    FIdRadku = id;
    FQueRadek->Close();
    // The id is set between Close and Open, so the query opens for the new row. With an empty id
    // or without a document source it stays closed, and the calls below blank the panel.
    FQueRadek->SetIdRadku(id);
    if (!id.isEmpty() && FQueRadek->DsDoklad())
        FQueRadek->Open();
    NaplnPanel();
    ZobrazPredkontaci();
}

TDataSource* TFrameQuickRadek::DejDsDoklad() const
{
    return FQueRadek->DsDoklad();
}

// Lets the source arrive after the row id: a query that was waiting for it is opened now.
void TFrameQuickRadek::SetDsDoklad(TDataSource* ds)
{
    FQueRadek->SetDsDoklad(ds);
    if (!FQueRadek->Active() && !FIdRadku.isEmpty() && ds)
        FQueRadek->Open();
}

QString TFrameQuickRadek::Text(const QString& jmeno) const
{
    const QLabel* l = Label(jmeno);
    return l ? l->text() : QString();
}

// Searches the nested widgets too, so it also finds the labels inside the account panels. Null for
// an unknown name.
QLabel* TFrameQuickRadek::Label(const QString& jmeno) const
{
    return findChild<QLabel*>(jmeno);
}

// Adds one line of caption and value. The caption gets no object name, which is how Vyprazdni
// tells it from a value, and is reachable through the value's "popisek" property. FRadku rises
// with the second widget, so both share one grid row.
QLabel* TFrameQuickRadek::Radek(const QString& popis, const char* jmeno)
{
    auto* lbl = new QLabel(popis, this);
    auto* hodnota = new QLabel(this);
    hodnota->setObjectName(QLatin1String(jmeno));
    hodnota->setProperty("popisek", QVariant::fromValue(lbl));
    FMriz->addWidget(lbl, FRadku, 0);
    FMriz->addWidget(hodnota, FRadku++, 1);
    return hodnota;
}

// Shows or hides a value together with its caption. The name must belong to an existing widget, as
// the result of the search is used unchecked.
void TFrameQuickRadek::NastavViditelnost(const char* jmeno, bool viditelny)
{
    QWidget* hodnota = findChild<QWidget*>(QLatin1String(jmeno));
    hodnota->setVisible(viditelny);
    if (auto* popis = hodnota->property("popisek").value<QLabel*>())
        popis->setVisible(viditelny);
}

TKLabelOdkazNaObjekt* TFrameQuickRadek::Odkaz(const QString& jmeno) const
{
    return findChild<TKLabelOdkazNaObjekt*>(jmeno);
}

// Like Radek, but the value is a link. The click handler keeps the pointer pole and not a copy, so
// callers must pass a string that lasts, such as a literal. The field is read at the click, so the
// link follows the current row.
TKLabelOdkazNaObjekt* TFrameQuickRadek::RadekOdkaz(const QString& popis, const char* jmeno, const char* pole,
                                                   const QString& kodTridy)
{
    auto* lbl = new QLabel(popis, this);
    auto* odkaz = new TKLabelOdkazNaObjekt(this);
    odkaz->setObjectName(QLatin1String(jmeno));
    odkaz->setProperty("popisek", QVariant::fromValue(lbl));
    odkaz->setCursor(Qt::PointingHandCursor);
    // A link of a known class opens a viewer that walks the content list.
    if (!kodTridy.isEmpty())
        odkaz->OnClick = [this, pole, kodTridy](QWidget*) { OtevriObjektRadku(pole, kodTridy); };
    FMriz->addWidget(lbl, FRadku, 0);
    FMriz->addWidget(odkaz, FRadku++, 1);
    return odkaz;
}

// Builds the account line: debit account and centre, a slash, credit account and centre. The names
// are composed from druh, so "Zaklad" gives PnlUctyZaklad, LblUcetMdZaklad, LblStredDalZaklad and
// so on; ZobrazPredkontaci composes the same names to find them.
QWidget* TFrameQuickRadek::RadekUctu(const QString& popis, const QString& druh)
{
    auto* lbl = new QLabel(popis, this);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PnlUcty") + druh);
    panel->setProperty("popisek", QVariant::fromValue(lbl));
    auto* radek = new QHBoxLayout(panel);
    radek->setContentsMargins(0, 0, 0, 0);
    for (const QString& strana : {QStringLiteral("Md"), QStringLiteral("Dal")}) {
        if (strana == QLatin1String("Dal")) {
            // The slash has no text yet; it is written once there is an account to separate.
            auto* lomitko = new QLabel(panel);
            lomitko->setObjectName(QStringLiteral("LblLomitko") + druh);
            radek->addWidget(lomitko);
        }
        auto* ucet = new TKLabelOdkazNaUcet(panel);
        ucet->setObjectName(QStringLiteral("LblUcet") + strana + druh);
        auto* stredisko = new QLabel(panel);
        stredisko->setObjectName(QStringLiteral("LblStred") + strana + druh);
        radek->addWidget(ucet);
        radek->addWidget(stredisko);
    }
    radek->addStretch(1);
    FMriz->addWidget(lbl, FRadku, 0);
    FMriz->addWidget(panel, FRadku++, 1);
    return panel;
}

void TFrameQuickRadek::ZobrazOdkaz(const char* jmeno, const char* pole)
{
    // A panel without this link is passed over, and an empty field empties the link.
    if (TKLabelOdkazNaObjekt* odkaz = Odkaz(QLatin1String(jmeno)))
        odkaz->SetIdObjektu(Pole(pole));
}

// Opens the object whose id the row holds in the given field. An empty id or an object that cannot
// be established ends quietly, while exceptions are reported here and do not reach the click
// handler.
void TFrameQuickRadek::OtevriObjektRadku(const char* pole, const QString& kodTridy)
{
    const QString id = Pole(pole);
    if (id.isEmpty())
        return;
    try {
        TKDatObjekt objekt;
        if (!objekt.Stabilizuj(id, QString(), true))
            return;
        TKZadostOprohlizec zadost;
        zadost.SetObjekt(&objekt);
        zadost.SetKodTridy(kodTridy);
        // The content source and the field name travel with the request, so that the viewer can
        // move on to the objects of the other rows.
        zadost.SetDataSource(FDsObsah);
        zadost.SetNazevPole(QLatin1String(pole));
        TGlobAkce::Current().OtevriProhlizec(zadost, window());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LblOdkazClick"));
    }
}

void TFrameQuickRadek::Vyprazdni()
{
    for (QLabel* l : findChildren<QLabel*>()) {
        // Captions have no object name and must keep their text.
        if (l->objectName().isEmpty())
            continue;
        // Links are emptied through their own setters, so that the target goes along with the
        // text.
        if (auto* ucet = qobject_cast<TKLabelOdkazNaUcet*>(l))
            ucet->SetUcet(QString());
        else if (auto* odkaz = qobject_cast<TKLabelOdkazNaObjekt*>(l))
            odkaz->SetObjekt(QString(), QString());
        else
            l->clear();
    }
}

// Writes the posting name, accounts and centres of the row, or blanks them when no row is open.
// The panels differ in which of these labels they have, so each lookup may come back null and is
// then skipped.
void TFrameQuickRadek::ZobrazPredkontaci()
{
    const bool otevren = FQueRadek->Active() && !FQueRadek->IsEmpty();
    const bool strediskova = TDbZakl::Current().GlobInfo().Strediskova;
    const auto nastav = [this](const char* jmeno, const QString& text) {
        if (QLabel* l = Label(QLatin1String(jmeno)))
            l->setText(text);
    };
    nastav("LblPredkZaklNazev", otevren ? FQueRadek->PredkontaceZakl().Nazev : QString());
    const auto ucty = [&](const QString& druh, const TKTextyPredkontace& p) {
        // The slash appears when at least one side has an account, so an unposted row shows no
        // lone separator.
        if (QLabel* lomitko = findChild<QLabel*>(QStringLiteral("LblLomitko") + druh))
            lomitko->setText(otevren && !(p.UcetMd.isEmpty() && p.UcetDal.isEmpty()) ? QStringLiteral("/") : QString());
        for (const bool md : {true, false}) {
            const QString strana = md ? QStringLiteral("Md") : QStringLiteral("Dal");
            auto* ucet = findChild<TKLabelOdkazNaUcet*>(QStringLiteral("LblUcet") + strana + druh);
            auto* stredisko = findChild<QLabel*>(QStringLiteral("LblStred") + strana + druh);
            // Leaves the helper for this druh only. Panels without a VAT account line end here in
            // the second call below.
            if (!ucet || !stredisko)
                return;
            ucet->SetUcet(otevren ? (md ? p.UcetMd : p.UcetDal) : QString());
            stredisko->setText(otevren ? FormatStredisko(md ? p.StredMd : p.StredDal, strediskova) : QString());
        }
    };
    ucty(QStringLiteral("Zaklad"), FQueRadek->PredkontaceZakl());
    ucty(QStringLiteral("Dph"), FQueRadek->PredkontaceDph());
}

QString TFrameQuickRadek::Pole(const char* jmeno) const
{
    // A closed query, an unknown column and a null all read as an empty text. Trimming makes a
    // value of mere blanks empty too, which the isEmpty checks on ids rely on.
    const TField* pole = FQueRadek->Active() && !FQueRadek->IsEmpty() ? FQueRadek->FindField(QLatin1String(jmeno)) : nullptr;
    return pole && !pole->IsNull() ? pole->AsString().trimmed() : QString();
}

// Null when no source is attached or its dataset is of another class, so callers check before use.
TKWQueryTridaDokla* TFrameQuickRadek::Doklad() const
{
    TDataSource* ds = FQueRadek->DsDoklad();
    return ds ? qobject_cast<TKWQueryTridaDokla*>(ds->DataSet()) : nullptr;
}

// An empty text means that the currency is not known; the panels then leave out the amounts in the
// document's currency.
QString TFrameQuickRadek::MenaDokladu() const
{
    TKWQueryTridaDokla* d = Doklad();
    return d && d->Active() ? d->GetMena() : QString();
}

QString TFrameQuickRadek::DomaciMena() const
{
    return TDbZakl::Current().GlobInfo().OwnCurrency();
}

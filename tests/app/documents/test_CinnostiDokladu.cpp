// The document activities that change all rows at once on the
// demonstration branch: the amounts of a document's or an order's rows by
// a coefficient, an added amount or a new total (paired rows kept, the
// total exact), refused for an issued document and a binding order; a
// delivery note's Intrastat records in two runs, the period first; and a
// negligible balance written off by a pairing row in an internal document.
#include "app/documents/CinnostiDokladu.h"
#include "app/documents/FrmDialogModifCastky.h"
#include "app/documents/FrmZuctZanedbatelny.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KEditCisObj.h"
#include "visual/forms/KModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

class CinnostiRadkuTest : public NovyObjektTest {
protected:
    // A document of the class with two rows of its own (100 + 21 and
    // 50 + 10.50 VAT) and one row paired with another document (30).
    static QString DokladSRadky(const QString& kodTridy)
    {
        const QString id = NovyObjekt(kodTridy, QStringLiteral("Doklad k modifikaci"));
        Pg(QStringLiteral("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, PORADI_DOKOB, MNOZ_DOKOB, JEDN_ZAKL_DOKOB, "
                          "CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB, ID_PARDO_DOKOB) VALUES "
                          "(%1, 1, 2, 50, 100, 21, NULL), (%1, 2, 1, 50, 50, 10.5, NULL), (%1, 3, 1, 30, 30, 0, %1)")
               .arg(id));
        return id;
    }

    static QString Castky(const QString& id)
    {
        return Hodnota("SELECT string_agg(format('%s+%s', CASTKA_ZAKL_DOKOB::numeric(18, 2), "
                       "CASTKA_DPH_DOKOB::numeric(18, 2)), ' ' ORDER BY PORADI_DOKOB) FROM TDOKOB "
                       "WHERE ID_DOKLA_DOKOB = $1",
                       {id.toLongLong()});
    }

    // Runs the activity on the object, the dialog answered with the way and
    // the value (none: cancelled); the messages told.
    QStringList Modifikuj(const QString& id, const char* zpusob, double hodnota)
    {
        TKActCinnostModifCastky akce;
        EXPECT_TRUE(akce.AktObjekt()->Stabilizuj(id));
        runner->OnZobrazeno = [&](QDialog& okno) {
            auto* dialog = dynamic_cast<TFormDialogModifCastky*>(&okno);
            if (!dialog || !zpusob)
                return;
            QRadioButton* volba = *zpusob == 'K' ? dialog->RBKoef()
                                  : *zpusob == 'A' ? dialog->RBAbsolut()
                                                   : dialog->RBcelkem();
            volba->click();
            dialog->EdHodnota()->SetUserValue(hodnota);
        };
        runner->Odpovez(zpusob ? mrOk : mrCancel);
        VymazZpravy();
        akce.ExecuteCinnost();
        runner->OnZobrazeno = nullptr;
        return Zpravy();
    }

    // An invoice of ours with one row of 3 units taxed at the basic rate (a VAT
    // pre-contation of that kind), in the price mode, date of supply (SQL) and
    // basic rate the document holds; FLAGS_DOKOB 0 is a VAT the user typed.
    static QString DokladSDph(const char* rezim, const char* datum, const char* sazba, const char* zaklad,
                              const char* dph, int priznaky = 1, qint64 idPolozky = 0)
    {
        const QString druh = Hodnota("SELECT min(IDI_DPHDR) FROM TDPHDR WHERE ZPUS_ZDAN_DPHDR = 'Z'");
        const QString id = NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Doklad s DPH"));
        Pg(QStringLiteral("UPDATE TDOKLA SET CDPH_DOKLA = '%2', DAT_PLNENI_DOKLA = %3, SAZ_DPH_ZAKL_DOKLA = %4 "
                          "WHERE ID_DOKLA = %1; "
                          "WITH p AS (INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU, NAZEV_DOKPU) "
                          "VALUES (%1, 'D', %5, 'DPH') RETURNING ID_DOKPU) "
                          "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, PORADI_DOKOB, MNOZ_DOKOB, CASTKA_ZAKL_DOKOB, "
                          "CASTKA_DPH_DOKOB, ID_DOKPU_D_DOKOB, FLAGS_DOKOB, ID_DOKOV_DOKOB) "
                          "SELECT %1, 1, 3, %6, %7, ID_DOKPU, %8, %9 FROM p")
               .arg(id, QLatin1String(rezim), QLatin1String(datum), QLatin1String(sazba), druh,
                    QLatin1String(zaklad), QLatin1String(dph))
               .arg(priznaky)
               .arg(idPolozky ? QString::number(idPolozky) : QStringLiteral("NULL")));
        return id;
    }

    // Base+VAT of each row, as the server keeps them (to ten-thousandths).
    static QString PresneCastky(const QString& id)
    {
        return Hodnota("SELECT string_agg(format('%s+%s', trim_scale(CASTKA_ZAKL_DOKOB), trim_scale(CASTKA_DPH_DOKOB)), "
                       "' ' ORDER BY PORADI_DOKOB) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1",
                       {id.toLongLong()});
    }
};

TEST_F(CinnostiRadkuTest, TheActivityIsForDocumentsAndOrdersButNotAdvancesNorMoneyDocuments)
{
    TKActCinnostModifCastky akce;
    const struct {
        const char* Trida;
        bool Pro;
    } pripady[] = {{"OBDODDPR", true}, {"OBDODLVY", true}, {"OBDOIN", true}, {"OBDMSMBZ", true},
                   {"OBDMSMBD", true}, {"OBDMSMBV", true}, {"OBDOZLPR", false}, {"OBDOPEPO", false},
                   {"OBDOPEBV", false}, {"OBDMSMSM", false}, {"OBSUOR", false}};
    for (const auto& p : pripady)
        EXPECT_EQ(akce.JeProTridu(QLatin1String(p.Trida), false), p.Pro) << p.Trida;
}

// Each way on a fresh document: the paired row keeps its 30, the others
// change, and the document's total is what was asked.
TEST_F(CinnostiRadkuTest, EachWayGivesTheTotalAskedAndKeepsThePairedRow)
{
    const struct {
        const char* Zpusob;
        double Hodnota;
        const char* Castky;
        const char* Celkem;
    } pripady[] = {
        {"K", 1.1, "110.00+23.10 55.00+11.55 30.00+0.00", "229.65"},
        {"A", 10, "105.51+22.16 52.75+11.08 30.00+0.00", "221.50"},
        // Rounded row by row it would be 199.99: the cent goes to the largest row.
        {"C", 200, "93.67+19.67 46.83+9.83 30.00+0.00", "200.00"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Zpusob);
        const QString id = DokladSRadky(QStringLiteral("OBDODDPR"));
        EXPECT_EQ(Modifikuj(id, p.Zpusob, p.Hodnota), QStringList{QStringLiteral("OK - přepočet proveden")});
        EXPECT_EQ(Castky(id), QLatin1String(p.Castky));
        EXPECT_EQ(Hodnota("SELECT CAST_CELK_DOKLA::numeric(18, 2) FROM TDOKLA WHERE ID_DOKLA = $1", {id.toLongLong()}),
                  QLatin1String(p.Celkem));
    }
    const QString id = DokladSRadky(QStringLiteral("OBDODDPR"));
    EXPECT_TRUE(Modifikuj(id, nullptr, 0).isEmpty());
    EXPECT_EQ(Castky(id), QStringLiteral("100.00+21.00 50.00+10.50 30.00+0.00"));
}

// A row priced without VAT at the basic rate takes its VAT from its new
// base: scaled as it stood, 2.10 × 3 would be 6.30, a cent off 21 % of 30.03.
TEST_F(CinnostiRadkuTest, TheVatOfARowFollowsItsNewBaseAtItsRate)
{
    const QString sazba = Hodnota("SELECT Dej_Sazbu_DPH(current_date, 'Z')::numeric(5, 2)");
    const QString druh = Hodnota("SELECT min(IDI_DPHDR) FROM TDPHDR WHERE ZPUS_ZDAN_DPHDR = 'Z'");
    ASSERT_EQ(sazba, QStringLiteral("21.00"));
    ASSERT_FALSE(druh.isEmpty());
    const QString id = NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Doklad s DPH"));
    Pg(QStringLiteral("UPDATE TDOKLA SET CDPH_DOKLA = 'B', DAT_PLNENI_DOKLA = localtimestamp WHERE ID_DOKLA = %1; "
                      "WITH p AS (INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU, NAZEV_DOKPU) "
                      "VALUES (%1, 'D', %2, 'DPH') RETURNING ID_DOKPU) "
                      "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, PORADI_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB, "
                      "ID_DOKPU_D_DOKOB) SELECT %1, 1, 10.01, 2.10, ID_DOKPU FROM p")
           .arg(id, druh));
    EXPECT_EQ(Modifikuj(id, "K", 3), QStringList{QStringLiteral("OK - přepočet proveden")});
    EXPECT_EQ(Castky(id), QStringLiteral("30.03+6.31"));
}

// An issued document is refused before the dialog and by the server; a
// total of zero cannot be spread, and the rows stay as they were.
TEST_F(CinnostiRadkuTest, AnIssuedDocumentAndAZeroTotalChangeNothing)
{
    const QString id = DokladSRadky(QStringLiteral("OBDODDPR"));
    const QString puvodne = Castky(id);
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(id));
    const int spusteno = int(runner->Spustena().size());
    EXPECT_EQ(Modifikuj(id, "K", 2), QStringList{QStringLiteral("Doklad je vystaven, nelze modifikovat")});
    EXPECT_EQ(runner->Spustena().size(), spusteno);
    EXPECT_THROW(Session().ProvedSQL(QStringLiteral("CALL Modifikuj_Castky_Dokladu(%1, 2, 'K')").arg(id)),
                 std::exception);
    TKActCinnostModifCastky akce;
    ASSERT_TRUE(akce.AktObjekt()->Stabilizuj(id));
    EXPECT_FALSE(akce.GetEnabledPrava());

    const QString nulovy = NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Doklad bez částek"));
    Pg(QStringLiteral("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB) VALUES (%1, 0, 0)")
           .arg(nulovy));
    const QStringList zpravy = Modifikuj(nulovy, "C", 500);
    EXPECT_TRUE(zpravy.join(u'\n').contains(QStringLiteral("Součet řádků je nulový"))) << zpravy.join(u'\n').toStdString();
    EXPECT_EQ(Castky(nulovy), QStringLiteral("0.00+0.00"));
    EXPECT_EQ(Castky(id), puvodne);
}

// An order's item prices follow the coefficient; once binding, it is refused.
TEST_F(CinnostiRadkuTest, AnOrdersPricesChangeUntilItIsBinding)
{
    const QString id = NovyObjekt(QStringLiteral("OBDMSMBZ"), QStringLiteral("Objednávka k modifikaci"));
    Pg(QStringLiteral("INSERT INTO TSMLOU (ID_SMLOU) VALUES (%1) ON CONFLICT DO NOTHING; "
                      "INSERT INTO TDOKOV (ID_OBJED_DOKOV, NAZEV_DOKOV, MNOZ_DL_DOKOV, CENA_OBJED_DOKOV) VALUES "
                      "(%1, 'šroub', 4, 2.5), (%1, 'matice', 10, 0.8)")
           .arg(id));
    const auto ceny = [&] {
        return Hodnota("SELECT string_agg(CENA_OBJED_DOKOV::numeric(18, 2)::text, ' ' ORDER BY NAZEV_DOKOV) "
                       "FROM TDOKOV WHERE ID_OBJED_DOKOV = $1",
                       {id.toLongLong()});
    };
    EXPECT_EQ(Modifikuj(id, "K", 2), QStringList{QStringLiteral("OK - přepočet proveden")});
    EXPECT_EQ(ceny(), QStringLiteral("1.60 5.00"));
    Pg(QStringLiteral("UPDATE TSMLOU SET START_SMLOU = localtimestamp WHERE ID_SMLOU = %1").arg(id));
    EXPECT_TRUE(Modifikuj(id, "K", 2).join(u'\n').contains(QStringLiteral("Objednávka je závazná, nelze modifikovat")));
    EXPECT_EQ(ceny(), QStringLiteral("1.60 5.00"));
}

// Scaled amounts take their VAT anew as the row editor would: from the base
// to ten-thousandths without VAT, contained in the total with VAT by the
// law of the date of supply, at the document's own rate; a typed VAT scales.
TEST_F(CinnostiRadkuTest, AModifiedRowsVatFollowsTheOneRuleOfItsDocument)
{
    const struct {
        const char* Pripad;
        const char* Rezim;
        const char* Datum;
        const char* Sazba;
        const char* Zaklad;
        const char* Dph;
        int Priznaky;
        double Koeficient;
        const char* Castky;
    } pripady[] = {
        // 30.03 × 21 % = 6.3063; rounded to hundredths away from zero it was 6.31.
        {"bez DPH", "B", "localtimestamp", "21", "10.01", "2.10", 1, 3, "30.03+6.3063"},
        // 242 × round(21 / 121, 4) = 242 × 0.1736 = 42.0112.
        {"s DPH do března 2019", "V", "timestamp '2019-03-01'", "21", "100", "21", 1, 2, "199.99+42.01"},
        // 242 × 21 / 121 = 42 exactly.
        {"s DPH od dubna 2019", "V", "localtimestamp", "21", "100", "21", 1, 2, "200+42"},
        // The document's rate holds, not today's 21 %.
        {"sazba dokladu", "B", "localtimestamp", "15", "100", "21", 1, 1, "100+15"},
        {"zadaná DPH", "B", "localtimestamp", "21", "10.01", "2.10", 0, 3, "30.03+6.3"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Pripad);
        const QString id = DokladSDph(p.Rezim, p.Datum, p.Sazba, p.Zaklad, p.Dph, p.Priznaky);
        EXPECT_EQ(Modifikuj(id, "K", p.Koeficient), QStringList{QStringLiteral("OK - přepočet proveden")});
        EXPECT_EQ(PresneCastky(id), QLatin1String(p.Castky));
    }
    // Three rows of 121 with VAT spread to 100 are 33.33 each, 99.99: the cent
    // left goes into the largest (the first) row's total, and its VAT
    // follows: 33.34 × 21 / 121 = 5.79, the others keep 5.78.
    const QString id = DokladSDph("V", "localtimestamp", "21", "100", "21");
    Pg(QStringLiteral("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, PORADI_DOKOB, MNOZ_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB, "
                      "ID_DOKPU_D_DOKOB) SELECT %1, g, 3, 100, 21, ID_DOKPU_D_DOKOB FROM TDOKOB, generate_series(2, 3) g "
                      "WHERE ID_DOKLA_DOKOB = %1")
           .arg(id));
    EXPECT_EQ(Modifikuj(id, "C", 100), QStringList{QStringLiteral("OK - přepočet proveden")});
    EXPECT_EQ(Hodnota("SELECT trim_scale(sum(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB)) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1",
                      {id.toLongLong()}),
              QStringLiteral("100"));
    EXPECT_EQ(PresneCastky(id), QStringLiteral("27.55+5.79 27.55+5.78 27.55+5.78"));
}

// The product rows of an invoice or a delivery note take the product's
// price-list price (80.33 without VAT) after the user's Yes; a product
// without a price and a paired row stay; an issued invoice is refused.
TEST_F(CinnostiRadkuTest, PriceListPricesComeIntoTheProductRowsOfAnInvoiceOrANote)
{
    const QString sCenou = NovyObjekt(QStringLiteral("OBPDSK"), QStringLiteral("Ventil s cenou"));
    const QString bezCeny = NovyObjekt(QStringLiteral("OBPDSK"), QStringLiteral("Ventil bez ceny"));
    Pg(QStringLiteral("INSERT INTO TPRODU (ID_PRODU) VALUES (%1), (%2) ON CONFLICT DO NOTHING; "
                      "WITH o AS (INSERT INTO TCNPOB (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) "
                      "VALUES (GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK')::bigint, %1) RETURNING ID_CNPOB) "
                      "INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC) "
                      "SELECT ID_CNPOB, localtimestamp - interval '1 day', 80.33 FROM o")
           .arg(sCenou, bezCeny));
    ASSERT_EQ(Hodnota("SELECT trim_scale(Cen_Dej_Prod_Cenu(NULL, $1))", {sCenou.toLongLong()}), QStringLiteral("80.33"));
    const auto polozka = [](const QString& produkt) {
        return Hodnota("INSERT INTO TDOKOV (ID_PRODU_DOKOV, NAZEV_DOKOV, MNOZ_DL_DOKOV, CENA_OBJED_DOKOV) "
                       "VALUES ($1, 'ventil', 3, 10) RETURNING ID_DOKOV",
                       {produkt.toLongLong()})
            .toLongLong();
    };
    const auto prepis = [&](TKActCinnostResetCenyCenik& akce, const QString& id) {
        EXPECT_TRUE(akce.AktObjekt()->Stabilizuj(id));
        dialog->Odpovedi = {mrYes};
        VymazZpravy();
        akce.ExecuteCinnost();
        return dialog->DruhyATexty();
    };
    TKActCinnostResetCenyCenik akce;
    for (const char* trida : {"OBDODDPR", "OBDODDNA", "OBDODLVY", "OBDODLPR"})
        EXPECT_TRUE(akce.JeProTridu(QLatin1String(trida), false)) << trida;
    for (const char* trida : {"OBDOIN", "OBDOPEPO", "OBDOZLVY", "OBDMSMBZ"})
        EXPECT_FALSE(akce.JeProTridu(QLatin1String(trida), false)) << trida;

    const QString hotovo = QStringLiteral("2:Byl proveden přepis cen v dokladu \r\n\r\nPřepsaných řádků: 1\r\n"
                                          "Řádků bez ceníkové ceny: 1");
    // Without VAT: 3 × 80.33 = 240.99 and 21 % of it, 50.6079. With VAT the
    // unit holds 80.33 + 16.8693: 3 × 97.1993 = 291.5979, of which 50.61 VAT.
    for (const auto& [rezim, castky] : {std::pair{"B", "240.99+50.6079"}, std::pair{"V", "240.9879+50.61"}}) {
        SCOPED_TRACE(rezim);
        const QString id = DokladSDph(rezim, "localtimestamp", "21", "150", "31.50", 1, polozka(sCenou));
        Pg(QStringLiteral("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, PORADI_DOKOB, MNOZ_DOKOB, CASTKA_ZAKL_DOKOB, "
                          "CASTKA_DPH_DOKOB, ID_DOKOV_DOKOB, ID_PARDO_DOKOB) VALUES (%1, 2, 1, 10, 2.10, %2, NULL), "
                          "(%1, 3, 1, 30, 0, %3, %1)")
               .arg(id)
               .arg(polozka(bezCeny))
               .arg(polozka(sCenou)));
        const QStringList zpravy = prepis(akce, id);
        ASSERT_EQ(zpravy.size(), 2) << zpravy.join(u'\n').toStdString();
        EXPECT_TRUE(zpravy[0].startsWith(QStringLiteral("3:Nastavení ceníkových cen v ")));
        EXPECT_TRUE(zpravy[0].endsWith(QStringLiteral("\"Doklad s DPH\" - pro \"rozpracované\" řádky\r\n"
                                                      "Opravdu tuto činnost provést?")))
            << zpravy[0].toStdString();
        EXPECT_EQ(zpravy[1], hotovo);
        EXPECT_EQ(PresneCastky(id), QStringLiteral("%1 10+2.1 30+0").arg(QLatin1String(castky)));
        EXPECT_EQ(Hodnota("SELECT trim_scale(CAST_CELK_DOKLA) FROM TDOKLA WHERE ID_DOKLA = $1", {id.toLongLong()}),
                  Hodnota("SELECT trim_scale(sum(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB)) FROM TDOKOB "
                          "WHERE ID_DOKLA_DOKOB = $1",
                          {id.toLongLong()}));

        Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(id));
        const QString vystaveny = PresneCastky(id);
        EXPECT_EQ(prepis(akce, id), QStringList{QStringLiteral("1:Doklad je vystaven, nelze modifikovat")});
        EXPECT_THROW(Session().ProvedSQL(QStringLiteral("CALL Nastav_Cenik_Ceny_Dokob(%1, false, NULL)").arg(id)),
                     std::exception);
        EXPECT_EQ(PresneCastky(id), vystaveny);
    }

    const QString dolis = NovyObjekt(QStringLiteral("OBDODLVY"), QStringLiteral("Dodací list ventilů"));
    Pg(QStringLiteral("UPDATE TDOKOV SET ID_DOLIS_DOKOV = %1 WHERE ID_DOKOV IN (%2, %3)")
           .arg(dolis)
           .arg(polozka(sCenou))
           .arg(polozka(bezCeny)));
    EXPECT_EQ(prepis(akce, dolis).value(1), hotovo);
    EXPECT_EQ(Hodnota("SELECT string_agg(trim_scale(CENA_OBJED_DOKOV)::text, ' ' ORDER BY ID_DOKOV) FROM TDOKOV "
                      "WHERE ID_DOLIS_DOKOV = $1",
                      {dolis.toLongLong()}),
              QStringLiteral("80.33 10"));
}

// The object choice answered with one period, as the framework's dialog would.
class TVolbaObdobi : public IKDialogObjekt {
public:
    TVolbaObdobi(QString obdobi, QString& filtr) : FObdobi(std::move(obdobi)), FFiltr(filtr) {}
    void SetCaption(const QString&) override {}
    void SetStyl(quint8) override {}
    void NastavTridu(const QString&) override {}
    void SetFiltr(const TKFilter& filtr) override { FFiltr = filtr.Vyraz(); }
    void SetVybranyObjekt(const TKDatObjekt&) override {}
    int Spust() override { return 1; }
    void DejVybranyObjekt(TKDatObjekt& objekt) override { objekt.SetId(FObdobi); }

private:
    QString FObdobi;
    QString& FFiltr;
};

// The first run puts the note into the chosen open period and makes no
// records; the second asks and makes one per item; a closed period
// refuses; without the note's query nothing can be done.
TEST_F(CinnostiRadkuTest, IntrastatRecordsComeInTwoRunsThePeriodFirst)
{
    const QString dolis = NovyObjekt(QStringLiteral("OBDODLVY"), QStringLiteral("Dodací list do EU"));
    Pg(QStringLiteral("INSERT INTO TDOKOV (ID_DOLIS_DOKOV, NAZEV_DOKOV, MNOZ_DL_DOKOV, CENA_OBJED_DOKOV) VALUES "
                      "(%1, 'čep', 3, 100), (%1, 'pouzdro', 1, 40)")
           .arg(dolis));
    const QString obdobi = NovyObjekt(QStringLiteral("OBSLDK"), QStringLiteral("Intrastat leden"));
    Pg(QStringLiteral("INSERT INTO TSLDOK (ID_SLDOK, IST_SLDOK) VALUES (%1, true) "
                      "ON CONFLICT (ID_SLDOK) DO UPDATE SET IST_SLDOK = true")
           .arg(obdobi));
    const auto zaznamu = [&] {
        return Hodnota("SELECT count(*) FROM TDOKOR JOIN TDOKOV ON ID_DOKOV = ID_DOKOR WHERE ID_DOLIS_DOKOV = $1",
                       {dolis.toLongLong()})
            .toInt();
    };
    QString filtr;
    TRegistryShellu::Current().VytvorDialogObjekt = [&](QWidget*) {
        return std::make_unique<TVolbaObdobi>(obdobi, filtr);
    };

    TKActCinnostIntrastatReset akce;
    ASSERT_TRUE(akce.AktObjekt()->Stabilizuj(dolis));
    VymazZpravy();
    EXPECT_FALSE(akce.ExecuteCinnost());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Není odkaz na datový zdroj - nelze pokračovat")});

    TKWQueryTridaDokla list;
    list.SetConnection(&Session());
    list.SetKodTridy(QStringLiteral("OBDODLVY"));
    list.SetCommandText(QStringLiteral("SELECT USER * from TOBJCT, TDOKLA where ID_OBJCT = :PAR_ID and ID_DOKLA = :PAR_ID"));
    list.SetIdObjektu(dolis);
    list.Open();
    akce.ZmenaStavuObjektu(&list);
    VymazZpravy();
    EXPECT_TRUE(akce.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("OK - zařazení do období provedeno.")});
    EXPECT_EQ(filtr, QStringLiteral("IST_SLDOK and not IST_UZAVREN_SLDOK"));
    EXPECT_EQ(zaznamu(), 0);

    dialog->Odpovedi = {mrNo, mrYes};
    EXPECT_FALSE(akce.ExecuteCinnost());
    EXPECT_EQ(zaznamu(), 0);
    VymazZpravy();
    EXPECT_TRUE(akce.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(zaznamu(), 2);
    EXPECT_EQ(Zpravy().value(Zpravy().size() - 1), QStringLiteral("Řádky pro výkaz Intrastat zresetovány"));

    Pg(QStringLiteral("UPDATE TSLDOK SET IST_UZAVREN_SLDOK = true WHERE ID_SLDOK = %1").arg(obdobi));
    VymazZpravy();
    EXPECT_FALSE(akce.ExecuteCinnost());
    EXPECT_EQ(Zpravy(),
              QStringList{QStringLiteral("Období, do kterého DL spadá, je uzavřeno.\r\nNelze provést reset položek")});
    EXPECT_THROW(Session().ProvedSQL(QStringLiteral("CALL Nacti_Data_Intrastat_Dolis(%1)").arg(dolis)), std::exception);
}

} // namespace

namespace {

class ZuctZanedbatelnyTest : public NovyObjektTest {
protected:
    // An issued received invoice with its pairing side, accounts and balance.
    static QString Faktura(const char* strana, const char* zustatek, const char* pocatek = "100")
    {
        const QString id = NovyObjekt(QStringLiteral("OBDODDNA"), QStringLiteral("Faktura se zbytkem"));
        Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true, STRANA_PAROV_DOKLA = '%2', UCET_MD_DOKLA = '311', "
                          "UCET_DAL_DOKLA = '321' WHERE ID_DOKLA = %1; INSERT INTO TPARDO (ID_PARDO) VALUES (%1) "
                          "ON CONFLICT DO NOTHING; UPDATE TPARDO SET CASTKA_AKT_PARDO = %3, CASTKA_POC_PARDO = %4, "
                          "VYROVNAN_PARDO = false WHERE ID_PARDO = %1")
               .arg(id, QLatin1String(strana), QLatin1String(zustatek), QLatin1String(pocatek)));
        return id;
    }

    static QString Radky(const QString& idDokla)
    {
        return Hodnota("SELECT string_agg(format('%s %s %s %s', b.TYP_POL_DOKOB, b.ID_PARDO_DOKOB, "
                       "b.CASTKA_ZAKL_DOKOB::numeric(18, 2), v.NAZEV_DOKOV), '|') FROM TDOKOB b "
                       "LEFT JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB WHERE b.ID_DOKLA_DOKOB = $1",
                       {idDokla.toLongLong()});
    }
};

// The side fixes the account opposite the pairing one and the amount's sign.
TEST_F(ZuctZanedbatelnyTest, TheSideFixesOneAccountAndTheAmount)
{
    const struct {
        const char* Strana;
        const char* Zustatek;
        const char* Castka;
        bool MdPevny;
        const char* Pevny;
    } pripady[] = {{"D", "-0.40", "0,40", true, "321"}, {"M", "0.35", "0,35", false, "311"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Strana);
        TFormZuctZanedbatelny dialog;
        dialog.SetDoklad(Faktura(p.Strana, p.Zustatek));
        EXPECT_EQ(dialog.LblCastka()->text(), QLatin1String(p.Castka));
        TKEdit* pevny = p.MdPevny ? dialog.EdUcetMd() : dialog.EdUcetDal();
        TKEdit* volny = p.MdPevny ? dialog.EdUcetDal() : dialog.EdUcetMd();
        EXPECT_EQ(pevny->text(), QLatin1String(p.Pevny));
        EXPECT_TRUE(pevny->ReadOnly());
        EXPECT_FALSE(volny->ReadOnly());
        EXPECT_FALSE(dialog.BtnOK()->isEnabled());
        volny->setText(QStringLiteral("548"));
        EXPECT_FALSE(dialog.BtnOK()->isEnabled());
        dialog.EdText()->setText(QStringLiteral("Odpis haléřů"));
        EXPECT_TRUE(dialog.BtnOK()->isEnabled());
    }
    VymazZpravy();
    TFormZuctZanedbatelny bezStrany;
    bezStrany.SetDoklad(Faktura("X", "1"));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Není zadaná strana párování")});
    bezStrany.EdText()->setText(QStringLiteral("Odpis"));
    bezStrany.EdUcetMd()->setText(QStringLiteral("548"));
    bezStrany.EdUcetDal()->setText(QStringLiteral("321"));
    EXPECT_FALSE(bezStrany.BtnOK()->isEnabled());
}

// Into an existing internal document: one pairing row of the balance; with
// no document chosen nothing is written.
TEST_F(ZuctZanedbatelnyTest, AnExistingDocumentGetsOnePairingRowAndNoneWithoutIt)
{
    const QString faktura = Faktura("D", "-0.40");
    const QString interni = NovyObjekt(QStringLiteral("OBDOIN"), QStringLiteral("Odpisy zůstatků"));
    TFormZuctZanedbatelny dialog;
    dialog.SetDoklad(faktura);
    dialog.RbExistujici()->setChecked(true);
    EXPECT_FALSE(dialog.CmbSablona()->isVisibleTo(&dialog));
    dialog.EdText()->setText(QStringLiteral("Odpis haléřů"));
    dialog.EdUcetDal()->setText(QStringLiteral("548"));
    EXPECT_FALSE(dialog.Proved());
    EXPECT_EQ(Radky(interni), QString());

    dialog.EdCilovy()->SetIdObjektu(interni);
    EXPECT_TRUE(dialog.Proved()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Radky(interni), QStringLiteral("P %1 0.40 Odpis haléřů").arg(faktura));
}

// A new document from its viewer: cancelled, no row is made anywhere.
TEST_F(ZuctZanedbatelnyTest, ANewDocumentCancelledInItsViewerAddsNoRow)
{
    const QString faktura = Faktura("M", "0.35");
    const QString pred = Hodnota("SELECT count(*) FROM TDOKOB WHERE ID_PARDO_DOKOB = $1", {faktura.toLongLong()});
    TFormZuctZanedbatelny dialog;
    dialog.SetDoklad(faktura);
    dialog.EdText()->setText(QStringLiteral("Odpis"));
    dialog.EdUcetMd()->setText(QStringLiteral("548"));
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(dialog.Proved());
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0) << "the new document's viewer was not shown";
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOB WHERE ID_PARDO_DOKOB = $1", {faktura.toLongLong()}), pred);
}

// The texts, the accounts, the centres and the choices come back next time.
TEST_F(ZuctZanedbatelnyTest, TheChoicesAreTheUsersBetweenUses)
{
    const QString interni = NovyObjekt(QStringLiteral("OBDOIN"), QStringLiteral("Odpisy zůstatků"));
    {
        TFormZuctZanedbatelny dialog;
        dialog.Loaded();
        dialog.SetDoklad(Faktura("M", "0.35"));
        dialog.RbExistujici()->setChecked(true);
        dialog.EdCilovy()->SetIdObjektu(interni);
        dialog.ChkOtevrit()->setChecked(true);
        dialog.EdText()->setText(QStringLiteral("Odpis"));
        dialog.EdUcetMd()->setText(QStringLiteral("548"));
        dialog.EdStredMd()->setText(QStringLiteral("S1"));
        dialog.UlozFormProperty();
        dialog.SaveIniToField();
    }
    TFormZuctZanedbatelny znovu;
    znovu.Loaded();
    EXPECT_TRUE(znovu.RbExistujici()->isChecked());
    EXPECT_EQ(znovu.EdCilovy()->IdObjektu(), interni);
    EXPECT_TRUE(znovu.ChkOtevrit()->isChecked());
    EXPECT_EQ(znovu.EdText()->text(), QStringLiteral("Odpis"));
    EXPECT_EQ(znovu.EdUcetMd()->text(), QStringLiteral("548"));
    EXPECT_EQ(znovu.EdStredMd()->text(), QStringLiteral("S1"));
}

// Over a document query the activity follows the balance's tenth.
TEST_F(ZuctZanedbatelnyTest, TheActivityIsAllowedBelowATenthOfTheInitialAmount)
{
    TKActCinnostZuctZanedbatelny akce;
    const struct {
        const char* Zustatek;
        bool Povoleno;
    } pripady[] = {{"9.99", true}, {"10", false}, {"-9.99", true}, {"0", true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Zustatek);
        const QString id = Faktura("D", p.Zustatek);
        TKWQueryTridaDokla faktura;
        faktura.SetConnection(&Session());
        faktura.SetKodTridy(QStringLiteral("OBDODDNA"));
        faktura.SetCommandText(QStringLiteral("SELECT USER * from TOBJCT, TDOKLA, TPARDO where ID_OBJCT = :PAR_ID and "
                                              "ID_DOKLA = :PAR_ID and ID_PARDO = :PAR_ID"));
        faktura.SetIdObjektu(id);
        faktura.Open();
        ASSERT_TRUE(akce.AktObjekt()->Stabilizuj(id));
        akce.ZmenaStavuObjektu(&faktura);
        EXPECT_EQ(akce.Povoleno(), p.Povoleno);
    }
}

} // namespace

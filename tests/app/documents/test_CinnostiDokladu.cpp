// The document activities that change all rows at once on the
// demonstration branch: the amounts of a document's or an order's rows by
// a coefficient, an added amount or a new total (paired rows kept, the
// total exact), refused for an issued document and a binding order; and a
// delivery note's Intrastat records in two runs, the period first.
#include "app/documents/CinnostiDokladu.h"
#include "app/documents/FrmDialogModifCastky.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "visual/controls/KEdit.h"
#include "visual/forms/KModalRunner.h"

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

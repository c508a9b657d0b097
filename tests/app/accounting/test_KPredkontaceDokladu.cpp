// A document's pre-contations on the demonstration branch: what a new one
// starts with, what a VAT kind and a correspondence put into it, the
// question before changing one that several rows use, the clearing centre
// refused on a profit-and-loss account, a posted document left as it is,
// and the list with the sums of the attached rows.
#include "app/accounting/model/KDruhyDph.h"
#include "app/accounting/model/KPredkontaceDokladu.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

namespace {

class PredkontaceDokladuTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        doklad = Hodnota("SELECT min(ID_DOKLA) FROM TDOKLA JOIN TOBJCT ON ID_OBJCT = ID_DOKLA "
                         "WHERE TRIDA_OBJCT = 'OBDODDPR'");
        // The demo posts this invoice: its entries go with its pre-contations.
        Pg(QStringLiteral("DELETE FROM TUDENI USING TDOKPU WHERE ID_DOKPU = ID_DOKPU_UDENI AND ID_DOKLA_DOKPU = %1; "
                          "DELETE FROM TDOKPU WHERE ID_DOKLA_DOKPU = %1; UPDATE TDOKLA SET UCET_MD_DOKLA = '311-001', "
                          "UCET_DAL_DOKLA = NULL, ZAUCTOVAN_DOKLA = false WHERE ID_DOKLA = %1; "
                          "UPDATE TOBJCT SET IDI_UCOBD_OBJCT = 2026 WHERE ID_OBJCT = %1")
               .arg(doklad));
        druhy.Nacti(Session());
    }
    TKPredkontaceDokladu Pripojene()
    {
        TKPredkontaceDokladu p(Session());
        p.Pripojit(doklad.toLongLong());
        return p;
    }
    // Rows of the document attached to the pre-contation as base.
    void PripojRadky(qint64 id, int pocet)
    {
        for (int i = 0; i < pocet; ++i)
            Pg(QStringLiteral("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKPU_Z_DOKOB, CASTKA_ZAKL_DOKOB) VALUES (%1, %2, 100)")
                   .arg(doklad)
                   .arg(id));
    }
    TKBaseUser& Uzivatel() { return *Session().UserLumra(); }

    QString doklad;
    TKDruhyDph druhy;
};

TEST_F(PredkontaceDokladuTest, ANewPreContationStartsWithTheDocumentsFixedAccounts)
{
    const TKPredkontaceDokladu p = Pripojene();
    EXPECT_TRUE(p.Doklad().MdPevny());
    EXPECT_FALSE(p.Doklad().DalPevny());
    const TKPredkontace nova = p.Nova(QStringLiteral("Z"), QStringLiteral("Prodej"));
    EXPECT_EQ(nova.UcetMd, QStringLiteral("311-001"));
    EXPECT_EQ(nova.UcetDal, QString());
    // A bank statement fixes nothing.
    TKDokladPredkontaci vypis = p.Doklad();
    vypis.Trida = QStringLiteral("OBDOPEBV");
    EXPECT_FALSE(vypis.MdPevny());
}

TEST_F(PredkontaceDokladuTest, AVatKindAndACorrespondenceNeverOverwriteAFixedAccount)
{
    const TKPredkontaceDokladu p = Pripojene();
    struct TPripad {
        int Druh;
        const char* Md;
        const char* Dal;
    };
    // 1: VAT account on the credit side; 7: on the debit side, which the
    // document fixes; 10: both accounts, the fixed debit put back.
    for (const TPripad& c : {TPripad{1, "311-001", "343-021"}, TPripad{7, "311-001", ""},
                             TPripad{10, "311-001", "343-021"}}) {
        TKPredkontace dph = p.Nova(QStringLiteral("D"), QString());
        p.ZvolDruhDph(dph, *druhy.Najdi(c.Druh));
        EXPECT_EQ(dph.UcetMd, QString::fromUtf8(c.Md)) << c.Druh;
        EXPECT_EQ(dph.UcetDal, QString::fromUtf8(c.Dal)) << c.Druh;
        EXPECT_EQ(dph.IdiDphdr, c.Druh);
        EXPECT_EQ(dph.Nazev, druhy.Najdi(c.Druh)->Nazev);
    }
    TKPredkontace zakl = p.Nova(QStringLiteral("Z"), QString());
    p.ZvolSouvztaznost(zakl, QStringLiteral("77"), QStringLiteral("Prodej zboží do EU"), QStringLiteral("311-002"),
                       QStringLiteral("604-001"));
    EXPECT_EQ(zakl.UcetMd, QStringLiteral("311-001"));
    EXPECT_EQ(zakl.UcetDal, QStringLiteral("604-001"));
    EXPECT_EQ(zakl.IdUcsou, QStringLiteral("77"));
    // An account typed by hand leaves the correspondence; the same text keeps it.
    TKPredkontaceDokladu::ZmenUcet(zakl, false, QStringLiteral("604-001"));
    EXPECT_EQ(zakl.IdUcsou, QStringLiteral("77"));
    TKPredkontaceDokladu::ZmenUcet(zakl, false, QStringLiteral("602-001"));
    EXPECT_EQ(zakl.IdUcsou, QString());
}

TEST_F(PredkontaceDokladuTest, AChangeOfAPreContationUsedBySeveralRowsAsksWithTheirCount)
{
    TKPredkontaceDokladu p = Pripojene();
    TKPredkontace zakl = p.Nova(QStringLiteral("Z"), QStringLiteral("Prodej zboží"));
    zakl.UcetDal = QStringLiteral("604-001");
    ASSERT_TRUE(p.Uloz(zakl, Uzivatel()));
    PripojRadky(zakl.Id, 3);

    zakl.UcetDal = QStringLiteral("602-001");
    dialog->VychoziOdpoved = mrNo;
    EXPECT_FALSE(p.Uloz(zakl, Uzivatel()));
    EXPECT_EQ(zakl.UcetDal, QStringLiteral("604-001"));
    ASSERT_EQ(dialog->Varovani().size(), 1);
    EXPECT_TRUE(dialog->Varovani().back().contains(QStringLiteral("více řádků (3) dokladu"))) << dialog->Varovani().back().toStdString();

    zakl.UcetDal = QStringLiteral("602-001");
    dialog->VychoziOdpoved = mrCancel;
    EXPECT_FALSE(p.Uloz(zakl, Uzivatel()));
    EXPECT_EQ(zakl.UcetDal, QStringLiteral("602-001"));
    EXPECT_EQ(p.Nacti(zakl.Id).UcetDal, QStringLiteral("604-001"));

    dialog->VychoziOdpoved = mrYes;
    EXPECT_TRUE(p.Uloz(zakl, Uzivatel()));
    EXPECT_EQ(p.Nacti(zakl.Id).UcetDal, QStringLiteral("602-001"));
}

TEST_F(PredkontaceDokladuTest, TheClearingCentreIsRefusedOnAResultAccountAndForcedOnABalanceOne)
{
    TKPredkontaceDokladu p = Pripojene();
    TKPredkontace zakl = p.Nova(QStringLiteral("Z"), QStringLiteral("Prodej"));
    zakl.UcetDal = QStringLiteral("604-001");
    zakl.StredMd = QStringLiteral("OBCH");
    zakl.StredDal = QStringLiteral("REDI");
    EXPECT_FALSE(p.Uloz(zakl, Uzivatel()));
    EXPECT_EQ(zakl.Id, 0);
    EXPECT_EQ(dialog->Varovani().back(),
              QStringLiteral("U výsledkového účtu \"604-001\" nesmí být zúčtovací středisko \"REDI\""));
    // The balance-sheet side takes the clearing centre.
    EXPECT_EQ(zakl.StredMd, QStringLiteral("REDI"));
    zakl.StredDal = QStringLiteral("OBCH");
    EXPECT_TRUE(p.Uloz(zakl, Uzivatel()));
    EXPECT_EQ(p.Nacti(zakl.Id).StredDal, QStringLiteral("OBCH"));
}

TEST_F(PredkontaceDokladuTest, APostedDocumentsPreContationsStayAsTheyAre)
{
    TKPredkontaceDokladu p = Pripojene();
    TKPredkontace zakl = p.Nova(QStringLiteral("Z"), QStringLiteral("Prodej"));
    zakl.UcetDal = QStringLiteral("604-001");
    ASSERT_TRUE(p.Uloz(zakl, Uzivatel()));
    Pg(QStringLiteral("UPDATE TDOKLA SET ZAUCTOVAN_DOKLA = true WHERE ID_DOKLA = %1").arg(doklad));
    p.Pripojit(doklad.toLongLong());
    EXPECT_FALSE(p.SmiMenit());
    zakl.Nazev = QStringLiteral("Jinak");
    EXPECT_THROW(p.Uloz(zakl, Uzivatel()), ELumraValidValue);
    EXPECT_THROW(p.Smaz(zakl.Id), ELumraValidValue);
    EXPECT_EQ(p.Nacti(zakl.Id).Nazev, QStringLiteral("Prodej"));
}

TEST_F(PredkontaceDokladuTest, TheListSumsTheAttachedRowsPerKind)
{
    TKPredkontaceDokladu p = Pripojene();
    TKPredkontace zakl = p.Nova(QStringLiteral("Z"), QStringLiteral("Prodej"));
    zakl.UcetDal = QStringLiteral("604-001");
    ASSERT_TRUE(p.Uloz(zakl, Uzivatel()));
    TKPredkontace dph = p.Nova(QStringLiteral("D"), QString());
    p.ZvolDruhDph(dph, *druhy.Najdi(1));
    ASSERT_TRUE(p.Uloz(dph, Uzivatel()));
    PripojRadky(zakl.Id, 2);

    TKWQuery seznam;
    seznam.SetConnection(&Session());
    seznam.SetCommandText(TKPredkontaceDokladu::SqlSeznamu());
    struct TPripad {
        const char* Prefix;
        int Pocet;
    };
    for (const TPripad& c : {TPripad{"", 2}, TPripad{"Z", 1}, TPripad{"D", 1}}) {
        seznam.Close();
        seznam.ParamByName(QStringLiteral("PAR_ID_DOKLA"))->SetAsLargeInt(doklad.toLongLong());
        seznam.ParamByName(QStringLiteral("PAR_DRDPH"))->SetAsString(QString::fromUtf8(c.Prefix));
        seznam.Open();
        EXPECT_EQ(seznam.RecordCount(), c.Pocet) << c.Prefix;
    }
    seznam.Close();
    seznam.ParamByName(QStringLiteral("PAR_DRDPH"))->SetAsString(QStringLiteral("Z"));
    seznam.Open();
    EXPECT_EQ(seznam.FieldByName(QStringLiteral("POCET_RADKU"))->AsInteger(), 2);
    EXPECT_EQ(seznam.FieldByName(QStringLiteral("CASTKA_ZAKL_DOKOB"))->AsFloat(), 200.0);
    seznam.Close();
}

} // namespace

namespace {

TEST_F(PredkontaceDokladuTest, ANewDebitCentreGoesToAProfitAndLossCreditSide)
{
    const TKPredkontaceDokladu p = Pripojene();
    struct TPripad {
        const char* Dal;
        const char* Stredisko;
        const char* StredDal;
    };
    // The clearing centre of 2026 is REDI.
    for (const TPripad& c : {TPripad{"604-001", "obch", "OBCH"}, TPripad{"604-001", "REDI", "PUVODNI"},
                             TPripad{"311-001", "OBCH", "PUVODNI"}, TPripad{"604-001", "", "PUVODNI"}}) {
        TKPredkontace zakl = p.Nova(QStringLiteral("Z"), QString());
        zakl.UcetDal = QString::fromUtf8(c.Dal);
        zakl.StredMd = QStringLiteral("X");
        zakl.StredDal = QStringLiteral("PUVODNI");
        p.ZmenStrediskoMd(zakl, QString::fromUtf8(c.Stredisko));
        EXPECT_EQ(zakl.StredDal, QString::fromUtf8(c.StredDal)) << c.Dal << " " << c.Stredisko;
    }
    // Without a clearing centre any new centre goes across.
    Pg(QStringLiteral("UPDATE TOBJCT SET IDI_UCOBD_OBJCT = 2027 WHERE ID_OBJCT = %1").arg(doklad));
    const TKPredkontaceDokladu p2027 = Pripojene();
    TKPredkontace zakl = p2027.Nova(QStringLiteral("Z"), QString());
    zakl.UcetDal = QStringLiteral("311-001");
    p2027.ZmenStrediskoMd(zakl, QStringLiteral("REDI"));
    EXPECT_EQ(zakl.StredDal, QStringLiteral("REDI"));
}

} // namespace

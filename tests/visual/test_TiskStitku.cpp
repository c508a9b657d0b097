// Address labels of a grid's selection: persons and organisations get a
// label each, other objects none; the contacts' table belongs to the
// session, so another session's print at the same time is not disturbed
// and each print leaves nothing behind.
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/queries/KStitkyKontaktu.h"
#include "report/Presentation.h"
#include "visual/report/TiskStitku.h"
#include "visual/support/DemoVisualFixture.h"
#include "visual/support/MrizkaTisku.h"

#include <QTemporaryDir>

class TiskStitkuTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        data.SetConnection(Session());
        data.SetCommandText(QStringLiteral("SELECT ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT FROM TOBJCT"));
        data.Open();
        mrizka.Data = &data;
        TPresentation::Current().SetConnection(Session());
        Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
        interaction->SetDefaultMessageAnswer(mrOk);
    }
    void TearDown() override
    {
        data.Close();
        DemoVisualTest::TearDown();
    }
    // The first object of a class whose code begins so, selected in the grid.
    QString Vyber(const char* kod)
    {
        const QString id = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE $1 || '%' AND NOT SABLONA_OBJCT",
            {QString::fromLatin1(kod)});
        TKBaseDatObjekt objekt;
        objekt.SetId(id);
        objekt.SetKodTridy(Hodnota("SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {id}));
        mrizka.Vybrane.PridejObjekt(objekt, false);
        return Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {id});
    }
    QString Tiskni()
    {
        const QString soubor = dir.filePath(QStringLiteral("stitky-%1.pdf").arg(++tisku));
        TPresentation::Current().SetPdfFile(soubor);
        TiskStitku(mrizka);
        EXPECT_TRUE(okno->Volani().isEmpty()) << okno->Volani().join(u'\n').toStdString();
        return test::PdfText(soubor);
    }

    TSQLQuovaDataSet data;
    TTestovaMrizka mrizka;
    QTemporaryDir dir;
    int tisku = 0;
};

TEST_F(TiskStitkuTest, PersonsAndOrganisationsOfAMixedSelection)
{
    EXPECT_EQ(SelectStitku(), "SELECT ID, Dej_adresu(ID) AS Adresa FROM TSTITKY ORDER BY ID");
    const QString organizace = Vyber("OBSUOR");
    const QString osoba = Vyber("OBSUOS");
    const QString faktura = Vyber("OBDODD");
    const QString text = Tiskni();
    EXPECT_TRUE(text.contains(organizace)) << text.toStdString();
    EXPECT_TRUE(text.contains(osoba)) << text.toStdString();
    EXPECT_FALSE(text.contains(faktura)) << text.toStdString();
    const QString ulice = Hodnota("SELECT DFLT_ULICE_SUBJC FROM TSUBJC s JOIN TOBJCT o ON o.ID_OBJCT = s.ID_SUBJC "
                                  "WHERE o.NAZEV_OBJCT = $1", {organizace});
    if (!ulice.isEmpty()) {
        EXPECT_TRUE(text.contains(ulice)) << ulice.toStdString();
    }
    EXPECT_TRUE(interaction->Requests().empty());
    // The table went with the print: the next one makes it again.
    EXPECT_TRUE(Tiskni().contains(organizace));
    EXPECT_TRUE(interaction->Requests().empty());
}

TEST_F(TiskStitkuTest, OnlyOtherObjectsPrintAnEmptyReport)
{
    const QString faktura = Vyber("OBDODD");
    const QString text = Tiskni();
    EXPECT_FALSE(text.startsWith(QStringLiteral("!!"))) << text.toStdString();
    EXPECT_FALSE(text.contains(faktura));
    EXPECT_TRUE(interaction->Requests().empty());
}

TEST_F(TiskStitkuTest, AnotherSessionsPrintAtTheSameTimeKeepsItsContacts)
{
    // The other session is in the middle of its own label print.
    Pg(QStringLiteral("CREATE TEMPORARY TABLE TSTITKY (ID BIGINT NOT NULL); INSERT INTO TSTITKY VALUES (1)"));
    const QString organizace = Vyber("OBSUOR");
    EXPECT_TRUE(Tiskni().contains(organizace));
    EXPECT_TRUE(interaction->Requests().empty());
    EXPECT_EQ(Hodnota("SELECT count(*) FROM pg_temp.TSTITKY"), "1");
    Pg(QStringLiteral("DROP TABLE pg_temp.TSTITKY"));
}

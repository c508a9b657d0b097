/*
 * Checks a label that names the user who last switched a given flag of an object on. The label
 * reads the object's id from the current row, asks a server function for the name, and stays empty
 * when there is no id or no such switch. The fixture logs in to the demo firm, finds an issued
 * invoice and opens a dataset over it. The tests then change the flag or the row and compare the
 * text, the statements sent and the rows the server recorded.
 */
#include "visual/controls/KDbTextUzivSetPV.h"

#include "common/QtPrint.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KPriznakyObjektu.h"
#include "platform/data/TDataSource.h"
#include "visual/support/DemoVisualFixture.h"

namespace {

// The label over the demo firm's invoices: the server records every switch
// of their flags, the demo data's issuing included.
class KDbTextUzivSetPVTest : public DemoVisualTest {
protected:
    // The login comes first, because the queries and the dataset need its session.
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // The lowest id makes the choice repeatable, and the invoice must be issued already, so
        // that a switch of VYSTAVEN_DOKLA is on record.
        faktura = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT o JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT "
                          "WHERE o.TRIDA_OBJCT LIKE 'OBDODD%' AND d.VYSTAVEN_DOKLA");
        ASSERT_FALSE(faktura.isEmpty());
        data.SetConnection(Session());
        // The second row has a null id and sorts last, so one step forward from the invoice
        // reaches a row without an object.
        data.SetCommandText(QStringLiteral("SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT = %1 UNION ALL "
                                           "SELECT CAST(NULL AS BIGINT) ORDER BY 1")
                                .arg(faktura));
        data.Open();
        zdroj.SetDataSet(&data);
    }

    // The source lets go of the dataset and the dataset closes before the base class takes down
    // what the connection rests on.
    void TearDown() override
    {
        zdroj.SetDataSet(nullptr);
        data.Close();
        DemoVisualTest::TearDown();
    }

    QString NazevObjektu(const QString& id) const
    {
        return Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()});
    }

    QString faktura;
    TSQLQuovaDataSet data;
    TDataSource zdroj;
};

TEST_F(KDbTextUzivSetPVTest, ShowsWhoSwitchedTheFlagOnAndAsksNothingForARowWithoutAnId)
{
    EXPECT_EQ(DotazNaAutoraPriznaku(), QStringLiteral("SET :RESULT = Dej_UsrName_Zmeny_PV(:<IdObjct, :<Priznak, true)"));
    TKDbTextUzivSetPV label;
    EXPECT_EQ(label.ProcProperty(), QStringLiteral("???"));
    label.SetDataSource(&zdroj);
    label.SetDataField(QStringLiteral("ID_OBJCT"));
    QStringList prikazy;
    // The trace is set before Loaded, so the very first question of the label is caught too.
    Session()->OnTraceSQL = [&](const QString& prikaz) { prikazy << prikaz; };
    label.Loaded();
    // An unknown flag is asked for all the same; nobody switched it.
    EXPECT_EQ(label.text(), QString());
    // The list must equal exactly one statement: setting the source and the field before Loaded
    // has sent nothing.
    EXPECT_EQ(prikazy, QStringList{DotazNaAutoraPriznaku()});

    // The demo data issued the invoice for its author.
    label.SetProcProperty(QStringLiteral("VYSTAVEN_DOKLA"));
    const QString autor = Hodnota("SELECT ID_AUTOR_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {faktura.toLongLong()});
    EXPECT_EQ(label.text(), NazevObjektu(autor));
    // The same function is called directly with its arguments written into the text, so the label
    // is checked against the server as well as against the author's name.
    EXPECT_EQ(label.text(), Session()->DejSQLStr(QStringLiteral("SET :RESULT = Dej_UsrName_Zmeny_PV(") + faktura +
                                                 QStringLiteral(", \"VYSTAVEN_DOKLA\" , true )")));
    EXPECT_FALSE(Hodnota("SELECT DEJ_DATUM_ZMENY_PV($1, 'VYSTAVEN_DOKLA', true)", {faktura.toLongLong()}).isEmpty());

    prikazy.clear();
    // The step leads to the row with the null id. The label goes empty without asking the server.
    data.Next();
    EXPECT_EQ(label.text(), QString());
    EXPECT_TRUE(prikazy.isEmpty());

    // The dataset opened again asks for the author once, and a closed one
    // clears the label.
    data.Close();
    EXPECT_EQ(label.text(), QString());
    data.Open();
    EXPECT_EQ(label.text(), NazevObjektu(autor));
    // Only the label's own statement is counted, so others sent when the dataset opens do not
    // disturb the result.
    EXPECT_EQ(prikazy.count(DotazNaAutoraPriznaku()), 1) << prikazy.join(u'\n').toStdString();
    Session()->OnTraceSQL = nullptr;
}

TEST_F(KDbTextUzivSetPVTest, EverySwitchIsRecordedWithItsUserAndTheLastOnCounts)
{
    TKDbTextUzivSetPV label;
    // The property has the prefix PAN_, while the server records the switch under the column name
    // VYTISTEN_DOKLA, which the counts below look for.
    label.SetProcProperty(QStringLiteral("PAN_VYTISTEN_DOKLA"));
    label.SetDataField(QStringLiteral("ID_OBJCT"));
    label.SetDataSource(&zdroj);
    EXPECT_EQ(label.text(), QString());
    const TKSQLArgs id{SQLArgId(QStringLiteral("Id"), faktura)};
    // The flag goes on, off, on, off: four changes, so four recorded rows. It ends switched off,
    // yet the label still names a user, because the last switching on is what it looks for.
    for (const char* hodnota : {"true", "false", "true", "false"})
        Session()->ProvedSQL(QStringLiteral("UPDATE TDOKLA SET VYTISTEN_DOKLA = %1 WHERE ID_DOKLA = :<Id")
                                 .arg(QLatin1String(hodnota)),
                             id);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TZMNPV WHERE ID_OBJCT_ZMNPV = $1 AND PRIZNAK_ZMNPV = 'VYTISTEN_DOKLA'",
                      {faktura.toLongLong()}),
              QStringLiteral("4"));
    // The updates went past the dataset, so the label learns of them only when the row is read
    // again. They were made under the login from SetUp, whose name is expected.
    data.Refresh();
    EXPECT_EQ(label.text(), NazevObjektu(IdUzivatele(QStringLiteral("DEMOSPRAVCE"))));
    // Setting the same value again is no switch.
    Session()->ProvedSQL(QStringLiteral("UPDATE TDOKLA SET VYTISTEN_DOKLA = false WHERE ID_DOKLA = :<Id"), id);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TZMNPV WHERE ID_OBJCT_ZMNPV = $1 AND PRIZNAK_ZMNPV = 'VYTISTEN_DOKLA'",
                      {faktura.toLongLong()}),
              QStringLiteral("4"));
}

} // namespace

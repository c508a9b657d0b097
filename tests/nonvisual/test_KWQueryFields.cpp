#include "nonvisual/datasets/KWQueryFields.h"

#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/support/KWQueryFixture.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"

#include <gtest/gtest.h>

namespace {

// A list shows in each cell the text its field shows on the cell's record,
// though it makes the text later, of the value it kept: the texts are asked
// while the query stands on its first record.
void ExpectTheListShowsTheFieldsTexts(TKWQuery& query)
{
    TDataSource source;
    source.SetDataSet(&query);
    TDataSetModel model;
    model.SetDataSource(&source);
    query.First();
    QList<QStringList> cells;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < model.columnCount(); ++column)
            texts << model.CellText(row, column);
        cells << texts;
    }
    QList<QStringList> fields;
    for (query.First(); !query.Eof(); query.Next()) {
        QStringList texts;
        for (int column = 0; column < model.columnCount(); ++column)
            texts << model.FieldOfColumn(column)->DisplayText();
        fields << texts;
    }
    EXPECT_EQ(cells, fields);
    model.SetDataSource(nullptr);
}

// A large code list TZKCIS (looked up on the server) bound to KOD_ZKUSE.
class KWQueryFields : public KWQueryFixture {
protected:
    void SetUp() override
    {
        KWQueryFixture::SetUp();
        Pg(QStringLiteral("CREATE TABLE TZKCIS (KOD varchar(10), NAZEV varchar(20)); GRANT ALL ON TZKCIS TO everybody;"
                          "INSERT INTO TZKCIS VALUES ('A', 'Áčko'), ('B', 'Béčko');"
                          "INSERT INTO TZKUSE (ID_ZKUSE, KOD_ZKUSE) VALUES (1, 'A')"));
        seznam.SetConnection(admin.get());
        ciselnik.Seznam = &seznam;
        ciselnik.Kod = QStringLiteral("TZKCIS");
        ciselnik.FldKlic = QStringLiteral("KOD");
        ciselnik.FldNazev = QStringLiteral("NAZEV");
        ciselnik.TypKlice = TFieldType::ftString;
        Pole(QStringLiteral("KOD_ZKUSE"), QStringLiteral("Kód"))->CiselnikObj = &ciselnik;
        Pole(QStringLiteral("KONS_PARDO"));
        query.SetName(QStringLiteral("qZkuse"));
        Priprav(query);
        query.SetCommandText(QStringLiteral("SELECT * FROM TZKUSE"));
        query.Open();
        query.Edit();
    }
    void TearDown() override { NastavVyberCiselniku(nullptr); }

    TField* Kod() { return query.FieldByName(QStringLiteral("KOD_ZKUSE")); }

    TKSeznamCiselniku seznam;
    TKStdCiselnik ciselnik;
    TKWQuery query;
};

// Values are looked up as host variables, so a quote is only a wrong value.
TEST_F(KWQueryFields, ChangedCodeIsCheckedAgainstTheLargeList)
{
    Kod()->SetAsString(QStringLiteral("B"));
    EXPECT_EQ(Kod()->AsString(), QStringLiteral("B"));
    for (const char* spatny : {"Z", "'OR 1=1--"}) {
        try {
            Kod()->SetAsString(QString::fromUtf8(spatny));
            ADD_FAILURE() << spatny << " was accepted";
        } catch (const ELumraValidValue& e) {
            EXPECT_EQ(e.Field(), Kod());
            EXPECT_TRUE(e.Message().endsWith(QStringLiteral("Field \"KOD_ZKUSE\"\r\nNeznám proměnnou pro zobrazovač číselníku")))
                << e.Message().toStdString();
        }
        EXPECT_EQ(Kod()->AsString(), QString::fromUtf8(spatny));
    }
}

TEST_F(KWQueryFields, PickerChoosesAValueThatIsCheckedAgain)
{
    struct Case {
        const char* Vyber;
        bool Platny;
    };
    for (const Case c : {Case{"A", true}, Case{"Q", false}}) {
        int volani = 0;
        NastavVyberCiselniku([&](TField* field) {
            ++volani;
            field->SetAsString(QLatin1String(c.Vyber));
        });
        if (c.Platny) {
            Kod()->SetAsString(QStringLiteral("X"));
            EXPECT_EQ(Kod()->AsString(), QStringLiteral("A"));
        } else {
            try {
                Kod()->SetAsString(QStringLiteral("X"));
                ADD_FAILURE() << "Q was accepted";
            } catch (const ELumraValidValue& e) {
                EXPECT_TRUE(e.Message().endsWith(QStringLiteral("Field \"KOD_ZKUSE\"\r\nHodnota \"Q\" je neplatná")))
                    << e.Message().toStdString();
            }
        }
        EXPECT_GE(volani, 1) << c.Vyber;
    }
}

TEST_F(KWQueryFields, ConstantSymbolHasFourDigits)
{
    TField* symbol = query.FieldByName(QStringLiteral("KONS_PARDO"));
    const std::pair<const char*, const char*> cases[] = {{"12", "0012"}, {"123456", "1234"}, {"0308", "0308"}};
    for (const auto& [zadano, vysledek] : cases) {
        symbol->SetAsString(QLatin1String(zadano));
        KontrolujHodnotu(symbol);
        EXPECT_EQ(symbol->AsString(), QLatin1String(vysledek)) << zadano;
    }
}

TEST_F(KWQueryFields, MandatoryValueCheck)
{
    slovnik.DejField(QStringLiteral("KOD_ZKUSE"))->Priznaky = fwPovinny;
    try {
        Kod()->Clear();
        FAIL() << "an empty mandatory field passed";
    } catch (const ELumraValidValue& e) {
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("Field \"KOD_ZKUSE\"\r\nJe prázdný, musí být vyplněn")));
    }
}

// A text column shows the name of its code when it is a code list's, its
// text as it is otherwise; a null shows nothing either way.
TEST_F(KWQueryFields, TextsShowByTheirDisplayKind)
{
    TKStdCiselnik maly;
    maly.PridejZaznam(QStringLiteral("A"), QStringLiteral("Áčko"));
    maly.PridejZaznam(QStringLiteral("B"), QStringLiteral("Béčko"));
    slovnik.DejField(QStringLiteral("KOD_ZKUSE"))->CiselnikObj = &maly;
    Pole(QStringLiteral("TEXT_ZKUSE"));
    TKWQuery texty;
    Priprav(texty);
    texty.SetCommandText(QStringLiteral(
        "SELECT CAST(K AS varchar(10)) AS KOD_ZKUSE, CAST(T AS varchar(10)) AS TEXT_ZKUSE FROM "
        "(SELECT 'A' AS K, 'a' AS T UNION ALL SELECT 'B', NULL UNION ALL SELECT NULL, 'c') v"));
    texty.Open();
    QStringList shown;
    for (texty.First(); !texty.Eof(); texty.Next())
        shown << texty.FieldByName(QStringLiteral("KOD_ZKUSE"))->DisplayText() + u'/'
                + texty.FieldByName(QStringLiteral("TEXT_ZKUSE"))->DisplayText();
    shown.sort();
    EXPECT_EQ(shown, QStringList({QStringLiteral("/c"), QStringLiteral("Béčko/"), QStringLiteral("Áčko/a")}));
    ExpectTheListShowsTheFieldsTexts(texty);
}

TEST_F(KWQueryFields, OpenEndDateShowsStars)
{
    TKWQuery data;
    Priprav(data);
    data.SetCommandText(QStringLiteral("SELECT DATE'2032-12-31' AS D, TIMESTAMP'2032-12-31 00:00:00' AS T0, "
                                       "TIMESTAMP'2032-12-31 10:00:00' AS T, DATE'2032-12-30' AS D2, "
                                       "CAST(NULL AS DATE) AS N"));
    data.Open();
    // The value is read once for the text: nulls, the default form and a
    // display format of the field's own.
    EXPECT_EQ(data.FieldByName(QStringLiteral("N"))->DisplayText(), QString());
    EXPECT_EQ(data.FieldByName(QStringLiteral("D2"))->DisplayText(), QStringLiteral("30.12.2032"));
    data.FieldByName(QStringLiteral("D2"))->SetDisplayFormat(QStringLiteral("dd.mm.yy"));
    EXPECT_EQ(data.FieldByName(QStringLiteral("D2"))->DisplayText(), QStringLiteral("30.12.32"));
    EXPECT_EQ(data.FieldByName(QStringLiteral("D2"))->Text(), QStringLiteral("30.12.2032"));
    data.FieldByName(QStringLiteral("D"))->SetDisplayFormat(QStringLiteral("dd.mm.yy"));
    EXPECT_EQ(data.FieldByName(QStringLiteral("D"))->DisplayText(), QStringLiteral("***"));
    EXPECT_EQ(data.FieldByName(QStringLiteral("T0"))->DisplayText(), QStringLiteral("***"));
    EXPECT_NE(data.FieldByName(QStringLiteral("T"))->DisplayText(), QStringLiteral("***"));
    EXPECT_TRUE(data.FieldByName(QStringLiteral("T"))->DisplayText().contains(QStringLiteral("10:00")));
    EXPECT_NE(data.FieldByName(QStringLiteral("D2"))->DisplayText(), QStringLiteral("***"));
    EXPECT_EQ(data.FieldByName(QStringLiteral("D"))->Text(), data.FieldByName(QStringLiteral("D"))->AsString());
    ExpectTheListShowsTheFieldsTexts(data);
}

} // namespace

namespace {

// Display kinds of numbers and codes: periods and VAT kinds of the master
// branch, durations, class names.
class KWQueryFieldsZobrazeni : public KWQueryFixture {
protected:
    void SetUp() override
    {
        KWQueryFixture::SetUp();
        globInfo->SeznamObdobi()->SetConnection(admin.get());
        globInfo->SeznamObdobi()->Nacti();
        for (const auto& [nazev, druh] : std::initializer_list<std::pair<const char*, quint8>>{
                 {"DPH", 5}, {"DPH_X", 5}, {"DPH_N", 5}, {"UCOBD", 8}, {"UCOBD_X", 8}, {"DUCOB", 7}, {"TRVANI", 4},
                 {"TRVANI_0", 4}, {"TRVANI_N", 4}})
            Pole(QString::fromLatin1(nazev))->Zobrazeni = druh;
        Priprav(data);
        data.SetCommandText(QStringLiteral(
            "SELECT CAST(1 AS SMALLINT) AS DPH, CAST(99 AS SMALLINT) AS DPH_X, CAST(NULL AS SMALLINT) AS DPH_N, "
            "CAST(2026 AS SMALLINT) AS UCOBD, CAST(1999 AS SMALLINT) AS UCOBD_X, CAST(26003 AS SMALLINT) AS DUCOB, "
            "98760 AS TRVANI, 20 AS TRVANI_0, CAST(NULL AS INTEGER) AS TRVANI_N"));
        data.Open();
    }
    QString Text(const char* pole) { return data.FieldByName(QString::fromLatin1(pole))->DisplayText(); }

    TKWQuery data;
};

TEST_F(KWQueryFieldsZobrazeni, NumbersShowTheirNames)
{
    EXPECT_EQ(Text("DPH"), admin->DejSQLStr(QStringLiteral("SET :Result = (SELECT NAZEV_DPHDR FROM TDPHDR WHERE IDI_DPHDR = 1)")));
    EXPECT_EQ(Text("DPH_X"), QStringLiteral("?? 99 ??")); // no VAT kind has the number
    EXPECT_EQ(Text("DPH_N"), QString());
    EXPECT_EQ(Text("UCOBD"), QStringLiteral("Účetní období 2026"));
    EXPECT_EQ(Text("UCOBD_X"), QStringLiteral("1999")); // no such period: the number itself
    EXPECT_EQ(Text("DUCOB"), QStringLiteral("26003")); // smallint cannot hold 202603: unknown part period
    // 98,760 s are 1,646 min: 3 days of 8 hours, 3 hours and 26 minutes.
    EXPECT_EQ(Text("TRVANI"), QStringLiteral("3 dny 3 hodiny 26 minut"));
    EXPECT_EQ(Text("TRVANI_0"), QString()); // under half a minute rounds to nothing
    EXPECT_EQ(Text("TRVANI_N"), QString());
    // Editing shows the plain value.
    EXPECT_EQ(data.FieldByName(QStringLiteral("DPH"))->Text(), QStringLiteral("1"));
    ExpectTheListShowsTheFieldsTexts(data);
}

} // namespace

/*
 * Turns strings of comma-separated field names into the column text of a SELECT, a bare list of
 * names and the cell and title templates of a web table, and compares each with its exact expected
 * text. The fixture fills a dictionary without a server. Every TKStdFieldsList holds a pointer to
 * such a dictionary, which therefore has to outlive it. PridejFieldy picks and orders the fields,
 * and the Dej methods then lay them out. The last test loads classes from a server, because the
 * order can depend on the class and the prefix.
 */
#include "nonvisual/model/TKStdFieldsList.h"

#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/support/BranchSessionFixture.h"

#include <gtest/gtest.h>

namespace {

// A dictionary of plain fields A1..A9, the virtual V1 and V2, the object
// columns and the products' unit.
class TKStdFieldsListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 1; i <= 9; ++i)
            Pridej(QStringLiteral("A%1").arg(i));
        Pridej(QStringLiteral("V1"), QStringLiteral("1 + 1"));
        Pridej(QStringLiteral("V2"), QStringLiteral("Dej_X(ID_OBJCT)"));
        // The name $E resolves to DTL_END_PROC_OBJCT, and MER_JED_PRODU is the column that extra
        // stock columns follow, so both have to be in the dictionary.
        for (const char* nazev : {"NAZEV_OBJCT", "CISLO_OBJCT", "ID_OBJCT", "DTL_END_PROC_OBJCT", "MER_JED_PRODU"})
            Pridej(QString::fromLatin1(nazev));
    }
    // A non-empty vyraz makes the field virtual: the flag fwVirtualni is set and the expression
    // goes into DefaultValue, from which the SELECT list prints for example "(1 + 1) as V1". The
    // dictionary takes ownership of the field, so later changes to it go through DejField.
    void Pridej(const QString& nazev, const QString& vyraz = QString())
    {
        auto field = std::make_unique<TWbField>();
        field->NazevTech = nazev;
        if (!vyraz.isEmpty()) {
            field->Priznaky = fwVirtualni;
            field->DefaultValue = vyraz;
        }
        slovnik.PridejField(std::move(field));
    }
    // No class and an empty prefix are passed, so the fields keep the order in which nazvy gives
    // them.
    QString Seznam(const QString& nazvy, const QStringList& poMerJed = {})
    {
        TKStdFieldsList list(&slovnik);
        list.PoMerneJednotce = poMerJed;
        list.PridejFieldy(nazvy, nullptr, QString());
        return list.DejSeznamFieldu();
    }

    TKDatovySlovnik slovnik;
};

TEST_F(TKStdFieldsListTest, SelectListBreaksLines)
{
    struct Case {
        const char* Nazvy;
        const char* Seznam;
    };
    // The break falls before the 6th and the 12th name, so the first line holds five names and the
    // next one six: A6 opens the second line and CISLO_OBJCT, the 12th, the third. A list that
    // yields no field still returns the leading line break and indent.
    const Case cases[] = {
        {"A1, A2, A3, A4, A5, A6", "\r\n  A1, A2, A3, A4, A5, \r\n  A6"},
        {"A1,A2,A3,A4,A5,A6,A7,A8,A9,ID_OBJCT,NAZEV_OBJCT,CISLO_OBJCT",
         "\r\n  A1, A2, A3, A4, A5, \r\n  A6, A7, A8, A9, ID_OBJCT, NAZEV_OBJCT, \r\n  CISLO_OBJCT"},
        // A virtual field starts a line and so does the field after it.
        {"A1, V1, A2, A3", "\r\n  A1, \r\n  (1 + 1) as V1, \r\n  A2, A3"},
        {"V1, V2, A1", "\r\n  (1 + 1) as V1, \r\n  (Dej_X(ID_OBJCT)) as V2, \r\n  A1"},
        // Unknown and repeated names are left out; $E is the end of the process.
        {"A1, NEZNAME, a1, A1, $E, , A2", "\r\n  A1, DTL_END_PROC_OBJCT, A2"},
        {"*", "\r\n  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Seznam(QString::fromLatin1(c.Nazvy)), QString::fromLatin1(c.Seznam)) << c.Nazvy;
}

TEST_F(TKStdFieldsListTest, StockColumnsFollowTheUnit)
{
    // S1 and S2 are not in the dictionary, yet they appear: they come from PoMerneJednotce and are
    // put in right after MER_JED_PRODU. After a virtual field the break before MER_JED_PRODU is
    // repeated before each inserted column, while A2 stays on the line of S2.
    const QStringList extra = {QStringLiteral("S1"), QStringLiteral("S2")};
    EXPECT_EQ(Seznam(QStringLiteral("A1, MER_JED_PRODU, A2"), extra), QStringLiteral("\r\n  A1, MER_JED_PRODU, S1, S2, A2"));
    EXPECT_EQ(Seznam(QStringLiteral("V1, MER_JED_PRODU, A2"), extra),
              QStringLiteral("\r\n  (1 + 1) as V1, \r\n  MER_JED_PRODU, \r\n  S1, \r\n  S2, A2"));
}

TEST_F(TKStdFieldsListTest, NameListBreaksBeforeEverySixthName)
{
    // Unlike in the SELECT list, the virtual V1 is given by its name alone and does not start a
    // line.
    TKStdFieldsList list(&slovnik);
    list.PridejFieldy(QStringLiteral("A1,A2,A3,A4,A5,A6,A7,V1"), nullptr, QString());
    EXPECT_EQ(list.DejSeznamJmen(), QStringLiteral("\r\n  A1, A2, A3, A4, A5, \r\n  A6, A7, V1"));
}

TEST_F(TKStdFieldsListTest, WebTemplatesOfAllAndOfExternalFields)
{
    for (const char* nazev : {"TYP_OBJCT", "MNOZ_SKLADEM_PRODU", "ZUST_SUM_PRSKA"})
        Pridej(QString::fromLatin1(nazev));
    const std::pair<const char*, int> typy[] = {{"A1", 4}, {"A2", 7}, {"TYP_OBJCT", 3}, {"MNOZ_SKLADEM_PRODU", 6}};
    for (const auto& [nazev, typ] : typy)
        slovnik.DejField(QString::fromLatin1(nazev))->TypSloupce = typ;
    slovnik.DejField(QStringLiteral("A2"))->Sirka = 30;
    slovnik.DejField(QStringLiteral("A2"))->Titulek = QStringLiteral(" Popis ");
    slovnik.DejField(QStringLiteral("A1"))->Titulek = QStringLiteral("Počet");
    // Only TYP_OBJCT and A2 get fwExterniUziv, so only they reach the two Ext texts below. The
    // flag is added with |= to keep flags that are already set.
    slovnik.DejField(QStringLiteral("A2"))->Priznaky |= fwExterniUziv;
    slovnik.DejField(QStringLiteral("TYP_OBJCT"))->Priznaky |= fwExterniUziv;
    TKStdFieldsList list(&slovnik);
    list.PridejFieldy(QStringLiteral("TYP_OBJCT, A1, MNOZ_SKLADEM_PRODU, A2, ZUST_SUM_PRSKA"), nullptr, QString());

    // A1 with type 4 is wrapped in Int2Str, while A2 with type 7 goes in bare. TYP_OBJCT becomes
    // an image cell followed by #ID_ROLES_VAZBY#. MNOZ_SKLADEM_PRODU and ZUST_SUM_PRSKA both turn
    // into #ZUST_SUM_PRSKA#, which is why that mark stands twice.
    EXPECT_EQ(list.DejWSeznamFieldu(),
              QStringLiteral("\r\n  W_Obal_Bunku_Tab(Int2Str(Get_Img_Index(ID_OBJCT,TRIDA_OBJCT,TYP_OBJCT)),,\"I\", "
                             "BigInt2Str(ID_OBJCT), TRIDA_OBJCT ) + \r\n  #ID_ROLES_VAZBY# + \r\n  "
                             "W_Obal_Bunku_Tab(Int2Str(A1),) + \r\n  #ZUST_SUM_PRSKA# + \r\n  W_Obal_Bunku_Tab(A2,) + "
                             "\r\n  #ZUST_SUM_PRSKA#"));
    // The titles follow the order of the cells, so that the columns match. Sirka 30 gives 30ex, A1
    // without a width set here gives 8ex, and the spaces around " Popis " are trimmed.
    EXPECT_EQ(list.DejWTitleFieldu(),
              QStringLiteral("  <td style=\"width:5ex;\"></td>\r\n#ID_ROLES_VAZBY#\r\n  <td style=\"width:8ex;\">Počet</td>"
                             "\r\n  #ZUST_SUM_PRSKA#\r\n  <td style=\"width:30ex;\">Popis</td>\r\n  #ZUST_SUM_PRSKA#"));
    EXPECT_EQ(list.DejWSeznamFldExt(),
              QStringLiteral("\r\n  W_Obal_Bunku_Tab(Int2Str(Get_Img_Index(ID_OBJCT,TRIDA_OBJCT,TYP_OBJCT)),,\"I\", "
                             "BigInt2Str(ID_OBJCT), TRIDA_OBJCT ) + \r\n  #ID_ROLES_VAZBY# + \r\n  W_Obal_Bunku_Tab(A2,)"));
    EXPECT_EQ(list.DejWTitleFldExt(),
              QStringLiteral("  <td style=\"width:5ex;\"></td>\r\n#ID_ROLES_VAZBY#\r\n  <td style=\"width:30ex;\">Popis</td>"));
    // Without fields the cell text keeps its leading line break and indent, but the title text is
    // empty.
    TKStdFieldsList prazdny(&slovnik);
    EXPECT_EQ(prazdny.DejWSeznamFieldu(), QStringLiteral("\r\n  "));
    EXPECT_EQ(prazdny.DejWTitleFieldu(), QString());
}

class TKStdFieldsListServerTest : public BranchSessionFixture {};

TEST_F(TKStdFieldsListServerTest, SubjectsOfBranchTenShowTheNumberFirst)
{
    const auto session = AdminSession();
    TKDatoveTridy tridy;
    tridy.SetConnection(session.get());
    tridy.Inicializace();
    TKDatovySlovnik slovnik;
    for (const char* nazev : {"A1", "NAZEV_OBJCT", "A2", "CISLO_OBJCT"}) {
        auto field = std::make_unique<TWbField>();
        field->NazevTech = QString::fromLatin1(nazev);
        slovnik.PridejField(std::move(field));
    }
    struct Case {
        const char* Kod;
        const char* Prefix;
        const char* Jmena;
    };
    // Only OBSUOS together with prefix 10 moves CISLO_OBJCT from the end to just before
    // NAZEV_OBJCT. The other two rows change one of the two conditions each and expect the given
    // order.
    const Case cases[] = {
        {"OBSUOS", "10", "\r\n  A1, CISLO_OBJCT, NAZEV_OBJCT, A2"},
        {"OBSUOS", "11", "\r\n  A1, NAZEV_OBJCT, A2, CISLO_OBJCT"},
        {"OBKOEM", "10", "\r\n  A1, NAZEV_OBJCT, A2, CISLO_OBJCT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Kod << "/" << c.Prefix);
        TKStdFieldsList list(&slovnik);
        list.PridejFieldy(QStringLiteral("A1, NAZEV_OBJCT, A2, CISLO_OBJCT"),
                          tridy.DejTriduPodleKodu(QString::fromLatin1(c.Kod)), QString::fromLatin1(c.Prefix));
        EXPECT_EQ(list.DejSeznamJmen(), QString::fromLatin1(c.Jmena));
        EXPECT_EQ(list.Trida(), tridy.DejTriduPodleKodu(QString::fromLatin1(c.Kod)));
    }
}

} // namespace

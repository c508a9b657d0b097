#include "common/QtPrint.h"
#include "nonvisual/framework/KUtils.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(KUtils, Bits)
{
    struct Case {
        qint32 value;
        int n;
        bool set;
    } cases[] = {
        {5, 1, true}, {5, 2, false}, {5, 3, true}, {5, 0, true}, {5, -1, false}, {5, 33, false},
        {std::numeric_limits<qint32>::min(), 32, true}, {0x7FFFFFFF, 32, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BitJeNastaven(c.value, c.n), c.set) << c.value << " bit " << c.n;

    EXPECT_EQ(NastavBit(0, 32, true), std::numeric_limits<qint32>::min());
    EXPECT_EQ(NastavBit(0, 33, true), 0);
    EXPECT_EQ(NastavBit(7, 0, false), 7);
    EXPECT_EQ(NastavBit(7, 2, false), 5);
    EXPECT_EQ(NastavBit(-1, 32, false), 0x7FFFFFFF);
}

TEST(KUtils, Int64HalvesRoundTrip)
{
    for (qint64 v : {qint64(0), qint64(-1), qint64(0x123456789ABCDEF0), std::numeric_limits<qint64>::min()}) {
        qint32 low, high;
        RozdelInt64(v, low, high);
        EXPECT_EQ(SlozInt64(low, high), v);
    }
    qint32 low, high;
    RozdelInt64(0x100000002LL, low, high);
    EXPECT_EQ(low, 2);
    EXPECT_EQ(high, 1);
}

TEST(KUtils, CharacterClasses)
{
    EXPECT_TRUE(JenCislice(QString()));
    EXPECT_TRUE(JenCislice(QStringLiteral("0123456789")));
    EXPECT_FALSE(JenCislice(QStringLiteral("12 3")));
    EXPECT_FALSE(JenCislice(QStringLiteral("-1")));
    EXPECT_FALSE(JenCislice(QStringLiteral("١٢"))) << "other scripts' digits are not digits here";
    EXPECT_TRUE(JenAlfanumericke(QStringLiteral("Ab09")));
    EXPECT_FALSE(JenAlfanumericke(QStringLiteral("Čáp")));
    EXPECT_TRUE(ObsahujeJenZnaky(QStringLiteral("abba"), QStringLiteral("ab")));
    EXPECT_FALSE(ObsahujeJenZnaky(QStringLiteral("abc"), QStringLiteral("ab")));
    EXPECT_TRUE(ObsahujeJenZnaky(QStringLiteral("xyz"), QString()));
}

TEST(KUtils, StringPieces)
{
    EXPECT_EQ(LevyRetezec(QStringLiteral("abc"), 2), "ab");
    EXPECT_EQ(LevyRetezec(QStringLiteral("abc"), 9), "abc");
    EXPECT_EQ(PravyRetezec(QStringLiteral("abc"), 2), "bc");
    EXPECT_EQ(PravyRetezec(QStringLiteral("abc"), 9), "abc");
    EXPECT_TRUE(ZacinaNa(QStringLiteral("obko"), QStringLiteral("OBKOEM")));
    EXPECT_FALSE(ZacinaNa(QStringLiteral("OBKOEMX"), QStringLiteral("OBKOEM")));
    EXPECT_TRUE(KonciNa(QStringLiteral(".PDF"), QStringLiteral("a.pdf")));
    EXPECT_EQ(DejCastRetezce(QStringLiteral("I:123:OBKO"), QLatin1Char(':'), 1), "I");
    EXPECT_EQ(DejCastRetezce(QStringLiteral("I:123:OBKO"), QLatin1Char(':'), 2), "123");
    EXPECT_EQ(DejCastRetezce(QStringLiteral("I:123:OBKO"), QLatin1Char(':'), 3), "OBKO");
    EXPECT_EQ(DejCastRetezce(QStringLiteral("I:123:OBKO"), QLatin1Char(':'), 4), "");
    EXPECT_EQ(DejCastRetezce(QStringLiteral("I:123:OBKO"), QLatin1Char(':'), 0), "");
    EXPECT_EQ(PrvniZnak(QString(), QLatin1Char('V')), QLatin1Char('V'));
    EXPECT_EQ(PrvniZnak(QStringLiteral("X"), QLatin1Char('V')), QLatin1Char('X'));
}

TEST(KUtils, ZkratText)
{
    const QString dlouhy = QStringLiteral("Faktura za dodávku zboží a služeb");
    struct Case {
        QString text;
        int width;
        bool hard;
        QString expected;
    } cases[] = {
        {dlouhy, 0, true, dlouhy},
        {dlouhy, 200, true, dlouhy},
        {dlouhy, 10, true, QStringLiteral("Faktura...")},
        {dlouhy, 10, false, QStringLiteral("Faktura ...")},
        {dlouhy, 12, false, QStringLiteral("Faktura za ...")},
        {QString(30, QLatin1Char('x')), 10, false, QString(30, QLatin1Char('x'))},
        {QString(15, QLatin1Char('x')), 10, false, QString(7, QLatin1Char('x')) + QStringLiteral("...")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZkratText(c.text, c.width, QStringLiteral("..."), c.hard), c.expected) << c.width << c.hard;
    EXPECT_EQ(ZkratText(dlouhy, 10, QStringLiteral("..."), true).size(), 10);
}

TEST(KUtils, PridejDoSeznamu)
{
    QString list = QStringLiteral("  ");
    PridejDoSeznamu(list, QStringLiteral(" Novák "), false);
    EXPECT_EQ(list, "Novák");
    PridejDoSeznamu(list, QStringLiteral("Dvořák"), false);
    EXPECT_EQ(list, "Novák, Dvořák");
    PridejDoSeznamu(list, QStringLiteral("Novák"), true);
    EXPECT_EQ(list, "Novák, Dvořák");
    PridejDoSeznamu(list, QStringLiteral("Svoboda"), true);
    EXPECT_EQ(list, "Svoboda, Novák, Dvořák");
}

TEST(KUtils, DejTvarKusovnik)
{
    EXPECT_EQ(DejTvarKusovnik(1, false, true), "Kusovník");
    EXPECT_EQ(DejTvarKusovnik(2, false, false), "kusovníku");
    EXPECT_EQ(DejTvarKusovnik(7, false, false), "kusovníkem");
    EXPECT_EQ(DejTvarKusovnik(2, true, false), "kusovníků");
    EXPECT_EQ(DejTvarKusovnik(3, true, false), "kusovníkům");
    EXPECT_EQ(DejTvarKusovnik(6, true, false), "kusovnících");
    EXPECT_EQ(DejTvarKusovnik(5, true, false), "kusovníky");
    EXPECT_EQ(DejTvarKusovnik(0, true, false), "kusovní");
    EXPECT_EQ(DejTvarKusovnik(8, false, false), "kusovní");
}

TEST(KUtils, SQLLiterals)
{
    EXPECT_EQ(SQLHodnota(QStringLiteral("abc"), 1), "'abc'");
    EXPECT_EQ(SQLHodnota(QStringLiteral("O'Brien"), 1), "'O''Brien'");
    EXPECT_EQ(SQLHodnota(QString(), 1), "''");
    EXPECT_EQ(SQLHodnota(QString(), 0), "null");
    EXPECT_EQ(SQLHodnota(QStringLiteral("12"), 0), "12");

    const TDateTime t = EncodeDateTime(2026, 3, 7, 8, 5, 9, 400);
    struct Case {
        int mode;
        const char* expected;
    } cases[] = {
        {0, "DATE'2026-03-07'"},
        {1, "TIMESTAMP'2026-03-07 08:05:09'"},
        {2, "TIME'08:05:09'"},
        {3, "TIMESTAMP'2026-03-07 00:00:00'"},
        {4, "TIMESTAMP'2026-03-07 23:59:59'"},
        {9, "TIMESTAMP'2026-03-07 08:05:09'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SQLDatumCas(c.mode, t), QString::fromLatin1(c.expected)) << c.mode;
    EXPECT_EQ(SQLDatumCas(0, EncodeDate(987, 1, 2)), "DATE'0987-01-02'");

    EXPECT_EQ(SQLPodminkaZnaku(QStringLiteral("STAV"), QString()), "STAV = \"\"");
    EXPECT_EQ(SQLPodminkaZnaku(QStringLiteral("STAV"), QStringLiteral("A")), "STAV = \"A\"");
    EXPECT_EQ(SQLPodminkaZnaku(QStringLiteral("STAV"), QStringLiteral("ABC")), "STAV in (\"A\",\"B\",\"C\")");
    EXPECT_EQ(SQLPodminkaZnaku(QStringLiteral("STAV"), QStringLiteral("A\"")), "STAV in (\"A\",\"\"\"\")");
}

TEST(KUtils, HostVariableDescriptor)
{
    TSQLQuovaHostValue d;
    NastavHostProm(d, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV"), 7, TSQLParamDir::Output, 40, QStringLiteral("x"));
    EXPECT_EQ(d.Name, "ABCDEFGHIJKLMNOPQR");
    EXPECT_EQ(d.KernelType, 7);
    EXPECT_EQ(d.Direction, TSQLParamDir::Output);
    EXPECT_EQ(d.Capacity, 40);
    EXPECT_EQ(d.Value.toString(), "x");
}

TEST(KUtils, TypeAndCategoryNames)
{
    EXPECT_EQ(DejNazevDbTypu(13), "TimeStamp");
    EXPECT_EQ(DejNazevDbTypu(46), "BigInt");
    EXPECT_EQ(DejNazevDbTypu(23), "<neznámý typ>");
    EXPECT_EQ(DbTypNaFieldType(20), TFieldType::ftMemo);
    EXPECT_EQ(DbTypNaFieldType(45), TFieldType::ftSmallint);
    EXPECT_EQ(DbTypNaFieldType(0), TFieldType::ftUnknown);
    for (int t = 0; t < 50; ++t) {
        EXPECT_EQ(JeCelociselnyTyp(t), t == 3 || t == 4 || t == 45 || t == 46) << t;
        EXPECT_EQ(JeCiselnyTyp(t), t >= 3 && t <= 6) << t;
    }
    EXPECT_EQ(DejNazevFieldType(TFieldType::ftUnknown), "ftUnknown");
    EXPECT_EQ(DejNazevFieldType(TFieldType::ftGuid), "ftGuid");
    EXPECT_EQ(DejNazevFieldType(TFieldType::ftWideMemo), "<neznámý typ>");
    EXPECT_EQ(DejNazevKategorie(QStringLiteral("16")), "procedura");
    EXPECT_EQ(DejNazevKategorie(QStringLiteral("128")), "příznak spojovacího objektu");
    EXPECT_EQ(DejNazevKategorie(QStringLiteral("1")), "??????");
    EXPECT_EQ(DejNazevKategorie(QString()), "");
    EXPECT_THROW(DejNazevKategorie(QStringLiteral("x")), EConvertError);
    EXPECT_EQ(DejZnakPristupu(0), QLatin1Char('R'));
    EXPECT_EQ(DejZnakPristupu(3), QLatin1Char('I'));
    EXPECT_TRUE(DejZnakPristupu(4).isNull());
    EXPECT_EQ(DejRezimZadosti(k_InsCopy), 5);
    EXPECT_EQ(DejRezimZadosti(k_InsNone), 0);
}

TEST(KUtils, PeriodsAndDates)
{
    EXPECT_EQ(DejTextObdobi(0), "Start");
    EXPECT_EQ(DejTextObdobi(220012), "Neomezeno");
    EXPECT_EQ(DejTextObdobi(201003), "03 / 2010");
    const TDateTime spojeno = SpojDatumACas(EncodeDateTime(2026, 1, 2, 3, 4, 5, 0), EncodeTime(14, 30, 0, 0));
    EXPECT_DOUBLE_EQ(spojeno, EncodeDateTime(2026, 1, 2, 14, 30, 0, 0));
}

TEST(KUtils, RozlozRodneCislo)
{
    struct Case {
        const char* rc;
        bool ok;
        char pohlavi;
        int rok, mesic, den;
    } cases[] = {
        {"530315/123", true, 'M', 1953, 3, 15},
        {"535315/123", true, 'Z', 1953, 3, 15},
        {"780101/1234", true, 'M', 1978, 1, 1},
        {"7851011234", true, 'Z', 1978, 1, 1},
        {"0562295555", true, 'Z', 2005, 12, 29},
        {"040229/1234", true, 'M', 2004, 2, 29},
        {"052305/1234", true, 'M', 2005, 3, 5},  // +20 from 2004
        {"057305/1234", true, 'Z', 2005, 3, 5},  // women +70 from 2004
        {"032305/1234", false},                 // +20 only from 2004
        {"401010/1234", false},                 // year part 33-53 with four digits
        {"401010/123", true, 'M', 1940, 10, 10},
        {"781301/1234", false},                 // month 13
        {"786301/1234", false},                 // month 63
        {"780001/1234", false},                 // month 0
        {"780230/1234", false},                 // 30 February
        {"050229/1234", false},                 // not a leap year
        {"", false},
        {"780101/12", false},
        {"780101/12345", false},
        {"78O101/1234", false},
        {"780101-1234", false},
        {"780101/12a4", false},
    };
    for (const Case& c : cases) {
        QChar pohlavi = QLatin1Char('?');
        TDateTime datum = -1;
        ASSERT_EQ(RozlozRodneCislo(QString::fromLatin1(c.rc), pohlavi, datum), c.ok) << c.rc;
        if (!c.ok) {
            EXPECT_EQ(pohlavi, QLatin1Char('?')) << c.rc << ": a refused number changes nothing";
            continue;
        }
        EXPECT_EQ(pohlavi, QLatin1Char(c.pohlavi)) << c.rc;
        EXPECT_DOUBLE_EQ(datum, EncodeDate(c.rok, c.mesic, c.den)) << c.rc;
    }
}

} // namespace

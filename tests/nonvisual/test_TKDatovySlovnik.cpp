/*
 * Checks the field dictionary and its companions: finding fields by name, the expressions a field
 * gives for print, web and select, the list of objects with its common class, and loading from the
 * master branch. The tests without a database build fields and records through small helpers and
 * compare exact strings. The MasterDictionary tests work on one database: the suite adds twelve
 * stocks once, and before each test a dictionary is loaded to serve as the reference. Such a test
 * usually changes rows through Admin, loads a further dictionary through a session and compares
 * the two, so rows it does not put back are seen by the tests after it. A further dictionary gets
 * its connection first, then optionally ZacniCteniBokem and ZacniStavbuBokem, and NaplnData last.
 */
#include "nonvisual/model/TKDatovySlovnik.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/support/MasterSessionFixture.h"
#include "nonvisual/support/PrihlaseniVetve.h"

#include <QRandomGenerator>
#include <functional>
#include <memory>
#include <tuple>
#include <gtest/gtest.h>

namespace {

// The label is derived from the name, so A gets "L A". The result is a unique_ptr because
// PridejField takes the field over.
std::unique_ptr<TWbField> Field(const QString& nazev)
{
    auto f = std::make_unique<TWbField>();
    f->NazevTech = nazev;
    f->Label = QStringLiteral("L ") + nazev;
    return f;
}

// Names that the server's collation and the ordinal order sort
// differently, and stock fields past the ninth.
QStringList Nazvy(int pocet)
{
    // In ordinal order the underscore comes after digits and capitals, so A1, AB, A_B is the order
    // here and IDA_X precedes ID_A_VAZBY. A collation that gives punctuation less weight orders
    // them otherwise, and a binary search relying on the wrong order would miss some of them.
    QStringList nazvy{QStringLiteral("MNOZ_SKLADEM_PRODU"), QStringLiteral("ID_OBJCT"), QStringLiteral("IDS_STRED"),
        QStringLiteral("ID_A_VAZBY"), QStringLiteral("IDA_X"), QStringLiteral("A_B"), QStringLiteral("AB"),
        QStringLiteral("A1"), QStringLiteral("Z")};
    // As text, _10, _11 and _12 stand between _1 and _2, so the order by name is not the order by
    // number.
    for (int i = 1; i <= 12; ++i)
        nazvy << QStringLiteral("MNOZ_SKLADEM_PRODU_%1").arg(i);
    // The nine fixed and twelve numbered names make 21, so a smaller pocet adds nothing here and
    // the caller gets more than it asked for. The running number keeps the names distinct once the
    // letter repeats: POLE_A_0, then POLE_A_26.
    for (int i = 0; nazvy.size() < pocet; ++i)
        nazvy << QStringLiteral("POLE_%1_%2").arg(QChar(QLatin1Char('A' + i % 26))).arg(i);
    return nazvy;
}

// Fills a dictionary in random order and asks for each name in small letters, then for names it
// does not hold.
TEST(DatovySlovnik, EveryNameIsFoundWhateverTheOrderItCameIn)
{
    // The sizes cover an empty dictionary, a single field, two and then three numbered stock names
    // (11 and 12), and 1000 fields, of which 979 are fillers.
    for (int pocet : {0, 1, 11, 12, 1000}) {
        TKDatovySlovnik slovnik;
        // Nazvy returns at least 21 names, so the list is cut: for 11 it leaves the nine fixed
        // names with _1 and _2.
        QStringList nazvy = Nazvy(pocet).mid(0, pocet);
        QStringList zamichane = nazvy;
        // The order differs from run to run, so the lookup must hold for whatever order the fields
        // arrive in.
        std::shuffle(zamichane.begin(), zamichane.end(), *QRandomGenerator::global());
        for (const QString& n : zamichane)
            slovnik.PridejField(Field(n));
        ASSERT_EQ(slovnik.PocetFieldu(), pocet);
        for (const QString& n : nazvy) {
            // The name is asked in small letters while the entry keeps its capitals, so the lookup
            // has to ignore case without rewriting NazevTech.
            const TWbField* f = slovnik.DejField(n.toLower());
            ASSERT_NE(f, nullptr) << n.toStdString() << " of " << pocet;
            EXPECT_EQ(f->NazevTech, n);
        }
        EXPECT_EQ(slovnik.DejField(QString()), nullptr);
        EXPECT_EQ(slovnik.DejField(QStringLiteral("NEZNAME_POLE")), nullptr);
        // This name begins like the stored _1 and follows _12, so a search by prefix or by nearest
        // neighbour would wrongly return something.
        EXPECT_EQ(slovnik.DejField(QStringLiteral("MNOZ_SKLADEM_PRODU_13")), nullptr);
        // A missing field gives an empty label, so a caller need not test for null first.
        EXPECT_EQ(slovnik.DejLabel(QStringLiteral("neznamE")), QString());
        // A name asked for while missing is found once it is added.
        slovnik.PridejField(Field(QStringLiteral("NEZNAME_POLE")));
        ASSERT_NE(slovnik.DejField(QStringLiteral("NEZNAME_POLE")), nullptr);
        // The addresses are compared: both spellings must lead to the one entry, not to two equal
        // ones.
        EXPECT_EQ(slovnik.DejField(QStringLiteral("nezname_pole")), slovnik.DejField(QStringLiteral("NEZNAME_POLE")));
    }
}

// Technical names are put before the hints and taken off again in place, without a new load. The
// three fields have a hint without a comma, one with its own ", ", and one that is too long.
TEST(DatovySlovnik, HintsWithTechnicalNamesSwitchOnAndOff)
{
    TKDatovySlovnik slovnik;
    // The text has 259 characters, 9 for the opening word with its comma and space and 250 of x,
    // so it passes the 200 that are expected to remain.
    const QString dlouhy = QStringLiteral("Začátek, ") + QString(250, QLatin1Char('x'));
    for (const auto& [nazev, hint] : {std::pair{QStringLiteral("A"), QStringLiteral("Bez čárky")},
             std::pair{QStringLiteral("B"), QStringLiteral("S čárkou, a dál")}, std::pair{QStringLiteral("C"), dlouhy}}) {
        // The hint is set before the field is moved into the dictionary, as f is empty afterwards.
        auto f = Field(nazev);
        f->Hint = hint;
        slovnik.PridejField(std::move(f));
    }
    // Off in a dictionary loaded without names: a hint with ", " loses its head.
    slovnik.SetHintVcetneTechNaz(true);
    // Switching off has to remove just the name put in front: "B, S čárkou, a dál" becomes "S
    // čárkou, a dál" again, with the hint's own comma kept.
    slovnik.SetHintVcetneTechNaz(false);
    EXPECT_EQ(slovnik.DejField(QStringLiteral("A"))->Hint, QStringLiteral("Bez čárky"));
    EXPECT_EQ(slovnik.DejField(QStringLiteral("B"))->Hint, QStringLiteral("S čárkou, a dál"));
    // The 200 characters are counted without the name. If the cut counted "C, " as well, 197
    // characters of the text would be left.
    EXPECT_EQ(slovnik.DejField(QStringLiteral("C"))->Hint, dlouhy.left(200));
    slovnik.SetHintVcetneTechNaz(true);
    // After on, off and on again the name stands there once, not twice.
    EXPECT_EQ(slovnik.DejField(QStringLiteral("A"))->Hint, QStringLiteral("A, Bez čárky"));
}

// One field is changed step by step, so each expectation also rests on the values set above it.
TEST(WbField, ExpressionsOfAField)
{
    TWbField f;
    f.NazevTech = QStringLiteral("ID_PARTNER_DOKLA");
    f.DefaultValue = QStringLiteral("A + :P1 * (:P2)");
    // Each parameter, from the colon to the end of its name, becomes null. The brackets and
    // operators around it stay.
    EXPECT_EQ(f.DejVyrazBezParametru(), QStringLiteral("A + null * (null)"));
    f.DefaultValue = QStringLiteral("f(:A,:B)");
    // A comma or a closing bracket ends a parameter's name, even with no space between them.
    EXPECT_EQ(f.DejVyrazBezParametru(), QStringLiteral("f(null,null)"));
    f.Zobrazeni = 1;
    // The field's name goes into the call, not the DefaultValue set above: the field does not
    // carry the fwVirtualni flag.
    EXPECT_EQ(f.GetDefValuePrn(), QStringLiteral("DejNazevObjct_I(ID_PARTNER_DOKLA)"));
    EXPECT_EQ(f.DejTridaBunky(), QStringLiteral("style=\"white-space:normal;\""));
    f.Zobrazeni = 0;
    EXPECT_EQ(f.GetDefValuePrn(), QStringLiteral("ID_PARTNER_DOKLA"));
    f.TypSloupce = 4;
    // Type 4 has a width of its own, 8ex, though no Sirka was set.
    EXPECT_EQ(f.DejStylSirky(), QStringLiteral("style=\"width:8ex;\""));
    // The type stays 4 through the next three checks. The ID_ name rules out a sum, the name
    // POCET_DOKLA allows it, and the type name _ID_OBJCT rules it out again.
    EXPECT_FALSE(f.LzeSoucet());
    f.NazevTech = QStringLiteral("POCET_DOKLA");
    EXPECT_TRUE(f.LzeSoucet());
    f.NazevTechTypu = QStringLiteral("_ID_OBJCT");
    EXPECT_FALSE(f.LzeSoucet());
    f.NazevTechTypu = QStringLiteral("_MNOZSTVI");
    EXPECT_EQ(f.DejTridaBunky(), QStringLiteral("class=\"mnoz\""));
    f.TypSloupce = 7;
    f.Sirka = 40;
    // For type 7 the width comes from Sirka. Type 99 below gives no style at all, although Sirka
    // is still 40.
    EXPECT_EQ(f.DejStylSirky(), QStringLiteral("style=\"width:40ex;\""));
    f.TypSloupce = 99;
    EXPECT_EQ(f.DejStylSirky(), QString());

    TKStdCiselnik mena;
    mena.Nastav(true, QStringLiteral("MENA"), 0, {}, {}, {}, {}, {}, {});
    f.CiselnikObj = &mena;
    // The code list's text is fetched by the key as it is while the type is 99. Type 45 below
    // holds a number, so the key is turned into text first.
    EXPECT_EQ(f.GetDefValuePrn(), QStringLiteral("Dej_Text_Ciselnik_I(\"MENA\", POCET_DOKLA)"));
    f.TypSloupce = 45;
    EXPECT_EQ(f.GetDefValuePrn(), QStringLiteral("Dej_Text_Ciselnik_I(\"MENA\", Int2Str(POCET_DOKLA))"));

    TWbField kopie;
    // DispWidth is set before the copying to show that Assign leaves it alone.
    kopie.DispWidth = 5;
    kopie.Assign(f);
    EXPECT_EQ(kopie.NazevTech, f.NazevTech);
    // The copy points to the same code list object, which is not duplicated.
    EXPECT_EQ(kopie.CiselnikObj, &mena);
    EXPECT_EQ(kopie.DispWidth, 5);
    // The source has _MNOZSTVI here, so the empty value shows that Assign does not carry the
    // type's technical name over.
    EXPECT_TRUE(kopie.NazevTechTypu.isEmpty());
}

// A field with the members a case sets.
struct TPole {
    // A case gives the name and then whatever departs from the defaults: {"NAZEV_OBJCT"} alone is
    // a column of type 7 with no display mode, no expression and no code list.
    const char* Nazev;
    int Typ = 7;
    quint8 Zobrazeni = 0;
    // Null means an ordinary column. Any text makes the field virtual with that text as its
    // expression.
    const char* Vyraz = nullptr;
    const char* TypPole = "";
    bool MalyCiselnik = false;
    bool VelkyCiselnik = false;
};

// Turns a case into a field. The field holds a bare pointer to one of the two code lists, so they
// must outlive it.
TWbField Pole(const TPole& p, TKStdCiselnik* maly, TKStdCiselnik* velky)
{
    TWbField f;
    f.NazevTech = QString::fromLatin1(p.Nazev);
    f.TypSloupce = p.Typ;
    f.Zobrazeni = p.Zobrazeni;
    f.NazevTechTypu = QString::fromLatin1(p.TypPole);
    // The flag and the expression are set together, because a DefaultValue without fwVirtualni is
    // not used in place of the column.
    if (p.Vyraz) {
        f.Priznaky |= fwVirtualni;
        f.DefaultValue = QString::fromLatin1(p.Vyraz);
    }
    // If a case set both, the small list would win. With neither set the field has no code list.
    f.CiselnikObj = p.MalyCiselnik ? maly : p.VelkyCiselnik ? velky : nullptr;
    return f;
}

// A small code list (MENA) and a large one (TCIKSV, keys of 7 characters).
struct TCiselniky {
    // The first argument makes the list small or large, which decides in the tests below whether a
    // web cell shows the text or the key.
    TCiselniky()
    {
        Maly.Nastav(true, QStringLiteral("MENA"), 0, {}, {}, {}, {}, {}, {});
        Velky.Nastav(false, QStringLiteral("TCIKSV"), 7, {}, {}, {}, {}, {}, {});
    }

    TKStdCiselnik Maly;
    TKStdCiselnik Velky;
};

// A cell is a call with the value first, then style, kind letter and identifiers. An unused place
// before a used one stays empty, as in "CISLO_OBJCT,,", so that the later arguments keep their
// positions.
TEST(WbField, WebCellOfEachKindOfField)
{
    TCiselniky ciselniky;
    struct Case {
        TPole Pole;
        const char* Bunka;
    };
    // Some names decide before the type does: MNOZ_SKLADEM_PRODU has type 6 but gets its own call,
    // while KURZ_X of type 6 becomes Real2Str. Quotes inside the style are doubled, as the style
    // is itself a quoted string. A virtual expression stands in for the name wherever the name
    // would appear, twice for ID_PARTNER_X, with :ACTOR as null each time.
    const Case cases[] = {
        {{"POCET_DOKLA", 4}, "W_Obal_Bunku_Tab(Int2Str(POCET_DOKLA),)"},
        {{"TYP_OBJCT", 3},
         "W_Obal_Bunku_Tab(Int2Str(Get_Img_Index(ID_OBJCT,TRIDA_OBJCT,TYP_OBJCT)),,\"I\", BigInt2Str(ID_OBJCT), TRIDA_OBJCT )"},
        {{"NAZEV_OBJCT", 7},
         "W_Obal_Bunku_Tab(NAZEV_OBJCT+NAZEV_EXT_OBJCT,\"style=\"\"white-space:normal;\"\"\",\"N\",BigInt2Str(ID_OBJCT), "
         "BigInt2Str(ID_VAZBY))"},
        {{"CISLO_OBJCT", 7}, "W_Obal_Bunku_Tab(CISLO_OBJCT,,\"C\",BigInt2Str(ID_OBJCT), BigInt2Str(ID_VAZBY))"},
        {{"EMAILDFLT_SUBJC", 7}, "W_Obal_Bunku_Tab(EMAILDFLT_SUBJC,,\"E\",BigInt2Str(ID_OBJCT), BigInt2Str(ID_VAZBY))"},
        {{"AKTIVNI_X", 1}, "W_Obal_Bunku_Tab(CASE (AKTIVNI_X) when True then \"A\" else \"N\" END,,\"B\")"},
        {{"ID_X", 46, 2},
         "W_Obal_Bunku_Tab((SELECT CISLO_OBJCT from TOBJCT where ID_OBJCT = ID_X),\"class=\"\"csob\"\"\",\"C\","
         "BigInt2Str(ID_X))"},
        {{"ID_PARTNER_X", 46, 1, "Dej_Partnera(ID_OBJCT, :ACTOR)"},
         "W_Obal_Bunku_Tab(BigInt2Str((Dej_Partnera(ID_OBJCT, null))),\"style=\"\"white-space:normal;\"\"\",\"N\","
         "BigInt2Str(Dej_Partnera(ID_OBJCT, null)))"},
        {{"ID_STAGE_X", 4, 3}, "W_Obal_Bunku_Tab((SELECT NAME_STAGE from TSTAGE where ID_STAGE = ID_STAGE_X),)"},
        {{"TRVANI_X", 4, 4}, "W_Obal_Bunku_Tab(Sekundy_cas(TRVANI_X, False),)"},
        {{"IDI_UCOBD_X", 4, 8}, "W_Obal_Bunku_Tab((SELECT NAZEV_UCOBD FROM TUCOBD WHERE IDI_UCOBD=IDI_UCOBD_X),)"},
        {{"MENA_X", 45, 0, nullptr, "", true}, "W_Obal_Bunku_Tab(Dej_Text_Ciselnik(\"MENA\", Int2Str(MENA_X)),)"},
        {{"MENA_Y", 7, 0, nullptr, "", true}, "W_Obal_Bunku_Tab(Dej_Text_Ciselnik(\"MENA\", MENA_Y),)"},
        // A large code list shows the key itself.
        {{"KSYMB_X", 7, 0, nullptr, "", false, true}, "W_Obal_Bunku_Tab(KSYMB_X,)"},
        {{"CENA_PRODEJ_PRODU", 5, 0, "cen_dej_prod_cenu(:ACTOR, ID_OBJCT)"},
         "W_Obal_Bunku_Tab((Cen_Dej_Prod_CENU_AsString(null, ID_OBJCT)),)"},
        {{"MNOZ_SKLADEM_PRODU", 6, 0, nullptr, "_MNOZSTVI"},
         "W_Obal_Bunku_Tab(( Dej_Zust_Produ_Oper_Sum_AsStr(ID_OBJCT, TRIDA_OBJCT, Null ) ),\"class=\"\"mnoz\"\"\")"},
        {{"CASTKA_X", 5, 0, nullptr, "_PENIZE_OPER_MENA"}, "W_Obal_Bunku_Tab(Money2Str(CASTKA_X,2),\"class=\"\"pen\"\"\")"},
        {{"KURZ_X", 6}, "W_Obal_Bunku_Tab(Real2Str(KURZ_X,-2),)"},
        {{"DATUM_X", 11}, "W_Obal_Bunku_Tab(Date2Str(DATUM_X,5),)"},
        {{"CAS_X", 12}, "W_Obal_Bunku_Tab(Time2Str(CAS_X,0),)"},
        {{"OKAMZIK_X", 13}, "W_Obal_Bunku_Tab(TimeStamp2Str(OKAMZIK_X,5),)"},
        {{"POZNAMKA_X", 20}, "W_Obal_Bunku_Tab(POZNAMKA_X,)"},
        // A type the web cannot show keeps its value as it is.
        {{"OBRAZEK_X", 99}, "W_Obal_Bunku_Tab(OBRAZEK_X,)"},
    };
    // The name of the failing case is printed, as the expected text alone may not tell which row
    // it was.
    for (const Case& c : cases)
        EXPECT_EQ(Pole(c.Pole, &ciselniky.Maly, &ciselniky.Velky).GetDefValueWeb(), QString::fromLatin1(c.Bunka))
            << c.Pole.Nazev;
}

// The result is one column of a select list. Wherever an expression or call replaces the plain
// column, "as" gives it the field's name back, so the reader of the rows can still find it by that
// name.
TEST(WbField, SelectColumnOfEachKindOfField)
{
    TCiselniky ciselniky;
    struct Case {
        TPole Pole;
        // With this set, a virtual field gives its bare name instead of its expression: "A + :P"
        // becomes SUMA_X.
        bool BezVirtualnich;
        // In the cases below this takes effect together with Jednoduchy: ID_K_X of the type
        // _ID_KONTAKT becomes a name with it and stays a plain column without it.
        bool NazevObjektu;
        bool Jednoduchy;
        // A set of bits. In the cases below 1 turns an identifier into a name or number, 2 a code
        // list key into its text, and 4 seconds into a time; 0 leaves those columns as they are.
        quint8 Volby;
        const char* Sloupec;
    };
    // Unlike the web cell, a select keeps the parameter: "(A + :P) as SUMA_X". An expression that
    // already ends with "as ID_P_X" is taken unchanged, since a second alias would break the
    // statement. Small and large code lists both give their text here, marked "M" and "V".
    const Case cases[] = {
        {{"NAZEV_OBJCT"}, false, false, false, 7, "NAZEV_OBJCT"},
        {{"ID_X", 46, 1}, false, false, false, 0, "ID_X"},
        {{"ID_X", 46, 1}, false, false, false, 1, "Dej_Nazev_Objct(ID_X) as ID_X"},
        {{"ID_X", 46, 2}, false, false, false, 1, "Dej_Cislo_Objct(ID_X) as ID_X"},
        {{"IDI_DUCOB_X", 4, 7}, false, false, false, 1, "Dej_Nazev_Ducob(IDI_DUCOB_X) as IDI_DUCOB_X"},
        // Seconds and class names only with their own bit.
        {{"TRVANI_X", 4, 4}, false, false, false, 1, "TRVANI_X"},
        {{"TRVANI_X", 4, 4}, false, false, false, 4, "Sekundy_cas(TRVANI_X) as TRVANI_X"},
        {{"TRIDA_X", 7, 6}, false, false, false, 5, "Dej_Nazev_Tridy(TRIDA_X) as TRIDA_X"},
        {{"MENA_X", 45, 0, nullptr, "", true}, false, false, false, 2,
         "Dej_Text_Ciselnik( \"MENA\" ,Int2Str(MENA_X), \"M\" ) as MENA_X"},
        {{"KSYMB_X", 7, 0, nullptr, "", false, true}, false, false, false, 2,
         "Dej_Text_Ciselnik( \"TCIKSV\" ,KSYMB_X, \"V\") as KSYMB_X"},
        {{"MENA_X", 45, 0, nullptr, "", true}, false, false, false, 1, "MENA_X"},
        {{"SUMA_X", 5, 0, "A + :P"}, false, false, false, 0, "(A + :P) as SUMA_X"},
        {{"SUMA_X", 5, 0, "A + :P"}, true, false, false, 0, "SUMA_X"},
        {{"ID_P_X", 46, 1, "Dej_P(ID_OBJCT)"}, false, false, false, 1,
         "Dej_Nazev_Objct(Dej_P(ID_OBJCT)) as ID_P_X"},
        {{"ID_P_X", 46, 1, "(SELECT X) as ID_P_X"}, false, false, false, 0, "(SELECT X) as ID_P_X"},
        {{"ID_K_X", 46, 0, nullptr, "_ID_KONTAKT"}, false, true, true, 0, "Dej_nazev_objct(ID_K_X) as ID_K_X"},
        {{"ID_K_X", 46, 0, nullptr, "_ID_KONTAKT"}, false, false, true, 0, "ID_K_X"},
        {{"ID_K_X", 46, 0, "Dej_K(ID_OBJCT)", "_ID_UZIVA"}, false, true, true, 0,
         "Dej_nazev_objct(Dej_K(ID_OBJCT)) as ID_K_X"},
        {{"SUMA_X", 5, 0, "A + B"}, false, false, true, 0, "(A + B) as SUMA_X"},
    };
    // Volby is printed as int because a quint8 would go to the stream as a character.
    for (const Case& c : cases)
        EXPECT_EQ(Pole(c.Pole, &ciselniky.Maly, &ciselniky.Velky)
                      .DejSloupecSelectu(c.BezVirtualnich, c.NazevObjektu, c.Jednoduchy, c.Volby),
                  QString::fromLatin1(c.Sloupec))
            << c.Pole.Nazev << " " << int(c.Volby);
}

// An object record of its own class, to show that the list keeps copies of
// the caller's class.
class TZaznam : public TKBaseDatObjekt {
public:
    // The list asks the record itself for a new object of its class. Without this override the
    // copy would be a plain TKBaseDatObjekt and the dynamic_cast in the test below would give
    // null.
    std::unique_ptr<TKBaseDatObjekt> NovyTeheTridy() const override { return std::make_unique<TZaznam>(); }
};

// Builds a record as the caller would hold it. It is returned by value, and the list makes its own
// copy of it.
TKBaseDatObjekt Zaznam(const char* id, const char* kodTridy, const char* nazev = "")
{
    TKBaseDatObjekt z;
    z.SetId(QString::fromLatin1(id));
    z.SetKodTridy(QString::fromLatin1(kodTridy));
    z.SetNazev(QString::fromUtf8(nazev));
    return z;
}

// Follows one list through adding, a repeated ID, removal and emptying, with both events recorded.
TEST(DatObjList, KeepsCopiesAndCountsClasses)
{
    TKDatObjList list;
    // An empty list answers with OB, the start shared by the class codes used in these tests, and
    // not with an empty string.
    EXPECT_EQ(list.DejKodTridy(), QStringLiteral("OB"));
    std::vector<QString> pridane;
    std::vector<QString> odebrane;
    // The handlers read the ID from the object they are given, so it must still be whole when
    // OnOdeber is called.
    list.OnPridej = [&](TKBaseDatObjekt* o) { pridane.push_back(o->GetId()); };
    list.OnOdeber = [&](TKBaseDatObjekt* o) { odebrane.push_back(o->GetId()); };
    TZaznam vlastni;
    vlastni.SetId(QStringLiteral("1"));
    vlastni.SetKodTridy(QStringLiteral("OBKOEM"));
    // The result is the index of the new entry. False means no message to the user, so the list
    // works here without a session.
    EXPECT_EQ(list.PridejObjekt(vlastni, false), 0);
    // The list holds an object of its own, so the caller's record may change or go away
    // afterwards.
    EXPECT_NE(list.Objekt(0), &vlastni);
    EXPECT_NE(dynamic_cast<TZaznam*>(list.Objekt(0)), nullptr);
    EXPECT_EQ(list.PridejObjekt(Zaznam("2", "OBKODP", "Dopis"), false), 1);
    // OBKOEM and OBKODP agree in their first four characters, so the common class is OBKO.
    EXPECT_EQ(list.DejKodTridy(), QStringLiteral("OBKO"));
    // Not unique: the same ID again.
    EXPECT_EQ(list.PridejObjekt(Zaznam("2", "OBKODP"), false), 2);
    // Two records have the ID 2, the first named Dopis and the second with no name. The first one
    // found answers.
    EXPECT_EQ(list.DejNazev(QStringLiteral("2")), QStringLiteral("Dopis"));
    EXPECT_EQ(list.DejNazev(QStringLiteral("9")), QString());
    ASSERT_EQ(list.KodyTrid().size(), 2u);
    // Classes are counted with their objects: OBKODP comes second, after the class added before
    // it, and has two objects.
    EXPECT_EQ(list.KodyTrid()[1], std::make_pair(QStringLiteral("OBKODP"), 2));

    // Removes both records with the ID 2, not just the first. The count of OBKODP falls to zero,
    // the class leaves KodyTrid, and the common class narrows from OBKO back to OBKOEM.
    list.OdeberPodleId(QStringLiteral("2"));
    EXPECT_EQ(list.Count(), 1);
    ASSERT_EQ(list.KodyTrid().size(), 1u);
    EXPECT_EQ(list.DejKodTridy(), QStringLiteral("OBKOEM"));
    EXPECT_EQ(pridane, (std::vector<QString>{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2")}));
    // The event comes once for each removed object, so a listener that keeps its own count stays
    // in step.
    EXPECT_EQ(odebrane, (std::vector<QString>{QStringLiteral("2"), QStringLiteral("2")}));
    // Emptying must drop the class counts too, otherwise a common class would still be worked out
    // from objects that are gone.
    list.Vymaz();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.KodyTrid().empty());
}

// A second record with a known ID is refused with -1, even though its class differs.
TEST(DatObjList, UniqueListTakesAnIdOnce)
{
    TKDatObjList list;
    list.SetUnikatni(true);
    EXPECT_EQ(list.PridejObjekt(Zaznam("5", "OBDO"), false), 0);
    EXPECT_EQ(list.PridejObjekt(Zaznam("5", "OBSU"), false), -1);
    EXPECT_EQ(list.Count(), 1);
    // The refused record must not be counted either: with OBSU counted beside OBDO the common
    // class would have dropped to OB.
    EXPECT_EQ(list.DejKodTridy(), QStringLiteral("OBDO"));
    EXPECT_EQ(list.DejObjekt(QStringLiteral("5"))->KodTridy(), QStringLiteral("OBDO"));
    EXPECT_EQ(list.DejObjekt(QStringLiteral("6")), nullptr);
}

TEST(DatObjList, CommonClassGoesTwoCharactersAtATime)
{
    struct Case {
        std::vector<const char*> Kody;
        const char* Spolecna;
    };
    // OBDOFV and OBDOFP share five characters, but the last pair FV differs from FP as a whole, so
    // the answer is OBDO and not OBDOF. A shorter code is the limit in either order: OBKO with
    // OBKOEM gives OBKO. A single object keeps its full code.
    const Case cases[] = {
        {{"OBKOEM", "OBKODP"}, "OBKO"}, {{"OBDO", "OBSU"}, "OB"},       {{"OBKO", "OBKOEM"}, "OBKO"},
        {{"OBKOEM", "OBKO"}, "OBKO"},   {{"OBSUOSUZ"}, "OBSUOSUZ"},    {{"OBSUOS", "OBSUOR", "OBSUOSUZ"}, "OBSU"},
        {{"OBDOFV", "OBDOFP"}, "OBDO"}, {{"OBXA", "OBXB"}, "OB"},
    };
    for (const Case& c : cases) {
        TKDatObjList list;
        int id = 0;
        // Each record gets the next number as its ID. The temporary QByteArray lives to the end of
        // the whole call, so the pointer into it is still valid when Zaznam reads it.
        for (const char* kod : c.Kody)
            list.PridejObjekt(Zaznam(QByteArray::number(++id).constData(), kod), false);
        EXPECT_EQ(list.DejKodTridy(), QString::fromLatin1(c.Spolecna)) << c.Kody.front();
    }
}

// The dictionary of the master branch with twelve stocks the user may read.
class MasterDictionary : public MasterSessionFixture {
protected:
    // The base comes first, because it provides the Admin connection used here. test::Sql gives a
    // value that counts as false on success, hence ASSERT_FALSE around the statements.
    static void SetUpTestSuite()
    {
        MasterSessionFixture::SetUpTestSuite();
        // Written last first, so that the table's own order is not the stocks' order.
        ASSERT_FALSE(test::Sql(Admin,
            "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) SELECT 990000 + n, 'OBSLDKSK', 'Sklad ' || n "
            "FROM generate_series(12, 1, -1) AS n"));
    }

    // Loads the dictionary anew for each test, after the base has prepared the session. The first
    // number is the length that gives the IDS_STRED mask, here three characters; false leaves
    // technical names out of the hints.
    void SetUp() override
    {
        MasterSessionFixture::SetUp();
        slovnik.SetConnection(session.get());
        slovnik.NaplnData(3, 4, false);
    }

    // The reference that further dictionaries are compared with. It holds what was in the database
    // before the test's own changes.
    TKDatovySlovnik slovnik;
};

// Checks that the four parts of the dictionary are filled, how single fields come out, and that a
// second load replaces the first.
TEST_F(MasterDictionary, LoadsFieldsEntitiesCodeListsAndRelationTypes)
{
    // What goes wrong in a load reaches the user as a message, so the list must be empty;
    // otherwise the first message is printed.
    EXPECT_TRUE(user->Zpravy.empty()) << (user->Zpravy.empty() ? std::string() : user->Zpravy[0].Text.toStdString());
    EXPECT_TRUE(slovnik.Naplneno());
    EXPECT_GT(slovnik.PocetFieldu(), 100);
    EXPECT_GT(slovnik.PocetEntit(), 10);
    EXPECT_GT(slovnik.SeznamCiselniku()->Polozky().Count(), 0);
    EXPECT_GT(slovnik.TypyVazeb()->PocetTypu(), 0);
    // Each name must be strictly greater than the one before it in ordinal order, which also rules
    // out two fields of the same name.
    for (int i = 1; i < slovnik.PocetFieldu(); ++i)
        ASSERT_LT(QString::compare(slovnik.Field(i - 1)->NazevTech, slovnik.Field(i)->NazevTech), 0) << i;
    for (int i = 0; i < slovnik.PocetFieldu(); ++i)
        ASSERT_EQ(slovnik.DejField(slovnik.Field(i)->NazevTech), slovnik.Field(i));

    const TWbField* nazev = slovnik.DejField(QStringLiteral("nazev_objct"));
    ASSERT_NE(nazev, nullptr);
    EXPECT_FALSE(nazev->Label.isEmpty());
    // This flag marks a field read from the dictionary's tables. The stock fields, which the load
    // adds itself, do not have it.
    EXPECT_TRUE(nazev->Priznaky & fwZeSlovniku);
    const TWbField* id = slovnik.DejField(QStringLiteral("ID_OBJCT"));
    ASSERT_NE(id, nullptr);
    // A column named as an ID is not copied, a rule the dictionary applies itself.
    EXPECT_FALSE(id->GetKopirovat());
    const TWbField* zanik = slovnik.DejField(QStringLiteral("DAT_ZANIK_OBJCT"));
    // The field is checked if this branch has it.
    if (zanik) {
        EXPECT_EQ(zanik->Alignment, 3);
        EXPECT_EQ(zanik->DispWidth, 13);
    }
    ASSERT_NE(slovnik.DejEntitu(QStringLiteral("TOBJCT")), nullptr);
    // Entities are found by their exact spelling, unlike fields, so small letters find nothing.
    EXPECT_EQ(slovnik.DejEntitu(QStringLiteral("tobjct")), nullptr);

    // A load again gives new entries: the names asked before lead to them.
    slovnik.NaplnData(3, 4, false);
    // The same small-letter name was asked before the second load. A remembered answer must not
    // outlive the old entries, and the pointers taken above are not used past this point.
    const TWbField* znovu = slovnik.DejField(QStringLiteral("nazev_objct"));
    ASSERT_NE(znovu, nullptr);
    EXPECT_EQ(znovu->NazevTech, QStringLiteral("NAZEV_OBJCT"));
    // The address is looked for among the current entries. An equal name alone would not show that
    // the pointer belongs to the new load.
    bool mezi = false;
    for (int i = 0; i < slovnik.PocetFieldu(); ++i)
        mezi = mezi || slovnik.Field(i) == znovu;
    EXPECT_TRUE(mezi);
}

// The load adds one field for each stock the user may read and builds its texts from the stock.
TEST_F(MasterDictionary, StockFieldsFollowTheQuantityAndAreFound)
{
    // Number n belongs to the stock with the ID 990000 + n, so the hint must name "Sklad n"
    // although the rows were inserted from 12 down to 1.
    for (int n = 1; n <= 12; ++n) {
        const TWbField* f = slovnik.DejField(QStringLiteral("MNOZ_SKLADEM_PRODU_%1").arg(n));
        ASSERT_NE(f, nullptr) << n;
        EXPECT_EQ(f->TypSloupce, 6);
        EXPECT_EQ(f->Nazev, QStringLiteral("Množ.skl. %1").arg(n));
        EXPECT_EQ(f->Titulek, f->Nazev);
        EXPECT_TRUE(f->Label.isEmpty());
        // No flag is set, not even fwZeSlovniku, as these fields have no row of their own in the
        // dictionary.
        EXPECT_EQ(f->Priznaky, 0);
        EXPECT_EQ(f->NazevTechTypu, QStringLiteral("_MNOZSTVI"));
        // Numbered as the user's stock columns are, by the stock's ID.
        EXPECT_EQ(f->Hint, QStringLiteral("Zůstatek skladu \"Sklad %1\"").arg(n));
    }
    // Twelve stocks give twelve fields, so number 13 does not exist, while the plain quantity
    // field stays beside the numbered ones.
    EXPECT_EQ(slovnik.DejField(QStringLiteral("MNOZ_SKLADEM_PRODU_13")), nullptr);
    ASSERT_NE(slovnik.DejField(QStringLiteral("MNOZ_SKLADEM_PRODU")), nullptr);
}

// A typed field takes its type's settings and the type's technical name,
// read with the fields (no statement per field).
TEST_F(MasterDictionary, ATypedFieldTakesItsTypesSettingsAndTechnicalName)
{
    // Takes the untyped field with the lowest ID, so the test does not depend on a particular
    // field being there.
    const QString pole = test::SqlValue(Admin, "SELECT min(ID_SMFLD) FROM TSMFLD WHERE NOT TYPOVY_SMFLD");
    const QString nazevPole = test::SqlValue(Admin, "SELECT NAZEV_TECH_SMKOM FROM TSMKOM WHERE ID_SMKOM = $1::bigint", {pole});
    for (const char* sql : {"INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (990200, 'OBSMTF', 'Typ')",
             "INSERT INTO TSMKOM (ID_SMKOM, NAZEV_TECH_SMKOM) VALUES (990200, '_TEST_TYP_POLE')",
             "INSERT INTO TSMTFL (ID_SMTFL, TYP_SMTFL, SIRKA_SMTFL, LABEL_SMTFL, HINT_SMTFL) "
             "VALUES (990200, '46', 17, 'Popisek typu', 'Nápověda typu')"})
        ASSERT_FALSE(test::Sql(Admin, sql)) << sql;
    // The field's label is emptied and its hint set to NULL. Both must count as not filled in, so
    // that the type's texts take their place.
    ASSERT_FALSE(test::Sql(Admin,
        "UPDATE TSMFLD SET ID_TYPPOLE_SMFLD = 990200, TYPOVY_SMFLD = true, LABEL_SMFLD = '', HINT_SMFLD = NULL "
        "WHERE ID_SMFLD = $1::bigint",
        {pole}));
    TKDatovySlovnik typovy;
    typovy.SetConnection(session.get());
    // The load has to come between the change above and its undoing below. The dictionary keeps
    // what it has read.
    typovy.NaplnData(3, 4, false);
    // The link to the type is removed before the type itself, and both before the checks, as a
    // failing ASSERT would end the test there.
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TSMFLD SET ID_TYPPOLE_SMFLD = NULL, TYPOVY_SMFLD = false WHERE ID_SMFLD = $1::bigint",
        {pole}));
    ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TOBJCT WHERE ID_OBJCT = 990200"));
    EXPECT_TRUE(user->Zpravy.empty()) << (user->Zpravy.empty() ? std::string() : user->Zpravy[0].Text.toStdString());
    const TWbField* f = typovy.DejField(nazevPole);
    ASSERT_NE(f, nullptr) << nazevPole.toStdString();
    EXPECT_EQ(f->NazevTechTypu, QStringLiteral("_TEST_TYP_POLE"));
    // The type's TYP_SMTFL is the text '46' and arrives as the number 46.
    EXPECT_EQ(f->TypSloupce, 46);
    EXPECT_EQ(f->Sirka, 17);
    EXPECT_EQ(f->Label, QStringLiteral("Popisek typu"));
    EXPECT_EQ(f->Hint, QStringLiteral("Nápověda typu"));
    // A field that is not typed knows no type.
    EXPECT_TRUE(typovy.DejField(QStringLiteral("NAZEV_OBJCT"))->NazevTechTypu.isEmpty());
}

// Each logical column of a field sets its own flag and no other: nine
// fields, each with one column set, in one load.
TEST_F(MasterDictionary, EachLogicalColumnSetsItsOwnFlag)
{
    // Nine columns but eight flags: POVINNY_SMFLD and POVIN_USR_SMFLD both lead to fwPovinny.
    static const std::pair<const char*, quint16> sloupce[] = {{"POVINNY_SMFLD", fwPovinny},
        {"POVIN_USR_SMFLD", fwPovinny}, {"VIEW_EXT_USER_SMFLD", fwExterniUziv}, {"KOPIROVAT_SMFLD", fwKopirovat},
        {"LOGOVAT_SMFLD", fwLogovat}, {"PREKLADAT_SMFLD", fwPrekladat}, {"VIRTUAL_SMFLD", fwVirtualni},
        {"VYHLEDAVACI_SMFLD", fwVyhledavaci}, {"SERVISNI_SMFLD", fwServisni}};
    // The flags under test. Masking with them leaves aside others, such as fwZeSlovniku, which a
    // loaded field may carry as well.
    const quint16 vsechny = fwPovinny | fwExterniUziv | fwKopirovat | fwLogovat | fwPrekladat | fwVirtualni
                            | fwVyhledavaci | fwServisni;
    // Collects the assignments that copy each column back, such as "POVINNY_SMFLD =
    // p.POVINNY_SMFLD". arg puts the name in both places.
    QStringList puvodni;
    for (const auto& [sloupec, bit] : sloupce)
        puvodni << QStringLiteral("%1 = p.%1").arg(QLatin1String(sloupec));
    // A temporary table belongs to its connection, so the copy has to be made, read and dropped
    // through Admin.
    ASSERT_FALSE(test::Sql(Admin, "CREATE TEMP TABLE puvodni_smfld AS SELECT * FROM TSMFLD"));
    // The fields get their columns back however the test ends.
    const std::unique_ptr<void, std::function<void(void*)>> vraceni(this, [&puvodni](void*) {
        // This is the deleter of a unique_ptr and runs on leaving the scope, also after a failed
        // ASSERT. It needs some non-null pointer to be called at all; this serves as one and is
        // not freed. The guard is declared after puvodni, so the list it refers to still exists
        // when it runs.
        EXPECT_FALSE(test::Sql(Admin, (QStringLiteral("UPDATE TSMFLD t SET ") + puvodni.join(QStringLiteral(", "))
                                       + QStringLiteral(" FROM puvodni_smfld p WHERE p.ID_SMFLD = t.ID_SMFLD"))
                                          .toUtf8()
                                          .constData()));
        EXPECT_FALSE(test::Sql(Admin, "DROP TABLE puvodni_smfld"));
    });
    // Fields of names no other field has, none of an ID column's name (its
    // copying is the dictionary's own rule).
    std::vector<QString> id, pole;
    for (const auto& [sloupec, bit] : sloupce) {
        // Each round takes the lowest fitting ID above the one used before, starting from 0, so
        // the nine columns get nine different fields.
        id.push_back(test::SqlValue(Admin,
            "SELECT min(ID_SMFLD) FROM TSMFLD f JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD WHERE NOT f.TYPOVY_SMFLD "
            "AND k.NAZEV_TECH_SMKOM LIKE 'N%' AND k.NAZEV_TECH_SMKOM <> 'NAZEV_TECH_SMKOM' AND f.ID_SMFLD > $1::bigint "
            "AND NOT EXISTS (SELECT * FROM TSMFLD g JOIN TSMKOM j ON j.ID_SMKOM = g.ID_SMFLD "
            "WHERE j.NAZEV_TECH_SMKOM = k.NAZEV_TECH_SMKOM AND g.ID_SMFLD <> f.ID_SMFLD)",
            {id.empty() ? QStringLiteral("0") : id.back()}));
        pole.push_back(test::SqlValue(Admin, "SELECT NAZEV_TECH_SMKOM FROM TSMKOM WHERE ID_SMKOM = $1::bigint", {id.back()}));
        QStringList hodnoty;
        // Sets one column to true and the other eight to false, whatever they held before. The
        // names are compared by address, which works because both loops walk the same array.
        for (const auto& [jiny, jinyBit] : sloupce)
            hodnoty << QStringLiteral("%1 = %2").arg(QLatin1String(jiny), jiny == sloupec ? u"true" : u"false");
        ASSERT_FALSE(test::Sql(Admin,
            QStringLiteral("UPDATE TSMFLD SET %1 WHERE ID_SMFLD = $1::bigint").arg(hodnoty.join(QStringLiteral(", "))).toUtf8().constData(),
            {id.back()}))
            << PQerrorMessage(Admin->Conn);
    }
    TKDatovySlovnik nastaveny;
    nastaveny.SetConnection(session.get());
    nastaveny.NaplnData(3, 4, false);
    for (size_t i = 0; i < std::size(sloupce); ++i) {
        const TWbField* f = nastaveny.DejField(pole[i]);
        ASSERT_NE(f, nullptr) << pole[i].toStdString();
        // Equality, not a test of one bit: with the column LOGOVAT_SMFLD set, the field must have
        // fwLogovat and none of the other seven.
        EXPECT_EQ(f->Priznaky & vsechny, sloupce[i].second) << sloupce[i].first;
    }
}

// The statement names the columns the load reads, each once, and the type's
// technical name; the server runs it.
TEST_F(MasterDictionary, TheSelectOfTheFieldsNamesWhatTheLoadReads)
{
    // An empty language asks for the columns as they are, without translations.
    const QString select = TKDatovySlovnik::SelectFieldu(QString());
    EXPECT_EQ(select,
        QStringLiteral("SELECT ID_OBJCT, NAZEV_TECH_SMKOM, ID_TYPPOLE_SMFLD, TYP_SMFLD, MASKA_SMFLD, SIRKA_SMFLD, "
                       "DISP_WIDTH_SMFLD, ALIGNMENT_SMFLD, ZOBRAZENI_SMFLD, DEFAULT_VALUE_SMFLD, CISELNIK_SMFLD, "
                       "ID_ROLES_SMFLD, MS_ROLES_SMFLD, POVINNY_SMFLD, POVIN_USR_SMFLD, KOPIROVAT_SMFLD, "
                       "LOGOVAT_SMFLD, PREKLADAT_SMFLD, SERVISNI_SMFLD, TYPOVY_SMFLD, VIEW_EXT_USER_SMFLD, "
                       "VIRTUAL_SMFLD, VYHLEDAVACI_SMFLD, ID_SMTFL, TYP_SMTFL, MASKA_SMTFL, SIRKA_SMTFL, "
                       "DISP_WIDTH_SMTFL, ALIGNMENT_SMTFL, ZOBRAZENI_SMTFL, DEFAULT_VALUE_SMTFL, CISELNIK_SMTFL, "
                       "NAZEV_OBJCT, LABEL_SMFLD, HINT_SMFLD, TITULEK_SMFLD, LABEL_SMTFL, TITULEK_SMTFL, HINT_SMTFL, "
                       "(SELECT NAZEV_TECH_SMKOM from TSMKOM where ID_SMKOM = ID_SMTFL) as NAZEV_TECH_TYPU from "
                       "( SELECT USER *   from TOBJCT, TSMKOM, TSMFLD   where ID_SMKOM = ID_OBJCT and ID_SMFLD = "
                       "ID_OBJCT and TRIDA_OBJCT LIKE \"OBSMFL%\" ) LEFT JOIN TSMTFL ON ID_TYPPOLE_SMFLD = ID_SMTFL"));
    // The statement writes its constants in double quotes, a form that goes through TKCteni; the
    // statements sent through Admin use single quotes.
    TKCteni cteni(session.get(), select);
    int radky = 0;
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        ++radky;
    // The LEFT JOIN keeps fields that have no type, so there must be one row for each field.
    EXPECT_EQ(radky, test::SqlValue(Admin, "SELECT count(*) FROM TSMFLD JOIN TOBJCT ON ID_OBJCT = ID_SMFLD "
                                           "WHERE TRIDA_OBJCT LIKE 'OBSMFL%'").toInt());
}

TEST_F(MasterDictionary, AUserOfAnotherLanguageGetsTranslatedTextsAndTheSameBehaviour)
{
    // Translates three texts of one field and leaves out its Titulek, so both outcomes can be seen
    // on the same field.
    ASSERT_FALSE(test::Sql(Admin,
        "INSERT INTO TPREKL (ID_OBJCT_PREKL, SLOUPEC_PREKL, JAZYK_PREKL, TEXT_PREKL) SELECT ID_SMKOM, s, 'ENU', t "
        "FROM TSMKOM, (VALUES ('LABEL_SMFLD', 'Name'), ('NAZEV_OBJCT', 'Object name'), ('HINT_SMFLD', 'The name')) AS x(s, t) "
        "WHERE NAZEV_TECH_SMKOM = 'NAZEV_OBJCT'"));
    // The language is set before the load, which reads it, and cleared right after it.
    user->SetJazyk(QStringLiteral("ENU"));
    TKDatovySlovnik prelozeny;
    prelozeny.SetConnection(session.get());
    prelozeny.NaplnData(3, 4, false);
    user->SetJazyk(QString());
    EXPECT_TRUE(user->Zpravy.empty()) << (user->Zpravy.empty() ? std::string() : user->Zpravy[0].Text.toStdString());
    // With equal counts and both dictionaries ordered by technical name, the entries can be
    // compared index by index.
    ASSERT_EQ(prelozeny.PocetFieldu(), slovnik.PocetFieldu());
    for (int i = 0; i < slovnik.PocetFieldu(); ++i) {
        const TWbField& a = *slovnik.Field(i);
        const TWbField& b = *prelozeny.Field(i);
        SCOPED_TRACE(a.NazevTech.toStdString());
        ASSERT_EQ(b.NazevTech, a.NazevTech);
        EXPECT_EQ(b.Priznaky, a.Priznaky);
        EXPECT_EQ(b.Zobrazeni, a.Zobrazeni);
        EXPECT_EQ(b.Alignment, a.Alignment);
        EXPECT_EQ(b.DispWidth, a.DispWidth);
        EXPECT_EQ(b.TypSloupce, a.TypSloupce);
        EXPECT_EQ(b.NazevTechTypu, a.NazevTechTypu);
        EXPECT_EQ(b.DefaultValue, a.DefaultValue);
        // This field's texts were translated and are checked after the loop. Its flags, type and
        // display settings have been compared above like those of the rest.
        if (a.NazevTech == QLatin1String("NAZEV_OBJCT"))
            continue;
        // Texts without a translation stay in the system's language.
        EXPECT_EQ(b.Label, a.Label);
        EXPECT_EQ(b.Titulek, a.Titulek);
        EXPECT_EQ(b.Hint, a.Hint);
    }
    const TWbField* nazev = prelozeny.DejField(QStringLiteral("NAZEV_OBJCT"));
    ASSERT_NE(nazev, nullptr);
    EXPECT_EQ(nazev->Label, QStringLiteral("Name"));
    EXPECT_EQ(nazev->Nazev, QStringLiteral("Object name"));
    EXPECT_EQ(nazev->Hint, QStringLiteral("The name"));
    // Titulek was given no translation, so it must be the same as in the untranslated dictionary.
    EXPECT_EQ(nazev->Titulek, slovnik.DejField(QStringLiteral("NAZEV_OBJCT"))->Titulek);
}

// The system's language is the global settings' once they have read it
// (no question to the server), else the server's: a user of the language
// the settings read gets the texts as they are.
TEST_F(MasterDictionary, TheSystemsLanguageIsTheGlobalSettingsOnceRead)
{
    ASSERT_FALSE(test::Sql(Admin,
        "INSERT INTO TPREKL (ID_OBJCT_PREKL, SLOUPEC_PREKL, JAZYK_PREKL, TEXT_PREKL) SELECT ID_SMKOM, 'LABEL_SMFLD', "
        "'DEU', 'Bezeichnung' FROM TSMKOM WHERE NAZEV_TECH_SMKOM = 'NAZEV_OBJCT'"));
    // The label without translation, as the reference dictionary read it.
    const QString puvodni = slovnik.DejField(QStringLiteral("NAZEV_OBJCT"))->Label;
    // With DEU as the system's language the user's language is the same, so the label stays as it
    // is. With an empty setting the server's language decides, which is not DEU, and the
    // translation is used.
    const struct {
        const char* Systemovy; // as the global settings read it
        bool Prelozeny;
    } cases[] = {{"DEU", false}, {"", true}};
    user->SetJazyk(QStringLiteral("DEU"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Systemovy);
        // Set before the load, as the load compares it with the user's language.
        glob->SetSystemLang(QString::fromLatin1(c.Systemovy));
        TKDatovySlovnik jazykovy;
        jazykovy.SetConnection(session.get());
        jazykovy.NaplnData(3, 4, false);
        const TWbField* nazev = jazykovy.DejField(QStringLiteral("NAZEV_OBJCT"));
        ASSERT_NE(nazev, nullptr);
        EXPECT_EQ(nazev->Label, c.Prelozeny ? QStringLiteral("Bezeichnung") : puvodni);
    }
    user->SetJazyk(QString());
    glob->SetSystemLang(QString());
    // Another test adds the same DEU row, so it must not be left behind.
    ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TPREKL WHERE JAZYK_PREKL = 'DEU'"));
}

TEST_F(MasterDictionary, TheTranslatedSelectReadsEveryColumnOnTheServer)
{
    // A quote inside the language code must be doubled, EN"G to "EN""G", or it would end the
    // string early and break the statement.
    const QString select = TKDatovySlovnik::SelectFieldu(QStringLiteral("EN\"G"));
    EXPECT_TRUE(select.contains(QStringLiteral(
        "coalesce((SELECT TEXT_PREKL from TPREKL where ID_OBJCT_PREKL = ID_OBJCT and SLOUPEC_PREKL = \"LABEL_SMTFL\" "
        "and JAZYK_PREKL = \"EN\"\"G\"), (SELECT TEXT_PREKL from TPREKL where ID_OBJCT_PREKL = ID_TYPPOLE_SMFLD and "
        "SLOUPEC_PREKL = \"LABEL_SMTFL\" and JAZYK_PREKL = \"EN\"\"G\"), LABEL_SMTFL) as LABEL_SMTFL")));
    // A column of the field itself has two steps, its translation and then its value. The type's
    // column above has three, with the type's translation between them.
    EXPECT_TRUE(select.contains(QStringLiteral(
        "coalesce((SELECT TEXT_PREKL from TPREKL where ID_OBJCT_PREKL = ID_OBJCT and SLOUPEC_PREKL = \"NAZEV_OBJCT\" "
        "and JAZYK_PREKL = \"EN\"\"G\"), NAZEV_OBJCT) as NAZEV_OBJCT")));
    // No text exists for this language, yet rows must still come: a missing translation falls back
    // to the column and does not drop the field.
    TKCteni cteni(session.get(), select);
    EXPECT_FALSE(cteni.Data().Eof());
}

// The load reads translations set-based; it must answer as Preklad does: a
// field's own translation, else (a field type's column) its type's, else the
// column's value.
TEST_F(MasterDictionary, TheTranslatedSelectAnswersAsTheTranslationFunction)
{
    // A field type with a translated label, given to the first field.
    const QString typ = QStringLiteral("990100");
    const QString pole = test::SqlValue(Admin, "SELECT min(ID_SMFLD) FROM TSMFLD");
    for (const char* sql : {"INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (990100, 'OBSMTF', 'Typ')",
             "INSERT INTO TSMKOM (ID_SMKOM, NAZEV_TECH_SMKOM) VALUES (990100, 'TEST_TYP')",
             "INSERT INTO TSMTFL (ID_SMTFL, LABEL_SMTFL, HINT_SMTFL) VALUES (990100, 'Popisek typu', 'Nápověda typu')"})
        ASSERT_FALSE(test::Sql(Admin, sql)) << sql;
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TSMFLD SET ID_TYPPOLE_SMFLD = 990100 WHERE ID_SMFLD = $1::bigint", {pole}));
    // Gives the type a label translation, and the field its own translations for the type's hint
    // column and for its own label. This covers both the step to the type and the field's
    // precedence over it.
    ASSERT_FALSE(test::Sql(Admin,
        "INSERT INTO TPREKL (ID_OBJCT_PREKL, SLOUPEC_PREKL, JAZYK_PREKL, TEXT_PREKL) VALUES "
        "(990100, 'LABEL_SMTFL', 'TST', 'Type label'), ($1::bigint, 'HINT_SMTFL', 'TST', 'Own hint'), "
        "($1::bigint, 'LABEL_SMFLD', 'TST', 'Own label')",
        {pole}));
    // The language is passed in small letters while the rows hold TST, so the case of the code
    // must not matter.
    TKCteni cteni(session.get(), TKDatovySlovnik::SelectFieldu(QStringLiteral("tst")));
    int porovnano = 0;
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        const QString id = data.FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
        // Compares the chosen field and any other field of the new type. Each comparison is a
        // statement of its own to the server.
        if (id != pole && data.FieldByName(QStringLiteral("ID_TYPPOLE_SMFLD"))->AsString() != typ)
            continue;
        for (const char* sloupec : {"NAZEV_OBJCT", "LABEL_SMFLD", "HINT_SMFLD", "TITULEK_SMFLD", "LABEL_SMTFL",
                 "TITULEK_SMTFL", "HINT_SMTFL"}) {
            SCOPED_TRACE(id.toStdString() + " " + sloupec);
            // Preklad is asked for the same object and column and serves as the model for the
            // joined statement.
            EXPECT_EQ(data.FieldByName(QString::fromLatin1(sloupec))->AsString(),
                test::SqlValue(Admin, "SELECT Preklad($1::bigint, $2, 'TST')", {id, QString::fromLatin1(sloupec)}));
            ++porovnano;
        }
        if (id == pole) {
            // The field has no translation of its own for this column, so the type's applies. For
            // HINT_SMTFL its own one comes first.
            EXPECT_EQ(data.FieldByName(QStringLiteral("LABEL_SMTFL"))->AsString(), QStringLiteral("Type label"));
            EXPECT_EQ(data.FieldByName(QStringLiteral("HINT_SMTFL"))->AsString(), QStringLiteral("Own hint"));
            EXPECT_EQ(data.FieldByName(QStringLiteral("LABEL_SMFLD"))->AsString(), QStringLiteral("Own label"));
        }
    }
    // Seven columns of at least one field. Without this, the test would pass even if the loop had
    // skipped each row.
    EXPECT_GE(porovnano, 7);
    // The link from the field is cleared before the type it points to is deleted.
    for (const char* sql : {"DELETE FROM TPREKL WHERE JAZYK_PREKL = 'TST'",
             "UPDATE TSMFLD SET ID_TYPPOLE_SMFLD = NULL WHERE ID_TYPPOLE_SMFLD = 990100",
             "DELETE FROM TOBJCT WHERE ID_OBJCT = 990100"})
        ASSERT_FALSE(test::Sql(Admin, sql)) << sql;
}

// Every member a load fills, the same in both loads.
void OcekavejStejne(const TKDatovySlovnik& ocekavany, const TKDatovySlovnik& nacteny)
{
    // Equal counts come first, so that the index is valid in both dictionaries. An ASSERT ends
    // just this helper, and the calling test goes on.
    ASSERT_EQ(nacteny.PocetFieldu(), ocekavany.PocetFieldu());
    for (int i = 0; i < ocekavany.PocetFieldu(); ++i) {
        const TWbField& a = *ocekavany.Field(i);
        const TWbField& b = *nacteny.Field(i);
        SCOPED_TRACE(a.NazevTech.toStdString());
        ASSERT_EQ(b.NazevTech, a.NazevTech);
        // Each dictionary has its own code list objects, so their addresses differ and the codes
        // are compared instead. A field without a code list gives an empty code.
        const auto kod = [](const TWbField& f) { return f.CiselnikObj ? f.CiselnikObj->Kod : QString(); };
        // tie compares the members by reference in a single check, in two groups, so a failure
        // tells at least which group differs.
        EXPECT_EQ(std::tie(b.IdObjct, b.Nazev, b.Label, b.Titulek, b.Hint, b.TypSloupce, b.Sirka, b.Maska),
                  std::tie(a.IdObjct, a.Nazev, a.Label, a.Titulek, a.Hint, a.TypSloupce, a.Sirka, a.Maska));
        EXPECT_EQ(std::tie(b.DefaultValue, b.Ciselnik, b.NazevTechTypu, b.Priznaky, b.DispWidth, b.Alignment, b.Zobrazeni),
                  std::tie(a.DefaultValue, a.Ciselnik, a.NazevTechTypu, a.Priznaky, a.DispWidth, a.Alignment, a.Zobrazeni));
        EXPECT_EQ(kod(b), kod(a));
    }
}

// Every code list with its items, every entity and relation type, the same
// in both loads.
void OcekavejStejneOstatni(const TKDatovySlovnik& ocekavany, const TKDatovySlovnik& nacteny)
{
    // The list's strings are the names to search by, and its attached objects are the code lists
    // themselves.
    const TStringList& seznam = ocekavany.SeznamCiselniku()->Polozky();
    ASSERT_EQ(nacteny.SeznamCiselniku()->Polozky().Count(), seznam.Count());
    for (int i = 0; i < seznam.Count(); ++i) {
        const auto& a = *static_cast<const TKStdCiselnik*>(seznam.Objects(i));
        // The counterpart is found by name, not by index, so the two dictionaries may hold their
        // code lists in a different order.
        const TKStdCiselnik* b = nacteny.SeznamCiselniku()->DejCiselnik(seznam.Strings(i));
        SCOPED_TRACE(a.Kod.toStdString());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(std::tie(b->Kod, b->Nazev, b->IdSmcis, b->DefaultKlic, b->Maly, b->TypKlice, b->MaxDelka),
                  std::tie(a.Kod, a.Nazev, a.IdSmcis, a.DefaultKlic, a.Maly, a.TypKlice, a.MaxDelka));
        EXPECT_EQ(std::tie(b->FldKlic, b->FldNazev, b->FldZobraz, b->FldOrder, b->FldUcobd, b->FldTrida),
                  std::tie(a.FldKlic, a.FldNazev, a.FldZobraz, a.FldOrder, a.FldUcobd, a.FldTrida));
        // The number of items is asserted first, as the loop reads both lists by the same index.
        ASSERT_EQ(b->Pocet(), a.Pocet());
        for (int j = 0; j < a.Pocet(); ++j) {
            EXPECT_EQ(b->DejZaznam(j).Key, a.DejZaznam(j).Key) << j;
            EXPECT_EQ(b->DejZaznam(j).Value, a.DejZaznam(j).Value) << j;
        }
    }
    // Entities and relation types are compared by index, so for them the order has to be the same
    // as well.
    ASSERT_EQ(nacteny.PocetEntit(), ocekavany.PocetEntit());
    for (int i = 0; i < ocekavany.PocetEntit(); ++i) {
        const TWbEntita& a = *ocekavany.Entita(i);
        const TWbEntita& b = *nacteny.Entita(i);
        EXPECT_EQ(std::tie(b.IdObjct, b.NazevTech, b.Nazev), std::tie(a.IdObjct, a.NazevTech, a.Nazev));
    }
    ASSERT_EQ(nacteny.TypyVazeb()->PocetTypu(), ocekavany.TypyVazeb()->PocetTypu());
    for (int i = 0; i < ocekavany.TypyVazeb()->PocetTypu(); ++i) {
        const TKTypVazby& a = *ocekavany.TypyVazeb()->DejTypIndex(i);
        const TKTypVazby& b = *nacteny.TypyVazeb()->DejTypIndex(i);
        SCOPED_TRACE(a.IdRoles);
        EXPECT_EQ(std::tie(b.IdRoles, b.TridaA, b.TridaB, b.Nazev, b.NazevA, b.NazevB, b.Kod),
                  std::tie(a.IdRoles, a.TridaA, a.TridaB, a.Nazev, a.NazevA, a.NazevB, a.Kod));
        EXPECT_EQ(std::tie(b.Systemova, b.SRozsirenim, b.StranaKontrolyData, b.DrzetElAdr),
                  std::tie(a.Systemova, a.SRozsirenim, a.StranaKontrolyData, a.DrzetElAdr));
    }
}

// The dictionary read beside the session, as the start reads it, is the
// dictionary the session reads: its fields, code lists, entities and
// relation types.
TEST_F(MasterDictionary, TheDictionaryReadBesideIsThatOfTheSession)
{
    TKDatovySlovnik bokem;
    bokem.SetConnection(session.get());
    // Starts the reading after the connection is set, since it reads for that connection's login.
    // NaplnData then takes the rows over, and the result must equal the reference loaded in the
    // ordinary way.
    bokem.ZacniCteniBokem();
    bokem.NaplnData(3, 4, false);
    EXPECT_TRUE(user->Zpravy.empty()) << (user->Zpravy.empty() ? std::string() : user->Zpravy[0].Text.toStdString());
    OcekavejStejne(slovnik, bokem);
    OcekavejStejneOstatni(slovnik, bokem);
}

// The fields built beside from their rows, as the start builds them, are
// those the session's load builds: for the lengths and hints they were
// built for, and a load given others builds them for its own.
TEST_F(MasterDictionary, TheFieldsBuiltBesideAreThoseOfTheLoad)
{
    // The first three values are what the fields are built for beforehand, the last three what the
    // load then asks for.
    struct TPripad {
        const char* Nazev;
        int Strediska, Useky;
        bool Hinty;
        int NacteStrediska, NacteUseky;
        bool NacteHinty;
    };
    // In the first two cases the prepared fields fit the load. In the last two a length or the
    // hint setting differs, and the prepared fields must not be used as they are.
    const TPripad pripady[] = {{"the start's load", 3, 4, false, 3, 4, false},
        {"technical names in the hints", 2, 3, true, 2, 3, true},
        {"other lengths at the load", 3, 4, false, 4, 2, false},
        {"other hints at the load", 3, 4, false, 3, 4, true}};
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        TKDatovySlovnik ocekavany;
        ocekavany.SetConnection(session.get());
        // The expected dictionary is loaded in the ordinary way with the load's values, as those
        // must win over the values prepared for.
        ocekavany.NaplnData(p.NacteStrediska, p.NacteUseky, p.NacteHinty);
        TKDatovySlovnik bokem;
        bokem.SetConnection(session.get());
        bokem.ZacniCteniBokem();
        // Builds from the rows being read beside, so it comes after ZacniCteniBokem.
        bokem.ZacniStavbuBokem(p.Strediska, p.Useky, p.Hinty);
        bokem.NaplnData(p.NacteStrediska, p.NacteUseky, p.NacteHinty);
        EXPECT_TRUE(user->Zpravy.empty()) << (user->Zpravy.empty() ? std::string() : user->Zpravy[0].Text.toStdString());
        OcekavejStejne(ocekavany, bokem);
        const TWbField* stredisko = bokem.DejField(QStringLiteral("IDS_STRED"));
        ASSERT_NE(stredisko, nullptr);
        // The mask has one letter for each character of the length: prepared for 3 and loaded with
        // 4 it must be "aaaa", not "aaa".
        EXPECT_EQ(stredisko->Maska, QString(p.NacteStrediska, QLatin1Char('a')));
    }
}

// Before the settings have read the system's language, the start asks it:
// a user of the system's language gets the code lists' names as the load
// reads them, untranslated, from the rows read beside.
TEST_F(MasterDictionary, TheStartAsksTheSystemsLanguageTheSettingsHaveNotRead)
{
    // As After_login_lumra sets it.
    ASSERT_FALSE(test::Sql(session->Handle(), "SELECT _lumra_sys.set_session_variable('systemlang', 'CSY')"));
    // An empty setting stands for a language not read yet, which makes the start ask the server.
    glob->SetSystemLang(QString());
    const QString systemovy = session->SystemovyJazyk();
    ASSERT_EQ(systemovy, QStringLiteral("CSY"));
    user->SetJazyk(systemovy);
    TKDatovySlovnik bokem;
    bokem.SetConnection(session.get());
    bokem.ZacniCteniBokem();
    // The start has stored the answer in the settings, shortened to three characters, before
    // NaplnData is called.
    EXPECT_EQ(glob->SystemLang(), systemovy.left(3));
    bokem.NaplnData(3, 4, false);
    // The user, the settings and the session variable are put back before the comparison. The
    // reference dictionary was loaded in SetUp, with no language set.
    user->SetJazyk(QString());
    glob->SetSystemLang(QString());
    ASSERT_FALSE(test::Sql(session->Handle(), "SELECT _lumra_sys.set_session_variable('systemlang', '')"));
    OcekavejStejneOstatni(slovnik, bokem);
}

// What another session changed just before the start is in the rows read
// beside: a code list's new item, a relation type's new name.
TEST_F(MasterDictionary, TheReadBesideSeesAChangeMadeJustBeforeTheStart)
{
    // Picks an existing small code list and relation type, and keeps the old name and key length
    // for putting them back.
    const QString kod = test::SqlValue(Admin, "SELECT min(KOD_SMCIS) FROM TSMCIS WHERE MALY_CISHL_SMCIS");
    const QString role = test::SqlValue(Admin, "SELECT min(ID_ROLES) FROM TROLES");
    const QString nazev = test::SqlValue(Admin, "SELECT NAZEV_ROLES FROM TROLES WHERE ID_ROLES = $1::integer", {role});
    const QString delka = test::SqlValue(Admin, "SELECT DELKA_KLICE_SMCIS FROM TSMCIS WHERE KOD_SMCIS = $1", {kod});
    ASSERT_FALSE(test::Sql(Admin,
        "INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES ($1, 'ZZ', 'Nová položka', 999)",
        {kod}));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TROLES SET NAZEV_ROLES = 'Nový název' WHERE ID_ROLES = $1::integer", {role}));
    // The dictionary is created and starts reading after the changes, so rows kept from an earlier
    // read would lack ZZ and the new name.
    TKDatovySlovnik bokem;
    bokem.SetConnection(session.get());
    bokem.ZacniCteniBokem();
    bokem.NaplnData(3, 4, false);
    // The load is finished, so the rows can go back before the checks. The key length is restored
    // along with the removed item.
    ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TCISOB WHERE KOD_SMCIS_CISOB = $1 AND KLIC_CISOB = 'ZZ'", {kod}));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TSMCIS SET DELKA_KLICE_SMCIS = $2::integer WHERE KOD_SMCIS = $1", {kod, delka}));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TROLES SET NAZEV_ROLES = $2 WHERE ID_ROLES = $1::integer", {role, nazev}));
    const TKStdCiselnik* ciselnik = bokem.SeznamCiselniku()->DejCiselnik(kod);
    ASSERT_NE(ciselnik, nullptr);
    EXPECT_EQ(ciselnik->DejTextKlice(QStringLiteral("ZZ")), QStringLiteral("Nová položka"));
    EXPECT_EQ(bokem.TypyVazeb()->DejNazev(role.toInt()), QStringLiteral("Nový název"));
}

// A language chosen after the read beside began asks another statement:
// the fields are read again, translated.
TEST_F(MasterDictionary, ALanguageChosenAfterTheReadBesideBeganIsRead)
{
    ASSERT_FALSE(test::Sql(Admin,
        "INSERT INTO TPREKL (ID_OBJCT_PREKL, SLOUPEC_PREKL, JAZYK_PREKL, TEXT_PREKL) SELECT ID_SMKOM, 'LABEL_SMFLD', "
        "'DEU', 'Objektname' FROM TSMKOM WHERE NAZEV_TECH_SMKOM = 'NAZEV_OBJCT'"));
    // The change of language must be noticed in both states: when just the rows were requested,
    // and when fields were already being built from them.
    for (const bool stavba : {false, true}) {
        SCOPED_TRACE(stavba ? "fields built beside" : "rows read beside");
        TKDatovySlovnik bokem;
        bokem.SetConnection(session.get());
        bokem.ZacniCteniBokem();
        if (stavba)
            bokem.ZacniStavbuBokem(3, 4, false);
        // The language changes between the start of the reading and the load, so the rows under
        // way belong to the statement without translations.
        user->SetJazyk(QStringLiteral("DEU"));
        bokem.NaplnData(3, 4, false);
        user->SetJazyk(QString());
        const TWbField* nazev = bokem.DejField(QStringLiteral("NAZEV_OBJCT"));
        ASSERT_NE(nazev, nullptr);
        EXPECT_EQ(nazev->Label, QStringLiteral("Objektname"));
    }
    ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TPREKL WHERE JAZYK_PREKL = 'DEU'"));
}

// Read beside, a user's fields are those the read policy gives that user:
// a field no other user may read is the superuser's alone.
TEST_F(MasterDictionary, TheReadBesideKeepsEachLoginsRights)
{
    const QString heslo = QStringLiteral("Heslo-slovniku-1");
    const QString login = Branch->CreateUser(QStringLiteral("slovnik"), heslo);
    const QString pole = test::SqlValue(Admin, "SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = 'DAT_ZANIK_OBJCT'");
    // Keeps the old rights as one text joined by bars. The coalesce gives an empty owner its
    // place, as concat_ws would leave a NULL out.
    const QString prava = test::SqlValue(Admin,
        "SELECT concat_ws('|', PRAVA_OTH_OBJCT, PRAVA_GRP_OBJCT, coalesce(ID_OWNUSR_OBJCT::text, '')) FROM TOBJCT "
        "WHERE ID_OBJCT = $1::bigint", {pole});
    // Takes the rights from the others and the group and removes the owner, so an ordinary login
    // has no way left to read this field.
    ASSERT_FALSE(test::Sql(Admin,
        "UPDATE TOBJCT SET PRAVA_OTH_OBJCT = '', PRAVA_GRP_OBJCT = '', ID_OWNUSR_OBJCT = NULL WHERE ID_OBJCT = $1::bigint",
        {pole}));
    auto spojeni = test::NoveSpojeni(Db->ServerName(), login, heslo);
    // The connection gets its user, global settings and application before it connects. The
    // pointer is kept, as the user's messages are read at the end while the connection still
    // exists.
    auto* jeho = new TRecordingInfoUser(spojeni.get());
    spojeni->SetUserLumra(jeho);
    spojeni->SetGlobInfo(new TKBaseGlobInfo(spojeni.get()));
    spojeni->SetApplication(Branch->Application());
    spojeni->SetConnected(true);
    ASSERT_TRUE(spojeni->Connected());
    TKDatovySlovnik uzivatelu;
    uzivatelu.SetConnection(spojeni.get());
    uzivatelu.ZacniCteniBokem();
    uzivatelu.ZacniStavbuBokem(3, 4, false);
    uzivatelu.NaplnData(3, 4, false);
    // The same kind of load under the session's login shows that the field is still there and just
    // hidden from the other user.
    TKDatovySlovnik spravce;
    spravce.SetConnection(session.get());
    spravce.ZacniCteniBokem();
    spravce.NaplnData(3, 4, false);
    // Rows begun for one login are never another's.
    TKDatovySlovnik prevzaty;
    prevzaty.SetConnection(spojeni.get());
    prevzaty.ZacniCteniBokem();
    prevzaty.ZacniStavbuBokem(3, 4, false);
    // The connection is exchanged after the reading and the building began. The load must then
    // read through the new connection, or the field hidden from the first login would be missing.
    prevzaty.SetConnection(session.get());
    prevzaty.NaplnData(3, 4, false);
    // split keeps empty parts, so the three values stay in their places even when some are empty.
    const QStringList puvodni = prava.split(QLatin1Char('|'));
    // nullif turns an empty owner back into NULL, the reverse of the coalesce above. The rights
    // are restored before the checks.
    ASSERT_FALSE(test::Sql(Admin,
        "UPDATE TOBJCT SET PRAVA_OTH_OBJCT = $2, PRAVA_GRP_OBJCT = $3, ID_OWNUSR_OBJCT = nullif($4, '')::bigint "
        "WHERE ID_OBJCT = $1::bigint", {pole, puvodni.value(0), puvodni.value(1), puvodni.value(2)}));
    EXPECT_TRUE(jeho->Zpravy.empty()) << (jeho->Zpravy.empty() ? std::string() : jeho->Zpravy[0].Text.toStdString());
    EXPECT_EQ(uzivatelu.DejField(QStringLiteral("DAT_ZANIK_OBJCT")), nullptr);
    // A field the user may read is there, so the missing one is due to its rights and not to a
    // failed load.
    EXPECT_NE(uzivatelu.DejField(QStringLiteral("NAZEV_OBJCT")), nullptr);
    EXPECT_NE(spravce.DejField(QStringLiteral("DAT_ZANIK_OBJCT")), nullptr);
    EXPECT_NE(prevzaty.DejField(QStringLiteral("DAT_ZANIK_OBJCT")), nullptr);
}

// The description changes with the number of objects: one object gives its own class, none or
// several give the highest common one.
TEST_F(MasterDictionary, BasketDescriptionNamesTheClasses)
{
    TKDatObjList list;
    // An empty list has the common class OB, whose name is taken from the session.
    EXPECT_EQ(list.PopisSchranky(session.get()), QStringLiteral("Počet objektů ve schránce: 0\r\nNejvyšší společný druh: ")
                                                     + session->DejNazevTridy(QStringLiteral("OB"), 1));
    list.PridejObjekt(Zaznam("1", "OBSUOR"), false);
    EXPECT_EQ(list.PopisSchranky(session.get()),
              QStringLiteral("Počet objektů ve schránce: 1\r\nDruh objektu: Organizace"));
    // PridejObjekt has no session parameter, so for its message it needs the current one from the
    // context.
    TKSessionContext::Current().SetSession(session.get());
    list.PridejObjekt(Zaznam("2", "OBSUOS"), true);
    // One message in total: the first object was added with false and showed none. OBSUOR and
    // OBSUOS meet in OBSU, which is named Subjekt.
    ASSERT_EQ(user->Informace.size(), 1u);
    EXPECT_EQ(user->Informace[0].Text, QStringLiteral("Počet objektů ve schránce: 2\r\nNejvyšší společný druh: Subjekt"));
}

} // namespace

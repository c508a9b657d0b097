/*
 * Checks how ExceptLumravia and its helper functions compose, extend and return error texts,
 * severities and object records when no database session is set. The code "*DLG*" makes the
 * formatted message and the given severity stand as they are, while other codes need a lookup that
 * fails here. DoplnKontext then adds context to an exception already built, and the Dej...
 * functions read back the combined result. The last tests cover a plain validation error, the
 * severity names and the tag extractor.
 */
#include "common/QtPrint.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "platform/AppContext.h"

#include <gtest/gtest.h>

namespace {

const QString CrLf = QStringLiteral("\r\n");

class TTestKomponenta : public TComponent {
public:
    using TComponent::TComponent;
    QString ClassName() const override { return QStringLiteral("TTestKomponenta"); }
};

TEST(ExceptLumravia, DlgCodeKeepsTheFormattedMessageAndSeverity)
{
    TScopedAppContext context;
    const ExceptLumravia e(QStringLiteral("Doklad %s nelze smazat (%d)"), {QStringLiteral("FV1"), 3}, kve_Velka,
                           nullptr, QStringLiteral("Smaz"), QStringLiteral("*DLG*"));
    EXPECT_EQ(e.MsgStd(), "Doklad FV1 nelze smazat (3)");
    EXPECT_EQ(e.Resp(), kve_Velka);
    EXPECT_EQ(e.SubSys(), "KDE");
    EXPECT_EQ(e.Message(), "Objekt : nil Funkce : Smaz");
    // The display text joins the standard text and the context message with an empty line between
    // them, hence two line breaks.
    EXPECT_EQ(DejTextVyjimky(e), "Doklad FV1 nelze smazat (3)" + CrLf + CrLf + "Objekt : nil Funkce : Smaz");
}

TEST(ExceptLumravia, WithoutSessionTheStandardTextIsUnknown)
{
    TScopedAppContext context;
    const ExceptLumravia e(QStringLiteral("Chyba %s"), {QStringLiteral("x")}, kve_Mala, nullptr,
                           QStringLiteral("R"), QStringLiteral("10"), QStringLiteral("123"));
    // With a code that needs a lookup and no session, Resp() falls back to kve_Stredni although
    // kve_Mala was passed; DejZavaznostVyjimky still returns the passed value.
    EXPECT_EQ(e.Resp(), kve_Stredni);
    EXPECT_EQ(e.MsgStd(), "??? Popis chyby v této fázi nelze zjistit ???");
    EXPECT_EQ(e.IdObjct(), "123");
    EXPECT_EQ(e.ExCode(), "10");
    EXPECT_EQ(DejZavaznostVyjimky(e), kve_Mala);
}

TEST(ExceptLumravia, RoutineIsCutTo31Characters)
{
    // Of these 40 characters Routine() returns the first 31, while RoutineName() keeps the full
    // name.
    const QString dlouha = QString(40, QLatin1Char('R'));
    const ExceptLumravia e(QStringLiteral("x"), {}, kve_0, nullptr, dlouha, QStringLiteral("*DLG*"));
    EXPECT_EQ(e.Routine(), QString(31, QLatin1Char('R')));
    EXPECT_EQ(e.RoutineName(), dlouha);
    EXPECT_EQ(DejZavaznostVyjimky(e), kve_0);
}

TEST(ExceptLumravia, ContextNamesComponentAndOwner)
{
    TTestKomponenta owner;
    owner.SetName(QStringLiteral("FmFaktura"));
    // The child is handed to its owner, so the test doesn't delete it.
    auto* child = new TTestKomponenta(&owner);
    child->SetName(QStringLiteral("QDoklad"));
    ExceptLumravia e(QStringLiteral("x"), {}, kve_Mala, child, QStringLiteral("Uloz"), QStringLiteral("*DLG*"));
    EXPECT_EQ(e.Component(), child);
    EXPECT_EQ(e.Message(), "TTestKomponenta.QDoklad->Uloz   Owner = FmFaktura : TTestKomponenta; ParentForm : ?");

    // A second context replaces Routine() but only appends to Message(): the first context line
    // stays, then come the new routine and the comment.
    DoplnKontext(e, nullptr, QStringLiteral("Volajici"), QStringLiteral("druhý pokus"));
    EXPECT_EQ(e.Routine(), "Volajici");
    EXPECT_EQ(e.Component(), child) << "a context without component keeps the first one";
    EXPECT_EQ(e.Message(), "TTestKomponenta.QDoklad->Uloz   Owner = FmFaktura : TTestKomponenta; ParentForm : ?"
                               + CrLf + "Objekt : nil Funkce : Volajici" + CrLf + "Komentář : druhý pokus");
}

TEST(ExceptLumravia, ComponentThatGoesIsForgotten)
{
    // Allocated on the heap so that it can be destroyed while the exception still refers to it;
    // Component() must then give null, not a dangling pointer.
    auto* c = new TTestKomponenta(nullptr);
    const ExceptLumravia e(QStringLiteral("x"), {}, kve_Mala, c, QStringLiteral("R"), QStringLiteral("*DLG*"));
    delete c;
    EXPECT_EQ(e.Component(), nullptr);
}

TEST(ExceptLumravia, CopyKeepsItsOwnObjectRecord)
{
    TKBaseDatObjekt o;
    o.SetId(QStringLiteral("42"));
    o.SetNazev(QStringLiteral("Smlouva"));
    ExceptLumravia a(QStringLiteral("x"), {}, kve_Mala, nullptr, QStringLiteral("R"), QStringLiteral("*DLG*"),
                     QString(), &o);
    const ExceptLumravia b = a;
    // Clearing the record of the original after the copy was made shows that the two don't share
    // it.
    NastavObjektVyjimky(a, nullptr);
    EXPECT_TRUE(DejDatObjektVyjimky(a).Id().isEmpty());
    EXPECT_EQ(DejDatObjektVyjimky(b).Id(), "42");
    EXPECT_EQ(DejDatObjektVyjimky(b).Nazev(), "Smlouva");
}

TEST(ExceptLumravia, DoplnKontextOnOtherExceptions)
{
    struct Case {
        bool component;
        const char* routine;
        const char* comment;
        QString expected;
    } cases[] = {
        {true, "Nacti", "", "chyba" + CrLf + "Objekt : TTestKomponentaProcedura : Nacti"},
        {false, "Nacti", "pozn", "chyba" + CrLf + "Procedura : Nacti" + CrLf + "pozn"},
        {false, "", "pozn", "chyba" + CrLf + "pozn"},
        {false, "", "", "chyba"},
    };
    TTestKomponenta c;
    for (const Case& k : cases) {
        // DoplnKontext changes the message in place, so a new exception is needed for each case.
        // With no component, routine or comment the text stays "chyba".
        EConvertError e(QStringLiteral("chyba"));
        DoplnKontext(e, k.component ? &c : nullptr, QString::fromUtf8(k.routine), QString::fromUtf8(k.comment));
        EXPECT_EQ(e.Message(), k.expected) << k.routine << "/" << k.comment;
    }
}

TEST(ExceptLumravia, ValidValueIsAPlainMessage)
{
    const ELumraValidValue e(QStringLiteral("Neplatná hodnota"));
    EXPECT_EQ(e.Message(), "Neplatná hodnota");
    EXPECT_EQ(e.Vaznost(), kve_0);
    EXPECT_TRUE(e.SubSys().isEmpty());
    EXPECT_EQ(e.Field(), nullptr);
}

TEST(ExceptLumravia, SeverityTexts)
{
    // Index 5 lies past the last severity and gives an empty text.
    const char* texts[] = {"Žádná", "Nízká", "Střední", "Velká", "Kritická", ""};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(DejTextVaznosti(i), QString::fromUtf8(texts[i]));
}

TEST(ExceptLumravia, VyjmiTag)
{
    // The first complete pair counts. A missing or reversed tag gives an empty text, the same
    // result as an empty pair.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"a<msguser>pro uživatele</msguser>b", "pro uživatele"},
        {"<msguser>x</msguser><msguser>y</msguser>", "x"},
        {"</msguser>x<msguser>", ""},
        {"<msguser>bez konce", ""},
        {"bez začátku</msguser>", ""},
        {"<msguser></msguser>", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VyjmiTag(QString::fromUtf8(c.text), QStringLiteral("msguser")), QString::fromUtf8(c.expected))
            << c.text;
}

} // namespace

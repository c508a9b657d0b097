/*
 * Checks where exceptions and internal error messages end up: in the main window, on the console,
 * or nowhere. The fixture puts a recording window into a scoped context and, on request, a global
 * session with a chosen interface kind; each test then compares the recorded texts or the captured
 * standard output. The tests of ELumraSQLException need no window: they build the exception from
 * an error number, call AfterCreate, which fills in the subsystem, code and value, and read those
 * or the printed report.
 */
#include "common/QtPrint.h"
#include "common/RecordingMainWindow.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString VyjimkaCrLf = QStringLiteral("\r\n");

// Returns a fixed class name, so that the expected texts can contain it literally. Both the owner
// and the owned component in the test of internal messages are of this type.
class TKomponentaVyjimky : public TComponent {
public:
    using TComponent::TComponent;
    QString ClassName() const override { return QStringLiteral("TTestKomponenta"); }
};

// A context with a main window and an unconnected global session of the
// given kind of interface.
class ZpracujVyjimkuTest : public ::testing::Test {
protected:
    void SetUp() override { context.Context().SetMainWindow(&okno); }
    // The fixture's members are destroyed after TearDown, so the global pointer is cleared here,
    // before the session it refers to is freed.
    void TearDown() override { TKSessionContext::Current().SetSession(nullptr); }

    // The fixture owns the session and the global context gets a plain pointer to it. Tests that
    // skip this call check the behaviour without a session.
    void Session(k_TypGUI typGui)
    {
        session = std::make_unique<TKSQLConnection>();
        session->SetTypGui(typGui);
        TKSessionContext::Current().SetSession(session.get());
    }

    // Runs the action and returns what it wrote to standard output. GoogleTest allows one such
    // capture at a time, so the action must not call Stdout itself.
    QString Stdout(const std::function<void()>& action)
    {
        testing::internal::CaptureStdout();
        action();
        return QString::fromStdString(testing::internal::GetCapturedStdout());
    }

    TScopedAppContext context;
    // The window is given the functions that build the texts, so its lists hold finished strings
    // which can be compared whole.
    test::TRecordingMainWindow okno{DejTextVyjimky, test::TextInterniChyby};
    std::unique_ptr<TKSQLConnection> session;
};

// EAbort must leave no trace on any of the three outputs, and its message must stay as it was,
// without the context that other exceptions get.
TEST_F(ZpracujVyjimkuTest, AbortIsIgnored)
{
    EAbort e(QStringLiteral("ticho"));
    const QString out = Stdout([&] { ZpracujVyjimku(e, nullptr, QStringLiteral("R")); });
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(okno.Vyjimky.isEmpty());
    EXPECT_TRUE(okno.Interni.isEmpty());
    EXPECT_EQ(e.Message(), "ticho");
}

TEST_F(ZpracujVyjimkuTest, SystemExceptionGetsContextAndGoesToTheMainWindow)
{
    Session(k_guiFull);
    ExceptLumravia e(QStringLiteral("Chyba"), {}, kve_Mala, nullptr, QStringLiteral("Uloz"), QStringLiteral("*DLG*"));
    ZpracujVyjimku(e, nullptr, QStringLiteral("Volajici"), QStringLiteral("pozn"));
    ASSERT_EQ(okno.Vyjimky.size(), 1);
    // Two context lines are expected: the first names the function given to the constructor, the
    // second the function passed to ZpracujVyjimku. Both objects are null, hence "nil" twice, and
    // the note comes last.
    EXPECT_EQ(okno.Vyjimky[0], "Chyba" + VyjimkaCrLf + VyjimkaCrLf + "Objekt : nil Funkce : Uloz" + VyjimkaCrLf
                                   + "Objekt : nil Funkce : Volajici" + VyjimkaCrLf + "Komentář : pozn");
}

TEST_F(ZpracujVyjimkuTest, OtherExceptionsBecomeInternalMessages)
{
    Session(k_guiFull);
    TKomponentaVyjimky owner;
    owner.SetName(QStringLiteral("FmDoklad"));
    // The component is created with an owner so that the "Owner:" part of the expected text has
    // something to name.
    auto* c = new TKomponentaVyjimky(&owner);
    c->SetName(QStringLiteral("BtUloz"));
    EConvertError e(QStringLiteral("Špatné číslo"));
    ZpracujVyjimku(e, c, QStringLiteral("Klik"), QStringLiteral("ukládání"));
    ASSERT_EQ(okno.Interni.size(), 1);
    EXPECT_EQ(okno.Interni[0], "Funkce : Klik" + VyjimkaCrLf + "Objekt : BtUloz,  Owner:FmDoklad(TTestKomponenta)" + VyjimkaCrLf
                                   + "ClassName : TTestKomponenta" + VyjimkaCrLf + VyjimkaCrLf + "Špatné číslo" + VyjimkaCrLf
                                   + "Kontext: ukládání" + VyjimkaCrLf);
}

// The fixture's main window is set here, yet nothing may reach it: with k_guiMin the kind of
// interface decides, not the presence of a window. The argument replaces %s, and the console text
// has plain \n line ends where the window text has \r\n.
TEST_F(ZpracujVyjimkuTest, ConsoleProgramWritesOneLineAndSendsNoMessage)
{
    Session(k_guiMin);
    const QString out = Stdout([] {
        EXPECT_EQ(MsgInternalError(nullptr, QStringLiteral("Prijem"), QStringLiteral("Soubor %s chybí"), kve_Velka,
                                   {QStringLiteral("a.eml")}),
                  0);
    });
    EXPECT_EQ(out, "Lumravia - interní chyba: Funkce : Prijem\n\nSoubor a.eml chybí\n\n");
    EXPECT_TRUE(okno.Interni.isEmpty());

    // An exception passed through ZpracujVyjimku, unlike the direct message above, must print
    // nothing to standard output with this interface.
    EConvertError e(QStringLiteral("x"));
    EXPECT_TRUE(Stdout([&] { ZpracujVyjimku(e, nullptr, QStringLiteral("R")); }).isEmpty());
}

TEST_F(ZpracujVyjimkuTest, NoOutputProgramShowsNothing)
{
    Session(k_guiNone);
    // Without a window the message could still fall back to the console, as another test here
    // shows, so an empty output proves that k_guiNone closes that way too.
    context.Context().SetMainWindow(nullptr);
    EXPECT_TRUE(Stdout([] { MsgInternalError(nullptr, QStringLiteral("R"), QStringLiteral("x"), kve_Velka); }).isEmpty());
}

// The percent sign followed by a space would be read as a format specifier if the text were
// formatted. The function name is empty as well, so the "Funkce" line is missing and the text
// starts with the line break.
TEST_F(ZpracujVyjimkuTest, TextWithoutArgumentsIsNotFormatted)
{
    Session(k_guiFull);
    MsgInternalError(nullptr, QString(), QStringLiteral("100 % hotovo"), kve_Mala);
    ASSERT_EQ(okno.Interni.size(), 1);
    EXPECT_EQ(okno.Interni[0], VyjimkaCrLf + "100 % hotovo" + VyjimkaCrLf);
}

TEST_F(ZpracujVyjimkuTest, NothingWhileTheProgramEnds)
{
    Session(k_guiFull);
    TKBaseGlobInfo globInfo;
    globInfo.SetStavBehu(2);
    session->SetGlobInfo(&globInfo);
    MsgInternalError(nullptr, QStringLiteral("R"), QStringLiteral("x"), kve_Kriticka);
    // globInfo is a local that dies before the fixture's session, so it is detached first.
    session->SetGlobInfo(nullptr);
    EXPECT_TRUE(okno.Interni.isEmpty());
}

TEST_F(ZpracujVyjimkuTest, WithoutMainWindowTheMessageGoesToTheConsole)
{
    context.Context().SetMainWindow(nullptr);
    const QString out = Stdout([] { MsgInternalError(nullptr, QStringLiteral("R"), QStringLiteral("x"), kve_Mala); });
    EXPECT_EQ(out, "Lumravia - interní chyba: Funkce : R\n\nx\n\n");
}

// No session is set here. The exception must still reach the window, with a replacement text; only
// its beginning is compared.
TEST_F(ZpracujVyjimkuTest, AnExceptionWithoutSessionIsStillShown)
{
    ExceptLumravia e(QStringLiteral("Chyba"), {}, kve_Kriticka, nullptr, QStringLiteral("R"), QStringLiteral("10"));
    OhlasVyjimku(e);
    ASSERT_EQ(okno.Vyjimky.size(), 1);
    EXPECT_TRUE(okno.Vyjimky[0].startsWith("??? Popis chyby v této fázi nelze zjistit ???"));
}

TEST(ELumraSQLException, SubsystemByErrorNumber)
{
    TScopedAppContext context;
    // The numbers sit on both sides of most range limits: 300 gives QV8 and 301 XXX, 499 gives XXX
    // and 500 QVM, 2199 gives QVC and 2200 QVR. Zero and negative numbers belong to no subsystem
    // and give XXX.
    struct Case {
        int number;
        const char* subsys;
    } cases[] = {
        {250, "QV8"}, {1, "QV8"}, {300, "QV8"}, {301, "XXX"}, {450, "XXX"}, {499, "XXX"}, {500, "QVM"},
        {799, "QVM"}, {850, "CDK"}, {899, "CDK"}, {900, "XXX"}, {999, "XXX"}, {1000, "QVC"}, {2199, "QVC"},
        {2200, "QVR"}, {0, "XXX"}, {-5, "XXX"},
    };
    for (const Case& c : cases) {
        ELumraSQLException e(TSQLQuovaError::Create(nullptr, c.number, nullptr));
        e.AfterCreate();
        EXPECT_EQ(e.SubSys(), QString::fromLatin1(c.subsys)) << c.number;
        EXPECT_EQ(e.ExCode(), QString::number(c.number)) << c.number;
        EXPECT_TRUE(e.MsgStd().isEmpty()) << "no session, no standard text";
    }
}

// The hook runs inside AfterCreate of the outer exception and raises a second one there. The inner
// one must stay bare, which keeps an error in the enrichment from starting another enrichment.
TEST(ELumraSQLException, ErrorsRaisedWhileEnrichingAreNotEnriched)
{
    TScopedAppContext context;
    // The question marks show whether the hook ran at all: had it not been called, they would
    // remain and the comparisons with an empty string would fail.
    QString vnitrniSubSys = QStringLiteral("?");
    QString vnitrniValue = QStringLiteral("?");
    auto& haky = context.Context().Set(std::make_unique<TKHakyVyjimek>());
    haky.OnDuplicitaKlice = [&](ELumraSQLException&, QString& klic, QString&) {
        ELumraSQLException vnitrni(TSQLQuovaError::Create(nullptr, 806, nullptr));
        vnitrni.AfterCreate();
        vnitrniSubSys = vnitrni.SubSys();
        vnitrniValue = vnitrni.Value();
        // The key set here, together with the result true, becomes the Value of the outer
        // exception.
        klic = QStringLiteral("FV-1");
        return true;
    };
    ELumraSQLException e(TSQLQuovaError::Create(nullptr, 172, nullptr));
    e.AfterCreate();
    EXPECT_EQ(vnitrniSubSys, "");
    EXPECT_EQ(vnitrniValue, "");
    EXPECT_EQ(e.SubSys(), "QV8");
    EXPECT_EQ(e.ExCode(), "172");
    EXPECT_EQ(e.Value(), "FV-1");

    ELumraSQLException potom(TSQLQuovaError::Create(nullptr, 806, nullptr));
    potom.AfterCreate();
    EXPECT_EQ(potom.SubSys(), "CDK") << "the flag is cleared after the enrichment";
}

// Pins the report line by line, so adding or removing a line in DejVypisChyby shifts the indexes
// below.
TEST(ELumraSQLException, ReportLayout)
{
    TScopedAppContext context;
    ELumraSQLException e(TSQLQuovaError::Create(nullptr, 806, nullptr));
    e.AfterCreate();
    const QStringList radky = DejVypisChyby(e).split(VyjimkaCrLf);
    ASSERT_GE(radky.size(), 35);
    EXPECT_EQ(radky[0], QString(19, QLatin1Char(' ')) + "VÝPIS CHYBOVÉHO HLÁŠENÍ");
    // The underline is as long as the title: 5 + 1 + 9 + 1 + 7 = 23 characters, both indented by
    // 19 spaces.
    EXPECT_EQ(radky[1], QString(19, QLatin1Char(' ')) + QString(23, QLatin1Char('-')));
    EXPECT_EQ(radky[3], "Chybové hlášení     : Došlo k neošetřené chybě: ");
    EXPECT_EQ(radky[4], e.ErrorText());
    EXPECT_EQ(radky[9], "Subsystém  : CDK");
    EXPECT_EQ(radky[10], "ExceptCode : 806");
    EXPECT_EQ(radky[13], "Vážnost    : Žádná");
    EXPECT_EQ(radky[23], "Error        : 806");
    EXPECT_EQ(radky[34], "---------------");
    EXPECT_EQ(radky[35], "");
}

// The message for this error takes one line, whereas the one in ReportLayout takes two (3 and 4).
// The rest therefore moves up by one, and the severity is at index 12 instead of 13.
TEST(ELumraSQLException, LostServerReport)
{
    TScopedAppContext context;
    ELumraSQLException e(TSQLQuovaError::Create(nullptr, 156, nullptr));
    e.AfterCreate();
    const QStringList radky = DejVypisChyby(e).split(VyjimkaCrLf);
    EXPECT_EQ(radky[3], "Chybové hlášení     : Ztráta spojení s SQL serverem, ukončete Lumraviu a zavolejte "
                        "správce sítě");
    EXPECT_EQ(radky[12], "Vážnost    : Kritická");
}

} // namespace

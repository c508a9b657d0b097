/*
 * Exercises the label controls in two settings. The first fixture replaces the global format
 * settings by known ones, so the tests can compare whole captions and then read numbers and dates
 * back from them. The second one works in a logged-in session and notes the SQL sent through the
 * session's trace hook, which lets a test count how often a label asks the server. Clicks are
 * checked by the calls that the recording window okno has noted, so each click test clears that
 * record just before clicking.
 */
#include "visual/controls/KLabely.h"

#include "common/QtPrint.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/Currency.h"
#include "platform/DateUtils.h"
#include "platform/FormatSettings.h"
#include "visual/actions/TKUserAssistAct.h"
#include "visual/forms/TKActionBus.h"
#include "visual/support/VisualFixture.h"

#include <QTest>

namespace {

// U+00A0, which looks like a plain space in a failure message but does not compare equal to one.
// Expected texts therefore write it as "_" and pass through N().
const QChar Nbsp(0xA0);

// The Czech conventions as the Windows locale gives them: a non-breaking
// space between thousands, a decimal comma.
class KLabelyTest : public VisualTest {
protected:
    // Starts from default settings rather than from those of the machine and changes the thousands
    // separator alone, so the decimal comma in the expected texts comes from the defaults. The old
    // settings have to be saved before they are overwritten.
    void SetUp() override
    {
        VisualTest::SetUp();
        puvodni = FormatSettings();
        FormatSettings() = TFormatSettings();
        FormatSettings().ThousandSeparator = Nbsp;
    }
    // The settings are global to the process; left changed, they would alter the captions seen by
    // tests that run later.
    void TearDown() override { FormatSettings() = puvodni; }

    // Turns every underscore into a non-breaking space: "1_234,50" becomes 1, U+00A0, 234,50. An
    // expected text with a real underscore cannot be written this way.
    static QString N(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('_'), Nbsp); }

    TFormatSettings puvodni;
    TKLabel label;
};

TEST_F(KLabelyTest, NumbersAmountsAndSizes)
{
    // Numbers are shown with two decimals, padded or rounded: 1234.5 ends in ",50" and
    // -1234567.891 in ",89".
    label.SetCislo(1234.5);
    EXPECT_EQ(label.text(), N("1_234,50"));
    label.SetCislo(-1234567.891);
    EXPECT_EQ(label.text(), N("-1_234_567,89"));
    // A raw amount counts ten-thousandths: 123456 is 12.3456, shown rounded as 12,35, and
    // 12345678900 is 1234567.89.
    label.SetCastka(Currency::FromRaw(123456));
    EXPECT_EQ(label.text(), N("12,35 Kč"));
    label.SetCastka(Currency::FromRaw(12345678900));
    EXPECT_EQ(label.text(), N("1_234_567,89 Kč"));

    struct Velikost {
        int Kb;
        const char* Text;
    };
    // The input is in kB and the unit is chosen before rounding. 1048575 is still below the GB
    // limit of 1048576, so it is divided by 1024 and its 1023.999 is rounded to "1 024,0 MB". A
    // negative size stays in kB.
    const Velikost velikosti[] = {
        {0, "0 kB"},          {-5, "-5 kB"},         {1023, "1_023 kB"},       {1024, "1,0 MB"},
        {1536, "1,5 MB"},     {1048575, "1_024,0 MB"}, {1048576, "1,0 GB"}, {5 * 1048576, "5,0 GB"},
    };
    for (const Velikost& v : velikosti) {
        label.SetVelikost(v.Kb);
        EXPECT_EQ(label.text(), N(v.Text)) << v.Kb;
        // The size reads back exactly even where the caption is rounded, as with 1048575.
        EXPECT_EQ(label.Velikost(), v.Kb);
    }
}

TEST_F(KLabelyTest, DatesAndTheirLimits)
{
    // Zpet is the value that GetDatum() must return, which differs from Hodnota wherever the
    // caption cannot hold the whole value.
    struct Datum {
        TDateTime Hodnota;
        const char* Text;
        TDateTime Zpet;
    };
    // Values below 2 count as undetermined and read back as 0, so 1.99 is lost. From 48579 on the
    // date is unlimited and reads back as 48579 whatever was set, here 60000. Between the limits
    // only the day survives: 48578.9 gives 48578.
    const Datum data[] = {
        {0, "Neurčeno", 0},
        {1.99, "Neurčeno", 0},
        {2.0, "1.1.1900", 2.0},
        {EncodeDate(2026, 12, 17), "17.12.2026", EncodeDate(2026, 12, 17)},
        {48578.9, "30.12.2032", 48578},
        {48579, "Neomezeno", 48579},
        {60000, "Neomezeno", 48579},
    };
    for (const Datum& d : data) {
        label.SetDatum(d.Hodnota);
        EXPECT_EQ(label.text(), QString::fromUtf8(d.Text)) << d.Hodnota;
        EXPECT_DOUBLE_EQ(label.GetDatum(), d.Zpet) << d.Hodnota;
    }
    // Unlike SetDatum(), this keeps the time of day, with seconds, both in the caption and in the
    // value read back. The lower limit still holds: 1 is undetermined.
    label.SetDatumCas(EncodeDateTime(2026, 3, 5, 14, 7, 0, 0));
    EXPECT_EQ(label.text(), QStringLiteral("5.3.2026 14:07:00"));
    EXPECT_DOUBLE_EQ(label.GetDatum(), EncodeDateTime(2026, 3, 5, 14, 7, 0, 0));
    label.SetDatumCas(1);
    EXPECT_EQ(label.text(), QStringLiteral("Neurčeno"));
    // February has no 31st day; such a caption gives 0 instead of an exception, the same value as
    // an undetermined date.
    label.setText(QStringLiteral("31.2.2026"));
    EXPECT_EQ(label.GetDatum(), 0);
}

TEST_F(KLabelyTest, CaptionsReadBackAsNumbers)
{
    struct Cteni {
        const char* Text;
        double Cislo;
    };
    // GetCislo() works from the caption, also one set by setText(). It accepts a plain space as
    // well as the non-breaking one between thousands. Text that is not wholly a number gives 0, so
    // an amount with its currency does not read back, and a caller cannot tell it from a real
    // zero.
    const Cteni cteni[] = {
        {"1_234,50", 1234.5}, {"1 234,50", 1234.5}, {"-12_000", -12000}, {"", 0},
        {"abc", 0},           {"12,35 Kč", 0},      {"0,5", 0.5},
    };
    for (const Cteni& c : cteni) {
        label.setText(N(c.Text));
        EXPECT_DOUBLE_EQ(label.GetCislo(), c.Cislo) << c.Text;
    }
    // Survives the trip through the caption because it has no more than two decimals; a third one
    // would be rounded away.
    label.SetCislo(987654.25);
    EXPECT_DOUBLE_EQ(label.GetCislo(), 987654.25);
}

TEST_F(KLabelyTest, ColourTypes)
{
    // Owns the labels created below with new and deletes them at the end of the test.
    QWidget rodic;
    auto* odkaz = new TKLabel(QStringLiteral("odkaz"), &rodic);
    odkaz->SetColorLabelTyp(cltObjectLink);
    EXPECT_TRUE(odkaz->font().underline());
    EXPECT_EQ(odkaz->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(odkaz->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x80));
    EXPECT_FALSE(odkaz->autoFillBackground());

    // Without a user the user background takes the parent's colour and
    // drops the link look.
    odkaz->SetColorLabelTyp(cltUserBackGround);
    EXPECT_FALSE(odkaz->font().underline());
    EXPECT_EQ(odkaz->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(odkaz->autoFillBackground());

    auto* jakoEdit = new TKLabel(&rodic);
    jakoEdit->SetColorLabelTyp(cltEditLikeBackGround);
    EXPECT_TRUE(jakoEdit->autoFillBackground());
    EXPECT_EQ(jakoEdit->palette().color(QPalette::Window), QColor(0xDF, 0xDF, 0xDF));

    TKStaticText info;
    // The colours are checked after Loaded(), in the order a form uses: properties first, then the
    // end of loading.
    info.SetColorTyp(cstUpresneniHodnot);
    info.Loaded();
    EXPECT_EQ(info.palette().color(QPalette::Window), QColor(0xFF, 0xFB, 0xF0));
    EXPECT_EQ(info.palette().color(QPalette::WindowText), QColor(Qt::blue));
}

TEST_F(KLabelyTest, TheUserAssistanceActionCollapsesEveryStrip)
{
    // Two unrelated windows, so the action can reach both strips only through the bus. The
    // different heights, 40 and 30, show that each strip gets its own height back.
    QWidget prvni, druhe;
    auto* a = new TKStatTextComment(&prvni);
    auto* b = new TKStatTextComment(&druhe);
    a->resize(200, 40);
    b->resize(200, 30);
    a->Loaded();
    b->Loaded();
    // isHidden() tells whether a widget was hidden explicitly. isVisible() would be false here in
    // any case, since the windows are never shown.
    EXPECT_FALSE(a->isHidden());
    TKActionBus::Current().Registruj(&prvni);
    TKActionBus::Current().Registruj(&druhe);

    TKUserAssistAct akce;
    akce.SetZobrazovat(false);
    EXPECT_FALSE(akce.Execute()); // nobody claims it
    EXPECT_EQ(a->height(), 0);
    EXPECT_EQ(b->height(), 0);
    // Collapsing sets the height to 0 and leaves the strip unhidden, so code that tests isHidden()
    // does not notice it.
    EXPECT_FALSE(a->isHidden());
    akce.SetZobrazovat(true);
    akce.Execute();
    EXPECT_EQ(a->height(), 40);
    EXPECT_EQ(b->height(), 30);
}

// ---- labels that ask the server

class KLabelyServerTest : public BranchVisualTest {
protected:
    TKSQLConnection& Session() const { return *prihlaseni->Session; }
    // Notes every statement sent from now on.
    void Sledovane()
    {
        // Emptied on each call, so a test can start a new count in the middle.
        poslane.clear();
        Session().OnTraceSQL = [this](const QString& text) { poslane << text; };
    }
    QStringList poslane;
};

TEST_F(KLabelyServerTest, TheLinkStatementsHaveTheIdAsAHostVariable)
{
    // The texts are compared to the letter, including the padding after KOD_PRODU. The name after
    // ":<" must match the name given to SQLArgId below.
    EXPECT_EQ(PrikazUdajeObjektu(tooCislo),
              QStringLiteral("SET :RESULT = ( SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"));
    EXPECT_EQ(PrikazUdajeObjektu(tooNazev),
              QStringLiteral("SET :RESULT = ( SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"));
    EXPECT_EQ(PrikazUdajeObjektu(tooKodProdu),
              QStringLiteral("SET :RESULT = ( SELECT KOD_PRODU   FROM TPRODU WHERE ID_PRODU = :<Id)"));
    // No statement exists for this kind, which is why a label of this kind sends nothing in the
    // next test.
    EXPECT_TRUE(PrikazUdajeObjektu(tooICO).isEmpty());
    // Each runs on the server; a product that is not there gives nothing.
    const QString jmeno = Session().DejNazevObjektu(idUzivatele);
    EXPECT_EQ(Session().DejSQLStr(PrikazUdajeObjektu(tooNazev), QString(),
                                  {SQLArgId(QStringLiteral("Id"), idUzivatele)}),
              jmeno);
    // The second argument is what comes back when no row is found; "-" tells that case from an
    // empty code.
    EXPECT_EQ(Session().DejSQLStr(PrikazUdajeObjektu(tooKodProdu), QStringLiteral("-"),
                                  {SQLArgId(QStringLiteral("Id"), QStringLiteral("1"))}),
              QStringLiteral("-"));
}

TEST_F(KLabelyServerTest, AnObjectLinkAsksTheServerOnce)
{
    TKLabelOdkazNaObjekt odkaz;
    odkaz.setObjectName(QStringLiteral("Odkaz"));
    odkaz.Loaded();
    odkaz.SetTypOdkazu(tooNazev);
    // Noting starts after the type is set, so the count covers the id alone.
    Sledovane();
    odkaz.SetIdObjektu(idUzivatele);
    odkaz.SetIdObjektu(idUzivatele);
    // Counted before DejNazevObjektu() is called below, as the hook would note a statement of that
    // call too.
    EXPECT_EQ(poslane.size(), 1) << poslane.join(u'\n').toStdString();
    EXPECT_EQ(odkaz.text(), Session().DejNazevObjektu(idUzivatele));

    // An id that shows nothing is looked up again when set again.
    odkaz.SetIdObjektu(QStringLiteral("999999999"));
    EXPECT_TRUE(odkaz.text().isEmpty());
    Sledovane();
    odkaz.SetIdObjektu(QStringLiteral("999999999"));
    EXPECT_EQ(poslane.size(), 1);
    odkaz.SetIdObjektu(QString());
    EXPECT_TRUE(odkaz.text().isEmpty());

    // The registration number is never shown.
    odkaz.SetTypOdkazu(tooICO);
    Sledovane();
    odkaz.SetIdObjektu(idUzivatele);
    EXPECT_TRUE(poslane.isEmpty());
    EXPECT_TRUE(odkaz.text().isEmpty());
}

TEST_F(KLabelyServerTest, AClickOpensTheViewerUnlessTheFormHandlesIt)
{
    TKLabelOdkazNaObjekt odkaz;
    // mouseClick() without a position aims at the middle of the widget, so the label needs a size.
    odkaz.resize(120, 20);
    odkaz.SetIdObjektu(idUzivatele);
    okno->VymazVolani();
    QTest::mouseClick(&odkaz, Qt::LeftButton);
    EXPECT_EQ(okno->Volani(), QStringList{QStringLiteral("ProhlObjct ") + idUzivatele});

    int kliknuti = 0;
    // A handler takes the click over entirely: the viewer that opened before is not asked for
    // again.
    odkaz.OnClick = [&](QWidget*) { ++kliknuti; };
    okno->VymazVolani();
    QTest::mouseClick(&odkaz, Qt::LeftButton);
    EXPECT_EQ(kliknuti, 1);
    EXPECT_TRUE(okno->Volani().isEmpty());
}

TEST_F(KLabelyServerTest, AnAccountLinkNeedsAccessToTheAccounting)
{
    // A precondition on the logged-in user: with access to the accounting, the checks below would
    // not apply.
    ASSERT_FALSE(TKLabelOdkazNaUcet::JeOdkazAktivni());
    TKLabelOdkazNaUcet ucet;
    ucet.resize(80, 20);
    ucet.Loaded();
    ucet.SetUcet(QStringLiteral("311000"));
    EXPECT_EQ(ucet.text(), QStringLiteral("311000"));
    EXPECT_FALSE(ucet.font().underline());
    okno->VymazVolani();
    QTest::mouseClick(&ucet, Qt::LeftButton);
    EXPECT_TRUE(okno->Volani().isEmpty());
}

TEST_F(KLabelyServerTest, TheAddressComesFromTheServer)
{
    EXPECT_EQ(PrikazAdresyObjektu(), QStringLiteral("SET :Result = Dej_Adresu(:<IdObjct, :<Datum, :<DruhAdresy, "
                                                      ":<VcetneNazvu, :<VcetneStatu, :<VcetneIcoDic)"));
    // The address row is keyed by the user's own id and may exist already, hence the insert that
    // turns into an update. Either way the test knows the street and the town.
    test::Pg(Admin, QStringLiteral("INSERT INTO TSUBJC (ID_SUBJC, DFLT_ULICE_SUBJC, DFLT_MISTO_SUBJC) VALUES (%1, "
                                   "'Na Příkopě 12', '110 00 Praha 1') ON CONFLICT (ID_SUBJC) DO UPDATE SET "
                                   "DFLT_ULICE_SUBJC = EXCLUDED.DFLT_ULICE_SUBJC, DFLT_MISTO_SUBJC = "
                                   "EXCLUDED.DFLT_MISTO_SUBJC")
                        .arg(idUzivatele));
    const QString jmeno = Session().DejNazevObjektu(idUzivatele);
    TKLabelAdresa adresa;
    adresa.SetIdKontaktu(idUzivatele);
    EXPECT_EQ(adresa.text(), jmeno + QStringLiteral("\r\nNa Příkopě 12\r\n110 00 Praha 1"));
    adresa.SetDatumPlatnosti(EncodeDate(2026, 1, 1));
    adresa.SetDruhAdresy(k_Implicitni);
    // Replaces the whole set of options, so the name shown by default disappears. The country
    // option adds no line for this address.
    adresa.SetOptions(TKOptionsLabelAdresa(olaVcetneStatu));
    EXPECT_EQ(adresa.text(), QStringLiteral("Na Příkopě 12\r\n110 00 Praha 1"));
    // Unchanged settings ask nothing.
    Sledovane();
    adresa.SetOptions(TKOptionsLabelAdresa(olaVcetneStatu));
    adresa.SetIdKontaktu(idUzivatele);
    EXPECT_TRUE(poslane.isEmpty());
    adresa.SetIdKontaktu(QString());
    EXPECT_TRUE(adresa.text().isEmpty());
}

TEST_F(KLabelyServerTest, ADictionaryLabelFallsBackOnItsName)
{
    TKDbLabel popisek;
    popisek.setObjectName(QStringLiteral("LblNeznamy"));
    popisek.SetGlobInfo(prihlaseni->GlobInfo.get());
    // Given in lower case and still found under the upper-case dictionary name.
    popisek.SetFieldName(QStringLiteral("nazev_objct"));
    popisek.Loaded();
    const QString ocekavany = prihlaseni->Slovnik->DejLabel(QStringLiteral("NAZEV_OBJCT"));
    // Without a label in the dictionary the comparison below would prove nothing.
    ASSERT_FALSE(ocekavany.isEmpty());
    EXPECT_EQ(popisek.text(), ocekavany);
    // Takes effect at once, without another Loaded(): the object name replaces the former caption.
    popisek.SetFieldName(QStringLiteral("NENI_V_SLOVNIKU"));
    EXPECT_EQ(popisek.text(), QStringLiteral("LblNeznamy"));
}

} // namespace

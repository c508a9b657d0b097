// The VAT return over the demonstration branch: the lines the server
// generates from a fixture of issued and received documents against the
// fixture's own sums (the document setting, a reducing row, an uncounted
// document, another period), figures kept per period and VAT number, the
// two checks of the documents, the window's choice of the period when it
// opens, its grids, the print that closes the period and the XML export
// refused for an open period and without a definition.
#include "app/accounting/FrmDPHVykaz.h"
#include "app/accounting/model/KVykazDph.h"
#include "app/shell/catalogue/FrmDialogDphUzav.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/DateUtils.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "report/Presentation.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QLabel>
#include <map>

namespace {

// One content row of the fixture: its document, the kind, base and VAT of
// the row and the accounts of its VAT pre-contation.
struct TRadekDph {
    int Doklad;
    int Druh;
    const char* Zaklad;
    const char* Dph;
    const char* UcetMd;
    const char* UcetDal;
};

// The documents: class, VAT period, issued, posted.
struct TDokladDph {
    const char* Trida;
    int Obdobi;
    bool Vystaven;
    bool Zauctovan;
};

const TDokladDph DokladyDph[] = {
    {"OBDODDPR", 202701, true, true},  // 0 issued invoice
    {"OBDODDPR", 202701, true, true},  // 1 its credit note: the VAT account on the debit side
    {"OBDODDNA", 202701, true, true},  // 2 received invoice
    {"OBDODDPR", 202701, true, false}, // 3 issued, not posted
    {"OBDODDPR", 202702, true, true},  // 4 another period
    {"OBDODDPR", 202701, true, true},  // 5 an exempt supply
};

const TRadekDph RadkyDph[] = {
    {0, 1, "1000.00", "210.00", nullptr, "343-021"}, {0, 1, "500.00", "105.00", nullptr, "343-021"},
    {0, 2, "200.00", "24.00", nullptr, "343-012"},   {1, 1, "100.00", "21.00", "343-021", nullptr},
    {2, 7, "400.00", "84.00", "343-121", nullptr},   {3, 1, "300.00", "63.00", nullptr, "343-021"},
    {4, 1, "700.00", "147.00", nullptr, "343-021"},  {5, 4, "1000.00", "0.00", nullptr, nullptr},
};

const QString DicCz = QStringLiteral("CZ25596641");

class FrmDPHVykazTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Pg(QStringLiteral("DELETE FROM TDPHVY; UPDATE TDPHHL SET DT_GENER_DPHHL = NULL, IDI_DPHOB_GENER_DPHHL = NULL, "
                          "ID_DEFPR_DPH_XML_DPHHL = NULL; UPDATE TDPHOB SET UZAVRENO_DPHOB = false; "
                          "DELETE FROM TGLINF WHERE SEKCE_GLINF = 'UCTO' AND PROMENNA_GLINF = 'DOKL_VYK_DPH'"));
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    // The fixture's documents (once per suite: the suite shares its branch).
    static const std::vector<QString>& Doklady()
    {
        static std::vector<QString> doklady;
        if (!doklady.empty())
            return doklady;
        for (const TDokladDph& d : DokladyDph) {
            const QString id = NovyObjekt(QLatin1String(d.Trida), test::UniqueName("dph"));
            Pg(QStringLiteral("UPDATE TDOKLA SET IDI_DPHOB_DOKLA = %2, VYSTAVEN_DOKLA = %3, ZAUCTOVAN_DOKLA = %4 "
                              "WHERE ID_DOKLA = %1")
                   .arg(id)
                   .arg(d.Obdobi)
                   .arg(d.Vystaven ? "true" : "false", d.Zauctovan ? "true" : "false"));
            doklady.push_back(id);
        }
        for (const TRadekDph& r : RadkyDph)
            Hodnota("WITH pu AS (INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU, UCET_MD_DOKPU, "
                    "UCET_DAL_DOKPU, NAZEV_DOKPU) VALUES ($1::bigint, 'D', $2::integer, NULLIF($3, ''), NULLIF($4, ''), "
                    "'DPH ' || $2) RETURNING ID_DOKPU), "
                    "ov AS (INSERT INTO TDOKOV (ID_DOKLA_DOKOV, NAZEV_DOKOV) VALUES ($1::bigint, 'Zboží') RETURNING ID_DOKOV) "
                    "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, ID_DOKPU_D_DOKOB, CASTKA_ZAKL_DOKOB, "
                    "CASTKA_DPH_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_D_NM_DOKOB, MNOZ_DOKOB) "
                    "SELECT $1::bigint, ID_DOKOV, ID_DOKPU, $5::numeric, $6::numeric, $5::numeric, $6::numeric, 1 "
                    "FROM pu, ov RETURNING ID_DOKOB",
                    {doklady[r.Doklad], r.Druh, QLatin1String(r.UcetMd ? r.UcetMd : ""),
                     QLatin1String(r.UcetDal ? r.UcetDal : ""), QLatin1String(r.Zaklad), QLatin1String(r.Dph)});
        return doklady;
    }
    // The fixture's lines of a period: the rows of the counted documents,
    // a row booking the kind's VAT account on the other side reduces.
    static std::map<int, std::pair<double, double>> OcekavaneRadky(int obdobi, bool vystavene)
    {
        std::map<int, std::pair<double, double>> radky;
        for (const TRadekDph& r : RadkyDph) {
            const TDokladDph& d = DokladyDph[r.Doklad];
            if (d.Obdobi != obdobi || !(vystavene ? d.Vystaven : d.Zauctovan))
                continue;
            const double znamenko = r.Doklad == 1 ? -1 : 1;
            radky[r.Druh].first += znamenko * QString::fromLatin1(r.Zaklad).toDouble();
            radky[r.Druh].second += znamenko * QString::fromLatin1(r.Dph).toDouble();
        }
        return radky;
    }
    // The generated lines of the period and VAT number that are not zero.
    static std::map<int, std::pair<double, double>> Vygenerovane(int obdobi, const QString& dic)
    {
        std::map<int, std::pair<double, double>> radky;
        const QStringList hodnoty =
            Hodnota("SELECT string_agg(IDI_DPHDR_DPHVY || ':' || ZAKL_DPHVY || ':' || DPH_DPHVY, ' ' ORDER BY "
                    "IDI_DPHDR_DPHVY) FROM TDPHVY WHERE IDI_DPHOB_DPHVY = $1 AND VATNO_DPHVY = $2 AND "
                    "(ZAKL_DPHVY <> 0 OR DPH_DPHVY <> 0)",
                    {obdobi, dic})
                .split(u' ', Qt::SkipEmptyParts);
        for (const QString& h : hodnoty) {
            const QStringList c = h.split(u':');
            radky[c[0].toInt()] = {c[1].toDouble(), c[2].toDouble()};
        }
        return radky;
    }
    bool Generuj(int obdobi, const QString& dic)
    {
        return Session().DejSQLBool(QStringLiteral("SET :Result = UKV_DELEJ_VYKAZ_DPH(CAST(:<Obdobi AS integer), :<Dic)"), false,
                                    {SQLArgInt(QStringLiteral("Obdobi"), obdobi), SQLArgText(QStringLiteral("Dic"), dic)});
    }
    void PracovniDen(const QDate& den)
    {
        Session().ProvedSQL(QStringLiteral("SET xCurrLumraDate = :<Datum"), {SQLArgDate(QStringLiteral("Datum"), den)});
    }
    static TKDphObdobi Obdobi(int idi, const QDate& start, const QDate& end)
    {
        TKDphObdobi o;
        o.Idi = idi;
        o.Nazev = QStringLiteral("DPH %1").arg(idi);
        o.DtStart = EncodeDate(start.year(), start.month(), start.day());
        o.DtEnd = EncodeDate(end.year(), end.month(), end.day());
        return o;
    }
};

TEST_F(FrmDPHVykazTest, TheLinesAreTheSignedSumsOfTheCountedDocuments)
{
    Doklady();
    ASSERT_TRUE(Generuj(202701, DicCz));
    EXPECT_EQ(Vygenerovane(202701, DicCz), OcekavaneRadky(202701, false));
    // Every kind of the state valid in the period has its line, zero or not;
    // the Austrian kind is not among them.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDPHVY WHERE IDI_DPHOB_DPHVY = 202701"),
              Hodnota("SELECT count(*) FROM TDPHDR WHERE STAT_DPHDR = 'CZ' AND IDI_DPHOB_OD_DPHDR <= 202701 AND "
                      "coalesce(IDI_DPHOB_DO_DPHDR, 202701) >= 202701"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDPHVY WHERE IDI_DPHDR_DPHVY = 14"), QStringLiteral("0"));
    EXPECT_EQ(Hodnota("SELECT IDI_DPHOB_GENER_DPHHL FROM TDPHHL WHERE IDI_DPHHL = 1"), QStringLiteral("202701"));

    // Counting the issued documents takes the one not posted in too.
    Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('UCTO', "
                      "'DOKL_VYK_DPH', 'V')"));
    ASSERT_TRUE(Generuj(202701, DicCz));
    EXPECT_EQ(Vygenerovane(202701, DicCz), OcekavaneRadky(202701, true));

    // Another period and another VAT number keep their own figures: making
    // one never touches the other.
    ASSERT_TRUE(Generuj(202702, DicCz));
    ASSERT_TRUE(Generuj(202701, QStringLiteral("CZ99999999")));
    EXPECT_EQ(Vygenerovane(202701, DicCz), OcekavaneRadky(202701, true));
    EXPECT_EQ(Vygenerovane(202702, DicCz), OcekavaneRadky(202702, true));

    // Lines of the window's list are the signed rows of the pre-contation.
    EXPECT_EQ(Hodnota("SELECT Dej_Znamenko_DPH(ID_DOKOB) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1",
                      {Doklady()[1].toLongLong()}),
              QStringLiteral("-1"));
}

// A kind the user fills in himself keeps his figures through a new
// generation; a kind of the documents is refused, and so is a closed period.
TEST_F(FrmDPHVykazTest, TypedFiguresOfAnEditableKindStay)
{
    const auto zapis = [this](int druh, int obdobi) {
        Session().ProvedSQL(QStringLiteral("CALL Zapis_Vykaz_Dph_Rucne(CAST(:<Obdobi AS integer), :<Dic, "
                                           "CAST(:<Druh AS integer), 123.456, 25.9)"),
                            {SQLArgInt(QStringLiteral("Obdobi"), obdobi), SQLArgText(QStringLiteral("Dic"), DicCz),
                             SQLArgInt(QStringLiteral("Druh"), druh)});
    };
    ASSERT_TRUE(Generuj(202703, DicCz));
    zapis(15, 202703);
    ASSERT_TRUE(Generuj(202703, DicCz));
    EXPECT_EQ(Hodnota("SELECT ZAKL_DPHVY || '/' || DPH_DPHVY FROM TDPHVY WHERE IDI_DPHOB_DPHVY = 202703 AND "
                      "IDI_DPHDR_DPHVY = 15"),
              QStringLiteral("123.46/25.90"));
    EXPECT_ANY_THROW(zapis(1, 202703));
    Pg(QStringLiteral("UPDATE TDPHOB SET UZAVRENO_DPHOB = IDI_DPHOB <= 202703"));
    EXPECT_ANY_THROW(zapis(15, 202703));
    // Bad input is refused before anything is written.
    EXPECT_ANY_THROW(Generuj(190001, DicCz));
    EXPECT_ANY_THROW(Generuj(202703, QString(15, u'9')));
}

TEST_F(FrmDPHVykazTest, TheChecksFindInvalidKindsAndUncountedDocuments)
{
    Doklady();
    const QString doklad = NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Použité zboží v červenci"));
    Pg(QStringLiteral("UPDATE TDOKLA SET IDI_DPHOB_DOKLA = 202707 WHERE ID_DOKLA = %1; "
                      "WITH pu AS (INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU) VALUES (%1, 'D', 16) "
                      "RETURNING ID_DOKPU) INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKPU_D_DOKOB, CASTKA_D_NM_DOKOB) "
                      "SELECT %1, ID_DOKPU, 10 FROM pu")
           .arg(doklad));
    TKSQLQuovaStoredProc& proc = *Session().StProcPomocny();
    const auto kontrola = [&](int obdobi) {
        proc.SetProcName(QStringLiteral("Check_Dphdr_v_Dokla"));
        proc.ParamByName(QStringLiteral("DphObd"))->SetAsInteger(obdobi);
        proc.ParamByName(QStringLiteral("VatNo"))->SetAsString(DicCz);
        proc.Execute();
        return std::pair{proc.ParamByName(QStringLiteral("Vyhovuje"))->AsBoolean(),
                         proc.ParamByName(QStringLiteral("Kec"))->AsString()};
    };
    EXPECT_EQ(kontrola(202701), (std::pair{true, QString()}));
    const auto [vyhovuje, kec] = kontrola(202707);
    EXPECT_FALSE(vyhovuje);
    EXPECT_TRUE(kec.contains(QStringLiteral("Použité zboží v červenci: Zvláštní režim použitého zboží do června 2026")))
        << kec.toStdString();

    const auto stav = [this](int obdobi) {
        return Session().DejSQLBool(QStringLiteral("SET :Result = Check_Stav_Zauct_Dokla(CAST(:<Obdobi AS integer), :<Dic)"), true,
                                    {SQLArgInt(QStringLiteral("Obdobi"), obdobi), SQLArgText(QStringLiteral("Dic"), DicCz)});
    };
    EXPECT_FALSE(stav(202701)); // the issued one is not posted
    EXPECT_TRUE(stav(202702));
    // Closing wants every earlier period closed.
    EXPECT_EQ(Hodnota("SELECT Check_DPHOB_Lze_uzavrit(202601)::text || Check_DPHOB_Lze_uzavrit(202602)::text"),
              QStringLiteral("truefalse"));
}

// The choice when the window opens, by where the last return stands
// against the current period.
TEST(VykazDphVolbaObdobi, AsksOnlyWhenTheLastReturnIsNotTheCurrentOrThePreviousOne)
{
    TKDphObdobi predchozi;
    predchozi.Idi = 202606;
    predchozi.Nazev = QStringLiteral("DPH červen 2026");
    TKDphObdobi aktualni;
    aktualni.Idi = 202607;
    aktualni.Nazev = QStringLiteral("DPH červenec 2026");
    TKDphObdobi stare;
    stare.Idi = 202603;
    stare.Nazev = QStringLiteral("DPH březen 2026");
    struct TPripad {
        const TKDphObdobi* Generovane;
        int Pocet;
        bool Dialog;
        int Vybrane;
        const char* Skupina;
        const char* ZacatekInfa;
        int Polozek;
    } const pripady[] = {
        {&aktualni, 1, false, 202607, "", "", 0},
        {&predchozi, 2, false, 202606, "", "", 0},
        {&stare, 5, true, 0, " Generovat nyní pro ", "Výkaz generovaný minule je příliš starý", 3},
        {&stare, 0, true, 0, " Generovat nyní pro ", "Výkaz DPH je vytvořen pro budoucí období", 3},
        {nullptr, 0, true, 0, "Zatím nebyl vytvořen výkaz DPH", "Poslední uzavřené období je DPH květen 2026", 2},
    };
    for (const TPripad& p : pripady) {
        const KVykazDph::TVolbaObdobi v =
            KVykazDph::VolbaObdobi(p.Generovane, &aktualni, &predchozi, p.Pocet, QStringLiteral("DPH květen 2026"));
        SCOPED_TRACE(p.Pocet);
        EXPECT_EQ(v.Dialog, p.Dialog);
        EXPECT_EQ(v.Vybrane, p.Vybrane);
        EXPECT_EQ(v.NadpisSkupiny, QString::fromUtf8(p.Skupina));
        const QString zacatek = QString::fromUtf8(p.ZacatekInfa);
        EXPECT_EQ(v.Info.left(zacatek.size()), zacatek);
        EXPECT_EQ(v.Polozky.size(), p.Polozek);
        if (p.Dialog)
            EXPECT_EQ(v.Predvybrana, QStringLiteral("202606"));
    }
    const KVykazDph::TVolbaObdobi stary = KVykazDph::VolbaObdobi(&stare, &aktualni, &predchozi, 5, QStringLiteral("x"));
    EXPECT_EQ(stary.Polozky, (QStringList{QStringLiteral("Původní období DPH březen 2026|202603"),
                                          QStringLiteral("Aktuální období DPH červenec 2026|202607"),
                                          QStringLiteral("Předchozí období DPH červen 2026|202606")}));
    EXPECT_TRUE(stary.Info.endsWith(QStringLiteral("\r\n\r\nPoslední uzavřené období je x")));
}

// The statements with values of the program bind them; the window's test
// runs them on the server.
TEST(VykazDphPrikazy, ValuesAreBound)
{
    EXPECT_EQ(KVykazDph::SqlIdDefiniceXml(),
              QStringLiteral("SET :Result = (SELECT ID_DEFPR_DPH_XML_DPHHL from TDPHHL, TDPHOB where "
                             "(IDI_DPHHL_DPHOB = IDI_DPHHL and IDI_DPHOB = :<Obdobi))"));
    EXPECT_EQ(KVykazDph::SqlPocetObdobi(),
              QStringLiteral("SELECT Count(*) into :Result from TDPHOB where DT_START_DPHOB >= :<Od and "
                             "DT_END_DPHOB <= :<Do"));
    EXPECT_EQ(KVykazDph::FiltrUctuMd(QStringLiteral("343\"; x")), QStringLiteral("UCET_MD_DOKPU = \"343\"\"; x\""));
}

TEST(VykazDphSoubory, FileCodesAndTheCoefficientsReport)
{
    TKDphObdobi brezen;
    brezen.DtStart = EncodeDate(2011, 3, 1);
    brezen.DtEnd = EncodeDate(2011, 3, 31);
    TKDphObdobi ctvrtleti;
    ctvrtleti.DtStart = EncodeDate(2011, 1, 1);
    ctvrtleti.DtEnd = EncodeDate(2011, 3, 31);
    TKDphObdobi prosinec2008;
    prosinec2008.DtStart = EncodeDate(2008, 12, 1);
    prosinec2008.DtEnd = EncodeDate(2008, 12, 31);
    EXPECT_EQ(KVykazDph::SouborPriznani(brezen), QStringLiteral("DPH_priznani_2011-3.xml"));
    EXPECT_EQ(KVykazDph::SouborPriznani(ctvrtleti), QStringLiteral("DPH_priznani_2011-Q1.xml"));
    EXPECT_FALSE(KVykazDph::JePosledniVRoce(brezen));
    EXPECT_TRUE(KVykazDph::JePosledniVRoce(prosinec2008));
    EXPECT_EQ(KVykazDph::SestavaKoeficientu(prosinec2008), QStringLiteral("X_DPH_13_KOEF"));
    EXPECT_EQ(KVykazDph::SestavaKoeficientu(brezen), QStringLiteral("X_DPH_16_KOEF"));
}

// Never generated: the window asks, makes the return of the previous
// period and shows its lines, kinds and rows; a kind the user fills in
// himself takes his figures; the XML is refused while the period is open;
// the print closes it on Yes, and then the export wants a definition. The
// coefficient print wants December.
TEST_F(FrmDPHVykazTest, TheWindowGeneratesPrintsClosesAndExports)
{
    Doklady();
    Pg(QStringLiteral("UPDATE TDPHOB SET UZAVRENO_DPHOB = IDI_DPHOB < 202701"));
    TDbZakl::Current().GlobInfo().NactiUzavreneDphObdobi();
    PracovniDen(QDate(2027, 2, 10));
    QStringList volba;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* radio = qobject_cast<TRadioButtonForm*>(&okno))
            volba << radio->windowTitle() << radio->Info()->text();
    };
    runner->Odpovez(mrOk);
    dialog->Odpovedi.push_back(mrYes); // generate although a document is not posted
    TFormDPHVykaz okno;
    ASSERT_TRUE(okno.MuzeZobrazit()) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(Zpravy().contains(KVykazDph::DotazNezauctovane(QStringLiteral("DPH leden 2027"), QString())));
    ASSERT_EQ(volba.size(), 2);
    EXPECT_EQ(volba[0], QStringLiteral("Volba DPH období"));
    EXPECT_EQ(okno.Obdobi(), 202701);
    // The demo firm's own number is not in the register: its contact's.
    EXPECT_EQ(okno.Dic(), Hodnota("SELECT VATNO_ORGAN FROM TORGAN WHERE ID_ORGAN = "
                                  "GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')::bigint"));
    ASSERT_FALSE(okno.Dic().isEmpty());
    ASSERT_FALSE(Zpravy().isEmpty());
    EXPECT_TRUE(Zpravy().last().startsWith(QStringLiteral("Data pro DPH leden 2027 a\r\nDIČ ")));
    EXPECT_TRUE(Zpravy().last().contains(QStringLiteral("ještě není uzavřeno")));

    // The kinds' list in the order of the return's lines, 2 before 10.
    TKWQuery& druhy = *okno.QueDruhyDPH();
    QStringList radky;
    for (druhy.First(); !druhy.Eof(); druhy.Next())
        radky << druhy.FieldByName(QStringLiteral("C_RADKU_DPHDR"))->AsString();
    EXPECT_EQ(radky.mid(0, 7).join(u' '), QStringLiteral("1 2 3 4 7 10 20")) << radky.join(u' ').toStdString();
    ASSERT_TRUE(druhy.Locate(QStringLiteral("IDI_DPHDR"), 1, {}));
    EXPECT_DOUBLE_EQ(druhy.FieldByName(QStringLiteral("TMP_ZAKL_DPHDR"))->AsFloat(), 1400);
    EXPECT_EQ(okno.QuePredkon()->RecordCount(), 3);
    EXPECT_EQ(okno.UcetMd()->count(), 2); // "všechny účty" and the credit note's 343-021
    okno.UcetMd()->setCurrentIndex(1);
    okno.UcetMd()->activated(1);
    EXPECT_EQ(okno.QuePredkon()->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(okno.QuePredkon()->FieldByName(QStringLiteral("CASTKA_Z_NM_DOKOB"))->AsFloat(), -100);
    ASSERT_TRUE(okno.QueRadky()->Active());
    EXPECT_DOUBLE_EQ(okno.QueRadky()->FieldByName(QStringLiteral("CASTKA_D_NM_DOKOB"))->AsFloat(), -21);

    // Only a kind the user fills in himself takes his figures.
    EXPECT_FALSE(okno.Akce(QStringLiteral("ActUpravCastky"))->isEnabled());
    ASSERT_TRUE(druhy.Locate(QStringLiteral("IDI_DPHDR"), 15, {}));
    ASSERT_TRUE(okno.Akce(QStringLiteral("ActUpravCastky"))->isEnabled());
    runner->OnZobrazeno = [&](QDialog& d) {
        if (d.objectName() == u"FormCastkyDruhuDph") {
            d.findChild<QDoubleSpinBox*>(QStringLiteral("EdtZaklad"))->setValue(-250.5);
            d.findChild<QDoubleSpinBox*>(QStringLiteral("EdtDph"))->setValue(-52.6);
        }
    };
    runner->Odpovez(mrOk);
    okno.Akce(QStringLiteral("ActUpravCastky"))->trigger();
    EXPECT_EQ(Hodnota("SELECT ZAKL_DPHVY || '/' || DPH_DPHVY || '/' || RUCNE_DPHVY FROM TDPHVY WHERE "
                      "IDI_DPHOB_DPHVY = 202701 AND VATNO_DPHVY = $1 AND IDI_DPHDR_DPHVY = 15",
                      {okno.Dic()}),
              QStringLiteral("-250.50/-52.60/true"));
    EXPECT_EQ(druhy.FieldByName(QStringLiteral("IDI_DPHDR"))->AsInteger(), 15);
    EXPECT_DOUBLE_EQ(druhy.FieldByName(QStringLiteral("TMP_DPH_DPHDR"))->AsFloat(), -52.6);
    runner->OnZobrazeno = nullptr;

    VymazZpravy();
    okno.Akce(QStringLiteral("ActTiskVypocetKoef"))->trigger();
    okno.Akce(QStringLiteral("ActExportPriznaniXML"))->trigger();
    EXPECT_EQ(Zpravy(), (QStringList{KVykazDph::ChybaKoeficientu(), KVykazDph::ChybaOtevreneObdobi()}));

    // No report view: nothing prints, the closing dialog still comes.
    VymazZpravy();
    QString uzavira;
    runner->OnZobrazeno = [&](QDialog& d) {
        if (auto* uzavreni = qobject_cast<TFormDialogDphUzav*>(&d))
            uzavira = uzavreni->LbDic()->text();
    };
    runner->Odpovez(mrYes);
    okno.Akce(QStringLiteral("ActTiskniVykaz"))->trigger();
    EXPECT_EQ(uzavira, okno.Dic());
    EXPECT_EQ(Hodnota("SELECT UZAVRENO_DPHOB FROM TDPHOB WHERE IDI_DPHOB = 202701"), QStringLiteral("t"));
    ASSERT_NE(okno.DphObdobi(), nullptr);
    EXPECT_TRUE(okno.DphObdobi()->Uzavreno);
    EXPECT_FALSE(okno.Akce(QStringLiteral("ActUpravCastky"))->isEnabled());

    VymazZpravy();
    okno.Akce(QStringLiteral("ActExportPriznaniXML"))->trigger();
    EXPECT_EQ(Zpravy(), QStringList{KVykazDph::ChybaBezDefinice()});
}

// The last return is the current period's: the window opens on it without
// asking; one period earlier asks whether to generate it anew.
TEST_F(FrmDPHVykazTest, TheCurrentReturnOpensWithoutAsking)
{
    PracovniDen(QDate(2027, 4, 20));
    ASSERT_TRUE(Generuj(202704, DicCz));
    const std::size_t dialogu = runner->Spustena().size();
    {
        TFormDPHVykaz okno;
        EXPECT_TRUE(okno.MuzeZobrazit());
        EXPECT_EQ(okno.Obdobi(), 202704);
        EXPECT_EQ(runner->Spustena().size(), dialogu);
    }
    ASSERT_TRUE(Generuj(202701, DicCz));
    runner->Odpovez(mrCancel);
    TFormDPHVykaz okno;
    EXPECT_FALSE(okno.MuzeZobrazit());
    EXPECT_EQ(runner->Spustena().size(), dialogu + 1);
}

} // namespace

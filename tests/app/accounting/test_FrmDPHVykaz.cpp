// The VAT return over the demonstration branch: the lines the server
// generates from a fixture of issued and received documents against the
// fixture's own sums (the document setting, a reducing row, an uncounted
// document, another period), figures kept per period and VAT number, the
// two checks of the documents, the window's choice of the period when it
// opens, its grids, the print that closes the period and the XML export
// refused for an open period and without a definition; the EU sales
// summary of a fixture of supplies to other member states, its window and
// its XML checked against the published structure.
#include "app/accounting/FramDphSouhrHlasParams.h"
#include "app/accounting/FrmRadekDokladu.h"
#include "app/accounting/FrmDPHVykaz.h"
#include "app/accounting/FrmDphSouhrHlaseni.h"
#include "app/accounting/model/KSouhrnneHlaseni.h"
#include "app/accounting/model/KVykazDph.h"
#include "app/shell/catalogue/KXmlExportDaD.h"
#include "app/shell/catalogue/FrmDialogDphUzav.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/PdfText.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/DateUtils.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "report/Presentation.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/dialogs/TScitaciDialog.h"
#include "visual/grid/TKDBGrid.h"
#include "platform/data/DataSetModel.h"
#include "visual/controls/KLabely.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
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
    {"OBDODDNA", 202701, true, true},  // 6 received in the reverse charge
};

const TRadekDph RadkyDph[] = {
    {0, 1, "1000.00", "210.00", nullptr, "343-021"}, {0, 1, "500.00", "105.00", nullptr, "343-021"},
    {0, 2, "200.00", "24.00", nullptr, "343-012"},   {1, 1, "100.00", "21.00", "343-021", nullptr},
    {2, 7, "400.00", "84.00", "343-121", nullptr},   {3, 1, "300.00", "63.00", nullptr, "343-021"},
    {4, 1, "700.00", "147.00", nullptr, "343-021"},  {5, 4, "1000.00", "0.00", nullptr, nullptr},
    {6, 12, "2000.40", "420.08", "343-121", nullptr},
};

const QString DicCz = QStringLiteral("CZ25596641");

// An amount as the prints show it: thousands grouped, a decimal comma.
QString CastkaTisku(const QString& castka)
{
    return QString(castka).replace(u'.', u',').replace(QRegularExpression(QStringLiteral("(\\d)(?=(\\d{3})+,)")),
                                                       QStringLiteral("\\1 "));
}

// Prints go to the PDF file instead of the preview while it lives.
struct TTiskDoPdf {
    QTemporaryDir Slozka;
    QString Soubor = Slozka.filePath(QStringLiteral("tisk.pdf"));
    TTiskDoPdf()
    {
        TPresentation::Current().OnPreview = [this](TPrintPreviewJob& job) { return job.PrintToPdf(Soubor); };
    }
    ~TTiskDoPdf() { TPresentation::Current().OnPreview = nullptr; }
    // The text of the last print, its blanks as single ones.
    QString Text()
    {
        const QString text = test::PdfText(Soubor).simplified();
        QFile::remove(Soubor);
        return text;
    }
};

// The written file against its golden file (the firm's number there as
// DIC) and against the published structure's XSD.
void OverXml(const QString& soubor, const QString& jmeno, const QString& dic)
{
    QFile vystup(soubor);
    ASSERT_TRUE(vystup.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(vystup.readAll());
    text.replace(QStringLiteral("dic=\"%1\"").arg(dic.mid(2)), QStringLiteral("dic=\"DIC\""));
    QFile zlaty(QStringLiteral(LUMRA_ACCOUNTING_DATA "/") + jmeno + QStringLiteral(".xml"));
    ASSERT_TRUE(zlaty.open(QIODevice::ReadOnly));
    EXPECT_EQ(text, QString::fromUtf8(zlaty.readAll()));
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                              QStringLiteral(LUMRA_ACCOUNTING_DATA "/") + jmeno + QStringLiteral(".xsd"),
                                              soubor});
    ASSERT_TRUE(xmllint.waitForFinished(30000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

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
        if (p.Dialog) {
            EXPECT_EQ(v.Predvybrana, QStringLiteral("202606"));
        }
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
    EXPECT_EQ(radky.mid(0, 7).join(u' '), QStringLiteral("1 2 3 4 5 7 10")) << radky.join(u' ').toStdString();
    ASSERT_TRUE(druhy.Locate(QStringLiteral("IDI_DPHDR"), 1, {}));
    EXPECT_DOUBLE_EQ(druhy.FieldByName(QStringLiteral("TMP_ZAKL_DPHDR"))->AsFloat(), 1400);
    EXPECT_EQ(okno.QuePredkon()->RecordCount(), 3);
    // The sum of the pre-contations' current column, the base, over all rows.
    auto* mrizka = okno.findChild<TKDBGrid*>(QStringLiteral("DbGridPredkon"));
    ASSERT_NE(mrizka, nullptr);
    for (int c = 0; c < mrizka->Model()->columnCount(); ++c)
        if (mrizka->Model()->FieldOfColumn(c)->FieldName() == u"CASTKA_Z_NM_DOKOB")
            mrizka->setCurrentIndex(mrizka->Model()->index(0, c));
    QString pocet, soucet;
    runner->OnZobrazeno = [&](QDialog& d) {
        if (auto* scitacka = qobject_cast<TFormScitacka*>(&d)) {
            pocet = scitacka->LbPocet()->text();
            soucet = scitacka->LbSoucet()->text().remove(QRegularExpression(QStringLiteral("[^0-9,.-]")));
        }
    };
    runner->Odpovez(mrOk);
    okno.Akce(QStringLiteral("ActZaznSectiVsechnoPredkon"))->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(pocet, QStringLiteral("3"));
    EXPECT_TRUE(soucet.startsWith(QStringLiteral("1400"))) << soucet.toStdString();
    EXPECT_FALSE(okno.Akce(QStringLiteral("ActZaznSectiOznacenePredkon"))->isVisible());
    EXPECT_EQ(okno.UcetMd()->count(), 2); // "všechny účty" and the credit note's 343-021
    okno.UcetMd()->setCurrentIndex(1);
    okno.UcetMd()->activated(1);
    EXPECT_EQ(okno.QuePredkon()->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(okno.QuePredkon()->FieldByName(QStringLiteral("CASTKA_Z_NM_DOKOB"))->AsFloat(), -100);
    ASSERT_TRUE(okno.QueRadky()->Active());
    EXPECT_DOUBLE_EQ(okno.QueRadky()->FieldByName(QStringLiteral("CASTKA_D_NM_DOKOB"))->AsFloat(), -21);
    // The row in the document row editor, browsing, over its document.
    QString radekEditoru, dokladEditoru;
    runner->OnZobrazeno = [&](QDialog& d) {
        if (auto* editor = qobject_cast<TFormRadekDokladu*>(&d)) {
            radekEditoru = editor->QueRadek()->FieldByName(QStringLiteral("ID_DOKOB"))->AsString();
            dokladEditoru = editor->QueRadek()->FieldByName(QStringLiteral("ID_DOKLA_DOKOB"))->AsString();
            EXPECT_EQ(editor->Rezim(), TFormRadekDokladu::RezimProhlizeni);
        }
    };
    runner->Odpovez(mrCancel);
    VymazZpravy();
    ASSERT_TRUE(okno.Akce(QStringLiteral("ActViewRadek"))->isEnabled());
    okno.Akce(QStringLiteral("ActViewRadek"))->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(radekEditoru, okno.QueRadky()->FieldByName(QStringLiteral("ID_DOKOB"))->AsString());
    EXPECT_EQ(dokladEditoru, Doklady()[1]);
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();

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

    // The hidden source data of the summary: the period has no supply to
    // another state, the print is empty.
    TTiskDoPdf tisk;
    ASSERT_FALSE(okno.Akce(QStringLiteral("KXItemTiskSouhrHlas"))->isVisible());
    VymazZpravy();
    okno.Akce(QStringLiteral("KXItemTiskSouhrHlas"))->trigger();
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    const QString podklad = tisk.Text();
    EXPECT_TRUE(podklad.contains(QStringLiteral("Podklad pro souhrnné hlášení Doklad"))) << podklad.toStdString();
    EXPECT_TRUE(podklad.contains(QStringLiteral("Celkem za hlášení 0,00"))) << podklad.toStdString();
    // The listings: the documents per kind, the kinds' pre-contations.
    const struct {
        const char* Akce;
        std::vector<const char*> Texty;
    } vypisy[] = {{"ActTiskPrehledDokladu",
                   {"Přehled dokladů podle druhů DPH DPH leden 2027", "ř. 1 Uskutečněné plnění v tuzemsku - základní sazba 21 %",
                    "Celkem za druh 1 400,00 294,00", "ř. 10 Přenesení daňové povinnosti - příjemce",
                    "343-121 2 000,40 420,08"}},
                  {"ActTiskRozpisDleDruhu",
                   {"Rozpis podle druhů DPH DPH leden 2027", "DPH 1 343-021 1 1 500,00 315,00",
                    "DPH 1 343-021 1 -100,00 -21,00", "Celkem za druh 1 400,00 294,00"}}};
    for (const auto& v : vypisy) {
        VymazZpravy();
        okno.Akce(QLatin1String(v.Akce))->trigger();
        EXPECT_TRUE(Zpravy().isEmpty()) << v.Akce << Zpravy().join(u'\n').toStdString();
        const QString text = tisk.Text();
        for (const char* t : v.Texty)
            EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << v.Akce << ": " << t << "\n" << text.toStdString();
        // Neither lists the document that is not posted.
        EXPECT_FALSE(text.contains(QStringLiteral("300,00"))) << v.Akce;
    }

    // The printed return of the header's report read back: each line with
    // its figures, the output tax, the deduction and their difference as
    // plain SQL adds the generated figures up; then the closing dialog.
    VymazZpravy();
    QString uzavira;
    runner->OnZobrazeno = [&](QDialog& d) {
        if (auto* uzavreni = qobject_cast<TFormDialogDphUzav*>(&d))
            uzavira = uzavreni->LbDic()->text();
    };
    runner->Odpovez(mrYes);
    okno.Akce(QStringLiteral("ActTiskniVykaz"))->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(uzavira, okno.Dic());
    const QString priznani = tisk.Text();
    for (const QString& text : {QStringLiteral("Přiznání k dani z přidané hodnoty DPH leden 2027 DIČ ") + okno.Dic(),
                                QStringLiteral("Ř. Název Základ DPH"),
                                QStringLiteral("1 Uskutečněné plnění v tuzemsku - základní sazba 21 % 1 400,00 294,00"),
                                QStringLiteral("10 Přenesení daňové povinnosti - příjemce, základní sazba 21 % 2 000,40 420,08"),
                                QStringLiteral("99 Opravný doklad - druh zadaný ručně -250,50 -52,60")})
        EXPECT_TRUE(priznani.contains(text)) << text.toStdString() << "\n" << priznani.toStdString();
    const QStringList soucty =
        Hodnota("SELECT sum(DPH_DPHVY) FILTER (WHERE C_RADKU_DPHDR ~ '^([1-9]|1[0-3])$') || '/' || "
                "sum(DPH_DPHVY) FILTER (WHERE C_RADKU_DPHDR ~ '^4[0-7]$') FROM TDPHVY JOIN TDPHDR ON IDI_DPHDR = "
                "IDI_DPHDR_DPHVY WHERE IDI_DPHOB_DPHVY = 202701 AND VATNO_DPHVY = $1",
                {okno.Dic()})
            .split(u'/');
    ASSERT_EQ(soucty.size(), 2);
    const QString saldo = QString::number(soucty[0].toDouble() - soucty[1].toDouble(), 'f', 2);
    for (const QString& text : {QStringLiteral("Daň na výstupu celkem ") + CastkaTisku(soucty[0]),
                                QStringLiteral("Odpočet daně celkem ") + CastkaTisku(soucty[1]),
                                QStringLiteral("Vlastní daňová povinnost (záporná: nadměrný odpočet) ") + CastkaTisku(saldo)})
        EXPECT_TRUE(priznani.contains(text)) << text.toStdString() << "\n" << priznani.toStdString();
    EXPECT_EQ(Hodnota("SELECT UZAVRENO_DPHOB FROM TDPHOB WHERE IDI_DPHOB = 202701"), QStringLiteral("t"));
    ASSERT_NE(okno.DphObdobi(), nullptr);
    EXPECT_TRUE(okno.DphObdobi()->Uzavreno);
    EXPECT_FALSE(okno.Akce(QStringLiteral("ActUpravCastky"))->isEnabled());

    VymazZpravy();
    okno.Akce(QStringLiteral("ActExportPriznaniXML"))->trigger();
    EXPECT_EQ(Zpravy(), QStringList{KVykazDph::ChybaBezDefinice()});

    // With the shipped definition: the return in the published structure,
    // the lines in whole crowns, the totals; the taxpayer from the VAT
    // headers' parameters.
    Pg(QStringLiteral("UPDATE TDPHHL SET ID_DEFPR_DPH_XML_DPHHL = 'DPH_DPHDP3'"));
    Session().ProvedSQL(QStringLiteral("CALL SHVIES_Table_Init(:<Dic, false)"), {SQLArgText(QStringLiteral("Dic"), okno.Dic())});
    Hodnota("UPDATE TXSHVP SET C_UFO_XSHVP = '451', C_PRACUFO_XSHVP = NULL, ZKROBCHJM_XSHVP = 'Plátce s.r.o.', "
            "ULICE_XSHVP = NULL, NAZ_OBCE_XSHVP = 'Brno', PSC_XSHVP = '60200', STAT_XSHVP = NULL WHERE VATNO_XSHVP = $1",
            {okno.Dic()});
    QTemporaryDir slozka;
    QString navrh;
    const QString soubor = slozka.filePath(QStringLiteral("priznani.xml"));
    runner->OnZobrazeno = [&](QDialog& d) {
        if (auto* ulozit = qobject_cast<QFileDialog*>(&d)) {
            navrh = QFileInfo(ulozit->selectedFiles().value(0)).fileName();
            ulozit->selectFile(soubor);
        }
    };
    runner->Odpovez(mrOk);
    VymazZpravy();
    okno.Akce(QStringLiteral("ActExportPriznaniXML"))->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(navrh, QStringLiteral("DPH_priznani_2027-1.xml"));
    ASSERT_TRUE(QFile::exists(soubor)) << Zpravy().join(u'\n').toStdString();
    OverXml(soubor, QStringLiteral("dphdp3"), okno.Dic());

    // The evidence of the customer's side: the document received in the
    // reverse charge with its partner, day and base.
    Hodnota("UPDATE TDOKLA SET VATNO_ACTOR_DOKLA = 'CZ 12345678', DAT_PLNENI_DOKLA = '2027-01-15' "
            "WHERE ID_DOKLA = $1::bigint",
            {Doklady()[6]});
    const QString evidence = slozka.filePath(QStringLiteral("evidence.xml"));
    QStringList typy;
    runner->OnZobrazeno = [&](QDialog& d) {
        if (auto* radio = qobject_cast<TRadioButtonForm*>(&d))
            typy << radio->windowTitle();
        if (auto* ulozit = qobject_cast<QFileDialog*>(&d)) {
            navrh = QFileInfo(ulozit->selectedFiles().value(0)).fileName();
            ulozit->selectFile(evidence);
        }
    };
    runner->Odpovez(mrOk);
    runner->Odpovez(mrOk);
    okno.Akce(QStringLiteral("ActExportRevers"))->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(typy, QStringList{QStringLiteral("Volba typu výkazu")});
    EXPECT_EQ(navrh, QStringLiteral("DPH_EVD_2027-1.xml"));
    ASSERT_TRUE(QFile::exists(evidence)) << Zpravy().join(u'\n').toStdString();
    OverXml(evidence, QStringLiteral("dphevd"), okno.Dic());

    // December's coefficient over the year's generated periods: January's
    // supplies with the right to deduct (lines 1, 2 and 20), none exempt.
    okno.ZvolObdobi(202712);
    VymazZpravy();
    okno.Akce(QStringLiteral("ActTiskVypocetKoef"))->trigger();
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    const QString koeficient = tisk.Text();
    for (const char* text : {"Výpočet koeficientu pro krácení odpočtu daně Rok 2027", "DPH leden 2027 2 600,00 0,00",
                             "Celkem za rok 2 600,00 0,00 Koeficient 100 %"})
        EXPECT_TRUE(koeficient.contains(QString::fromUtf8(text))) << text << "\n" << koeficient.toStdString();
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

// The supplies of the summary's fixture: the partner's VAT number as
// typed, the own number (empty: none), the day of supply, posted, and the
// rows' kind and base.
struct TDodavkaEu {
    const char* Partner;
    const char* VlastniDic;
    QDate Plneni;
    bool Zauctovan;
    int Druh;
    const char* Zaklady[2];
};

const TDodavkaEu DodavkyEu[] = {
    {"de 123 456 789", "", QDate(2025, 3, 5), true, 4, {"1000.40", "500.20"}},
    {"DE123456789", "", QDate(2025, 3, 20), true, 4, {"250.00", nullptr}},
    {"SK2020202020", "", QDate(2025, 3, 10), true, 4, {"800.49", nullptr}},
    {"SK2020202020", "", QDate(2025, 3, 11), false, 4, {"99.00", nullptr}},     // not posted
    {"DE123456789", "", QDate(2025, 4, 1), true, 4, {"77.00", nullptr}},       // April
    {"DE123456789", "", QDate(2025, 3, 15), true, 1, {"66.00", nullptr}},      // a domestic kind
    {"DE123456789", "ATU99999999", QDate(2025, 3, 15), true, 4, {"55.00", nullptr}}, // another registration
};

// The summary's fixture documents (once per suite).
void DodavkyDoVetve(const std::function<QString(const char*)>& novyDoklad,
                    const std::function<void(const QString&, const QVariantList&)>& proved)
{
    static bool hotovo = false;
    if (hotovo)
        return;
    hotovo = true;
    for (const TDodavkaEu& d : DodavkyEu) {
        const QString id = novyDoklad("OBDODDPR");
        proved(QStringLiteral("UPDATE TDOKLA SET VATNO_ACTOR_DOKLA = $2, VATNO_OWN_DOKLA = NULLIF($3, ''), "
                              "DAT_PLNENI_DOKLA = $4::date, VYSTAVEN_DOKLA = true, ZAUCTOVAN_DOKLA = $5::boolean "
                              "WHERE ID_DOKLA = $1::bigint"),
               {id, QLatin1String(d.Partner), QLatin1String(d.VlastniDic), d.Plneni.toString(Qt::ISODate),
                d.Zauctovan});
        for (const char* zaklad : d.Zaklady)
            if (zaklad)
                proved(QStringLiteral("WITH pu AS (INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU) "
                                      "VALUES ($1::bigint, 'D', $2::integer) RETURNING ID_DOKPU) "
                                      "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKPU_D_DOKOB, CASTKA_Z_NM_DOKOB) "
                                      "SELECT $1::bigint, ID_DOKPU, $3::numeric FROM pu"),
                       {id, d.Druh, QLatin1String(zaklad)});
    }
}

class SouhrnneHlaseniTest : public FrmDPHVykazTest {
protected:
    void SetUp() override
    {
        FrmDPHVykazTest::SetUp();
        Pg(QStringLiteral("DELETE FROM TXSHVD; DELETE FROM TXSHVP"));
        DodavkyDoVetve([](const char* trida) { return NovyObjekt(QLatin1String(trida), test::UniqueName("eu")); },
                       [](const QString& sql, const QVariantList& p) { Hodnota(sql.toUtf8().constData(), p); });
    }
    void Napln(const QString& dic, const QDate& od, const QDate& ddo)
    {
        Session().ProvedSQL(QStringLiteral("CALL SHVIES_Tables_Napln(:<Dic, :<Od, :<Do)"),
                            {SQLArgText(QStringLiteral("Dic"), dic), SQLArgDate(QStringLiteral("Od"), od),
                             SQLArgDate(QStringLiteral("Do"), ddo)});
    }
    static QString Radky(const QString& dic)
    {
        return Hodnota("SELECT string_agg(concat_ws('/', C_RAD_XSHVR, K_STAT_XSHVR, C_VAT_XSHVR, K_PLN_EU_XSHVR, "
                       "PLN_POCET_XSHVR, PLN_HODNOTA_XSHVR), ' ' ORDER BY C_RAD_XSHVR) FROM TXSHVR WHERE VATNO_XSHVR = $1",
                       {dic});
    }
    static QString Hlavicka(const QString& dic)
    {
        return Hodnota("SELECT concat_ws('/', POC_RADKU_XSHVD, coalesce(MESIC_XSHVD::text, '-'), "
                       "coalesce(CTVRT_XSHVD::text, '-'), ROK_XSHVD, POC_PLN_CELK_XSHVD, SUMA_PLN_XSHVD) "
                       "FROM TXSHVD WHERE VATNO_XSHVD = $1",
                       {dic});
    }
};

// The supplies to other states counted per partner and supply code in
// whole crowns, for a month and for a quarter; the header follows a
// corrected value; undetermined or reversed days and a bad number refused.
TEST_F(SouhrnneHlaseniTest, TheSummaryCountsTheSuppliesToOtherStatesPerPartner)
{
    const QString ocekavane = QStringLiteral("1/DE/123456789/0/2/1751 2/SK/2020202020/0/1/800");
    Napln(DicCz, QDate(2025, 3, 1), QDate(2025, 3, 31));
    EXPECT_EQ(Radky(DicCz), ocekavane);
    EXPECT_EQ(Hlavicka(DicCz), QStringLiteral("2/3/-/2025/3/2551"));
    Napln(DicCz, QDate(2025, 1, 1), QDate(2025, 3, 31));
    EXPECT_EQ(Radky(DicCz), ocekavane);
    EXPECT_EQ(Hlavicka(DicCz), QStringLiteral("2/-/1/2025/3/2551"));
    // The other registration has only its own document.
    Napln(QStringLiteral("ATU99999999"), QDate(2025, 3, 1), QDate(2025, 3, 31));
    EXPECT_EQ(Radky(QStringLiteral("ATU99999999")), QStringLiteral("1/DE/123456789/0/1/55"));
    EXPECT_EQ(Radky(DicCz), ocekavane);

    Session().ProvedSQL(KSouhrnneHlaseni::SqlZapisHodnotu(),
                        {SQLArgText(QStringLiteral("VatNo"), DicCz), SQLArgInt(QStringLiteral("Rad"), 2),
                         SQLArgInt(QStringLiteral("Hodnota"), 1000)});
    EXPECT_EQ(Hlavicka(DicCz), QStringLiteral("2/-/1/2025/3/2751"));

    const struct {
        QDate Od;
        QDate Do;
        const char* Dic;
    } chybne[] = {{QDate(), QDate(2025, 3, 31), "CZ25596641"},
                  {QDate(2025, 3, 1), QDate(), "CZ25596641"},
                  {QDate(2025, 3, 31), QDate(2025, 3, 1), "CZ25596641"},
                  {QDate(2025, 3, 1), QDate(2025, 3, 31), ""}};
    for (const auto& c : chybne) {
        SCOPED_TRACE(c.Od.toString(Qt::ISODate).toStdString() + c.Dic);
        EXPECT_ANY_THROW(Napln(QLatin1String(c.Dic), c.Od, c.Do));
        EXPECT_EQ(Hlavicka(DicCz), QStringLiteral("2/-/1/2025/3/2751"));
    }
}

TEST(SouhrnneHlaseniPrikazy, TheReportByYearAndTheBoundStatements)
{
    EXPECT_EQ(KSouhrnneHlaseni::SestavaZdrojovychDat(QDate(2009, 12, 31)), QStringLiteral("X_OBDO_DPHDR_67"));
    EXPECT_EQ(KSouhrnneHlaseni::SestavaZdrojovychDat(QDate(2010, 1, 1)), QStringLiteral("S_UKV_Souhrn_Hlas_2010"));
    EXPECT_EQ(KSouhrnneHlaseni::SqlZapisHodnotu(),
              QStringLiteral("UPDATE TXSHVR SET PLN_HODNOTA_XSHVR = round(CAST(:<Hodnota AS numeric)) "
                             "WHERE VATNO_XSHVR = :<VatNo AND C_RAD_XSHVR = CAST(:<Rad AS integer)"));
    EXPECT_EQ(KSouhrnneHlaseni::SqlPromennaDic(), QStringLiteral("SET PrnString1   = :<Dic"));
    const QString ulozeni = KSouhrnneHlaseni::SqlUlozParametry();
    EXPECT_TRUE(ulozeni.startsWith(QStringLiteral("UPDATE TXSHVP SET SHVIES_FORMA_XSHVP = :<SHVIES_FORMA_XSHVP, "
                                                  "TYP_DS_XSHVP = :<TYP_DS_XSHVP, C_UFO_XSHVP = NULLIF(:<C_UFO_XSHVP, '')")))
        << ulozeni.toStdString();
    EXPECT_TRUE(ulozeni.contains(QStringLiteral("ZAST_TYP_XSHVP = NULLIF(:<ZAST_TYP_XSHVP, '')")));
    EXPECT_TRUE(ulozeni.endsWith(QStringLiteral(" WHERE VATNO_XSHVP = :<VatNo")));
}

// The window over the last closed period: the parameters' frame made once
// and its edits written on closing; generating refused without both days,
// then the rows, one value corrected with the header's totals re-read, and
// the XML export: the published structure, as the golden file.
TEST_F(SouhrnneHlaseniTest, TheWindowGeneratesCorrectsAndExportsTheSummary)
{
    Pg(QStringLiteral("UPDATE TDPHOB SET UZAVRENO_DPHOB = IDI_DPHOB < 202701"));
    TDbZakl::Current().GlobInfo().NactiUzavreneDphObdobi();
    PracovniDen(QDate(2027, 1, 25));
    auto okno = std::make_unique<TFormDphSouhrHlaseni>();
    okno->show();
    const QString dic = okno->Dic();
    ASSERT_FALSE(dic.isEmpty());
    EXPECT_EQ(ToQDate(okno->Pocatek()->Date()), QDate(2026, 12, 1));
    EXPECT_EQ(ToQDate(okno->Konec()->Date()), QDate(2026, 12, 31));
    ASSERT_NE(okno->Parametry(), nullptr);
    TFrameDphSouhrHlasParams* ramec = okno->Parametry();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TXSHVP WHERE VATNO_XSHVP = $1", {dic}), QStringLiteral("1"));
    okno->Stranky()->setCurrentIndex(1);
    okno->Stranky()->setCurrentIndex(0);
    EXPECT_EQ(okno->findChildren<TFrameDphSouhrHlasParams*>().size(), 1);
    EXPECT_EQ(okno->Parametry(), ramec);

    const std::pair<const char*, const char*> parametry[] = {
        {"C_UFO_XSHVP", "451"},         {"C_PRACUFO_XSHVP", "2001"},       {"ZKROBCHJM_XSHVP", "Velkoobchod & syn s.r.o."},
        {"ULICE_XSHVP", "Dlouhá"},      {"C_POP_XSHVP", "12"},             {"NAZ_OBCE_XSHVP", "Praha"},
        {"PSC_XSHVP", "11000"},         {"STAT_XSHVP", "Česká republika"}, {"OPR_JMENO_XSHVP", "Jana"},
        {"OPR_PRIJMENI_XSHVP", "Malá"}, {"SEST_TELEF_XSHVP", ""},          {"ZAST_NAZEV_XSHVP", ""},
    };
    for (const auto& [sloupec, hodnota] : parametry) {
        ASSERT_NE(ramec->Edit(sloupec), nullptr) << sloupec;
        ramec->Edit(sloupec)->setText(QString::fromUtf8(hodnota));
    }
    ramec->Volba("ZAST_TYP_XSHVP")->setCurrentIndex(0);

    // Neither day: refused before the server is asked.
    okno->Pocatek()->SetDate(0);
    VymazZpravy();
    okno->Tlacitko(QStringLiteral("BtnGenData"))->click();
    EXPECT_EQ(Zpravy(), QStringList{KSouhrnneHlaseni::ChybaNeurcenaData()});
    EXPECT_EQ(Hodnota("SELECT coalesce(TS_GENER_XSHVD::text, '-') FROM TXSHVD WHERE VATNO_XSHVD = $1", {dic}),
              QStringLiteral("-"));

    okno->Pocatek()->SetDate(FromQDate(QDate(2025, 3, 1)));
    okno->Konec()->SetDate(FromQDate(QDate(2025, 3, 31)));
    VymazZpravy();
    okno->Tlacitko(QStringLiteral("BtnGenData"))->click();
    EXPECT_EQ(Zpravy(), QStringList{KSouhrnneHlaseni::ZpravaHotovo()});
    // Generating wrote the pending parameters first.
    EXPECT_EQ(Hodnota("SELECT C_UFO_XSHVP || '/' || coalesce(ZAST_TYP_XSHVP, '-') FROM TXSHVP WHERE VATNO_XSHVP = $1",
                      {dic}),
              QStringLiteral("451/-"));

    okno->Stranky()->setCurrentIndex(1);
    TKWQuery& radky = *okno->QueHlaseniRadky();
    ASSERT_TRUE(radky.Active());
    EXPECT_EQ(radky.RecordCount(), 2);
    EXPECT_TRUE(okno->Souhrn()->text().contains(QStringLiteral("Částka plnění 2551"))) << okno->Souhrn()->text().toStdString();
    ASSERT_TRUE(radky.Locate(QStringLiteral("C_RAD_XSHVR"), 2, {}));
    EXPECT_FALSE(okno->EdtHodnota()->isEnabled());
    okno->Akce(QStringLiteral("ActEdit"))->trigger();
    ASSERT_TRUE(okno->EdtHodnota()->isEnabled());
    okno->EdtHodnota()->setValue(1000);
    okno->Akce(QStringLiteral("ActCancel"))->trigger();
    EXPECT_EQ(okno->EdtHodnota()->value(), 800);
    okno->Akce(QStringLiteral("ActEdit"))->trigger();
    okno->EdtHodnota()->setValue(1000);
    okno->Akce(QStringLiteral("ActPost"))->trigger();
    EXPECT_EQ(Hodnota("SELECT PLN_HODNOTA_XSHVR FROM TXSHVR WHERE VATNO_XSHVR = $1 AND C_RAD_XSHVR = 2", {dic}),
              QStringLiteral("1000"));
    EXPECT_TRUE(okno->Souhrn()->text().contains(QStringLiteral("Částka plnění 2751"))) << okno->Souhrn()->text().toStdString();
    EXPECT_EQ(radky.FieldByName(QStringLiteral("C_RAD_XSHVR"))->AsInteger(), 2);

    // The source data of the days: per partner its documents and their
    // signed bases (the not posted, April's, the domestic kind's and the
    // other registration's left out), a sum per partner and in all.
    {
        TTiskDoPdf tisk;
        VymazZpravy();
        okno->Tlacitko(QStringLiteral("BtnKontrolniTisk"))->click();
        EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
        const QString zdroj = tisk.Text();
        for (const char* text : {"Podklad pro souhrnné hlášení 01.03.2025 - 31.03.2025", "Odběratel DE 123456789",
                                 "05.03.2025 0 1 500,60", "20.03.2025 0 250,00", "Celkem DE 123456789 1 750,60",
                                 "Odběratel SK 2020202020", "Celkem SK 2020202020 800,49", "Celkem za hlášení 2 551,09"})
            EXPECT_TRUE(zdroj.contains(QString::fromUtf8(text))) << text << "\n" << zdroj.toStdString();
        EXPECT_FALSE(zdroj.contains(QStringLiteral("99,00"))) << zdroj.toStdString();
    }
    // A start before 2010 prints the same source data by the older report.
    EXPECT_EQ(Hodnota("SELECT string_agg(ID_DEFPR, ' ' ORDER BY ID_DEFPR) FROM TDEFPR WHERE QVNM_POHLED_DEFPR = "
                      "'Pk_souhrn_hlaseni'"),
              QStringLiteral("S_UKV_Souhrn_Hlas_2010 X_OBDO_DPHDR_67"));

    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("DPH_SHVIES.xml"));
    QString navrh;
    runner->OnZobrazeno = [&](QDialog& d) {
        if (auto* ulozit = qobject_cast<QFileDialog*>(&d)) {
            navrh = ulozit->selectedFiles().value(0);
            ulozit->selectFile(soubor);
        }
    };
    runner->Odpovez(mrOk);
    VymazZpravy();
    okno->Tlacitko(QStringLiteral("BtnExportXml"))->click();
    runner->OnZobrazeno = nullptr;
    ASSERT_TRUE(QFile::exists(soubor)) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(navrh.endsWith(QStringLiteral("DPH_SHVIES.xml"))) << navrh.toStdString();
    OverXml(soubor, QStringLiteral("dphshv"), dic);

    // A parameter changed and the window closed: written.
    okno->Stranky()->setCurrentIndex(0);
    ramec->Edit("SEST_TELEF_XSHVP")->setText(QStringLiteral("+420 123"));
    EXPECT_TRUE(okno->close());
    EXPECT_EQ(Hodnota("SELECT SEST_TELEF_XSHVP FROM TXSHVP WHERE VATNO_XSHVP = $1", {dic}), QStringLiteral("+420 123"));
}

} // namespace

namespace {

// A structured DaD: the root's and the elements' fixed attributes, a
// source's first row as attributes (empty and null ones left out), one
// element per row, and an element whose source has no row left out.
TEST_F(SouhrnneHlaseniTest, AStructuredDaDNestsItsFixedElements)
{
    const TDadDefinice dad = RozlozDaD(QStringLiteral("Test"), QStringLiteral(
        "<DaD koren=\"Koren\" verze=\"1\"><Prvek nazev=\"Hlava\" pevny=\"A\"><Prvek nazev=\"Veta\" zdroj=\"JEDNA\"/>"
        "<Prvek nazev=\"Radek\" zdroj=\"DVA\" radky=\"ano\"/><Prvek nazev=\"Nic\" zdroj=\"ZADNY\"/></Prvek></DaD>"));
    ASSERT_EQ(dad.Prvky.size(), 1u);
    ASSERT_EQ(dad.Prvky[0].Prvky.size(), 3u);
    const std::map<QString, QString> zdroje = {
        {QStringLiteral("JEDNA"), QStringLiteral("SELECT 7 AS CISLO, CAST(NULL AS varchar(5)) AS PRAZDNE, '' AS MEZERA, 'a&b' AS TEXT")},
        {QStringLiteral("DVA"), QStringLiteral("SELECT 1 AS C_RAD UNION ALL SELECT 2")},
        {QStringLiteral("ZADNY"), QStringLiteral("SELECT 1 AS X FROM TDPHHL WHERE 1 = 0")}};
    QBuffer vystup;
    vystup.open(QIODevice::WriteOnly);
    ZapisXmlDaD(dad, [&](const QString& zdroj) -> std::unique_ptr<TDataSet> {
        auto q = std::make_unique<TKWQuery>();
        q->SetConnection(&Session());
        q->SetCommandText(zdroje.at(zdroj));
        q->Open();
        return q;
    }, vystup);
    EXPECT_EQ(QString::fromUtf8(vystup.data()),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Koren verze=\"1\">\n    <Hlava pevny=\"A\">\n"
                             "        <Veta cislo=\"7\" text=\"a&amp;b\"/>\n        <Radek c_rad=\"1\"/>\n"
                             "        <Radek c_rad=\"2\"/>\n    </Hlava>\n</Koren>\n"));
    EXPECT_ANY_THROW(RozlozDaD(QStringLiteral("Test"), QStringLiteral("<DaD koren=\"K\"><Jiny/></DaD>")));
    EXPECT_ANY_THROW(RozlozDaD(QStringLiteral("Test"), QStringLiteral("<DaD koren=\"K\"><Prvek nazev=\"1x\"/></DaD>")));
}

} // namespace

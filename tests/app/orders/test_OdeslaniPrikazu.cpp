// Sending payment orders: the filter and folder rules of the save dialog,
// the whole-or-nothing file, the bank files of a fixture order against
// hand-written ones, and the send and split activities run over it with
// their dialogs answered.
#include "app/orders/CinnostiPlatPrikazu.h"
#include "app/orders/FmeViewPlatPrikaz.h"
#include "app/orders/FrmRozpisPlatebPrij.h"
#include "app/orders/RegistrujObjednavky.h"
#include "app/orders/model/KOdeslaniPrikazu.h"
#include "app/shell/catalogue/FrmDialogImpExpProc.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "app/viewers/boxes/KBoxProcProperty.h"

#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/framework/KXmlCteni.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "common/PdfText.h"
#include "common/WaitUntil.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "nonvisual/queries/TKWQueryPlatPrikaz.h"
#include "platform/data/TField.h"
#include "report/KWQueryTisk.h"
#include "report/Presentation.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QPointer>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <xercesc/dom/DOM.hpp>

namespace {

QByteArray ZlatySoubor(const char* jmeno)
{
    QFile f(QStringLiteral(LUMRA_ORDERS_DATA "/") + QLatin1String(jmeno));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << jmeno;
    return f.readAll();
}

TEST(KOdeslaniPrikazu, TheSaveDialogTakesSuffixAndFiltersFromTheProcedureFilter)
{
    struct Pripad {
        const char* Filtr;
        const char* Pripona;
        const char* Dialog;
    };
    const Pripad pripady[] = {
        {"Příkaz ABO (*.kpc)|*.kpc|Všechny soubory (*.*)|*.*", "kpc", "Příkaz ABO (*.kpc);;Všechny soubory (*.*)"},
        {"XML|*.xml;", "xml", "XML (*.xml)"},
        {"Soubory|*.txt;*.kpc", "txt", "Soubory (*.txt *.kpc)"},
        // A pattern without an extension of its own gives no suffix.
        {"Vše|*.*", "", "Vše (*.*)"},
        {"Popis|", "", ""},
        {"bez svislice", "", ""},
        {"", "", ""},
    };
    for (const Pripad& p : pripady) {
        const QString filtr = QString::fromUtf8(p.Filtr);
        EXPECT_EQ(PriponaZFiltru(filtr), QString::fromUtf8(p.Pripona)) << p.Filtr;
        EXPECT_EQ(FiltrDialogu(filtr), QString::fromUtf8(p.Dialog)) << p.Filtr;
    }
}

TEST(KOdeslaniPrikazu, AFileOutsideTheDefaultFolderIsAnotherFolder)
{
    struct Pripad {
        const char* Vychozi;
        bool Jina;
    };
    const Pripad pripady[] = {{"/tmp/banka/", false}, {"/tmp/banka", false}, {"/tmp/banka/../banka/", false},
                              {"/tmp/jinde/", true},  {"", true},            {"/tmp/banka/sub/", true}};
    for (const Pripad& p : pripady)
        EXPECT_EQ(JeJinaSlozka(QString::fromLatin1(p.Vychozi), QStringLiteral("/tmp/banka/PP_01.kpc")), p.Jina)
            << p.Vychozi;
    EXPECT_EQ(SlozkaSouboru(QStringLiteral("/tmp/banka/PP_01.kpc")), "/tmp/banka/");
    EXPECT_EQ(UcetZKlice(QStringLiteral("42;123-45/0800")), "123-45/0800");
    EXPECT_EQ(PrijemceZKlice(QStringLiteral("42;123-45/0800")), "42");
    EXPECT_EQ(FiltrSablonUctu(QString(), QStringLiteral("42")), "OTEC_OBJCT=42");
    EXPECT_EQ(FiltrSablonUctu(QStringLiteral("SABLONA_OBJCT"), QStringLiteral("42")), "SABLONA_OBJCT and OTEC_OBJCT=42");
    EXPECT_EQ(FiltrSablonUctu(QStringLiteral("OTEC_OBJCT=42"), QStringLiteral("42")), "OTEC_OBJCT=42");
    EXPECT_THROW(FiltrSablonUctu(QString(), QStringLiteral("1 or 1=1")), std::exception);
}

// A failed write leaves the file as it was, and says which file.
TEST(KOdeslaniPrikazu, AFileIsWrittenWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("prikaz.kpc"));
    ZapisSoubor(soubor, QByteArray("UHL1\r\n5 +\r\n"));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "UHL1\r\n5 +\r\n");
    const QString chybne = dir.filePath(QStringLiteral("chybi/prikaz.kpc"));
    try {
        ZapisSoubor(chybne, QByteArray("x"));
        ADD_FAILURE() << "written into a missing folder";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Soubor %1 nelze zapsat").arg(chybne)))
            << e.what();
    }
    EXPECT_FALSE(QFile::exists(chybne));
}

// An own bank account of known numbers (its folder the test's), two
// recipients with three payments on two days, and an order of them.
class OdeslaniPrikazuTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujObjednavky();
        ASSERT_TRUE(Slozka.isValid());
        Pg(QStringLiteral(
            "INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC, MENA_BANUC, IBAN_BANUC) VALUES "
            "('GIBACZPXXXX', '19-2000145399', 'CZK', 'CZ6508000000192000145399'), "
            "('GIBACZPXXXX', '2000145402', 'CZK', 'CZ5508000000002000145402'), "
            "('KOMBCZPPXXX', '123-7654321', 'CZK', 'CZ2401000001230007654321') ON CONFLICT DO NOTHING"));
        FUcet = NovyObjekt(QStringLiteral("OBSLDKBU"), test::UniqueName("ucet"));
        Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Provozní účet' WHERE ID_OBJCT = %1; "
                          "UPDATE TSLBUC SET SWIFT_BANUC_SLBUC = 'GIBACZPXXXX', CISLO_BANUC_SLBUC = '19-2000145399' "
                          "WHERE ID_SLBUC = %1; UPDATE TSLDKL SET EXP_PROC_NAME_SLDKL = 'Export_BP_ABO', "
                          "EXP_FILENAME_MASK_SLDKL = 'PP_%C.kpc', EXP_PATH_SLDKL = '%2/' WHERE ID_SLDKL = %1")
               .arg(FUcet, Slozka.path()));
        FPrikaz = NovyObjekt(QStringLiteral("OBDMSMPL"), test::UniqueName("pp"));
        Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %2 WHERE ID_OBJCT = %1").arg(FPrikaz, FUcet));
        const QString riha = Doklad("Říha & syn");
        const QString stastny = Doklad("Šťastný");
        Platba(riha, "GIBACZPXXXX", "2000145402", "1500.50", "2026001", "", "2027-01-04");
        Platba(riha, "GIBACZPXXXX", "2000145402", "250.00", "2026002", "", "2027-01-04");
        Platba(stastny, "KOMBCZPPXXX", "123-7654321", "9999.99", "77", "12", "2027-01-05");
        // An incoming payment is no part of a payment order's file.
        Pg(QStringLiteral("INSERT INTO TPLAKA (ID_PARDO_PLAKA, CASTKA_OPER_PLAKA, STRANA_PLAKA, ID_PLAPR_PLAKA, "
                          "SWIFT_BANUC_PLAKA, CISLO_BANUC_PLAKA) VALUES (%1, 10, 'M', %2, 'GIBACZPXXXX', '2000145402')")
               .arg(riha, FPrikaz));
    }

    // A received invoice of a new contact of the name.
    QString Doklad(const char* kontakt)
    {
        const QString subjekt = NovyObjekt(QStringLiteral("OBSUOR"), QString::fromUtf8(kontakt));
        const QString id = NovyObjekt(QStringLiteral("OBDODDNA"), test::UniqueName("fa"));
        Pg(QStringLiteral("UPDATE TDOKLA SET ID_ACTOR_DOKLA = %2, STRANA_PAROV_DOKLA = 'D', MENA_DOKLA = 'CZK' "
                          "WHERE ID_DOKLA = %1")
               .arg(id, subjekt));
        return id;
    }

    void Platba(const QString& doklad, const char* swift, const char* cislo, const char* castka, const char* vs,
                const char* ss, const char* splatnost)
    {
        Pg(QStringLiteral("INSERT INTO TPLAKA (ID_PARDO_PLAKA, DAT_SPLAT_PLAKA, VARS_PLAKA, SPES_PLAKA, "
                          "CASTKA_OPER_PLAKA, MENA_PRIKAZ_PLAKA, FORMA_UHR_PLAKA, SWIFT_BANUC_PLAKA, "
                          "CISLO_BANUC_PLAKA, STRANA_PLAKA, ID_PLAPR_PLAKA) VALUES (%1, '%7', '%5', '%6', -%4, 'CZK', "
                          "'BP', '%2', '%3', 'D', %8)")
               .arg(doklad, QLatin1String(swift), QLatin1String(cislo), QLatin1String(castka), QLatin1String(vs),
                    QLatin1String(ss), QLatin1String(splatnost), FPrikaz));
    }

    void PrihlasSpravce()
    {
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        Session().ProvedSQL(QStringLiteral("SET xCurrLumraDate = :<Datum"),
                            {SQLArgDate(QStringLiteral("Datum"), QDate(2026, 12, 30))});
    }

    QByteArray Obsah() const
    {
        return QByteArray::fromHex(
            Hodnota("SELECT coalesce(encode(OBSAH_DOKUM, 'hex'), '') FROM TDOKUM WHERE ID_DOKUM = $1", {FPrikaz.toLongLong()})
                .toLatin1());
    }
    QString Ucet(const char* sloupec) const
    {
        return Hodnota(QStringLiteral("SELECT coalesce(%1::text, '') FROM TSLDKL WHERE ID_SLDKL = $1")
                           .arg(QLatin1String(sloupec))
                           .toUtf8()
                           .constData(),
                       {FUcet.toLongLong()});
    }
    QString Poradi() const
    {
        return Hodnota("SELECT FNM_PORCIS_DEN_PLAPR FROM TPLAPR WHERE ID_PLAPR = $1", {FPrikaz.toLongLong()});
    }
    bool Odeslan() const
    {
        return Hodnota("SELECT ODESLAN_PLAPR FROM TPLAPR WHERE ID_PLAPR = $1", {FPrikaz.toLongLong()}) == "t";
    }

    // The activity over the order, as the viewer hands it.
    template <class T>
    void Nastav(T& cinnost)
    {
        objekt = std::make_unique<TKDatObjekt>();
        ASSERT_TRUE(objekt->Stabilizuj(FPrikaz));
        cinnost.SetAktObjekt(objekt.get());
    }

    // The save dialog answered with the file (empty: cancelled); what it
    // offered is kept.
    void UlozDo(const QString& soubor)
    {
        runner->OnZobrazeno = [this, soubor](QDialog& okno) {
            if (auto* d = qobject_cast<QFileDialog*>(&okno)) {
                NabizenaPripona = d->defaultSuffix();
                NabizenySoubor = d->selectedFiles().value(0);
                if (!soubor.isEmpty())
                    d->selectFile(soubor);
            }
        };
        runner->Odpovez(soubor.isEmpty() ? mrCancel : mrOk);
    }

    QTemporaryDir Slozka;
    QString FUcet;
    QString FPrikaz;
    QString NabizenaPripona;
    QString NabizenySoubor;
    std::unique_ptr<TKDatObjekt> objekt;
};

TEST_F(OdeslaniPrikazuTest, TheBankFilesOfTheOrderEqualTheHandWrittenOnes)
{
    PrihlasSpravce();
    EXPECT_EQ(SpustExport(Session(), QStringLiteral("Export_BP_ABO"), FPrikaz, QString()), "PP_01.kpc");
    EXPECT_EQ(Obsah(), ZlatySoubor("prikaz.kpc"));

    Pg(QStringLiteral("UPDATE TSLDKL SET EXP_FILENAME_MASK_SLDKL = 'PP_%D_%X.xml' WHERE ID_SLDKL = %1").arg(FUcet));
    EXPECT_EQ(SpustExport(Session(), QStringLiteral("Export_BP_Pain001"), FPrikaz, QStringLiteral("mzdy")),
              "PP_20261230_mzdy.xml");
    // The creation time is the moment's; the rest is the golden file's.
    const QByteArray xml = Obsah();
    QString text = QString::fromUtf8(xml);
    text.replace(QRegularExpression(QStringLiteral("<CreDtTm>2026-12-30T[0-9:]{8}</CreDtTm>")),
                 QStringLiteral("<CreDtTm>2026-12-30T00:00:00</CreDtTm>"));
    EXPECT_EQ(text, QString::fromUtf8(ZlatySoubor("prikaz.xml")).replace(QStringLiteral("{ID}"), FPrikaz));
    // The parser reads the count and the control sum the payments give.
    XmlInicializuj();
    const TXmlDokument dokument = CtiXml(xml.constData(), xml.size(), nullptr, true, QString());
    const auto prvek = [&](const char16_t* jmeno, XMLSize_t i) {
        return QString::fromUtf16(dokument->getElementsByTagName(jmeno)->item(i)->getTextContent());
    };
    EXPECT_EQ(prvek(u"NbOfTxs", 0), "3");
    EXPECT_EQ(prvek(u"CtrlSum", 0), "11750.49");
    EXPECT_EQ(prvek(u"CtrlSum", 1), "1750.50");
    EXPECT_EQ(dokument->getElementsByTagName(u"CdtTrfTxInf")->getLength(), 3u);

    // Summed: one item per day and account, without symbols.
    Pg(QStringLiteral("UPDATE TPLAPR SET SOUHRN_UCTU_PLAPR = true WHERE ID_PLAPR = %1").arg(FPrikaz));
    SpustExport(Session(), QStringLiteral("Export_BP_ABO"), FPrikaz, QString());
    const QList<QByteArray> vety = Obsah().split('\n');
    EXPECT_TRUE(vety.contains("000000-2000145402 000000175050 0000000000 08000000 0000000000\r"))
        << Obsah().toStdString();
    EXPECT_EQ(vety.size(), 10); // two headers, 2 + 1 items with their groups, the end, the last CR LF

    // A procedure that is none of the listed ones never reaches the server.
    EXPECT_THROW(SpustExport(Session(), QStringLiteral("Smaz_Radky"), FPrikaz, QString()), std::exception);
}

TEST_F(OdeslaniPrikazuTest, TheExportTableOfChoicesAndAnswers)
{
    PrihlasSpravce();
    TKActCinnostOdeslat odeslat;
    Nastav(odeslat);
    const QString soubor = Slozka.filePath(QStringLiteral("PP_01.kpc"));

    // The file written is the content byte for byte; the day's number stays
    // taken, and the order is marked sent only on Yes.
    dialog->Odpovedi = {mrNo};
    UlozDo(soubor);
    EXPECT_TRUE(odeslat.ExecuteExport(*objekt));
    EXPECT_EQ(NabizenaPripona, "kpc");
    EXPECT_EQ(QFileInfo(NabizenySoubor).fileName(), "PP_01.kpc");
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Obsah());
    EXPECT_EQ(Poradi(), "1");
    EXPECT_FALSE(Odeslan());
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Platební příkaz byl vyexportován do souboru %1.\r\n\r\n"
                                                 "Chcete platební příkaz označit jako odeslaný?")
                                      .arg(soubor)));

    // Cancelling the save gives the day's number back only with "%C": the
    // number the export took (3), none without it.
    for (const char* maska : {"PP_%C.kpc", "PP_%D.kpc"}) {
        Pg(QStringLiteral("UPDATE TSLDKL SET EXP_FILENAME_MASK_SLDKL = '%2' WHERE ID_SLDKL = %1")
               .arg(FUcet, QLatin1String(maska)));
        Pg(QStringLiteral("UPDATE TPLAPR SET FNM_PORCIS_DEN_PLAPR = 2, FNM_DEN_PLAPR = '2026-12-30' WHERE ID_PLAPR = %1")
               .arg(FPrikaz));
        UlozDo(QString());
        EXPECT_FALSE(odeslat.ExecuteExport(*objekt)) << maska;
        EXPECT_EQ(Poradi(), "2") << maska;
    }

    // Another folder is stored only on Yes.
    QTemporaryDir jinde;
    const QString puvodni = Ucet("EXP_PATH_SLDKL");
    for (const int odpoved : {mrNo, mrYes}) {
        dialog->Odpovedi = {qint16(odpoved), mrNo};
        UlozDo(jinde.filePath(QStringLiteral("prikaz%1.kpc").arg(odpoved)));
        EXPECT_TRUE(odeslat.ExecuteExport(*objekt));
        EXPECT_EQ(Ucet("EXP_PATH_SLDKL"), odpoved == mrYes ? jinde.path() + QLatin1Char('/') : puvodni);
    }

    // An account without a procedure asks once (the choice stored), then
    // exports without asking; "%X" asks for at most ten characters.
    Pg(QStringLiteral("UPDATE TSLDKL SET EXP_PROC_NAME_SLDKL = NULL, EXP_FILENAME_MASK_SLDKL = 'PP_%X.xml', "
                      "EXP_PATH_SLDKL = '%2/' WHERE ID_SLDKL = %1")
           .arg(FUcet, Slozka.path()));
    QStringList procedury;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* volba = qobject_cast<TFormDialogImpExpProc*>(&okno))
            for (int i = 0; i < volba->Seznam()->count(); ++i)
                procedury << volba->Seznam()->item(i)->text();
    };
    runner->PridejOdpoved({mrOk, 1});
    runner->Odpovez(mrCancel); // the text dialog: nothing is exported
    Pg(QStringLiteral("UPDATE TDOKUM SET OBSAH_DOKUM = NULL WHERE ID_DOKUM = %1").arg(FPrikaz));
    EXPECT_FALSE(odeslat.ExecuteExport(*objekt));
    EXPECT_EQ(procedury, QStringList({"Příkaz ve formátu ABO (KPC)", "Příkaz ve formátu SEPA pain.001"}));
    EXPECT_EQ(Ucet("EXP_PROC_NAME_SLDKL"), "Export_BP_Pain001");
    EXPECT_TRUE(Obsah().isEmpty());
    const qsizetype spustenoPred = runner->Spustena().size();
    runner->PridejOdpoved({mrOk, std::nullopt, QStringLiteral("rozliseni_dlouhe")});
    dialog->Odpovedi = {mrYes};
    UlozDo(Slozka.filePath(QStringLiteral("prikaz.xml")));
    EXPECT_TRUE(odeslat.ExecuteExport(*objekt));
    EXPECT_EQ(runner->Spustena().size() - spustenoPred, 2); // the text and the save, no choice
    EXPECT_EQ(QFileInfo(NabizenySoubor).fileName(), "PP_rozliseni_.xml");
    EXPECT_EQ(NabizenaPripona, "xml");
    EXPECT_TRUE(Odeslan());
    EXPECT_EQ(Hodnota("SELECT DAT_START_SMLOU::date FROM TSMLOU WHERE ID_SMLOU = $1", {FPrikaz.toLongLong()}),
              "2026-12-30");

    // A sent order asks before it becomes not sent.
    dialog->Odpovedi = {mrNo};
    EXPECT_FALSE(odeslat.ExecuteCinnost());
    EXPECT_TRUE(Odeslan());
    dialog->Odpovedi = {mrYes};
    EXPECT_TRUE(odeslat.ExecuteCinnost());
    EXPECT_FALSE(Odeslan());

    // A summed order warns first; No sends nothing (no choice is shown).
    Pg(QStringLiteral("UPDATE TPLAPR SET SOUHRN_UCTU_PLAPR = true WHERE ID_PLAPR = %1").arg(FPrikaz));
    VymazZpravy();
    dialog->Odpovedi = {mrNo};
    const qsizetype spustenoPredSouhrnem = runner->Spustena().size();
    EXPECT_FALSE(odeslat.ExecuteCinnost());
    EXPECT_EQ(runner->Spustena().size(), spustenoPredSouhrnem);
    ASSERT_FALSE(Zpravy().isEmpty());
    EXPECT_TRUE(Zpravy().constFirst().startsWith(QStringLiteral("Je nastaveno odeslání SOUHRNNĚ !")));
}

TEST_F(OdeslaniPrikazuTest, TheExportIsRefusedWithoutRowsWithoutTheRightOrOnTheTrialsError)
{
    const QString prazdny = NovyObjekt(QStringLiteral("OBDMSMPL"), test::UniqueName("prazdny"));
    Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %2 WHERE ID_OBJCT = %1").arg(prazdny, FUcet));
    // The trial's refusal, as the server's procedure would raise it.
    Pg(QStringLiteral("ALTER PROCEDURE PAN_ODESLAN_PLAPR(bigint, boolean, boolean) RENAME TO PAN_ODESLAN_PLAPR_PUVODNI"));
    Pg(QStringLiteral("CREATE PROCEDURE PAN_ODESLAN_PLAPR(IdObjct bigint, Hodnota boolean, Naostro boolean) "
                      "LANGUAGE sql AS $$SELECT Odmitni('Příkaz je uzamčen.') WHERE IdObjct = %1$$")
           .arg(FPrikaz));
    PrihlasSpravce();
    TKActCinnostOdeslat odeslat;
    struct Pripad {
        QString Id;
        const char* Zprava;
    };
    const Pripad pripady[] = {
        {prazdny, "Platební příkaz neobsahuje žádný řádek. Nemá smysl provádět export."},
        {FPrikaz, "Příkaz je uzamčen."},
    };
    for (const Pripad& p : pripady) {
        VymazZpravy();
        objekt = std::make_unique<TKDatObjekt>();
        ASSERT_TRUE(objekt->Stabilizuj(p.Id));
        odeslat.SetAktObjekt(objekt.get());
        EXPECT_FALSE(odeslat.ExecuteExport(*objekt));
        EXPECT_TRUE(Zpravy().join(u'|').contains(QString::fromUtf8(p.Zprava))) << Zpravy().join(u'|').toStdString();
        EXPECT_TRUE(Obsah().isEmpty()); // no procedure ran, no dialog was shown
    }
    EXPECT_TRUE(runner->Spustena().isEmpty());
    // Only a listed procedure may become the account's, for an administrator too.
    EXPECT_THROW(UlozProceduruUctu(Session(), FUcet, QStringLiteral("Smaz_Radky")), std::exception);
    Pg(QStringLiteral("DROP PROCEDURE PAN_ODESLAN_PLAPR(bigint, boolean, boolean)"));
    Pg(QStringLiteral("ALTER PROCEDURE PAN_ODESLAN_PLAPR_PUVODNI(bigint, boolean, boolean) RENAME TO PAN_ODESLAN_PLAPR"));

    // A plain user without the activity's right, and his direct change of
    // the flag or of the account's procedure.
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    VymazZpravy();
    TKActCinnostOdeslat bezPrava;
    Nastav(bezPrava);
    EXPECT_FALSE(bezPrava.ExecuteExport(*objekt));
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Nemáte právo provádět export platebního příkazu")))
        << Zpravy().join(u'|').toStdString();
    EXPECT_THROW(NastavOdeslani(Session(), FPrikaz, true, true), std::exception);
    // His own statements change neither the flag nor the set procedure
    // (refused, or no row of his).
    const auto zkus = [&](const std::function<void()>& prikaz) {
        try {
            prikaz();
        } catch (const std::exception&) {
        }
    };
    zkus([&] {
        Session().ProvedSQL(QStringLiteral("UPDATE TPLAPR SET ODESLAN_PLAPR = true WHERE ID_PLAPR = :<Id"),
                            {SQLArgId(QStringLiteral("Id"), FPrikaz)});
    });
    zkus([&] { UlozProceduruUctu(Session(), FUcet, QStringLiteral("Export_BP_Pain001")); });
    EXPECT_EQ(Ucet("EXP_PROC_NAME_SLDKL"), "Export_BP_ABO");
    EXPECT_FALSE(Odeslan());
}

TEST_F(OdeslaniPrikazuTest, TheSplitIsRefusedWithoutSummingOrSharedAccountsAndListsOneAccountsPayments)
{
    Pg(QStringLiteral("DELETE FROM TPLAKA WHERE ID_PLAPR_PLAKA = %1 AND STRANA_PLAKA = 'M'").arg(FPrikaz));
    PrihlasSpravce();
    TKActCinnostRozPlatPrij rozpis;
    Nastav(rozpis);
    EXPECT_FALSE(rozpis.ExecuteCinnost());
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Platební příkaz nemá zaškrtnutou volbu\r\n"
                                                 "\"Platby na stejný účet uvádět souhrně\"")));
    Pg(QStringLiteral("UPDATE TPLAPR SET SOUHRN_UCTU_PLAPR = true WHERE ID_PLAPR = %1; "
                      "UPDATE TPLAKA SET CISLO_BANUC_PLAKA = CISLO_BANUC_PLAKA || ID_PLAKA WHERE ID_PLAPR_PLAKA = %1 "
                      "AND VARS_PLAKA = '2026002'")
           .arg(FPrikaz));
    VymazZpravy();
    EXPECT_FALSE(rozpis.ExecuteCinnost());
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Žádný účet příjemce nemá víc než jednu platbu.\r\n"
                                                 "Nemá smysl provádět rozpis plateb pro příjemce.")));
    Pg(QStringLiteral("UPDATE TPLAKA SET CISLO_BANUC_PLAKA = '2000145402' WHERE ID_PLAPR_PLAKA = %1 "
                      "AND VARS_PLAKA = '2026002'")
           .arg(FPrikaz));
    QStringList polozky;
    int radku = -1;
    // Its "Tisk" prints the chosen account's payments to the file asked.
    const QString pdf = Slozka.filePath(QStringLiteral("rozpis.pdf"));
    Set_printer(0, 9999999, 1, 9999, int(TPrintDirection::File), 0, 999);
    TPresentation::Current().SetPdfFile(pdf);
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto& form = dynamic_cast<TFormRozpisPlatebPrij&>(okno);
        for (int i = 0; i < form.ComboKomu()->count(); ++i)
            polozky << form.ComboKomu()->itemText(i);
        radku = form.QueRozpis()->RecordCount();
        form.BtnTisk()->click();
    };
    runner->Odpovez(mrCancel);
    EXPECT_TRUE(rozpis.ExecuteCinnost());
    EXPECT_EQ(polozky, QStringList({"Říha & syn / 2000145402"}));
    EXPECT_EQ(radku, 2);
    ASSERT_TRUE(QFile::exists(pdf)) << Zpravy().join(u'|').toStdString();
    const QString text = test::PdfText(pdf).simplified().replace(QChar(0xa0), u' ');
    for (const char* cast : {"Rozpis plateb pro příjemce", "2000145402", "2026001", "2026002", "1 500,50", "250,00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(cast))) << cast << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("9 999,99")));
}

// A new order takes its account's defaults; the account is required;
// with one account only, that one is chosen; a saved order recapitulates
// its rows and shows its exported data.
TEST_F(OdeslaniPrikazuTest, TheViewerKeepsTheOrderUnderItsAccountWithTheAccountsDefaults)
{
    Pg(QStringLiteral("UPDATE TSLBUC SET CRADA_PLAPR_SLBUC = 'PPX' WHERE ID_SLBUC = %1").arg(FUcet));
    PrihlasSpravce();
    const auto otevri = [&](const QString& master) -> QPointer<TFmViewPlatPrikaz> {
        TKZadostOprohlizec zadost;
        TKDatObjekt novy;
        novy.SetKodTridy(QStringLiteral("OBDMSMPL"));
        zadost.SetObjekt(&novy);
        zadost.SetRezim(kzp_Novy);
        TKDatObjekt ucet;
        if (!master.isEmpty()) {
            EXPECT_TRUE(ucet.Stabilizuj(master));
            zadost.SetMasterObjekt(&ucet);
        }
        QPointer<TFmViewPlatPrikaz> prohlizec = dynamic_cast<TFmViewPlatPrikaz*>(CreateProhlizec(nullptr, zadost));
        if (!prohlizec)
            return prohlizec;
        prohlizec->ShowProhlizec(false);
        test::WaitUntil([&] {
            return !prohlizec || !prohlizec->isVisible() || prohlizec->QueObjekt()->State() == TDataSetState::dsInsert;
        });
        return prohlizec;
    };
    QPointer<TFmViewPlatPrikaz> prohlizec = otevri(FUcet);
    ASSERT_TRUE(prohlizec);
    TKWQueryPlatPrikaz& dotaz = *prohlizec->QuePlatPrikaz();
    const auto pole = [&](const char* jmeno) { return dotaz.FieldByName(QLatin1String(jmeno))->AsString().trimmed(); };
    EXPECT_EQ(pole("OTEC_OBJCT"), FUcet);
    EXPECT_EQ(pole("NAZEV_OBJCT"), "Platební příkaz účtu 19-2000145399 GIBACZPXXXX");
    EXPECT_EQ(pole("CIS_RADA_OBJCT"), "PPX");
    EXPECT_EQ(pole("ID_SML_PARTNER_SMLOU"),
              Hodnota("SELECT coalesce(ID_BANKY::text, '') FROM TBANKY WHERE SWIFT_BANKY = 'GIBACZPXXXX'"));
    EXPECT_EQ(dotaz.FieldByName(QStringLiteral("DAT_END_SMLOU"))->AsDateTime().date(), QDate(2032, 12, 31));
    EXPECT_EQ(prohlizec->EdCisloBanUc()->text(), "19-2000145399");
    EXPECT_EQ(prohlizec->EdSwift()->text(), "GIBACZPXXXX");
    EXPECT_TRUE(prohlizec->DbEdBanUc()->isReadOnly());
    EXPECT_EQ(dotaz.FiltrProVolbuSablony, QStringLiteral("OTEC_OBJCT=") + FUcet);
    // The contents wait for the first save.
    VymazZpravy();
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShObsah());
    EXPECT_EQ(prohlizec->PgCtrViewObjct()->currentWidget(), prohlizec->TabShDetail());
    ASSERT_FALSE(Zpravy().isEmpty());
    EXPECT_TRUE(Zpravy().constFirst().startsWith(QStringLiteral("Dokud nebude platební příkaz uložen")));
    // Without the account nothing is saved.
    dotaz.FieldByName(QStringLiteral("OTEC_OBJCT"))->Clear();
    VymazZpravy();
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_EQ(dotaz.State(), TDataSetState::dsInsert);
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Není zadán bankovní účet. Toto je povinný údaj.")));
    dotaz.Cancel();
    prohlizec->close();
    ZavriProhlizece();

    // The only account is chosen by itself.
    const QString ostatni = Hodnota(
        "WITH u AS (UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE TRIDA_OBJCT = 'OBSLDKBU' AND ID_OBJCT <> $1 "
        "AND NOT SABLONA_OBJCT RETURNING ID_OBJCT) SELECT string_agg(ID_OBJCT::text, ',') FROM u",
        {FUcet.toLongLong()});
    prohlizec = otevri(QString());
    ASSERT_TRUE(prohlizec);
    EXPECT_EQ(prohlizec->QuePlatPrikaz()->FieldByName(QStringLiteral("OTEC_OBJCT"))->AsString(), FUcet);
    prohlizec->QuePlatPrikaz()->Cancel();
    prohlizec->close();
    ZavriProhlizece();
    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = false WHERE ID_OBJCT IN (%1)").arg(ostatni));
}

// The bank of the code list becomes an organisation for the order's bank
// box; the sent flag is the order's property, whose tick follows what the
// sending activity did.
TEST_F(OdeslaniPrikazuTest, TheViewerShowsTheAccountsBankAndTheSentFlagAsAProperty)
{
    Pg(QStringLiteral("UPDATE TBANKY SET ID_BANKY = NULL WHERE SWIFT_BANKY = 'GIBACZPXXXX'"));
    PrihlasSpravce();
    // An account change fills the partner, as a new order's account does.
    Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = NULL WHERE ID_OBJCT = %1").arg(FPrikaz));
    GlobAkce().OtevriProhlizecId(FPrikaz, nullptr, false);
    QPointer<TFmViewPlatPrikaz> prohlizec = dynamic_cast<TFmViewPlatPrikaz*>(Prohlizec(FPrikaz));
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'|').toStdString();
    ASSERT_TRUE(test::WaitUntil([&] { return prohlizec->Inicializovan(); }));
    TKProcPropItem* odeslan = prohlizec->KBoxProcProperty()->Polozka(QStringLiteral("ODESLAN_PLAPR"));
    ASSERT_TRUE(odeslan);
    // Disabled while the order was read, it is coloured as enabled now.
    EXPECT_FALSE(odeslan->Zakazana());
    EXPECT_EQ(odeslan->palette().color(QPalette::WindowText),
              prohlizec->KBoxProcProperty()->palette().color(QPalette::Active, QPalette::WindowText));
    TKWQueryPlatPrikaz& dotaz = *prohlizec->QuePlatPrikaz();
    dotaz.Edit();
    dotaz.FieldByName(QStringLiteral("OTEC_OBJCT"))->SetAsString(FUcet);
    dotaz.Post();
    const QString banka = dotaz.FieldByName(QStringLiteral("ID_SML_PARTNER_SMLOU"))->AsString();
    ASSERT_FALSE(banka.isEmpty());
    EXPECT_EQ(Hodnota("SELECT o.NAZEV_OBJCT = b.NAZEV_BANKY AND g.BANKA_ORGAN FROM TBANKY b, TOBJCT o, TORGAN g "
                      "WHERE b.SWIFT_BANKY = 'GIBACZPXXXX' AND o.ID_OBJCT = b.ID_BANKY AND g.ID_ORGAN = b.ID_BANKY "
                      "AND b.ID_BANKY = $1",
                      {banka.toLongLong()}),
              "t");
    auto* box = prohlizec->findChild<TKBoxAdresa*>(QStringLiteral("KBoxAdresaBanka"));
    ASSERT_TRUE(box);
    EXPECT_TRUE(test::WaitUntil([&] { return !box->EditObjekt()->text().isEmpty(); }));
    // The code list's bank is made once.
    EXPECT_EQ(Hodnota("SELECT Dej_Organizaci_Banky('GIBACZPXXXX')"), banka);
    // An account may keep the Czech bank code in place of the SWIFT code.
    EXPECT_EQ(Hodnota("SELECT Dej_Organizaci_Banky('0800')"), banka);
    EXPECT_EQ(Hodnota("SELECT coalesce(Dej_Organizaci_Banky('NEZNAMA'), 0)"), "0");

    NastavOdeslani(Session(), FPrikaz, true, true);
    prohlizec->Akce().ActRefresh->trigger();
    TKBoxProcProperty& vlastnosti = *prohlizec->KBoxProcProperty();
    EXPECT_EQ(vlastnosti.Items(), QStringList({"ODESLAN_PLAPR"}));
    EXPECT_TRUE(odeslan->isChecked());
    // A sent order shows its sending date and keeps its date and kind.
    const auto zamceno = [&] {
        dotaz.Edit();
        QStringList pole;
        for (const char* jmeno : {"DAT_VZNIK_OBJCT", "UHR_IN_PLAPR", "DAT_START_SMLOU"})
            if (dotaz.FieldByName(QLatin1String(jmeno))->ReadOnly())
                pole << QLatin1String(jmeno);
        dotaz.Cancel();
        return pole;
    };
    EXPECT_FALSE(prohlizec->KDBTextDatOdeslan()->text().trimmed().isEmpty());
    EXPECT_EQ(zamceno(), QStringList({"DAT_VZNIK_OBJCT", "UHR_IN_PLAPR", "DAT_START_SMLOU"}));
    // Unticked through the activity's question; then an export that is not
    // marked sent leaves it unticked, though the activity ran.
    dialog->Odpovedi = {mrYes, mrYes};
    odeslan->click();
    EXPECT_TRUE(test::WaitUntil([&] { return !odeslan->isChecked(); }));
    EXPECT_FALSE(Odeslan());
    // Not sent, a stored sending date shows empty.
    Pg(QStringLiteral("UPDATE TSMLOU SET DAT_START_SMLOU = '2026-12-01' WHERE ID_SMLOU = %1").arg(FPrikaz));
    prohlizec->Akce().ActRefresh->trigger();
    EXPECT_TRUE(prohlizec->KDBTextDatOdeslan()->text().trimmed().isEmpty());
    EXPECT_EQ(zamceno(), QStringList({"DAT_START_SMLOU"}));
    dialog->Odpovedi = {mrYes, mrNo};
    runner->Odpovez(mrOk); // the export of the choice
    UlozDo(Slozka.filePath(QStringLiteral("vlastnost.kpc")));
    odeslan->click();
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_TRUE(QFile::exists(Slozka.filePath(QStringLiteral("vlastnost.kpc"))));
    EXPECT_TRUE(test::WaitUntil([&] { return !odeslan->isChecked(); }));
    EXPECT_FALSE(Odeslan());
    prohlizec->close();
    ZavriProhlizece();
}
// The order's default report and the split of one account go through the
// report engine; the PDF's text carries the payments of each.
TEST_F(OdeslaniPrikazuTest, TheOrderAndOneAccountsSplitPrintToPdf)
{
    PrihlasSpravce();
    struct Pripad {
        QString Sestava;
        QString Ucet;
        QStringList Obsahuje;
        QStringList Neobsahuje;
    };
    const Pripad pripady[] = {
        {QStringLiteral("X_PLAT_PRIK"), QString(),
         {"Příkaz k úhradě", "19-2000145399/0800", "Říha & syn", "2000145402/0800", "1 500,50", "Šťastný",
          "123-7654321/0100", "9 999,99"},
         {}},
        {SestavaRozpisu, QStringLiteral("2000145402"),
         {"Rozpis plateb pro příjemce", "2000145402", "2026001", "2026002", "250,00"},
         {"Šťastný", "9 999,99"}},
    };
    for (const Pripad& p : pripady) {
        TKWQueryTisk tisk;
        tisk.SetConnection(&Session());
        tisk.NactiPopisTiskSest(p.Sestava, QString(), QString());
        tisk.SetPrnID(FPrikaz);
        if (!p.Ucet.isEmpty())
            tisk.SetPrn(QStringLiteral("PrnString255"), p.Ucet);
        tisk.SetExportPDF(true);
        tisk.PdfSoubor = Slozka.filePath(p.Sestava + QStringLiteral(".pdf"));
        ASSERT_EQ(tisk.Tiskni(nullptr, false, QString(), nullptr, false), 1) << Zpravy().join(u'\n').toStdString();
        const QString text = test::PdfText(tisk.PdfSoubor).simplified().replace(QChar(0xa0), u' ');
        for (const QString& cast : p.Obsahuje)
            EXPECT_TRUE(text.contains(cast)) << cast.toStdString() << "\n" << text.toStdString();
        for (const QString& cast : p.Neobsahuje)
            EXPECT_FALSE(text.contains(cast)) << cast.toStdString();
    }
    EXPECT_EQ(Hodnota("SELECT STD_ID_DEFPR_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBDMSMPL'"), "X_PLAT_PRIK");

    // A print that does not go out (no preview in a test program) leaves
    // the order not sent and asks nothing.
    TKActCinnostOdeslat odeslat;
    Nastav(odeslat);
    VymazZpravy();
    dialog->Odpovedi = {mrYes};
    EXPECT_FALSE(odeslat.ExecuteTisk(*objekt));
    EXPECT_FALSE(Zpravy().join(u'|').contains(QStringLiteral("Chcete ho označit jako odeslaný?")));
    EXPECT_FALSE(Odeslan());

    // Printed to a file it goes out, and is marked sent on Yes; printed
    // again, it is only told so.
    const QString pdf = Slozka.filePath(QStringLiteral("odeslany.pdf"));
    Set_printer(0, 9999999, 1, 9999, int(TPrintDirection::File), 0, 999);
    TPresentation::Current().SetPdfFile(pdf);
    dialog->Odpovedi = {mrYes};
    EXPECT_TRUE(odeslat.ExecuteTisk(*objekt)) << Zpravy().join(u'|').toStdString();
    EXPECT_TRUE(Odeslan());
    EXPECT_TRUE(test::PdfText(pdf).contains(QStringLiteral("Příkaz k úhradě")));
    VymazZpravy();
    EXPECT_TRUE(odeslat.ExecuteTisk(*objekt));
    EXPECT_EQ(Zpravy(), QStringList({QStringLiteral("Platební příkaz byl vytištěn.")}));
}
} // namespace


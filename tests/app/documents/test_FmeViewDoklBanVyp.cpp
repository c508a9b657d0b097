// The bank statement viewer's import on the demonstration branch: an
// ABO/GPC file and a camt.053 file written by hand from the published
// layouts, imported end to end (every imported field, the pairing by the
// variable symbol and the amount, the control amounts, the file archived
// under a free name, also a third time on one day; an archive folder that
// cannot be made told, the import standing), refused on a statement with
// rows and, whole, on a malformed file; a procedure name the list of
// import procedures does not hold is never called.
#include "app/documents/FmeViewDokl.h"
#include "app/documents/FmeViewDoklBanVyp.h"
#include "app/documents/FramBanVypImp.h"
#include "app/documents/FrmRadekDokladuBanVyp.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/documents/model/KImportBanVyp.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "app/documents/model/KQueryRadekBanVyp.h"
#include "app/viewers/dialogs/FrmPripominka.h"
#include "visual/controls/KMemo.h"
#include "visual/forms/KModalRunner.h"
#include "common/QtPrint.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// A record of 128 characters with the fields at their positions (from 1).
QByteArray ZaznamGpc(std::initializer_list<std::pair<int, QByteArray>> pole)
{
    QByteArray zaznam(128, ' ');
    for (const auto& [pozice, hodnota] : pole)
        zaznam.replace(pozice - 1, hodnota.size(), hodnota);
    return zaznam;
}

QByteArray HlavickaGpc(const char* znamenko = "+")
{
    return ZaznamGpc({{1, "074"}, {4, "0000000123456789"}, {20, "DEMO FIRMA S.R.O.   "}, {40, "010326"},
                      {46, "00000001000000"}, {60, znamenko}, {61, "00000001145051"}, {75, "+"},
                      {76, "00000000009999"}, {90, "+"}, {91, "00000000155050"}, {105, "+"}, {106, "007"},
                      {109, "020326"}});
}

QByteArray PolozkaGpc(const QByteArray& protiucet, const QByteArray& castka, const char* kod, const QByteArray& vs,
                      const QByteArray& banka, const QByteArray& ss, const QByteArray& nazev)
{
    return ZaznamGpc({{1, "075"}, {4, "0000000123456789"}, {20, protiucet}, {36, "0000000000001"}, {49, castka},
                      {61, kod}, {62, vs}, {72, "00"}, {74, banka}, {78, "0308"}, {82, ss}, {92, "020326"},
                      {98, nazev.leftJustified(20, ' ')}, {118, "0"}, {119, "0203"}, {123, "020326"}});
}

class FmeViewDoklBanVypTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujDoklady();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        ASSERT_TRUE(slozka.isValid());
        ucet = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDKBU'");
        vs = QString::number(qHash(test::UniqueName("vs")) % 90000000 + 10000000);
        Pg(QStringLiteral("UPDATE TSLDKL SET IMP_PROC_NAME_SLDKL = 'Import_BV_GPC', IMP_PATH_SLDKL = '%1' "
                          "WHERE ID_SLDKL = %2")
               .arg(Cesta(), ucet));
    }
    void TearDown() override
    {
        ZavriProhlizece();
        ProhlizeceTest::TearDown();
    }

    QString Cesta() const { return QDir::toNativeSeparators(slozka.path()) + QDir::separator(); }

    // A new statement of the demo account, not issued, in crowns.
    QString Vypis()
    {
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBDOPEBV', 'Výpis', NULL, NULL, NULL, $1)", {ucet.toLongLong()});
        Pg(QStringLiteral("UPDATE TDOKLA SET MENA_DOKLA = 'CZK', VYSTAVEN_DOKLA = false, IDI_DPHOB_DOKLA = 202601 "
                          "WHERE ID_DOKLA = %1; "
                          "UPDATE TPEDOK SET MENA_PEDOK = 'CZK', KURS_PEDOK = 1 WHERE ID_PEDOK = %1")
               .arg(id));
        return id;
    }
    // An issued document left to be paid with the symbol (the test's own
    // by default): a receivable ("M") or a payable ("D").
    QString Faktura(double zustatek, QString symbol = {}, const char* strana = "M")
    {
        if (symbol.isEmpty())
            symbol = vs;
        const QString id = NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Faktura ") + symbol);
        Pg(QStringLiteral("UPDATE TDOKLA SET MENA_DOKLA = 'CZK', VYSTAVEN_DOKLA = true, STRANA_PAROV_DOKLA = '%4' "
                          "WHERE ID_DOKLA = %1;"
                          "INSERT INTO TPARDO (ID_PARDO) SELECT %1 WHERE NOT EXISTS (SELECT 1 FROM TPARDO WHERE "
                          "ID_PARDO = %1);"
                          "UPDATE TPARDO SET VARS_PARDO = '%2', CASTKA_AKT_PARDO = %3, VYROVNAN_PARDO = false "
                          "WHERE ID_PARDO = %1")
               .arg(id, symbol)
               .arg(zustatek)
               .arg(QLatin1String(strana)));
        return id;
    }
    QString Soubor(const QString& jmeno, const QByteArray& obsah) const
    {
        const QString cesta = QDir(slozka.path()).filePath(jmeno);
        QFile soubor(cesta);
        EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(obsah);
        return cesta;
    }
    QByteArray SouborGpc(const char* znamenko = "+", const char* kod = "2") const
    {
        return HlavickaGpc(znamenko) + "\r\n"
               + PolozkaGpc("0000192000145399", "000000125000", kod, vs.toLatin1().rightJustified(10, '0'), "0800",
                            "0000000000", "\x8Elut\xFD k\xF9\xF2")
               + "\r\n"
               + PolozkaGpc("0000000000000000", "000000030050", "2", "0000999999", "0000", "0000000077", "NOVAK JAN")
               + "\r\n"
               + PolozkaGpc("0000000000670100", "000000009999", "1", "0000000000", "2010", "0000000000", "POPLATEK")
               + "\r\n";
    }
    TFmViewDoklBanVyp& Prohlizec(const QString& id)
    {
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        auto* prohlizec = qobject_cast<TFmViewDoklBanVyp*>(ProhlizeceTest::Prohlizec(id));
        EXPECT_TRUE(prohlizec);
        return *prohlizec;
    }
    // Runs the import with the file chosen in its dialog.
    void Importuj(TFmViewDoklBanVyp& prohlizec, const QString& soubor)
    {
        prohlizec.OnZvolSoubor = [soubor](const QStringList&, const QString&) { return soubor; };
        prohlizec.RefrEnabEdit();
        ASSERT_TRUE(prohlizec.Akce().ActObjImport->isEnabled());
        prohlizec.Akce().ActObjImport->trigger();
    }
    static QString Polozky(const QString& vypis)
    {
        return Hodnota("SELECT string_agg(array_to_string(ARRAY[PORADI_IMP_BANOX::text, CASTKA_BANOX::text, PV_BANOX, "
                       "VARS_BANOX, SPES_BANOX, KSYM_BANOX, MENA_BANOX, DATUM_BANOX::text, NAZEV_PROTISTRANY_BANOX, "
                       "CISLO_BANUC_BANOX, SWIFT_BANUC_BANOX, EXP_TO_DOKOB_BANOX, PAR_VARS_BANOX::text, "
                       "PAR_CASTKA_BANOX::text, KROK_VICE_BANOX::text], '|', ''), "
                       "E'\\n' ORDER BY PORADI_IMP_BANOX) FROM TBANOX WHERE ID_BANVY_BANOX = $1",
                       {vypis.toLongLong()});
    }
    static int RadkuObsahu(const QString& vypis)
    {
        return Hodnota("SELECT count(*) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1", {vypis.toLongLong()}).toInt();
    }

    QTemporaryDir slozka;
    QString ucet;
    QString vs;
};

TEST_F(FmeViewDoklBanVypTest, AGpcFileIsImportedPairedAndArchived)
{
    const QString faktura = Faktura(1250);
    const QString vypis = Vypis();
    TFmViewDoklBanVyp& prohlizec = Prohlizec(vypis);
    // Before the import there is no source to show.
    ASSERT_TRUE(prohlizec.ItMnSouborUkazImpText()->isVisible());
    VymazZpravy();
    prohlizec.ItMnSouborUkazImpText()->trigger();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Nejsou žádná importovaná data.")});
    const QString soubor = Soubor(QStringLiteral("vypis.gpc"), SouborGpc());
    Importuj(prohlizec, soubor);
    EXPECT_EQ(Polozky(vypis),
              QStringLiteral("1|1250.00|P|%1||308|CZK|2026-03-02|Žlutý kůň|19-2000145399|0800|A|true|true|1\n"
                             "2|300.50|P|999999|77|308|CZK|2026-03-02|NOVAK JAN|0||N|false|false|0\n"
                             "3|99.99|V|||308|CZK|2026-03-02|POPLATEK|670100|2010|N|false|false|0")
                  .arg(vs));
    // The paired item became a content row paying the invoice.
    EXPECT_EQ(Hodnota("SELECT r.ID_PARDO_DOKOB || ' ' || r.MNOZ_DOKOB::numeric(18, 2) || ' ' || b.PV_BANOB || ' ' || "
                      "p.VARS_PEDOB FROM TDOKOB r JOIN TBANOB b ON b.ID_BANOB = r.ID_DOKOB JOIN TPEDOB p ON "
                      "p.ID_PEDOB = r.ID_DOKOB WHERE r.ID_DOKLA_DOKOB = $1",
                      {vypis.toLongLong()}),
              faktura + QStringLiteral(" 1250.00 P ") + vs);
    // Its home amount is kept as a typed row's.
    EXPECT_EQ(Hodnota("SELECT CASTKA_Z_NM_DOKOB::numeric(18, 2) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1", {vypis.toLongLong()}),
              QStringLiteral("1250.00"));
    EXPECT_EQ(Hodnota("SELECT CAST_POCAT_OPER_BANVY || ' ' || CAST_CELK_MD_OPER_BANVY || ' ' || CAST_CELK_DAL_OPER_BANVY "
                      "FROM TBANVY WHERE ID_BANVY = $1",
                      {vypis.toLongLong()}),
              QStringLiteral("10000.00 1550.50 99.99"));
    EXPECT_EQ(Zpravy().last(), TKImportBanVyp::ZpravaSouhrnu({3, 1, 2}, true));
    EXPECT_FALSE(QFile::exists(soubor));
    EXPECT_TRUE(QFile::exists(QDir(slozka.path()).filePath(QStringLiteral("Archiv/vypis.gpc"))));
    // The stored file, read in its code page, only to be read.
    QString zdroj;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* poznamka = dynamic_cast<TFormPripominka*>(&okno))
            zdroj = okno.windowTitle() + u'|' + QString::number(poznamka->KMemo()->isReadOnly()) + u'|'
                    + poznamka->KMemo()->toPlainText();
    };
    runner->PridejOdpoved({mrOk});
    prohlizec.ItMnSouborUkazImpText()->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_TRUE(zdroj.startsWith(QStringLiteral("Zdroj importu|1|074"))) << zdroj.toStdString();
    EXPECT_TRUE(zdroj.contains(QStringLiteral("Žlutý kůň"))) << zdroj.toStdString();
    // The page of the imported rows shows them, paired first; the
    // recapitulation and the income differ from the entered totals.
    EXPECT_EQ(prohlizec.PgCtrViewObjct()->currentWidget(), prohlizec.TabShImpData());
    TFrameBanVypImp* frame = prohlizec.FrameImp();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->QueBanox()->RecordCount(), 3);
    EXPECT_EQ(frame->QueBanox()->TiskSestNadpis(),
              QStringLiteral("Položky importované do dokladu ")
                  + Hodnota("SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {vypis.toLongLong()}));
    EXPECT_EQ(prohlizec.LblRadkuCelkem()->text(), QStringLiteral("3"));
    EXPECT_EQ(prohlizec.LblRadkuNezprac()->text(), QStringLiteral("2"));
    EXPECT_EQ(prohlizec.LblKontrolni(1)->text(), QStringLiteral("1 250,00"));
    EXPECT_EQ(prohlizec.LblKontrolni(4)->text(), QStringLiteral("-300,50"));
    // The filter: both kinds shown, unticking the only one left ticks the other.
    EXPECT_EQ(frame->Filtr(), QString());
    frame->ChBoxPrijmy()->setChecked(false);
    EXPECT_EQ(frame->Filtr(), QStringLiteral("PV_BANOX = \"V\""));
    EXPECT_EQ(frame->QueBanox()->RecordCount(), 1);
    frame->ChBoxVydej()->setChecked(false);
    EXPECT_TRUE(frame->ChBoxPrijmy()->isChecked());
    EXPECT_EQ(frame->Filtr(), QStringLiteral("PV_BANOX = \"P\""));
    frame->ItemStatus()->trigger();
    EXPECT_EQ(frame->Filtr(), QStringLiteral("EXP_TO_DOKOB_BANOX = \"N\" and PV_BANOX = \"P\""));
    EXPECT_EQ(frame->ItemStatus()->text(), QStringLiteral("Zobrazit všechny řádky"));
    EXPECT_EQ(frame->QueBanox()->RecordCount(), 1);
    EXPECT_TRUE(frame->ActZpracuj()->isEnabled());
    // A row without an account gives the editor its empty number and no
    // bank code.
    const QVariantMap parametry = frame->PripravParametry();
    EXPECT_EQ(parametry.value(QStringLiteral("CISLO_BANUC_BANOB")).toString(), QStringLiteral("0"));
    EXPECT_FALSE(parametry.contains(QStringLiteral("SWIFT_BANOB")));
    EXPECT_EQ(parametry.value(QStringLiteral("VARS_PEDOB")).toLongLong(), 999999);
}

// The items are matched in one pass: an item pays a document only when it
// is the one open document of its symbol and side for its amount; two
// items may pay one document; the contacts holding the counter-account are
// counted and the first taken.
TEST_F(FmeViewDoklBanVypTest, ItemsArePairedBySymbolSideAndAmountAndTheirAccountsContacts)
{
    const QString vs2 = QString::number(vs.toLongLong() + 1);
    const QString vs3 = QString::number(vs.toLongLong() + 2);
    const QString jedina = Faktura(100);
    Faktura(200, vs2);
    Faktura(200, vs2);
    const QString zavazek = Faktura(300, vs3, "D");
    // Two contacts hold the counter-account; the lower id is the partner of the invoice.
    const QString ucetProtistrany = vs.rightJustified(10, u'0');
    const QString prvni = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Držitel účtu 1"));
    const QString druhy = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Držitel účtu 2"));
    Pg(QStringLiteral("INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC) VALUES ('0800', '%1') ON CONFLICT DO NOTHING; "
                      "INSERT INTO TSUBUC (ID_SUBJC_SUBUC, SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC) VALUES (%2, '0800', '%1'), "
                      "(%3, '0800', '%1'); UPDATE TOBJCT SET ID_ACTOR_OBJCT = %2 WHERE ID_OBJCT = %4")
           .arg(vs, prvni, druhy, jedina));
    const auto polozka = [](const QString& ucet, const char* castka, const char* kod, const QString& symbol) {
        return PolozkaGpc(("000000" + ucet).toLatin1(), castka, kod, symbol.toLatin1().rightJustified(10, '0'), "0800",
                          "0000000000", "PLATBA") + "\r\n";
    };
    const QByteArray soubor = HlavickaGpc() + "\r\n" + polozka(ucetProtistrany, "000000010000", "2", vs)
                              + polozka(QStringLiteral("0000000001"), "000000010000", "2", vs)
                              + polozka(QStringLiteral("0000000001"), "000000020000", "2", vs2)
                              + polozka(QStringLiteral("0000000001"), "000000030000", "1", vs3)
                              + polozka(QStringLiteral("0000000001"), "000000030000", "2", vs3)
                              + polozka(QStringLiteral("0000000001"), "000000005000", "2", vs);
    const QString vypis = Vypis();
    TKImportBanVyp::NahrajSoubor(Session(), vypis, soubor);
    TKImportBanVyp::Spust(Session(), QStringLiteral("Import_BV_GPC"), vypis);
    EXPECT_EQ(Hodnota("SELECT string_agg(concat_ws('|', x.PORADI_IMP_BANOX, x.EXP_TO_DOKOB_BANOX, x.PAR_VARS_BANOX, "
                      "x.PAR_CASTKA_BANOX, x.KROK_VICE_BANOX, x.PAR_UCET_BANOX, x.POCET_SUBJC_BANOX, "
                      "x.ID_PROTISTRANY_BANOX, x.PAR_ACTOR_BANOX, r.PORADI_DOKOB, r.ID_PARDO_DOKOB), E'\\n' "
                      "ORDER BY x.PORADI_IMP_BANOX) FROM TBANOX x LEFT JOIN TDOKOB r ON r.ID_DOKOB = x.ID_DOKOB_BANOX "
                      "WHERE x.ID_BANVY_BANOX = $1",
                      {vypis.toLongLong()}),
              QStringLiteral("1|A|t|t|1|t|2|%1|t|1|%2\n"
                             "2|A|t|t|1|f|0|f|2|%2\n"
                             "3|N|t|t|2|f|0|f\n"
                             "4|A|t|t|1|f|0|f|3|%3\n"
                             "5|N|f|f|0|f|0|f\n"
                             "6|N|t|f|1|f|0|f")
                  .arg(prvni, jedina, zavazek));
    // The paying rows carry the item's side and the partner of the document.
    EXPECT_EQ(Hodnota("SELECT string_agg(b.PV_BANOB || ' ' || coalesce(p.ID_SUBJC_PEDOB::text, '-'), ',' ORDER BY "
                      "r.PORADI_DOKOB) FROM TDOKOB r JOIN TBANOB b ON b.ID_BANOB = r.ID_DOKOB JOIN TPEDOB p ON "
                      "p.ID_PEDOB = r.ID_DOKOB WHERE r.ID_DOKLA_DOKOB = $1",
                      {vypis.toLongLong()}),
              QStringLiteral("P %1,P %1,V -").arg(prvni));
}

// An unprocessed row goes to the row editor with its amount and symbol: a
// cancelled editor leaves it unprocessed, a saved row marks it "R" and the
// frame moves to the next unprocessed one.
TEST_F(FmeViewDoklBanVypTest, ARowProcessedByHandIsMarkedAndACancelledOneIsNot)
{
    const QString vypis = Vypis();
    TFmViewDoklBanVyp& prohlizec = Prohlizec(vypis);
    Importuj(prohlizec, Soubor(QStringLiteral("vypis.gpc"), SouborGpc()));
    TFrameBanVypImp* frame = prohlizec.FrameImp();
    ASSERT_TRUE(frame);
    const auto stav = [&](int poradi) {
        return Hodnota("SELECT EXP_TO_DOKOB_BANOX FROM TBANOX WHERE ID_BANVY_BANOX = $1 AND PORADI_IMP_BANOX = $2",
                       {vypis.toLongLong(), poradi});
    };
    ASSERT_EQ(frame->QueBanox()->FieldByName(QStringLiteral("EXP_TO_DOKOB_BANOX"))->AsString(), QStringLiteral("N"));
    const int poradi = frame->QueBanox()->FieldByName(QStringLiteral("PORADI_IMP_BANOX"))->AsInteger();
    // The user drops the new row and leaves the editor.
    runner->OnZobrazeno = [this](QDialog& okno) {
        auto* editor = qobject_cast<TFormRadekDokladuBanVyp*>(&okno);
        ASSERT_TRUE(editor);
        EXPECT_TRUE(editor->VkladaSe());
        editor->Akce(QStringLiteral("ActCancelRadek"))->trigger();
    };
    runner->Odpovez(mrCancel);
    frame->ActZpracuj()->trigger();
    EXPECT_EQ(stav(poradi), QStringLiteral("N"));
    EXPECT_EQ(RadkuObsahu(vypis), 0);

    runner->OnZobrazeno = [this](QDialog& okno) {
        auto* editor = qobject_cast<TFormRadekDokladuBanVyp*>(&okno);
        ASSERT_TRUE(editor);
        editor->QueRadek()->FieldByName(QStringLiteral("TYP_POL_DOKOB"))->SetAsString(QStringLiteral("B"));
        editor->QueRadek()->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Úhrada"));
        editor->EdMnozstvi()->setText(QStringLiteral("1250"));
        editor->Akce(QStringLiteral("ActPostRadek"))->trigger();
        EXPECT_TRUE(editor->RadekUlozen()) << Zpravy().join(u'|').toStdString();
    };
    runner->Odpovez(mrOk);
    frame->ActZpracuj()->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(stav(poradi), QStringLiteral("R")) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(RadkuObsahu(vypis), 1);
    EXPECT_EQ(frame->QueBanox()->FieldByName(QStringLiteral("EXP_TO_DOKOB_BANOX"))->AsString(), QStringLiteral("N"));
    EXPECT_NE(frame->QueBanox()->FieldByName(QStringLiteral("PORADI_IMP_BANOX"))->AsInteger(), poradi);
}

TEST_F(FmeViewDoklBanVypTest, AStatementWithRowsRefusesTheImportAndArchivedNamesStayFree)
{
    const QString vypis = Vypis();
    TFmViewDoklBanVyp& prohlizec = Prohlizec(vypis);
    const QString archiv = QDir(slozka.path()).filePath(QStringLiteral("Archiv/"));
    const QString dnes = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QStringList jmena{QStringLiteral("vypis.gpc"), QStringLiteral("vypis_") + dnes + QStringLiteral(".gpc"),
                            QStringLiteral("vypis_") + dnes + QStringLiteral("_1.gpc")};
    for (const QString& jmeno : jmena) {
        SCOPED_TRACE(jmeno.toStdString());
        Faktura(1250);
        Importuj(prohlizec, Soubor(QStringLiteral("vypis.gpc"), SouborGpc()));
        EXPECT_TRUE(QFile::exists(archiv + jmeno));
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TBANOX WHERE ID_BANVY_BANOX = $1", {vypis.toLongLong()}),
                  QStringLiteral("3"));
        // With its rows the statement refuses; without them it takes the next file.
        VymazZpravy();
        const QString dalsi = Soubor(QStringLiteral("dalsi.gpc"), SouborGpc());
        Importuj(prohlizec, dalsi);
        EXPECT_EQ(Zpravy(), QStringList{TKImportBanVyp::ZpravaExistujiciObsah()});
        EXPECT_TRUE(QFile::exists(dalsi));
        Pg(QStringLiteral("DELETE FROM TDOKOB WHERE ID_DOKLA_DOKOB = %1; "
                          "UPDATE TPARDO SET VYROVNAN_PARDO = true WHERE VARS_PARDO = '%2'")
               .arg(vypis, vs));
        prohlizec.QueDoklad()->Refresh();
    }
}

// The statement's control sums against its rows: the income and the
// expense entered from the bank's statement must be what its rows hold, or
// the issue asks first; sums that agree ask nothing.
TEST_F(FmeViewDoklBanVypTest, AStatementWhoseControlSumsDifferFromItsRowsIsIssuedOnlyWithConsent)
{
    Faktura(1250);
    const QString vypis = Vypis();
    Importuj(Prohlizec(vypis), Soubor(QStringLiteral("vypis.gpc"), SouborGpc()));
    ZavriProhlizece();
    const QString potvrzeni = QStringLiteral("Opravdu vystavit?");
    const QString nesouhlasi =
        QStringLiteral("!! Nesouhlasí kontrolní údaje v hlavičce !!\r\n\r\nOpravdu se má bankovní výpis vystavit ??");
    const auto vystav = [&](std::deque<qint16> odpovedi) {
        TKActCinnostVystavit akce;
        EXPECT_TRUE(akce.AktObjekt()->Stabilizuj(vypis));
        VymazZpravy();
        dialog->Odpovedi = std::move(odpovedi);
        akce.ExecuteCinnost();
        return Zpravy();
    };
    const auto vystaven = [&] {
        return Hodnota("SELECT VYSTAVEN_DOKLA::text FROM TDOKLA WHERE ID_DOKLA = $1", {vypis.toLongLong()});
    };
    // As imported: 1 550,50 of income and 99,99 of expenses beside the one
    // paired row's income of 1 250.
    EXPECT_EQ(vystav({mrYes, mrNo}), (QStringList{potvrzeni, nesouhlasi}));
    EXPECT_EQ(vystaven(), QStringLiteral("false"));
    Pg(QStringLiteral("UPDATE TBANVY SET CAST_CELK_MD_OPER_BANVY = 1250, CAST_CELK_DAL_OPER_BANVY = 0 WHERE ID_BANVY = %1")
           .arg(vypis));
    const QStringList zpravy = vystav({mrYes});
    EXPECT_EQ(zpravy.value(0), potvrzeni);
    EXPECT_FALSE(zpravy.contains(nesouhlasi)) << zpravy.join(u'|').toStdString();
    EXPECT_EQ(vystaven(), QStringLiteral("true")) << zpravy.join(u'|').toStdString();
}

TEST_F(FmeViewDoklBanVypTest, AMalformedGpcFileIsRefusedWholeWithItsLine)
{
    Faktura(1250);
    struct {
        const char* Nazev;
        QByteArray Obsah;
        const char* Chyba;
    } const pripady[] = {
        {"krátký záznam", SouborGpc() + PolozkaGpc("0", "000000000100", "2", "1", "0800", "0", "X").left(100) + "\r\n",
         "Řádek 5 souboru GPC nemá 128 znaků, má 100."},
        {"kód účtování", SouborGpc("+", "3"), "Řádek 2 souboru GPC má neplatný kód účtování \"3\"."},
        {"znaménko", SouborGpc("*"), "Řádek 1 souboru GPC má neplatné znaménko \"*\"."},
        // The records are read as bytes: a letter beyond ASCII is shown as the text it is.
        {"písmeno v částce",
         SouborGpc() + PolozkaGpc("0", "0000" "\xe9" "0000100", "2", "1", "0800", "0", "X") + "\r\n",
         "Řádek 5 souboru GPC má neplatnou částku \"0000é0000100\"."},
        {"bajt mimo Windows-1250", SouborGpc() + PolozkaGpc("0", "000000000100", "2", "1", "0800", "0", "X\x81") + "\r\n",
         "Soubor GPC není v kódování Windows-1250."},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        const QString vypis = Vypis();
        TFmViewDoklBanVyp& prohlizec = Prohlizec(vypis);
        VymazZpravy();
        const QString soubor = Soubor(QStringLiteral("chybny.gpc"), p.Obsah);
        Importuj(prohlizec, soubor);
        EXPECT_TRUE(Zpravy().join(u'|').contains(QString::fromUtf8(p.Chyba))) << Zpravy().join(u'|').toStdString();
        EXPECT_EQ(Polozky(vypis), QString());
        EXPECT_EQ(RadkuObsahu(vypis), 0);
        EXPECT_TRUE(QFile::exists(soubor));
        ZavriProhlizece();
    }
}

TEST_F(FmeViewDoklBanVypTest, ACamt053FileIsImportedWithItsSymbolsAndAccounts)
{
    const QString faktura = Faktura(2500.5);
    const QString vypis = Vypis();
    Pg(QStringLiteral("UPDATE TSLDKL SET IMP_PROC_NAME_SLDKL = 'Import_BV_Camt053' WHERE ID_SLDKL = %1").arg(ucet));
    TFmViewDoklBanVyp& prohlizec = Prohlizec(vypis);
    const QByteArray xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt>"
        "<GrpHdr><MsgId>V-1</MsgId><CreDtTm>2026-03-03T08:00:00</CreDtTm></GrpHdr>"
        "<Stmt><Id>7</Id><Acct><Id><IBAN>CZ6508000000000123456789</IBAN></Id><Ccy>CZK</Ccy></Acct>"
        "<Bal><Tp><CdOrPrtry><Cd>CLBD</Cd></CdOrPrtry></Tp><Amt Ccy=\"CZK\">7500.00</Amt><CdtDbtInd>CRDT</CdtDbtInd></Bal>"
        "<Bal><Tp><CdOrPrtry><Cd>OPBD</Cd></CdOrPrtry></Tp><Amt Ccy=\"CZK\">5100.00</Amt><CdtDbtInd>CRDT</CdtDbtInd></Bal>"
        "<Ntry><Amt Ccy=\"CZK\">2500.50</Amt><CdtDbtInd>CRDT</CdtDbtInd><BookgDt><Dt>2026-03-03</Dt></BookgDt>"
        "<NtryDtls><TxDtls><Refs><EndToEndId>/VS/%1/SS/4455</EndToEndId></Refs>"
        "<RltdPties><Dbtr><Nm>Šťastná Jitka</Nm></Dbtr><DbtrAcct><Id><IBAN>CZ5508000000192000145399</IBAN></Id></DbtrAcct>"
        "</RltdPties></TxDtls></NtryDtls></Ntry>"
        "<Ntry><Amt Ccy=\"EUR\">100.00</Amt><CdtDbtInd>DBIT</CdtDbtInd><BookgDt><Dt>2026-03-03</Dt></BookgDt>"
        "<NtryDtls><TxDtls><RmtInf><Strd><CdtrRefInf><Ref>0000777</Ref></CdtrRefInf></Strd></RmtInf>"
        "<RltdPties><Cdtr><Nm>Muster GmbH</Nm></Cdtr><CdtrAcct><Id><IBAN>DE89370400440532013000</IBAN></Id></CdtrAcct>"
        "</RltdPties><RltdAgts><CdtrAgt><FinInstnId><BIC>COBADEFFXXX</BIC></FinInstnId></CdtrAgt></RltdAgts>"
        "</TxDtls></NtryDtls></Ntry>"
        "</Stmt></BkToCstmrStmt></Document>\n")
                             .arg(vs)
                             .toUtf8();
    Importuj(prohlizec, Soubor(QStringLiteral("vypis.xml"), xml));
    EXPECT_EQ(Polozky(vypis),
              QStringLiteral("1|2500.50|P|%1|4455||CZK|2026-03-03|Šťastná Jitka|19-2000145399|0800|A|true|true|1\n"
                             "2|100.00|V|777|||EUR|2026-03-03|Muster GmbH|DE89370400440532013000|COBADEFFXXX|N|false|false|0")
                  .arg(vs));
    EXPECT_EQ(Hodnota("SELECT ID_PARDO_DOKOB FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1", {vypis.toLongLong()}), faktura);
    EXPECT_EQ(Hodnota("SELECT CAST_POCAT_OPER_BANVY || ' ' || CAST_CELK_MD_OPER_BANVY || ' ' || CAST_CELK_DAL_OPER_BANVY "
                      "FROM TBANVY WHERE ID_BANVY = $1",
                      {vypis.toLongLong()}),
              QStringLiteral("5100.00 2500.50 100.00"));
    EXPECT_EQ(Zpravy().last(), TKImportBanVyp::ZpravaSouhrnu({2, 1, 1}, true));
}

// An archive folder that cannot be made (a file of its name is there):
// told, the file stays, the import stands without the "moved" line.
TEST_F(FmeViewDoklBanVypTest, AnArchiveThatCannotBeMadeIsToldAndTheImportStands)
{
    const QString vypis = Vypis();
    TFmViewDoklBanVyp& prohlizec = Prohlizec(vypis);
    Soubor(QStringLiteral("Archiv"), "není složka");
    const QString soubor = Soubor(QStringLiteral("vypis.gpc"), SouborGpc());
    Importuj(prohlizec, soubor);
    const QStringList zpravy = Zpravy();
    ASSERT_GE(zpravy.size(), 2);
    EXPECT_EQ(zpravy.at(zpravy.size() - 2),
              QStringLiteral("Nepodařilo se vytvořit podsložku\r\n%1\r\n\r\nImportovaný soubor nebude přesunut.")
                  .arg(QDir(slozka.path()).filePath(QStringLiteral("Archiv"))));
    EXPECT_EQ(zpravy.last(), TKImportBanVyp::ZpravaSouhrnu({3, 0, 3}, false));
    EXPECT_TRUE(QFile::exists(soubor));
}

// The procedure's name comes from the account's settings: only a name of
// the list is called, quoted, with the statement bound.
TEST_F(FmeViewDoklBanVypTest, OnlyAListedProcedureIsCalled)
{
    EXPECT_EQ(TKImportBanVyp::SqlVolani(QStringLiteral("Import_BV_GPC")), QStringLiteral("Call `Import_BV_GPC`(:<IdBanvy)"));
    EXPECT_EQ(TKImportBanVyp::OverenaProcedura(Session(), QStringLiteral("import_bv_gpc")), QStringLiteral("Import_BV_GPC"));
    const QString vypis = Vypis();
    for (const char* jmeno : {"Import_BV_GPC(1); DROP TABLE TBANOX; --", "Delete_Objct", ""}) {
        SCOPED_TRACE(jmeno);
        EXPECT_EQ(TKImportBanVyp::OverenaProcedura(Session(), QLatin1String(jmeno)), QString());
        EXPECT_ANY_THROW(TKImportBanVyp::Spust(Session(), QLatin1String(jmeno), vypis));
    }
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1", {vypis.toLongLong()}), QStringLiteral("1"));
    // An unlisted name stored with the account is no choice: the user
    // chooses again, and cancelling imports nothing.
    Pg(QStringLiteral("UPDATE TSLDKL SET IMP_PROC_NAME_SLDKL = 'Delete_Objct' WHERE ID_SLDKL = %1").arg(ucet));
    TFmViewDoklBanVyp& prohlizec = Prohlizec(vypis);
    Importuj(prohlizec, Soubor(QStringLiteral("vypis.gpc"), SouborGpc()));
    EXPECT_EQ(dialog->VolbySeznamu.size(), 1);
    EXPECT_EQ(Polozky(vypis), QString());
    EXPECT_EQ(TKImportBanVyp::FiltrDialogu(QStringLiteral("Výpis GPC (*.gpc)|*.gpc;*.GPC|Všechny soubory (*.*)|*.*")),
              (QStringList{QStringLiteral("Výpis GPC (*.gpc *.GPC)"), QStringLiteral("Všechny soubory (*)")}));
}

// A new statement starts with the only bank account; after its first save
// the user chooses the next step: the import (its file dialog here
// cancelled) or the content by hand.
class FmeViewDoklBanVypNovyTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujDoklady();
    }
    void TearDown() override
    {
        ZavriProhlizece();
        NovyObjektTest::TearDown();
    }
};

TEST_F(FmeViewDoklBanVypNovyTest, TheFirstSaveOffersTheImport)
{
    auto* prohlizec = qobject_cast<TFmViewDoklBanVyp*>(OtevriNovy(QStringLiteral("OBDOPEBV")));
    ASSERT_TRUE(prohlizec);
    ASSERT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'|').toStdString();
    bool dialogSouboru = false;
    prohlizec->OnZvolSoubor = [&](const QStringList& filtry, const QString&) {
        dialogSouboru = !filtry.isEmpty();
        return QString();
    };
    QStringList volby;
    runner->OnZobrazeno = [&](QDialog& okno) { volby << okno.windowTitle(); };
    runner->PridejOdpoved({mrOk, 1});
    // The account has no procedure yet: the first of the list is chosen and kept.
    dialog->Volby.push_back(0);
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Výpis z banky"));
    runner->OnZobrazeno = nullptr;
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'|').toStdString();
    // The demo firm's only bank account was preset.
    EXPECT_EQ(Hodnota("SELECT OTEC_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
              Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDKBU'"));
    EXPECT_EQ(volby, QStringList{QStringLiteral("Volba postupu")});
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_TRUE(dialogSouboru);
    EXPECT_EQ(Hodnota("SELECT IMP_PROC_NAME_SLDKL FROM TSLDKL WHERE ID_SLDKL = (SELECT OTEC_OBJCT FROM TOBJCT WHERE "
                      "ID_OBJCT = $1)",
                      {id.toLongLong()}),
              QStringLiteral("Import_BV_GPC"));
}

} // namespace

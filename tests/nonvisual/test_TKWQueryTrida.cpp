#include "nonvisual/datasets/TKWQueryTrida.h"

#include "common/QtPrint.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/support/KWQueryTridaFixture.h"
#include "platform/TStringList.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The master branch with organisations (three levels: TOBJCT, TSUBJC,
// TORGAN) numbered from their series "ORG" when first saved, and the
// superuser logged in through the unattended start-up, so the class query
// has its global settings, dictionary and class registry.
class TKWQueryTridaTest : public KWQueryTridaFixture {
protected:
    void PripravVetev() override
    {
        Pg("UPDATE TSMTRI SET POVINNE_CISLO_SMTRI = 'Z' WHERE KOD_TRIDY_SMTRI = 'OBSUOR'");
        // Two definitions that the server confirms, one routine it does not.
        Pg("CREATE FUNCTION Imp_OBSUOR_CSV_FIRMY(FileName text, FileExt text, KodTridy text, Matricni text, "
           "KodDef text, ObsahSouboru bytea) RETURNS text LANGUAGE sql AS "
           "$$ SELECT CREATE_OBJCT('OBSUOR', convert_from(ObsahSouboru, 'UTF8'))::text $$");
        Pg("CREATE FUNCTION Imp_OBSUOR_CSV_CIZI(FileName text, FileExt text, KodTridy text, Matricni text, "
           "KodDef text, ObsahSouboru bytea) RETURNS text LANGUAGE sql AS "
           "$$ SELECT CREATE_OBJCT('OBSUOR', 'nepovolená')::text $$");
        Pg("INSERT INTO TDFIMP (ID_DFIMP, DRUH_DFIMP, KOD_TRIDY_DFIMP, MATRICNI_DFIMP, KOD_DFIMP) "
           "VALUES (1, 'S', 'OBSUOR', 'CSV', 'FIRMY')");
        // Activities name their actor; the actor field keeps a relation of
        // its own type with the contact, which carries the postal address.
        Pg("INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES) "
           "VALUES (900, 'ADRA', 'Adresát', 'OB', 'OBSU')");
        Pg("UPDATE TSMFLD SET ID_ROLES_SMFLD = 900 WHERE ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM "
           "WHERE NAZEV_TECH_SMKOM = 'ID_ACTOR_OBJCT')");
        Pg("UPDATE TSMTRI SET FIELD_ACTOR_SMTRI = 'ID_ACTOR_OBJCT' WHERE KOD_TRIDY_SMTRI LIKE 'OBPC%'");
        // The registration number keeps its value history.
        Pg("UPDATE TSMFLD SET LOGOVAT_SMFLD = true WHERE ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM "
           "WHERE NAZEV_TECH_SMKOM = 'ICO_ORGAN')");
        // A new person starts a process, and the class names no scenario.
        Pg("UPDATE TSMTRI SET INIT_PROCS_SMTRI = true, ID_DFLT_SCENA_SMTRI = NULL WHERE KOD_TRIDY_SMTRI = 'OBSUOS'");
    }
    // The dialog below the windows, which answers nothing.
    TKBaseDialog* NovyDialog() override { return nullptr; }

    // A new organisation saved through the class query; its ID.
    QString NovaOrganizace(const QString& nazev)
    {
        auto query = Dotaz(QStringLiteral("OBSUOR"));
        query->SetIdObjektu(QStringLiteral("0"));
        query->Open();
        query->Insert();
        query->FldNazevObjct->SetAsString(nazev);
        query->PostWithoutAsking();
        return query->GetIdObjektu();
    }
};

// Whether a new object starts a process, and with which scenario, the
// class read with the dictionary: a class that must start one and names no
// scenario refuses the save.
TEST_F(TKWQueryTridaTest, AClassThatMustStartAProcessWithoutAScenarioRefusesTheSave)
{
    auto query = Dotaz(QStringLiteral("OBSUOS"));
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    query->Insert();
    query->FldNazevObjct->SetAsString(QStringLiteral("Osoba bez scénáře"));
    try {
        query->PostWithoutAsking();
        ADD_FAILURE() << "saved";
    } catch (const ExceptLumravia& e) {
        EXPECT_TRUE(e.MsgStd().endsWith(QStringLiteral("Tato třída musí startovat proces, ale není default scénář")))
            << e.MsgStd().toStdString();
    }
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE NAZEV_OBJCT = 'Osoba bez scénáře'"), QStringLiteral("0"));
}

TEST_F(TKWQueryTridaTest, NewObjectHasOneIdAtEveryLevelAndItsSeriesNumber)
{
    auto query = Dotaz(QStringLiteral("OBSUOR"));
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    query->Insert();
    const QString id = query->FldIdObjct->AsString();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(query->FieldByName(QStringLiteral("ID_SUBJC"))->AsString(), id);
    EXPECT_EQ(query->FieldByName(QStringLiteral("ID_ORGAN"))->AsString(), id);
    EXPECT_EQ(query->FldCisRadaObjct->AsString(), QStringLiteral("ORG"));
    EXPECT_TRUE(query->FldCisloObjct->IsNull());
    query->FldNazevObjct->SetAsString(QStringLiteral("Třívrstvá s.r.o."));
    query->PostWithoutAsking();

    EXPECT_EQ(query->GetIdObjektu(), id);
    EXPECT_EQ(Hodnota("SELECT concat_ws(',', o.TRIDA_OBJCT, s.ID_SUBJC, r.ID_ORGAN) FROM TOBJCT o "
                      "JOIN TSUBJC s ON s.ID_SUBJC = o.ID_OBJCT JOIN TORGAN r ON r.ID_ORGAN = o.ID_OBJCT "
                      "WHERE o.ID_OBJCT = $1",
                      {id}),
              QStringLiteral("OBSUOR,") + id + u',' + id);
    // The series gave exactly one number, and the object holds it.
    EXPECT_EQ(Hodnota("SELECT sum(POSLEDNI_CRADY) FROM TCRADY WHERE KOD_CRADY = 'ORG'"), QStringLiteral("1"));
    const QString cislo = Hodnota("SELECT 'ORG-' || u.KOD_UCOBD || '-' || lpad('1', u.LN_NUM_CRADY_UCOBD, '0') "
                                  "FROM TCRADY r JOIN TUCOBD u ON u.IDI_UCOBD = r.UCOBD_CRADY "
                                  "WHERE r.KOD_CRADY = 'ORG' AND r.POSLEDNI_CRADY = 1");
    EXPECT_EQ(query->FldCisloObjct->AsString(), cislo);
    EXPECT_EQ(Hodnota("SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id}), cislo);
    EXPECT_EQ(Hodnota("SELECT ID_OWNUSR_OBJCT = ID_AUTOR_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id}),
              QStringLiteral("t"));
}

TEST_F(TKWQueryTridaTest, NumberFromTheEventDrawsNothingFromTheSeries)
{
    auto query = Dotaz(QStringLiteral("OBSUOR"));
    query->OnGenerujCislo = [](TKWQueryTrida*, TField* pole) { pole->SetAsString(QStringLiteral("RUČNÍ-7")); };
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    query->Insert();
    query->FldNazevObjct->SetAsString(QStringLiteral("Ručně číslovaná"));
    query->PostWithoutAsking();
    EXPECT_EQ(Hodnota("SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {query->GetIdObjektu()}),
              QStringLiteral("RUČNÍ-7"));
    EXPECT_EQ(Hodnota("SELECT sum(POSLEDNI_CRADY) FROM TCRADY WHERE KOD_CRADY = 'ORG'"), QStringLiteral("0"));
}

TEST_F(TKWQueryTridaTest, CancelGivesTheIdBackOnce)
{
    QStringList vraceno;
    session->OnTraceSQL = [&vraceno](const QString& text) {
        if (text.contains(QLatin1String("UVOLNI_CIS_ID")))
            vraceno << text;
    };
    auto query = Dotaz(QStringLiteral("OBSUOR"));
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    query->Insert();
    const QString prvni = query->FldIdObjct->AsString();
    query->Cancel();
    EXPECT_EQ(vraceno.size(), 1);
    query->Cancel(); // nothing is being inserted: no ID to give back
    EXPECT_EQ(vraceno.size(), 1);
    query->Insert();
    EXPECT_NE(query->FldIdObjct->AsString(), prvni);
    query->Cancel();
    EXPECT_EQ(vraceno.size(), 2);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR' AND ID_OBJCT >= $1", {prvni}),
              QStringLiteral("0"));
}

// An ID the caller took ahead is the next new object's at every level, and
// only its: the record after it asks for its own.
TEST_F(TKWQueryTridaTest, AnIdTakenAheadIsTheNextNewObjectsOnly)
{
    const qint64 dane = Hodnota("SELECT DEJ_CIS_ID()").toLongLong();
    auto query = Dotaz(QStringLiteral("OBSUOR"));
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    query->SetIdNoveho(dane);
    query->Insert();
    ASSERT_EQ(query->FldIdObjct->AsLargeInt(), dane);
    EXPECT_EQ(query->FieldByName(QStringLiteral("ID_ORGAN"))->AsLargeInt(), dane);
    query->FldNazevObjct->SetAsString(QStringLiteral("Předem číslovaná"));
    query->PostWithoutAsking();
    EXPECT_EQ(Hodnota("SELECT concat_ws(',', o.NAZEV_OBJCT, r.ID_ORGAN) FROM TOBJCT o "
                      "JOIN TORGAN r ON r.ID_ORGAN = o.ID_OBJCT WHERE o.ID_OBJCT = $1",
                      {dane}),
              QStringLiteral("Předem číslovaná,") + QString::number(dane));
    query->Insert();
    EXPECT_GT(query->FldIdObjct->AsLargeInt(), dane);
    query->Cancel();
}

TEST_F(TKWQueryTridaTest, OpensOneObjectOfItsClass)
{
    const QString id = NovaOrganizace(QStringLiteral("Otevíraná"));
    Pg("UPDATE TOBJCT SET NAZEV_EXT_OBJCT = ' a syn' WHERE TRIDA_OBJCT = 'OBSUOR' AND NAZEV_OBJCT = 'Otevíraná'");

    auto subjekt = Dotaz(QStringLiteral("OBSU")); // a longer code of the row
    EXPECT_EQ(subjekt->GetKodTridy(), QStringLiteral("OBSU"));
    subjekt->SetIdObjektu(id);
    subjekt->Open();
    ASSERT_FALSE(subjekt->IsEmpty());
    EXPECT_EQ(subjekt->GetKodTridy(), QStringLiteral("OBSUOR"));
    EXPECT_EQ(subjekt->GetNazevObjektu(), QStringLiteral("Otevíraná a syn"));
    EXPECT_TRUE(subjekt->ExistujeObjekt());

    // An object of another class and a missing object leave the query empty.
    auto osoba = Dotaz(QStringLiteral("OBSUOS"));
    osoba->SetIdObjektu(id);
    osoba->Open();
    EXPECT_TRUE(osoba->IsEmpty());
    subjekt->SetIdObjektu(QStringLiteral("999999999"));
    EXPECT_TRUE(subjekt->IsEmpty());
    EXPECT_FALSE(subjekt->ExistujeObjekt());
}

// A query kept open and taken to the next object (OtevriObjekt: the
// prepared cursor statement and its plan by the key serve again) reads
// each object as a query opened afresh on it does: another object of the
// class, one another session changed or deleted meanwhile, one of another
// class, and back to the first.
TEST_F(TKWQueryTridaTest, AKeptQueryTakenToTheNextObjectReadsItAsAFreshOne)
{
    const QString prvni = NovaOrganizace(QStringLiteral("První"));
    const QString druha = NovaOrganizace(QStringLiteral("Druhá"));
    const QString zmenena = NovaOrganizace(QStringLiteral("Před změnou"));
    const QString zrusena = NovaOrganizace(QStringLiteral("Zrušená"));
    const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Osoba"));
    const struct {
        const char* pripad;
        QString id;
        QString predOtevrenim; // run by another session first
    } pripady[] = {
        {"another object of the class", druha, {}},
        {"changed by another session",
         zmenena,
         QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Po změně' WHERE ID_OBJCT = %1").arg(zmenena)},
        {"deleted by another session", zrusena, QStringLiteral("CALL Delete_Objct(%1)").arg(zrusena)},
        {"an object of another class", osoba, {}},
        {"the first again", prvni, {}},
    };

    auto drzeny = Otevri(QStringLiteral("OBSUOR"), prvni);
    ASSERT_FALSE(drzeny->IsEmpty());
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.pripad);
        if (!pripad.predOtevrenim.isEmpty())
            Pg(pripad.predOtevrenim);
        drzeny->OtevriObjekt(pripad.id);
        auto cerstvy = Otevri(QStringLiteral("OBSUOR"), pripad.id);
        ASSERT_EQ(drzeny->IsEmpty(), cerstvy->IsEmpty());
        EXPECT_EQ(drzeny->GetIdObjektu(), cerstvy->GetIdObjektu());
        if (cerstvy->IsEmpty())
            continue;
        EXPECT_EQ(drzeny->GetIdObjektu(), pripad.id);
        EXPECT_EQ(drzeny->GetNazevObjektu(), cerstvy->GetNazevObjektu());
        EXPECT_EQ(drzeny->GetKodTridy(), cerstvy->GetKodTridy());
    }
    EXPECT_EQ(drzeny->GetNazevObjektu(), QStringLiteral("První"));
}

TEST_F(TKWQueryTridaTest, DeleteRemovesEveryLevel)
{
    const QString id = NovaOrganizace(QStringLiteral("Mazaná"));
    auto query = Dotaz(QStringLiteral("OBSUOR"));
    query->SetIdObjektu(id);
    query->Open();
    ASSERT_FALSE(query->IsEmpty());
    query->Delete();
    EXPECT_TRUE(query->IsEmpty());
    EXPECT_EQ(Hodnota("SELECT (SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1) + "
                      "(SELECT count(*) FROM TSUBJC WHERE ID_SUBJC = $1) + (SELECT count(*) FROM TORGAN WHERE ID_ORGAN = $1)",
                      {id}),
              QStringLiteral("0"));
}

TEST_F(TKWQueryTridaTest, PdfExportFileStaysInTheExportFolder)
{
    const QString id = NovaOrganizace(QStringLiteral("Tištěná"));
    Pg("INSERT INTO TDEFPR (ID_DEFPR, EXP_TYPE_DEFPR) VALUES (77, 'P')");
    const QString slozka = TKGlobInfo::DejCestuExportu(DejDatovouSlozku());
    ASSERT_FALSE(slozka.isEmpty());
    for (const char* cislo : {"../../pryc", "/tmp/pryc", "..", "FV/2026/1"}) {
        test::Sql(admin, "UPDATE TOBJCT SET CISLO_OBJCT = $1 WHERE ID_OBJCT = $2", {QString::fromLatin1(cislo), id});
        QString soubor;
        session->OnExportToPdf = [&soubor](const QString&, const QString&, const QString& jmeno) {
            soubor = jmeno;
            QFile file(jmeno);
            return file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4") > 0;
        };
        auto query = Dotaz(QStringLiteral("OBSUOR"));
        query->SetIdObjektu(id);
        query->Open();
        QBuffer proud;
        proud.open(QIODevice::ReadWrite);
        query->ExportToStream(QStringLiteral("77"), &proud);
        EXPECT_EQ(QFileInfo(soubor).absolutePath(), QDir(slozka).absolutePath()) << cislo;
        EXPECT_EQ(proud.data(), QByteArray("%PDF-1.4")) << cislo;
        EXPECT_FALSE(QFile::exists(soubor)) << cislo;
    }
}

TEST_F(TKWQueryTridaTest, DataExportGoesThroughTheStyleSheet)
{
    const QString id = NovaOrganizace(QStringLiteral("Exportovaná"));
    Pg("INSERT INTO TDEFPR (ID_DEFPR, EXP_TYPE_DEFPR, CONV_CHARSET_DEFPR, XSLT_DEFPR) VALUES (78, 'E', 'XX', "
       "'<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
       "<xsl:output method=\"text\"/><xsl:template match=\"/\">Název: <xsl:value-of select=\"OBJEKT/NAZEV\"/>"
       "</xsl:template></xsl:stylesheet>')");
    auto query = Dotaz(QStringLiteral("OBSUOR"));
    query->SetIdObjektu(id);
    query->Open();
    QBuffer proud;
    proud.open(QIODevice::ReadWrite);
    query->ExportToStream(QStringLiteral("78"), &proud);
    EXPECT_EQ(QString::fromUtf8(proud.data()), QStringLiteral("Název: Exportovaná")) << okno.Vyjimky.join(u'|').toStdString();
}

TEST_F(TKWQueryTridaTest, ImportCallsOnlyAConfirmedImportRoutine)
{
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("firmy.csv"));
    for (const char* definice : {"OBSUOR;CSV;CIZI", "OBSUOR;CSV;FIRMY"}) {
        QFile file(soubor);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Importovaná");
        file.close();
        auto query = Dotaz(QStringLiteral("OBSUOR"));
        QString novy;
        query->ImportPodleDefinice(QString::fromLatin1(definice), soubor, novy, QString());
        if (QString::fromLatin1(definice).endsWith(QLatin1String("CIZI"))) {
            // A routine of the right name without its definition is refused unrun.
            EXPECT_TRUE(novy.isEmpty());
            EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE NAZEV_OBJCT = 'nepovolená'"), QStringLiteral("0"));
            EXPECT_TRUE(QFile::exists(soubor));
        } else {
            ASSERT_FALSE(novy.isEmpty());
            EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {novy}),
                      QStringLiteral("Importovaná"));
            EXPECT_FALSE(QFile::exists(soubor));
            EXPECT_TRUE(QFile::exists(slozka.filePath(QStringLiteral("Archiv/firmy.csv"))));
        }
    }
    // A definition without its code stops at once.
    auto query = Dotaz(QStringLiteral("OBSUOR"));
    QString novy;
    query->ImportPodleDefinice(QStringLiteral("OBSUOR;CSV"), soubor, novy, QString());
    EXPECT_TRUE(novy.isEmpty());
}

TEST_F(TKWQueryTridaTest, NewObjectTakesTheCounterObjectsAddressAndLanguage)
{
    const QString firma = NovaOrganizace(QStringLiteral("Adresátka"));
    ASSERT_FALSE(test::Sql(admin, "UPDATE TOBJCT SET LANG_LANGS_OBJCT = 'DEU' WHERE ID_OBJCT = $1", {firma}));
    struct Case {
        const char* Pripad;
        int ZvolenaAdresa; // 0: the counter-object has no relation to its actor
        int Adresa;
    };
    const Case cases[] = {{"zvolená druhá adresa", 2, 2}, {"bez vazby", 0, 1}};
    for (const Case& c : cases) {
        const QString zakazka = Hodnota("SELECT CREATE_OBJCT('OBPCZA', $1)", {QString::fromUtf8(c.Pripad)});
        ASSERT_FALSE(test::Sql(admin, "UPDATE TOBJCT SET ID_ACTOR_OBJCT = $1 WHERE ID_OBJCT = $2", {firma, zakazka}));
        if (c.ZvolenaAdresa) {
            const QString vazba = Hodnota("CALL Create_Vazba($1, $2, 900, NULL)", {zakazka, firma});
            ASSERT_FALSE(test::Sql(admin, "INSERT INTO TVVADR VALUES ($1, $2)", {vazba, c.ZvolenaAdresa}));
        }
        TKDatObjekt proti;
        ASSERT_TRUE(proti.Stabilizuj(zakazka)) << c.Pripad;

        auto query = Dotaz(QStringLiteral("OBPCTS"));
        query->SetIdObjektu(QStringLiteral("0"));
        query->Open();
        query->Insert();
        query->FieldByName(QStringLiteral("ID_ACTOR_OBJCT"))->SetAsString(firma);
        query->InitPodleProtiObjektu(&proti, nullptr);
        EXPECT_EQ(query->IdiPostAdrActor, c.Adresa) << c.Pripad << okno.Vyjimky.join(u'|').toStdString();
        EXPECT_EQ(query->IdiPostAdrStrany, 0) << c.Pripad;
        EXPECT_FALSE(query->RuznaPostAdr) << c.Pripad;
        EXPECT_EQ(query->GetJazykObjektu(), QStringLiteral("DEU")) << c.Pripad;

        // The viewer relates the new meeting to its actor within the post;
        // the address chosen from the counter-object goes to that relation.
        const QString id = query->FldIdObjct->AsString();
        query->FSqlCommDoPostDep = QStringLiteral("CALL Create_Vazba(%1, %2, 900)").arg(id, firma);
        query->FldNazevObjct->SetAsString(QStringLiteral("Schůzka"));
        query->PostWithoutAsking();
        EXPECT_EQ(Hodnota("SELECT a.IDI_POST_VVADR FROM TVVADR a JOIN TVAZBY v ON v.ID_VAZBY = a.ID_VAZBY_VVADR "
                          "WHERE v.ID_A_VAZBY = $1",
                          {id}),
                  QString::number(c.Adresa))
            << c.Pripad << okno.Vyjimky.join(u'|').toStdString();
        EXPECT_EQ(Hodnota("SELECT LANG_LANGS_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id}), QStringLiteral("DEU"));
    }
    // Without a counter-object nothing is chosen.
    auto query = Dotaz(QStringLiteral("OBPCTS"));
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    query->Insert();
    query->IdiPostAdrActor = 5;
    query->InitPodleProtiObjektu(nullptr, nullptr);
    EXPECT_EQ(query->IdiPostAdrActor, 0);
    query->Cancel();
}

// A post the caller starts posts; leaving an edit asks (the dialog below
// the windows answers nothing, which discards).
TEST_F(TKWQueryTridaTest, PlainPostSavesAndLeavingAnEditAsks)
{
    auto query = Dotaz(QStringLiteral("OBSUOR"));
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    query->Insert();
    query->FldNazevObjct->SetAsString(QStringLiteral("Uložená bez ptaní"));
    query->Post();
    const QString id = query->GetIdObjektu();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id}), QStringLiteral("Uložená bez ptaní"));

    query->Edit();
    query->FldNazevObjct->SetAsString(QStringLiteral("Zahozená"));
    query->UlozNeboZrus();
    EXPECT_EQ(query->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id}), QStringLiteral("Uložená bez ptaní"));
}

// A post opens the value history of the historised fields it changed
// (the registration number here), with its event, when the object keeps
// one: an object of its own user made today keeps it only once it has a
// value event. The history row names the object, the new event, the field
// and both values as they are. A change of a field not historised asks and
// writes nothing.
TEST_F(TKWQueryTridaTest, APostLogsTheValueChangeOfAHistorisedFieldOnly)
{
    struct {
        const char* Pole;
        bool SUdalosti;
        const char* Stara;
        int NovychUdalosti;
        const char* Historie; // field|old|new of the object's value rows
    } const pripady[] = {
        {"ICO_ORGAN", false, "", 0, ""},
        {"ICO_ORGAN", true, "", 1, "ICO_ORGAN||12\"4567_2"},
        {"ICO_ORGAN", true, "87'65\"21", 1, "ICO_ORGAN|87'65\"21|12\"4567_3"},
        {"DOMENA_SUBJC", true, "", 0, ""},
    };
    int poradi = 0;
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Pole) + (p.SUdalosti ? " with a value event, old " : " without, old ") + p.Stara);
        const QString id = NovaOrganizace(QStringLiteral("Historie %1").arg(++poradi));
        if (*p.Stara)
            Pg(QStringLiteral("UPDATE TORGAN SET ICO_ORGAN = '%1' WHERE ID_ORGAN = %2")
                   .arg(QString::fromUtf8(p.Stara).replace(u'\'', QStringLiteral("''")), id));
        if (p.SUdalosti)
            Pg(QStringLiteral("SELECT OBJCT_LOG_EVENT(%1, 'V', 'VAL', 'R')").arg(id));
        const auto udalosti = [&] {
            return Hodnota("SELECT count(*) FROM TOBJES WHERE ID_OBJCT_OBJES = $1 AND TYPE_OBJES = 'V'", {id}).toInt();
        };
        const int predtim = udalosti();
        auto query = Dotaz(QStringLiteral("OBSUOR"));
        query->SetIdObjektu(id);
        query->Open();
        query->Edit();
        query->FieldByName(QLatin1String(p.Pole))->SetAsString(QStringLiteral("12\"4567_%1").arg(poradi));
        query->PostWithoutAsking();
        EXPECT_EQ(udalosti() - predtim, p.NovychUdalosti) << okno.Vyjimky.join(u'|').toStdString();
        EXPECT_EQ(Hodnota("SELECT coalesce(string_agg(concat_ws('|', FIELD_OBJVL, coalesce(OLD_OBJVL, ''), coalesce(NEW_OBJVL, '')), ';'), '') "
                          "FROM TOBJVL WHERE ID_OBJCT_OBJVL = $1",
                          {id}),
                  QString::fromUtf8(p.Historie));
        if (p.NovychUdalosti) {
            EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJVL WHERE ID_OBJCT_OBJVL = $1 AND ID_OBJES_OBJVL = "
                              "(SELECT max(ID_OBJES) FROM TOBJES WHERE ID_OBJCT_OBJES = $1 AND TYPE_OBJES = 'V')",
                              {id}),
                      QStringLiteral("1"));
        }
        EXPECT_TRUE(okno.Vyjimky.isEmpty()) << okno.Vyjimky.join(u'|').toStdString();
    }
}

// The value history is part of the save: a history row the server refuses
// fails the post, which keeps neither the new value nor its event.
TEST_F(TKWQueryTridaTest, APostWhoseValueHistoryFailsRollsBack)
{
    const QString id = NovaOrganizace(QStringLiteral("Historie odmítnutá"));
    Pg(QStringLiteral("UPDATE TORGAN SET ICO_ORGAN = '11111111' WHERE ID_ORGAN = %1").arg(id));
    Pg(QStringLiteral("SELECT OBJCT_LOG_EVENT(%1, 'V', 'VAL', 'R')").arg(id));
    Pg("CREATE FUNCTION test_odmitni_objvl() RETURNS trigger LANGUAGE plpgsql AS "
       "$$ BEGIN RAISE EXCEPTION 'historie odmítnuta'; END $$");
    Pg("CREATE TRIGGER test_odmitni_objvl BEFORE INSERT ON TOBJVL FOR EACH ROW EXECUTE FUNCTION test_odmitni_objvl()");
    const auto udalosti = [&] {
        return Hodnota("SELECT count(*) FROM TOBJES WHERE ID_OBJCT_OBJES = $1 AND TYPE_OBJES = 'V'", {id}).toInt();
    };
    const int predtim = udalosti();
    auto query = Otevri(QStringLiteral("OBSUOR"), id);
    query->Edit();
    query->FieldByName(QLatin1String("ICO_ORGAN"))->SetAsString(QStringLiteral("22222222"));
    EXPECT_ANY_THROW(query->PostWithoutAsking());
    Pg("DROP TRIGGER test_odmitni_objvl ON TOBJVL");
    Pg("DROP FUNCTION test_odmitni_objvl()");
    EXPECT_EQ(Hodnota("SELECT ICO_ORGAN FROM TORGAN WHERE ID_ORGAN = $1", {id}), QStringLiteral("11111111"));
    EXPECT_EQ(udalosti(), predtim);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJVL WHERE ID_OBJCT_OBJVL = $1", {id}), QStringLiteral("0"));
    query->Cancel();
}

// The record size counts the fixed columns too, and leaves out a mail's
// data kept outside the record, whatever case the server names it in.
TEST_F(TKWQueryTridaTest, RecordSizeCountsFixedColumnsAndSkipsMailDataKeptOutside)
{
    const QString firma = NovaOrganizace(QStringLiteral("Bez dlouhých polí"));
    EXPECT_GT(Otevri(QStringLiteral("OBSUOR"), firma)->DejVelikostZaznamu(), 0);

    const QString mail = NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Velká data"));
    Pg(QStringLiteral("UPDATE TEMAIL SET DATA_EMAIL = repeat('x', 50000) WHERE ID_EMAIL = %1").arg(mail));
    const int sData = Otevri(QStringLiteral("OBKOEM"), mail)->DejVelikostZaznamu();
    EXPECT_GT(sData, 50);
    Pg(QStringLiteral("UPDATE TEMAIL SET FLAGS_EMAIL = x'400000'::int WHERE ID_EMAIL = %1").arg(mail));
    const int bezDat = Otevri(QStringLiteral("OBKOEM"), mail)->DejVelikostZaznamu();
    EXPECT_GT(bezDat, 0);
    EXPECT_LT(bezDat, 50);
}

// A post of an object whose qualifiers nobody asked for reads none of
// them (to write back what the server has).
TEST_F(TKWQueryTridaTest, APostReadsNoQualifiersNobodyAskedFor)
{
    const QString id = NovaOrganizace(QStringLiteral("Nedotčená"));
    Pg(QStringLiteral("INSERT INTO TCLOBY (ID_OBJCT_CLOBY, KOD_CLOBY, TXT_CLOBY) VALUES (%1, 'KVAL', 'BARVA=zelená')")
           .arg(id));
    auto query = Dotaz(QStringLiteral("OBSUOR"));
    query->SetIdObjektu(id);
    query->Open();
    const QByteArray sent = test::Traced(session->Handle(), [&] {
        query->Edit();
        query->FldNazevObjct->SetAsString(QStringLiteral("Stále nedotčená"));
        query->Post();
    });
    EXPECT_FALSE(sent.toLower().contains("tcloby"));
    EXPECT_EQ(Hodnota("SELECT TXT_CLOBY FROM TCLOBY WHERE ID_OBJCT_CLOBY = $1", {id}), QStringLiteral("BARVA=zelená"));
}

// The qualifiers are the current object's, read when used: an object
// without any saves none (not those of the object read before it), and a
// qualifier added goes to the server with the object's post.
TEST_F(TKWQueryTridaTest, QualifiersAreTheCurrentObjectsAndGoWithItsPost)
{
    const QString s = NovaOrganizace(QStringLiteral("S kvalifikátory"));
    const QString bez = NovaOrganizace(QStringLiteral("Bez kvalifikátorů"));
    Pg(QStringLiteral("INSERT INTO TCLOBY (ID_OBJCT_CLOBY, KOD_CLOBY, TXT_CLOBY) VALUES (%1, 'KVAL', 'BARVA=modrá')")
           .arg(s));
    const auto kvalifikatory = [&](const QString& id) {
        return Hodnota("SELECT coalesce(string_agg(TXT_CLOBY, '|'), '') FROM TCLOBY WHERE ID_OBJCT_CLOBY = $1", {id});
    };
    auto query = Dotaz(QStringLiteral("OBSUOR"));
    query->SetIdObjektu(s);
    query->Open();
    EXPECT_EQ(query->DejSeznamKval()->Values(QStringLiteral("BARVA")), QStringLiteral("modrá"));

    query->SetIdObjektu(bez);
    query->Edit();
    query->FldNazevObjct->SetAsString(QStringLiteral("Stále bez kvalifikátorů"));
    query->Post();
    EXPECT_EQ(kvalifikatory(bez), QString());
    EXPECT_EQ(query->DejSeznamKval()->Count(), 0);

    query->SetIdObjektu(s);
    query->NastavKval(QStringLiteral("velikost"), QStringLiteral("XL"));
    query->Edit();
    query->FldNazevObjct->SetAsString(QStringLiteral("S kvalifikátory a velikostí"));
    query->Post();
    const QString ulozene = kvalifikatory(s);
    EXPECT_TRUE(ulozene.contains(QStringLiteral("BARVA=modrá")) && ulozene.contains(QStringLiteral("VELIKOST=XL")))
        << ulozene.toStdString();
}

// An object made from a template, and one made from an object made from it,
// both remember the template they come from.
TEST_F(TKWQueryTridaTest, ObjectsMadeFromATemplateRecordIt)
{
    const QString sablona = NovaOrganizace(QStringLiteral("Vzor firmy"));
    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1").arg(sablona));
    Pg(QStringLiteral("INSERT INTO TSABLO (ID_SABLO, NAZEV_SABLO) VALUES (%1, 'Vzor firmy')").arg(sablona));
    QString zdroj = sablona;
    for (const char* nazev : {"Podle vzoru", "Podle kopie"}) {
        auto query = Dotaz(QStringLiteral("OBSUOR"));
        query->SetIdObjektu(QStringLiteral("0"));
        query->Open();
        query->IdSablony = zdroj;
        query->Insert();
        query->FldNazevObjct->SetAsString(QString::fromUtf8(nazev));
        query->PostWithoutAsking();
        zdroj = query->GetIdObjektu();
        EXPECT_EQ(Hodnota("SELECT ID_SABLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {zdroj}), sablona) << nazev;
    }
}

// A new object's rows, its check and its rights are written by one block:
// an ordinary user still makes objects only where he may insert them, with
// the server's refusal, and nothing of a refused object stays; one he may
// make gets every level row, him as its owner and the class's rights.
TEST_F(TKWQueryTridaTest, AnOrdinaryUsersNewObjectIsCheckedByTheServerInOneCall)
{
    const QString cizi = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Cizí složka"));
    const QString sdilena = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Sdílená složka"));
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(cizi));
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'RW' WHERE ID_OBJCT = %1").arg(sdilena));
    qint64 idUziv = 0;
    auto bezny = PrihlasNovehoUzivatele(QStringLiteral("tvurce"), &idUziv);
    const auto uloz = [&](const QString& slozka, const QString& nazev) {
        auto query = Dotaz(QStringLiteral("OBSUOR"), bezny->Session.get());
        query->SetIdObjektu(QStringLiteral("0"));
        query->Open();
        query->Insert();
        query->FldNazevObjct->SetAsString(nazev);
        query->FldOtecObjct->SetAsString(slozka);
        query->PostWithoutAsking();
        return query->GetIdObjektu();
    };
    try {
        uloz(cizi, QStringLiteral("Nepovolená s.r.o."));
        ADD_FAILURE() << "saved into a folder without the insert right";
    } catch (const std::exception& e) {
        // The row security of the object table refuses it, as it refused
        // the object's own INSERT.
        const QString zprava = QString::fromUtf8(e.what());
        EXPECT_TRUE(zprava.contains(QStringLiteral("Nemáte potřebné právo"))) << zprava.toStdString();
        EXPECT_TRUE(zprava.contains(QStringLiteral("row-level security policy for table \"tobjct\"")))
            << zprava.toStdString();
    }
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE NAZEV_OBJCT = 'Nepovolená s.r.o.'"), QStringLiteral("0"));

    const QString id = uloz(sdilena, QStringLiteral("Povolená s.r.o."));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(Hodnota("SELECT concat_ws(',', o.OTEC_OBJCT, o.ID_OWNUSR_OBJCT, o.ID_AUTOR_OBJCT, "
                      "o.PRAVA_GRP_OBJCT = t.PRAVA_GRP_SMTRI AND o.PRAVA_OTH_OBJCT = t.PRAVA_OTH_SMTRI, "
                      "s.ID_SUBJC = r.ID_ORGAN) FROM TOBJCT o JOIN TSMTRI t ON t.KOD_TRIDY_SMTRI = o.TRIDA_OBJCT "
                      "JOIN TSUBJC s ON s.ID_SUBJC = o.ID_OBJCT JOIN TORGAN r ON r.ID_ORGAN = o.ID_OBJCT "
                      "WHERE o.ID_OBJCT = $1",
                      {id}),
              QStringList({sdilena, QString::number(idUziv), QString::number(idUziv), QStringLiteral("t"),
                           QStringLiteral("t")})
                  .join(u','));
}

} // namespace

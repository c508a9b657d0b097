/*
 * Runs the document dataset and its helpers against a live database and checks the outcome twice:
 * through the object's own getters and by SQL on the stored rows. The first two tests call plain
 * functions and need no session; the others build on a fixture that supplies the session, object
 * creation and a window collecting reported errors in okno.Vyjimky. Imports are followed from a
 * path or an open stream to the stored row, and a refusal must leave the dataset in browse state.
 * The remaining tests cover icons, HTML designs, subfolders, format lookup and the actor row that
 * belongs to a document.
 */
#include "nonvisual/datasets/TKWQueryTridaDokum.h"

#include "common/QtPrint.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/datasets/TKWQuerySlozkaDokum.h"
#include "nonvisual/model/TDocCacheBase.h"
#include "nonvisual/support/KWQueryTridaFixture.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Class code the tests use to create and open plain documents. It is not the only accepted one:
// SetKodTridy takes OBDMSMBZ too, but refuses OBSUOR.
const QString Dokument = QStringLiteral("OBDMBE");

TEST(TKWQueryTridaDokum, ExtensionIsKeptUpperCaseWithoutTheDotAtMostFiveLetters)
{
    // The edge cases: docxml is cut to DOCXM, only the last dot counts (archiv.tar.gz gives GZ),
    // and a dot in a folder name is no extension (/data/verze.2/soubor gives an empty text). A
    // leading dot does count, so .profil gives PROFI.
    const std::pair<const char*, const char*> cases[] = {
        {"foto.JPEG", "JPEG"},      {"zprava.docxml", "DOCXM"},       {"index.htm", "HTM"},
        {"archiv.tar.gz", "GZ"},    {"Příliš žluťoučký kůň.pdf", "PDF"}, {"bez_pripony", ""},
        {"/data/verze.2/soubor", ""}, {"C:\\Dokumenty\\Smlouva.odt", "ODT"}, {".profil", "PROFI"},
    };
    for (const auto& [soubor, pripona] : cases)
        EXPECT_EQ(PriponaDokumentu(QString::fromUtf8(soubor)), QLatin1String(pripona)) << soubor;
}

TEST(TKWQueryTridaDokum, SizeTextByMagnitude)
{
    // A unit changes only above its limit: 1024 is still in bytes and 1025 is the first in kB;
    // 1048576 is still 1 024,0 kB and one byte more turns to MB. kB has one decimal (1536 / 1024 =
    // 1,5) and MB two. MB is the largest unit shown here, so 5368709120 / 1048576 stays 5 120,00
    // MB.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 bajtů"},
        {1024, "1024 bajtů"},
        {1025, "1,0 kB (1 025 bajtů)"},
        {1536, "1,5 kB (1 536 bajtů)"},
        {1048576, "1 024,0 kB (1 048 576 bajtů)"},
        {1048577, "1,00 MB (1 048 577 bajtů)"},
        {5368709120, "5 120,00 MB (5 368 709 120 bajtů)"},
    };
    for (const auto& [bajtu, text] : cases)
        EXPECT_EQ(VelikostDokumentuText(bajtu), QString::fromUtf8(text)) << bajtu;
}

// A cache that knows the icon of PDF files only.
class TKWQueryTridaDokumCache : public TDocCacheBase {
public:
    // The result is an index relative to the first document icon, not a final icon number; -1
    // means the extension is unknown.
    int DejIndexPripony(const QString& pripona) override { return pripona == QLatin1String("PDF") ? 4 : -1; }
};

using TKWQueryTridaDokumTest = KWQueryTridaFixture;

TEST_F(TKWQueryTridaDokumTest, DocumentIconIsItsFileTypesWhenTheCacheKnowsIt)
{
    const QString pdf = NovyObjekt(Dokument, QStringLiteral("Ceník"));
    const QString txt = NovyObjekt(Dokument, QStringLiteral("Poznámky"));
    Pg(QStringLiteral("UPDATE TDOKUM SET FILE_EXT_DOKUM = 'PDF' WHERE ID_DOKUM = %1").arg(pdf));
    Pg(QStringLiteral("UPDATE TDOKUM SET FILE_EXT_DOKUM = 'TXT' WHERE ID_DOKUM = %1").arg(txt));
    // The factory found by class code returns a raw pointer, which the unique_ptr takes over.
    std::unique_ptr<TKDatovaTrida> trida(DejTypDatoveTridy(Dokument)(session));
    ASSERT_NE(dynamic_cast<TKDatovaTridaDokum*>(trida.get()), nullptr);
    // Without a cache the number asked for is the answer.
    EXPECT_EQ(trida->DejCisloIkony(pdf, TKDatovaTridaDokum::IkonaTypuSouboru), TKDatovaTridaDokum::IkonaTypuSouboru);
    // Installed only after the check above, which needs a context without a cache. With the first
    // document icon at 300, the PDF index 4 becomes icon 304.
    context.Context().Set<TDocCacheBase>(std::make_unique<TKWQueryTridaDokumCache>()).SetPrvniIkonaDokumentu(300);
    // TXT is unknown to the cache, so the class's general object icon is used. The number 12 is
    // not the file type request and comes back unchanged, even for a PDF.
    const std::tuple<QString, int, int> cases[] = {
        {pdf, TKDatovaTridaDokum::IkonaTypuSouboru, 304},
        {txt, TKDatovaTridaDokum::IkonaTypuSouboru, trida->IkonaObjektu()},
        {pdf, 12, 12},
    };
    for (const auto& [id, ikona, ocekavana] : cases)
        EXPECT_EQ(trida->DejCisloIkony(id, ikona), ocekavana) << id.toStdString() << " " << ikona;
}

TEST_F(TKWQueryTridaDokumTest, OnlyDocumentClassesAreAccepted)
{
    auto query = Dotaz<TKWQueryTridaDokum>(Dokument);
    try {
        // The refusal must come before the code is stored: the check after the catch expects the
        // query to hold its previous class still.
        query->SetKodTridy(QStringLiteral("OBSUOR"));
        ADD_FAILURE() << "no exception";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.ExCode(), QStringLiteral("1001"));
        EXPECT_TRUE(DejTextVyjimky(e).startsWith(QStringLiteral("Objektem musí být dokument, nesprávný druh objektu.")))
            << DejTextVyjimky(e).toStdString();
    }
    EXPECT_EQ(query->GetKodTridy(), Dokument);
    EXPECT_NO_THROW(query->SetKodTridy(QStringLiteral("OBDMSMBZ")));
}

TEST_F(TKWQueryTridaDokumTest, ImportedFileBecomesADocumentInTheFolder)
{
    const QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("Příliš žluťoučký kůň.txt"));
    const QByteArray obsah = QStringLiteral("Úplně obyčejný text dokumentu.\n").toUtf8();
    {
        // The inner block closes the file, so its content is flushed to disk before the import
        // reads it.
        QFile file(soubor);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(obsah);
    }
    // The class of the folder decides the role of the link that ties the document to it: 101 for
    // OBSLDS, 102 for OBSLPS.
    const std::pair<const char*, int> cases[] = {{"OBSLDS", 101}, {"OBSLPS", 102}};
    for (const auto& [kodSlozky, role] : cases) {
        SCOPED_TRACE(kodSlozky);
        const QString idSlozky = NovyObjekt(QLatin1String(kodSlozky), QStringLiteral("Došlé dokumenty"));
        auto query = Dotaz<TKWQueryTridaDokum>(Dokument);
        // With id 0 the query opens on no existing document, so the import has to create one; its
        // new id is read from GetIdObjektu afterwards.
        query->SetIdObjektu(QStringLiteral("0"));
        query->Open();
        query->SetIdSlozky(idSlozky);
        // The second argument is the title. Left empty, the path passed in serves as the title,
        // which is why the query below expects soubor both as the object's name and as the file
        // name.
        ASSERT_TRUE(query->ImportDokum(soubor, QString())) << okno.Vyjimky.join(u'|').toStdString();
        EXPECT_EQ(query->State(), TDataSetState::dsBrowse);
        const QString id = query->GetIdObjektu();
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(Hodnota("SELECT concat_ws('|', NAZEV_OBJCT, DRUH_DOKUM, FILE_NAME_DOKUM, FILE_EXT_DOKUM, "
                          "convert_from(OBSAH_DOKUM, 'UTF8')) FROM TOBJCT JOIN TDOKUM ON ID_DOKUM = ID_OBJCT "
                          "WHERE ID_OBJCT = $1::bigint",
                          {id}),
                  QStringList({soubor, "1", soubor, "TXT", QString::fromUtf8(obsah)}).join(u'|'));
        // The link runs from the document (side A) to the folder (side B).
        EXPECT_EQ(Hodnota("SELECT ID_ROLES_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = $1::bigint AND ID_B_VAZBY = $2::bigint",
                          {id, idSlozky}),
                  QString::number(role));
        // The size is counted in bytes of the UTF-8 content, not in characters, so the accented
        // letters count twice.
        EXPECT_EQ(query->DejVelikost(), obsah.size());
        EXPECT_EQ(query->DejVelikostText(), QStringLiteral("%1 bajtů").arg(obsah.size()));
        EXPECT_EQ(query->GetContentType(), QStringLiteral("text/plain"));
    }
}

TEST_F(TKWQueryTridaDokumTest, FileThatCannotBeReadCreatesNothing)
{
    const QString pocet = Hodnota("SELECT count(*) FROM TDOKUM");
    auto query = Dotaz<TKWQueryTridaDokum>(Dokument);
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    // Emptied so that the single message expected below can only come from this import. The
    // failure is reported to the window and answered with false, not thrown.
    okno.Vyjimky.clear();
    EXPECT_FALSE(query->ImportDokum(QStringLiteral("/neexistuje/žádný.pdf"), QString()));
    EXPECT_EQ(query->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKUM"), pocet);
    ASSERT_EQ(okno.Vyjimky.size(), 1) << okno.Vyjimky.join(u'|').toStdString();
    EXPECT_TRUE(okno.Vyjimky[0].startsWith(QStringLiteral("Soubor \"/neexistuje/žádný.pdf\" nelze otevřít pro čtení.")))
        << okno.Vyjimky[0].toStdString();
}

// Only a regular file within the documents' import limit becomes a
// document: a FIFO, a device or a folder is refused at once (reading one
// waited for a writer or never ended), and so is a larger file, whole.
TEST_F(TKWQueryTridaDokumTest, OnlyARegularFileWithinTheLimitIsImported)
{
    // One kB makes the limit 1024 bytes, small enough to test both sides of it with tiny files.
    Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) "
                      "VALUES ('OBDM', 'LIMIT_IMPORT_KB', '1')"));
    const QTemporaryDir slozka;
    // Returns the path of a new file of the given size; the file is closed on return, so its full
    // size is on disk when the import looks at it. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    const auto soubor = [&](const QString& jmeno, qsizetype bajtu) {
        QFile file(slozka.filePath(jmeno));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bajtu, 'x'));
        return file.fileName();
    };
    const QString roura = slozka.filePath(QStringLiteral("roura"));
    ASSERT_EQ(mkfifo(QFile::encodeName(roura).constData(), 0600), 0);
    const QString neniSoubor =
        QStringLiteral("\" není obyčejný soubor (je to složka, roura nebo zařízení), nelze jej importovat.");
    // The second member is the end of the expected message, following the path; empty means that
    // the import succeeds. Exactly 1024 bytes pass and 1025 are refused.
    const std::pair<QString, QString> cases[] = {
        {soubor(QStringLiteral("presne.txt"), 1024), QString()},
        {soubor(QStringLiteral("vetsi.txt"), 1025),
         QStringLiteral("\" je větší, než lze importovat jako dokument: nejvýše 1024 bajtů (LIMIT_IMPORT_KB v nastavení "
                        "dokumentů).")},
        {roura, neniSoubor},
        {QStringLiteral("/dev/zero"), neniSoubor},
        {slozka.path(), neniSoubor},
    };
    for (const auto& [cesta, chyba] : cases) {
        SCOPED_TRACE(cesta.toStdString());
        // Counted anew in each pass, because the accepted file adds a document.
        const QString pocet = Hodnota("SELECT count(*) FROM TDOKUM");
        auto query = Dotaz<TKWQueryTridaDokum>(Dokument);
        query->SetIdObjektu(QStringLiteral("0"));
        query->Open();
        okno.Vyjimky.clear();
        EXPECT_EQ(query->ImportDokum(cesta, QString()), chyba.isEmpty());
        EXPECT_EQ(query->State(), TDataSetState::dsBrowse);
        if (chyba.isEmpty()) {
            EXPECT_EQ(query->DejVelikost(), 1024);
            continue;
        }
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKUM"), pocet);
        ASSERT_EQ(okno.Vyjimky.size(), 1) << okno.Vyjimky.join(u'|').toStdString();
        EXPECT_TRUE(okno.Vyjimky[0].startsWith(QStringLiteral("Soubor \"") + cesta + chyba)) << okno.Vyjimky[0].toStdString();
    }

    // A stream without an end is read up to the limit only.
    QFile nuly(QStringLiteral("/dev/zero"));
    ASSERT_TRUE(nuly.open(QIODevice::ReadOnly));
    auto query = Dotaz<TKWQueryTridaDokum>(Dokument);
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    // The overload for a stream gets an open device and a file name instead of a path, so the
    // limit has to be enforced while reading.
    EXPECT_FALSE(query->ImportDokum(&nuly, QStringLiteral("nuly.bin"), QString()));
    EXPECT_EQ(query->State(), TDataSetState::dsBrowse);
}

TEST_F(TKWQueryTridaDokumTest, ImportIntoAnEditedDocumentStoresItAndGoesOnEditing)
{
    const QString id = NovyObjekt(Dokument, QStringLiteral("Stránka"));
    auto query = Otevri<TKWQueryTridaDokum>(Dokument, id);
    query->Edit();
    QByteArray html("<html><body>Obsah</body></html>");
    // The buffer reads from html by pointer, so html must outlive it.
    QBuffer stream(&html);
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    ASSERT_TRUE(query->ImportDokum(&stream, QStringLiteral("úvod.htm"), QStringLiteral("Úvodní stránka")));
    EXPECT_EQ(query->State(), TDataSetState::dsEdit);
    // The import has already stored the document, so cancelling the edit must not take back the
    // title or the content checked below.
    query->Cancel();
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', NAZEV_OBJCT, FILE_EXT_DOKUM, length(OBSAH_DOKUM)) FROM TOBJCT "
                      "JOIN TDOKUM ON ID_DOKUM = ID_OBJCT WHERE ID_OBJCT = $1::bigint",
                      {id}),
              QStringLiteral("Úvodní stránka|HTM|%1").arg(html.size()));
}

// JeNavrzenyHtml answers 0 for a document that is not HTML, 1 for HTML without a design and 2 for
// HTML with one. A design set on a PDF has no effect: the answer is 0 and the style sheet name
// empty. Extensions are compared without regard to case, as htm and HTML show.
TEST_F(TKWQueryTridaDokumTest, HtmlDocumentWithAndWithoutAWebDesign)
{
    Pg(QStringLiteral("INSERT INTO TWDSGN (IDI_WDSGN, NAZEV_WDSGN, FILENAME_WDSGN) VALUES (7, 'Firemní', 'firma.css')"));
    struct Case {
        const char* Pripona;
        const char* Vzhled;
        int Druh;
        const char* Css;
        const char* Typ;
    } const cases[] = {{"htm", "NULL", 1, "", "text/html"},
                       {"HTML", "7", 2, "firma.css", "text/html"},
                       {"PDF", "7", 0, "", "application/pdf"},
                       {"", "NULL", 0, "", "application/octet-stream"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pripona);
        const QString id = NovyObjekt(Dokument, QStringLiteral("Stránka"));
        // Vzhled goes into the statement unquoted, so it can be either NULL or a number.
        Pg(QStringLiteral("UPDATE TDOKUM SET FILE_EXT_DOKUM = '%1', IDI_WDSGN_DOKUM = %2 WHERE ID_DOKUM = %3")
               .arg(QLatin1String(c.Pripona), QLatin1String(c.Vzhled), id));
        auto query = Otevri<TKWQueryTridaDokum>(Dokument, id);
        EXPECT_EQ(query->JeNavrzenyHtml(), c.Druh);
        EXPECT_EQ(query->GetCssCurrFileName(), QLatin1String(c.Css));
        EXPECT_EQ(query->GetContentType(), QLatin1String(c.Typ));
        // A closed query has no current document and gives an empty content type, unlike an open
        // document without an extension, which gives application/octet-stream.
        query->Close();
        EXPECT_EQ(query->JeNavrzenyHtml(), 0);
        EXPECT_EQ(query->GetContentType(), QString());
    }
}

TEST_F(TKWQueryTridaDokumTest, SubfolderIsCreatedInTheCurrentFolder)
{
    const QString koren = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Projekty"));
    auto query = Otevri<TKWQuerySlozkaDokum>(QStringLiteral("OBSLDS"), koren);
    // Starts as a value that is no id, so the test notices if the call does not write the new one.
    QString idNovy = QStringLiteral("x");
    ASSERT_TRUE(query->VytvorPodslozku(QStringLiteral("Žádosti \"2026\""), idNovy));
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', TRIDA_OBJCT, NAZEV_OBJCT, OTEC_OBJCT, ID_OWNUSR_OBJCT) FROM TOBJCT "
                      "WHERE ID_OBJCT = $1::bigint",
                      {idNovy}),
              QStringList({"OBSLDS", "Žádosti \"2026\"", koren, prihlaseni->IdUzivatele()}).join(u'|'));
}

TEST_F(TKWQueryTridaDokumTest, RefusedSubfolderAnswersFalseWithoutAnId)
{
    const QString koren = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Jen ke čtení"));
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(koren));
    // The reader has a session of its own and is not the folder's owner, so the R right for others
    // applies. The query below uses that session, so ctenar must live longer than the query.
    auto ctenar = PrihlasNovehoUzivatele(QStringLiteral("ctenar"));
    auto query = Otevri<TKWQuerySlozkaDokum>(QStringLiteral("OBSLDS"), koren, ctenar->Session.get());
    // The folder has to be visible to the reader; otherwise the refusal would come from a missing
    // current folder, the case tried at the end, and not from the rights.
    ASSERT_FALSE(query->IsEmpty());
    const QString pocet = Hodnota("SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDS'");
    QString idNovy = QStringLiteral("x");
    EXPECT_FALSE(query->VytvorPodslozku(QStringLiteral("Nepovolená"), idNovy));
    EXPECT_TRUE(idNovy.isEmpty());
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDS'"), pocet);
    EXPECT_FALSE(okno.Vyjimky.isEmpty());

    // Once closed, the query has no current folder to create in, and the call answers false again.
    query->Close();
    EXPECT_FALSE(query->VytvorPodslozku(QStringLiteral("Bez složky"), idNovy));
    EXPECT_TRUE(idNovy.isEmpty());
}

// The format of a file as the save dialog asks for it: the extension wins
// over the content type, the usual row of a format over the others; the
// texts reach the server as literals, whatever they hold.
TEST_F(TKWQueryTridaDokumTest, FileFormatByExtensionThenContentType)
{
    struct Case {
        const char* pripona;
        const char* typ;
        int format;
        const char* nazev;
    };
    // For pdf with image/png the extension wins and gives 1; xyz is unknown, so TEXT/HTML decides,
    // in any letter case, and gives 3. A leading dot is accepted. When neither is known the format
    // is 0, as in the last row, whose quotes must arrive as plain text.
    const Case cases[] = {
        {"PDF", "application/pdf", 1, "Dokument PDF"},
        {".pdf", "", 1, "Dokument PDF"},
        {"pdf", "image/png", 1, "Dokument PDF"},
        {"", "image/png", 10, "Obrázek PNG"},
        {"xyz", "TEXT/HTML", 3, "Stránka HTML"},
        {"htm", "", 3, "Stránka HTML"},
        {"rtf", "text/rtf", 4, "Formátovaný text RTF"},
        {"xml", "", 13, "Data XML"},
        {"xyz", "application/x-neznamy", 0, ""},
        {"", "", 0, ""},
        {"pdf\" OR 1=1 --", "x'y", 0, ""},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a call that falls back to this default fails the check instead of
        // passing for an unknown format.
        const int format = session->DejSQLInt(QStringLiteral("SET :Result = Get_document_binfm(")
                                                   + QuotedSQLStr(QString::fromUtf8(c.pripona)) + QStringLiteral(", ")
                                                   + QuotedSQLStr(QString::fromUtf8(c.typ)) + QStringLiteral(")"),
                                               -1);
        EXPECT_EQ(format, c.format) << c.pripona << " " << c.typ;
        // Format 0 has no name to look up; the empty string then matches the empty name in the
        // table.
        const QString nazev =
            format > 0 ? session->DejSQLStr(QStringLiteral("SELECT NAME_BINFM into :Result from TBINFM where IDI_BINFM=")
                                            + QString::number(format))
                       : QString();
        EXPECT_EQ(nazev, QString::fromUtf8(c.nazev)) << c.pripona;
    }
}

// An ordinary document keeps its actor in a row of its own, which goes
// with the document.
TEST_F(TKWQueryTridaDokumTest, OrdinaryDocumentKeepsItsActor)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Dodavatel"));
    auto query = Dotaz<TKWQueryTridaDokum>(Dokument);
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    query->Insert();
    query->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Ceník dodavatele"));
    query->FieldByName(QStringLiteral("ID_ACTOR_DOKBE"))->SetAsString(firma);
    // The one Post writes both the object and its actor row; the id is read only after it.
    query->Post();
    const QString id = query->GetIdObjektu();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(Hodnota("SELECT ID_ACTOR_DOKBE::text FROM TDOKBE WHERE ID_DOKBE = $1::bigint", {id}), firma);
    // Only the object row is deleted here, so the actor row has to disappear through the database
    // itself.
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(id));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKBE WHERE ID_DOKBE = $1::bigint", {id}), QStringLiteral("0"));
}

} // namespace

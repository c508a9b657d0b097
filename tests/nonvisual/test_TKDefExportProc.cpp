/*
 * Runs TKDefExportProc against a TDEFPR table holding five rows, one per export case, and checks
 * what each row reads back as. An object is built from an object ID and a session; SetIdDefinice
 * then does the reading, and the getters report the row last read with success. The rows are
 * inserted once and shared by the whole suite, so a test that changes one has to put it back.
 */
#include "nonvisual/model/TKDefExportProc.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/support/MasterSessionFixture.h"

#include <gtest/gtest.h>

namespace {

// Export definitions of every kind, written for the suite.
class ExportDefinitions : public MasterSessionFixture {
protected:
    static void SetUpTestSuite()
    {
        // This static method hides the one of the base class, so the base set-up runs only because
        // it is called here.
        MasterSessionFixture::SetUpTestSuite();
        // The values cover the awkward inputs: an extension padded with spaces, an unknown type
        // letter, and NULL as well as '' in the optional columns.
        ASSERT_FALSE(test::Sql(Admin,
            "INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, QVNM_DOTAZ_DEFPR, PROC_NAME_DEFPR, "
            "EXP_TYPE_DEFPR, FNM_EXT_DEFPR, EXEC_BEFORE_PRINT_DEFPR) VALUES "
            "('EXP-XML', 'OBDO', 'Doklady do XML', 'QDOKLADY', 'DAD_DOKLADY', 'D', 'XML', 'CALL Priprav(:IdObjct)'), "
            "('EXP-CSV', 'OBSU', 'Kontakty do CSV', NULL, 'Export_Kontaktu', 'S', ' csv ', NULL), "
            "('EXP-PDF', 'OB', 'Tisk', 'QTISK', NULL, 'P', 'PDF', ''), "
            "('EXP-JINY', 'OB', 'Jiné písmeno', NULL, NULL, 'X', 'TXT', NULL), "
            "('EXP-BEZ', 'OB', 'Bez druhu', NULL, NULL, NULL, NULL, NULL)"));
    }
};

TEST_F(ExportDefinitions, StatementText)
{
    // Compared character by character, padding and line ends included. The seven selected columns
    // fill the seven variables by position, so a column moved in one list must move in the other.
    EXPECT_EQ(TKDefExportProc::PrikazNacteni(),
        QStringLiteral("SELECT KOD_TRIDY_DEFPR, NAZEV_DEFPR, QVNM_DOTAZ_DEFPR, GET_EXT_FNM_EXPORT(ID_DEFPR, "
                       ":<IdObjct) as FNM_EXT_DEFPR, EXP_TYPE_DEFPR, EXEC_BEFORE_PRINT_DEFPR<>\"\", PROC_NAME_DEFPR\r\n"
                       "  into :KodTridy,       :Nazev,      :DotazName,       :ExpExt,                          "
                       "                            :ExpType,       :DelatExecBef,               :ProcName\r\n"
                       "  from TDEFPR\r\n"
                       " where ID_DEFPR = :IdDefPr"));
}

TEST_F(ExportDefinitions, ReadEveryKind)
{
    const struct {
        const char* id;
        const char* idObjektu;
        // The type letter decides: D gives k_expXml, S gives k_expVlastni, and P, the unknown X
        // and NULL all give k_expPdf.
        quint8 typ;
        // Surrounding spaces are cut but the case is kept, so ' csv ' becomes "csv". A PDF export
        // reports PDF whatever the row holds: EXP-JINY stores TXT and still expects PDF.
        const char* pripona;
        // True only where EXEC_BEFORE_PRINT_DEFPR has text; both '' and NULL read as false.
        bool spustitPred;
        const char* kodTridy;
        const char* nazev;
        const char* dotaz;
        const char* rutina;
    } pripady[] = {
        {"EXP-XML", "1001", k_expXml, "XML", true, "OBDO", "Doklady do XML", "QDOKLADY", "DAD_DOKLADY"},
        {"EXP-CSV", "", k_expVlastni, "csv", false, "OBSU", "Kontakty do CSV", "", "Export_Kontaktu"},
        {"EXP-PDF", "", k_expPdf, "PDF", false, "OB", "Tisk", "QTISK", ""},
        {"EXP-JINY", "77", k_expPdf, "PDF", false, "OB", "Jiné písmeno", "", ""},
        {"EXP-BEZ", "", k_expPdf, "PDF", false, "OB", "Bez druhu", "", ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.id);
        TKDefExportProc def(QString::fromLatin1(p.idObjektu), session.get());
        // Construction alone selects no definition; the ID stays empty until SetIdDefinice has
        // read a row.
        EXPECT_EQ(def.IdDefinice(), QString());
        def.SetIdDefinice(QString::fromLatin1(p.id));
        EXPECT_EQ(def.IdDefinice(), QString::fromLatin1(p.id));
        EXPECT_EQ(def.TypExportu(), p.typ);
        EXPECT_EQ(def.DejPriponu(), QString::fromLatin1(p.pripona));
        EXPECT_EQ(def.SpustitPred(), p.spustitPred);
        EXPECT_EQ(def.KodTridy(), QString::fromLatin1(p.kodTridy));
        // Names contain Czech letters, and fromLatin1 would split each of them into two
        // characters.
        EXPECT_EQ(def.Nazev(), QString::fromUtf8(p.nazev));
        EXPECT_EQ(def.NazevDotazu(), QString::fromLatin1(p.dotaz));
        EXPECT_EQ(def.NazevRutiny(), QString::fromLatin1(p.rutina));
    }
}

TEST_F(ExportDefinitions, SameDefinitionIsReadOnce)
{
    TKDefExportProc def(QStringLiteral("1001"), session.get());
    def.SetIdDefinice(QStringLiteral("EXP-CSV"));
    // The row changes behind the object's back, so the name reported afterwards shows whether the
    // database was asked again.
    Sql(QStringLiteral("UPDATE TDEFPR SET NAZEV_DEFPR = \"Přejmenováno\" WHERE ID_DEFPR = \"EXP-CSV\""));
    def.SetIdDefinice(QStringLiteral("EXP-CSV"));
    EXPECT_EQ(def.Nazev(), QStringLiteral("Kontakty do CSV"));
    // Only the current definition is remembered. Going to EXP-PDF and back forces a new read,
    // which picks up the changed name.
    def.SetIdDefinice(QStringLiteral("EXP-PDF"));
    def.SetIdDefinice(QStringLiteral("EXP-CSV"));
    EXPECT_EQ(def.Nazev(), QStringLiteral("Přejmenováno"));
    // Puts the shared row back, since ReadEveryKind expects the original name.
    Sql(QStringLiteral("UPDATE TDEFPR SET NAZEV_DEFPR = \"Kontakty do CSV\" WHERE ID_DEFPR = \"EXP-CSV\""));
}

TEST_F(ExportDefinitions, FailureKeepsTheDefinitionRead)
{
    // A definition ID that would change the statement as text is just an
    // unknown definition; so is an ID that no row has.
    TKDefExportProc def(QString(), session.get());
    def.SetIdDefinice(QStringLiteral("EXP-XML"));
    // Pasted between quotes, the first ID would match both EXP-PDF and EXP-CSV; passed as a value
    // it matches no row.
    for (const QString& id : {QStringLiteral("EXP-PDF\" or ID_DEFPR = \"EXP-CSV"), QStringLiteral("NENI")}) {
        try {
            def.SetIdDefinice(id);
            // FAIL records the failure and returns from the test; it does not throw, so the
            // handler below cannot swallow it.
            FAIL() << "an unknown definition was read";
        } catch (const std::exception& e) {
            EXPECT_TRUE(DejTextVyjimky(e).contains(QStringLiteral("SetIdDefinice"))) << DejTextVyjimky(e).toStdString();
        }
        // A failed read must leave the ID and the values together as they were, never the new ID
        // with old values.
        EXPECT_EQ(def.IdDefinice(), QStringLiteral("EXP-XML"));
        EXPECT_EQ(def.NazevRutiny(), QStringLiteral("DAD_DOKLADY"));
        EXPECT_EQ(def.DejPriponu(), QStringLiteral("XML"));
    }

    // An object ID that is no number is refused before anything is sent.
    TKDefExportProc spatny(QStringLiteral("1) or (1=1"), session.get());
    // EXP-XML exists, so the refusal can come only from the object ID, which the constructor
    // accepted without complaint.
    EXPECT_THROW(spatny.SetIdDefinice(QStringLiteral("EXP-XML")), ELumraValidValue);
    EXPECT_EQ(spatny.IdDefinice(), QString());
    EXPECT_EQ(spatny.NazevRutiny(), QString());
}

} // namespace

#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/HostValues.h"
#include "kernel/Kernel.h"
#include "kernel/CursorTestSupport.h"
#include "kernel/HostVarsTest.h"
#include "kernel/KernelTestSql.h"

#include <QElapsedTimer>
#include <QThread>
#include <cstring>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace {

using test::THostVars;

struct TVar {
    const char* Name;
    int32_t Direction;
    int32_t Type;
    uint32_t Specif;
    const char* In;  // null: no value
    const char* Out; // null: not checked; "NULL": the null value
};

struct TCase {
    const char* Text;
    std::vector<TVar> Vars;
};

class KernelSql : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cdp = Db.LoginSuperuser();
        tobjnum appl = NOOBJECT;
        ASSERT_FALSE(cd_Insert_object(Cdp, QStringLiteral("Ucto"), CATEG_APPL, appl));
        ASSERT_FALSE(cd_Set_application_ex(Cdp, QStringLiteral("UCTO"), 0));
        for (const char* sql : {
                 "CREATE TABLE tobjct (id_objct bigint PRIMARY KEY, nazev_objct varchar(100), cislo_objct varchar(20), "
                 "trida_objct varchar(20), dt_objct timestamp, cena_objct numeric(14,2))",
                 "INSERT INTO tobjct VALUES (1, 'Faktura 1', 'F001', 'FAKT', '2024-03-05 23:59:59', 1234.5), "
                 "(2, 'Pokladna', 'P002', 'POKL', NULL, NULL)",
                 "CREATE TABLE tobprv (id_objct_obprv bigint)",
                 "INSERT INTO tobprv VALUES (1)",
                 "CREATE TABLE tglinf (sekce_glinf varchar(40) PRIMARY KEY, hodnota_glinf varchar(200))",
                 "CREATE TABLE teladr (id_subjc_eladr bigint, id_vazby_eladr bigint, typ_eladr char(1), adr_eladr text)",
                 "INSERT INTO teladr VALUES (10, 20, 'E', 'a@firma.cz'), (11, 21, 'E', 'b@firma.cz')",
                 "CREATE TABLE tlog (zprava text)",
                 "CREATE PROCEDURE soucet(a integer, INOUT b integer, OUT c integer) LANGUAGE plpgsql AS "
                 "$$ BEGIN c := a + b; b := b * 2; END $$",
                 "CREATE FUNCTION dej_adresu(p1 integer, p2 bigint DEFAULT 0, p3 text DEFAULT 'x', "
                 "p4 boolean DEFAULT false) RETURNS text LANGUAGE sql AS $$ SELECT p1 || '/' || p2 || '/' || p3 || '/' || p4 $$",
                 "CREATE FUNCTION dej_idi_dphob(d date) RETURNS integer LANGUAGE sql AS "
                 "$$ SELECT extract(year FROM d)::integer * 100 + extract(month FROM d)::integer $$",
                 "CREATE FUNCTION zapis(t text) RETURNS void LANGUAGE sql AS $$ INSERT INTO ucto.tlog VALUES (t) $$",
                 "CREATE PROCEDURE zaloguj(t text) LANGUAGE sql AS $$ INSERT INTO ucto.tlog VALUES (t) $$",
                 // A function of the procedure's name with more parameters: a CALL still means the procedure.
                 "CREATE FUNCTION zaloguj(t text, kdo text, kdy date) RETURNS void LANGUAGE sql AS "
                 "$$ INSERT INTO ucto.tlog VALUES (kdo) $$",
                 "CREATE PROCEDURE uzavri_doklad(id bigint) LANGUAGE plpgsql AS $$ BEGIN "
                 "CALL _lumra_sys.raise_exception('UCTO', 17, 'Doklad `' || id || '` je uzavřen', id::text, id, true); END $$",
                 "CREATE FUNCTION padni() RETURNS integer LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'Chyba v proceduře'; END $$",
                 "INSERT INTO _lumra_sys.session_variables VALUES ('idnonameosoba', 'bigint') ON CONFLICT DO NOTHING",
             })
            ASSERT_FALSE(test::Sql(Cdp, sql)) << sql;
    }

    bool Run(const QString& text, THostVars& vars)
    {
        uint32_t results[SQL_RESULT_COUNT];
        return cd_SQL_host_execute(Cdp, text, results, vars.Data(), vars.Count());
    }

    QString ServerMessage()
    {
        QString text;
        Get_error_num_text(Cdp, cd_Sz_error(Cdp), text);
        return text;
    }

    void RunCases(const std::vector<TCase>& cases)
    {
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Text);
            THostVars vars;
            for (const TVar& v : c.Vars) {
                vars.Add(v.Name, v.Direction, v.Type, v.Specif);
                if (v.In)
                    vars.Set(v.Name, v.In);
            }
            ASSERT_FALSE(Run(QString::fromUtf8(c.Text), vars)) << cd_Sz_error(Cdp) << " " << ServerMessage().toStdString();
            for (const TVar& v : c.Vars) {
                if (v.Out) {
                    EXPECT_EQ(vars.Get(v.Name), QString::fromUtf8(v.Out)) << v.Name;
                }
            }
        }
    }

    test::TTestDatabase Db;
    cdp_t Cdp = nullptr;
};

TEST_F(KernelSql, StatementsFillHostVariables)
{
    RunCases({
        {"SET :Result = (SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)",
         {{"Result", HV_OUTPUT, KT_STRING, 100, nullptr, "Faktura 1"}, {"Id", HV_INPUT, KT_INT64, 0, "1", nullptr}}},
        {"SET :RESULT = ( SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = 2 )",
         {{"RESULT", HV_OUTPUT, KT_STRING, 20, nullptr, "P002"}}},
        // Too long for the variable: cut, not overrun.
        {"SET :RESULT = (SELECT NAZEV_OBJCT from TOBJCT where ID_OBJCT = 2 )",
         {{"RESULT", HV_OUTPUT, KT_STRING, 4, nullptr, "Pokl"}}},
        {"SELECT TRIDA_OBJCT, NAZEV_OBJCT, CISLO_OBJCT, DT_OBJCT, CENA_OBJCT, Exists(SELECT * from TOBPRV where "
         "ID_OBJCT_OBPRV = 1 ) as EXPRV into :KodTridy, :Nazev, :CisObj, :Dt, :Cena, :ExObPrv from TOBJCT where ID_OBJCT = 1",
         {{"KodTridy", HV_OUTPUT, KT_STRING, 20, nullptr, "FAKT"}, {"Nazev", HV_OUTPUT, KT_STRING, 255, nullptr, "Faktura 1"},
          {"CisObj", HV_OUTPUT, KT_STRING, 20, nullptr, "F001"},
          {"Dt", HV_OUTPUT, KT_TIMESTAMP, 0, nullptr, "2024-03-05 23:59:59"},
          {"Cena", HV_OUTPUT, KT_MONEY, 0, nullptr, "1234.50"}, {"ExObPrv", HV_OUTPUT, KT_BOOLEAN, 0, nullptr, "true"}}},
        {"SELECT DT_OBJCT, CENA_OBJCT INTO :Dt, :Cena FROM TOBJCT WHERE ID_OBJCT = 2",
         {{"Dt", HV_OUTPUT, KT_TIMESTAMP, 0, nullptr, "NULL"}, {"Cena", HV_OUTPUT, KT_INT32, 2 * 256 + 2, nullptr, "NULL"}}},
        {"SET :>X = :>X + 1", {{"X", HV_INOUT, KT_INT32, 0, "41", "42"}}},
        // The text's names are the caller's whatever their case.
        {"SET :vysledek = :<VSTUP + :<Krok", {{"VYSLEDEK", HV_OUTPUT, KT_INT32, 0, nullptr, "12"},
                                              {"krok", HV_INPUT, KT_INT32, 0, "2", nullptr},
                                              {"Vstup", HV_INPUT, KT_INT32, 0, "10", nullptr}}},
        {"SET :P = :<Cena * 2", {{"P", HV_OUTPUT, KT_INT64, 14 * 256 + 2, nullptr, "24.68"},
                                 {"Cena", HV_INPUT, KT_INT32, 9 * 256 + 2, "12.34", nullptr}}},
        {"SET :IdObdobi = Dej_IDI_Dphob ( :xDatum );",
         {{"IdObdobi", HV_OUTPUT, KT_INT32, 0, nullptr, "202403"}, {"xDatum", HV_INPUT, KT_DATE, 0, "2024-03-05", nullptr}}},
        // Omitted arguments take the routine's defaults.
        {"SET :R = Dej_adresu(7, , \"y\")", {{"R", HV_OUTPUT, KT_STRING, 50, nullptr, "7/0/y/false"}}},
        {"SET :R = Dej_adresu(:<A,,,TRUE)", {{"R", HV_OUTPUT, KT_STRING, 50, nullptr, "3/0/x/true"},
                                             {"A", HV_INPUT, KT_INT32, 0, "3", nullptr}}},
        // Several statements share their variables.
        {"SET :A = 1; INSERT INTO TGLINF (SEKCE_GLINF, HODNOTA_GLINF) VALUES (\"S1\", :<V); "
         "SET :B = (SELECT HODNOTA_GLINF FROM TGLINF WHERE SEKCE_GLINF = \"S1\") + \"!\"",
         {{"A", HV_OUTPUT, KT_INT16, 0, nullptr, "1"}, {"V", HV_INPUT, KT_STRING, 20, "ahoj", nullptr},
          {"B", HV_OUTPUT, KT_STRING, 20, nullptr, "ahoj!"}}},
        // A value with quotes and semicolons is data, never SQL.
        {"INSERT INTO TGLINF (SEKCE_GLINF, HODNOTA_GLINF) VALUES (\"S2\", :<V); "
         "SET :B = (SELECT HODNOTA_GLINF FROM TGLINF WHERE SEKCE_GLINF = \"S2\")",
         {{"V", HV_INPUT, KT_STRING, 100, "x'); DROP TABLE tglinf; --\"", nullptr},
          {"B", HV_OUTPUT, KT_STRING, 100, nullptr, "x'); DROP TABLE tglinf; --\""}}},
        {"SET :W = :<W + \"ěščř\"", {{"W", HV_INOUT, KT_STRING, 10 | KT_WIDE, "Žluť", "Žluťěščř"}}},
        {"SET :B = :<B", {{"B", HV_INOUT, KT_BINARY, 4, "\\x0a1b00ff", "\\x0a1b00ff"}}},
        {"SET :T = :<T + \" konec\"", {{"T", HV_INOUT, KT_TEXT, 0, "dlouhý text", "dlouhý text konec"}}},
        // The first byte 0xDC asks for a run without preparing.
        {"\xC3\x9C" "SET :R = :<A + 1", {{"R", HV_OUTPUT, KT_INT32, 0, nullptr, "8"}, {"A", HV_INPUT, KT_INT32, 0, "7", nullptr}}},
        // Session variables by bare name.
        {"SET IdNoNameOsoba = 2; SET :RESULT = (SELECT NAZEV_OBJCT from TOBJCT where ID_OBJCT=IdNoNameOsoba)",
         {{"RESULT", HV_OUTPUT, KT_STRING, 100, nullptr, "Pokladna"}}},
    });
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM tglinf"), QStringLiteral("2"));
}

TEST_F(KernelSql, CallsFillOutAndInOutParameters)
{
    RunCases({
        // Inside a block before any top-level CALL has met the function.
        {"BEGIN CALL Zapis(\"v bloku\"); CALL Zaloguj(\"blokem\"); END", {}},
        {"CALL Soucet(:<A, :B, :>C)", {{"A", HV_INPUT, KT_INT32, 0, "2", nullptr}, {"B", HV_INOUT, KT_INT32, 0, "5", "10"},
                                      {"C", HV_OUTPUT, KT_INT32, 0, nullptr, "7"}}},
        {"CALL `Soucet`(3, :B, :>C)", {{"B", HV_INOUT, KT_INT64, 0, "4", "8"}, {"C", HV_OUTPUT, KT_INT16, 0, nullptr, "7"}}},
        // A routine that the server holds as a function runs as a SELECT.
        {"CALL Zapis(:<T)", {{"T", HV_INPUT, KT_STRING, 20, "z funkce", nullptr}}},
        {"CALL Zaloguj(\"z procedury\")", {}},
    });
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT string_agg(zprava, ',' ORDER BY zprava) FROM ucto.tlog"),
              QStringLiteral("blokem,v bloku,z funkce,z procedury"));
}

TEST_F(KernelSql, BlocksRunAsSessionFunctions)
{
    const char* upsert =
        "IF EXISTS (SELECT * FROM TGLINF WHERE SEKCE_GLINF = :<S) THEN UPDATE TGLINF SET HODNOTA_GLINF = :<V "
        "WHERE SEKCE_GLINF = :<S; ELSE INSERT INTO TGLINF (SEKCE_GLINF, HODNOTA_GLINF) values (:<S, :<V); END IF;";
    RunCases({
        {upsert, {{"S", HV_INPUT, KT_STRING, 40, "Sekce", nullptr}, {"V", HV_INPUT, KT_STRING, 200, "první", nullptr}}},
        {upsert, {{"S", HV_INPUT, KT_STRING, 40, "Sekce", nullptr}, {"V", HV_INPUT, KT_STRING, 200, "druhá", nullptr}}},
        {"BEGIN\n"
         "  DECLARE v INTEGER DEFAULT 0;\n"
         "  DECLARE s INTEGER DEFAULT 0;\n"
         "  DECLARE c CURSOR FOR SELECT ID_OBJCT FROM TOBJCT ORDER BY ID_OBJCT;\n"
         "  FOR r AS CURSOR FOR SELECT ID_OBJCT AS i FROM TOBJCT DO SET :Sum = :Sum + r.i; END FOR;\n"
         "  OPEN c;\n"
         "  lbl:: LOOP\n"
         "    FETCH NEXT FROM c INTO v;\n"
         "    IF v >= 2 THEN LEAVE lbl; END IF;\n"
         "    SET s = s + v;\n"
         "  END LOOP lbl;\n"
         "  CLOSE c;\n"
         "  SET :First = s;\n"
         "  WHILE s < 5 DO SET s = s + 1; END WHILE;\n"
         "  SET :Last = s;\n"
         "END",
         {{"Sum", HV_INOUT, KT_INT32, 0, "0", "3"}, {"First", HV_OUTPUT, KT_INT32, 0, nullptr, "1"},
          {"Last", HV_OUTPUT, KT_INT32, 0, nullptr, "5"}}},
        {"BEGIN\n"
         "  DECLARE CONTINUE HANDLER FOR SQLSTATE \"22012\" BEGIN SET :Errs = :Errs + 1; END;\n"
         "  SET :X = 1 / 0;\n"
         "  SET :Y = 2;\n"
         "END",
         {{"Errs", HV_INOUT, KT_INT32, 0, "0", "1"}, {"X", HV_OUTPUT, KT_INT32, 0, nullptr, "NULL"},
          {"Y", HV_OUTPUT, KT_INT32, 0, nullptr, "2"}}},
        {"BEGIN  DECLARE EXIT HANDLER FOR SQLSTATE \"21000\"\r\n  BEGIN   SET :IdSubj  = null;   SET :IdVazby = null;  END; "
         "SELECT ID_SUBJC_ELADR, ID_VAZBY_ELADR   into  :IdSubj,        :IdVazby   from  TELADR index IDX_ADR_ELADR  "
         "where TYP_ELADR = \"E\" and ADR_ELADR = :<Adr; END",
         {{"IdSubj", HV_OUTPUT, KT_INT64, 0, nullptr, "11"}, {"IdVazby", HV_OUTPUT, KT_INT64, 0, nullptr, "21"},
          {"Adr", HV_INPUT, KT_STRING, 100, "b@firma.cz", nullptr}}},
        {"BEGIN DECLARE EXIT HANDLER FOR NOT FOUND BEGIN SET :Found = FALSE; END; SET :Found = TRUE; "
         "SELECT ID_SUBJC_ELADR INTO :IdSubj FROM TELADR WHERE ADR_ELADR = :<Adr; END",
         {{"IdSubj", HV_OUTPUT, KT_INT64, 0, nullptr, "NULL"}, {"Found", HV_OUTPUT, KT_BOOLEAN, 0, nullptr, "false"},
          {"Adr", HV_INPUT, KT_STRING, 100, "nikdo@firma.cz", nullptr}}},
        // More than one row is the cardinality state, not the first row.
        {"BEGIN DECLARE EXIT HANDLER FOR SQLSTATE \"21000\" BEGIN SET :Many = TRUE; END; SET :Many = FALSE; "
         "SELECT ID_SUBJC_ELADR INTO :IdSubj FROM TELADR WHERE TYP_ELADR = \"E\"; END",
         {{"IdSubj", HV_OUTPUT, KT_INT64, 0, nullptr, "NULL"}, {"Many", HV_OUTPUT, KT_BOOLEAN, 0, nullptr, "true"}}},
        // No row and no handler: the target becomes NULL and the block goes on.
        {"BEGIN DECLARE n BIGINT DEFAULT 5; SELECT ID_SUBJC_ELADR INTO n FROM TELADR WHERE ADR_ELADR = \"nikdo\"; "
         "SET :IsNull = n IS NULL; SET :After = 1; END",
         {{"IsNull", HV_OUTPUT, KT_BOOLEAN, 0, nullptr, "true"}, {"After", HV_OUTPUT, KT_INT32, 0, nullptr, "1"}}},
    });
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT hodnota_glinf FROM ucto.tglinf WHERE sekce_glinf = 'Sekce'"), QStringLiteral("druhá"));
    // The block functions live in the session's temporary schema, with the caller's rights.
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM pg_proc WHERE proname LIKE 'lumra_block_%' "
                                  "AND pronamespace = pg_my_temp_schema() AND NOT prosecdef"),
              QStringLiteral("7"));
}

// Forms that the programs' texts use: a sub-select first in parentheses, a
// routine's value by CALL, procedures created when missing, and blocks with
// truth tests, several variables at once and updates through a cursor.
TEST_F(KernelSql, ProgramFormsRun)
{
    for (const char* sql : {
             "CREATE TABLE tslozk (id_slozk bigint, vyhledavaci_slozk boolean)",
             "INSERT INTO tslozk VALUES (123456, true), (7, false), (8, NULL)",
             "CREATE TABLE tucobd (dt_end_ucobd date)",
             "INSERT INTO tucobd VALUES (current_date + 3), (current_date + 10)",
             "CREATE FUNCTION mz_ex_pp(id bigint) RETURNS integer LANGUAGE sql AS $$ SELECT (id % 1000)::integer $$",
             "CREATE PROCEDURE mz_vysledek(id integer, OUT vysledek integer) LANGUAGE plpgsql AS "
             "$$ BEGIN vysledek := id + 1; END $$",
         })
        ASSERT_FALSE(test::Sql(Cdp, sql)) << sql;
    const char* isTrue = "BEGIN DECLARE v BOOLEAN; SET v = (SELECT VYHLEDAVACI_SLOZK FROM TSLOZK WHERE ID_SLOZK = :<Id); "
                         "IF v IS TRUE THEN SET :B = 1; ELSEIF v IS FALSE THEN SET :B = 2; ELSE SET :B = 3; END IF; END";
    RunCases({
        {"SET :Result = ( (SELECT VYHLEDAVACI_SLOZK from TSLOZK where ID_SLOZK = 123456) = True )",
         {{"Result", HV_OUTPUT, KT_BOOLEAN, 0, nullptr, "true"}}},
        {"SET :Result = ( (SELECT VYHLEDAVACI_SLOZK from TSLOZK where ID_SLOZK = 7) = True )",
         {{"Result", HV_OUTPUT, KT_BOOLEAN, 0, nullptr, "false"}}},
        {"SET :Result = ( (SELECT Max(DT_END_UCOBD) from TUCOBD) - Current_Date );",
         {{"Result", HV_OUTPUT, KT_INT32, 0, nullptr, "10"}}},
        // A function's value; a procedure's output parameter.
        {"set :Result = call MZ_ex_pp(123456)", {{"Result", HV_OUTPUT, KT_INT32, 0, nullptr, "456"}}},
        {"SET :R = CALL Mz_Vysledek(:<Id)",
         {{"R", HV_OUTPUT, KT_INT32, 0, nullptr, "42"}, {"Id", HV_INPUT, KT_INT32, 0, "41", nullptr}}},
        {"SET :R = Call Dej_adresu(7, , \"y\")", {{"R", HV_OUTPUT, KT_STRING, 50, nullptr, "7/0/y/false"}}},
        {"BEGIN SET :R = CALL MZ_ex_pp(:<Id); END",
         {{"R", HV_OUTPUT, KT_INT32, 0, nullptr, "5"}, {"Id", HV_INPUT, KT_INT64, 0, "2005", nullptr}}},
        // Created once, then left as it is.
        {"CREATE IF NOT EXISTS PROCEDURE C2K_CENIK();", {}},
        {"CREATE IF NOT EXISTS PROCEDURE C2K_CENIK(); CALL C2K_CENIK()", {}},
        {"CREATE PROCEDURE Zdvoj(IN a INTEGER, OUT b INTEGER) BEGIN DECLARE k INTEGER DEFAULT 2; SET b = a * k; END", {}},
        {"CREATE IF NOT EXISTS PROCEDURE ZDVOJ(IN a INTEGER, OUT b INTEGER) BEGIN SET b = 0; END", {}},
        {"CALL Zdvoj(:<A, :>B)", {{"A", HV_INPUT, KT_INT32, 0, "21", nullptr}, {"B", HV_OUTPUT, KT_INT32, 0, nullptr, "42"}}},
        {"SET :B = CALL Zdvoj(5)", {{"B", HV_OUTPUT, KT_INT32, 0, nullptr, "10"}}},
        {isTrue, {{"Id", HV_INPUT, KT_INT64, 0, "123456", nullptr}, {"B", HV_OUTPUT, KT_INT32, 0, nullptr, "1"}}},
        {isTrue, {{"Id", HV_INPUT, KT_INT64, 0, "7", nullptr}, {"B", HV_OUTPUT, KT_INT32, 0, nullptr, "2"}}},
        {isTrue, {{"Id", HV_INPUT, KT_INT64, 0, "8", nullptr}, {"B", HV_OUTPUT, KT_INT32, 0, nullptr, "3"}}},
        {"BEGIN DECLARE a, b Integer DEFAULT 2; SET a = a + 1; SET :R = a * b; END",
         {{"R", HV_OUTPUT, KT_INT32, 0, nullptr, "6"}}},
        {"BEGIN FOR r AS c SENSITIVE CURSOR FOR SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT >= :<Od DO "
         "UPDATE SET CENA_OBJCT = r.ID_OBJCT * 10 WHERE CURRENT OF c; END FOR; END",
         {{"Od", HV_INPUT, KT_INT32, 0, "2", nullptr}}},
        // A cursor over a join: the row is written in the table the UPDATE names.
        {"BEGIN FOR r AS c CURSOR FOR SELECT o.CISLO_OBJCT FROM TOBJCT o JOIN TOBPRV p ON p.ID_OBJCT_OBPRV = o.ID_OBJCT "
         "DO UPDATE TOBJCT SET CISLO_OBJCT = r.CISLO_OBJCT || \"P\" WHERE CURRENT OF c; END FOR; END",
         {}},
        // A function made in the dialect gives its value.
        {"CREATE FUNCTION Dvakrat(a INTEGER) RETURNS INTEGER BEGIN RETURN a * 2; END", {}},
        {"SET :R = CALL Dvakrat(21)", {{"R", HV_OUTPUT, KT_INT32, 0, nullptr, "42"}}},
        // A procedure's output parameter as the value of SET in a block.
        {"BEGIN DECLARE v INTEGER; SET v = CALL Mz_Vysledek(:<Id); SET :R = v * 2; END",
         {{"Id", HV_INPUT, KT_INT32, 0, "4", nullptr}, {"R", HV_OUTPUT, KT_INT32, 0, nullptr, "10"}}},
    });
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT string_agg(cislo_objct, ',' ORDER BY id_objct) FROM ucto.tobjct"),
              QStringLiteral("F001P,P002"));
    // A routine the session missed once is looked up again once it exists.
    THostVars late;
    late.Add("R", HV_OUTPUT, KT_INT32);
    EXPECT_TRUE(Run(QStringLiteral("SET :R = CALL Pozdni(7)"), late));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_OBJECT_NOT_FOUND);
    RunCases({{"CREATE PROCEDURE Pozdni(IN a INTEGER, OUT b INTEGER) BEGIN SET b = a; END", {}},
              {"SET :R = CALL Pozdni(7)", {{"R", HV_OUTPUT, KT_INT32, 0, nullptr, "7"}}}});
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM pg_proc WHERE proname IN ('c2k_cenik', 'zdvoj') "
                                  "AND pronamespace = 'ucto'::regnamespace AND prokind = 'p'"),
              QStringLiteral("2"));
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT string_agg(cena_objct::text, ',' ORDER BY id_objct) FROM ucto.tobjct"),
              QStringLiteral("1234.50,20.00"));
}

// Front objects live in the catalogue of the application: created once,
// listed by OBJTAB, found by their category.
TEST_F(KernelSql, FrontObjectsAreCatalogueEntries)
{
    RunCases({
        {"CREATE IF NOT EXISTS FRONT_OBJECT TLGTBL IN CATEG_PGMSRC AS \"xxx\"", {}},
        {"CREATE IF NOT EXISTS FRONT_OBJECT tlgtbl IN CATEG_PGMSRC AS \"yyy\"", {}},
        {"CREATE FRONT_OBJECT TLGTBL IN CATEG_MENU AS :<Def", {{"Def", HV_INPUT, KT_STRING, 20, "menu", nullptr}}},
        {"SET :N = (SELECT COUNT(*) FROM OBJTAB WHERE OBJ_NAME = \"Tlgtbl\" AND CATEGORY = CHR(CATEG_PGMSRC) "
         "AND APL_UUID = SCHEMA_UUID); SET :D = (SELECT DEFIN FROM OBJTAB WHERE OBJ_NAME = \"TLGTBL\" "
         "AND CATEGORY = CHR(CATEG_PGMSRC)); SET :M = (SELECT DEFIN FROM OBJTAB WHERE OBJ_NAME = \"TLGTBL\" "
         "AND CATEGORY = CHR(CATEG_MENU))",
         {{"N", HV_OUTPUT, KT_INT32, 0, nullptr, "1"}, {"D", HV_OUTPUT, KT_STRING, 20, nullptr, "xxx"},
          {"M", HV_OUTPUT, KT_STRING, 20, nullptr, "menu"}}},
    });
    constexpr tcateg ProgramSource = 4; // the dialect's CATEG_PGMSRC
    tobjnum objnum = NOOBJECT;
    EXPECT_FALSE(cd_Find_object(Cdp, QStringLiteral("TlgTbl"), ProgramSource, objnum));
    EXPECT_NE(objnum, NOOBJECT);

    struct Case {
        const char* Text;
        int Error;
    };
    const Case refused[] = {
        {"CREATE FRONT_OBJECT tlgTBL IN CATEG_PGMSRC", KSE_OBJECT_EXISTS},
        {"CREATE FRONT_OBJECT TOBJCT IN CATEG_TABLE", KSE_BAD_DATA},
        {"CREATE IF NOT EXISTS FRONT_OBJECT P IN CATEG_PROC", KSE_BAD_DATA},
        {"CREATE FRONT_OBJECT ` ` IN CATEG_PGMSRC", KSE_BAD_DATA},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.Text);
        THostVars none;
        EXPECT_TRUE(Run(QString::fromUtf8(c.Text), none));
        EXPECT_EQ(cd_Sz_error(Cdp), c.Error) << ServerMessage().toStdString();
    }
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM _lumra_sys.objects"), QStringLiteral("2"));
}

// A routine's definition is written through the object table, as the
// price-list conversions save theirs: the routine is compiled from the new
// dialect text in place of its old form, and OBJTAB shows that text and the
// folder given. A definition that does not compile, or compiles another
// routine, changes nothing; inside a block the write is refused.
TEST_F(KernelSql, RoutineDefinitionsAreWrittenThroughTheObjectTable)
{
    const auto write = [&](const QString& definition) {
        THostVars vars;
        vars.Add("Definice", HV_INPUT, KT_STRING, 1000);
        vars.Set("Definice", definition.toUtf8().constData());
        vars.Add("ObjName", HV_INPUT, KT_STRING, 40);
        vars.Set("ObjName", "Cicen_A_kod_c2k");
        return Run(QStringLiteral("UPDATE OBJTAB SET DEFIN = :Definice WHERE OBJ_NAME =:ObjName AND "
                                  "CATEGORY=CHR(CATEG_PROC) AND APL_UUID = SCHEMA_UUID(\"\")"),
                   vars);
    };
    const auto value = [&](const char* text) {
        THostVars vars;
        vars.Add("R", HV_OUTPUT, KT_STRING, 1000);
        EXPECT_FALSE(Run(QString::fromUtf8(text), vars)) << text << ": " << ServerMessage().toStdString();
        return vars.Get("R");
    };
    const char* definitionOf = "SET :R = (SELECT Defin FROM OBJTAB WHERE OBJ_NAME = \"CICEN_A_KOD_C2K\" AND "
                               "CATEGORY=CHR(CATEG_PROC) AND APL_UUID = SCHEMA_UUID(\"\"))";
    const char* converted = "SET :R = Cicen_A_kod_c2k(\"X1\")";
    THostVars none;
    ASSERT_FALSE(Run(QStringLiteral("CREATE IF NOT EXISTS PROCEDURE Cicen_A_kod_c2k();"), none)) << ServerMessage().toStdString();
    ASSERT_FALSE(Run(QStringLiteral("UPDATE OBJTAB SET FOLDER_NAME=\"CENIKY\" WHERE OBJ_NAME =\"Cicen_A_kod_c2k\" AND "
                                    "CATEGORY=CHR(CATEG_PROC) AND APL_UUID = SCHEMA_UUID(\"\")"),
                     none)) << ServerMessage().toStdString();
    const QString unchanged = QStringLiteral(
        "FUNCTION `Cicen_A_kod_c2k`( IN CiziKod Char(20) ) RETURNS Char(20);\r\nBEGIN\r\n"
        "  Declare KodLumra Char(20) Default CiziKod;\r\n  \r\n  // -- Start\r\n  Return(KodLumra);\r\n  \r\n"
        "  // -- Prevod\r\n  \r\n  // -- Final\r\n  Return(KodLumra);\r\nEND");
    ASSERT_FALSE(write(unchanged)) << ServerMessage().toStdString();
    EXPECT_EQ(value(converted), QStringLiteral("X1"));
    EXPECT_EQ(value(definitionOf), unchanged);
    EXPECT_EQ(value("SET :R = (SELECT FOLDER_NAME FROM OBJTAB WHERE OBJ_NAME = \"Cicen_A_kod_c2k\" AND "
                    "CATEGORY=CHR(CATEG_PROC))"),
              QStringLiteral("CENIKY"));

    const QString marked = QStringLiteral("FUNCTION Cicen_A_kod_c2k(IN CiziKod Char(20)) RETURNS Char(20)\r\n"
                                          "BEGIN\r\n  RETURN CiziKod + \"-K\";\r\nEND");
    ASSERT_FALSE(write(marked)) << ServerMessage().toStdString();
    EXPECT_EQ(value(converted), QStringLiteral("X1-K"));
    EXPECT_EQ(value(definitionOf), marked);

    const char* refused[] = {
        "FUNCTION Cicen_A_kod_c2k(IN CiziKod Char(20) RETURNS Char(20) BEGIN END",
        "PROCEDURE Jiny_postup() BEGIN END",
    };
    for (const char* definition : refused) {
        SCOPED_TRACE(definition);
        EXPECT_TRUE(write(QString::fromUtf8(definition)));
        EXPECT_EQ(value(converted), QStringLiteral("X1-K"));
        EXPECT_EQ(value(definitionOf), marked);
    }
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM pg_proc WHERE proname = 'jiny_postup'"), QStringLiteral("0"));
    EXPECT_TRUE(Run(QStringLiteral("BEGIN UPDATE OBJTAB SET DEFIN = \"PROCEDURE Cicen_A_kod_c2k() BEGIN END\" WHERE "
                                   "OBJ_NAME = \"Cicen_A_kod_c2k\" AND CATEGORY = CHR(CATEG_PROC); END"),
                    none));
    EXPECT_EQ(value(definitionOf), marked);
}

// The declared type of a session variable is written into statements: one
// that is no type name leaves the name unknown.
TEST_F(KernelSql, SessionVariableTypeIsNeverSql)
{
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO _lumra_sys.session_variables VALUES "
                                "('zly', 'text) FROM ucto.tobjct; DELETE FROM ucto.tobjct; --')"));
    THostVars vars;
    vars.Add("R", HV_OUTPUT, KT_STRING, 20);
    EXPECT_TRUE(Run(QStringLiteral("SET :R = Zly"), vars));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_COLUMN);
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM ucto.tobjct"), QStringLiteral("2"));
}

// A declared parameterless function is called by its bare name, the
// selected application's own one; a declared name that is no plain
// identifier stays unknown and is never written into a statement.
TEST_F(KernelSql, BareFunctionsOfTheApplication)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE FUNCTION ucto.dnes_ucto() RETURNS text LANGUAGE sql AS $$ SELECT 'ucto' $$"));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO _lumra_sys.bare_functions VALUES ('dnes_ucto'), "
                                "('x(); DELETE FROM ucto.tobjct; --')"));
    THostVars vars;
    vars.Add("R", HV_OUTPUT, KT_STRING, 20);
    ASSERT_FALSE(Run(QStringLiteral("SET :R = Dnes_Ucto"), vars));
    EXPECT_EQ(vars.Get("R"), QStringLiteral("ucto"));
    EXPECT_TRUE(Run(QStringLiteral("SET :R = `x(); DELETE FROM ucto.tobjct; --`"), vars));
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM ucto.tobjct"), QStringLiteral("2"));
}

// The system's bare names are read once a login: another application of
// the login knows them still, and a name declared meanwhile comes with the
// next login.
TEST_F(KernelSql, BareNamesOfTheLoginServeEveryApplication)
{
    THostVars vars;
    vars.Add("R", HV_OUTPUT, KT_STRING, 100);
    ASSERT_FALSE(Run(QStringLiteral("SET IdNoNameOsoba = 1; SET :R = (SELECT NAZEV_OBJCT FROM TOBJCT "
                                    "WHERE ID_OBJCT = IdNoNameOsoba)"),
                     vars));
    EXPECT_EQ(vars.Get("R"), QStringLiteral("Faktura 1"));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO _lumra_sys.session_variables VALUES ('idpozdni', 'bigint') "
                                "ON CONFLICT DO NOTHING"));
    tobjnum sklad = NOOBJECT;
    ASSERT_FALSE(cd_Insert_object(Cdp, QStringLiteral("Sklad"), CATEG_APPL, sklad));
    ASSERT_FALSE(cd_Set_application_ex(Cdp, QStringLiteral("SKLAD"), 0));
    ASSERT_FALSE(Run(QStringLiteral("SET IdNoNameOsoba = 3; SET :R = IdNoNameOsoba"), vars)) << ServerMessage().toStdString();
    EXPECT_EQ(vars.Get("R"), QStringLiteral("3"));
    EXPECT_TRUE(Run(QStringLiteral("SET :R = IdPozdni"), vars));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_COLUMN);
    cdp_t dalsi = Db.LoginSuperuser();
    ASSERT_FALSE(cd_Set_application_ex(dalsi, QStringLiteral("SKLAD"), 0));
    uint32_t results[SQL_RESULT_COUNT];
    EXPECT_FALSE(cd_SQL_host_execute(dalsi, QStringLiteral("SET IdPozdni = 4; SET :R = IdPozdni"), results,
                                     vars.Data(), vars.Count()));
    EXPECT_EQ(vars.Get("R"), QStringLiteral("4"));
    ASSERT_FALSE(test::Sql(Cdp, "DELETE FROM _lumra_sys.session_variables WHERE name = 'idpozdni'"));
}

// A prepared statement whose table changed the type of a column it gives.
TEST_F(KernelSql, StatementPreparedAgainAfterTheTableChanged)
{
    for (const char* change : {"SELECT 1", "ALTER TABLE ucto.tobjct ALTER nazev_objct TYPE text"}) {
        ASSERT_FALSE(test::Sql(Cdp, change));
        THostVars vars;
        vars.Add("R", HV_OUTPUT, KT_STRING, 100);
        ASSERT_FALSE(Run(QStringLiteral("SET :R = (SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = 1)"), vars))
            << ServerMessage().toStdString();
        EXPECT_EQ(vars.Get("R"), QStringLiteral("Faktura 1"));
    }
}

TEST_F(KernelSql, ResultsCountRowsPerStatement)
{
    uint32_t results[SQL_RESULT_COUNT];
    ASSERT_FALSE(cd_SQL_execute(Cdp, QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = NAZEV_OBJCT + \"*\"; "
                                                    "DELETE FROM TOBJCT WHERE ID_OBJCT = 2; DELETE FROM TOBJCT WHERE ID_OBJCT = 2"),
                                results));
    EXPECT_EQ(results[0], 2u);
    EXPECT_EQ(results[1], 1u);
    EXPECT_EQ(results[2], 0u);
    EXPECT_EQ(results[3], 0u);
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT nazev_objct FROM ucto.tobjct"), QStringLiteral("Faktura 1*"));
}

// A statement is prepared in the round trip that first runs it; one whose
// first run fails is prepared all the same and runs again.
TEST_F(KernelSql, AStatementIsPreparedWithItsFirstRun)
{
    uint32_t results[SQL_RESULT_COUNT];
    // The session's first statement reads the translator's names first.
    ASSERT_FALSE(cd_SQL_execute(Cdp, QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = 99"), results));
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        bool failed = true;
        EXPECT_EQ(test::RoundTrips(Cdp, [&] {
            failed = cd_SQL_execute(Cdp, QStringLiteral("UPDATE TOBJCT SET CISLO_OBJCT = CISLO_OBJCT WHERE ID_OBJCT = 1"),
                                    results);
        }), 1);
        EXPECT_FALSE(failed);
        EXPECT_EQ(results[0], 1u);
        EXPECT_TRUE(cd_SQL_execute(Cdp, QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT) VALUES (1)"), results));
        EXPECT_EQ(cd_Sz_error(Cdp), KSE_KEY_DUPLICITY);
    }
}

// A query without INTO opens a cursor, whose number is its result.
TEST_F(KernelSql, QueryWithoutIntoOpensACursor)
{
    uint32_t results[SQL_RESULT_COUNT];
    ASSERT_FALSE(cd_SQL_execute(Cdp, QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = 99; SELECT * FROM TOBJCT"),
                                results));
    const tcursnum cursor = tcursnum(int32_t(results[1]));
    EXPECT_GE(cursor, -32768);
    EXPECT_LE(cursor, -16385);
    trecnum count = 0;
    ASSERT_FALSE(cd_Rec_cnt(Cdp, cursor, count));
    EXPECT_EQ(count, test::SqlValue(Cdp, "SELECT count(*) FROM ucto.tobjct").toInt());
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
}

// Input host variables of a query stay bound to its cursor: the cursor's
// rows, a record read again from its table and a subcursor all see them.
TEST_F(KernelSql, QueryWithHostVariablesOpensACursor)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE ucto.tzbozi (id integer, nazev varchar(20), "
                                "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO ucto.tzbozi (id, nazev) SELECT n, 'Z' || n FROM generate_series(1, 6) n"));
    THostVars vars;
    vars.Add("Od", HV_INPUT, KT_INT32);
    vars.Set("Od", "3");
    vars.Add("Nazev", HV_INPUT, KT_STRING, 20);
    vars.Set("Nazev", "Z5' OR '1'='1");
    uint32_t results[SQL_RESULT_COUNT];
    ASSERT_FALSE(cd_SQL_host_execute(Cdp, QStringLiteral("SELECT id FROM TZBOZI WHERE id >= :<Od AND nazev <> :<Nazev ORDER BY id"),
                                     results, vars.Data(), vars.Count()))
        << ServerMessage().toStdString();
    const tcursnum cursor = tcursnum(int32_t(results[0]));
    trecnum count = 0;
    ASSERT_FALSE(cd_Rec_cnt(Cdp, cursor, count));
    EXPECT_EQ(count, 4u);
    bool failed = false;
    for (int pass = 0; pass < 2; ++pass) { // the second read comes from the table again
        const std::vector<char> id = test::ReadInd(Cdp, cursor, 1, 1, 4, failed);
        ASSERT_FALSE(failed);
        EXPECT_EQ(test::ValueAt<int32_t>(id), 4);
    }
    tcursnum sub = NOOBJECT;
    ASSERT_FALSE(cd_Open_subcursor(Cdp, cursor, QStringLiteral("id = 5"), sub)) << ServerMessage().toStdString();
    trecnum super = NORECNUM;
    EXPECT_FALSE(cd_Super_recnum(Cdp, sub, cursor, 0, super));
    EXPECT_EQ(super, 2u);
    EXPECT_FALSE(cd_Close_cursor(Cdp, sub));
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));

    // A cursor has nothing to give back to an output variable.
    THostVars out;
    out.Add("R", HV_OUTPUT, KT_INT32);
    EXPECT_TRUE(cd_SQL_host_execute(Cdp, QStringLiteral("SELECT id FROM TZBOZI WHERE id = :R"), results, out.Data(),
                                    out.Count()));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_BAD_ARGUMENT);
}

// A query with host variables whose rows fit one window is read whole at
// its next opens by the reader's statement, each time planned for its
// values, not by a generic plan (made for no value in particular, which for
// a folder list meant walking every object to find the one of a small
// folder); each open gives the rows of its own values.
TEST_F(KernelSql, QueryWithHostVariablesReadWholeIsPlannedForItsValues)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE ucto.tzbozi (id integer, nazev varchar(20), "
                                "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO ucto.tzbozi (id, nazev) SELECT n, 'Z' || n FROM generate_series(1, 40) n"));
    const auto pocet = [&](const char* select) {
        tcursnum cursor = NOOBJECT;
        trecnum count = 0;
        EXPECT_FALSE(cd_Open_cursor_direct(Cdp, QString::fromUtf8(select), cursor)) << ServerMessage().toStdString();
        EXPECT_FALSE(cd_Rec_cnt(Cdp, cursor, count));
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
        return count;
    };
    for (int open = 0; open < 12; ++open) {
        SCOPED_TRACE(open);
        THostVars vars;
        vars.Add("Od", HV_INPUT, KT_INT32);
        vars.Set("Od", QByteArray::number(30 + open % 3).constData());
        uint32_t results[SQL_RESULT_COUNT];
        ASSERT_FALSE(cd_SQL_host_execute(Cdp, QStringLiteral("SELECT id FROM TZBOZI WHERE id >= :<Od ORDER BY id"), results,
                                         vars.Data(), vars.Count()))
            << ServerMessage().toStdString();
        const tcursnum cursor = tcursnum(int32_t(results[0]));
        trecnum count = 0;
        ASSERT_FALSE(cd_Rec_cnt(Cdp, cursor, count));
        EXPECT_EQ(count, trecnum(11 - open % 3));
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }
    EXPECT_EQ(pocet("SELECT name FROM pg_prepared_statements WHERE name LIKE 'lumra_w%' AND custom_plans >= 10 "
                    "AND generic_plans = 0"),
              1u);
    // Another query of the known table has it checked by the reader's
    // description of tables, which keeps its one generic plan beside them.
    EXPECT_EQ(pocet("SELECT nazev FROM TZBOZI WHERE id > 35"), 5u);
    EXPECT_EQ(pocet("SELECT name FROM pg_prepared_statements WHERE name = 'lumra_tables' AND generic_plans > 0 "
                    "AND custom_plans = 0"),
              1u);
}

// A query with a large value and a host variable, read whole, is described
// by the reader's statement of its text and parameter types: the variable
// null at one open and valued at the next keeps that statement, another
// type of it has a statement of its own, and every open gives the rows of
// its value and the columns of the table.
TEST_F(KernelSql, QueryWithALargeValueReadWholeIsDescribedPerParameterTypes)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE ucto.tzbozi (id integer, nazev varchar(20), popis text, "
                                "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO ucto.tzbozi (id, nazev, popis) "
                                "SELECT n, 'Z' || n, 'popis ' || n FROM generate_series(1, 6) n"));
    const auto columns = [&](tcursnum cursor) {
        QStringList list;
        d_table* descriptor = cd_get_table_d(Cdp, cursor, CATEG_CURSOR);
        for (const d_attr& attr : descriptor ? descriptor->attrs : std::vector<d_attr>{})
            list << QStringLiteral("%1 %2 %3").arg(attr.name).arg(attr.type).arg(attr.size);
        release_table_d(descriptor);
        return list.join(QLatin1Char(','));
    };
    const auto described = [&] {
        tcursnum cursor = NOOBJECT;
        trecnum count = 0;
        EXPECT_FALSE(cd_Open_cursor_direct(
            Cdp, QStringLiteral("SELECT name FROM pg_prepared_statements WHERE name LIKE 'lumra_d%'"), cursor));
        EXPECT_FALSE(cd_Rec_cnt(Cdp, cursor, count));
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
        return count;
    };
    struct Step {
        int32_t Type;
        const char* Od; // null: the null value
        trecnum Rows;
        trecnum Described; // the reader's descriptions' statements after it
    };
    const Step steps[] = {
        {KT_INT32, nullptr, 0, 0}, // declared: its analysis
        {KT_INT32, nullptr, 0, 1}, // read whole, its statements made
        {KT_INT32, "3", 4, 1},
        {KT_STRING, "5", 2, 1},
        {KT_STRING, "5", 2, 2},
        {KT_INT32, "6", 1, 2},
    };
    QString first;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.Type << " " << (step.Od ? step.Od : "NULL"));
        THostVars vars;
        vars.Add("Od", HV_INPUT, step.Type, step.Type == KT_STRING ? 10 : 0);
        vars.Set("Od", step.Od);
        uint32_t results[SQL_RESULT_COUNT];
        ASSERT_FALSE(cd_SQL_host_execute(Cdp, QStringLiteral("SELECT id, nazev, popis FROM TZBOZI WHERE id >= :<Od ORDER BY id"),
                                         results, vars.Data(), vars.Count()))
            << ServerMessage().toStdString();
        const tcursnum cursor = tcursnum(int32_t(results[0]));
        trecnum count = 0;
        ASSERT_FALSE(cd_Rec_cnt(Cdp, cursor, count));
        EXPECT_EQ(count, step.Rows);
        if (first.isEmpty())
            first = columns(cursor);
        EXPECT_EQ(columns(cursor), first);
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
        EXPECT_EQ(described(), step.Described);
    }
}

// A query opened to read one row by its key (cd_Plan_cursors_by_key) is read
// whole by its generic plan, made once, and only that read: the reader plans
// its other reads for their values again, also after a read by a key failed.
TEST_F(KernelSql, QueryReadByItsKeyKeepsItsGenericPlan)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE ucto.tzbozi (id integer PRIMARY KEY, nazev varchar(20), "
                                "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO ucto.tzbozi (id, nazev) SELECT n, 'Z' || n FROM generate_series(0, 40) n"));
    // The rows of the query with its key, -1 when the open or a read fails.
    const auto rows = [&](const char* select, int id, bool byKey) {
        THostVars vars;
        vars.Add("Id", HV_INPUT, KT_INT32);
        vars.Set("Id", QByteArray::number(id).constData());
        uint32_t results[SQL_RESULT_COUNT];
        EXPECT_FALSE(cd_Plan_cursors_by_key(Cdp, byKey));
        const bool failed = cd_SQL_host_execute(Cdp, QString::fromUtf8(select), results, vars.Data(), vars.Count());
        EXPECT_FALSE(cd_Plan_cursors_by_key(Cdp, false));
        if (failed)
            return -1;
        const tcursnum cursor = tcursnum(int32_t(results[0]));
        trecnum count = 0;
        bool unread = cd_Rec_cnt(Cdp, cursor, count);
        if (!unread && count > 0)
            test::ReadInd(Cdp, cursor, 0, 1, 4, unread);
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
        return unread ? -1 : int(count);
    };
    // The reader's statements of whole reads that satisfy the condition,
    // counted by a cursor: the reader holds them.
    const auto statements = [&](const char* condition) {
        const QString sql = QStringLiteral("SELECT name FROM pg_prepared_statements WHERE name LIKE 'lumra_w%' AND ")
                            + QString::fromUtf8(condition);
        tcursnum cursor = NOOBJECT;
        trecnum count = 0;
        EXPECT_FALSE(cd_Open_cursor_direct(Cdp, sql, cursor)) << ServerMessage().toStdString();
        EXPECT_FALSE(cd_Rec_cnt(Cdp, cursor, count));
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
        return int(count);
    };
    const char* keyed = "SELECT id, nazev FROM TZBOZI WHERE id = :<Id";
    EXPECT_EQ(rows(keyed, 1, true), 1) << "the first open is declared";
    for (int open = 0; open < 12; ++open)
        EXPECT_EQ(rows(keyed, 1 + open % 3, true), 1) << open;
    EXPECT_EQ(statements("generic_plans = 12 AND custom_plans = 0"), 1);
    // A read by the key that fails, then a query read not by a key: planned
    // for its values, so the failure left the reader's setting as it was.
    const char* dividing = "SELECT id, 100 / id FROM TZBOZI WHERE id = :<Id";
    EXPECT_EQ(rows(dividing, 4, true), 1);
    EXPECT_EQ(rows(dividing, 5, true), 1);
    EXPECT_EQ(rows(dividing, 0, true), -1);
    const char* from = "SELECT id FROM TZBOZI WHERE id >= :<Id ORDER BY id";
    for (int open = 0; open < 4; ++open)
        EXPECT_EQ(rows(from, 38, false), 3) << open;
    EXPECT_EQ(statements("custom_plans = 3 AND generic_plans = 0"), 1);
    // The statement read by the key plans for the values when read otherwise.
    for (int open = 0; open < 3; ++open)
        EXPECT_EQ(rows(keyed, 7, false), 1) << open;
    EXPECT_EQ(statements("generic_plans = 12 AND custom_plans = 3"), 1);
}

// A block function made inside a transaction goes with its rollback; the
// kernel must make it again.
TEST_F(KernelSql, BlockAfterRolledBackTransaction)
{
    const QString text = QStringLiteral("BEGIN SET :X = :X * 3; END");
    for (bool transaction : {true, false, true}) {
        SCOPED_TRACE(transaction);
        if (transaction) {
            ASSERT_FALSE(cd_Start_transaction(Cdp));
        }
        THostVars vars;
        vars.Add("X", HV_INOUT, KT_INT32);
        vars.Set("X", "5");
        ASSERT_FALSE(Run(text, vars)) << ServerMessage().toStdString();
        EXPECT_EQ(vars.Get("X"), QStringLiteral("15"));
        if (transaction) {
            ASSERT_FALSE(cd_Roll_back(Cdp));
        }
    }
}

// Inside a transaction a block's function is made once and lasts once the
// transaction commits; however the transaction ends otherwise (a rollback, to
// a savepoint too, a failed commit, the statements sent as plain text), the next run
// makes it again instead of calling a function that is gone.
TEST_F(KernelSql, BlockFunctionsFollowTheTransaction)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE tjednou (a integer UNIQUE DEFERRABLE INITIALLY DEFERRED)"));
    // Where the session's block functions are: a function made again moves.
    const auto made = [this] {
        return test::SqlValue(Cdp, "SELECT coalesce(string_agg(ctid::text, ',' ORDER BY oid), '') FROM pg_proc "
                                   "WHERE pronamespace = pg_my_temp_schema()");
    };
    int factor = 1;
    // Runs a block of its own for the case and checks its result.
    const auto runBlock = [&] {
        THostVars vars;
        vars.Add("X", HV_INOUT, KT_INT32);
        vars.Set("X", "5");
        const bool failed = Run(QStringLiteral("BEGIN SET :X = :X * %1; END").arg(factor), vars);
        EXPECT_FALSE(failed) << ServerMessage().toStdString();
        EXPECT_EQ(vars.Get("X"), QString::number(5 * factor));
    };
    const auto sql = [this](const char* text) { EXPECT_FALSE(test::Sql(Cdp, text)) << text; };
    struct Case {
        const char* Name;
        std::function<void()> End; // ends the transaction that made the function
        std::function<void()> Begin; // the next transaction, if the ending left none
    };
    const auto start = [this] { ASSERT_FALSE(cd_Start_transaction(Cdp)); };
    const std::vector<Case> cases = {
        {"cd_Roll_back", [this] { EXPECT_FALSE(cd_Roll_back(Cdp)); }, start},
        {"rollback to an earlier savepoint", [&] { sql("ROLLBACK TO SAVEPOINT pred"); }, nullptr},
        {"rollback to a later savepoint", [&] { sql("SAVEPOINT po"); sql("ROLLBACK TO SAVEPOINT po"); }, nullptr},
        {"failed statement, then the savepoint", [&] {
             sql("SAVEPOINT po");
             EXPECT_TRUE(test::Sql(Cdp, "SELECT 1 / 0"));
             sql("ROLLBACK TO SAVEPOINT po");
         }, nullptr},
        {"failed commit", [&] {
             sql("INSERT INTO tjednou VALUES (1), (1)");
             EXPECT_TRUE(cd_Commit(Cdp));
         }, start},
        {"ROLLBACK as text", [&] { sql("ROLLBACK"); }, start},
        {"ROLLBACK and BEGIN as text", [&] { sql("ROLLBACK"); sql("START TRANSACTION"); }, nullptr},
        {"ROLLBACK and BEGIN in one script", [&] { EXPECT_FALSE(kernel::ExecScript(Cdp, "ROLLBACK; BEGIN")); }, nullptr},
        {"DISCARD TEMP", [&] { sql("COMMIT"); sql("DISCARD TEMP"); }, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ++factor;
        start();
        sql("SAVEPOINT pred");
        runBlock();
        c.End();
        if (c.Begin)
            c.Begin();
        runBlock();
        runBlock();
        ASSERT_FALSE(cd_Roll_back(Cdp));
    }

    // Made once in a transaction, kept after its commit (cd_Commit or the text).
    for (bool asText : {false, true}) {
        SCOPED_TRACE(asText);
        ++factor;
        start();
        runBlock();
        const QString first = made();
        runBlock();
        EXPECT_EQ(made(), first);
        if (asText)
            sql("COMMIT");
        else
            ASSERT_FALSE(cd_Commit(Cdp));
        start();
        runBlock();
        EXPECT_EQ(made(), first);
        ASSERT_FALSE(cd_Roll_back(Cdp));
        runBlock();
        EXPECT_EQ(made(), first);
    }
}

TEST_F(KernelSql, PreparedTextsRunAgainWithNewValues)
{
    THostVars vars;
    vars.Add("Result", HV_OUTPUT, KT_STRING, 100);
    vars.Add("Id", HV_INPUT, KT_INT64);
    tstmt handle = 0;
    ASSERT_FALSE(cd_SQL_host_prepare(Cdp, QStringLiteral("SET :Result = (SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"),
                                     handle, vars.Data(), vars.Count()));
    ASSERT_NE(handle, 0u);
    for (const auto& [id, name] : {std::pair{"1", "Faktura 1"}, std::pair{"2", "Pokladna"}, std::pair{"3", "NULL"}}) {
        vars.Set("Id", id);
        uint32_t results[SQL_RESULT_COUNT];
        int count = 0;
        ASSERT_FALSE(cd_SQL_exec_prepared(Cdp, handle, results, count));
        EXPECT_EQ(count, 1);
        EXPECT_EQ(vars.Get("Result"), QString::fromLatin1(name));
    }
    ASSERT_FALSE(cd_SQL_drop(Cdp, handle));
    uint32_t results[SQL_RESULT_COUNT];
    int count = 0;
    EXPECT_TRUE(cd_SQL_exec_prepared(Cdp, handle, results, count));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_BAD_ARGUMENT);
    EXPECT_TRUE(cd_SQL_drop(Cdp, handle));
}

// A prepared text matches the caller's variables by their names once and
// binds them as they are at each run: renamed (another order, another
// case, a name the text does not have) or retyped since, they are matched
// and checked again.
TEST_F(KernelSql, PreparedTextsBindTheVariablesAsTheyAreAtEachRun)
{
    THostVars vars;
    vars.Add("A", HV_INPUT, KT_INT64);
    vars.Add("B", HV_INPUT, KT_INT64);
    vars.Add("Result", HV_OUTPUT, KT_STRING, 100);
    vars.Set("A", "3");
    vars.Set("B", "2");
    tstmt handle = 0;
    ASSERT_FALSE(cd_SQL_host_prepare(Cdp,
                                     QStringLiteral("SET :Result = (SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<A - :<B)"),
                                     handle, vars.Data(), vars.Count()));
    struct Step {
        const char* NameA; // of the variable holding 3
        const char* NameB; // of the one holding 2
        int32_t TypeB;
        const char* Result; // null: the run fails
    };
    const Step steps[] = {
        {"A", "B", KT_INT64, "Faktura 1"},
        {"B", "A", KT_INT64, "NULL"},
        {"a", "b", KT_INT64, "Faktura 1"},
        {"A", "C", KT_INT64, nullptr},
        {"A", "B", 99, nullptr},
        {"A", "B", KT_INT64, "Faktura 1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.NameA << " " << step.NameB << " " << step.TypeB);
        THostVariable* v = vars.Data();
        std::strncpy(v[0].Name, step.NameA, sizeof v[0].Name - 1);
        std::strncpy(v[1].Name, step.NameB, sizeof v[1].Name - 1);
        v[1].Type = step.TypeB;
        vars.Set("Result", "nic");
        uint32_t results[SQL_RESULT_COUNT];
        int count = 0;
        const bool failed = cd_SQL_exec_prepared(Cdp, handle, results, count);
        ASSERT_EQ(failed, !step.Result);
        if (failed)
            EXPECT_EQ(cd_Sz_error(Cdp), KSE_BAD_ARGUMENT);
        else
            EXPECT_EQ(vars.Get("Result"), QString::fromLatin1(step.Result));
    }
    ASSERT_FALSE(cd_SQL_drop(Cdp, handle));
}

// One text run again and again by cd_SQL_host_execute binds the caller's
// variables as they are at each run: by their names, whatever variables
// the text ran with before, and by their types.
TEST_F(KernelSql, HostTextsBindTheVariablesAsTheyAreAtEachRun)
{
    const QString text = QStringLiteral("SET :Result = (SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<A - :<B)");
    struct Step {
        const char* NameA; // of the variable holding ValueA
        const char* NameB; // of the one holding 2
        int32_t TypeA;
        const char* ValueA;
        const char* Result; // null: the run fails
    };
    const Step steps[] = {
        {"A", "B", KT_INT64, "3", "Faktura 1"},
        {"A", "B", KT_INT64, "3", "Faktura 1"},
        {"B", "A", KT_INT64, "3", "NULL"},
        {"a", "b", KT_INT64, "3", "Faktura 1"},
        {"A", "C", KT_INT64, "3", nullptr},
        {"A", "B", 99, "3", nullptr},
        {"A", "B", KT_INT32, "4", "Pokladna"},
        {"A", "B", KT_INT64, "3", "Faktura 1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.NameA << " " << step.NameB << " " << step.TypeA);
        THostVars vars;
        // The other variable first, then the two of the text.
        vars.Add("Result", HV_OUTPUT, KT_STRING, 100);
        vars.Add(step.NameA, HV_INPUT, step.TypeA == 99 ? KT_INT64 : step.TypeA);
        vars.Add(step.NameB, HV_INPUT, KT_INT64);
        vars.Set(step.NameA, step.ValueA);
        vars.Set(step.NameB, "2");
        vars.Data()[1].Type = step.TypeA;
        vars.Set("Result", "nic");
        const bool failed = Run(text, vars);
        ASSERT_EQ(failed, !step.Result);
        if (failed)
            EXPECT_EQ(cd_Sz_error(Cdp), KSE_BAD_ARGUMENT);
        else
            EXPECT_EQ(vars.Get("Result"), QString::fromLatin1(step.Result));
    }
}

// A kept match holds for the very names only: the same names with one
// more, one fewer, or run together are matched again (a missing one fails).
TEST_F(KernelSql, HostTextsKeepTheirMatchForTheSameNamesOnly)
{
    const QString text = QStringLiteral("SET :Result = (SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<A - :<B)");
    struct Step {
        std::vector<const char*> Names; // after Result; A holds 3, the others 2
        const char* Result;             // null: the run fails
    };
    const Step steps[] = {
        {{"A", "B"}, "Faktura 1"},
        {{"A", "B", "C"}, "Faktura 1"},
        {{"A", "B"}, "Faktura 1"},
        {{"A"}, nullptr},
        {{"A", "B"}, "Faktura 1"},
        {{"AB"}, nullptr},
        {{"X", "A", "B"}, "Faktura 1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.Names.size() << " " << step.Names.front());
        THostVars vars;
        vars.Add("Result", HV_OUTPUT, KT_STRING, 100);
        for (const char* name : step.Names) {
            vars.Add(name, HV_INPUT, KT_INT64);
            vars.Set(name, std::strcmp(name, "A") == 0 ? "3" : "2");
        }
        vars.Set("Result", "nic");
        const bool failed = Run(text, vars);
        ASSERT_EQ(failed, !step.Result);
        if (failed)
            EXPECT_EQ(cd_Sz_error(Cdp), KSE_BAD_ARGUMENT);
        else
            EXPECT_EQ(vars.Get("Result"), QString::fromLatin1(step.Result));
    }
}

// The descriptions cd_SQL_get_param_info gave, its block freed.
std::vector<TSqlParamInfo> ParamInfos(void* block)
{
    int32_t count = 0;
    std::memcpy(&count, block, sizeof count);
    std::vector<TSqlParamInfo> infos(size_t(std::max(count, 0)));
    if (!infos.empty())
        std::memcpy(infos.data(), static_cast<char*>(block) + sizeof count, infos.size() * sizeof(TSqlParamInfo));
    corefree(block);
    return infos;
}

TEST_F(KernelSql, ParameterPlacesAreDescribed)
{
    struct Case {
        const char* Text;
        std::vector<TSqlParamInfo> Expected;
    };
    const Case cases[] = {
        {"SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = ? AND TRIDA_OBJCT = ?",
         {{KT_INT64, 0, HV_INPUT, 0}, {KT_STRING, 4090, HV_INPUT, 0}}},
        {"SET ? = (SELECT COUNT(*) FROM TOBJCT WHERE DT_OBJCT < ?)", {{KT_INT64, 0, HV_OUTPUT, 0}, {KT_TIMESTAMP, 0, HV_INPUT, 0}}},
        {"CALL Soucet(?, ?, ?)", {{KT_INT32, 0, HV_INOUT, 0}, {KT_INT32, 0, HV_INOUT, 0}, {KT_INT32, 0, HV_INOUT, 0}}},
        {"DELETE FROM TOBJCT", {}},
        // Two statements of one text share a description.
        {"SET ? = (SELECT COUNT(*) FROM TOBJCT); SET ? = (SELECT COUNT(*) FROM TOBJCT)",
         {{KT_INT64, 0, HV_OUTPUT, 0}, {KT_INT64, 0, HV_OUTPUT, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        tstmt handle = 0;
        ASSERT_FALSE(cd_SQL_prepare(Cdp, QString::fromLatin1(c.Text), handle));
        void* block = nullptr;
        ASSERT_FALSE(cd_SQL_get_param_info(Cdp, handle, block));
        const std::vector<TSqlParamInfo> infos = ParamInfos(block);
        ASSERT_EQ(infos.size(), c.Expected.size());
        for (size_t i = 0; i < infos.size(); ++i) {
            EXPECT_EQ(infos[i].Type, c.Expected[i].Type) << i;
            EXPECT_EQ(infos[i].Specif, c.Expected[i].Specif) << i;
            EXPECT_EQ(infos[i].Direction, c.Expected[i].Direction) << i;
        }
        EXPECT_FALSE(cd_SQL_drop(Cdp, handle));
    }
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM ucto.tobjct"), QStringLiteral("2"));
}

// A text the server cannot describe has its places typed as texts outside a
// transaction; inside one the refusal failed the transaction, and the
// description says so with the server's error.
TEST_F(KernelSql, AnUndescribableTextFailsItsDescriptionOnlyInsideATransaction)
{
    const QString text = QStringLiteral("SELECT A FROM NEEXISTUJICI WHERE A = ?");
    for (const bool transaction : {false, true}) {
        SCOPED_TRACE(transaction ? "in a transaction" : "outside");
        if (transaction) {
            ASSERT_FALSE(cd_Start_transaction(Cdp));
        }
        tstmt handle = 0;
        ASSERT_FALSE(cd_SQL_prepare(Cdp, text, handle));
        void* block = nullptr;
        EXPECT_EQ(cd_SQL_get_param_info(Cdp, handle, block), transaction);
        if (transaction) {
            EXPECT_EQ(block, nullptr);
            EXPECT_NE(ServerMessage().indexOf(QStringLiteral("neexistujici"), 0, Qt::CaseInsensitive), -1)
                << ServerMessage().toStdString();
            ASSERT_FALSE(cd_Roll_back(Cdp));
        } else {
            const std::vector<TSqlParamInfo> infos = ParamInfos(block);
            ASSERT_EQ(infos.size(), 1u);
            EXPECT_EQ(infos[0].Type, KT_STRING);
        }
        EXPECT_FALSE(cd_SQL_drop(Cdp, handle));
        EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM ucto.tobjct"), QStringLiteral("2"));
    }
}

// The places of one statement come from one description of it, sent with
// the statement's preparation: one round trip however many places it has.
// The description is kept: parameter types are fixed when the statement is
// prepared, and the server runs no prepared statement whose result columns
// changed.
TEST_F(KernelSql, AStatementsPlacesComeFromOneDescription)
{
    struct TCase {
        const char* Text;
        std::vector<int32_t> Types;
        int Again; // round trips of the second description
    };
    const TCase cases[] = {
        {"UPDATE TOBJCT SET NAZEV_OBJCT = ?, TRIDA_OBJCT = ? WHERE ID_OBJCT = ? AND DT_OBJCT < ?",
         {KT_STRING, KT_STRING, KT_INT64, KT_TIMESTAMP}, 0},
        {"SELECT NAZEV_OBJCT, DT_OBJCT INTO ?, ? FROM TOBJCT WHERE ID_OBJCT = ?", {KT_STRING, KT_TIMESTAMP, KT_INT64}, 0},
        {"SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = ? AND TRIDA_OBJCT = ?", {KT_INT64, KT_STRING}, 0},
    };
    for (const TCase& c : cases) {
        for (const int roundTrips : {1, c.Again}) {
            SCOPED_TRACE(std::string(c.Text) + " / " + std::to_string(roundTrips));
            tstmt handle = 0;
            ASSERT_FALSE(cd_SQL_prepare(Cdp, QString::fromLatin1(c.Text), handle));
            void* block = nullptr;
            EXPECT_EQ(test::RoundTrips(Cdp, [&] { ASSERT_FALSE(cd_SQL_get_param_info(Cdp, handle, block)); }),
                      roundTrips);
            const std::vector<TSqlParamInfo> infos = ParamInfos(block);
            ASSERT_EQ(infos.size(), c.Types.size());
            for (size_t i = 0; i < infos.size(); ++i)
                EXPECT_EQ(infos[i].Type, c.Types[i]) << i;
            EXPECT_FALSE(cd_SQL_drop(Cdp, handle));
        }
    }
}

// The kernel type of a text's first output place, described by the kernel.
int32_t OutputType(cdp_t cdp, const QString& text)
{
    tstmt handle = 0;
    void* block = nullptr;
    EXPECT_FALSE(cd_SQL_prepare(cdp, text, handle));
    EXPECT_FALSE(cd_SQL_get_param_info(cdp, handle, block));
    EXPECT_FALSE(cd_SQL_drop(cdp, handle));
    const std::vector<TSqlParamInfo> infos = block ? ParamInfos(block) : std::vector<TSqlParamInfo>();
    const auto output = std::find_if(infos.begin(), infos.end(),
                                     [](const TSqlParamInfo& info) { return info.Direction == HV_OUTPUT; });
    return output == infos.end() ? -1 : output->Type;
}

// A column changes its type under the kept statements and description of a
// text: changed by another login (the server refuses the old statement) or
// by the login itself (which counts its schema changes), outside or inside
// a transaction. The text gives the new type; inside a transaction the
// server's refusal fails it, and once it is rolled back the text runs, in
// a transaction too. The kept description of a text run already costs no
// round trip.
TEST_F(KernelSql, KeptDescriptionsFollowAChangedTable)
{
    const QString text = QStringLiteral("SELECT ID_OBJCT INTO :>R FROM TOBJCT WHERE CISLO_OBJCT = :<C");
    THostVars vars;
    vars.Add("R", HV_OUTPUT, KT_STRING, 20);
    vars.Add("C", HV_INPUT, KT_STRING, 20);
    vars.Set("C", "F001");
    const auto run = [&] {
        vars.Set("R", "");
        return Run(text, vars) ? QStringLiteral("chyba") : vars.Get("R");
    };
    EXPECT_EQ(OutputType(Cdp, text), KT_INT64);
    EXPECT_EQ(run(), QStringLiteral("1"));
    EXPECT_EQ(OutputType(Cdp, text), KT_INT64);
    EXPECT_EQ(test::RoundTrips(Cdp, [&] { EXPECT_EQ(OutputType(Cdp, text), KT_INT64); }), 0);
    cdp_t other = Db.LoginSuperuser();
    struct TCase {
        bool Own;
        bool Transaction;
        const char* Type;
        int32_t Expected;
    };
    const TCase cases[] = {{false, false, "integer", KT_INT32}, {false, true, "bigint", KT_INT64},
                           {true, false, "integer", KT_INT32}, {true, true, "bigint", KT_INT64}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Own ? "own " : "other ") + (c.Transaction ? "in transaction " : "") + c.Type);
        const QString alter = QStringLiteral("DROP TABLE TOBJCT; CREATE TABLE TOBJCT (ID_OBJCT %1, CISLO_OBJCT "
                                             "VARCHAR(20)); INSERT INTO TOBJCT VALUES (1, \"F001\")")
                                  .arg(QLatin1String(c.Type));
        if (!c.Own) {
            ASSERT_FALSE(test::Sql(other, ("ALTER TABLE ucto.tobjct ALTER id_objct TYPE " + QByteArray(c.Type)).constData()));
        }
        if (c.Transaction) {
            ASSERT_FALSE(cd_Start_transaction(Cdp));
        }
        if (c.Own) {
            uint32_t results[SQL_RESULT_COUNT];
            ASSERT_FALSE(cd_SQL_execute(Cdp, alter, results)) << ServerMessage().toStdString();
            EXPECT_EQ(OutputType(Cdp, text), c.Expected);
        }
        if (c.Transaction && !c.Own) {
            EXPECT_EQ(run(), QStringLiteral("chyba"));
            ASSERT_FALSE(cd_Roll_back(Cdp));
            // The refused statement is not tried again in the next one.
            ASSERT_FALSE(cd_Start_transaction(Cdp));
            EXPECT_EQ(run(), QStringLiteral("1")) << ServerMessage().toStdString();
            ASSERT_FALSE(cd_Commit(Cdp));
        }
        if (c.Transaction && c.Own) {
            ASSERT_FALSE(cd_Commit(Cdp));
        }
        EXPECT_EQ(run(), QStringLiteral("1")) << ServerMessage().toStdString();
        EXPECT_EQ(OutputType(Cdp, text), c.Expected);
        EXPECT_EQ(run(), QStringLiteral("1"));
    }
}

TEST_F(KernelSql, FailuresCarryNumberAndContext)
{
    struct Case {
        const char* Text;
        int Error;
        int Offset; // of a text the kernel could not read, else -1
    };
    const Case cases[] = {
        {"SELEC 1", KSE_SQL_TEXT_SYNTAX, 0},
        {"SET :R = (SELECT NAZEV_OBJCT FROM TOBJCT WHERE)", KSE_SQL_TEXT_SYNTAX, 46},
        {"SET :R = 1;\nSET :R = (SELECT 'x' +)", KSE_SQL_TEXT_SYNTAX, 34},
        {"SET :R = (SELECT NEEXISTUJE FROM TOBJCT)", KSE_NO_COLUMN, -1},
        {"INSERT INTO TOBJCT (ID_OBJCT) VALUES (1)", KSE_KEY_DUPLICITY, -1},
        {"SET :R = :Chybi", KSE_BAD_ARGUMENT, -1},
        {"SELECT NAZEV_OBJCT INTO :R FROM TOBJCT WHERE ID_OBJCT = 99", KSE_NO_RECORD, -1},
        {"SET :R = Nikdo(1,,2)", KSE_OBJECT_NOT_FOUND, -1},
        {"SET :R = CALL Nikdo(1)", KSE_OBJECT_NOT_FOUND, -1},
        {"SET :R = Dej_adresu(1,,2,3,4,5)", KSE_SQL_TEXT_SYNTAX, 9},
        {"SET :R = Padni()", KSE_ROUTINE_EXCEPTION, -1},
        {"SELECT * FROM TOBJCT WHERE ID_OBJCT = :<R", KSE_BAD_ARGUMENT, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        THostVars vars;
        vars.Add("R", HV_OUTPUT, KT_STRING, 20);
        EXPECT_TRUE(Run(QString::fromUtf8(c.Text), vars));
        EXPECT_EQ(cd_Sz_error(Cdp), c.Error) << ServerMessage().toStdString();
        // The text is the outermost context level.
        int level = 0;
        int type = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0;
        while (!Get_server_error_context(Cdp, level + 1, type, p1, p2, p3, p4))
            ++level;
        ASSERT_FALSE(Get_server_error_context(Cdp, level, type, p1, p2, p3, p4));
        EXPECT_EQ(type, EKT_SQLSTMT);
        EXPECT_EQ(p1, c.Offset);
        QString text;
        ASSERT_FALSE(Get_server_error_context_text(Cdp, level, text));
        EXPECT_EQ(text, QString::fromUtf8(c.Text));
    }
    // Host variables the kernel cannot use are refused before anything runs.
    for (const auto& [type, size] : {std::pair<int, int>{KT_INT64, 4}, {99, 8}, {KT_STRING, 0}}) {
        THostVars bad;
        THostVariable& v = bad.Add("R", HV_OUTPUT, type, 10);
        v.Size = size;
        EXPECT_TRUE(Run(QStringLiteral("SET :R = 1"), bad));
        EXPECT_EQ(cd_Sz_error(Cdp), KSE_BAD_ARGUMENT);
    }
    // The syntax error names its line and column.
    THostVars vars;
    vars.Add("R", HV_OUTPUT, KT_STRING, 20);
    EXPECT_TRUE(Run(QStringLiteral("SET :R = 1;\nSET :R = (SELECT 'x' +)"), vars));
    EXPECT_TRUE(ServerMessage().contains(QStringLiteral("řádku 2, sloupci 23"))) << ServerMessage().toStdString();
}

TEST_F(KernelSql, RaisingRoutineFillsExceptionVariables)
{
    THostVars vars;
    vars.Add("Id", HV_INPUT, KT_INT64);
    vars.Set("Id", "77");
    EXPECT_TRUE(Run(QStringLiteral("CALL Uzavri_doklad(:<Id)"), vars));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_ROUTINE_EXCEPTION);
    QString suppl;
    ASSERT_FALSE(Get_server_error_suppl(Cdp, suppl));
    EXPECT_EQ(suppl, QStringLiteral("uzavri_doklad"));
    EXPECT_TRUE(ServerMessage().endsWith(QStringLiteral("Doklad `77` je uzavřen")));

    RunCases({{"SET :ExcptMessage   = Excpt_Message;\r\nSET :ExcptSubsystem = Excpt_Subsystem;\r\nSET :ExcptCode      = "
               "Excpt_Code;\r\nSET :ExcptRoutine   = Excpt_Routine;\r\nSET :ExcptRespect   = Excpt_Respect;\r\nSET "
               ":ExcptValue     = Excpt_Value;\r\nSET :ExcptIdObjct   = Excpt_IdObjct;",
               {{"ExcptMessage", HV_OUTPUT, KT_STRING, 254, nullptr, "Doklad `77` je uzavřen"},
                {"ExcptSubsystem", HV_OUTPUT, KT_STRING, 10, nullptr, "UCTO"},
                {"ExcptCode", HV_OUTPUT, KT_INT32, 0, nullptr, "17"},
                {"ExcptRoutine", HV_OUTPUT, KT_STRING, 64, nullptr, "uzavri_doklad"},
                {"ExcptRespect", HV_OUTPUT, KT_BOOLEAN, 0, nullptr, "true"},
                {"ExcptValue", HV_OUTPUT, KT_STRING, 20, nullptr, "77"},
                {"ExcptIdObjct", HV_OUTPUT, KT_INT64, 0, nullptr, "77"}}}});

    // Inside a transaction the variables follow once it is rolled back.
    ASSERT_FALSE(cd_Start_transaction(Cdp));
    THostVars result;
    result.Add("R", HV_OUTPUT, KT_INT32);
    EXPECT_TRUE(Run(QStringLiteral("SET :R = Padni()"), result));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_ROUTINE_EXCEPTION);
    EXPECT_TRUE(Run(QStringLiteral("SET :R = 1"), result));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_TRANSACTION_STATE);
    ASSERT_FALSE(cd_Roll_back(Cdp));
    RunCases({{"SET :M = Excpt_Message; SET :R = Excpt_Routine; SET :S = Excpt_Subsystem",
               {{"M", HV_OUTPUT, KT_STRING, 100, nullptr, "Chyba v proceduře"},
                {"R", HV_OUTPUT, KT_STRING, 100, nullptr, "padni"}, {"S", HV_OUTPUT, KT_STRING, 10, nullptr, "NULL"}}}});
}

TEST_F(KernelSql, DetachedCallRunsOnItsOwnConnection)
{
    THostVars vars;
    vars.Add("T", HV_INPUT, KT_STRING, 20);
    vars.Set("T", "odpojeně");
    ASSERT_FALSE(Run(QStringLiteral("CALL DETACHED Zaloguj(:<T)"), vars));
    QElapsedTimer timer;
    timer.start();
    while (test::SqlValue(Cdp, "SELECT count(*) FROM ucto.tlog WHERE zprava = 'odpojeně'") != QLatin1String("1")
           && timer.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM ucto.tlog WHERE zprava = 'odpojeně'"), QStringLiteral("1"));
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM pg_stat_activity WHERE usename = session_user "
                                  "AND datname = current_database() AND pid <> pg_backend_pid()"),
              QStringLiteral("1"));
}

TEST_F(KernelSql, ProcedureParametersInTheCatalogue)
{
    kernel::TPgResult rows = kernel::Exec(Cdp,
        "SELECT Parameter_name, Ordinal_position, Data_type, \"length\", \"precision\", Direction "
        "FROM _IV_PROCEDURE_PARAMETERS WHERE Schema_name='UCTO' AND Procedure_name='Dej_adresu' OR "
        "Schema_name='Ucto' AND Procedure_name='SOUCET' ORDER BY procedure_name, ordinal_position");
    ASSERT_TRUE(rows);
    QStringList lines;
    for (int r = 0; r < PQntuples(rows.get()); ++r) {
        QStringList fields;
        for (int c = 0; c < PQnfields(rows.get()); ++c)
            fields << kernel::Text(rows.get(), r, c);
        lines << fields.join(QLatin1Char(' '));
    }
    EXPECT_EQ(lines, (QStringList{"Result 0 20 0 0 2", "p1 1 4 0 0 1", "p2 2 46 0 0 1", "p3 3 20 0 0 1", "p4 4 1 0 0 1",
                                  "a 1 4 0 0 1", "b 2 4 0 0 3", "c 3 4 0 0 2"}));
}

TEST_F(KernelSql, LiteralsQuoteValues)
{
    struct Case {
        int Type;
        uint32_t Specif;
        const char* Value; // server text form; null: the null value
        const char* Literal;
    };
    const Case cases[] = {
        {KT_STRING, 30, "O'Brien; DROP", "'O''Brien; DROP'"},
        {KT_INT32, 0, "-5", "-5"},
        {KT_INT32, 0, nullptr, "NULL"},
        {KT_INT64, 10 * 256 + 2, "12.5", "12.50"},
        {KT_BINARY, 2, "\\x0a1b", "X'0a1b'"},
        {KT_DATE, 0, "2033-01-01", "DATE'2033-01-01'"},
        {KT_BOOLEAN, 0, "t", "TRUE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Literal);
        THostVars vars;
        THostVariable& v = vars.Add("V", HV_INPUT, c.Type, c.Specif);
        vars.Set("V", c.Value);
        QString literal;
        ASSERT_FALSE(cd_convert_to_SQL_literal(Cdp, literal, v.Value, c.Type, c.Specif));
        EXPECT_EQ(literal, QString::fromLatin1(c.Literal));
        // The literal reads back as the same value.
        THostVars out;
        out.Add("R", HV_OUTPUT, c.Type, c.Specif);
        ASSERT_FALSE(Run(QStringLiteral("SET :R = ") + literal, out)) << ServerMessage().toStdString();
        EXPECT_EQ(out.Get("R"), vars.Get("V"));
    }
}

// The dialect's ".=" on plain text is starts_with, elsewhere begins_with:
// both forms answer alike on text of a deterministic collation, of every
// text type, for these cases.
TEST_F(KernelSql, PrefixTestAnswersAsBeginsWith)
{
    struct Case {
        const char* Value;  // null: the null value
        const char* Prefix; // null: the null value
    };
    const Case cases[] = {
        {"OBKOEM", "OBKO"}, {"OBKOEM", "OBKOEM"}, {"OBKO", "OBKOEM"}, {"OBKOEM", ""}, {"", ""}, {"", "O"},
        {nullptr, "OB"}, {"OBKOEM", nullptr}, {nullptr, ""}, {"obkoem", "OBKO"}, {"OBKOEM", "obko"},
        {"OB  ", "OB "}, {"OB", "OB "}, {"OB ", "OB"}, {" OB", "OB"}, {"Čáp", "Čá"}, {"Čáp", "čá"}, {"Cap", "Čá"},
        {"50%_x", "50%_"}, {"50%_x", "50%"}, {"a\\b", "a\\"}, {"ab", "a_"}, {"ab", "%"},
    };
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE predpony (v varchar(10), c char(6), t text, p text, "
                                "s varchar(10) COLLATE _lumra_sys.csstring)"));
    for (const Case& c : cases)
        ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO predpony VALUES ($1::text, $1::text, $1::text, $2::text, $1::text)",
                               {c.Value ? QVariant(QString::fromUtf8(c.Value)) : QVariant(QMetaType::fromType<QString>()),
                                c.Prefix ? QVariant(QString::fromUtf8(c.Prefix)) : QVariant(QMetaType::fromType<QString>())}));
    kernel::TPgResult rows = kernel::Exec(Cdp,
        "SELECT format('%L %L', v, p), x FROM predpony, LATERAL (VALUES "
        "(_lumra_sys.begins_with(v, p) IS NOT DISTINCT FROM starts_with(v, p)), "
        "(_lumra_sys.begins_with(c, p) IS NOT DISTINCT FROM starts_with(c, p)), "
        "(_lumra_sys.begins_with(t, p) IS NOT DISTINCT FROM starts_with(t, p)), "
        "(_lumra_sys.begins_with(s, p) IS NOT DISTINCT FROM starts_with(s, p)), "
        "(_lumra_sys.begins_with(p, v) IS NOT DISTINCT FROM starts_with(p, v)), "
        "(_lumra_sys.begins_with(p, c) IS NOT DISTINCT FROM starts_with(p, c))) AS shoda(x)");
    ASSERT_TRUE(rows);
    ASSERT_EQ(PQntuples(rows.get()), int(std::size(cases)) * 6);
    for (int row = 0; row < PQntuples(rows.get()); ++row)
        EXPECT_EQ(kernel::Text(rows.get(), row, 1), QStringLiteral("t")) << kernel::Text(rows.get(), row, 0).toStdString();
}

// A login takes for plain text the columns that are so in every table of
// its search path, read at the first prefix test that a column decides; a
// case-insensitive one, known then or made later by the session, keeps the
// test regardless of case.
TEST_F(KernelSql, PrefixTestFollowsTheColumnsCollation)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE tkateg (kod_kateg varchar(10) COLLATE _lumra_sys.csistring)"));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO tkateg VALUES ('Faktura')"));
    // Outside the application's search path: not the application's column.
    ASSERT_FALSE(test::Sql(Cdp, "CREATE SCHEMA cizi"));
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE cizi.tridy (trida_objct varchar(10) COLLATE _lumra_sys.csistring)"));
    cdp_t dalsi = Db.LoginSuperuser();
    ASSERT_FALSE(cd_Set_application_ex(dalsi, QStringLiteral("UCTO"), 0));
    const struct {
        const char* Text;
        const char* Count;
        const char* Test; // as the server is sent it
        bool Reads;       // the columns
    } cases[] = {
        {"SET :R = (SELECT count(*) FROM TOBJCT WHERE NAZEV_OBJCT .=. \"fakt\")", "1", "contains_text(nazev_objct, 'fakt')", false},
        {"SET :R = (SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT .= \"F\" + \"A\")", "1", "begins_with(trida_objct, 'F' || 'A')", false},
        {"SET :R = (SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT .= \"FA\")", "1", "starts_with(trida_objct, 'FA')", true},
        {"SET :R = (SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT .= \"fa\")", "0", "starts_with(trida_objct, 'fa')", false},
        {"SET :R = (SELECT count(*) FROM TKATEG WHERE KOD_KATEG .= \"fak\")", "1", "begins_with(kod_kateg, 'fak')", false},
        {"CREATE TABLE TRIDY (TRIDA_OBJCT CHAR(10) IGNORE_CASE)", nullptr, "COLLATE _lumra_sys.csistring", false},
        {"INSERT INTO TRIDY VALUES (\"OBKOEM\")", nullptr, "INSERT", false},
        {"SET :R = (SELECT count(*) FROM TRIDY WHERE TRIDA_OBJCT .= \"obko\")", "1", "begins_with(trida_objct, 'obko')", false},
        {"SET :R = (SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT .= \"FA\")", "1", "begins_with(trida_objct, 'FA')", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        THostVars vars;
        vars.Add("R", HV_OUTPUT, KT_STRING, 20);
        uint32_t results[SQL_RESULT_COUNT];
        const QByteArray sent = test::Traced(dalsi, [&] {
            EXPECT_FALSE(cd_SQL_host_execute(dalsi, QString::fromUtf8(c.Text), results, vars.Data(), vars.Count()));
        });
        EXPECT_TRUE(sent.contains(c.Test)) << sent.toStdString();
        EXPECT_EQ(sent.contains("pg_attribute"), c.Reads);
        if (c.Count) {
            EXPECT_EQ(vars.Get("R"), QString::fromLatin1(c.Count));
        }
    }
}

// A name this login took for plain text, of a case-insensitive column that
// another login, or this one by plain SQL, made after the login read them:
// the refused prefix test runs once more translated afresh and finds the
// rows regardless of case, and the text's statement before it does not run
// again; a prepared text keeps the fresh translation. Inside a transaction
// the refusal fails the transaction; after its rollback the text runs.
TEST_F(KernelSql, PrefixTestOnAColumnCollatedSinceTheListWasRead)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE prosty (kod_a varchar(10), kod_b varchar(10), kod_c varchar(10), "
                                "kod_d varchar(10))"));
    cdp_t prvni = Db.LoginSuperuser();
    ASSERT_FALSE(cd_Set_application_ex(prvni, QStringLiteral("UCTO"), 0));
    uint32_t results[SQL_RESULT_COUNT];
    THostVars first;
    first.Add("R", HV_OUTPUT, KT_STRING, 20);
    const QByteArray read = test::Traced(prvni, [&] {
        EXPECT_FALSE(cd_SQL_host_execute(prvni, QStringLiteral("SET :R = (SELECT count(*) FROM PROSTY WHERE KOD_A .= \"x\")"),
                                         results, first.Data(), first.Count()));
    });
    EXPECT_TRUE(read.contains("starts_with(kod_a")) << read.toStdString();
    const struct {
        const char* Column;
        bool Own;         // made by the login itself, as plain SQL
        bool Transaction; // the text runs in one
        bool Prepared;    // the text is prepared, and run twice
    } cases[] = {
        {"kod_a", false, false, false},
        {"kod_b", true, false, false},
        {"kod_c", false, true, false},
        {"kod_d", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Column);
        const QString column = QString::fromLatin1(c.Column);
        for (const QString& sql : {QStringLiteral("CREATE TABLE tridy_%1 (%1 varchar(10) COLLATE _lumra_sys.csistring)"),
                                   QStringLiteral("INSERT INTO tridy_%1 VALUES ('OBKOEM'), ('XOBKO')")})
            ASSERT_FALSE(test::Sql(c.Own ? prvni : Cdp, sql.arg(column).toUtf8().constData()));
        const QString text = QStringLiteral("INSERT INTO TLOG VALUES (\"%1\"); "
                                            "SET :R = (SELECT count(*) FROM TRIDY_%1 WHERE %1 .= \"obko\")").arg(column);
        THostVars vars;
        vars.Add("R", HV_OUTPUT, KT_STRING, 20);
        tstmt handle = 0;
        if (c.Prepared) {
            ASSERT_FALSE(cd_SQL_host_prepare(prvni, text, handle, vars.Data(), vars.Count()));
        }
        const auto run = [&] {
            int count = 0;
            return c.Prepared ? cd_SQL_exec_prepared(prvni, handle, results, count)
                              : cd_SQL_host_execute(prvni, text, results, vars.Data(), vars.Count());
        };
        const QByteArray refused = "starts_with(" + column.toLatin1();
        if (c.Transaction) {
            ASSERT_FALSE(cd_Start_transaction(prvni));
            EXPECT_TRUE(run());
            ASSERT_FALSE(cd_Roll_back(prvni));
        }
        const QByteArray sent = test::Traced(prvni, [&] { EXPECT_FALSE(run()) << cd_Sz_error(prvni); });
        EXPECT_EQ(sent.contains(refused), !c.Transaction) << sent.toStdString();
        EXPECT_TRUE(sent.contains("begins_with(" + column.toLatin1())) << sent.toStdString();
        EXPECT_EQ(vars.Get("R"), QStringLiteral("1"));
        const QByteArray logged = QStringLiteral("SELECT count(*) FROM tlog WHERE zprava = '%1'").arg(column).toUtf8();
        EXPECT_EQ(test::SqlValue(Cdp, logged.constData()), QStringLiteral("1"));
        if (c.Prepared) {
            const QByteArray again = test::Traced(prvni, [&] { EXPECT_FALSE(run()) << cd_Sz_error(prvni); });
            EXPECT_FALSE(again.contains(refused)) << again.toStdString();
            EXPECT_EQ(vars.Get("R"), QStringLiteral("1"));
            EXPECT_EQ(test::SqlValue(Cdp, logged.constData()), QStringLiteral("2"));
        }
    }
}

} // namespace

/*
 * Pins down how a TSqlTranslator turns the dialect of the system into PostgreSQL, text against
 * text, and what it reports beside the SQL. The fixture fills a TSqlNameRegistry, builds a
 * translator on it and offers Sql for a text of one statement and Translate for the whole result.
 * Two tables of pairs run through Sql, one test per row; the later tests loop over cases of their
 * own and read the flags and sources of a statement. What a name turns into can depend on the
 * registry, so rows and fixture constructor may have to change together.
 */
#include "kernel/sql/ESqlSyntaxError.h"
#include "kernel/sql/SqlNames.h"
#include "kernel/sql/TSqlTranslator.h"

#include "common/QtPrint.h"

#include <gtest/gtest.h>
#include <thread>

// Googletest finds PrintTo by argument-dependent lookup, in the namespace of the printed type, so
// this one has to stand outside the unnamed namespace below. It serves the comparison of source
// lists, whose vectors are printed element by element: a table tzbozi named z shows as "tzbozi as
// z", and a derived table d, which has no table name, as " as d".
void PrintTo(const TSqlSource& s, std::ostream* os)
{
    *os << s.table.toStdString() << " as " << s.qualifier.toStdString();
}

namespace {

// One row of the tables below. It holds bare pointers, which is enough because the rows are string
// literals that live as long as the program; a pointer to a temporary string would dangle by the
// time the parameterised test runs.
struct TCase {
    // Text as a program would send it. Double quotes enclose a text here and backquotes a name,
    // the reverse of what a PostgreSQL reader expects: "te""xt" is the five characters te"xt and
    // comes out as a literal in single quotes, while a backquoted Order becomes the quoted name
    // "order".
    const char* dialect;
    // The whole expected statement, compared character by character. It fixes the layout as well
    // as the meaning: keywords in capitals, names in small letters, one space around operators, no
    // comments and no closing semicolon. A change to the translator's spacing will therefore fail
    // rows whose SQL still means the same.
    const char* postgres;
};

// Without this overload googletest would show a row as the raw bytes of its two pointers. The
// dialect text alone names the row well enough, since the expected text appears in the failed
// comparison anyway. It lives in the unnamed namespace because TCase does.
void PrintTo(const TCase& c, std::ostream* os)
{
    *os << c.dialect;
}

// Googletest makes a new fixture object for each test, and for each row of a parameterised one, so
// registry and translator start afresh every time. No row can lean on a name or a cached result
// that an earlier row left behind.
class SqlTranslatorTest : public ::testing::Test {
protected:
    // Registers the names that the rows take from outside the translator. Others need no entry
    // here: CATEG_APPL becomes 7, CATEG_ROLE 10 and TRACE_LOGIN 1, and Who_Am_I and Client_number
    // become calls into _lumra_sys. A name that is neither registered nor known, such as
    // Unknown_Name, passes through as an ordinary column.
    SqlTranslatorTest()
    {
        auto registry = std::make_shared<TSqlNameRegistry>();
        // A session variable is held as text, so its type is needed to read it back: the name
        // becomes CAST(_lumra_sys.session_variable('iduserlumra') AS bigint). An assignment goes
        // the other way, SET IdUserLumra = 5 casting 5 to text for set_session_variable. The
        // function field stays empty for this kind.
        registry->SetBareName(QStringLiteral("IdUserLumra"),
                              {TSqlNameRegistry::TBareName::SessionVariable, QString(), QStringLiteral("bigint")});
        // A bare name of the function kind becomes a call of the routine given here, with its
        // schema and an empty argument list. No type is needed, as the call brings its own. The
        // dialect's spelling and the routine's name are separate fields, so the two may differ.
        registry->SetBareName(QStringLiteral("Curr_Lumra_Date"),
                              {TSqlNameRegistry::TBareName::Function, QStringLiteral("lumravia.curr_lumra_date"), QString()});
        // The parameter names, in the order of the positions, let a call leave out arguments.
        // Dej_adresu(0, ID, 0,,, 5) has places four and five empty, so p_ulice and p_mesto are not
        // mentioned and the 5 lands on p_psc by name. Swapping two names in this list would send
        // values to the wrong parameters.
        registry->SetRoutineParameters(QStringLiteral("dej_adresu"),
                                       {QStringLiteral("p_typ"), QStringLiteral("p_id"), QStringLiteral("p_jazyk"),
                                        QStringLiteral("p_ulice"), QStringLiteral("p_mesto"), QStringLiteral("p_psc")});
        // Values of SET x = CALL: functions, and a procedure with an output.
        for (const char* function : {"mz_ex_pp", "create_objct"})
            registry->SetCalledFunction(QLatin1String(function));
        // Registered both as a called function and with its parameters, because one row needs
        // both: SET :RESULT = Call CREATE_OBJCT with an empty fifth place becomes a SELECT that
        // names its arguments. The fifth name, skript, is skipped and 5678 goes to rodic. Mz_ex_pp
        // has no list and its arguments stay positional.
        registry->SetRoutineParameters(QStringLiteral("create_objct"),
                                       {QStringLiteral("trida"), QStringLiteral("nazev"), QStringLiteral("vlastnik"),
                                        QStringLiteral("skupina"), QStringLiteral("skript"), QStringLiteral("rodic")});
        // Deliberately not among the called functions above, so SET :R = CALL Mz_Vysledek(5,
        // :<Kod) remains a CALL. The text gives two arguments and the list has three names; the
        // missing third is the output, whose place in the argument list is filled with NULL.
        // Without the list there would be nothing to tell that an argument is missing.
        registry->SetRoutineParameters(QStringLiteral("mz_vysledek"),
                                       {QStringLiteral("id"), QStringLiteral("kod"), QStringLiteral("vysledek")});
        // Text columns of a deterministic collation, as the kernel reads them
        // from the server (obj_name of OBJTAB is case-insensitive, not among them).
        registry->SetPlainTextColumns({QStringLiteral("trida_objct"), QStringLiteral("trida_udotr")});
        // Built last, when the registry is complete. The fixture keeps no pointer to the registry
        // itself, so a test that needs other names builds a translator of its own, as the test of
        // the plain text columns does at the end.
        FTranslator = std::make_unique<TSqlTranslator>(registry);
    }

    // Gives the whole result, for tests that look past the SQL at sources, grouped, definitions or
    // asksPlainTextColumns. The first three belong to a statement, the last to the translation as
    // a whole. The result is shared and const: a test may keep it and read it, but not alter it.
    std::shared_ptr<const TSqlTranslation> Translate(const char* text)
    {
        // The literals hold letters beyond ASCII, as in Příjmení or Nová složka, so they have to
        // be decoded as UTF-8. Read as Latin-1 they would become other characters, and the
        // expected side, decoded the same way, would only hide it.
        return FTranslator->Translate(QString::fromUtf8(text));
    }

    // The PostgreSQL text of a dialect text that makes one statement.
    QString Sql(const char* text)
    {
        // The result is kept in a local so that the statement read below stays alive until its
        // text has been copied into the returned QString. Closing semicolons make no statements of
        // their own: SELECT a FROM t;; counts as one.
        const auto t = Translate(text);
        // EXPECT and not ASSERT, since the ASSERT macros return without a value and do not compile
        // in a function that returns a QString. The function therefore runs on after a wrong
        // count, which is why the next line looks at the list again.
        EXPECT_EQ(t->statements.size(), 1u) << text;
        // With no statement, front() would be undefined behaviour. The empty string returned
        // instead makes the caller's comparison fail as well, so the report shows the expected
        // text beside the wrong count. With two or more statements the first is compared.
        return t->statements.empty() ? QString() : t->statements.front().sql;
    }

    // Owned by the fixture and filled by its constructor, so a test body may use it at once
    // through Translate or Sql.
    std::unique_ptr<TSqlTranslator> FTranslator;
};

// Joins the fixture to a row as parameter. It needs a class of its own because a parameterised
// test runs for every table attached to its class: with one class for both tables, each test body
// would run over the rows of both.
class DialectRowTest : public SqlTranslatorTest, public ::testing::WithParamInterface<TCase> {};

// Each row is a small specification, and several features meet in one. In SELECT a, b, COUNT(*)
// FROM t GROUP BY a, column b is neither grouped nor aggregated, which PostgreSQL refuses, so it
// is wrapped as _lumra_sys.any_value(b). The alias b is added to keep the column's name in the
// result; where the query gives an alias, as in u.b AS x, that one stays.
TEST_P(DialectRowTest, TranslatesToPostgres)
{
    // A plus is a good example of what a row can catch: it becomes || once a side is known to be
    // text. In col + 1 + 'c' the first plus has no text and stays, the second meets a literal,
    // giving col + 1 || 'c'. No parentheses are needed, as PostgreSQL binds + tighter than ||.
    // Likewise a date is read day first, so 1.2.2024 8:05 is the first of February, '2024-02-01
    // 08:05:00'.
    EXPECT_EQ(Sql(GetParam().dialect), QString::fromUtf8(GetParam().postgres));
}

// One row per feature of the dialect.
const TCase DialectRows[] = {
    // Lexical
    {R"(SELECT "te""xt", 'it''s', "a'b" FROM T)", "SELECT 'te\"xt', 'it''s', 'a''b' FROM t"},
    {"SELECT `Length`, `Order`.`Nazev` FROM `Order`", "SELECT \"length\", \"order\".\"nazev\" FROM \"order\""},
    {"SELECT `We\"ird` FROM TOBJCT", "SELECT \"we\"\"ird\" FROM tobjct"},
    {"SELECT Nazev_Objct FROM TOBJCT", "SELECT nazev_objct FROM tobjct"},
    {"SELECT X'0A1B', B'0101' FROM T", "SELECT '\\x0a1b'::bytea, B'0101' FROM t"},
    {"SELECT * FROM T WHERE D = DATE'2024-03-05' AND T = TIME'14:07:00' AND S = TIMESTAMP'2024-03-05 23:59:59'",
     "SELECT * FROM t WHERE d = DATE '2024-03-05' AND t = TIME '14:07:00' AND s = TIMESTAMP '2024-03-05 23:59:59'"},
    {"SELECT * FROM T WHERE D = 1.1.2033 AND S < 15.3.2024 12:30:00 AND N = 1.5 AND M = 2.5e3",
     "SELECT * FROM t WHERE d = DATE '2033-01-01' AND s < TIMESTAMP '2024-03-15 12:30:00' AND n = 1.5 AND m = 2.5e3"},
    {"SELECT * FROM T WHERE S = 1.2.2024 8:05", "SELECT * FROM t WHERE s = TIMESTAMP '2024-02-01 08:05:00'"},
    {"SELECT {DISTINCT} a -- one\n // two\n /* three */ FROM t", "SELECT a FROM t"},
    {"SELECT a FROM t;;", "SELECT a FROM t"},
    // Symbols of two characters, also against the end of the text.
    {"SELECT a||b FROM t WHERE a<=1 AND b>=2 AND c!=3 OR d<>4", "SELECT a || b FROM t WHERE a <= 1 AND b >= 2 AND c <> 3 OR d <> 4"},
    // A keyword in any case ends the table reference; names like keywords,
    // longer than any, or with letters beyond ASCII are names.
    {"SELECT a Orders, b Inner_x, c Intersection, d Příjmení, e `Where` FROM t wHeRe a = 1",
     "SELECT a AS orders, b AS inner_x, c AS intersection, d AS \"příjmení\", e AS \"where\" FROM t WHERE a = 1"},
    // Expressions
    {"SELECT * FROM T WHERE a .= 'x' AND 'y' .= b", "SELECT * FROM t WHERE _lumra_sys.begins_with(a, 'x') AND _lumra_sys.begins_with('y', b)"},
    // A prefix test where both sides are plain text: literals, host variables, known columns.
    {"SELECT * FROM TOBJCT o WHERE o.TRIDA_OBJCT .= 'OBKO' AND (TRIDA_OBJCT) .= :<Trida AND 'OBKOEM' .= TRIDA_OBJCT",
     "SELECT * FROM tobjct o WHERE starts_with(o.trida_objct, 'OBKO') AND starts_with((trida_objct), $1) "
     "AND starts_with('OBKOEM', trida_objct)"},
    {"SELECT * FROM TOBJCT WHERE TRIDA_OBJCT .= NAZEV_OBJCT OR TRIDA_OBJCT .= null OR TRIDA_OBJCT .= 'OB' + NAZEV_OBJCT",
     "SELECT * FROM tobjct WHERE _lumra_sys.begins_with(trida_objct, nazev_objct) "
     "OR _lumra_sys.begins_with(trida_objct, NULL) OR _lumra_sys.begins_with(trida_objct, 'OB' || nazev_objct)"},
    {"SELECT * FROM T WHERE a .=. \"z\"", "SELECT * FROM t WHERE _lumra_sys.contains_text(a, 'z')"},
    {"SELECT * FROM T WHERE x = null AND x <> null AND y=NULL AND NULL = z AND w != NULL",
     "SELECT * FROM t WHERE x IS NULL AND x IS NOT NULL AND y IS NULL AND z IS NULL AND w IS NOT NULL"},
    {"SELECT 'a' + col + \"b\", col + 1, col + 1 + 'c', 'd' + (x - 1) FROM T",
     "SELECT 'a' || col || 'b', col + 1, col + 1 || 'c', 'd' || (x - 1) FROM t"},
    {"SELECT Chr(65) + Int2Str(n), a - (b + c), (a - b) - c, a * (b - c), -(a + b) FROM T",
     "SELECT chr(65) || _lumra_sys.int2str(n), a - (b + c), (a - b) - c, a * (b - c), -(a + b) FROM t"},
    {"SELECT CURRENT_TIMESTAMP + 5, CURRENT_DATE, CURRENT_TIME FROM T",
     "SELECT LOCALTIMESTAMP + 5, CURRENT_DATE, LOCALTIME FROM t"},
    {"SELECT d1 - d2, Exists(SELECT * FROM U), B FROM T WHERE B AND (c > 1) = d",
     "SELECT d1 - d2, EXISTS (SELECT * FROM u), b FROM t WHERE b AND (c > 1) = d"},
    {"SELECT SubString(x from 1 for 3), CAST(x as Char(20) COLLATE CSISTRING), CAST(x AS Char(5) COLLATE CSSTRING) FROM T",
     "SELECT substring(x FROM 1 FOR 3), CAST(x AS varchar(20)) COLLATE _lumra_sys.csistring, "
     "CAST(x AS varchar(5)) COLLATE _lumra_sys.csstring FROM t"},
    {"SELECT CAST(y AS Numeric(14,2)), CASE WHEN a = 1 THEN 'x' WHEN a = 2 THEN 'y' ELSE 'z' END, CASE a WHEN 1 THEN 2 END FROM T",
     "SELECT CAST(y AS numeric(14,2)), CASE WHEN a = 1 THEN 'x' WHEN a = 2 THEN 'y' ELSE 'z' END, CASE a WHEN 1 THEN 2 END FROM t"},
    {"SELECT Chr(65), ORD('A'), StrLength(x), SubStr(x, 1, 2), Upper(x), BigInt2Str(1), Int2Str(1), Str2Int('1') FROM T",
     "SELECT chr(65), _lumra_sys.ord('A'), _lumra_sys.strlength(x), substr(x, 1, 2), upper(x), _lumra_sys.bigint2str(1), "
     "_lumra_sys.int2str(1), _lumra_sys.str2int('1') FROM t"},
    {"SELECT TimeStamp2Str(CURRENT_TIMESTAMP), Hours(CURRENT_TIME), SCHEMA_UUID, current_application FROM T",
     "SELECT _lumra_sys.timestamp2str(LOCALTIMESTAMP), _lumra_sys.hours(LOCALTIME), _lumra_sys.schema_uuid(), "
     "_lumra_sys.current_application() FROM t"},
    {"SELECT * FROM T WHERE a NOT IN (1, 2) AND b IN (SELECT c FROM u) AND d NOT LIKE 'x%' AND e BETWEEN 1 AND 2 AND f IS NOT NULL",
     "SELECT * FROM t WHERE a NOT IN (1, 2) AND b IN (SELECT c FROM u) AND d NOT LIKE 'x%' AND e BETWEEN 1 AND 2 AND f IS NOT NULL"},
    {"SELECT * FROM T WHERE NOT a = 1 OR NOT (b = 2 AND c = 3)", "SELECT * FROM t WHERE NOT a = 1 OR NOT (b = 2 AND c = 3)"},
    {"SELECT count(DISTINCT a), Left(b, 2), Right(b, 1) FROM T", "SELECT count(DISTINCT a), \"left\"(b, 2), \"right\"(b, 1) FROM t"},
    {"SELECT * FROM T WHERE a IS TRUE AND b IS NOT FALSE AND (c = 1) IS FALSE AND d IS NOT TRUE",
     "SELECT * FROM t WHERE a IS TRUE AND b IS NOT FALSE AND (c = 1) IS FALSE AND d IS NOT TRUE"},
    // A parenthesised expression may begin with a sub-select; a query in
    // parentheses of its own stays a query.
    {"SELECT ((SELECT A from T) = 1), (((SELECT B FROM U)) + 2) * 3 FROM V",
     "SELECT ((SELECT a FROM t) = 1), (((SELECT b FROM u)) + 2) * 3 FROM v"},
    {"SELECT * FROM T WHERE a IN ((SELECT MAX(b) FROM u), 2) AND c IN ((SELECT d FROM w) UNION (SELECT e FROM x))",
     "SELECT * FROM t WHERE a IN ((SELECT max(b) FROM u), 2) AND c IN ((SELECT d FROM w) UNION (SELECT e FROM x))"},
    {"SELECT * FROM ((SELECT a FROM t) UNION (SELECT a FROM u) ORDER BY 1) x, ((SELECT b FROM v) y JOIN w ON y.b = w.b)",
     "SELECT * FROM ((SELECT a FROM t) UNION (SELECT a FROM u) ORDER BY 1) AS x, (SELECT b FROM v) AS y JOIN w ON y.b = w.b"},
    // Bare names
    {"SELECT * FROM T WHERE A = IdUserLumra AND C = CATEG_APPL AND W = Who_Am_I AND K = Client_number AND U = Unknown_Name",
     "SELECT * FROM t WHERE a = CAST(_lumra_sys.session_variable('iduserlumra') AS bigint) AND c = 7 AND w = _lumra_sys.who_am_i() "
     "AND k = _lumra_sys.client_number() AND u = unknown_name"},
    {"SELECT Curr_Lumra_Date, `Client_number`, TRACE_LOGIN FROM T", "SELECT lumravia.curr_lumra_date(), \"client_number\", 1 FROM t"},
    {"SELECT @@SQLOPTIONS FROM T", "SELECT _lumra_sys.session_variable('@@sqloptions') FROM t"},
    // Queries
    {"SELECT USER COUNT(*) FROM TVAZBY index IDX_ID_VAZBY WHERE A = 1", "SELECT count(*) FROM tvazby WHERE a = 1"},
    {"SELECT USER FROM T", "SELECT CURRENT_USER FROM t"},
    {"SELECT * FROM TVAZBY V index IDX_ROLE_VAZBY, TVADLU index IDX_X W WHERE V.A = W.B",
     "SELECT * FROM tvazby v, tvadlu w WHERE v.a = w.b"},
    {"SELECT * FROM (SELECT a FROM t), TUROZS, (SELECT b FROM u) x, (SELECT c FROM v) AS y",
     "SELECT * FROM (SELECT a FROM t) AS _d1, turozs, (SELECT b FROM u) AS x, (SELECT c FROM v) AS y"},
    {"SELECT a FROM t LIMIT 10", "SELECT a FROM t LIMIT 10"},
    {"SELECT a FROM t ORDER BY a DESC, b LIMIT 5, 10", "SELECT a FROM t ORDER BY a DESC, b LIMIT 10 OFFSET 5"},
    {"SELECT a, b, COUNT(*) FROM t GROUP BY a", "SELECT a, _lumra_sys.any_value(b) AS b, count(*) FROM t GROUP BY a"},
    {"SELECT t.a, u.b AS x, b + 1, MAX(c), CATEG_USER FROM t, u GROUP BY t.a HAVING COUNT(*) > 1",
     "SELECT t.a, _lumra_sys.any_value(u.b) AS x, _lumra_sys.any_value(b) + 1, max(c), 1 FROM t, u GROUP BY t.a HAVING count(*) > 1"},
    {"SELECT a, (SELECT MAX(z) FROM u WHERE u.k = t.k) FROM t GROUP BY a",
     "SELECT a, (SELECT max(z) FROM u WHERE u.k = t.k) FROM t GROUP BY a"},
    {"SELECT @, a FROM t WHERE @ = 5 AND t.@ > 1", "SELECT _recnum, a FROM t WHERE _recnum = 5 AND t._recnum > 1"},
    {"SELECT a FROM t INTERSECT SELECT a FROM u UNION SELECT a FROM v UNION ALL SELECT a FROM w ORDER BY 1",
     "SELECT a FROM t INTERSECT SELECT a FROM u UNION SELECT a FROM v UNION ALL SELECT a FROM w ORDER BY 1"},
    {"(SELECT a FROM t) UNION (SELECT b FROM u)", "(SELECT a FROM t) UNION (SELECT b FROM u)"},
    {"SELECT * FROM a LEFT OUTER JOIN b ON a.x = b.x LEFT JOIN c ON c.y = b.y JOIN d USING (k) CROSS JOIN e",
     "SELECT * FROM a LEFT JOIN b ON a.x = b.x LEFT JOIN c ON c.y = b.y JOIN d USING (k) CROSS JOIN e"},
    {"SELECT DISTINCT appl.TOBJCT.ID_OBJCT FROM appl.TOBJCT", "SELECT DISTINCT appl.tobjct.id_objct FROM appl.tobjct"},
    // Statements
    {"INSERT INTO T (A, B) VALUES (1, 'x'), (2, \"y\")", "INSERT INTO t (a, b) VALUES (1, 'x'), (2, 'y')"},
    {"INSERT INTO T SELECT * FROM U", "INSERT INTO t SELECT * FROM u"},
    {"UPDATE T SET T.A = 1, B = B + 1 WHERE C = null", "UPDATE t SET a = 1, b = b + 1 WHERE c IS NULL"},
    // A branch's table: ordinary logins may not delete from it, the system's routine deletes what they find.
    {"DELETE FROM T WHERE @ = 3",
     "SELECT _lumra_sys.delete_rows('t'::regclass, ARRAY(SELECT t.ctid FROM t WHERE _recnum = 3))"},
    {"DELETE FROM T x WHERE x.A = 1", "SELECT _lumra_sys.delete_rows('t'::regclass, ARRAY(SELECT x.ctid FROM t x WHERE x.a = 1))"},
    {"DELETE FROM appl.T WHERE @ = 3", "DELETE FROM appl.t WHERE _recnum = 3"},
    {"CALL p(1, 'x')", "CALL p(1, 'x')"},
    {"Call p", "CALL p()"},
    {"CALL Dej_adresu(0, ID, 0,,, 5)", "CALL dej_adresu(p_typ => 0, p_id => id, p_jazyk => 0, p_psc => 5)"},
    {"SELECT Dej_adresu(0, ID, ,,,True) FROM T", "SELECT dej_adresu(p_typ => 0, p_id => id, p_psc => TRUE) FROM t"},
    {"CREATE IF NOT EXISTS SEQUENCE GENERATOR_LUMRA_ID   START WITH 1000 INCREMENT BY  1   NOMAXVALUE  NOMINVALUE  CACHE 20  NOCYCLE  ORDER",
     "CREATE SEQUENCE IF NOT EXISTS generator_lumra_id START WITH 1000 INCREMENT BY 1 NO MAXVALUE NO MINVALUE CACHE 20 NO CYCLE"},
    {"CREATE SEQUENCE S MINVALUE -5 MAXVALUE 99 CYCLE", "CREATE SEQUENCE s MINVALUE -5 MAXVALUE 99 CYCLE"},
    {"SELECT S.NextVal, appl.S.CurrVal FROM T", "SELECT nextval('s'), currval('appl.s') FROM t"},
    {"DROP IF EXISTS TABLE x", "DROP TABLE IF EXISTS x"},
    {"DROP IF EXISTS SCHEMA y", "DROP SCHEMA IF EXISTS y CASCADE"},
    {"DROP TABLE x", "DROP TABLE x"},
    {"DROP IF EXISTS PROCEDURE CICEN_A_Kod_C2K", "DROP ROUTINE IF EXISTS cicen_a_kod_c2k"},
    {"DROP FUNCTION f", "DROP ROUTINE f"},
    {"GRANT SELECT ON T TO Everybody, `Novak`", "GRANT SELECT ON t TO PUBLIC, \"novak\""},
    {"CREATE TABLE T (A INTEGER NOT NULL DEFAULT 0, B Char(10) COLLATE CSISTRING, C CLOB, D BLOB, E BIGINT PRIMARY KEY, "
     "F NUMERIC(14,2), G TIMESTAMP, H BOOLEAN, I DOUBLE PRECISION, J DATE, K Char, L SMALLINT UNIQUE)",
     "CREATE TABLE t (a integer DEFAULT 0 NOT NULL, b varchar(10) COLLATE _lumra_sys.csistring, c text, d bytea, "
     "e bigint PRIMARY KEY, f numeric(14,2), g timestamp(3), h boolean, i double precision, j date, k varchar(1), "
     "l smallint UNIQUE, _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"},
    {"CREATE TABLE T (N CHAR(64) IGNORE_CASE, M Real)",
     "CREATE TABLE t (n varchar(64) COLLATE _lumra_sys.csistring, m double precision, "
     "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"},
    {"CREATE TEMPORARY TABLE T (ID BIGINT NOT NULL)",
     "CREATE TEMPORARY TABLE t (id bigint NOT NULL, _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"},
    {"CREATE TABLE T (A INTEGER, B INTEGER, CONSTRAINT FK_B FOREIGN KEY (B) REFERENCES U (ID) ON DELETE CASCADE, "
     "CONSTRAINT CH_A CHECK (A > 0), UNIQUE (A, B))",
     "CREATE TABLE t (a integer, b integer, _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE, CONSTRAINT fk_b FOREIGN KEY (b) "
     "REFERENCES u (id) ON DELETE CASCADE, CONSTRAINT ch_a CHECK (a > 0), UNIQUE (a, b))"},
    {"SET IdUserLumra = 5", "SELECT _lumra_sys.set_session_variable('iduserlumra', CAST(5 AS text))"},
    // SET x = CALL: a function's value, a procedure's first output.
    {"set :Result = call MZ_ex_pp(123456)", "SELECT mz_ex_pp(123456)"},
    {"SET :R = CALL Mz_Vysledek(5, :<Kod)", "CALL mz_vysledek(5, $1, NULL)"},
    {"SET IdUserLumra = CALL MZ_ex_pp(1)",
     "SELECT _lumra_sys.set_session_variable('iduserlumra', CAST(mz_ex_pp(1) AS text))"},
    {"CREATE IF NOT EXISTS PROCEDURE C2K_CENIK();",
     "DO $do$\nBEGIN\nIF NOT EXISTS (SELECT FROM pg_proc WHERE proname = 'c2k_cenik' AND pronamespace = "
     "(SELECT oid FROM pg_namespace WHERE nspname = current_schema())) THEN\n"
     "CREATE PROCEDURE c2k_cenik() LANGUAGE plpgsql SECURITY INVOKER AS $body$\n#variable_conflict use_column\n"
     "BEGIN\n  <<_block1>>\n  BEGIN\n    NULL;\n  END;\nEND\n$body$;\nEND IF;\nEND\n$do$"},
    {"CREATE PROCEDURE appl.Dopln(IN a INTEGER, OUT b Char(10), INOUT c BIGINT); BEGIN SET b = Int2Str(a); SET c = c + a; END",
     "CREATE PROCEDURE appl.dopln(IN a integer, OUT b varchar(10), INOUT c bigint) LANGUAGE plpgsql SECURITY INVOKER AS "
     "$body$\n#variable_conflict use_column\nBEGIN\n  <<_block1>>\n  BEGIN\n    <<_block2>>\n    BEGIN\n"
     "      b := _lumra_sys.int2str(a);\n      c := c + a;\n    END;\n  END;\nEND\n$body$"},
    // A function: its type after RETURNS, its value by RETURN.
    {"CREATE FUNCTION appl.Dvakrat(a INTEGER) RETURNS BIGINT; BEGIN IF a IS NULL THEN RETURN 0; END IF; RETURN a * 2; END",
     "CREATE FUNCTION appl.dvakrat(IN a integer) RETURNS bigint LANGUAGE plpgsql SECURITY INVOKER AS "
     "$body$\n#variable_conflict use_column\nBEGIN\n  <<_block1>>\n  BEGIN\n    <<_block2>>\n    BEGIN\n"
     "      IF a IS NULL THEN\n        RETURN 0;\n      END IF;\n      RETURN a * 2;\n    END;\n  END;\nEND\n$body$"},
    {"CREATE IF NOT EXISTS FRONT_OBJECT TLGTBL IN CATEG_PGMSRC AS \"xxx\"",
     "SELECT _lumra_sys.create_front_object(_lumra_sys.current_application(), 'TLGTBL', 4, 'xxx', TRUE)"},
    {"CREATE FRONT_OBJECT `Menu It's` IN 6",
     "SELECT _lumra_sys.create_front_object(_lumra_sys.current_application(), 'Menu It''s', 6, '', FALSE)"},
    {"SET @@SQLOPTIONS = 85679", "SELECT _lumra_sys.set_session_variable('@@sqloptions', CAST(85679 AS text))"},
};

// Tests are named by position, Dialect/DialectRowTest.TranslatesToPostgres/0 and so on, so a row
// put in the middle shifts the number of each one after it. A filter kept from an earlier run may
// then pick another row; the dialect text printed by PrintTo tells which one it is. Rows that
// create a table also fix where the added _recnum goes: after the last column and before the
// table's constraints, which is the column that @ reads elsewhere.
INSTANTIATE_TEST_SUITE_P(Dialect, DialectRowTest, ::testing::ValuesIn(DialectRows));

// Statements quoted from the programs of the system: each must translate,
// to this PostgreSQL text.
const TCase ProgramTexts[] = {
    {"SELECT Constraint_name INTO :>Name FROM _IV_INDICIES WHERE Table_name='TOBJCT' AND @=3 AND Schema_name='LUMRAVIA'",
     "SELECT constraint_name FROM _iv_indicies WHERE table_name = 'TOBJCT' AND _recnum = 3 AND schema_name = 'LUMRAVIA'"},
    {"SELECT Obj_name INTO :>Appl FROM OBJTAB WHERE APL_UUID=:<uuid AND Category=Chr(CATEG_APPL)",
     "SELECT obj_name FROM objtab WHERE apl_uuid = $1 AND category = chr(7)"},
    {"SELECT Parameter_name, Ordinal_position, Data_type, `Length`, `Precision`, Direction FROM _IV_PROCEDURE_PARAMETERS "
     "WHERE Schema_name='LUMRAVIA' AND Procedure_name='Dej_Adresu'",
     "SELECT parameter_name, ordinal_position, data_type, \"length\", \"precision\", direction FROM _iv_procedure_parameters "
     "WHERE schema_name = 'LUMRAVIA' AND procedure_name = 'Dej_Adresu'"},
    {"SET :>Result=`Dej_Id_Sync_Vazby`(:<IdA,:<IdB,:Role)", "SELECT \"dej_id_sync_vazby\"($1, $2, $3)"},
    {"CALL DETACHED `Email_Send_Finish`(:<Id,:>Stav,:Text)", "CALL \"email_send_finish\"($1, $2, $3)"},
    {"CALL `Uvolni_Cis_Id`()", "CALL \"uvolni_cis_id\"()"},
    {"Call Before_LogOut_Lumra", "CALL before_logout_lumra()"},
    {"UPDATE _SysExt.TCLNTS SET CLIENT_PROGRAM_CLNTS = null where CLIENT_NUMBER_CLNTS = Client_number",
     "UPDATE _sysext.tclnts SET client_program_clnts = NULL WHERE client_number_clnts = _lumra_sys.client_number()"},
    {"SET :RESULT = (select count(*) from _iv_logged_users WHERE login_name = \"NOVAK\")",
     "SELECT (SELECT count(*) FROM _iv_logged_users WHERE login_name = 'NOVAK')"},
    {"SET :Result = Exists(SELECT * from TABTAB where TAB_NAME = \"TCLNTS\" and APL_UUID = (SELECT APL_UUID FROM OBJTAB "
     "WHERE OBJ_NAME = \"_SysExt\" and CATEGORY = Chr(CATEG_APPL)))",
     "SELECT EXISTS (SELECT * FROM tabtab WHERE tab_name = 'TCLNTS' AND apl_uuid = (SELECT apl_uuid FROM objtab "
     "WHERE obj_name = '_SysExt' AND category = chr(7)))"},
    {"CREATE TABLE _SysExt.TCLNTS(CLIENT_NUMBER_CLNTS INTEGER ,\r\nUSER_LOGNAME_CLNTS CHAR(31) ,\r\nCLIENT_PROGRAM_CLNTS CHAR(31) ,"
     "\r\nCONSTRAINT IDX_CLIENT_NUMBER_CLNTS PRIMARY KEY (CLIENT_NUMBER_CLNTS) NULL );",
     "CREATE TABLE _sysext.tclnts (client_number_clnts integer, user_logname_clnts varchar(31), client_program_clnts varchar(31), "
     "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE, CONSTRAINT idx_client_number_clnts PRIMARY KEY (client_number_clnts))"},
    {"GRANT DELETE, INSERT, SELECT, UPDATE ON _SysExt.TCLNTS TO Everybody",
     "GRANT DELETE, INSERT, SELECT, UPDATE ON _sysext.tclnts TO PUBLIC"},
    {"SET :Result = (SELECT USER COUNT(*)\r\n from\r\n    _SysExt.TCLNTS, _IV_LOGGED_USERS \r\n where\r\n"
     "   _SysExt.TCLNTS.CLIENT_PROGRAM_CLNTS = \"Lumravia\" and\r\n"
     "   not (SELECT VYVOJAR_UZIVA from TUZIVA where WBLOGNM_UZIVA = _IV_LOGGED_USERS.LOGIN_NAME) and"
     "   _IV_LOGGED_USERS.LOGIN_NAME <> \"ANONYMOUS\")",
     "SELECT (SELECT count(*) FROM _sysext.tclnts, _iv_logged_users WHERE _sysext.tclnts.client_program_clnts = 'Lumravia' "
     "AND NOT (SELECT vyvojar_uziva FROM tuziva WHERE wblognm_uziva = _iv_logged_users.login_name) "
     "AND _iv_logged_users.login_name <> 'ANONYMOUS')"},
    {"SET :Result = (SELECT MAX_CLIENTS_MAXCL from _SysExt.TMAXCL where DATUM_MAXCL = Current_Date and HODINA_MAXCL = Hours(Current_Time) )",
     "SELECT (SELECT max_clients_maxcl FROM _sysext.tmaxcl WHERE datum_maxcl = CURRENT_DATE AND hodina_maxcl = _lumra_sys.hours(LOCALTIME))"},
    {"SET :RESULT = Exists(SELECT ID_OBJCT from TOBJCT where ID_OBJCT = 1234)",
     "SELECT EXISTS (SELECT id_objct FROM tobjct WHERE id_objct = 1234)"},
    {"SET :Result = (SELECT ID_VAZBY from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY where ID_ROLES_VAZBY=180 and ID_A_VAZBY=1 and ID_B_VAZBY=2)",
     "SELECT (SELECT id_vazby FROM tvazby WHERE id_roles_vazby = 180 AND id_a_vazby = 1 AND id_b_vazby = 2)"},
    {"SET :Result = Preklad((SELECT ID_SMTRI from TSMTRI where KOD_TRIDY_SMTRI=\"OBFIRM\"))",
     "SELECT preklad((SELECT id_smtri FROM tsmtri WHERE kod_tridy_smtri = 'OBFIRM'))"},
    {"SET :RESULT=CURRENT_TIMESTAMP", "SELECT LOCALTIMESTAMP"},
    {"SET :RESULT = BigInt2Str((SELECT ID_OBJCT from TOBJCT where CISLO_OBJCT = \"F-1\"))",
     "SELECT _lumra_sys.bigint2str((SELECT id_objct FROM tobjct WHERE cislo_objct = 'F-1'))"},
    {"SET :Result = (SELECT USER TYP_PRAVA_VADLU from TVAZBY index IDX_ROLE_IDB_IDA_VAZBY, TVADLU where ID_B_VAZBY = 5 and ID_VAZBY = ID_VADLU)",
     "SELECT (SELECT typ_prava_vadlu FROM tvazby, tvadlu WHERE id_b_vazby = 5 AND id_vazby = id_vadlu)"},
    {"SET :Result = (SELECT OBJ_NAME\r\n from  OBJTAB\r\n where OBJ_NAME .= \"LUMRA\" and CATEGORY = Chr(CATEG_APPL))",
     "SELECT (SELECT obj_name FROM objtab WHERE _lumra_sys.begins_with(obj_name, 'LUMRA') AND category = chr(7))"},
    {"SET :ReText = Generuj_Re_Prefix(:PuvNaz);", "SELECT generuj_re_prefix($1)"},
    {"SET :IdObdobi = Dej_IDI_Dphob ( :xDatum );", "SELECT dej_idi_dphob($1)"},
    {"SELECT CASE when (TRIDA_A_VAZBY = \"OBOSOB\") then ID_A_VAZBY else ID_B_VAZBY end FROM TVAZBY WHERE ID_VAZBY = 5",
     "SELECT CASE WHEN (trida_a_vazby = 'OBOSOB') THEN id_a_vazby ELSE id_b_vazby END FROM tvazby WHERE id_vazby = 5"},
    {"SELECT USER ID_B_VAZBY into :Result from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY, TSLOZK where ID_ROLES_VAZBY = 1 and ID_SLOZK = ID_B_VAZBY",
     "SELECT id_b_vazby FROM tvazby, tslozk WHERE id_roles_vazby = 1 AND id_slozk = id_b_vazby"},
    {"SET :RESULT = DEJ_CIS_ID();", "SELECT dej_cis_id()"},
    {"SET :RESULT = SEQ_ID_RADEK.NextVal;", "SELECT nextval('seq_id_radek')"},
    {"CALL UVOLNI_CIS_ID(12345)", "CALL uvolni_cis_id(12345)"},
    {"DROP IF EXISTS TABLE TMP_123", "DROP TABLE IF EXISTS tmp_123"},
    {"SET :Result = Pravo_Objct_Uziv( 5, IdUserLumra, 1 )",
     "SELECT pravo_objct_uziv(5, CAST(_lumra_sys.session_variable('iduserlumra') AS bigint), 1)"},
    {"SET :Result = Get_MemberShip( Who_Am_I, CATEG_USER, \"AUTHOR\", CATEG_ROLE, True)",
     "SELECT get_membership(_lumra_sys.who_am_i(), 1, 'AUTHOR', 10, TRUE)"},
    {"Call Create_Vazba( 1, 2, 3 )", "CALL create_vazba(1, 2, 3)"},
    {"SET :Result = Str2TimeStamp(\"1.1.2024\")", "SELECT _lumra_sys.str2timestamp('1.1.2024')"},
    {"DROP IF EXISTS SCHEMA LUMRA_OLD", "DROP SCHEMA IF EXISTS lumra_old CASCADE"},
    {"Call Set_membership(\"NOVAK\", CATEG_USER, \"_LUMRA_MASTER.Author\", CATEG_ROLE, TRUE)",
     "SELECT set_membership('NOVAK', 1, '_LUMRA_MASTER.Author', 10, TRUE)"},
    {"SET :RESULT = EXISTS (SELECT WBLOGNM_UZIVA FROM _LUMRA_MASTER.TUZIVA, _LUMRA_MASTER.TOBJCT WHERE ID_UZIVA = ID_OBJCT "
     "AND SABLONA_OBJCT AND NOT EXISTS (SELECT * FROM USERTAB WHERE LOGNAME=WBLOGNM_UZIVA) )",
     "SELECT EXISTS (SELECT wblognm_uziva FROM _lumra_master.tuziva, _lumra_master.tobjct WHERE id_uziva = id_objct "
     "AND sablona_objct AND NOT EXISTS (SELECT * FROM usertab WHERE logname = wblognm_uziva))"},
    {"SET: RESULT = EXISTS (SELECT * FROM UserTab WHERE LogName = \"NOVAK\")",
     "SELECT EXISTS (SELECT * FROM usertab WHERE logname = 'NOVAK')"},
    {"Call SET_SQL_OPTION(131071, 85679)", "CALL set_sql_option(131071, 85679)"},
    {"Call _SQP_TRACE(TRACE_BCK_OBJ_ERROR,null,null,null,3)", "CALL _sqp_trace(8, NULL, NULL, NULL, 3)"},
    {"Call _SQP_TRACE(TRACE_LOGIN        ,null,null,null,2)", "CALL _sqp_trace(1, NULL, NULL, NULL, 2)"},
    {"SET :ExcptMessage   = Excpt_Message;", "SELECT CAST(_lumra_sys.session_variable('excpt_message') AS text)"},
    {"SET :ExcptIdObjct   = Excpt_IdObjct;", "SELECT CAST(_lumra_sys.session_variable('excpt_idobjct') AS bigint)"},
    {"SELECT * FROM (SELECT * from TSLOZK left join TSLVYH on ID_SLVYH = ID_SLOZK) WHERE ID_SLOZK = 5",
     "SELECT * FROM (SELECT * FROM tslozk LEFT JOIN tslvyh ON id_slvyh = id_slozk) AS _d1 WHERE id_slozk = 5"},
    {"SET :Result = ( (SELECT VYHLEDAVACI_SLOZK from TSLOZK where ID_SLOZK = 123456) = True )",
     "SELECT ((SELECT vyhledavaci_slozk FROM tslozk WHERE id_slozk = 123456) = TRUE)"},
    {"SET :Result = ( (SELECT Max(DT_END_UCOBD) from TUCOBD) - Current_Date );",
     "SELECT ((SELECT max(dt_end_ucobd) FROM tucobd) - CURRENT_DATE)"},
    {"SET :RESULT = Call CREATE_OBJCT(\"OBSLDS\",\"Nová složka\", 12,34,, 5678 )",
     "SELECT create_objct(trida => 'OBSLDS', nazev => 'Nová složka', vlastnik => 12, skupina => 34, rodic => 5678)"},
    // Trade documents: a new document's defaults, an order's rows, the
    // rows frame's queries, filters, moves and tree.
    {"SELECT MENA_SMLOU, POC_DNI_SPLAT_SMLOU, FORMA_UHR_SMLOU, ZPUSOB_DOPR_SMLOU, DOD_POD_IC_KOD_SMLOU, UCEL_DODAV_SMLOU, "
     "POC_DNI_UPOZOR_SMLOU\r\n into  :Mena,      :PocDniSplat,        :FormaUhrady,    :ZpusDopravy,      :DodPodm,             "
     ":UcelDodav,       :PocDniUpozor\r\n from  TSMLOU \r\n where ID_SMLOU = :<Id",
     "SELECT mena_smlou, poc_dni_splat_smlou, forma_uhr_smlou, zpusob_dopr_smlou, dod_pod_ic_kod_smlou, ucel_dodav_smlou, "
     "poc_dni_upozor_smlou FROM tsmlou WHERE id_smlou = $1"},
    {"SELECT MENA_SUBJC, POC_DNI_SPLAT_SUBJC, FORMA_UHR_SUBJC, ZPUS_DOPR_SUBJC, DOD_POD_IC_KOD_SUBJC\r\n"
     " into  :Mena,      :PocDniSplat,        :FormaUhrady,    :ZpusDopravy,    :DodPodm\r\n from  TSUBJC \r\n"
     " where ID_SUBJC = :<Id",
     "SELECT mena_subjc, poc_dni_splat_subjc, forma_uhr_subjc, zpus_dopr_subjc, dod_pod_ic_kod_subjc FROM tsubjc "
     "WHERE id_subjc = $1"},
    {"SET :Result = (SELECT Count(*) from TDOKOV index IDX_ID_OBJED_STAV_UCEL_DOKOV where ID_OBJED_DOKOV = :<Id)", "SELECT (SELECT count(*) FROM tdokov WHERE id_objed_dokov = $1)"},
    {"SELECT TRIDA_OBJCT, CISLO_OBJCT, U_Povol_Strom_Obs_Dokov(ID_OBJCT) as POVOL_STROM,\r\n"
     "  (SELECT UKONCENA_SMLOU from TSMLOU where ID_SMLOU = ID_OBJCT) as UKONCENA_SMLOU,\r\n"
     "  (SELECT HODNOTA_GLINF from TGLINF where SEKCE_GLINF = \"OBPD\" and PROMENNA_GLINF = \"ZPUSOB_BLOKACI\") as "
     "ZPUSOB_BLOKACI,\r\n"
     "  Exists(SELECT * from TGLINF where SEKCE_GLINF = TRIDA_OBJCT and PROMENNA_GLINF = \"ZOBR_PRIM_DODAV_V_OBSAHU\" and "
     "Upper(trim(HODNOTA_GLINF)) in (\"TRUE\", \"ANO\")) as PRIM_DODAV,\r\n"
     "  Exists(SELECT * from TGLINF where SEKCE_GLINF = TRIDA_OBJCT and PROMENNA_GLINF = \"ZOBR_MNOZ_DOOBJED_V_OBSAHU\" and "
     "Upper(trim(HODNOTA_GLINF)) in (\"TRUE\", \"ANO\")) as MNOZ_DOOBJED,\r\n"
     "  Exists(SELECT * from TGLINF where SEKCE_GLINF = TRIDA_OBJCT and PROMENNA_GLINF = \"ZOBR_KOD_CIZI_V_OBSAHU\" and "
     "Upper(trim(HODNOTA_GLINF)) in (\"TRUE\", \"ANO\")) as KOD_CIZI\r\nfrom TOBJCT where ID_OBJCT = :<IdObjct",
     "SELECT trida_objct, cislo_objct, u_povol_strom_obs_dokov(id_objct) AS povol_strom, (SELECT ukoncena_smlou FROM"
     " tsmlou WHERE id_smlou = id_objct) AS ukoncena_smlou, (SELECT hodnota_glinf FROM tglinf WHERE sekce_glinf = 'O"
     "BPD' AND promenna_glinf = 'ZPUSOB_BLOKACI') AS zpusob_blokaci, EXISTS (SELECT * FROM tglinf WHERE sekce_glinf "
     "= trida_objct AND promenna_glinf = 'ZOBR_PRIM_DODAV_V_OBSAHU' AND upper(trim(hodnota_glinf)) IN ('TRUE', 'ANO'"
     ")) AS prim_dodav, EXISTS (SELECT * FROM tglinf WHERE sekce_glinf = trida_objct AND promenna_glinf = 'ZOBR_MNOZ"
     "_DOOBJED_V_OBSAHU' AND upper(trim(hodnota_glinf)) IN ('TRUE', 'ANO')) AS mnoz_doobjed, EXISTS (SELECT * FROM t"
     "glinf WHERE sekce_glinf = trida_objct AND promenna_glinf = 'ZOBR_KOD_CIZI_V_OBSAHU' AND upper(trim(hodnota_gli"
     "nf)) IN ('TRUE', 'ANO')) AS kod_cizi FROM tobjct WHERE id_objct = $1"},
    {"CALL Delete_Radky_Dokov(:<IdObjDeletor, :<Radky)", "CALL delete_radky_dokov($1, $2)"},
    {"select * from \r\n   (select TRIDA_UDOTR, \r\n           (select user count(ID_DOKLA_DOKOB) from TDOKOB, TOBJCT where "
     "ID_DOKOV_DOKOB=:<IdDokov and ID_OBJCT=ID_DOKLA_DOKOB and TRIDA_OBJCT=TRIDA_UDOTR) as POCET_RADKU_UDOTR,\r\n"
     "           Mnoz_Okolo_pro_Radek_Dokov(TRIDA_UDOTR, :<IdDokov, 'P', false) as MNOZ_POZAD_UDOTR,\r\n"
     "           Mnoz_Okolo_pro_Radek_Dokov(TRIDA_UDOTR, :<IdDokov, 'S', false) as MNOZ_SKUT_UDOTR,\r\n"
     "           NUTNY_UDOTR\r\n    from TUDOTR\r\n    where UCEL_DODAV_UDOTR = :<UcelDodav  )\r\nwhere \r\n"
     "   not ( TRIDA_UDOTR .= 'OBDODL' ) and\r\n   ( MNOZ_POZAD_UDOTR<>0 or MNOZ_SKUT_UDOTR<>0 or NUTNY_UDOTR )",
     "SELECT * FROM (SELECT trida_udotr, (SELECT count(id_dokla_dokob) FROM tdokob, tobjct WHERE id_dokov_dokob = $1 "
     "AND id_objct = id_dokla_dokob AND trida_objct = trida_udotr) AS pocet_radku_udotr, "
     "mnoz_okolo_pro_radek_dokov(trida_udotr, $1, 'P', FALSE) AS mnoz_pozad_udotr, "
     "mnoz_okolo_pro_radek_dokov(trida_udotr, $1, 'S', FALSE) AS mnoz_skut_udotr, nutny_udotr FROM tudotr "
     "WHERE ucel_dodav_udotr = $2) AS _d1 WHERE NOT (starts_with(trida_udotr, 'OBDODL')) "
     "AND (mnoz_pozad_udotr <> 0 OR mnoz_skut_udotr <> 0 OR nutny_udotr)"},
    {"SELECT USER\r\n  CISLO_OBJCT, VYSTAVEN_DOKLA, MNOZ_DOKOB, \r\n  CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB, DAT_VZNIK_OBJCT, "
     "ID_DOKLA, ID_DOKOB\r\nfrom \r\n  TDOKOB, TDOKLA, TOBJCT\r\nwhere \r\n  ID_DOKOV_DOKOB=:<IdDokov and \r\n"
     "  ID_DOKLA=ID_DOKLA_DOKOB and \r\n  ID_OBJCT=ID_DOKLA and \r\n  TRIDA_OBJCT=:<TridaObjct",
     "SELECT cislo_objct, vystaven_dokla, mnoz_dokob, castka_zakl_dokob, castka_dph_dokob, dat_vznik_objct, id_dokla, "
     "id_dokob FROM tdokob, tdokla, tobjct WHERE id_dokov_dokob = $1 AND id_dokla = id_dokla_dokob "
     "AND id_objct = id_dokla AND trida_objct = $2"},
    {"SET :Result = (SELECT BigInt2Str(ID_OBJED_DOKOV) from TDOKOV index IDX_ID_MASTER_UCEL_STAV_DOKOV where "
     "UCEL_DODAVKY_DOKOV = \"NS\" and ID_MASTER_DOKOV = :<IdDokov LIMIT 1 )",
     "SELECT (SELECT _lumra_sys.bigint2str(id_objed_dokov) FROM tdokov WHERE ucel_dodavky_dokov = 'NS' "
     "AND id_master_dokov = $1 LIMIT 1)"},
    {"SET :Result = (SELECT BigInt2Str(ID_OBJED_DOKOV) from TDOKOV where ID_DOKOV = :<IdDokov )", "SELECT (SELECT _lumra_sys.bigint2str(id_objed_dokov) FROM tdokov WHERE id_dokov = $1)"},
    {"SET :Result = Pravo_Objct_Uziv(:<IdObjct, \"W\")", "SELECT pravo_objct_uziv($1, 'W')"},
    {"SET :Result = Pravo_Objct_Uziv(:<IdObjct, \"R\")", "SELECT pravo_objct_uziv($1, 'R')"},
    {"SET :Result = (SELECT START_SMLOU is not null from TSMLOU where ID_SMLOU = :<IdSmlou)",
     "SELECT (SELECT start_smlou IS NOT NULL FROM tsmlou WHERE id_smlou = $1)"},
    {"SELECT (SELECT ZUST_MNOZ_VASKL from TVAZBY, TVASKL where ID_ROLES_VAZBY = 178 and ID_A_VAZBY = ID_PRODU and "
     "ID_B_VAZBY = :<IdSkladu and ID_VASKL = ID_VAZBY) as ZUST_MNOZ, DEC_MNOZ_PRODU from TPRODU where ID_PRODU = :<IdProdu",
     "SELECT (SELECT zust_mnoz_vaskl FROM tvazby, tvaskl WHERE id_roles_vazby = 178 AND id_a_vazby = id_produ AND "
     "id_b_vazby = $1 AND id_vaskl = id_vazby) AS zust_mnoz, dec_mnoz_produ FROM tprodu WHERE id_produ = $2"},
    {"UPDATE TDOKOV SET PORADI_DOKOV=:<Poradi WHERE ID_DOKOV=:<IdDokov", "UPDATE tdokov SET poradi_dokov = $1 WHERE id_dokov = $2"},
    {"SELECT * FROM TDOKOV WHERE DOPORUCENI_DOKOV = \"SKL\" and not ( STAV_OBJED_DOKOV in (\"X\",\"V\") ) and "
     "(ID_DOLIS_DOKOV = null  and STAV_OBJED_DOKOV <> \"X\") and UCEL_DODAVKY_DOKOV = \"A\"\"B'C\"",
     "SELECT * FROM tdokov WHERE doporuceni_dokov = 'SKL' AND NOT (stav_objed_dokov IN ('X', 'V')) "
     "AND (id_dolis_dokov IS NULL AND stav_objed_dokov <> 'X') AND ucel_dodavky_dokov = 'A\"B''C'"},
    {"SELECT * FROM Qdokov_obs_objvyr WHERE ID_OBJED_DOKOV = 77 and STAV_OBJED_DOKOV<>\"X\"", "SELECT * FROM qdokov_obs_objvyr WHERE id_objed_dokov = 77 AND stav_objed_dokov <> 'X'"},
    {"SELECT * FROM TDOKOV WHERE not (TRIDA_UDOTR .= \"OBDOSK\")", "SELECT * FROM tdokov WHERE NOT (starts_with(trida_udotr, 'OBDOSK'))"},
    {"DROP IF EXISTS FRONT_OBJECT CICEN_X1_Import IN CATEG_PGMSRC",
     "SELECT _lumra_sys.drop_front_object(_lumra_sys.current_application(), 'CICEN_X1_Import', 4, TRUE)"},
    {"CREATE IF NOT EXISTS FRONT_OBJECT CICEN_X1_Import IN CATEG_PGMSRC AS \"xxx\"",
     "SELECT _lumra_sys.create_front_object(_lumra_sys.current_application(), 'CICEN_X1_Import', 4, 'xxx', TRUE)"},
};

// Has the same fixture and parameter type as DialectRowTest, but attaches to the table of program
// texts. A failure thus tells by its suite whether a single feature broke or a statement that
// programs really send.
class ProgramTextTest : public SqlTranslatorTest, public ::testing::WithParamInterface<TCase> {};

// These rows show features working together. An index name after a table is dropped, as PostgreSQL
// has no such hint. USER right after SELECT is dropped when a select list follows, yet SELECT USER
// FROM T means the current user. SET :X = value becomes a SELECT of that value, and INTO with its
// targets vanishes from the SQL, so neither leaves a trace of where the result goes.
TEST_P(ProgramTextTest, TranslatesToPostgres)
{
    // Host variables are numbered by first appearance, and a repeated one keeps its number: in the
    // query over TUDOTR, :<IdDokov stands in three places and is $1 in each, while :<UcelDodav,
    // met later, is $2. The targets of INTO and SET take no number, so the :<Id after a long INTO
    // list is still $1. An output passed as an argument does take one, as :>Stav does with $2.
    EXPECT_EQ(Sql(GetParam().dialect), QString::fromUtf8(GetParam().postgres));
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramTextTest, ::testing::ValuesIn(ProgramTexts));

// The tables a query reads in its own FROM, with the names its text gives
// them there: joins count, subqueries and literals do not. A derived table
// whose list brings a record number (the record number, a star over a
// source that brings one) is a source without a table name.
TEST_F(SqlTranslatorTest, QueriesNameTheTablesOfTheirOwnFrom)
{
    using TSources = std::vector<TSqlSource>;
    // The cases are pairs of a text and the list expected from it. An empty list is a result in
    // its own right: a UNION names no source even though each half reads a table, because its rows
    // belong to neither alone.
    const struct {
        // Subqueries inside a derived table decide whether it counts. SELECT x.*, y.KOD AS K takes
        // its star over x, which lists KOD and no record number, so d is left out, although TCENY
        // beside it has one. SELECT y.* over SELECT * FROM TCENY passes the record number up
        // through two stars, and d counts.
        const char* dialect;
        // Sources stand in the order of the text. The table is the bare name in small letters
        // without its schema; the qualifier is what the SQL may put before a column, so it keeps
        // quotes and schema. A table Ucto.TZBOZI with the backquoted alias Z gives tzbozi and "z"
        // with its quotes, and without an alias tzbozi and ucto.tzbozi.
        TSources sources;
    } cases[] = {
        {"SELECT * FROM TZBOZI", {{"tzbozi", "tzbozi"}}},
        {"SELECT z.KOD, 'from TSKLAD x' FROM TZBOZI z LEFT JOIN TSKLAD AS s ON s.KOD = z.KOD",
         {{"tzbozi", "z"}, {"tsklad", "s"}}},
        {"SELECT * FROM Ucto.TZBOZI `Z`, TSKLAD /* , TCENY c */ WHERE `Z`.KOD IN (SELECT KOD FROM TCENY)",
         {{"tzbozi", "\"z\""}, {"tsklad", "tsklad"}}},
        {"SELECT * FROM TZBOZI a JOIN (TSKLAD s JOIN TCENY c ON c.KOD = s.KOD) ON s.KOD = a.KOD",
         {{"tzbozi", "a"}, {"tsklad", "s"}, {"tceny", "c"}}},
        {"SELECT * FROM `Order` JOIN (SELECT * FROM TSKLAD) d ON d.KOD = `Order`.KOD",
         {{"order", "\"order\""}, {"", "d"}}},
        {"SELECT d.KOD FROM (SELECT KOD FROM TSKLAD) d JOIN (SELECT s.* FROM TSKLAD s) `E` ON `E`.KOD = d.KOD",
         {{"", "\"e\""}}},
        {"SELECT d.KOD FROM (SELECT * FROM (SELECT KOD FROM TSKLAD) x WHERE KOD > 'A') d", {}},
        {"SELECT d.KOD FROM (SELECT x.*, y.KOD AS K FROM (SELECT KOD FROM TSKLAD) x, TCENY y) d", {}},
        {"SELECT d.KOD FROM (SELECT y.* FROM (SELECT KOD FROM TSKLAD) x JOIN (SELECT * FROM TCENY) y ON TRUE) d",
         {{"", "d"}}},
        {"SELECT d.KOD FROM (SELECT KOD, @ FROM TSKLAD) d, (SELECT KOD, x.@ AS _RECNUM FROM TCENY x) e",
         {{"", "d"}, {"", "e"}}},
        {"SELECT * FROM Ucto.TZBOZI", {{"tzbozi", "ucto.tzbozi"}}},
        {"SELECT KOD FROM TZBOZI UNION SELECT KOD FROM TSKLAD", {}},
    };
    for (const auto& c : cases) {
        // Adds the text of the case to each failure reported in this round of the loop. Without it
        // a failure would name the same source line for every case.
        SCOPED_TRACE(c.dialect);
        const auto t = Translate(c.dialect);
        // ASSERT here, because indexing an empty vector on the next line would be undefined. It
        // leaves the test body, so the cases after a wrong count are not run.
        ASSERT_EQ(t->statements.size(), 1u);
        // Compares length, order and both names of each source. An additional source fails as
        // surely as a missing one.
        EXPECT_EQ(t->statements[0].sources, c.sources);
    }
}

// A query's rows are groups when its own select has DISTINCT, GROUP BY,
// HAVING or an aggregate in its list (one row of all), or it is a set
// operation; DISTINCT and aggregates elsewhere keep its rows those of its
// tables.
TEST_F(SqlTranslatorTest, QueriesWhoseRowsAreGroupsAreMarked)
{
    // The rule looks at the query's own level but at any depth of an expression there.
    // Coalesce(Sum(MNOZSTVI), 0) hides the aggregate inside another call and still makes one row
    // of all. An aggregate within a subquery of the select list or of WHERE belongs to that
    // subquery, and the outer rows remain those of TZBOZI.
    const struct {
        const char* dialect;
        // True where a result row cannot be traced to one row of each table. UNION ALL counts too,
        // although it merges nothing: a row may come from either half.
        bool grouped;
    } cases[] = {
        {"SELECT KOD, MNOZSTVI FROM TZBOZI", false},
        {"SELECT KOD, Sum(MNOZSTVI) FROM TZBOZI GROUP BY KOD", true},
        {"SELECT KOD_TRIDY_SMTRI, CAST(Coalesce(Sum(A.POCET), 0) AS INTEGER) as POCET from TSMTRI left join "
         "(SELECT TRIDA_A_VAZBY, Count(*) as POCET from TVAZBY group by TRIDA_A_VAZBY) A "
         "on A.TRIDA_A_VAZBY .= KOD_TRIDY_SMTRI group by KOD_TRIDY_SMTRI",
            true},
        {"SELECT DISTINCT KOD FROM TZBOZI", true},
        {"SELECT Count(*) FROM TZBOZI HAVING Count(*) > 1", true},
        {"SELECT KOD FROM TZBOZI UNION SELECT KOD FROM TSKLAD", true},
        {"SELECT KOD FROM TZBOZI UNION ALL SELECT KOD FROM TSKLAD", true},
        {"SELECT z.KOD, s.POCET FROM TZBOZI z LEFT JOIN (SELECT KOD, Count(*) AS POCET FROM TSKLAD GROUP BY KOD) s "
         "ON s.KOD = z.KOD",
            false},
        {"SELECT KOD FROM TZBOZI WHERE KOD IN (SELECT DISTINCT KOD FROM TSKLAD)", false},
        {"SELECT Count(DISTINCT SKLAD) FROM TZBOZI", true},
        {"SELECT Coalesce(Sum(MNOZSTVI), 0) AS MNOZSTVI FROM TZBOZI WHERE KOD = 'A'", true},
        {"SELECT KOD, (SELECT Count(DISTINCT SKLAD) FROM TSKLAD s WHERE s.KOD = z.KOD) AS N FROM TZBOZI z", false},
        {"SELECT KOD FROM TZBOZI WHERE MNOZSTVI > (SELECT Avg(MNOZSTVI) FROM TZBOZI)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialect);
        const auto t = Translate(c.dialect);
        // Guards the indexing below, as in the test of the sources.
        ASSERT_EQ(t->statements.size(), 1u);
        // Both values matter equally. The false cases hold DISTINCT, GROUP BY or an aggregate
        // somewhere in their text as well, so a plain search for those words would fail them.
        EXPECT_EQ(t->statements[0].grouped, c.grouped);
    }
}

// An UPDATE of OBJTAB that writes DEFIN gives back what the kernel needs to
// compile the routines among its rows; other updates of it do not.
TEST_F(SqlTranslatorTest, DefinitionWritesOfTheObjectTableAreMarked)
{
    // The table is named without a schema and DEFIN is among the columns set, the two things that
    // together make the update special. CHR(CATEG_PROC) and SCHEMA_UUID are translated on the way
    // like in any other statement; they narrow the rows and have no part in the decision.
    const auto t = Translate("UPDATE OBJTAB SET DEFIN = :Definice WHERE OBJ_NAME =:ObjName AND "
                             "CATEGORY=CHR(CATEG_PROC) AND APL_UUID = SCHEMA_UUID(\"\")");
    ASSERT_EQ(t->statements.size(), 1u);
    // The flag tells the reader of the result that the rows coming back are definitions, so that
    // it need not search the SQL for a RETURNING clause.
    EXPECT_TRUE(t->statements[0].definitions);
    // Tests the end of the SQL alone, as the update before it is not the matter here. The order of
    // the four columns is part of the contract, since they come back by position: the category as
    // a number, the schema's name, the object's name and the new definition. Here ascii undoes
    // chr, so a category stored as chr(7) is returned as 7. The schema is looked up by its uuid,
    // because the row holds no name for it.
    EXPECT_TRUE(t->statements[0].sql.endsWith(
        " RETURNING ascii(category), (SELECT schema_name::text FROM _lumra_sys.applications WHERE uuid = apl_uuid), "
        "obj_name, defin"))
        << t->statements[0].sql.toStdString();
    // Each text misses the rule by one step: the right table with another column, another table
    // with a column of the same name, and a table OBJTAB that is named with a schema and so is not
    // taken for the system's own.
    for (const char* other : {"UPDATE OBJTAB SET FOLDER_NAME = \"CENIKY\" WHERE OBJ_NAME = \"X\"",
                              "UPDATE TDEFIN SET DEFIN = 1", "UPDATE Ucto.OBJTAB SET DEFIN = \"x\""}) {
        SCOPED_TRACE(other);
        const auto plain = Translate(other);
        ASSERT_EQ(plain->statements.size(), 1u);
        EXPECT_FALSE(plain->statements[0].definitions);
        // Checked beside the flag because the two have to agree. A RETURNING clause without the
        // flag would give an update rows that nobody expects.
        EXPECT_FALSE(plain->statements[0].sql.contains(QLatin1String("RETURNING")));
    }
}

// Before the kernel has read which columns are plain text, a prefix test
// that a column's kind decides asks for them (and is begins_with meanwhile);
// one that another side decides does not.
TEST_F(SqlTranslatorTest, PrefixTestOnAColumnAsksForThePlainTextColumns)
{
    // This registry has had no call of SetPlainTextColumns, which is a different state from having
    // a list that lacks the column. The translator of the fixture has its list and serves for
    // contrast at the end of the loop.
    TSqlTranslator unread(std::make_shared<TSqlNameRegistry>());
    const struct {
        const char* Text;
        // True if knowing the columns could change the SQL. With 'OB' + NAZEV_OBJCT or null on the
        // other side the test stays begins_with whatever TRIDA_OBJCT is, so asking would gain
        // nothing. The same holds where both sides are literals or host variables, which are plain
        // text already. The test .=. looks for text anywhere and has no such short form.
        // Parentheses around a column do not hide it.
        bool Asks;
    } cases[] = {
        {"SELECT * FROM TOBJCT WHERE TRIDA_OBJCT .= 'OB'", true},
        {"SELECT * FROM TOBJCT WHERE 'OBKOEM' .= (TRIDA_OBJCT)", true},
        {"SELECT * FROM TOBJCT WHERE TRIDA_OBJCT .= NAZEV_OBJCT", true},
        {"SELECT * FROM TOBJCT WHERE TRIDA_OBJCT .= 'OB' + NAZEV_OBJCT", false},
        {"SELECT * FROM TOBJCT WHERE TRIDA_OBJCT .= null", false},
        {"SELECT * FROM TOBJCT WHERE TRIDA_OBJCT .=. 'OB' OR 'OBKOEM' .= :<Trida", false},
        {"SELECT * FROM TOBJCT WHERE 'OB' .= 'OBKO' AND TRIDA_OBJCT = 'OB'", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto t = unread.Translate(QString::fromUtf8(c.Text));
        // The answer belongs to the whole translation, so one undecided prefix test in a text is
        // enough to set it.
        EXPECT_EQ(t->asksPlainTextColumns, c.Asks);
        ASSERT_EQ(t->statements.size(), 1u);
        // Until the columns are known, a test on TRIDA_OBJCT has to use begins_with, which is
        // right for any collation; starts_with compares exactly and would miss rows of a
        // case-insensitive column. The opening parenthesis and column are part of the searched
        // text on purpose: starts_with('OBKOEM', $1) is allowed, as neither side is a column.
        EXPECT_FALSE(t->statements[0].sql.contains(QLatin1String("starts_with(trida_objct")));
        // The same text through the fixture's translator, which has its list, asks for nothing.
        // That includes the case with NAZEV_OBJCT, which is not on the list: a column missing from
        // a list that has been read is known not to be plain, and asking again would bring no
        // news.
        EXPECT_FALSE(Translate(c.Text)->asksPlainTextColumns);
    }
}

} // namespace

/*
 * Checks how TSqlTranslator reports text it cannot translate and how it keeps state between calls.
 * Errors are exceptions with a line, a column and a Czech detail. Translations are cached by text,
 * statements that differ only in literals share work, and names come from a registry that the test
 * and the translator hold together. A cached translation does not notice a change in the registry,
 * so the order is: change the registry, clear the cache, translate again. A call that failed for
 * want of a routine's parameters can be repeated without clearing.
 */
#include "kernel/sql/ESqlSyntaxError.h"
#include "kernel/sql/SqlNames.h"
#include "kernel/sql/TSqlTranslator.h"

#include "common/QtPrint.h"

#include <gtest/gtest.h>
#include <atomic>
#include <thread>

namespace {

// A text that must fail, with the place and the start of the message expected for it. Lines and
// columns count from 1.
struct TErrorCase {
    const char* dialect;
    int line;
    int column;
    const char* detail; // beginning of the detail
};

void PrintTo(const TErrorCase& c, std::ostream* os)
{
    *os << c.dialect;
}

class SyntaxErrorTest : public ::testing::TestWithParam<TErrorCase> {};

TEST_P(SyntaxErrorTest, NamesThePosition)
{
    const TErrorCase& c = GetParam();
    TSqlTranslator translator;
    try {
        translator.Translate(QString::fromUtf8(c.dialect));
        // Reached only when Translate returned normally. FAIL records the failure and leaves the
        // test, so a text that raises no error cannot pass.
        FAIL() << "no error";
    } catch (const ESqlSyntaxError& e) {
        EXPECT_EQ(e.Line(), c.line);
        EXPECT_EQ(e.Column(), c.column);
        // Only the beginning is compared, so the detail may go on after it. Both sides are decoded
        // from UTF-8 because the messages hold Czech letters.
        EXPECT_TRUE(e.Detail().startsWith(QString::fromUtf8(c.detail))) << e.what();
        EXPECT_EQ(e.ErrorNum(), SqlNames::SyntaxErrorNum);
        // The message repeats the line and column in a fixed Czech sentence placed before the
        // detail, so the position must agree in both forms.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Syntaktická chyba v SQL příkazu na řádku %1, sloupci %2: ")
                                               .arg(c.line).arg(c.column)));
    }
}

const TErrorCase ErrorCases[] = {
    {"SELECT * FROM t WHERE", 1, 22, "neočekávaný konec textu"},
    {"SELECT \"abc FROM t", 1, 8, "neukončený řetězec"},
    {"SELECT a FROM t\n/* open", 2, 1, "neukončený komentář"},
    {"SELECT a {FROM t", 1, 10, "neukončený komentář"},
    {"SELECT `a FROM t", 1, 8, "neukončené jméno"},
    {"SELECT `` FROM t", 1, 8, "prázdné jméno"},
    {"SELECT a FROM t WHERE b = X'0G'", 1, 27, "chybný binární literál"},
    {"SELECT a FROM t WHERE b = X'ABC'", 1, 27, "chybný binární literál"},
    {"SELECT a FROM t WHERE b = B'012'", 1, 27, "chybný bitový literál"},
    {"SELECT a FROM t WHERE b = :", 1, 27, "chybí jméno hostitelské proměnné"},
    {"SELECT a FROM t WHERE b = 12abc", 1, 27, "chybné číslo"},
    {"SELECT a FROM t WHERE b = #", 1, 27, "nepřípustný znak"},
    {"SELECT a FROM t\r\nWHERE b = = 1", 2, 11, "očekáván výraz"},
    {"SELECT a b c FROM t", 1, 12, "očekáván konec příkazu"},
    {"SELECT a FROM t; FOO", 1, 18, "neznámý příkaz"},
    {"BEGIN SELECT a FROM t;", 1, 23, "neočekávaný konec textu, chybí END"},
    {"IF a = 1 THEN DELETE FROM t; END", 1, 33, "očekáváno IF"},
    {"CREATE VIEW v AS SELECT 1", 1, 8, "podporováno je jen CREATE TABLE"},
    {"CREATE TABLE t (a FANCYTYPE)", 1, 19, "neznámý datový typ"},
    {"SELECT CAST(a AS Char(5) COLLATE Klingon) FROM t", 1, 8, "neznámé řazení Klingon"},
    {"LEAVE x", 1, 1, "příkaz je přípustný jen v bloku"},
    {"SET Unknown_Var = 1", 1, 5, "neznámá proměnná Unknown_Var"},
    {"CALL p(1,,2)", 1, 1, "u rutiny p nelze doplnit vynechané argumenty"},
    {"SELECT 1 INTO a FROM t", 1, 15, "INTO očekává hostitelské proměnné"},
    {"DECLARE EXIT HANDLER FOR SQLSTATE \"210\" SET :a = 1", 1, 35, "očekáván pětimístný SQLSTATE"},
    {"SELECT a FROM t GROUP BY a,", 1, 28, "neočekávaný konec textu"},
    {"INSERT INTO t VALUES (1,,2)", 1, 25, "očekáván výraz"},
    {"SELECT count(DISTINCT a,) FROM t", 1, 25, "očekáván výraz"},
    {"SET :R = ((SELECT a FROM t) = 1", 1, 32, "očekáváno „)“"},
    {"SELECT a FROM t WHERE a IS 5", 1, 28, "očekáváno NULL, TRUE nebo FALSE"},
    {"SET :R = CALL DETACHED p(1)", 1, 28, "CALL DETACHED nevrací hodnotu"},
    {"UPDATE SET a = 1 WHERE a = 2", 1, 29, "bez jména tabulky je přípustné jen WHERE CURRENT OF"},
    {"UPDATE t SET a = 1 WHERE CURRENT OF c", 1, 1, "WHERE CURRENT OF je přípustné jen v bloku"},
    {"BEGIN UPDATE SET a = 1 WHERE CURRENT OF c; END", 1, 7, "neznámý kurzor c"},
    {"BEGIN FOR r AS c CURSOR FOR SELECT a FROM t, u DO DELETE WHERE CURRENT OF c; END FOR; END", 1, 51,
     "kurzor c nečte z jedné tabulky"},
    {"CREATE PROCEDURE p(a INTEGER) BEGIN SET a = :x; END", 1, 1, "tělo procedury nemůže používat hostitelské proměnné"},
    {"BEGIN CREATE PROCEDURE p(); END", 1, 7, "příkaz zde není přípustný"},
    {"CREATE FRONT_OBJECT F AS \"x\"", 1, 23, "očekáváno IN"},
};

INSTANTIATE_TEST_SUITE_P(Texts, SyntaxErrorTest, ::testing::ValuesIn(ErrorCases));

// Deep nesting is an error, never a stack overflow.
TEST(SyntaxErrors, DeepNestingIsRejected)
{
    TSqlTranslator translator;
    // Each unit opens a different kind of nesting, so the limit must hold for parentheses, prefix
    // operators, subqueries and blocks alike.
    for (const QString& unit : {QStringLiteral("("), QStringLiteral("NOT "), QStringLiteral("-"),
                                QStringLiteral("(SELECT "), QStringLiteral("BEGIN ")}) {
        const QString text = QStringLiteral("SELECT ") + unit.repeated(100000) + QStringLiteral("1");
        EXPECT_THROW(translator.Translate(text), ESqlSyntaxError) << unit.toStdString();
    }
    // The counterpart: a limit must leave room for ordinary texts, and 20 balanced parentheses
    // still have to translate.
    const QString nested = QStringLiteral("SELECT ") + QStringLiteral("(").repeated(20) + QStringLiteral("1")
                           + QStringLiteral(")").repeated(20);
    EXPECT_EQ(translator.Translate(nested)->statements.size(), 1u);
}

TEST(Translator, UnpreparedMarkIsStrippedAndFlagged)
{
    TSqlTranslator translator;
    // The mark is one byte in front of the text. In UTF-8 that byte would begin a two-byte
    // character, so it has to be taken off before the rest is decoded.
    const auto raw = translator.Translate(QByteArray("\xDC" "SELECT a FROM t"));
    EXPECT_TRUE(raw->unprepared);
    EXPECT_EQ(raw->statements.front().sql, QStringLiteral("SELECT a FROM t"));
    // In a QString the same mark is the single character U+00DC, and it is recognised there too.
    const auto text = translator.Translate(QString(QChar(0xDC)) + QStringLiteral("SELECT a FROM t"));
    EXPECT_TRUE(text->unprepared);
    EXPECT_FALSE(translator.Translate(QByteArray("SELECT a FROM t"))->unprepared);
    // Bytes without the mark are read as UTF-8, and the literal keeps its accents and its case.
    EXPECT_EQ(translator.Translate(QByteArray("SELECT 'Žluťoučký' FROM t"))->statements.front().sql,
              QStringLiteral("SELECT 'Žluťoučký' FROM t"));
}

TEST(Translator, CachesByTextUntilCleared)
{
    TSqlTranslator translator;
    const QString text = QStringLiteral("SELECT a FROM t WHERE b = :x");
    const auto first = translator.Translate(text);
    // The results are compared as pointers: a hit returns the very same translation, not an equal
    // one.
    EXPECT_EQ(translator.Translate(text), first);
    // Position 22 is where the condition b = :x begins. The number of the first parameter belongs
    // to the cache key, because the same filter gives $1 in one call and $2 in the other.
    EXPECT_NE(translator.TranslateFilter(text.mid(22)), translator.TranslateFilter(text.mid(22), 2));
    translator.ClearCache();
    // The test still holds the old translation, so its address cannot be used again and a
    // different pointer proves a new translation.
    EXPECT_NE(translator.Translate(text), first);
}

// Texts with their values in them are each a text of their own: a full
// cache starts again instead of growing for ever.
TEST(Translator, FullCacheStartsAgain)
{
    TSqlTranslator translator;
    const QString text = QStringLiteral("SELECT a FROM t WHERE b = 0");
    const auto first = translator.Translate(text);
    // Counts from 1 because the text with 0 is already cached. With it, the loop brings the cache
    // to exactly MaxTexts entries, which is still allowed: the lookup after the loop must find the
    // first translation.
    for (qsizetype i = 1; i < TSqlTranslator::MaxTexts; ++i)
        translator.Translate(QStringLiteral("SELECT a FROM t WHERE b = %1").arg(i));
    EXPECT_EQ(translator.Translate(text), first);
    // One text more than the cache takes. It empties the cache, so the first text is translated
    // anew into another object with the same SQL. The old object stays readable because the test
    // holds it.
    translator.Translate(QStringLiteral("SELECT a FROM t WHERE b = -1"));
    const auto again = translator.Translate(text);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->statements.front().sql, first->statements.front().sql);
}

// Statements that differ only in their literals share their shape's
// translation from the third on: each must still read as it would alone,
// whatever the translation does with its literals (reorders them, takes a
// number for a size or drops it, quotes a string), and whatever the text
// holds that looks like a sentinel; a definition's sizes are its own.
TEST(Translator, QueriesOfOneShapeTranslateAsAlone)
{
    // Three value pairs per shape, because the third is the first to use the shared translation.
    // LIMIT 0, 500 shows why literals cannot simply be put back in the order of the text: the
    // count is written before the offset in PostgreSQL. The string pieces after \x01 are separate
    // literals because the hex escape would otherwise take in the digits that follow.
    const struct {
        const char* shape; // %1 and %2 stand for the literals
        const char* values[3][2];
    } cases[] = {
        {"SELECT id FROM t WHERE id <> -%1 AND kod = %2",
         {{"1", "'A'"}, {"22", "\"it's\""}, {"333.5", "'x''y'"}}},
        {"SELECT a FROM t ORDER BY a LIMIT %1, %2", {{"0", "500"}, {"5", "10"}, {"7", "2.5e3"}}},
        {"SELECT CAST(a AS Char(%1)), CAST(b AS INTEGER(%2)) FROM t", {{"20", "4"}, {"5", "8"}, {"1", "2"}}},
        {"SELECT a, %1 AS c917340000000 FROM t WHERE b = %2", {{"1", "'p'"}, {"2", "'q'"}, {"3", "'r'"}}},
        {"SELECT a FROM t WHERE b = %1 OR b = %2", {{"'917340000000'", "'\x01" "000000\x01'"},
                                                     {"917340000001", "'\x01" "000001\x01'"}, {"'a'", "'b'"}}},
        {"SELECT a FROM t WHERE b .= %1 AND c .=. %2 AND d LIKE 'x%'", {{"'a'", "'b'"}, {"'c'", "'d'"}, {"'e'", "'f'"}}},
        {"SELECT a FROM t WHERE b = :x AND c = %1 AND d IN (%2, 3)", {{"1", "2"}, {"3", "4"}, {"5", "6"}}},
        {"UPDATE t SET a = %1 WHERE b = %2", {{"1", "2"}, {"3", "4"}, {"5", "6"}}},
        {"SET :r = (SELECT a FROM t WHERE b = %1 AND c = %2)", {{"1", "'a'"}, {"2", "'b'"}, {"3", "'c'"}}},
        {"SELECT a INTO :x FROM t WHERE b = %1 LIMIT %2", {{"1", "1"}, {"2", "5"}, {"3", "0"}}},
        {"INSERT INTO t (a, b) VALUES (%1, %2)", {{"1", "'a'"}, {"-2", "''"}, {"3.5", "'it''s'"}}},
        {"DELETE FROM t WHERE a = %1 OR b = %2", {{"1", "'a'"}, {"2", "'b'"}, {"3", "'c'"}}},
        {"CREATE TABLE x (a Char(%1), b Char(%2))", {{"1", "5"}, {"5", "1"}, {"20", "2"}}},
        {"CREATE TABLE x (a Char(%1), b INTEGER DEFAULT %2)", {{"3", "1"}, {"4", "2"}, {"5", "3"}}},
    };
    for (const auto& c : cases) {
        // Lives through all values of one shape, so it meets the shape a third time; a new one for
        // each shape keeps the cases apart.
        TSqlTranslator shared;
        for (const auto& values : c.values) {
            // Both places are filled in one arg call, so a value is not searched for places again,
            // and the % in LIKE 'x%' stays since no digit follows it.
            const QString text = QString::fromUtf8(c.shape).arg(QString::fromUtf8(values[0]), QString::fromUtf8(values[1]));
            SCOPED_TRACE(text.toStdString());
            // New for each text, so it has never met the shape and gives the reference result.
            TSqlTranslator alone;
            const auto expected = alone.Translate(text);
            const auto got = shared.Translate(text);
            // Must stop the test on a mismatch, since the lines below read the first statement of
            // both.
            ASSERT_EQ(got->statements.size(), expected->statements.size());
            EXPECT_EQ(got->statements.front().sql, expected->statements.front().sql);
            EXPECT_EQ(got->statements.front().kind, expected->statements.front().kind);
            EXPECT_EQ(got->statements.front().params, expected->statements.front().params);
            EXPECT_EQ(got->statements.front().outputs, expected->statements.front().outputs);
            EXPECT_EQ(got->hostVariables.size(), expected->hostVariables.size());
        }
    }
}

// A bare name the kernel learns later changes the translation once the cache is cleared.
TEST(Translator, RegistryLearnsBareNames)
{
    auto registry = std::make_shared<TSqlNameRegistry>();
    // The translator keeps the same registry object, so what the test adds later is visible to it.
    TSqlTranslator translator(registry);
    const QString text = QStringLiteral("SELECT * FROM t WHERE a = Jsem_Platce_DPH");
    // A name that nobody has registered is taken for a column and only folded to lower case.
    EXPECT_EQ(translator.Translate(text)->statements.front().sql, QStringLiteral("SELECT * FROM t WHERE a = jsem_platce_dph"));
    registry->SetBareName(QStringLiteral("Jsem_Platce_DPH"),
                          {TSqlNameRegistry::TBareName::SessionVariable, QString(), QStringLiteral("boolean")});
    // Without this the text would still be answered from the cache, with the column form.
    translator.ClearCache();
    EXPECT_EQ(translator.Translate(text)->statements.front().sql,
              QStringLiteral("SELECT * FROM t WHERE a = CAST(_lumra_sys.session_variable('jsem_platce_dph') AS boolean)"));
}

TEST(Translator, ThreadsShareTheCache)
{
    TSqlTranslator translator;
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    // Each thread asks for 20 different texts ten times over, so hits and first translations mix.
    // Thread 0 also clears the cache four times, at i = 0, 50, 100 and 150, while the others may
    // be reading a result: a translation in use must outlive its place in the cache. Mismatches
    // are counted atomically and checked after the join.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&translator, &mismatches, t]() {
            for (int i = 0; i < 200; ++i) {
                const QString text = QStringLiteral("SELECT a FROM t%1 WHERE b = :x").arg(i % 20);
                if (translator.Translate(text)->statements.front().sql
                    != QStringLiteral("SELECT a FROM t%1 WHERE b = $1").arg(i % 20))
                    ++mismatches;
                if (t == 0 && i % 50 == 0)
                    translator.ClearCache();
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, 0);
}

TEST(Translator, CreateTableIndexesBecomeStatementsOfTheirOwn)
{
    TSqlTranslator translator;
    const auto t = translator.Translate(QStringLiteral(
        "CREATE TABLE T (A INTEGER, B Char(5), CONSTRAINT IDX_A INDEX (A) NULL, CONSTRAINT IDX_PK PRIMARY KEY (B) NOT NULL)"));
    // PostgreSQL has no plain index inside CREATE TABLE, so IDX_A moves to a statement of its own,
    // placed second because the table must exist first. The primary key stays in the table, and a
    // unique identity column is added behind the declared ones.
    ASSERT_EQ(t->statements.size(), 2u);
    EXPECT_EQ(t->statements[0].sql, QStringLiteral("CREATE TABLE t (a integer, b varchar(5), %1 bigint GENERATED ALWAYS AS "
                                                   "IDENTITY UNIQUE, CONSTRAINT idx_pk PRIMARY KEY (b))")
                                        .arg(QLatin1String(SqlNames::RecnumColumn)));
    EXPECT_EQ(t->statements[1].sql, QStringLiteral("CREATE INDEX idx_a ON t (a)"));
}

} // namespace

namespace {

// The kernel learns a routine's parameters when a call omits arguments.
TEST(Translator, OmittedArgumentsAskForTheRoutinesParameters)
{
    auto registry = std::make_shared<TSqlNameRegistry>();
    TSqlTranslator translator(registry);
    const QString text = QStringLiteral("SET :R = appl.Dej_adresu(0, :Id, 0,,,,True)");
    try {
        translator.Translate(text);
        FAIL() << "no error";
    } catch (const ESqlRoutineParameters& e) {
        // The exception names the routine in the folded, qualified form under which its parameters
        // are then registered. The column is that of the routine's name in the text.
        EXPECT_EQ(e.Routine(), QStringLiteral("appl.dej_adresu"));
        EXPECT_EQ(e.Column(), 10);
    }
    registry->SetRoutineParameters(QStringLiteral("appl.dej_adresu"),
                                   {QStringLiteral("typ"), QStringLiteral("id"), QStringLiteral("jazyk"), QStringLiteral("a"),
                                    QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("\"Wild\"")});
    // The fourth to sixth places are empty, so a, b and c are left out and TRUE goes to the
    // seventh parameter. Arguments after a gap must be named. The last name contains quotes
    // itself, so it is quoted as an identifier with its quotes doubled. No ClearCache is needed,
    // because the failed attempt left nothing in the cache.
    EXPECT_EQ(translator.Translate(text)->statements.front().sql,
              QStringLiteral("SELECT appl.dej_adresu(typ => 0, id => $1, jazyk => 0, \"\"\"wild\"\"\" => TRUE)"));
}

} // namespace

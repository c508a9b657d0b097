/*
 * Runs dialect texts that need procedural code through TSqlTranslator and checks the plpgsql
 * function that comes back. Such a text gives one statement of kind Block, which carries the
 * function's name and body, the SELECT that calls it, and the indexes of the host variables that
 * go in and come out. CreateFunctionSql builds the definition once the caller supplies the
 * parameter types. Inside the body host variables are called hv_1, hv_2 and so on, in the order in
 * which they first appear in the text. Some bodies are compared whole, others by fragments in
 * which indentation and line ends count.
 */
#include "kernel/sql/ESqlSyntaxError.h"
#include "kernel/sql/TSqlTranslator.h"

#include "common/QtPrint.h"

#include <gtest/gtest.h>

namespace {

// Unwraps the single statement that a block must give. The result is a reference into the
// translation, so the translation has to live as long as the reference is used: tests that keep t
// see to that themselves, and those that pass a temporary depend on the translator's cache still
// holding it.
const TSqlStatementText& Block(const TSqlTranslation& t)
{
    EXPECT_EQ(t.statements.size(), 1u);
    EXPECT_EQ(t.statements.front().kind, TSqlStatementText::Block);
    return t.statements.front();
}

TEST(Blocks, IfExistsThenUpdateElseInsertIsOneFunction)
{
    // S stands first, in the condition, and becomes hv_1; V follows and becomes hv_2. Later
    // appearances reuse these names, so five marks in the text give two parameters.
    TSqlTranslator translator;
    const auto t = translator.Translate(QStringLiteral(
        "IF EXISTS (SELECT * FROM TGLINF WHERE SEKCE_GLINF = :<S) THEN UPDATE TGLINF SET HODNOTA_GLINF = :<V "
        "WHERE SEKCE_GLINF = :<S; ELSE INSERT INTO TGLINF (SEKCE_GLINF, HODNOTA_GLINF) values (:<S, :<V); END IF;"));
    const auto& b = Block(*t);
    // With use_column, plpgsql reads a name that could be a column or a variable as the column.
    EXPECT_EQ(b.functionBody, QStringLiteral(
        "#variable_conflict use_column\n"
        "BEGIN\n"
        "  <<_block1>>\n"
        "  BEGIN\n"
        "    IF EXISTS (SELECT * FROM tglinf WHERE sekce_glinf = hv_1) THEN\n"
        "      UPDATE tglinf SET hodnota_glinf = hv_2 WHERE sekce_glinf = hv_1;\n"
        "    ELSE\n"
        "      INSERT INTO tglinf (sekce_glinf, hodnota_glinf) VALUES (hv_1, hv_2);\n"
        "    END IF;\n"
        "  END;\n"
        "END"));
    // The function lives in the session's temporary schema. PostgreSQL does not search that schema
    // for functions, so the call has to use the qualified name, as the SELECT below does.
    EXPECT_TRUE(b.functionName.startsWith(QStringLiteral("pg_temp.lumra_block_")));
    EXPECT_EQ(b.sql, QStringLiteral("SELECT * FROM %1($1, $2)").arg(b.functionName));
    EXPECT_EQ(b.params, (QList<int>{0, 1}));
    // Both parameters are INOUT although the text marks them :<, so the row that the call returns
    // has one column for each parameter and outputs repeats params.
    EXPECT_EQ(b.outputs, b.params);
    // Types are matched by position: text goes to hv_1, integer to hv_2. The expected text fills
    // both places in one arg call, so a percent sign inside the body would not be taken for a
    // place.
    EXPECT_EQ(b.CreateFunctionSql({QStringLiteral("text"), QStringLiteral("integer")}),
              QStringLiteral("CREATE OR REPLACE FUNCTION %1(INOUT hv_1 text, INOUT hv_2 integer) LANGUAGE plpgsql "
                             "SECURITY INVOKER AS $body$\n%2\n$body$").arg(b.functionName, b.functionBody));
}

// The stored text of an object as the rich-text edits and the memos send
// it: the key and the text are bound, each once however often it stands.
TEST(Blocks, TheObjectTextIsUpdatedOrInsertedInOneFunction)
{
    TSqlTranslator translator;
    const auto t = translator.Translate(QStringLiteral(
        "IF EXISTS (SELECT * FROM TCLOBY WHERE ID_OBJCT_CLOBY=:<Id AND KOD_CLOBY=:<Kod) \r\n"
        "THEN UPDATE TCLOBY SET TXT_CLOBY=:<Clobik WHERE ID_OBJCT_CLOBY=:<Id AND KOD_CLOBY=:<Kod; \r\n"
        "ELSE INSERT INTO TCLOBY (ID_OBJCT_CLOBY, TXT_CLOBY, KOD_CLOBY) values (:<Id,:<Clobik,:<Kod); \r\nEND IF;"));
    const auto& b = Block(*t);
    // Numbers follow the text, not a column list: Id, Kod and Clobik first appear in that order,
    // so the INSERT, which names txt_cloby before kod_cloby, reads hv_1, hv_3, hv_2. The CRLF
    // breaks of the input leave no trace in the body.
    EXPECT_EQ(b.functionBody, QStringLiteral(
        "#variable_conflict use_column\n"
        "BEGIN\n"
        "  <<_block1>>\n"
        "  BEGIN\n"
        "    IF EXISTS (SELECT * FROM tcloby WHERE id_objct_cloby = hv_1 AND kod_cloby = hv_2) THEN\n"
        "      UPDATE tcloby SET txt_cloby = hv_3 WHERE id_objct_cloby = hv_1 AND kod_cloby = hv_2;\n"
        "    ELSE\n"
        "      INSERT INTO tcloby (id_objct_cloby, txt_cloby, kod_cloby) VALUES (hv_1, hv_3, hv_2);\n"
        "    END IF;\n"
        "  END;\n"
        "END"));
    EXPECT_EQ(b.sql, QStringLiteral("SELECT * FROM %1($1, $2, $3)").arg(b.functionName));
    EXPECT_EQ(b.params, (QList<int>{0, 1, 2}));
}

TEST(Blocks, BlockWithoutHostVariablesReturnsVoid)
{
    TSqlTranslator translator;
    const auto& b = Block(*translator.Translate(QStringLiteral("BEGIN DELETE FROM T; END")));
    EXPECT_EQ(b.sql, QStringLiteral("SELECT * FROM %1()").arg(b.functionName));
    // CREATE FUNCTION needs a return type when there are no output parameters, hence RETURNS void.
    // The type list is empty because it holds one entry per host variable.
    EXPECT_TRUE(b.CreateFunctionSql({}).contains(QStringLiteral("() RETURNS void LANGUAGE plpgsql SECURITY INVOKER")));
    // FOUND after it as after DELETE: set when a row was deleted.
    EXPECT_TRUE(b.functionBody.contains(
        QStringLiteral("PERFORM 1 WHERE _lumra_sys.delete_rows('t'::regclass, ARRAY(SELECT t.ctid FROM t)) > 0;")))
        << b.functionBody.toStdString();
}

TEST(Blocks, VariablesCursorsLoopsAndHandlers)
{
    TSqlTranslator translator;
    const auto t = translator.Translate(QStringLiteral(
        "BEGIN\n"
        "  DECLARE v INTEGER DEFAULT 0;\n"
        "  DECLARE CONTINUE HANDLER FOR SQLSTATE \"22012\" BEGIN SET :Errs = :Errs + 1; END;\n"
        "  DECLARE EXIT HANDLER FOR NOT FOUND BEGIN SET :Found = FALSE; END;\n"
        "  DECLARE c INSENSITIVE CURSOR FOR SELECT ID FROM bt FOR READ ONLY;\n"
        "  FOR r AS CURSOR FOR SELECT a FROM bt DO SET :Sum = :Sum + r.a; END FOR;\n"
        "  OPEN c;\n"
        "  lbl:: LOOP\n"
        "    FETCH NEXT FROM c INTO v;\n"
        "    IF v > 2 THEN LEAVE lbl; ELSEIF v = 2 THEN SET :Two = v; END IF;\n"
        "  END LOOP lbl;\n"
        "  CLOSE c;\n"
        "  WHILE v < 20 DO SET v = v + 1; END WHILE;\n"
        "  RETURN;\n"
        "END"));
    const auto& b = Block(*t);
    const QString& body = b.functionBody;
    // Errs, Found, Sum and Two. Found is only assigned, so it goes out; Sum is also read on the
    // right of its own assignment, so it goes both ways. Looking it up as sum shows that case does
    // not matter.
    EXPECT_EQ(t->hostVariables.size(), 4);
    EXPECT_EQ(t->hostVariables[t->HostVariableIndex(QStringLiteral("Found"))].direction, TSqlHostVariable::Out);
    EXPECT_EQ(t->hostVariables[t->HostVariableIndex(QStringLiteral("sum"))].direction, TSqlHostVariable::InOut);
    // The loop record r is declared at the top of the function, while v and c are declared in the
    // inner block. LEAVE lbl becomes EXIT lbl, and the NOT FOUND handler becomes an IF that leaves
    // its block by label. The order check below relies on this loop, since indexOf gives -1 for a
    // missing text.
    for (const char* line : {"DECLARE\n  r record;\n", "      v integer := 0;\n", "      c CURSOR FOR SELECT id FROM bt;\n",
                             "FOR r IN SELECT a FROM bt LOOP\n", "OPEN c;\n", "<<lbl>>\n", "FETCH NEXT FROM c INTO v;\n",
                             "IF NOT FOUND THEN\n", "EXIT _block2;\n", "EXIT lbl;\n", "ELSIF v = 2 THEN\n",
                             "WHILE v < 20 LOOP\n", "v := v + 1;\n", "CLOSE c;\n", "RETURN;\n",
                             "EXCEPTION\n", "WHEN SQLSTATE '22012' THEN\n"})
        EXPECT_TRUE(body.contains(QLatin1String(line))) << line << "\n" << body.toStdString();
    // The NOT FOUND handler follows the FETCH; the CONTINUE handler guards statements.
    EXPECT_LT(body.indexOf(QLatin1String("FETCH NEXT")), body.indexOf(QLatin1String("IF NOT FOUND")));
    // After catching an error plpgsql goes on behind the block that caught it. To continue with
    // the next statement, a guarded statement therefore needs an exception clause of its own, and
    // the condition that the dialect states once is repeated in the body.
    EXPECT_GE(body.count(QLatin1String("WHEN SQLSTATE '22012'")), 5);
}

TEST(Blocks, ExitHandlerForSqlstateIsTheBlocksExceptionClause)
{
    TSqlTranslator translator;
    const auto t = translator.Translate(QStringLiteral(
        "BEGIN  DECLARE EXIT HANDLER FOR SQLSTATE \"21000\"\r\n  BEGIN   SET :IdSubj  = null;   SET :IdVazby = null;  END; "
        "SELECT ID_SUBJC_ELADR, ID_VAZBY_ELADR   into  :IdSubj,        :IdVazby   from  TELADR index IDX_ADR_ELADR  "
        "where TYP_ELADR = \"E\" and ADR_ELADR = :<Adr; END"));
    // The handler is read before the SELECT, so IdSubj is hv_1, IdVazby hv_2 and Adr hv_3.
    // PostgreSQL has no index hint in FROM, and the one in the text is dropped.
    const QString& body = Block(*t).functionBody;
    EXPECT_TRUE(body.contains(QLatin1String(
        "SELECT id_subjc_eladr, id_vazby_eladr INTO STRICT hv_1, hv_2 FROM teladr WHERE typ_eladr = 'E' AND adr_eladr = hv_3;\n"))) << body.toStdString();
    // INTO STRICT reports a wrong number of rows under plpgsql's own codes, not 21000. The body
    // has to raise 21000 itself, or the handler would not be reached.
    EXPECT_TRUE(body.contains(QLatin1String("RAISE SQLSTATE '21000'"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QLatin1String("    EXCEPTION\n"
                                            "      WHEN SQLSTATE '21000' THEN\n"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QLatin1String("hv_1 := NULL;\n"))) << body.toStdString();
}

TEST(Blocks, TextVariablesJoinWithConcatenation)
{
    TSqlTranslator translator;
    const auto t = translator.Translate(QStringLiteral(
        "BEGIN\r\n  Declare Users Clob default \"\";\r\n  Declare Sep Char(2) default \"\";\r\n"
        "  FOR uzivatele as cursor for select * from usertab where category = chr(categ_user) do\r\n"
        "    IF GET_MEMBERSHIP(uzivatele.logname, CATEG_USER, \"_LUMRA_MASTER.Author\", CATEG_ROLE, TRUE) THEN\r\n"
        "      SET Users = Users + sep + uzivatele.logname;\r\n      SET Sep = \", \";\r\n    END IF;\r\n  END FOR;\r\n"
        "  SET :Result = Users;\r\nEND"));
    const QString& body = Block(*t).functionBody;
    // Plus becomes || where text is joined: users and sep are declared with text types, whereas
    // the integer v + 1 of an earlier test keeps its plus. CATEG_USER and CATEG_ROLE are replaced
    // by their numbers, here 1 and 10, and double-quoted strings become single-quoted literals.
    for (const char* line : {"users text := '';", "sep varchar(2) := '';",
                             "FOR uzivatele IN SELECT * FROM usertab WHERE category = chr(1) LOOP",
                             "IF get_membership(uzivatele.logname, 1, '_LUMRA_MASTER.Author', 10, TRUE) THEN",
                             "users := users || sep || uzivatele.logname;", "sep := ', ';", "hv_1 := users;"})
        EXPECT_TRUE(body.contains(QLatin1String(line))) << line << "\n" << body.toStdString();
}

TEST(Blocks, CalledFunctionsArePerformed)
{
    TSqlTranslator translator;
    // The dialect writes CALL for both, but plpgsql runs a function with PERFORM and a procedure
    // with CALL, so the kind of routine must be known. Set_membership is known as a function
    // without any registry; P is not, and is taken for a procedure.
    const QString& body = Block(*translator.Translate(QStringLiteral(
        "BEGIN Call Set_membership(:U, CATEG_USER, \"R\", CATEG_ROLE, TRUE); CALL P(:U); END"))).functionBody;
    EXPECT_TRUE(body.contains(QLatin1String("PERFORM set_membership(hv_1, 1, 'R', 10, TRUE);\n"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QLatin1String("CALL p(hv_1);\n"))) << body.toStdString();
}

TEST(Blocks, SessionVariablesAreSetThroughTheSystemSchema)
{
    TSqlTranslator translator;
    // Excpt_Code is not declared in the block but is a known name, so the assignment becomes a
    // function call instead of :=. The value travels as text, hence the cast.
    const QString& body = Block(*translator.Translate(QStringLiteral("BEGIN SET Excpt_Code = 5; END"))).functionBody;
    EXPECT_TRUE(body.contains(QLatin1String("PERFORM _lumra_sys.set_session_variable('excpt_code', CAST(5 AS text));")));
}

// A literal of the program that holds the dollar quote cannot end the body.
TEST(Blocks, DollarQuoteIsNotInTheBody)
{
    TSqlTranslator translator;
    const auto& b = Block(*translator.Translate(QStringLiteral("BEGIN INSERT INTO T VALUES ('$body$', '$body1$'); END")));
    // The tag is numbered upwards until the body does not contain it: $body$ and $body1$ both
    // stand in the literals, so $body2$ closes the body.
    const QString create = b.CreateFunctionSql({});
    EXPECT_TRUE(create.endsWith(QLatin1String("\n$body2$"))) << create.toStdString();
}

// One block of the dialect and the pieces its body must contain. Leading spaces in a piece fix the
// nesting depth, and a piece may span several lines.
struct TBodyCase {
    const char* dialect;
    std::vector<const char*> lines; // each found in the function body as it is
};

// GoogleTest finds this overload through the type's namespace and shows the block's text for a
// failed case, instead of the bytes of the struct.
void PrintTo(const TBodyCase& c, std::ostream* os)
{
    *os << c.dialect;
}

class BlockBodyTest : public ::testing::TestWithParam<TBodyCase> {};

// What the kernel has learnt from the catalogue: a function called as a
// value and a procedure with one output parameter.
std::shared_ptr<TSqlNameRegistry> BlockRegistry()
{
    auto registry = std::make_shared<TSqlNameRegistry>();
    registry->SetCalledFunction(QStringLiteral("mz_ex_pp"));
    // One argument for two parameters: the last one, vysledek, is free and takes the variable that
    // receives the result, as in CALL mz_vysledek(hv_1, v).
    registry->SetRoutineParameters(QStringLiteral("mz_vysledek"), {QStringLiteral("id"), QStringLiteral("vysledek")});
    // Serves a call with a gap. In CALL Mz_Dva(, 5) the empty first place leaves out id, 5 goes to
    // a, and b takes the result. Because of the gap the arguments must be passed by name: a => 5,
    // b => hv_1.
    registry->SetRoutineParameters(QStringLiteral("mz_dva"), {QStringLiteral("id"), QStringLiteral("a"), QStringLiteral("b")});
    return registry;
}

TEST_P(BlockBodyTest, CompilesToPlpgsql)
{
    // Translator and registry are new for each case, so no case sees texts cached by another.
    TSqlTranslator translator(BlockRegistry());
    const QString& body = Block(*translator.Translate(QString::fromUtf8(GetParam().dialect))).functionBody;
    for (const char* line : GetParam().lines)
        EXPECT_TRUE(body.contains(QString::fromUtf8(line))) << line << "\n" << body.toStdString();
}

// Forms of compiled blocks, one case each.
const TBodyCase BodyCases[] = {
    {"BEGIN IF :A IS TRUE THEN SET :B = 1; ELSEIF :A IS NOT FALSE THEN SET :B = 2; END IF; END",
     {"    IF hv_1 IS TRUE THEN\n", "    ELSIF hv_1 IS NOT FALSE THEN\n"}},
    {"BEGIN DECLARE a, b Integer DEFAULT 1; DECLARE c Char(5); SET :R = a + b; END",
     {"    DECLARE\n      a integer := 1;\n      b integer := 1;\n      c varchar(5);\n", "hv_1 := a + b;\n"}},
    // A named cursor of FOR is a cursor of its own; UPDATE without a table
    // writes the cursor's table.
    {"BEGIN FOR r AS c SENSITIVE CURSOR FOR SELECT ID, X FROM T WHERE X > 0 DO "
     "UPDATE SET X = r.X + 1 WHERE CURRENT OF c; END FOR; END",
     {"      DECLARE\n        c CURSOR FOR SELECT id, x FROM t WHERE x > 0;\n      BEGIN\n        FOR r IN c LOOP\n"
      "          UPDATE t SET x = r.x + 1 WHERE CURRENT OF c;\n        END LOOP;\n      END;\n"}},
    {"BEGIN lbl:: FOR r AS SENSITIVE CURSOR FOR SELECT ID FROM T DO LEAVE lbl; END FOR; END",
     {"      <<lbl>>\n      FOR r IN SELECT id FROM t LOOP\n        EXIT lbl;\n"}},
    {"BEGIN DECLARE v BIGINT; DECLARE c SENSITIVE CURSOR FOR SELECT ID FROM appl.T; OPEN c; FETCH c INTO v; "
     "UPDATE appl.T SET ID = v + 1 WHERE CURRENT OF c; DELETE WHERE CURRENT OF c; CLOSE c; END",
     {"      c CURSOR FOR SELECT id FROM appl.t;\n", "    UPDATE appl.t SET id = v + 1 WHERE CURRENT OF c;\n",
      "    DELETE FROM appl.t WHERE CURRENT OF c;\n"}},
    {"BEGIN SET :R = CALL MZ_ex_pp(:<Id); END", {"      hv_2 := mz_ex_pp(hv_1);\n"}},
    // A procedure's output parameter is written into the variable.
    {"BEGIN DECLARE v INTEGER; SET v = CALL Mz_Vysledek(:<Id); SET :R = v; END",
     {"    CALL mz_vysledek(hv_1, v);\n", "    hv_2 := v;\n"}},
    {"BEGIN SET :R = CALL Mz_Dva(, 5); END", {"    CALL mz_dva(a => 5, b => hv_1);\n"}},
    // A cursor over a join locks the table that WHERE CURRENT OF writes.
    {"BEGIN FOR r AS c CURSOR FOR SELECT o.ID, s.X FROM T o JOIN S ON s.ID = o.ID DO "
     "UPDATE T SET X = r.X WHERE CURRENT OF c; END FOR; END",
     {"        c CURSOR FOR SELECT o.id, s.x FROM t o JOIN s ON s.id = o.id FOR UPDATE OF o;\n",
      "          UPDATE t SET x = r.x WHERE CURRENT OF c;\n"}},
    {"BEGIN FOR r AS c CURSOR FOR SELECT T.ID FROM T, S WHERE S.ID = T.ID DO "
     "IF r.ID > 0 THEN DELETE FROM T WHERE CURRENT OF c; END IF; END FOR; END",
     {"        c CURSOR FOR SELECT t.id FROM t, s WHERE s.id = t.id FOR UPDATE OF t;\n"}},
    {"BEGIN CREATE IF NOT EXISTS FRONT_OBJECT F IN CATEG_MENU; END",
     {"    PERFORM _lumra_sys.create_front_object(_lumra_sys.current_application(), 'F', 6, '', TRUE);\n"}},
};

// In the join cases the cursor's declaration depends on what comes after it: FOR UPDATE OF is
// added because of a later UPDATE or DELETE, which may be nested in an IF. For FROM T o JOIN S and
// UPDATE T it names the alias o, since PostgreSQL accepts only the alias there. The cursors over
// one table get no such clause.
INSTANTIATE_TEST_SUITE_P(Forms, BlockBodyTest, ::testing::ValuesIn(BodyCases));

TEST(Blocks, SameTextSameFunctionOtherTextOtherFunction)
{
    // Two translators have two caches, so equal names can only come from the text itself, not from
    // a shared cached translation.
    TSqlTranslator first;
    TSqlTranslator second;
    const QString text = QStringLiteral("BEGIN SET :A = 1; END");
    EXPECT_EQ(Block(*first.Translate(text)).functionName, Block(*second.Translate(text)).functionName);
    // The texts differ only in a literal, which is part of the body. Under one name, CREATE OR
    // REPLACE would let the second function overwrite the first.
    EXPECT_NE(Block(*first.Translate(text)).functionName,
              Block(*first.Translate(QStringLiteral("BEGIN SET :A = 2; END"))).functionName);
}

} // namespace

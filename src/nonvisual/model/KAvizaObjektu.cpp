/*
 * Runs the SQL behind object notices: it finds the process properties of a class, reads one
 * property or the owner of an object, resolves a name or a list to subject IDs, creates notices
 * and grants edit rights. The functions keep no state of their own and work on the session passed
 * in. JeKodVlastnosti guards JeVlastnostNastavena, which has to put the code into the statement
 * text. The ID from VytvorAvizo is what UdelPravoEditace expects as idAviza.
 */
#include "nonvisual/model/KAvizaObjektu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

#include <QRegularExpression>

namespace {

// Compared with ID_ROLES_VAZBY: the list is the A side of such a relation, the member its B side.
constexpr int TypClenSeznamu = 181;
constexpr int RoleEditace = 41145;

} // namespace

std::vector<TProcesniVlastnost> ProcesniVlastnosti(TKSQLConnection& session, const QString& kodTridy)
{
    QStringList casti;
    TKSQLArgs args;
    // "ABCDEF" binds Trida0 = "ABCDEF", Trida1 = "ABCD" and Trida2 = "AB". The number is the size
    // of args before the push, so the names stay unique. With an odd length the last chop empties
    // the single character left, which also ends the loop.
    for (QString kod = kodTridy; !kod.isEmpty(); kod.chop(2)) {
        const QString jmeno = QStringLiteral("Trida%1").arg(args.size());
        casti << QStringLiteral("(KOD_TRIDY_TRCIN = :<") + jmeno + u')';
        args.push_back(SQLArgText(jmeno, kod));
    }
    std::vector<TProcesniVlastnost> vlastnosti;
    // An empty class code yields no condition, and "where ()" would not be valid SQL.
    if (casti.isEmpty())
        return vlastnosti;
    TKCteni cteni(&session,
                  QStringLiteral("SELECT KOD_CINNOSTI_TRCIN, NAZEV_TRCIN from TTRCIN where (")
                      + casti.join(QStringLiteral(" or ")) + QStringLiteral(") and PROC_VLASTNOST_TRCIN"),
                  args);
    // The statement has no ORDER BY, so callers cannot count on an order. The indexes 0 and 1
    // follow its select list.
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        vlastnosti.push_back({data.Fields()[0]->AsString(), data.Fields()[1]->AsString()});
    return vlastnosti;
}

bool JeKodVlastnosti(const QString& kod)
{
    // Accepts 6 to 26 characters in total, so the last five that name the table always leave at
    // least one in front of them.
    static const QRegularExpression vzor(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{5,25}$"));
    return vzor.match(kod).hasMatch();
}

bool JeVlastnostNastavena(TKSQLConnection& session, const QString& kod, const QString& idObjektu)
{
    // Column and table names cannot be bound like values, so this check must come before the code
    // is joined into the statement.
    if (!JeKodVlastnosti(kod))
        throw ELumraValidValue(QStringLiteral("Kód \"%1\" není kód procesní vlastnosti.").arg(kod));
    // The code names the column; its last five characters name the table.
    const QString tabulka = kod.right(5);
    // "SCHVAL_ORGAN" gives "select SCHVAL_ORGAN from TORGAN where ID_ORGAN = :<IdObjektu".
    return session.DejSQLBool(QStringLiteral("set :Result = (select ") + kod + QStringLiteral(" from T") + tabulka
                                  + QStringLiteral(" where ID_") + tabulka + QStringLiteral(" = :<IdObjektu)"),
                              false, {SQLArgId(QStringLiteral("IdObjektu"), idObjektu)});
}

QString VlastnikObjektu(TKSQLConnection& session, const QString& idObjektu)
{
    // A missing owner arrives as the default 0 and becomes the text "0", so callers must test for
    // that and not for an empty string.
    return QString::number(
        session.DejSQLInt64(QStringLiteral("SET :RESULT = (SELECT ID_OWNUSR_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"),
                            0, {SQLArgId(QStringLiteral("Id"), idObjektu)}));
}

QStringList ClenoveSeznamu(TKSQLConnection& session, const QString& idSeznamu)
{
    QStringList clenove;
    // The join on ID_B_VAZBY leaves out members that have no row in TSUBJC.
    TKCteni cteni(&session,
                  QStringLiteral("SELECT USER ID_SUBJC from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY, TSUBJC where "
                                 "ID_A_VAZBY = :<IdSeznamu and ID_ROLES_VAZBY = %1 AND ID_SUBJC=ID_B_VAZBY")
                      .arg(TypClenSeznamu),
                  {SQLArgId(QStringLiteral("IdSeznamu"), idSeznamu)});
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        clenove << data.Fields()[0]->AsString();
    return clenove;
}

qint64 VytvorAvizo(TKSQLConnection& session, const TNoveAvizo& avizo)
{
    const bool npv = avizo.TypAviza == QLatin1String("NPV");
    // For types other than "NPV" whatever the caller left in Vlastnost and Nastavit is not sent.
    // PozadHodn then goes as a null that still carries KT_BOOLEAN, which keeps "no wanted value"
    // apart from a wanted false.
    const TKSQLArgs args{SQLArgId(QStringLiteral("IdSubjektu"), avizo.IdSubjektu),
                         SQLArgId(QStringLiteral("IdObjektu"), avizo.IdObjektu),
                         SQLArgIdNebNull(QStringLiteral("IdVazby"), avizo.IdVazby),
                         SQLArgText(QStringLiteral("TypAviza"), avizo.TypAviza),
                         {QStringLiteral("TsAviGrp"), ToQDateTime(avizo.Skupina), KT_TIMESTAMP},
                         SQLArgText(QStringLiteral("ProcVlastName"), npv ? avizo.Vlastnost : QString()),
                         npv ? SQLArgBool(QStringLiteral("PozadHodn"), avizo.Nastavit)
                             : TKSQLArg{QStringLiteral("PozadHodn"), QVariant(), KT_BOOLEAN},
                         SQLArgText(QStringLiteral("TextVazby"), avizo.Text),
                         // The routine takes these as 32-bit integers.
                         {QStringLiteral("FeedBack"), avizo.ZpetnaVazba, KT_INT32},
                         {QStringLiteral("Priorita"), avizo.Priorita, KT_INT32}};
    return session.DejSQLInt64(QStringLiteral("SET :Result = Create_Avizo(:<IdSubjektu, :<IdObjektu, :<IdVazby, "
                                              ":<TypAviza, :<TsAviGrp, :<ProcVlastName, :<PozadHodn, :<TextVazby, "
                                              ":<FeedBack, :<Priorita)"),
                               0, args);
}

void UdelPravoEditace(TKSQLConnection& session, const QString& idObjektu, const QString& idSubjektu,
                      const QString& idAviza)
{
    // ID_VAZBY_OBPRV ties the right to the notice; no end time is written, so the notice must
    // already exist and its ID be known.
    session.ProvedSQL(QStringLiteral("insert into TOBPRV (ID_OBJCT_OBPRV, ID_SUBJC_OBPRV, ID_SMROU_OBPRV, "
                                     "ID_VAZBY_OBPRV) values (:<IdObjektu, :<IdSubjektu, %1, :<IdVazby)")
                          .arg(RoleEditace),
                      {SQLArgId(QStringLiteral("IdObjektu"), idObjektu),
                       SQLArgId(QStringLiteral("IdSubjektu"), idSubjektu), SQLArgId(QStringLiteral("IdVazby"), idAviza)});
}

QString IdAdresata(TKSQLConnection& session, const QString& jmeno)
{
    // min() reduces several objects of the same name to one value, as the assignment needs, and
    // gives null when nothing matches.
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT min(ID_OBJCT) from TOBJCT where NAZEV_OBJCT = :<Jmeno "
                                            "and (TRIDA_OBJCT .= \"OBSUOSUZ\" or TRIDA_OBJCT .= \"OBSUDL\"))"),
                             QString(), {SQLArgText(QStringLiteral("Jmeno"), jmeno)});
}

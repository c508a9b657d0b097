/*
 * Builds the SQL texts and display texts for an object's event log and its logged value changes.
 * The selects wrap an inner query that renames columns, and the filter builders write conditions
 * on those outer names, so a filter belongs around the matching select. SelectRuznych does such
 * wrapping itself to list the distinct values of a column. The remaining functions look up
 * notices, translate codes and stored values for display, or call server procedures that change an
 * event.
 */
#include "nonvisual/datasets/KHistorieObjektu.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/DateUtils.h"

namespace {

// The value is quoted here, while the column name goes in as given and must come from the code.
QString Rovno(const QString& sloupec, const QString& hodnota)
{
    return sloupec + QStringLiteral(" = ") + QuotedSQLStr(hodnota);
}

// A type's group: the type and its ticked sub-conditions; nothing when
// none of its sub-boxes is ticked.
QString Skupina(const QString& typ, const QStringList& podminky)
{
    if (podminky.isEmpty())
        return QString();
    // For type D with the DLG box alone this gives (TYPE_OBJES = 'D' and ((SUBSYS_OBJES =
    // 'DLG'))). The inner brackets keep the OR of several boxes within the type.
    return QStringLiteral("(") + Rovno(QStringLiteral("TYPE_OBJES"), typ) + QStringLiteral(" and (")
           + podminky.join(QStringLiteral(" or ")) + QStringLiteral("))");
}

QString Subsystem(const QString& subsys)
{
    return QStringLiteral("(") + Rovno(QStringLiteral("SUBSYS_OBJES"), subsys) + QStringLiteral(")");
}

// Viewer events share the subsystem VIW and differ only in EXCODE_OBJES, so both columns are
// tested.
QString Prohlizec(const QString& podtyp)
{
    return QStringLiteral("(") + Rovno(QStringLiteral("SUBSYS_OBJES"), QStringLiteral("VIW")) + QStringLiteral(" and ")
           + Rovno(QStringLiteral("EXCODE_OBJES"), podtyp) + QStringLiteral(")");
}

// One bracketed condition for each ticked type, to be joined by OR.
QStringList Skupiny(const TFiltrUdalosti& f)
{
    QStringList skupiny;
    if (f.Vyjimka) {
        // An exception has no sub-boxes: without an origin the type alone is the condition, so
        // every exception passes.
        QString vyjimka = Rovno(QStringLiteral("TYPE_OBJES"), QStringLiteral("E"));
        if (!f.PuvodVyjimky.isEmpty())
            vyjimka += QStringLiteral(" and ") + Rovno(QStringLiteral("SUBSYS_OBJES"), f.PuvodVyjimky);
        skupiny << QStringLiteral("(") + vyjimka + QStringLiteral(")");
    }
    if (f.Dialog) {
        QStringList p;
        if (f.DialogBezny)
            p << Subsystem(QStringLiteral("DLG"));
        if (f.DialogProhlizec)
            p << Prohlizec(QStringLiteral("OPEN"));
        if (f.DialogTisk)
            p << Prohlizec(QStringLiteral("PRINT"));
        skupiny << Skupina(QStringLiteral("D"), p);
    }
    if (f.Hodnota) {
        QStringList p;
        if (f.HodnotaBezna)
            p << Subsystem(QStringLiteral("VAL"));
        if (f.HodnotaProces)
            p << Subsystem(QStringLiteral("PVL"));
        skupiny << Skupina(QStringLiteral("V"), p);
    }
    if (f.Avizo) {
        QStringList p;
        if (f.AvizoOdeslane)
            p << Subsystem(QStringLiteral("AVS"));
        if (f.AvizoOdezva)
            p << Subsystem(QStringLiteral("AVR"));
        skupiny << Skupina(QStringLiteral("A"), p);
    }
    // A ticked type with no ticked sub-box left an empty text from Skupina. It has to go, or the
    // join would leave an OR with nothing beside it.
    skupiny.removeAll(QString());
    return skupiny;
}

// The user and the date range; the range's last day counts whole.
QStringList UzivatelADny(const QString& idUzivatele, const QDate& od, const QDate& doDne)
{
    QStringList casti;
    // An empty id and "0" both mean any user. Other ids are turned into a number, which is why no
    // quotes are needed.
    if (!idUzivatele.isEmpty() && idUzivatele != QLatin1String("0"))
        casti << QStringLiteral("(ID_USER_OBJES=") + QString::number(IdNaCislo(idUzivatele)) + u')';
    // An invalid date leaves its side of the range open.
    if (od.isValid())
        casti << QStringLiteral("(DATE_OBJES>=") + SQLDatumCas(0, FromQDate(od)) + u')';
    if (doDne.isValid())
        casti << QStringLiteral("(DATE_OBJES<=") + SQLDatumCas(4, FromQDate(doDne)) + u')';
    return casti;
}

} // namespace

// Counts the ticked types, not the groups that survive in Skupiny: Vyjimka with Dialog is 2 even
// when no dialog sub-box is ticked.
int TFiltrUdalosti::PocetTypu() const
{
    return int(Vyjimka) + int(Dialog) + int(Hodnota) + int(Avizo);
}

QString SestavFiltrUdalosti(const TFiltrUdalosti& filtr)
{
    const QStringList skupiny = Skupiny(filtr);
    // With no group left the condition is (false), so unticking everything lists nothing rather
    // than every event. The outer brackets keep the OR of the groups apart from the AND parts that
    // follow.
    QStringList casti{QStringLiteral("(") + (skupiny.isEmpty() ? QStringLiteral("false") : skupiny.join(QStringLiteral(" or ")))
                      + u')'};
    casti << UzivatelADny(filtr.IdUzivatele, filtr.Od, filtr.Do);
    // Subtype, value and routine narrow the list only when exactly one type is ticked; with two or
    // more they are ignored, even if filled in.
    if (filtr.PocetTypu() == 1) {
        if (!filtr.Podtyp.isEmpty())
            casti << QStringLiteral("(") + Rovno(QStringLiteral("EXCODE_OBJES"), filtr.Podtyp) + u')';
        if (!filtr.HodnotaUdalosti.isEmpty())
            casti << QStringLiteral("(") + Rovno(QStringLiteral("VALUE_OBJES"), filtr.HodnotaUdalosti) + u')';
        if (!filtr.Rutina.isEmpty())
            casti << QStringLiteral("(") + Rovno(QStringLiteral("ROUTINE_OBJES"), filtr.Rutina) + u')';
    }
    return casti.join(QStringLiteral(" and "));
}

// Unlike SestavFiltrUdalosti, an empty filter gives an empty text here, so the caller must not put
// a bare "where" before it.
QString SestavFiltrHodnot(const TFiltrHodnot& filtr)
{
    QStringList casti = UzivatelADny(filtr.IdUzivatele, filtr.Od, filtr.Do);
    QStringList udaje;
    // Empty names are skipped, and when none remains the field condition is left out altogether.
    for (const QString& udaj : filtr.Udaje)
        if (!udaj.isEmpty())
            udaje << Rovno(QStringLiteral("FIELD_NAME_OBJEM"), udaj);
    if (!udaje.isEmpty())
        casti << QStringLiteral("(") + udaje.join(QStringLiteral(" or ")) + u')';
    return casti.join(QStringLiteral(" and "));
}

// The outer select lets a filter use DATE_OBJES and ID_USER_OBJES, which are names given inside.
// PREKLAD reads the value of a type A event as an object's id and keeps the raw value when no name
// is found; for a printed report it puts the report's name after a fixed word, which stands alone
// if there is no such report.
QString SelectUdalosti()
{
    return QStringLiteral(
        "SELECT * from (SELECT TYPE_OBJES,\r\n"
        "  Get_MsgShort_Objes(TYPE_OBJES, SUBSYS_OBJES, EXCODE_OBJES, MESSAGE_OBJES, VALUE_OBJES, ROUTINE_OBJES, "
        "ID_OBJCT_OBJES) as UDALOST,\r\n"
        "  DAT_OBJES as DATE_OBJES, Dej_Nazev_Objct(ID_UZIVA_OBJES) as NAZEV_OBJCT, SUBSYS_OBJES, EXCODE_OBJES,\r\n"
        "  ROUTINE_OBJES, VALUE_OBJES, RESP_OBJES, MESSAGE_OBJES, ID_OBJCT_OBJES, ID_UZIVA_OBJES as ID_USER_OBJES,\r\n"
        "  ID_OBJES, DT_END_OBJES,\r\n"
        "  CASE WHEN TYPE_OBJES = \"A\" THEN coalesce(Dej_Nazev_Objct(Str2BigInt(VALUE_OBJES)), VALUE_OBJES)\r\n"
        "       WHEN TYPE_OBJES = \"D\" and SUBSYS_OBJES = \"VIW\" and EXCODE_OBJES = \"PRINT\" THEN\r\n"
        "         \"Tisková sestava \" || coalesce((SELECT NAZEV_DEFPR from TDEFPR where ID_DEFPR = ROUTINE_OBJES LIMIT 1), "
        "\"\")\r\n"
        "       ELSE VALUE_OBJES END as PREKLAD\r\n"
        "from TOBJES where ID_OBJCT_OBJES = :IDObj) UDALOSTI");
}

namespace {

// The left join keeps a value whose event row is missing, with an empty date and user. A technical
// field name found in several TSMKOM rows takes its caption from the lowest ID_SMKOM, so the
// subselect returns one row.
QString SelectZmen(bool jednaUdalost)
{
    return QStringLiteral(
               "SELECT * from (SELECT DAT_OBJES as DATE_OBJES,\r\n"
               "  (SELECT Dej_Nazev_Objct(ID_SMKOM) from TSMKOM where NAZEV_TECH_SMKOM = FIELD_OBJVL ORDER BY ID_SMKOM "
               "LIMIT 1) as NAZEV_OBJCT,\r\n"
               "  Dej_Nazev_Objct(ID_UZIVA_OBJES) as NAZEV_USER, NEW_OBJVL as NEW_VALUE_OBJEM, FIELD_OBJVL as "
               "FIELD_NAME_OBJEM,\r\n"
               "  ID_UZIVA_OBJES as ID_USER_OBJES, ID_OBJES_OBJVL as ID_OBJES_OBJEM, ID_OBJVL\r\n"
               "from TOBJVL left join TOBJES on ID_OBJES = ID_OBJES_OBJVL\r\n"
               "where ID_OBJCT_OBJVL = :IDObj")
           + (jednaUdalost ? QStringLiteral(" and ID_OBJES_OBJVL = :IdObjes") : QString()) + QStringLiteral(") HODNOTY");
}

} // namespace

QString SelectHodnot()
{
    return SelectZmen(false);
}

// Needs the parameter IdObjes set besides IDObj.
QString SelectHodnotUdalosti()
{
    return SelectZmen(true);
}

// The filter is applied around the select, not appended to it, because it uses the renamed
// columns. With an empty filter the select goes straight into the outer query. The column is
// pasted as a name, and the comparison with the empty text also drops nulls, since in SQL it is
// not true for them.
QString SelectRuznych(const QString& sloupec, const QString& select, const QString& filtr)
{
    const QString zdroj = filtr.isEmpty() ? select : QStringLiteral("SELECT * from (") + select + QStringLiteral(") F where ") + filtr;
    return QStringLiteral("SELECT distinct ") + sloupec + QStringLiteral(" from (") + zdroj + QStringLiteral(") D where ")
           + sloupec + QStringLiteral(" <> \"\" order by ") + sloupec;
}

// True when each type A event of the object, those with code INFA aside, has at least one TOBJEA
// row. An object without such events gives true as well.
QString SqlAvizaVeStromu()
{
    return QStringLiteral(
        "SET :Result = not Exists(SELECT USER * from TOBJES where ID_OBJCT_OBJES = :<IdObjct and TYPE_OBJES = \"A\" "
        "and EXCODE_OBJES <> \"INFA\" and not Exists(SELECT * from TOBJEA where ID_OBJES_OBJEA = ID_OBJES))");
}

QString SqlTextAvizaStromu()
{
    return QStringLiteral("SET :Result = Dej_Avi_Tree_Koment ( :<IdObjct, :<sIdentifikator );");
}

QString IdentifikatorAviza(TKSQLConnection& session, const QString& idObjektu, const QString& idVazby, bool odezva)
{
    // A response takes the opposite link's id straight from the row, otherwise the server computes
    // the identifier from the user and the time stamp. Both choices are fixed texts, so only the
    // two ids need binding.
    const QString vyraz = odezva ? QStringLiteral("BigInt2Str(ID_VAZBY_PROTI_OBJEA)")
                                 : QStringLiteral("Dej_Id_Aviza_Tree(ID_UZIVA_OBJES, TS_OBJEA)");
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT ") + vyraz
                                 + QStringLiteral(" from TOBJES, TOBJEA where ID_OBJCT_OBJES = :<IdObjct and "
                                                  "ID_OBJES_OBJEA = ID_OBJES and ID_VAZBY_VLASTNI_OBJEA = :<IdVazby "
                                                  "LIMIT 1)"),
                             QString(),
                             {SQLArgId(QStringLiteral("IdObjct"), idObjektu), SQLArgId(QStringLiteral("IdVazby"), idVazby)});
}

// The subtype matters only for dialogs of the subsystem VIW: D with VIW and PRINT gives 61, while
// D with DLG, or with VIW and another subtype, gives 97. An unknown type gives -1.
int DejIndexIkony(const QString& typ, const QString& subsys, const QString& podtyp)
{
    if (typ == QLatin1String("A"))
        return 53;
    if (typ == QLatin1String("D")) {
        if (subsys == QLatin1String("VIW") && podtyp == QLatin1String("OPEN"))
            return 26;
        if (subsys == QLatin1String("VIW") && podtyp == QLatin1String("PRINT"))
            return 61;
        return 97;
    }
    if (typ == QLatin1String("E"))
        return 99;
    if (typ == QLatin1String("V"))
        return 18;
    return -1;
}

// Uses the same type letters as Skupiny and DejIndexIkony, so a new type has to be added in all
// three.
QString NazevTypuUdalosti(const QString& typ)
{
    if (typ == QLatin1String("E"))
        return QStringLiteral("Výjimka");
    if (typ == QLatin1String("D"))
        return QStringLiteral("Dialog");
    if (typ == QLatin1String("V"))
        return QStringLiteral("Změna hodnoty");
    if (typ == QLatin1String("A"))
        return QStringLiteral("Avizování");
    return QStringLiteral("Nelze zjistit");
}

// A value that is not one of these four codes comes back unchanged.
QString TextTlacitka(const QString& hodnota)
{
    if (hodnota == QLatin1String("1"))
        return QStringLiteral("[OK]");
    if (hodnota == QLatin1String("2"))
        return QStringLiteral("[CANCEL]");
    if (hodnota == QLatin1String("6"))
        return QStringLiteral("[YES]");
    if (hodnota == QLatin1String("7"))
        return QStringLiteral("[NO]");
    return hodnota;
}

// Returns a select that lets the server convert the stored text to the field's type, or an empty
// text for a type that needs no conversion; the caller must check for that before running it. For
// type 5 and the value 12.5 it is SELECT Cast('12.5' as Numeric(14,2)).
QString SqlPrekladuHodnoty(int typPole, const QString& nazevPole, const QString& hodnota)
{
    const QString q = QuotedSQLStr(hodnota);
    const auto cast = [&q](const char* typ) {
        return QStringLiteral("Cast(") + q + QStringLiteral(" as ") + QLatin1String(typ) + u')';
    };
    QString vyraz;
    switch (typPole) {
    case 1:
        // The ELSE branch is reached when the cast gives null, which equals neither True nor
        // False.
        vyraz = QStringLiteral("CASE WHEN Cast(") + q + QStringLiteral(" as Boolean) = True THEN \"Ano\" WHEN Cast(") + q
                + QStringLiteral(" as Boolean) = False THEN \"Ne\" ELSE \"<neurčeno>\" END");
        break;
    case 3: case 4: case 45: vyraz = cast("Int"); break;
    case 5: vyraz = cast("Numeric(14,2)"); break;
    case 6: vyraz = cast("Real"); break;
    case 11: vyraz = cast("Date"); break;
    case 12: vyraz = cast("Time"); break;
    case 13: vyraz = cast("Timestamp"); break;
    case 46:
        // A template is shown by name; the stored text goes in as a number
        // only when it is one.
        vyraz = nazevPole.compare(QLatin1String("ID_SABLO_OBJCT"), Qt::CaseInsensitive) == 0 && JePlatneId(hodnota)
                    ? QStringLiteral("Dej_Nazev_Objct(") + QString::number(IdNaCislo(hodnota)) + u')'
                    : cast("BigInt");
        break;
    default: return QString();
    }
    return QStringLiteral("SELECT ") + vyraz;
}

void UlozKomentarUdalosti(TKSQLConnection& session, qint64 idUdalosti, const QString& komentar)
{
    session.ProvedSQL(QStringLiteral("CALL Objct_Log_Komentar( :<IdObjes, :<Komentar )"),
                      {SQLArgInt(QStringLiteral("IdObjes"), idUdalosti), SQLArgText(QStringLiteral("Komentar"), komentar)});
}

// The argument is built by hand to state its type, KT_TIMESTAMP, so the time of day is sent along
// with the date.
void ZmenZacatekPlatnosti(TKSQLConnection& session, qint64 idUdalosti, const QDateTime& zacatek)
{
    session.ProvedSQL(QStringLiteral("CALL Objct_Log_Platnost( :<IdObjes, :<Zacatek )"),
                      {SQLArgInt(QStringLiteral("IdObjes"), idUdalosti),
                       {QStringLiteral("Zacatek"), zacatek, KT_TIMESTAMP}});
}

bool LzeMenitZacatek(const QString& kodTridy)
{
    // OBSUOR must match exactly, while OBSUOS also covers longer codes: OBSUOSA passes and OBSUORA
    // does not. The comparison is case-sensitive.
    return kodTridy == QLatin1String("OBSUOR") || kodTridy.startsWith(QLatin1String("OBSUOS"));
}

/*
 * Turns a report's ini definition into a list of filter parameters, and the values entered for
 * them into SQL statements that set the print variables on the server. A parameter's kind, looked
 * up from its variable, decides how its default is read, which SQL type its value is bound with
 * and how the filter description words it. A variable that is not in the table stays in the list,
 * but its command is empty and is passed over when the commands are sent.
 */
#include "report/ParametryTisku.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/IniDocument.h"

#include <QDate>
#include <QDateTime>

namespace {

// One row of the table below. Promenna must be written in upper case, because it is compared with
// the section name after that was upper-cased.
struct TOvladac {
    const char* Promenna;
    TDruhParametru Druh;
    int Sirka;
};

// The variables a parameter may set; any other is shown as unknown.
constexpr TOvladac Ovladace[] = {
    {"PRNDATUMOD", TDruhParametru::Datum, 90},          {"PRNDATUMDO", TDruhParametru::Datum, 90},
    {"PRNDATETIMEOD", TDruhParametru::DatumCas, 132},   {"PRNDATETIMEDO", TDruhParametru::DatumCas, 132},
    {"PRNANONE", TDruhParametru::AnoNe, 15},            {"PRNBOOL1", TDruhParametru::AnoNe, 15},
    {"PRNBOOL2", TDruhParametru::AnoNe, 15},            {"PRNBOOL3", TDruhParametru::AnoNe, 15},
    {"PRNBOOL4", TDruhParametru::AnoNe, 15},            {"PRNUCOBD", TDruhParametru::UcObdobi, 110},
    {"PRNDUCOBSTART", TDruhParametru::CastObdobi, 110}, {"PRNDUCOBEND", TDruhParametru::CastObdobi, 110},
    {"PRNDPHOBDOBI", TDruhParametru::DphObdobi, 130},   {"PRNTITLE", TDruhParametru::Text, 300},
    {"PRNSTRING255", TDruhParametru::Text, 300},        {"PRNOSLOVDFLT", TDruhParametru::Text, 200},
    {"PRNSTRING1", TDruhParametru::Text, 110},          {"PRNSTRING2", TDruhParametru::Text, 60},
    {"PRNSTRED", TDruhParametru::Text, 40},             {"PRNIDVAZBY", TDruhParametru::CeleCislo, 110},
    {"PRNBIGINT1", TDruhParametru::CeleCislo, 110},     {"PRNBIGINT2", TDruhParametru::CeleCislo, 110},
    {"PRNMZDOBSTART", TDruhParametru::MzdObdobi, 110},  {"PRNMZDOBEND", TDruhParametru::MzdObdobi, 110},
    {"PRNMONEY1", TDruhParametru::Penize, 110},         {"PRNMONEY2", TDruhParametru::Penize, 110},
    {"PRNMONEY3", TDruhParametru::Penize, 110},         {"PRNREAL1", TDruhParametru::Realne, 110},
    {"PRNREAL2", TDruhParametru::Realne, 110},          {"PRNID", TDruhParametru::Objekt, 200},
    {"PRNACTOR", TDruhParametru::Akter, 200},
};

bool JeAno(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    return t == QStringLiteral("ANO") || t == QStringLiteral("TRUE");
}

// Only an explicit NE or FALSE hides, in either letter case: a missing or misspelt Visible leaves
// the parameter shown, just as a missing Povinny leaves it optional.
bool JeSkryty(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    return t == QStringLiteral("NE") || t == QStringLiteral("FALSE");
}

// "X", "XX"...: the code list's undetermined key.
bool JeNeurceno(const QString& kod)
{
    // An empty key is a prefix too and so counts as undetermined. "XX" matches; "XA", "xx" and the
    // five-letter "XXXXX" do not.
    return kod.size() <= 4 && QStringLiteral("XXXX").startsWith(kod);
}

TKSQLArg Hodnota(TDruhParametru druh, const QVariant& hodnota)
{
    // The name has to match the :<Hodnota placeholder in the statement that PrikazParametru
    // builds.
    const QString jmeno = QStringLiteral("Hodnota");
    switch (druh) {
    case TDruhParametru::Datum: return TKSQLArg{jmeno, hodnota.toDate(), KT_DATE};
    case TDruhParametru::DatumCas: return TKSQLArg{jmeno, hodnota.toDateTime(), KT_TIMESTAMP};
    case TDruhParametru::AnoNe: return SQLArgBool(jmeno, hodnota.toBool());
    case TDruhParametru::Penize:
    case TDruhParametru::Realne: return TKSQLArg{jmeno, hodnota.toDouble(), KT_FLOAT};
    // Objects, actors and periods are sent as whole-number keys, not as the names the control
    // shows.
    case TDruhParametru::Objekt:
    case TDruhParametru::Akter:
    case TDruhParametru::CeleCislo:
    case TDruhParametru::UcObdobi:
    case TDruhParametru::CastObdobi:
    case TDruhParametru::DphObdobi:
    case TDruhParametru::MzdObdobi: return SQLArgInt(jmeno, hodnota.toLongLong());
    case TDruhParametru::Text:
    case TDruhParametru::Ciselnik:
    case TDruhParametru::Neznamy: break;
    }
    return SQLArgText(jmeno, hodnota.toString());
}

// Decides between sending NULL and sending a value. It has to run before Hodnota converts, since
// an empty text converted to a number would arrive as a real 0.
bool JePrazdna(TDruhParametru druh, const QVariant& hodnota)
{
    if (hodnota.isNull())
        return true;
    if (druh == TDruhParametru::Ciselnik)
        return JeNeurceno(hodnota.toString());
    // Key 0 means that no object is chosen, whereas a 0 entered for a CeleCislo parameter is a
    // value and is sent.
    if (druh == TDruhParametru::Objekt || druh == TDruhParametru::Akter)
        return hodnota.toString().isEmpty() || hodnota.toString() == QStringLiteral("0");
    // For the other kinds only an empty text is empty; the number 0 and the bool false count as
    // given.
    return hodnota.typeId() == QMetaType::QString && hodnota.toString().isEmpty();
}

} // namespace

std::vector<TParametrTisku> NactiParametryTisku(const QString& definice, bool strediskova)
{
    IniDocument ini;
    ini.SetText(definice);
    std::vector<TParametrTisku> parametry;
    for (const QString& sekce : ini.SectionNames()) {
        TParametrTisku p;
        p.Sekce = sekce;
        p.Promenna = sekce.toUpper();
        // The cost centre is left out of the list altogether, so no command is later built for it.
        if (p.Promenna == QStringLiteral("PRNSTRED") && !strediskova)
            continue;
        p.Popisek = ini.Value(sekce, QStringLiteral("Caption")).value_or(sekce);
        p.Viditelny = !JeSkryty(ini.Value(sekce, QStringLiteral("Visible")).value_or(QString()));
        p.Vychozi = ini.Value(sekce, QStringLiteral("Default")).value_or(QString());
        p.Ciselnik = ini.Value(sekce, QStringLiteral("Ciselnik")).value_or(QString()).toUpper();
        p.Povinny = JeAno(ini.Value(sekce, QStringLiteral("Povinny")).value_or(QString()));
        for (const TOvladac& o : Ovladace)
            if (p.Promenna == QLatin1String(o.Promenna)) {
                p.Druh = o.Druh;
                p.Sirka = o.Sirka;
            }
        // A text with a code list becomes a choice from that list, and its width from the table is
        // replaced: PRNSTRING2 goes from 60 to 200. This must follow the table lookup, which sets
        // the Druh tested here.
        if (p.Druh == TDruhParametru::Text && !p.Ciselnik.isEmpty()) {
            p.Druh = TDruhParametru::Ciselnik;
            p.Sirka = 200;
        }
        parametry.push_back(p);
    }
    return parametry;
}

// A default of 5 gives SET :RESULT = (5) for PRNBIGINT1, but SET :RESULT = :<Vychozi for
// PRNSTRING1, with 5 bound by HodnotyVychoziHodnoty. Without a default PRNBIGINT1 gives SET
// :RESULT = PRNBIGINT1.
QString TextVychoziHodnoty(const TParametrTisku& parametr)
{
    const bool text = parametr.Druh == TDruhParametru::Text || parametr.Druh == TDruhParametru::Ciselnik;
    if (parametr.Vychozi.isEmpty())
        return QStringLiteral("SET :RESULT = ") + parametr.Promenna;
    return text ? QStringLiteral("SET :RESULT = :<Vychozi") : QStringLiteral("SET :RESULT = (%1)").arg(parametr.Vychozi);
}

// The conditions mirror those of TextVychoziHodnoty and must change together with them: an
// argument is returned exactly when that statement holds the placeholder.
TKSQLArgs HodnotyVychoziHodnoty(const TParametrTisku& parametr)
{
    const bool text = parametr.Druh == TDruhParametru::Text || parametr.Druh == TDruhParametru::Ciselnik;
    if (!text || parametr.Vychozi.isEmpty())
        return {};
    return {SQLArgText(QStringLiteral("Vychozi"), parametr.Vychozi)};
}

TPrikazParametru PrikazParametru(const TParametrTisku& parametr, const QVariant& hodnota, const QString& zobrazeno)
{
    TPrikazParametru prikaz;
    // The empty Text is the sign by which PouzijParametryTisku passes the command over.
    if (parametr.Druh == TDruhParametru::Neznamy)
        return prikaz;
    prikaz.Text = QStringLiteral("SET %1 = :<Hodnota").arg(parametr.Promenna);
    if (JePrazdna(parametr.Druh, hodnota)) {
        // Hodnota is called with an empty variant only to learn the SQL type of the kind, so that
        // the NULL is bound with the same type as a real value would be.
        prikaz.Hodnoty = {TKSQLArg{QStringLiteral("Hodnota"), QVariant(), Hodnota(parametr.Druh, QVariant()).KernelType}};
        const bool datum = parametr.Druh == TDruhParametru::Datum || parametr.Druh == TDruhParametru::DatumCas;
        prikaz.Popis = parametr.Popisek + (datum ? QStringLiteral(" je neurčeno") : QStringLiteral(" není určeno"));
        // An undetermined code has its own wording in the list, so the shown text is used instead
        // of "není určeno".
        if (parametr.Druh == TDruhParametru::Ciselnik)
            prikaz.Popis = parametr.Popisek + QStringLiteral(" = ") + zobrazeno;
        return prikaz;
    }
    prikaz.Hodnoty = {Hodnota(parametr.Druh, hodnota)};
    // The shown text serves as it is for dates, numbers, periods and objects; yes/no values and
    // plain texts are worded from the value itself.
    QString slovy = zobrazeno;
    if (parametr.Druh == TDruhParametru::AnoNe)
        slovy = hodnota.toBool() ? QStringLiteral("ANO") : QStringLiteral("NE");
    else if (parametr.Druh == TDruhParametru::Text)
        slovy = QuotedSQLStr(hodnota.toString());
    prikaz.Popis = parametr.Popisek + QStringLiteral(" = ") + slovy;
    return prikaz;
}

void PouzijParametryTisku(TKSQLConnection& session, const std::vector<TPrikazParametru>& prikazy)
{
    QStringList popis;
    for (const TPrikazParametru& p : prikazy) {
        if (p.Text.isEmpty())
            continue;
        session.ProvedSQL(p.Text, p.Hodnoty);
        popis << p.Popis;
    }
    // Two commands may give "Storno = ANO a zároveň Částka není určeno". When no command was sent,
    // PrnClob is not touched.
    const QString filtr = popis.join(QStringLiteral(" a zároveň "));
    if (!filtr.isEmpty())
        session.ProvedSQL(QStringLiteral("SET PrnClob = :<Filtr"), {SQLArgText(QStringLiteral("Filtr"), filtr)});
}

/*
 * Builds the SELECT, INSERT, UPDATE and DELETE of one table from its column description and runs
 * them on the session passed in. A row travels as a list of texts in the order of Sloupce: Nacti
 * produces it, Zkontroluj judges it and Argument turns each text back into a typed bound value.
 * Vloz and Zmen do not check the row themselves, so the caller runs Zkontroluj first. Values are
 * bound, while table and column names, the ordering and the rights expression go into the
 * statement text as they stand.
 */
#include "nonvisual/model/TKKfgTabulka.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

#include <QDate>

namespace {

using TDruh = TSloupecKfg::TDruh;

// Reading, checking and writing share this format, so a date shown by the list is accepted back: 5
// March 2024 is "05.03.2024".
const QString FormatDataKfg = QStringLiteral("dd.MM.yyyy");

QString TextPole(const TSloupecKfg& sloupec, const TField& pole)
{
    // A null of any kind shows as empty, even a Boolean, which then is neither "A" nor "N".
    if (pole.IsNull())
        return {};
    switch (sloupec.Druh) {
    case TDruh::Datum:
        return TKKfgTabulka::TextData(pole.AsDateTime().date());
    case TDruh::Logicky:
        return pole.AsBoolean() ? QStringLiteral("A") : QStringLiteral("N");
    default:
        return pole.AsString().trimmed();
    }
}

} // namespace

QString TKKfgTabulka::TextData(const QDate& datum)
{
    return datum.toString(FormatDataKfg);
}

void TKKfgTabulka::NastavRovnost(const QString& sloupec, qint64 hodnota)
{
    // Only one condition is held: this call and NastavPlatnost replace each other's text and
    // arguments together.
    FPodminka = sloupec + QStringLiteral(" = :<Podm");
    FArgsPodminky = {SQLArgInt(QStringLiteral("Podm"), hodnota)};
}

void TKKfgTabulka::NastavPlatnost(const QString& od, const QString& az, qint64 obdobi)
{
    // One argument serves both uses of Podm. For period 202405, a row from 202401 with an empty
    // end is kept, and one ending in 202403 is dropped.
    FPodminka = QStringLiteral("%1 <= :<Podm AND (%2 IS NULL OR %2 >= :<Podm)").arg(od, az);
    FArgsPodminky = {SQLArgInt(QStringLiteral("Podm"), obdobi)};
}

void TKKfgTabulka::ZrusPodminku()
{
    FPodminka.clear();
    FArgsPodminky.clear();
}

bool TKKfgTabulka::LzeMenit(TKSQLConnection& session) const
{
    // Pravo is an SQL expression that the server evaluates into Result.
    return session.DejSQLBool(QStringLiteral("SET :Result = ") + FPopis.Pravo);
}

std::vector<QStringList> TKKfgTabulka::Nacti(TKSQLConnection& session) const
{
    QStringList sloupce;
    for (const TSloupecKfg& s : FPopis.Sloupce)
        sloupce << s.Jmeno;
    TKCteni cteni(&session,
                  QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
                      .arg(sloupce.join(QStringLiteral(", ")), FPopis.Tabulka,
                           FPodminka.isEmpty() ? QString() : QStringLiteral(" WHERE ") + FPodminka, FPopis.Razeni),
                  FArgsPodminky);
    std::vector<QStringList> radky;
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        QStringList hodnoty;
        // Fields are looked up by the same Jmeno that went into the SELECT, so it has to be a
        // plain column name, not an expression.
        for (const TSloupecKfg& s : FPopis.Sloupce)
            hodnoty << TextPole(s, *data.FieldByName(s.Jmeno));
        radky.push_back(hodnoty);
    }
    return radky;
}

QString TKKfgTabulka::Zkontroluj(const QStringList& hodnoty, int* sloupec) const
{
    for (int s = 0; s < FPopis.Sloupce.size(); ++s) {
        const TSloupecKfg& popis = FPopis.Sloupce[s];
        // Skips what the user does not type: a key numbered by Vloz, columns that are never
        // written, and Booleans, where Argument takes anything but "A" as false.
        if ((s == 0 && FPopis.KlicPoradim) || popis.JenCteni || popis.Druh == TDruh::Logicky)
            continue;
        // A list shorter than the columns reads as empty here, so a missing required value is
        // refused too.
        const QString text = hodnoty.value(s).trimmed();
        QString chyba;
        if (text.isEmpty()) {
            // The key is required even when its Povinny is off. An empty optional value passes
            // without the length and format tests below.
            if (popis.Povinny || s == 0)
                chyba = QStringLiteral("Sloupec \"%1\" musí být vyplněn.").arg(popis.Popis);
        } else if (popis.Delka > 0 && text.size() > popis.Delka) {
            chyba = QStringLiteral("Sloupec \"%1\" přesahuje povolenou délku (%2).").arg(popis.Popis).arg(popis.Delka);
        } else if (popis.Druh == TDruh::Datum && !QDate::fromString(text, FormatDataKfg).isValid()) {
            chyba = QStringLiteral("Sloupec \"%1\" má datum ve tvaru DD.MM.RRRR.").arg(popis.Popis);
        } else if (popis.Druh == TDruh::Cislo) {
            bool ok = false;
            text.toLongLong(&ok);
            if (!ok)
                chyba = QStringLiteral("Sloupec \"%1\" má celé číslo.").arg(popis.Popis);
        }
        if (!chyba.isEmpty()) {
            // The first fault ends the check. The index is set only then, and the caller may pass
            // null for it.
            if (sloupec)
                *sloupec = s;
            return chyba;
        }
    }
    return {};
}

TKSQLArg TKKfgTabulka::Argument(int sloupec, const QString& hodnota) const
{
    const TSloupecKfg& s = FPopis.Sloupce[sloupec];
    // The name comes from the column's index, as S3 for index 3, so names are unique in a
    // statement and do not clash with Klic.
    const QString jmeno = QStringLiteral("S%1").arg(sloupec);
    const QString text = hodnota.trimmed();
    switch (s.Druh) {
    case TDruh::Logicky:
        return SQLArgBool(jmeno, text == QLatin1String("A"));
    case TDruh::Datum:
        // An empty date or number becomes a null that still carries its type.
        return text.isEmpty() ? TKSQLArg{jmeno, QVariant(), KT_DATE}
                              : SQLArgDate(jmeno, QDate::fromString(text, FormatDataKfg));
    case TDruh::Cislo:
        return text.isEmpty() ? TKSQLArg{jmeno, QVariant(), KT_INT64} : SQLArgInt(jmeno, text.toLongLong());
    default:
        return SQLArgTextNebNull(jmeno, s.VelkaPismena ? text.toUpper() : text);
    }
}

TKSQLArg TKKfgTabulka::ArgumentKlice(const QString& klic) const
{
    // Unlike Argument, this neither trims nor upper-cases a text key, so the caller passes it
    // exactly as stored.
    return FPopis.Sloupce.first().Druh == TDruh::Cislo ? SQLArgInt(QStringLiteral("Klic"), klic.toLongLong())
                                                      : SQLArgText(QStringLiteral("Klic"), klic);
}

void TKKfgTabulka::Vloz(TKSQLConnection& session, const QStringList& hodnoty) const
{
    QStringList sloupce, vlozene;
    TKSQLArgs args;
    for (int s = 0; s < FPopis.Sloupce.size(); ++s) {
        const TSloupecKfg& sloupec = FPopis.Sloupce[s];
        if (sloupec.JenCteni)
            continue;
        sloupce << sloupec.Jmeno;
        if (s == 0 && FPopis.KlicPoradim) {
            // The number is computed inside the INSERT itself: an empty table gives 1, a highest
            // key of 7 gives 8. No argument is bound for it, so the bound names then start at S1.
            vlozene << QStringLiteral("(SELECT coalesce(max(%1), 0) + 1 FROM %2)").arg(sloupec.Jmeno, FPopis.Tabulka);
            continue;
        }
        args.push_back(Argument(s, hodnoty.value(s)));
        vlozene << QStringLiteral(":<") + args.back().Name;
    }
    session.ProvedSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(FPopis.Tabulka, sloupce.join(QStringLiteral(", ")), vlozene.join(QStringLiteral(", "))),
                      args);
}

bool TKKfgTabulka::Zmen(TKSQLConnection& session, const QString& klic, const QStringList& hodnoty) const
{
    QStringList prirazeni;
    TKSQLArgs args;
    // Starts after the key, which an update never changes; the row is found by klic, whatever the
    // first text in hodnoty says.
    for (int s = 1; s < FPopis.Sloupce.size(); ++s) {
        if (FPopis.Sloupce[s].JenCteni)
            continue;
        args.push_back(Argument(s, hodnoty.value(s)));
        prirazeni << FPopis.Sloupce[s].Jmeno + QStringLiteral(" = :<") + args.back().Name;
    }
    args.push_back(ArgumentKlice(klic));
    return session.ProvedSQL(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :<Klic")
                                 .arg(FPopis.Tabulka, prirazeni.join(QStringLiteral(", ")),
                                      FPopis.Sloupce.first().Jmeno),
                             args)
        > 0;
}

bool TKKfgTabulka::Smaz(TKSQLConnection& session, const QString& klic) const
{
    return session.ProvedSQL(
               QStringLiteral("DELETE FROM %1 WHERE %2 = :<Klic").arg(FPopis.Tabulka, FPopis.Sloupce.first().Jmeno),
               {ArgumentKlice(klic)})
        > 0;
}

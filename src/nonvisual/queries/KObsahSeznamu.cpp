/*
 * Collects independent helpers for the contents of lists: they put the acting user's ID into a
 * statement, give filter parameters a type, split a price into base and VAT, and start the
 * Synchron_DokXX procedure. Apart from SynchronizujDokXX, which uses DejRezimZnak for one
 * parameter, they do not call each other and keep no state between calls.
 */
#include "nonvisual/queries/KObsahSeznamu.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/DateUtils.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QRegularExpression>

QString NahradIdActor(const QString& sql, const QString& idActor)
{
    // The word boundary leaves longer names such as :ID_ACTOR2 or :ID_ACTOR_X alone, since digits
    // and underscores belong to the word.
    static const QRegularExpression actor(QStringLiteral(":ID_ACTOR\\b"), QRegularExpression::CaseInsensitiveOption);
    // The value goes into the text instead of being bound, so it must be a number or the word
    // null; the text of idActor itself never gets there. With null, a comparison by "=" finds no
    // row.
    const QString hodnota = JePlatneId(idActor) ? QString::number(IdNaCislo(idActor)) : QStringLiteral("null");
    QString vysledek = sql;
    return vysledek.replace(actor, hodnota);
}

void TypujParametryFiltru(TParams& params, const TKDatovySlovnik& slovnik)
{
    for (int i = 0; i < params.Count(); ++i) {
        TParam* param = params[i];
        // The rest of the name is the dictionary field: PAR_NAZEV_OBJCT looks up NAZEV_OBJCT.
        // Parameters without the prefix are left as they are.
        if (!param->Name().startsWith(QStringLiteral("PAR_"), Qt::CaseInsensitive))
            continue;
        // A field the dictionary does not know, or knows without a type,
        // leaves the parameter as the server described it.
        const TWbField* pole = slovnik.DejField(param->Name().mid(4));
        const TFieldType typ = pole ? DbTypNaFieldType(pole->TypSloupce) : TFieldType::ftUnknown;
        if (typ == TFieldType::ftUnknown)
            continue;
        param->SetDataType(typ);
        switch (typ) {
        case TFieldType::ftString:
        case TFieldType::ftWideString:
        case TFieldType::ftFixedChar:
            param->SetValue(QString());
            break;
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
            param->SetValue(0);
            break;
        case TFieldType::ftDate:
        case TFieldType::ftTime:
        case TFieldType::ftDateTime:
            param->SetValue(ToQDateTime(0));
            break;
        // Other types, such as a boolean, get their data type but no starting value.
        default:
            break;
        }
    }
}

QChar DejRezimZnak(qint8 rezim)
{
    switch (rezim) {
    case 1:
        return QLatin1Char('D');
    case 2:
        return QLatin1Char('R');
    default:
        return QLatin1Char(' ');
    }
}

// A null pointer, a null field and an empty text all give 'Z', so at(0) is never reached on an
// empty text. Of a longer text only the first character counts.
QChar PismenoZdaneni(const TField* zpusZdaneni)
{
    const QString text = zpusZdaneni && !zpusZdaneni->IsNull() ? zpusZdaneni->AsString() : QString();
    return text.isEmpty() ? QLatin1Char('Z') : text.at(0);
}

TKCenaSDph RozlozCenu(const TKDphObdobi* obdobi, QChar pismeno, Currency cena, bool vcetneDph)
{
    // The VAT is what remains after the base, so the two parts always add up to the price: if 121
    // has the base 100, the VAT is 21. Computing both separately could leave a rounding
    // difference.
    if (vcetneDph) {
        const Currency bezDph = TKDphObdobi::DejCastkuBezDph(obdobi, pismeno, cena);
        return {bezDph, cena - bezDph};
    }
    return {cena, TKDphObdobi::DejDphShora(obdobi, pismeno, cena)};
}

void SynchronizujDokXX(TKSQLConnection& session, const TKNavrhPrevodu& navrh)
{
    // The procedure object belongs to the session and is not freed here. Its name is set first,
    // because the parameters are then looked up by name, and each one used is written on every
    // call.
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("Synchron_DokXX"));
    proc->ParamByName(QStringLiteral("IdObjct"))->SetValue(IdNaCislo(navrh.IdObjct));
    proc->ParamByName(QStringLiteral("TridaCilDokl"))->SetAsString(navrh.TridaCilDokl);
    TParam* idDokov = proc->ParamByName(QStringLiteral("IdDokov"));
    // An empty ID is sent as null and is not passed to IdNaCislo.
    if (navrh.IdDokov.isEmpty())
        idDokov->Clear();
    else
        idDokov->SetValue(IdNaCislo(navrh.IdDokov));
    proc->ParamByName(QStringLiteral("Natvrdo"))->SetAsBoolean(navrh.Natvrdo);
    proc->ParamByName(QStringLiteral("Rezim"))->SetAsString(QString(DejRezimZnak(navrh.Rezim)));
    proc->ParamByName(QStringLiteral("Castka"))->SetAsCurrency(navrh.Castka);
    proc->ParamByName(QStringLiteral("MetodaRozdel"))->SetAsString(QString(navrh.MetodaRozdel));
    proc->ParamByName(QStringLiteral("OddelDoNakladu"))->SetAsBoolean(navrh.OddelDoNakladu);
    proc->ParamByName(QStringLiteral("PouzeVystavene"))->SetAsBoolean(navrh.PouzeVystavene);
    proc->Execute();
}

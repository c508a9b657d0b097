/*
 * Holds the tools that filter kinds share: declaring parameters, deciding whether one is active,
 * reading its value strictly and joining the resulting fragments. Whether a parameter counts at
 * all is decided by comparing its value with its start value as text, and most readers here build
 * on that test. Bad values go into an optional error list and yield a neutral result instead of
 * stopping the filter.
 */
#include "nonvisual/filters/TDruhFiltru.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "platform/FormatUtils.h"

#include <cmath>

// With the separator " and ", adding A and then B gives "A and B". A one-time separator is
// forgotten after each fragment, even when it was set before the first one and so never written.
void TKSpojeniFiltru::Pridej(const QString& fragment)
{
    if (!FPrvni)
        FText += FPristi.isNull() ? FOddelovac : FPristi;
    FPristi = QString();
    FText += fragment;
    FPrvni = false;
}

QString TKSpojeniFiltru::Podminky()
{
    return QStringLiteral(" and ");
}

QString TKSpojeniFiltru::Popisy()
{
    return QStringLiteral("\r\n a zároveň \r\n");
}

namespace {

// A value as text, numbers as digits (a check-box state is a one-byte
// number, which Qt would give as a character).
QString TextHodnoty(const QVariant& hodnota)
{
    switch (hodnota.typeId()) {
    case QMetaType::Bool:
        return hodnota.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QString::number(hodnota.toLongLong());
    default:
        return hodnota.toString();
    }
}

// Stored requests bring values as strings: "2" and 2, "true" and true are
// one value each.
QString Srovnatelna(const QVariant& hodnota)
{
    const QString text = TextHodnoty(hodnota);
    if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("1");
    if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    return text;
}

} // namespace

// With the start value 2 a stored "2" is inactive and "0" is active. An unset value and an empty
// text compare equal too.
TKFilterParam* DejAktivniParam(const TKFilterParams& params, const QString& jmeno)
{
    TKFilterParam* param = params.DejParam(jmeno);
    if (!param || Srovnatelna(param->Value()) == Srovnatelna(param->ValueStart()))
        return nullptr;
    return param;
}

QString TextParametru(const TKFilterParam* param)
{
    return param ? param->Value().toString() : QString();
}

// A box whose start value is already false never counts as switched off, because it is then
// inactive.
bool JeVypnuty(const TKFilterParams& params, const QString& jmeno)
{
    const TKFilterParam* p = DejAktivniParam(params, jmeno);
    return p && !p->Value().toBool();
}

TKFilterParam* DeklarujParam(TKFilterParams& params, const QString& jmeno, const QVariant& start)
{
    TKFilterParam* param = params.PridejParam(jmeno);
    param->SetValueStart(start);
    param->SetValue(start);
    param->SetValueBackup(start);
    return param;
}

namespace {

void Nahlas(const TKFilterParam& param, QStringList* chyby)
{
    if (chyby)
        *chyby << QStringLiteral("Parametr %1 filtru má neplatnou hodnotu \"%2\".")
                      .arg(param.Name(), TextHodnoty(param.Value()));
}

} // namespace

// Blanks around the number are allowed, but "12.5" or an empty text fails. On failure the number
// is overwritten with 0, so a caller's default does not survive.
bool CeleCisloParametru(const TKFilterParam& param, qint64& cislo, QStringList* chyby)
{
    bool ok = false;
    cislo = TextHodnoty(param.Value()).trimmed().toLongLong(&ok);
    if (!ok)
        Nahlas(param, chyby);
    return ok;
}

quint8 StavParametru(const TKFilterParam& param, QStringList* chyby)
{
    qint64 stav = 2;
    if (!CeleCisloParametru(param, stav, chyby))
        return 2;
    if (stav < 0 || stav > 2) {
        Nahlas(param, chyby);
        return 2;
    }
    return static_cast<quint8>(stav);
}

// An empty value is turned down before parsing, so it is not reported as an error; zero and
// negative numbers parse but give false.
bool IdParametru(const TKFilterParams& params, const QString& jmeno, qint64& id, QStringList* chyby)
{
    const TKFilterParam* p = DejAktivniParam(params, jmeno);
    if (!p || TextHodnoty(p->Value()).trimmed().isEmpty())
        return false;
    return CeleCisloParametru(*p, id, chyby) && id > 0;
}

// The result says that the parameter is active, not that a fragment was added: a bad state returns
// true and adds nothing.
bool PridejStav(TKSpojeniFiltru& spojeni, const TKFilterParams& params, const QString& jmeno,
                const QString& nezaskrtnuto, const QString& zaskrtnuto, QStringList* chyby)
{
    const TKFilterParam* p = DejAktivniParam(params, jmeno);
    if (!p)
        return false;
    const quint8 stav = StavParametru(*p, chyby);
    if (stav < 2)
        spojeni.Pridej(stav == 0 ? nezaskrtnuto : zaskrtnuto);
    return true;
}

QString NazevObjektuFiltru(const QString& id, TKSQLConnection* session)
{
    return session ? session->DejNazevObjektu(id) : id;
}

// The key itself stands in when no dictionary can be reached; "?" is given here when the
// dictionary has no code list of that name.
QString TextKliceFiltru(const QString& ciselnik, const QString& klic, TKSQLConnection* session)
{
    auto* info = session ? dynamic_cast<TKGlobInfo*>(session->GlobInfo()) : nullptr;
    TKDatovySlovnik* slovnik = info ? info->DatovySlovnik() : nullptr;
    if (!slovnik || !slovnik->SeznamCiselniku())
        return klic;
    const TKStdCiselnik* seznam = slovnik->SeznamCiselniku()->DejCiselnik(ciselnik);
    return seznam ? seznam->DejTextKlice(klic) : QStringLiteral("?");
}

TDateTime DatumParametru(const TKFilterParam& param)
{
    return DatumHodnoty(param.Value());
}

TDateTime DatumParametru(const TKFilterParams& params, const QString& jmeno)
{
    const TKFilterParam* p = params.DejParam(jmeno);
    return p ? DatumParametru(*p) : 0;
}

// The typed dates are tested first, then a number, then ISO text. The time of day is cut off, so
// 100.75 becomes 100; negative numbers and unreadable text give 0, which callers take as no date.
TDateTime DatumHodnoty(const QVariant& hodnota)
{
    if (hodnota.typeId() == QMetaType::QDate)
        return FromQDate(hodnota.toDate());
    if (hodnota.typeId() == QMetaType::QDateTime)
        return std::floor(FromQDateTime(hodnota.toDateTime()));
    bool ok = false;
    const double cislo = hodnota.toString().trimmed().toDouble(&ok);
    if (ok)
        return cislo > 0 ? std::floor(cislo) : 0;
    const QDate datum = QDate::fromString(hodnota.toString().trimmed(), Qt::ISODate);
    return datum.isValid() ? FromQDate(datum) : 0;
}

// 150 is first written as "150.0000". The zeros are removed up to the point and then the point
// itself, so the zero in "150" stays. Digits beyond the fourth decimal place are rounded away.
QString CisloSql(double cislo)
{
    QString text = QString::number(cislo, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// "12,5" reads as 12.5, while "1.234,5" fails because it ends up with two points.
bool CisloZTextu(const QString& text, double& cislo)
{
    bool ok = false;
    cislo = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok;
}

/*
 * Extends the general document query for codes beginning "OBDOZL". Creation and partner change run
 * the inherited rule first and then write the fields that depend on whether the advance is
 * received; copying falls back to the inherited rule.
 */
#include "nonvisual/queries/TKWQueryTridaDoklZL.h"

#include "nonvisual/queries/KDruhyDokladu.h"
#include "platform/data/TField.h"

const TKWQueTridaClass TKWQueryTridaDoklZL::Trida_ = {
    "TKWQueryTridaDoklZL", &TKWQueryTridaDoklZL::DejPrefixTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryTridaDoklZL(owner); }};

namespace {

const TRegistraceTridyDotazu RegistraceZalohovychDokladu(&TKWQueryTridaDoklZL::Trida_);

} // namespace

bool TKWQueryTridaDoklZL::JeZalohaPrijata()
{
    return GetKodTridy() == QLatin1String("OBDOZLPR");
}

void TKWQueryTridaDoklZL::DoOnNewRecord()
{
    TKWQueryTridaDokla::DoOnNewRecord();
    // When the company pays no VAT, SetDphAgenda leaves the field alone and DphAgendaChange does
    // not run, so the type "X" is written separately below.
    SetDphAgenda(false);
    ZapisPole(FindField(QStringLiteral("DPH_TYPPLN_DOKLA")), QStringLiteral("X"));
    ZapisPole(FindField(QStringLiteral("STRANA_PAROV_DOKLA")),
              JeZalohaPrijata() ? QStringLiteral("M") : QStringLiteral("D"));
}

bool TKWQueryTridaDoklZL::OpravduFieldKopirovat(const TField* field, bool sablonaSkutecna)
{
    const QString jmeno = field->FieldName();
    if (jmeno == QLatin1String("POVOL_PLATBU_ZALPR") || jmeno == QLatin1String("SCHVALEN_ZALPR"))
        return sablonaSkutecna;
    return TKWQueryTridaDokla::OpravduFieldKopirovat(field, sablonaSkutecna);
}

void TKWQueryTridaDoklZL::ActorChange(TField* field)
{
    TKWQueryTridaDokla::ActorChange(field);
    // A cleared partner becomes a null value rather than an empty text, for both fields written
    // below.
    const QVariant partner = field && !field->IsNull() ? QVariant(field->AsString()) : QVariant();
    ZapisPole(FindField(QStringLiteral("ID_ACTOR_DOKLA")), partner);
    ZapisPole(FindField(JeZalohaPrijata() ? QStringLiteral("ID_DODAVATEL_ZALPR") : QStringLiteral("ID_ODBERATEL_ZALVY")),
              partner);
}

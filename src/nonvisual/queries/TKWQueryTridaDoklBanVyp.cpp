#include "nonvisual/queries/TKWQueryTridaDoklBanVyp.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/model/KModelData.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/KDruhyDokladu.h"
#include "platform/data/TField.h"

const TKWQueTridaClass TKWQueryTridaDoklBanVyp::Trida_ = {
    "TKWQueryTridaDoklBanVyp", &TKWQueryTridaDoklBanVyp::DejPrefixTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryTridaDoklBanVyp(owner); }};

namespace {

const TRegistraceTridyDotazu RegistraceBankovnichVypisu(&TKWQueryTridaDoklBanVyp::Trida_);

} // namespace

TKWQueryTridaDoklBanVyp::TKWQueryTridaDoklBanVyp(TComponent* owner) : TKWQueryTridaDokla(owner)
{
    ZakladniKodTridy = DejPrefixTridy();
}

TKWQueryTridaDoklBanVyp::~TKWQueryTridaDoklBanVyp() = default;

void TKWQueryTridaDoklBanVyp::PripojFieldy(bool init)
{
    TKWQueryTridaDokla::PripojFieldy(init);
    FFldMenaPedok = init ? FindField(QStringLiteral("MENA_PEDOK")) : nullptr;
}

QString TKWQueryTridaDoklBanVyp::GetMenaPedok()
{
    if (Active() && FFldMenaPedok)
        return FFldMenaPedok->AsString();
    return GlobInfo ? GlobInfo->OwnCurrency() : QString();
}

void TKWQueryTridaDoklBanVyp::DoOnNewRecord()
{
    TKWQueryTridaDokla::DoOnNewRecord();
    TNastavenyPriznak inicializace(FInicializuje);
    SetDphAgenda(false);
    SetStranaZasob(QLatin1Char('O'));
    ZapisPole(FindField(QStringLiteral("DPH_TYPPLN_DOKLA")), QStringLiteral("X"));
    if (GlobInfo)
        ZapisPole(FindField(QStringLiteral("ID_PLAT_PRIJ_PEDOK")), GlobInfo->IdNoNameOrgan);
}

void TKWQueryTridaDoklBanVyp::DoBeforePost()
{
    if (ChybiOtec(*this, QStringLiteral("Není zadán bankovní účet. Toto je povinný údaj.")))
        Abort();
    TKWQueryTridaDokla::DoBeforePost();
}

void TKWQueryTridaDoklBanVyp::NastavReadOnlyFieldu(quint8 stav)
{
    TKWQueryTridaDokla::NastavReadOnlyFieldu(stav);
    if (Inicializuje())
        return;
    // The accounts and sides come from the bank account when the statement
    // is made; a saved statement keeps them.
    const bool edit = static_cast<TDataSetState>(stav) == TDataSetState::dsEdit;
    for (const char* jmeno : {"UCET_MD_DOKLA", "UCET_DAL_DOKLA", "STRANA_PAROV_DOKLA", "STRANA_ZASOB_DOKLA"})
        if (TField* pole = FindField(QLatin1String(jmeno)))
            pole->SetReadOnly(edit);
}

void TKWQueryTridaDoklBanVyp::OtecChange(TField* field)
{
    TKWQueryTridaDokla::OtecChange(field);
    try {
        PrevezmiZUctu(FldOtecObjct ? FldOtecObjct->AsString() : QString());
    } catch (std::exception& e) {
        DoplnKontext(e, this, QStringLiteral("OtecObjctChange"), QString());
        throw;
    }
}

void TKWQueryTridaDoklBanVyp::PrevezmiZUctu(const QString& idUctu)
{
    // An empty or foreign ID is refused before anything is sent.
    TKCteni cteni(KConnection(this),
                  QStringLiteral("SELECT CRADA_BANVY_SLBUC, UCET_ZASOB_SLDKL, CISLO_BANUC_SLBUC, SWIFT_BANUC_SLBUC, "
                                 "MENA_BANUC from TSLBUC, TBANUC, TSLDKL where ID_SLDKL = ID_SLBUC and "
                                 "ID_SLBUC = :<IdUctu and SWIFT_BANUC = SWIFT_BANUC_SLBUC and "
                                 "CISLO_BANUC = CISLO_BANUC_SLBUC"),
                  {SQLArgId(QStringLiteral("IdUctu"), idUctu)});
    const TSQLQuovaDataSet& data = cteni.Data();
    if (data.Eof())
        return;
    if (FldNazevObjct && FldNazevObjct->AsString().isEmpty())
        FldNazevObjct->SetAsString(QStringLiteral("Bankovní výpis z účtu %1 %2")
                                       .arg(SloupecText(data, "CISLO_BANUC_SLBUC"), SloupecText(data, "SWIFT_BANUC_SLBUC")));
    ZapisPole(FindField(QStringLiteral("STRANA_ZASOB_DOKLA")), QStringLiteral("O"));
    ZapisPole(FldCisRadaObjct, SloupecText(data, "CRADA_BANVY_SLBUC"));
    const QString ucet = SloupecText(data, "UCET_ZASOB_SLDKL");
    ZapisPole(FindField(QStringLiteral("UCET_MD_DOKLA")), ucet);
    ZapisPole(FindField(QStringLiteral("UCET_DAL_DOKLA")), ucet);
    const QString mena = SloupecText(data, "MENA_BANUC");
    SetMenaDokladu(mena);
    ZapisPole(FFldMenaPedok, mena);
}

void TKWQueryTridaDoklBanVyp::MenaDoklaChange(TField* field)
{
    if (!Inicializuje())
        TKWQueryTridaDokla::MenaDoklaChange(field);
}

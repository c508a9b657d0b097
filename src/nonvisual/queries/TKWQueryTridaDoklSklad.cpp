#include "nonvisual/queries/TKWQueryTridaDoklSklad.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/model/KModelData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KDruhyDokladu.h"
#include "platform/data/TField.h"

const TKWQueTridaClass TKWQueryTridaDoklSklad::Trida_ = {
    "TKWQueryTridaDoklSklad", &TKWQueryTridaDoklSklad::DejPrefixTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryTridaDoklSklad(owner); }};

namespace {

const TRegistraceTridyDotazu RegistraceSkladovychDokladu(&TKWQueryTridaDoklSklad::Trida_);

const QString Vydejka = QStringLiteral("OBDOSKVY");
const QString Prijemka = QStringLiteral("OBDOSKPR");

} // namespace

TKWQueryTridaDoklSklad::TKWQueryTridaDoklSklad(TComponent* owner) : TKWQueryTridaDokla(owner)
{
    ZakladniKodTridy = DejPrefixTridy();
}

TKWQueryTridaDoklSklad::~TKWQueryTridaDoklSklad() = default;

void TKWQueryTridaDoklSklad::DoOnNewRecord()
{
    TKWQueryTridaDokla::DoOnNewRecord();
    TNastavenyPriznak inicializace(FInicializuje);
    // Stock documents are outside the VAT agenda.
    SetDphAgenda(false);
}

void TKWQueryTridaDoklSklad::DoBeforePost()
{
    if (ChybiOtec(*this, QStringLiteral("Není zadán sklad. Toto je povinný údaj.")))
        Abort();
    ZapisPole(FindField(QStringLiteral("DPH_TYPPLN_DOKLA")), QStringLiteral("X"));
    TKWQueryTridaDokla::DoBeforePost();
}

void TKWQueryTridaDoklSklad::NastavReadOnlyFieldu(quint8 stav)
{
    TKWQueryTridaDokla::NastavReadOnlyFieldu(stav);
    if (VNovemZaznamu || FInicializuje)
        return;
    if (TField* minus = FindField(QStringLiteral("POVOL_MINUS_SKDOK")))
        minus->SetReadOnly(!Uzivatel || !(Uzivatel->GetAccountAdmin() || Uzivatel->GetOdVystavovatel()));
}

void TKWQueryTridaDoklSklad::OtecChange(TField* field)
{
    TKWQueryTridaDokla::OtecChange(field);
    const QString idSkladu = FldOtecObjct && !FldOtecObjct->IsNull() ? FldOtecObjct->AsString() : QString();
    if (idSkladu.isEmpty() || idSkladu == QLatin1String("0"))
        return;
    try {
        PrevezmiZeSkladu(idSkladu);
    } catch (std::exception& e) {
        DoplnKontext(e, this, QStringLiteral("OtecObjctChange"), QString());
        throw;
    }
}

// The series of the warehouse when the document has none yet, and its stock
// account on the side the goods move: debit for receipts, credit for issues.
void TKWQueryTridaDoklSklad::PrevezmiZeSkladu(const QString& idSkladu)
{
    TKCteni cteni(KConnection(this),
                  QStringLiteral("select CRADA_VYDEJ_SLSKL, CRADA_PRIJEM_SLSKL, UCET_ZASOB_SLDKL from TSLSKL, TSLDKL "
                                 "where ID_SLDKL=ID_SLSKL and ID_SLSKL = :<IdSklad"),
                  {SQLArgId(QStringLiteral("IdSklad"), idSkladu)});
    const TSQLQuovaDataSet& data = cteni.Data();
    if (data.Eof())
        return;
    const QString kod = GetKodTridy();
    if (FldCisRadaObjct && FldCisRadaObjct->IsNull()) {
        if (kod == Vydejka)
            ZapisPole(FldCisRadaObjct, SloupecText(data, "CRADA_VYDEJ_SLSKL"));
        else if (kod == Prijemka)
            ZapisPole(FldCisRadaObjct, SloupecText(data, "CRADA_PRIJEM_SLSKL"));
    }
    const bool vydej = kod == Vydejka;
    SetStranaZasob(vydej ? QLatin1Char('D') : QLatin1Char('M'));
    ZapisPole(FindField(vydej ? QStringLiteral("UCET_DAL_DOKLA") : QStringLiteral("UCET_MD_DOKLA")),
              SloupecText(data, "UCET_ZASOB_SLDKL"));
}

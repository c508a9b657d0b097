/*
 * Adapts the contract query to payment orders. PripojFieldy finds the two fields behind the sent
 * state, and JeOdeslan answers from them both for the shown date and for the locking of fields.
 * OtecChange reads the chosen account from the server and fills name, series and partner from it,
 * while DoBeforePost stops an order that has no account.
 */
#include "nonvisual/queries/TKWQueryPlatPrikaz.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

const TKWQueTridaClass TKWQueryPlatPrikaz::Trida_ = {
    "TKWQueryPlatPrikaz", &TKWQueryPlatPrikaz::KodObsluhovaneTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryPlatPrikaz(owner); }};

const QString TKWQueryPlatPrikaz::SqlUdajeUctu = QStringLiteral(
    "SELECT CISLO_BANUC_SLBUC, SWIFT_BANUC_SLBUC, CRADA_PLAPR_SLBUC FROM TSLBUC WHERE ID_SLBUC = :<Id");

const QString TKWQueryPlatPrikaz::SqlBankaUctu = QStringLiteral("SET :Result = Dej_Organizaci_Banky(:<Swift)");

namespace {

// Stands below Trida_ because objects of one source file are initialised in the order of their
// definition, so the descriptor is ready before its address is handed over.
const TRegistraceTridyDotazu RegistracePlatPrikazu(&TKWQueryPlatPrikaz::Trida_);

} // namespace

TKWQueryPlatPrikaz::TKWQueryPlatPrikaz(TComponent* owner) : TKWQuerySmlouva(owner)
{
    ZakladniKodTridy = KodObsluhovaneTridy();
}

TKWQueryPlatPrikaz::~TKWQueryPlatPrikaz()
{
    // Closed here and not left to the base destructor, because virtual calls made while closing
    // still reach this class's overrides only at this point.
    CloseOnDestroy();
}

void TKWQueryPlatPrikaz::PripojFieldy(bool init)
{
    TKWQuerySmlouva::PripojFieldy(init);
    // Detaching sets both pointers to null, and JeOdeslan then answers false instead of reading a
    // field that is gone.
    FldOdeslan = init ? FindField(QStringLiteral("ODESLAN_PLAPR")) : nullptr;
    FldOdeslano = init ? FindField(QStringLiteral("DAT_START_SMLOU")) : nullptr;
    // Only the displayed text is blank for an unsent order; the value stays in the field.
    if (FldOdeslano)
        FldOdeslano->OnGetText = [this](TField* pole, QString& text, bool) {
            text = JeOdeslan() && !pole->IsNull() ? pole->AsDateTime().date().toString(QStringLiteral("d.M.yyyy"))
                                                  : QString();
        };
}

bool TKWQueryPlatPrikaz::JeOdeslan() const
{
    return FldOdeslan && !FldOdeslan->IsNull() && FldOdeslan->AsBoolean();
}

void TKWQueryPlatPrikaz::NastavReadOnlyFieldu(quint8 stav)
{
    TKWQuerySmlouva::NastavReadOnlyFieldu(stav);
    // The locks below concern stored orders; a new record keeps what the base has set.
    if (VNovemZaznamu)
        return;
    if (FldOdeslano)
        FldOdeslano->SetReadOnly(true);
    // The lock is set in both directions, so an unsent order makes these two fields writable even
    // where the base had locked them. That is why the base call has to come first.
    for (const char* pole : {"DAT_VZNIK_OBJCT", "UHR_IN_PLAPR"})
        if (TField* f = FindField(QLatin1String(pole)))
            f->SetReadOnly(JeOdeslan());
}

// The account's number series, the name built of its number and bank code,
// and its bank as the partner (the server makes a code-list bank an
// organisation the first time an order needs it).
void TKWQueryPlatPrikaz::OtecChange(TField* field)
{
    TKWQuerySmlouva::OtecChange(field);
    // Clearing the account leaves the values taken from the earlier one as they are.
    if (!Edituje() || field->IsNull())
        return;
    TKCteni cteni(KConnection(this), SqlUdajeUctu, {SQLArgId(QStringLiteral("Id"), field->AsString())});
    TSQLQuovaDataSet& ucet = cteni.Data();
    if (ucet.Eof())
        return;
    const QString cislo = ucet.FieldByName(QStringLiteral("CISLO_BANUC_SLBUC"))->AsString().trimmed();
    const QString swift = ucet.FieldByName(QStringLiteral("SWIFT_BANUC_SLBUC"))->AsString().trimmed();
    TField* nazev = FieldByName(QStringLiteral("NAZEV_OBJCT"));
    // Name and series are filled only when blank, so text already entered survives a change of
    // account; the partner below is replaced or cleared with the new account.
    if (nazev->AsString().trimmed().isEmpty())
        nazev->SetAsString(QStringLiteral("Platební příkaz účtu %1 %2").arg(cislo, swift));
    TField* rada = FieldByName(QStringLiteral("CIS_RADA_OBJCT"));
    if (rada->AsString().trimmed().isEmpty())
        rada->SetAsString(ucet.FieldByName(QStringLiteral("CRADA_PLAPR_SLBUC"))->AsString().trimmed());
    TField* banka = FieldByName(QStringLiteral("ID_SML_PARTNER_SMLOU"));
    // An account without a bank code counts as 0 without asking the server, and 0 clears the
    // partner.
    const qint64 idBanky =
        swift.isEmpty() ? 0 : KConnection(this)->DejSQLInt64(SqlBankaUctu, 0, {SQLArgText(QStringLiteral("Swift"), swift)});
    if (idBanky == 0)
        banka->Clear();
    else
        banka->SetAsString(QString::number(idBanky));
}

void TKWQueryPlatPrikaz::DoBeforePost()
{
    // Checked ahead of the base's own steps, so none of them run for an order that will be
    // refused.
    TField* otec = FieldByName(QStringLiteral("OTEC_OBJCT"));
    if (otec->IsNull()) {
        otec->FocusControl();
        ZpravaVarovani(QStringLiteral("Není zadán bankovní účet. Toto je povinný údaj."), 0);
        Abort();
    }
    TKWQuerySmlouva::DoBeforePost();
}

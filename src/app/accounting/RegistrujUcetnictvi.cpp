/*
 * Hooks accounting into the shell by storing functions in shared registries; no window is opened
 * during registration. The shell later calls back through them for the accounting image, account
 * detail, configuration, code list editors and the "UKV" module. The viewers' tabs are registered
 * last, by their own function.
 */
#include "app/accounting/RegistrujUcetnictvi.h"

#include "app/accounting/FmeFolderViewSaldo.h"
#include "app/accounting/FramUDenikObj.h"
#include "app/accounting/FramVelCisBanky.h"
#include "app/accounting/FramVelCisPenMeny.h"
#include "app/accounting/FramVelCisUcRozvrh.h"
#include "app/accounting/FrmCfgAccount.h"
#include "app/accounting/FrmKnihyVykazy.h"
#include "app/accounting/FrmUcetDetail.h"
#include "app/accounting/ZalozkyUcetnictvi.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/forms/KModalRunner.h"
#include "visual/dialogs/TFormCiselnikProHodnotu.h"
#include "visual/forms/TKForm.h"

#include <QVBoxLayout>

namespace {

// "Účetní obraz ..." of the class (second case) and the object's name.
void ZobrazUcetniObrazObjektu(QWidget* vlastnik, const TKDatObjekt& objekt)
{
    // The window lives on the stack and owns the layout and the frame, so all of them are gone
    // before the function returns. The object handed over by address belongs to the caller and has
    // to last that long.
    TKForm okno(vlastnik);
    okno.setObjectName(QStringLiteral("FmViewUcObraz"));
    okno.setWindowTitle(QStringLiteral("Účetní obraz ") + DejKSQLConnection()->DejNazevTridy(objekt.KodTridy(), 2)
                        + QStringLiteral(" \"") + objekt.Nazev() + u'"');
    auto* rozvrh = new QVBoxLayout(&okno);
    auto* obraz = new TFrameUDenikObj(&okno);
    rozvrh->addWidget(obraz);
    obraz->SetObjekt(&objekt);
    okno.resize(720, 520);
    // Spust has to hold the function here while the window is shown, as its end destroys the
    // window.
    TKModalRunner::Current().Spust(okno);
}

} // namespace

void RegistrujUcetnictvi()
{
    // Its combos are placed by the documents' viewers, which register
    // themselves; the generic viewer offers the object's accounting image.
    TRegistryShellu::Current().ZobrazUcetniObraz = &ZobrazUcetniObrazObjektu;
    TOknaSluzeb::Current().DetailUctu = &OtevriDetailUctu;
    TRegistryShellu::Current().KonfiguraceUcetnictvi = &OtevriKonfiguraciUcetnictvi;
    // The accounts' code list is edited in the chart of accounts.
    TFormCiselnikProHodnotu::RegistrujEditaci(QStringLiteral("TUROZA"), &EditujUcetniRozvrh);
    TFormCiselnikProHodnotu::RegistrujEditaci(QStringLiteral("TBANKY"), &EditujBanky);
    TFormCiselnikProHodnotu::RegistrujEditaci(QStringLiteral("TPMENY"), &EditujMeny);
    // The module gets a factory that makes the window under the given owner, and MuzeOtevrit as
    // its check for opening; the last member stays empty.
    RegistrujModul(QStringLiteral("UKV"), {[](QWidget* vlastnik) -> TKForm* { return new TFormKnihyVykazy(vlastnik); },
                                           &TFormKnihyVykazy::MuzeOtevrit, {}});
    TFmFolderViewSaldo::Registruj();
    RegistrujZalozkyUcetnictvi();
}

// The VAT number of an organisation in the contact viewer: the dialog of
// its VAT numbers behind the DIČ edit's button and the check of the number.
#include "app/contacts/FmeViewKontakt.h"

#include "app/accounting/FramVatDialog.h"
#include "app/accounting/OverPlatnostVatNo.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryKontakt.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/TKForm.h"

#include <QBoxLayout>
#include <QPushButton>

namespace {
// The VAT-number frames alive at once, the viewer's own included.
constexpr int NejvysePoctuRamcuDic = 2;
} // namespace

QWidget* TFmViewKontakt::PanelDic(QWidget* rodic)
{
    auto* panel = new QWidget(rodic);
    auto* rozvrh = new QHBoxLayout(panel);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FEdDic = Edit(panel, "VATNO_ORGAN", QStringLiteral("DBEditDIC"));
    FEdDic->SetButtonVisible(true);
    FEdDic->SetButtonCaption(QStringLiteral("··"));
    FEdDic->OnClickButton = [this](QWidget*) { DialogDic(); };
    auto* over = new QPushButton(QStringLiteral("Ověřit"), panel);
    over->setObjectName(QStringLiteral("BtnValidVatno"));
    over->setToolTip(QStringLiteral("Otevřít webovou stránku pro ověření DIČ (VatNo)"));
    connect(over, &QPushButton::clicked, this, [this] { OverDic(); });
    rozvrh->addWidget(FEdDic, 1);
    rozvrh->addWidget(over);
    return panel;
}

void TFmViewKontakt::DialogDic()
{
    if (TFrameVatDialog::PocetZivych() >= NejvysePoctuRamcuDic) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Dialog je již otevřen, nelze otevírat vícenásobně"));
        return;
    }
    if (Hodnota("ID_OBJCT").isEmpty() || FDruh != DruhOrganizace)
        return;
    TKForm okno(this, k_mpsHightWidthOnly, true, QStringLiteral("TFrameVatDialog"));
    okno.setWindowTitle(QStringLiteral("DIČ (VatNo) pro organizaci ") + Hodnota("NAZEV_OBJCT"));
    auto* ramec = new TFrameVatDialog(&okno);
    (new QVBoxLayout(&okno))->addWidget(ramec);
    okno.resize(ramec->sizeHint());
    okno.Loaded();
    ramec->Ico = Hodnota("ICO_ORGAN");
    ramec->SetAktOrgan(GetAktObj());
    if (ramec->LzeZobrazit)
        TKModalRunner::Current().Spust(okno);
    ramec->Zavri();
    // The dialog writes the numbers itself: an edit takes the default one,
    // a contact in browse is read again.
    if (Edituje())
        NastavHodnotu("VATNO_ORGAN", ramec->DejVatNoOrgan());
    else
        FQueKontakt->Refresh();
    if (!Hodnota("VATNO_ORGAN").isEmpty())
        FEdDic->SetReadOnly(true);
}

void TFmViewKontakt::OverDic()
{
    if (Edituje()) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Máte rozpracovaná data, nelze validovat DIČ(VatNo)"));
        return;
    }
    if (const QString dic = Hodnota("VATNO_ORGAN"); !dic.isEmpty())
        OverPlatnostVatNo(dic);
    else
        TDbZakl::Current().ZpravaInfo(QStringLiteral("DIČ je prázdné, není co validovat"));
}

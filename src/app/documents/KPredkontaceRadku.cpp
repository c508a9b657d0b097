/*
 * Opens a modal choice of the pre-contation for one document row and formats a pair of accounts as
 * text. The dialog works directly on the row's field, and only afterwards is an empty name filled
 * in.
 */
#include "app/documents/KPredkontaceRadku.h"

#include "app/accounting/FramDokladPU.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TField.h"
#include "visual/forms/TKForm.h"

#include <QVBoxLayout>

void ZvolPredkontaciRadku(QWidget* owner, TKWQueryTridaDokla* doklad, TKWQueryRadekObsahu& radek)
{
    if (!doklad || !radek.Active())
        return;
    // A missing field and a null one both give an empty text, so callers need no separate test.
    const auto text = [](TDataSet& data, const char* jmeno) {
        const TField* pole = data.FindField(QLatin1String(jmeno));
        return pole && !pole->IsNull() ? pole->AsString().trimmed() : QString();
    };
    TKForm dialog(owner);
    dialog.SetZavirejEsc(true);
    dialog.SetPosition(TPosition::poOwnerFormCenter);
    dialog.SetBorderStyle(TFormBorderStyle::bsDialog);
    dialog.setWindowTitle(QStringLiteral("Předkontace dokladu: ") + text(*doklad, "CISLO_OBJCT"));
    auto* frame = new TFrameDokladPU(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(frame);
    frame->Pripojit(doklad, text(radek, "NAZEV_DOKOV"));
    frame->SetFieldIdPrKon(radek.FieldByName(QStringLiteral("ID_DOKPU_Z_DOKOB")));
    frame->NastavRezim(TFrameDokladPU::RezimVolba | TFrameDokladPU::RezimEditace | TFrameDokladPU::RezimZaklad);
    // The frame is closed whatever the dialog ends with.
    struct TZavri {
        // Being declared after the dialog, the guard is destroyed before it, while the frame still
        // exists. It is in place before Otevri, so an exception there closes the frame too.
        TFrameDokladPU* Frame;
        ~TZavri() { Frame->Zavri(); }
    } zavri{frame};
    frame->Otevri();
    dialog.resize(frame->sizeHint().width(), frame->sizeHint().height() + 40);
    ZobrazFormular(&dialog, true);
    const bool edituje = radek.State() == TDataSetState::dsEdit || radek.State() == TDataSetState::dsInsert;
    // The state is read after the dialog, and a name already present is not overwritten.
    if (edituje && text(radek, "NAZEV_DOKOV").isEmpty()) {
        radek.NactiPredkontace();
        if (!radek.PredkontaceZakl().Nazev.isEmpty())
            radek.FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(radek.PredkontaceZakl().Nazev);
    }
}

QString TextUctuPredkontace(const TKTextyPredkontace& p, bool strediskova)
{
    if (p.UcetMd.isEmpty() && p.UcetDal.isEmpty())
        return QString();
    // Accounts 518 and 321 with centres 10 and 20 give "518 [10] / 321 [20]"; without cost-centre
    // accounting the same group gives "518 / 321".
    if (strediskova && !p.StredMd.isEmpty())
        return p.UcetMd + QStringLiteral(" [") + p.StredMd + QStringLiteral("] / ") + p.UcetDal + QStringLiteral(" [")
            + p.StredDal + u']';
    return p.UcetMd + QStringLiteral(" / ") + p.UcetDal;
}

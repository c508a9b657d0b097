/*
 * Fills a window with the registered related-objects frame, which is created in the constructor
 * but given its object only when the window shows, so SetQueObjekt has to be called before that.
 */
#include "app/viewers/links/FrmSouvisi.h"

#include "app/viewers/dialogs/KRamceVazeb.h"
#include "nonvisual/datasets/TKWQueryTrida.h"

#include <QVBoxLayout>

TFormSouvisi::TFormSouvisi(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormSouvisi"));
    resize(650, 200);
    FFrame = RamecVazeb<IFrameSouvisi>(TKRamceVazeb::Current().FrameSouvisi, this, "FrameSouvisi");
    QWidget* ramec = FFrame->Ramec();
    ramec->setObjectName(QStringLiteral("FrameSouvisi"));
    ramec->setProperty("HelpKeyword", QStringLiteral("FrameSouvisi_H"));
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->addWidget(ramec);
}

// Defined here because the header only forward-declares IFrameSouvisi, which must be complete to
// be deleted.
TFormSouvisi::~TFormSouvisi() = default;

void TFormSouvisi::DoShow()
{
    TKForm::DoShow();
    FFrame->Inicializuj(FQueObjekt);
}

/*
 * Lists a product's accounts by purpose of delivery and class, and lets the user change the
 * individual account of the current row in a field below the grid. SetProdukt opens the list, and
 * scrolling copies the row into the field, which is read-only until Odemkni. Typed text is marked
 * in FZmeneno, checked by EdUcetExit and stored by ZapisUcet. To keep an edit, UlozZmeny has to
 * come before ZamkniAObnov, which discards it.
 */
#include "app/stock/FramUdoUcet.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/model/KUdoUcet.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KEdit.h"
#include "visual/dialogs/TFormCiselnikProHodnotu.h"
#include "visual/grid/TKDBGrid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

TFrameUdoUcet::TFrameUdoUcet(QWidget* owner)
    : QWidget(owner), FProdukt(std::make_unique<TKDatObjekt>()), FQue(std::make_unique<TKWQuery>()),
      FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameUdoUcet"));
    FQue->SetName(QStringLiteral("QueUDO"));
    FQue->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQue->SetCommandText(KUdoUcet::SqlSeznamu);
    // Looks the fields up on the open query, so the captions are applied again at each opening.
    FQue->AfterOpen = [this](TDataSet*) {
        const std::pair<const char*, const char*> popisy[] = {{"NAZEV_UDORE", "Účel dodávky"},
                                                              {"TRIDA_UDOTR", "Druh"},
                                                              {"UCET_OPER_UDOTR", "Globál"},
                                                              {"UCET_UDOUC", "Individuál"}};
        for (const auto& [pole, popis] : popisy)
            if (TField* f = FQue->FindField(QLatin1String(pole)))
                f->SetDisplayLabel(QString::fromUtf8(popis));
        // Hidden from the grid only: ZapisUcet still needs this field as half of the row's key.
        if (TField* f = FQue->FindField(QStringLiteral("UCEL_DODAV_UDOTR")))
            f->SetVisible(false);
    };
    // The field takes the new row's account and the flag is cleared, so text typed for one row
    // cannot be stored to another.
    FQue->AfterScroll = [this](TDataSet*) {
        FLblUcel->setText(Pole("NAZEV_UDORE"));
        FLblTrida->setText(Pole("TRIDA_UDOTR"));
        FEdUcet->setText(Pole("UCET_UDOUC"));
        FZmeneno = false;
    };
    FDs->SetDataSet(FQue.get());

    auto* rozvrh = new QVBoxLayout(this);
    auto* hlava = new QHBoxLayout;
    hlava->addWidget(new QLabel(QStringLiteral("Název produktu"), this));
    FLblNazev = new QLabel(this);
    FLblNazev->setObjectName(QStringLiteral("LblNazevProduktu"));
    hlava->addWidget(FLblNazev, 1);
    rozvrh->addLayout(hlava);
    FMrizka = new TKDBGrid(this);
    FMrizka->setObjectName(QStringLiteral("DbGrUDO"));
    FMrizka->SetDataSource(FDs.get());
    FMrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rozvrh->addWidget(FMrizka, 1);
    auto* dole = new QFormLayout;
    FLblUcel = new QLabel(this);
    FLblTrida = new QLabel(this);
    dole->addRow(QStringLiteral("Účel dodávky"), FLblUcel);
    dole->addRow(QStringLiteral("Druh"), FLblTrida);
    FEdUcet = new TKEdit(this);
    FEdUcet->setObjectName(QStringLiteral("EdUcet"));
    FEdUcet->SetButtonVisible(true);
    FEdUcet->SetReadOnly(true);
    FEdUcet->setEnabled(false);
    // textEdited reports typing only. The setText calls in this class do not emit it, so filling
    // the field from a row never counts as a change.
    connect(FEdUcet, &QLineEdit::textEdited, this, [this] { FZmeneno = true; });
    connect(FEdUcet, &QLineEdit::editingFinished, this, [this] { EdUcetExit(); });
    // The choice is stored directly, without the validity query that typed text goes through.
    // While the field is locked the button does nothing, and an aborted dialog leaves the account
    // alone.
    FEdUcet->OnClickButton = [this](QWidget*) {
        QString ucet = FEdUcet->text().trimmed();
        try {
            if (!FEdUcet->ReadOnly() && DejCiselnikProHodnotu(QStringLiteral("TUROZA"), ucet, this))
                ZapisUcet(ucet);
        } catch (EAbort&) {
        }
    };
    dole->addRow(QStringLiteral("Individuální účet"), FEdUcet);
    rozvrh->addLayout(dole);
}

TFrameUdoUcet::~TFrameUdoUcet()
{
    FQue->Close();
}

// Gives an empty string for a closed or empty list or an unknown field, so the scroll handler can
// clear the labels without tests of its own.
QString TFrameUdoUcet::Pole(const char* jmeno) const
{
    TField* pole = FQue->Active() && !FQue->IsEmpty() ? FQue->FindField(QLatin1String(jmeno)) : nullptr;
    return pole ? pole->AsString() : QString();
}

void TFrameUdoUcet::SetProdukt(const TKDatObjekt* produkt)
{
    if (produkt)
        FProdukt->Assign(produkt);
    else
        FProdukt->Clear();
    FLblNazev->setText(FProdukt->Nazev());
    FQue->Close();
    // Without a product the empty id converts to 0 and the query still opens; the field is then
    // disabled below.
    FQue->ParamByName(QStringLiteral("IdProdu"))->SetAsLargeInt(FProdukt->Id().toLongLong());
    FQue->ParamByName(QStringLiteral("NeTridu"))->SetAsString(KUdoUcet::NeTridu(FProdukt->KodTridy()));
    FQue->Open();
    FEdUcet->setEnabled(!FProdukt->Id().isEmpty());
}

QString TFrameUdoUcet::TitulekTisku() const
{
    return QStringLiteral("Účty produktu ") + FProdukt->Nazev();
}

void TFrameUdoUcet::Odemkni()
{
    FEdUcet->SetReadOnly(false);
}

void TFrameUdoUcet::ZamkniAObnov()
{
    FEdUcet->setText(Pole("UCET_UDOUC"));
    FZmeneno = false;
    FEdUcet->SetReadOnly(true);
}

bool TFrameUdoUcet::UlozZmeny()
{
    return EdUcetExit();
}

// Decides what happens to typed text when the field is left or UlozZmeny is called. True lets the
// caller go on; false means the account was not accepted and the focus is back in the field. An
// empty account is passed on without a validity check.
bool TFrameUdoUcet::EdUcetExit()
{
    if (!FZmeneno)
        return true;
    if (FEdUcet->ReadOnly()) {
        ZamkniAObnov();
        return true;
    }
    const QString ucet = FEdUcet->text().trimmed();
    if (ucet.isEmpty()) {
        ZapisUcet(ucet);
        return true;
    }
    const TKDotaz platny = KUdoUcet::DotazPlatnyUcet(ucet);
    if (TDbZakl::Current().WDbLumravia().DejSQLBool(platny.Sql, false, platny.Args)) {
        ZapisUcet(ucet);
        return true;
    }
    // A copy goes to the dialog, so the typed text is still in the field if nothing is chosen.
    QString vybrany = ucet;
    try {
        if (DejCiselnikProHodnotu(QStringLiteral("TUROZA"), vybrany, this)) {
            ZapisUcet(vybrany);
            return true;
        }
    } catch (EAbort&) {
        // Left without a choice: the typed text stays to be corrected.
    }
    FEdUcet->setFocus();
    return false;
}

void TFrameUdoUcet::ZapisUcet(const QString& ucet)
{
    if (FProdukt->Id().isEmpty() || !FQue->Active() || FQue->IsEmpty())
        return;
    try {
        // Both key values are read before the write, because Refresh may change the current row;
        // Locate then uses them to return to the edited one.
        const QString ucel = Pole("UCEL_DODAV_UDOTR");
        const QString trida = Pole("TRIDA_UDOTR");
        const TKDotaz prikaz = KUdoUcet::PrikazZapisUctu(ucel, trida, FProdukt->Id(), ucet);
        TDbZakl::Current().WDbLumravia().ProvedSQL(prikaz.Sql, prikaz.Args);
        // Reached only if the command did not throw. After a failure the flag stays set and the
        // text still counts as unsaved.
        FZmeneno = false;
        FQue->Refresh();
        FQue->Locate(QStringLiteral("UCEL_DODAV_UDOTR;TRIDA_UDOTR"), QVariantList{ucel, trida}, {});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActUlozitExecute"));
    }
}

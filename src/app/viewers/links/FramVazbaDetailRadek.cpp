/*
 * Edits the single row a link has in an extension table, for subclasses that name the table, its
 * key column and the actions. The constructor builds the query, the data source and the toolbar,
 * NactiDetail opens the query for one link, and ZavriDetail drops a pending edit and closes it.
 * The actions follow the dataset's state only when RefrAkce runs, so the action handlers and
 * NactiDetail call it after their work.
 */
#include "app/viewers/links/FramVazbaDetailRadek.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QFormLayout>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFrameVazbaDetailRadek::TFrameVazbaDetailRadek(QWidget* parent, const QString& tabulka, const QString& sloupecId,
                                               const TNazvy& nazvy)
    : TFrameVazbaDetail(parent),
      FQueDetail(std::make_unique<TKWQuery>()),
      FDsDetail(std::make_unique<TDataSource>()),
      FSloupecId(sloupecId)
{
    FQueDetail->SetConnection(&TDbZakl::Current().WDbLumravia());
    // Both names are the frame's constants.
    FQueDetail->SetCommandText(QStringLiteral("SELECT * FROM %1 WHERE %2 = :IdVazby").arg(tabulka, sloupecId));
    // A new row takes the id of the link shown as its key, so the query by IdVazby finds the row
    // again.
    FQueDetail->OnNewRecord = [this](TDataSet*) {
        FQueDetail->FieldByName(FSloupecId)->SetAsLargeInt(IdVazby());
    };
    FDsDetail->SetDataSet(FQueDetail.get());
    FActEdit = PridejAkci(nazvy.Edit, nazvy.EditText, QStringLiteral("F2"));
    FActCancel = PridejAkci(nazvy.Cancel, QStringLiteral("Zrušit editaci"), QStringLiteral("Ctrl+Backspace"));
    FActPost = PridejAkci(nazvy.Post, QStringLiteral("Uložit"), QStringLiteral("Ctrl+S"));
    connect(FActEdit, &QAction::triggered, this, &TFrameVazbaDetailRadek::Edituj);
    connect(FActCancel, &QAction::triggered, this, [this] {
        FQueDetail->Cancel();
        RefrAkce();
    });
    connect(FActPost, &QAction::triggered, this, [this] {
        UlozEditaci(false);
        RefrAkce();
    });
    FToolBar = new QToolBar(this);
    FItemEdit = new QToolButton(FToolBar);
    FItemEdit->setObjectName(QStringLiteral("KXItemEdit"));
    FToolBar->addWidget(FItemEdit);
    FToolBar->addAction(FActPost);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(FToolBar);
    FFormular = new QFormLayout;
    rozvrh->addLayout(FFormular);
    rozvrh->addStretch();
    RefrAkce();
}

TFrameVazbaDetailRadek::~TFrameVazbaDetailRadek()
{
    // The data source lets go of the dataset while both objects still exist.
    FDsDetail->SetDataSet(nullptr);
}

void TFrameVazbaDetailRadek::NactiDetail(qint64 idVazby)
{
    TFrameVazbaDetail::NactiDetail(idVazby);
    OtevriProVazbu(*FQueDetail, idVazby);
    RefrAkce();
}

void TFrameVazbaDetailRadek::ZavriDetail()
{
    // A pending edit is dropped without a question; whoever wants it kept calls UlozEditaci first.
    if (Edituje())
        FQueDetail->Cancel();
    FQueDetail->Close();
    TFrameVazbaDetail::ZavriDetail();
}

bool TFrameVazbaDetailRadek::Edituje() const
{
    const TDataSetState stav = FQueDetail->State();
    return stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert;
}

void TFrameVazbaDetailRadek::Edituj()
{
    try {
        // An empty result means that the link has no row yet, so editing begins with an insert,
        // whose key OnNewRecord fills in.
        if (FQueDetail->IsEmpty())
            FQueDetail->Insert();
        else
            FQueDetail->Edit();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActEditExecute"));
    }
    RefrAkce();
}

bool TFrameVazbaDetailRadek::UlozEditaci(bool ptatSe)
{
    if (!Edituje())
        return true;
    try {
        if (ptatSe)
            FQueDetail->Post();
        else
            FQueDetail->PostWithoutAsking();
    } catch (EAbort&) {
        // An abort ends the save quietly, while other exceptions are reported before the same
        // false is returned.
        return false;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPostExecute"));
        return false;
    }
    // A post that returns but leaves the row in editing counts as not saved.
    return !Edituje();
}

void TFrameVazbaDetailRadek::RefrAkce()
{
    const bool edituje = Edituje();
    const bool otevreno = FQueDetail->Active();
    FActEdit->setEnabled(otevreno && !edituje);
    FActCancel->setEnabled(edituje);
    FActPost->setEnabled(edituje);
    FItemEdit->setDefaultAction(edituje ? FActCancel : FActEdit);
}

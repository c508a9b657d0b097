/*
 * Shows the picture of one product in a window sized to fit it. NastavProdukt runs the query,
 * feeds the image control through the data source, centres the window over its owner and sets the
 * title. It can be called again for another product, as it closes the previous query first.
 */
#include "app/stock/FrmUkazObrazek.h"

#include "app/stock/model/KUlozeniProduktu.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/TKDBImage.h"

#include <QVBoxLayout>

TFormUkazObrazek::TFormUkazObrazek(QWidget* owner, TKSQLConnection& spojeni)
    : TKForm(owner), FQue(std::make_unique<TKWQuery>()), FDs(std::make_unique<TDataSource>()),
      FObrazek(new TKDBImage(this))
{
    setObjectName(QStringLiteral("FormUkazObrazek"));
    setWindowTitle(QStringLiteral("Obrázek"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    FQue->SetConnection(&spojeni);
    FDs->SetDataSet(FQue.get());
    FObrazek->setObjectName(QStringLiteral("DBImageProdu"));
    FObrazek->SetDataField(QStringLiteral("IMAGE_PRODU"));
    FObrazek->setAlignment(Qt::AlignCenter);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->addWidget(FObrazek);
    // Ties the window's size to the layout's size hint, so it follows the picture and cannot be
    // resized by hand.
    rozvrh->setSizeConstraint(QLayout::SetFixedSize);
}

TFormUkazObrazek::~TFormUkazObrazek()
{
    // The image control is a child widget and outlives the members FDs and FQue, so it must let go
    // of the data source before they are destroyed.
    FObrazek->SetDataSource(nullptr);
    FQue->Close();
}

void TFormUkazObrazek::NastavProdukt(const QString& idProduktu)
{
    FQue->Close();
    FQue->SetCommandText(KUlozeniProduktu::SqlOknaObrazku);
    // toLongLong gives 0 for text that is not a number.
    FQue->ParamByName(QStringLiteral("IdProdu"))->SetAsLargeInt(idProduktu.toLongLong());
    FQue->Open();
    FObrazek->SetDataSource(FDs.get());
    FObrazek->NactiObrazek();
    // The size has to be settled before centring: an owner at left 100 and 800 wide puts a window
    // 300 wide at 100 + 250 = 350.
    adjustSize();
    if (QWidget* vlastnik = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect okno = vlastnik->frameGeometry();
        move(okno.left() + (okno.width() - width()) / 2, okno.top() + (okno.height() - height()) / 2);
    }
    // Without a row the title stays as it was.
    if (!FQue->Eof())
        setWindowTitle(FQue->FieldByName(QStringLiteral("KOD_PRODU"))->AsString().trimmed() + QStringLiteral(", ") +
                       FQue->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString());
}

bool TFormUkazObrazek::MaObrazek(TKSQLConnection& spojeni, const QString& idProduktu)
{
    const TKDotaz dotaz = KUlozeniProduktu::DotazMaObrazek(idProduktu);
    return spojeni.DejSQLBool(dotaz.Sql, false, dotaz.Args);
}

#include "app/orders/FmeFolderViewProduVyrob.h"

#include "app/orders/model/KProduktyObjednavek.h"
#include "app/shell/start/DmDbZakl.h"

TFmFolderViewProduVyrob::TFmFolderViewProduVyrob(QWidget* owner)
    : TFmFolderViewProdukty(owner, QStringLiteral("SYS_PRODU_VYROB"))
{
    setObjectName(QStringLiteral("FmFolderViewProduVyrob"));
}

TKTridaFolderView TFmFolderViewProduVyrob::Trida()
{
    return [](QWidget* vlastnik) -> IFolderView* { return new TFmFolderViewProduVyrob(vlastnik); };
}

void TFmFolderViewProduVyrob::Registruj()
{
    RegistrujFolderView(QStringLiteral("SYS_PRODU_VYROB"), QStringLiteral("TFmFolderViewProduVyrob"), Trida());
}

QString TFmFolderViewProduVyrob::Smer(const QString& kodTridy)
{
    return kodTridy == QLatin1String("OBDMSMBZ") ? QStringLiteral("V") : QStringLiteral("P");
}

QString TFmFolderViewProduVyrob::SloupecSmeru(const QString& kodTridy)
{
    return Smer(kodTridy) == QLatin1String("V") ? QStringLiteral("VYDEJE_BUDOU_PRODU") : QStringLiteral("PRIJMY_BUDOU_PRODU");
}

QString TFmFolderViewProduVyrob::PodminkaUcelu() const
{
    return ProduktyObjednavek::PodminkaUcelu(KodTridyObjednavek());
}

QString TFmFolderViewProduVyrob::PlanovaneSloupce() const
{
    // The direction and the state range are the view's own letters.
    const QString rozsah = ProduktyObjednavek::StavOd(Filtr().VcetnePredbeznych) + ProduktyObjednavek::StavDo();
    return QStringLiteral("  Dej_Predpoklad_PV( ID_OBJCT, \"%1\",:<TsEnd,\"%2\") as %3,\r\n"
                          "  Dej_zust_produ_oper_sum(ID_OBJCT) as ZUST_SUM_PRSKA,\r\n")
        .arg(Smer(KodTridyObjednavek()), rozsah, SloupecSmeru(KodTridyObjednavek()));
}

#include "app/orders/FmeFolderViewProduVyrob.h"

#include "app/orders/model/KProduktyObjednavek.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/DateUtils.h"
#include "platform/data/TField.h"
#include "visual/grid/TKDBGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

TFmFolderViewProduVyrob::TFmFolderViewProduVyrob(QWidget* owner)
    : TFmFolderViewProdukty(owner, QStringLiteral("SYS_PRODU_VYROB")), FSloupce(new QComboBox(this))
{
    setObjectName(QStringLiteral("FmFolderViewProduVyrob"));
    FSloupce->setObjectName(QStringLiteral("TBXCoBoxItmExtSloupce"));
    FSloupce->addItems({QStringLiteral("Standard"), QStringLiteral("Rozpis dnů"), QStringLiteral("Rozpis týdnů"),
                        QStringLiteral("Rozpis měsíců")});
    RadekFiltru()->addWidget(new QLabel(QStringLiteral("Sloupce"), this));
    RadekFiltru()->addWidget(FSloupce);
    connect(FSloupce, &QComboBox::currentIndexChanged, this, [this] { ZmenaSloupcu(); });
    QueProdukty()->OnGetTiskSestNadpis = [](TKWQuery*, QString& text) {
        text = QStringLiteral("Souhrn objednaných výrobků");
    };
    QueProdukty()->OnGetTiskSestFiltPopis = [this](TKWQuery*, QString& text) {
        text = ProduktyObjednavek::PopisFiltru(Filtr(), false);
        const QString sada = ProduktyObjednavek::PopisSady(SadaSloupcu());
        if (!sada.isEmpty())
            text += QStringLiteral("\r\n") + sada;
    };
}

TKTridaFolderView TFmFolderViewProduVyrob::Trida()
{
    return [](QWidget* vlastnik) -> IFolderView* { return new TFmFolderViewProduVyrob(vlastnik); };
}

void TFmFolderViewProduVyrob::Registruj()
{
    RegistrujFolderView(QStringLiteral("SYS_PRODU_VYROB"), QStringLiteral("TFmFolderViewProduVyrob"), Trida());
}

ProduktyObjednavek::TSadaSloupcu TFmFolderViewProduVyrob::SadaSloupcu() const
{
    return static_cast<ProduktyObjednavek::TSadaSloupcu>(std::max(0, FSloupce->currentIndex()));
}

void TFmFolderViewProduVyrob::ZmenaSloupcu()
{
    if (QueProdukty()->Active())
        ZnovuNactiProdukty();
}

QString TFmFolderViewProduVyrob::PodminkaUcelu() const
{
    return ProduktyObjednavek::PodminkaUcelu(KodTridyObjednavek());
}

QString TFmFolderViewProduVyrob::PlanovaneSloupce() const
{
    return ProduktyObjednavek::SqlPlanovanych(SadaSloupcu(), KodTridyObjednavek(), Filtr().VcetnePredbeznych);
}

void TFmFolderViewProduVyrob::PoOtevreniProduktu(TDataSet& data)
{
    const ProduktyObjednavek::TSadaSloupcu sada = SadaSloupcu();
    const auto sloupce = ProduktyObjednavek::PlanovaneSloupce(sada, KodTridyObjednavek(), Date());
    data.DisableControls();
    if (sada != ProduktyObjednavek::TSadaSloupcu::Standard)
        if (TField* nazev = data.FindField(QStringLiteral("NAZEV_OBJCT")))
            nazev->SetDisplayLabel(QStringLiteral("Název výrobku"));
    for (const ProduktyObjednavek::TPlanovanySloupec& s : sloupce)
        if (TField* f = data.FindField(s.Pole))
            f->SetDisplayLabel(s.Titulek);
    data.EnableControls();
    if (sada != ProduktyObjednavek::TSadaSloupcu::Standard)
        KDBGridSouhrnProdukty()->SetSirkaSloupce(QStringLiteral("NAZEV_OBJCT"), 140);
    for (const ProduktyObjednavek::TPlanovanySloupec& s : sloupce)
        KDBGridSouhrnProdukty()->SetSirkaSloupce(s.Pole, s.Sirka);
}

void TFmFolderViewProduVyrob::PoOtevreniDetailu(TDataSet& data)
{
    const ProduktyObjednavek::TSloupceDetailu s = ProduktyObjednavek::SloupceDetailu(KodTridyObjednavek());
    if (!s.Meni)
        return;
    const auto nastav = [&data](const char* pole, bool viditelny, const QString& titulek) {
        if (TField* f = data.FindField(QLatin1String(pole))) {
            f->SetVisible(viditelny);
            if (!titulek.isEmpty())
                f->SetDisplayLabel(titulek);
        }
    };
    data.DisableControls();
    nastav("VYDEJE_BUDOU_DOKOV", s.Vydeje, s.TitulekVydeju);
    nastav("PRIJMY_BUDOU_DOKOV", s.Prijmy, s.TitulekPrijmu);
    nastav("NAZEV_AKTER_DOKOV", s.Akter, QString());
    data.EnableControls();
}

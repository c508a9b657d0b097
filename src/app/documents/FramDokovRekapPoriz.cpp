#include "app/documents/FramDokovRekapPoriz.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/queries/TKWQueryRadekDokov.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KLabely.h"
#include "visual/grid/TKDBGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

const QString Sklad = QStringLiteral("OBDOSKPR");
const QString Faktury = QStringLiteral("OBDODDNA");

// The rows of documents of one class made from the row.
QString SqlRadku(const QString& trida)
{
    return QStringLiteral("SELECT USER \r\n  CISLO_OBJCT, TDOKOB.*\r\n\r\nfrom\r\n  TDOKOB, TOBJCT \r\n\r\nwhere\r\n"
                          "  ID_DOKOV_DOKOB = :IdDokov\r\n  AND ID_OBJCT = ID_DOKLA_DOKOB\r\n  AND TRIDA_OBJCT = \"")
           + trida + QStringLiteral("\"");
}

} // namespace

TFrameDokovRekapPoriz::TFrameDokovRekapPoriz(QWidget* parent)
    : TRowSideFrame(parent), FQueSklad(std::make_unique<TKWQuery>()),
      FQueFaktury(std::make_unique<TKWQuery>()), FDsSklad(std::make_unique<TDataSource>()),
      FDsFaktury(std::make_unique<TDataSource>())
{
    auto* hlavni = new QVBoxLayout(this);
    auto* zahlavi = new QGroupBox(this);
    PridejZahlaviRadku(new QHBoxLayout(zahlavi));
    hlavni->addWidget(zahlavi);

    auto* rozdelovac = new QSplitter(Qt::Horizontal, this);
    auto strana = [&](const QString& nadpis, TKWQuery& query, TDataSource& zdroj, TKDBGrid*& mrizka, TKLabel*& celkem,
                      QLabel*& prebyvaPopis, TKLabel*& prebyva) {
        auto* panel = new QGroupBox(nadpis, rozdelovac);
        panel->setMinimumWidth(50);
        auto* sloupec = new QVBoxLayout(panel);
        mrizka = new TKDBGrid(panel);
        zdroj.SetDataSet(&query);
        mrizka->SetDataSource(&zdroj);
        sloupec->addWidget(mrizka, 1);
        auto* soucty = new QGridLayout;
        celkem = new TKLabel(panel);
        prebyva = new TKLabel(panel);
        prebyvaPopis = new QLabel(QStringLiteral("Přebývá"), panel);
        soucty->addWidget(new QLabel(QStringLiteral("Celkem"), panel), 0, 0);
        soucty->addWidget(celkem, 0, 1);
        soucty->addWidget(prebyvaPopis, 1, 0);
        soucty->addWidget(prebyva, 1, 1);
        sloupec->addLayout(soucty);
        rozdelovac->addWidget(panel);
        return panel;
    };
    FLevy = strana(QStringLiteral("Sklad"), *FQueSklad, *FDsSklad, FGridSklad, FCelkemSklad, FPrebyvaSkladPopis,
                   FPrebyvaSklad);
    strana(QStringLiteral("Přijaté faktury"), *FQueFaktury, *FDsFaktury, FGridFaktury, FCelkemFaktury,
           FPrebyvaFakturyPopis, FPrebyvaFaktury);
    hlavni->addWidget(rozdelovac, 1);

    FQueSklad->SetCommandText(SqlRadku(Sklad));
    FQueSklad->SetPrimaryKey(QStringLiteral("ID_DOKOB"));
    FQueFaktury->SetCommandText(SqlRadku(Faktury));
    for (TKWQuery* query : {FQueSklad.get(), FQueFaktury.get()}) {
        query->SetConnection(DejKSQLConnection());
        query->AfterRefresh = [this](TDataSet*) { VypisZahlavi(); };
    }
    VypisZahlavi();
}

TFrameDokovRekapPoriz::~TFrameDokovRekapPoriz()
{
    FQueSklad->Close();
    FQueFaktury->Close();
}

void TFrameDokovRekapPoriz::NactiRadek()
{
    try {
        for (TKWQuery* query : {FQueSklad.get(), FQueFaktury.get()}) {
            query->Close();
            if (IdDokov().isEmpty())
                continue;
            query->ParamByName(QStringLiteral("IdDokov"))->SetAsLargeInt(IdNaCislo(IdDokov()));
            query->Open();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetIdDokov"));
    }
}

Currency TFrameDokovRekapPoriz::Soucet(const QString& trida)
{
    return DejKSQLConnection()->DejSQLCurrency(
        QStringLiteral("SET :Result = (SELECT USER Sum(CASTKA_Z_NM_DOKOB) from TDOKOB, TOBJCT \r\n"
                       " where ID_DOKOV_DOKOB = :<IdDokov\r\n   AND ID_OBJCT = ID_DOKLA_DOKOB\r\n"
                       "   AND TRIDA_OBJCT = :<Trida)"),
        Currency(), {SQLArgId(QStringLiteral("IdDokov"), IdDokov()), SQLArgText(QStringLiteral("Trida"), trida)});
}

void TFrameDokovRekapPoriz::UkazPrebytek(QLabel* popis, TKLabel* castka, Currency vice, Currency mene)
{
    const bool prebyva = vice > mene;
    popis->setVisible(prebyva);
    castka->setVisible(prebyva);
    if (prebyva)
        castka->SetCastka(vice - mene);
}

void TFrameDokovRekapPoriz::VypisZahlavi()
{
    Currency sklad;
    Currency faktury;
    try {
        if (!IdDokov().isEmpty()) {
            sklad = Soucet(Sklad);
            faktury = Soucet(Faktury);
        }
        FCelkemSklad->SetCastka(sklad);
        FCelkemFaktury->SetCastka(faktury);
        UkazPrebytek(FPrebyvaSkladPopis, FPrebyvaSklad, sklad, faktury);
        UkazPrebytek(FPrebyvaFakturyPopis, FPrebyvaFaktury, faktury, sklad);
        VypisZahlaviRadku();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("VypisZahlavi"));
    }
}

void TFrameDokovRekapPoriz::resizeEvent(QResizeEvent* event)
{
    TRowSideFrame::resizeEvent(event);
    FLevy->resize((width() - 5) / 2, FLevy->height());
}

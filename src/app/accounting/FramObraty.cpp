#include "app/accounting/FramObraty.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const struct {
    const char* Pole;
    const char* Titulek;
} SloupceObratu[] = {
    {"NAZEV_DUCOB", "Období"},
    {"ZUST_POC_HLKNI", "Počáteční zůstatek"},
    {"OBRAT_MD_HLKNI", "Obrat MD"},
    {"OBRAT_DAL_HLKNI", "Obrat Dal"},
    {"ZUST_KON_HLKNI", "Konečný zůstatek"},
    {"UCET_MIN_HLKNI", "Účet minim."},
    {"UCET_MAX_HLKNI", "Účet maxim."},
};

} // namespace

TFrameObraty::TFrameObraty(QWidget* parent)
    : QFrame(parent), FQue(std::make_unique<TKWQuery>()), FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameObraty"));
    FQue->SetName(QStringLiteral("QueObraty"));
    FQue->SetConnection(DejKSQLConnection());
    FQue->SetReadOnly(true);
    FQue->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) { text = NadpisTisku(); };
    FDs->SetDataSet(FQue.get());
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(this);
    rozvrh->addWidget(lista);
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("DbGridObraty"));
    FGrid->SetDataSource(FDs.get());
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rozvrh->addWidget(FGrid, 1);
    auto* tisk = new QAction(QStringLiteral("Tisk obratů opisem obrazovky"), this);
    tisk->setObjectName(QStringLiteral("ActTiskObratu"));
    lista->addAction(tisk);
    addAction(tisk);
    connect(tisk, &QAction::triggered, this, [this] {
        try {
            FGrid->ExportOpisem();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ActTiskObratuExecute"));
        }
    });
}

TFrameObraty::~TFrameObraty()
{
    FGrid->SetDataSource(nullptr);
    FDs->SetDataSet(nullptr);
}

void TFrameObraty::SetUcet(const QString& ucet)
{
    if (ucet == FNastaveni.Ucet)
        return;
    FNastaveni.Ucet = ucet;
    FStabilni = false;
}

void TFrameObraty::SetObdobiOd(int idi)
{
    if (idi == FNastaveni.ObdobiOd)
        return;
    FNastaveni.ObdobiOd = idi;
    FStabilni = false;
}

void TFrameObraty::SetObdobiDo(int idi)
{
    if (idi == FNastaveni.ObdobiDo)
        return;
    FNastaveni.ObdobiDo = idi;
    FStabilni = false;
}

void TFrameObraty::SetStredisko(const QString& stredisko)
{
    if (stredisko == FNastaveni.Stredisko)
        return;
    FNastaveni.Stredisko = stredisko;
    if (!stredisko.isEmpty())
        FNastaveni.Usek.clear();
    FStabilni = false;
}

void TFrameObraty::SetUsek(const QString& usek)
{
    if (usek == FNastaveni.Usek)
        return;
    FNastaveni.Usek = usek;
    if (!usek.isEmpty())
        FNastaveni.Stredisko.clear();
    FStabilni = false;
}

void TFrameObraty::SetPodminka(const QString& podminka)
{
    if (podminka == FPodminka)
        return;
    FPodminka = podminka;
    FStabilni = false;
}

void TFrameObraty::NactiObraty(const QColor& barva)
{
    if (FStabilni)
        return;
    const KUcetniDenik::TDotaz dotaz = KObraty::SestavDotaz(FNastaveni);
    FQue->Close();
    KUcetniDenik::Pripoj(*FQue, {KObraty::VlozPodminku(dotaz.Sql, FPodminka), dotaz.Parametry}, {});
    {
        FQue->DisableControls();
        const auto povol = qScopeGuard([this] { FQue->EnableControls(); });
        FQue->Open();
        ++FNacteni;
        NastavSloupce();
    }
    if (barva.isValid()) {
        QPalette paleta = FGrid->palette();
        paleta.setColor(QPalette::Base, barva);
        FGrid->setPalette(paleta);
    }
    if (FTitulekZalozky)
        if (auto* stranky = qobject_cast<QTabWidget*>(parentWidget() ? parentWidget()->parentWidget() : nullptr)) {
            const int index = stranky->indexOf(parentWidget());
            if (index >= 0)
                stranky->setTabText(index, KObraty::TitulekZalozky(FNastaveni.Ucet));
        }
    FStabilni = true;
}

void TFrameObraty::NastavSloupce()
{
    TDataSet& d = *FQue;
    for (int i = 0; i < d.FieldCount(); ++i)
        d.Fields()[i]->SetVisible(false);
    for (const auto& s : SloupceObratu)
        if (TField* pole = d.FindField(QLatin1String(s.Pole))) {
            pole->SetVisible(true);
            pole->SetDisplayLabel(QString::fromUtf8(s.Titulek));
        }
}

void TFrameObraty::Obnov()
{
    FStabilni = false;
    NactiObraty(palette().color(QPalette::Window));
}

void TFrameObraty::Zavri()
{
    FQue->Close();
    FStabilni = false;
}

QString TFrameObraty::NadpisTisku() const
{
    TKSQLConnection& s = *DejKSQLConnection();
    const QString ucet = KUcetniDenik::NormalizujUcet(FNastaveni.Ucet);
    return KObraty::NadpisTisku(ucet, s.DejNazevUctu(ucet, FNastaveni.ObdobiOd / 100),
                                KUcetniDenik::NazevDilcihoObdobi(s, FNastaveni.ObdobiOd),
                                KUcetniDenik::NazevDilcihoObdobi(s, FNastaveni.ObdobiDo));
}

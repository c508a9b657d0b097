#include "app/documents/FramDokladParovani.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/FormatUtils.h"
#include "platform/data/DataSetModel.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/grid/KViditelneSloupce.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The session's global settings, without the main data module (the
// gallery has none).
TKGlobInfo* GlobParovani()
{
    return dynamic_cast<TKGlobInfo*>(DejGlobInfo());
}



QString TextCastky(Currency castka)
{
    return FormatCurr(QStringLiteral("#,##0.00"), castka);
}

TKSQLConnection& SessionParovani()
{
    return *DejKSQLConnection();
}

// The page's contents scroll inside the frame: a viewer's page lower than
// their least height would otherwise squeeze the summary's rows over each
// other. The layout of the scrolled contents.
QVBoxLayout* PosuvnyRozvrh(QFrame* ramec)
{
    auto* vnejsi = new QVBoxLayout(ramec);
    vnejsi->setContentsMargins(0, 0, 0, 0);
    auto* posuv = new QScrollArea(ramec);
    posuv->setObjectName(QStringLiteral("ScrollParovani"));
    posuv->setFrameShape(QFrame::NoFrame);
    posuv->setWidgetResizable(true);
    auto* obsah = new QWidget(posuv);
    auto* rozvrh = new QVBoxLayout(obsah);
    posuv->setWidget(obsah);
    vnejsi->addWidget(posuv);
    return rozvrh;
}

} // namespace

TFrameDokladParovani::TFrameDokladParovani(QWidget* parent)
    : QFrame(parent), FQue(std::make_unique<TKWQuery>()), FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameDokladParovani"));
    FQue->SetName(QStringLiteral("QueParPo"));
    FQue->SetConnection(DejKSQLConnection());
    FQue->SetReadOnly(true);
    FQue->SetOrder(QStringLiteral("DAT_VYSTAV_DOKLA, CISLO_OBJCT, ID_DOKOV"));
    FQue->SetOrdered(true);
    FQue->AfterOpen = [this](TDataSet* d) {
        ZobrazJenSloupce(*d, {{"CISLO_OBJCT", "Číslo"},
                              {"VYSTAVEN_DOKLA", "Vystaven"},
                              {"DAT_VZNIK_OBJCT", "Datum"},
                              {"CASTKA_OPER_MD_DOKOB", "Md"},
                              {"CASTKA_OPER_DAL_DOKOB", "Dal"},
                              {"CASTKA_NM_MD_DOKOB", "Md"},
                              {"CASTKA_NM_DAL_DOKOB", "Dal"},
                              {"NAZEV_DOKOV", "Název řádku"},
                              {"NAZEV_OBJCT", "Název dokladu, jehož je řádek součástí"},
                              {"PROTIUCET_DOKOB", "Protiúčet"}});
        RefrMeny();
    };
    FQue->AfterScroll = [this](TDataSet*) { PoPosunu(); };
    FQue->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) { text = TitulekTisku(); };
    FDs->SetDataSet(FQue.get());

    QVBoxLayout* rozvrh = PosuvnyRozvrh(this);
    FHlava = new QLabel(this);
    FHlava->setObjectName(QStringLiteral("LbParDokl"));
    FHlava->setAutoFillBackground(true);
    rozvrh->addWidget(FHlava);
    auto* volby = new QHBoxLayout;
    volby->addWidget(new QLabel(QStringLiteral("Zobrazit v "), this));
    FOper = new QRadioButton(QStringLiteral("???"), this);
    FOper->setObjectName(QStringLiteral("RBOperativni"));
    FOper->setToolTip(QStringLiteral("Operativní měna"));
    FOper->setChecked(true);
    FNarodni = new QRadioButton(QStringLiteral("???"), this);
    FNarodni->setObjectName(QStringLiteral("RBNarodni"));
    FNarodni->setToolTip(QStringLiteral("Národní měna"));
    volby->addWidget(FOper);
    volby->addWidget(FNarodni);
    volby->addSpacing(20);
    volby->addWidget(new QLabel(QStringLiteral("K datu"), this));
    auto* datumy = new QWidget(this);
    auto* datumyRozvrh = new QHBoxLayout(datumy);
    datumyRozvrh->setContentsMargins(0, 0, 0, 0);
    FBez = new QRadioButton(QStringLiteral("Bez omezení"), datumy);
    FBez->setObjectName(QStringLiteral("RBDatBez"));
    FBez->setChecked(true);
    FDo = new QRadioButton(QStringLiteral("Do"), datumy);
    FDo->setObjectName(QStringLiteral("RBDatDo"));
    FDatum = new QDateTimeEdit(QDateTime(QDate::currentDate(), QTime(23, 59, 59)), datumy);
    FDatum->setObjectName(QStringLiteral("DtPickDo"));
    FDatum->setDisplayFormat(QStringLiteral("d.M.yyyy H:mm"));
    FDatum->setReadOnly(true);
    datumyRozvrh->addWidget(FBez);
    datumyRozvrh->addWidget(FDo);
    datumyRozvrh->addWidget(FDatum);
    volby->addWidget(datumy);
    volby->addStretch(1);
    rozvrh->addLayout(volby);
    auto* vysvetleni = new QLabel(
        QStringLiteral("V horní části jsou sumární informace o párovatelném dokladu, počáteční stav, součty párovacích "
                       "položek, zůstatek. V dolní části je podrobný rozpis párovacích položek, které se na tento doklad "
                       "odkazují a ovlivňují tedy jeho zůstatek."),
        this);
    vysvetleni->setWordWrap(true);
    rozvrh->addWidget(vysvetleni);

    auto* skupiny = new QHBoxLayout;
    FSouhrn = new QGroupBox(QStringLiteral("Sumarizace"), this);
    FSouhrn->setObjectName(QStringLiteral("GrpSumarizace"));
    auto* mrizka = new QGridLayout(FSouhrn);
    FHlavaMd = new QLabel(QStringLiteral("Md  "), FSouhrn);
    FHlavaDal = new QLabel(QStringLiteral("Dal  "), FSouhrn);
    mrizka->addWidget(FHlavaMd, 0, 1, Qt::AlignRight);
    mrizka->addWidget(FHlavaDal, 0, 2, Qt::AlignRight);
    const char* const popisy[] = {"Počáteční částka:", "Suma párovacích položek: ", "Zůstatek skutečný:",
                                  "Suma nevystavených pol.: ", "Zůstatek předpokládaný:"};
    for (int r = 0; r < 5; ++r) {
        mrizka->addWidget(new QLabel(QString::fromUtf8(popisy[r]), FSouhrn), r + 1, 0);
        for (int s = 0; s < 2; ++s) {
            FHodnoty[r][s] = new QLabel(FSouhrn);
            FHodnoty[r][s]->setObjectName(QStringLiteral("LblHodnota%1%2").arg(r).arg(s));
            FHodnoty[r][s]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            mrizka->addWidget(FHodnoty[r][s], r + 1, s + 1);
        }
    }
    skupiny->addWidget(FSouhrn, 1);
    FDetail = new QGroupBox(QStringLiteral("Detail párovací položky (řádku)"), this);
    FDetail->setObjectName(QStringLiteral("GrpDetail"));
    auto* detail = new QGridLayout(FDetail);
    FDetailPopis = new QLabel(QStringLiteral("Částka [Md?Dal]"), FDetail);
    FDetailCastka = new QLabel(FDetail);
    FDetailCastka->setObjectName(QStringLiteral("LblDetailCastka"));
    detail->addWidget(FDetailPopis, 0, 0);
    detail->addWidget(FDetailCastka, 0, 1);
    skupiny->addWidget(FDetail, 1);
    rozvrh->addLayout(skupiny);

    auto* lista = new QToolBar(this);
    auto* prohlizec = new QAction(
        QStringLiteral("Otevřít prohlížeč dokladu, ve kterém figuruje napozicovaná párovací položka"), this);
    prohlizec->setObjectName(QStringLiteral("ActViewDoklad"));
    addAction(prohlizec);
    lista->addAction(prohlizec);
    connect(prohlizec, &QAction::triggered, this, [this] { Proved("ActViewDokladExecute", [this] { ProhlizecDokladu(); }); });
    rozvrh->addWidget(lista);
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("KDBGridParPo"));
    FGrid->SetDataSource(FDs.get());
    FGrid->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        const TField* pole = FGrid->Model()->FieldOfColumn(index.column());
        if (pole && pole->FieldName() != QLatin1String("VYSTAVEN_DOKLA")) {
            const QVariant vystaven = FGrid->Model()->DoplnkovaHodnota(index.row(), 0);
            if (vystaven.isValid() && !vystaven.isNull() && !vystaven.toBool())
                volby.palette.setColor(QPalette::Text, palette().color(QPalette::Disabled, QPalette::WindowText));
        }
    };
    FGrid->Model()->SetDoplnkovaPole({QStringLiteral("VYSTAVEN_DOKLA")});
    rozvrh->addWidget(FGrid, 1);

    const auto souhrn = [this] { Proved("RefreshSumarizace", [this] { RefreshSumarizace(false); }); };
    connect(FOper, &QRadioButton::toggled, this, [this, souhrn](bool) {
        RefrMeny();
        souhrn();
    });
    connect(FDo, &QRadioButton::toggled, this, [this, souhrn](bool zapnuto) {
        FDatum->setReadOnly(!zapnuto);
        souhrn();
    });
    connect(FDatum, &QDateTimeEdit::dateTimeChanged, this, [this, souhrn] {
        if (FDo->isChecked())
            souhrn();
    });
    NastavMeny();
}

TFrameDokladParovani::~TFrameDokladParovani()
{
    FQue->AfterScroll = nullptr;
    FQue->AfterOpen = nullptr;
    FGrid->SetDataSource(nullptr);
    FDs->SetDataSet(nullptr);
    FQue->Close();
}

QAction* TFrameDokladParovani::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno, Qt::FindDirectChildrenOnly);
}

void TFrameDokladParovani::Proved(const char* rutina, const std::function<void()>& prikaz)
{
    try {
        prikaz();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
}

void TFrameDokladParovani::SetIdDoklad(const QString& id)
{
    if (id == FIdDoklad)
        return;
    try {
        FIdDoklad = id;
        NastavMeny();
        RefreshSumarizace(true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetIdDoklad"));
        FQue->Close();
        FIdDoklad.clear();
    }
}

void TFrameDokladParovani::Obnov()
{
    if (!FQue->Active())
        return;
    Proved("RefreshSumarizace", [this] {
        NastavMeny();
        RefreshSumarizace(false);
    });
}

QString TFrameDokladParovani::TitulekTisku() const
{
    return QStringLiteral("Párovací položky odkazující se na doklad ")
        + (JePlatneId(FIdDoklad) ? SessionParovani().DejCisloObjektu(FIdDoklad) : QString());
}

void TFrameDokladParovani::SetNarodni(bool narodni)
{
    (narodni ? FNarodni : FOper)->setChecked(true);
}

void TFrameDokladParovani::SetDatumDo(const QDateTime& doChvile)
{
    const QSignalBlocker blok(FDatum);
    if (doChvile.isValid())
        FDatum->setDateTime(doChvile);
    (doChvile.isValid() ? FDo : FBez)->setChecked(true);
    RefreshSumarizace(false);
}

void TFrameDokladParovani::NastavMeny()
{
    const QSignalBlocker a(FOper);
    const QSignalBlocker b(FNarodni);
    if (JePlatneId(FIdDoklad)) {
        const KParovaniDokladu::THlava h = KParovaniDokladu::NactiHlavu(SessionParovani(), IdNaCislo(FIdDoklad));
        const QString domaci = GlobParovani()->OwnCurrency();
        FOper->setChecked(true);
        FOper->setEnabled(true);
        FOper->setText(h.Mena);
        FNarodni->setChecked(false);
        FNarodni->setText(domaci);
        // The home currency's own documents have nothing else to show.
        FNarodni->setEnabled(h.Mena != domaci);
    } else {
        FOper->setChecked(true);
        FOper->setEnabled(false);
        FNarodni->setEnabled(false);
        FOper->setText(QStringLiteral("???"));
        FNarodni->setText(QStringLiteral("???"));
    }
    RefrMeny();
}

void TFrameDokladParovani::RefrMeny()
{
    const bool narodni = FNarodni->isChecked();
    if (FQue->Active()) {
        for (const char* pole : {"CASTKA_OPER_MD_DOKOB", "CASTKA_OPER_DAL_DOKOB"})
            if (TField* f = FQue->FindField(QLatin1String(pole)))
                f->SetVisible(!narodni);
        for (const char* pole : {"CASTKA_NM_MD_DOKOB", "CASTKA_NM_DAL_DOKOB"})
            if (TField* f = FQue->FindField(QLatin1String(pole)))
                f->SetVisible(narodni);
    }
    for (QRadioButton* rb : {FOper, FNarodni}) {
        QFont pismo = rb->font();
        pismo.setBold(rb->isChecked());
        rb->setFont(pismo);
        QPalette paleta = rb->palette();
        paleta.setColor(QPalette::WindowText, rb->isChecked() ? QColor(Qt::blue) : palette().color(QPalette::WindowText));
        rb->setPalette(paleta);
    }
    const QString mena = (narodni ? FNarodni : FOper)->text();
    FHlavaMd->setText(QStringLiteral("Md  ") + mena);
    FHlavaDal->setText(QStringLiteral("Dal  ") + mena);
}

void TFrameDokladParovani::RefreshSumarizace(bool prvni)
{
    if (FPocita)
        return;
    FPocita = true;
    try {
        FQue->Close();
        if (JePlatneId(FIdDoklad)) {
            const qint64 id = IdNaCislo(FIdDoklad);
            const KParovaniDokladu::THlava h = KParovaniDokladu::NactiHlavu(SessionParovani(), id);
            FStrana = h.Strana;
            for (auto& radek : FHodnoty)
                for (QLabel* l : radek)
                    l->clear();
            QPalette paleta = FHlava->palette();
            if (!KParovaniDokladu::JeParovatelny(h.Strana)) {
                FHlava->setText(KParovaniDokladu::TextNeparovatelny());
                paleta.setColor(QPalette::Window, Qt::red);
                paleta.setColor(QPalette::WindowText, Qt::white);
                FHlava->setPalette(paleta);
                FQue->SetCommandText(KParovaniDokladu::SqlPolozek(false));
                FQue->ParamByName(QStringLiteral("PAR_ID_DOKLA"))->SetAsLargeInt(0);
                FQue->Open();
                FSouhrn->setEnabled(false);
                FDetail->setEnabled(false);
                FPocita = false;
                return;
            }
            FSouhrn->setEnabled(true);
            FDetail->setEnabled(true);
            const QDateTime datDo = FDo->isChecked() ? FDatum->dateTime() : QDateTime();
            FQue->SetCommandText(KParovaniDokladu::SqlPolozek(datDo.isValid()));
            FQue->ParamByName(QStringLiteral("PAR_ID_DOKLA"))->SetAsLargeInt(id);
            if (datDo.isValid())
                FQue->ParamByName(QStringLiteral("DatDo"))->SetAsDateTime(datDo);
            FQue->Open();
            if (prvni && h.Aktualni == Currency() && h.AktualniNm != Currency()) {
                const QSignalBlocker blok(FNarodni);
                FNarodni->setChecked(true);
                RefrMeny();
            }
            const bool narodni = FNarodni->isChecked();
            const KParovaniDokladu::TSoucty s = KParovaniDokladu::NactiSoucty(SessionParovani(), id, narodni, datDo);
            const KParovaniDokladu::TSouhrn v = KParovaniDokladu::Spocti(
                h.Strana, narodni ? h.PocatekNm : h.Pocatek, narodni ? h.AktualniNm : h.Aktualni, s);
            const int strana = h.Strana == u'D' ? 1 : 0;
            FHodnoty[0][strana]->setText(TextCastky(v.Pocatek));
            FHodnoty[1][0]->setText(TextCastky(s.Md));
            FHodnoty[1][1]->setText(TextCastky(s.Dal));
            FHodnoty[2][strana]->setText(TextCastky(v.Skutecny));
            FHodnoty[3][0]->setText(TextCastky(s.MdNevystavene));
            FHodnoty[3][1]->setText(TextCastky(s.DalNevystavene));
            FHodnoty[4][strana]->setText(TextCastky(v.Predpokladany));
            for (QLabel* l : FHodnoty[2]) {
                QPalette p = l->palette();
                p.setColor(QPalette::WindowText, v.Nesouhlasi ? QColor(Qt::red) : palette().color(QPalette::WindowText));
                l->setPalette(p);
            }
            FHlava->setText(KParovaniDokladu::TextHlavy(h.Strana, h.Strana == u'M' ? h.UcetMd : h.UcetDal));
            paleta.setColor(QPalette::Window, palette().color(QPalette::Highlight));
            paleta.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
            FHlava->setPalette(paleta);
        }
    } catch (std::exception& e) {
        FHlava->setText(KParovaniDokladu::TextNeparovatelny());
        FPocita = false;
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshSumarizace"));
        return;
    }
    FPocita = false;
}

void TFrameDokladParovani::PoPosunu()
{
    const bool polozky = FQue->Active() && !FQue->IsEmpty();
    Akce(QStringLiteral("ActViewDoklad"))->setEnabled(polozky);
    if (!polozky) {
        FDetailPopis->setText(QStringLiteral("Částka [Md?Dal]"));
        FDetailCastka->clear();
        return;
    }
    const int znamenko = FQue->FieldByName(QStringLiteral("ZNAMENKO"))->AsInteger();
    const bool narodni = FNarodni->isChecked();
    if (znamenko == 0) {
        FDetailPopis->setText(QStringLiteral("Částka [Md?Dal]"));
        FDetailCastka->clear();
        return;
    }
    const QString pole = QStringLiteral("CASTKA_%1_%2_DOKOB")
                             .arg(narodni ? QStringLiteral("NM") : QStringLiteral("OPER"),
                                  znamenko < 0 ? QStringLiteral("DAL") : QStringLiteral("MD"));
    FDetailPopis->setText(znamenko < 0 ? QStringLiteral("Částka [Dal]") : QStringLiteral("Částka [Md]"));
    FDetailCastka->setText(TextCastky(FQue->FieldByName(pole)->AsCurrency()));
}

void TFrameDokladParovani::ProhlizecDokladu()
{
    if (!FQue->Active() || FQue->IsEmpty())
        return;
    TGlobAkce::Current().OtevriProhlizecId(FQue->FieldByName(QStringLiteral("ID_DOKLA_DOKOB"))->AsString(), window(),
                                           false);
}

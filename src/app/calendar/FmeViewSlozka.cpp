#include "app/calendar/FmeViewSlozka.h"

#include "app/accounting/FramUDenikObj.h"
#include "app/calendar/model/DotazySlozky.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/TKDBEdit.h"

#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString TridaSlozky = QStringLiteral("OBSL");
const QString TridaObrazku = QStringLiteral("OBDMBE");

TKSQLConnection& SessionSlozky()
{
    return TDbZakl::Current().WDbLumravia();
}

} // namespace

TFmViewSlozka::TFmViewSlozka(QWidget* owner) : TFmViewSlozka(owner, TridaSlozky) {}

TFmViewSlozka::TFmViewSlozka(QWidget* owner, const QString& kodTridy) : TFmView(owner, kodTridy, false)
{
    setObjectName(QStringLiteral("FmViewSlozka"));
    auto* query = new TKWQueryTrida(nullptr);
    query->setParent(this);
    query->setObjectName(QStringLiteral("QueSlozka"));
    query->SetConnection(&SessionSlozky());
    query->SetKodTridy(kodTridy);
    SetQueObjekt(query);
    VytvorDetail();
    VytvorZalozky();
    resize(size().expandedTo(QSize(760, 560)));
}

// The pages go after this part of the viewer, and may change the current one as they go.
TFmViewSlozka::~TFmViewSlozka()
{
    disconnect(FZmenaZalozky);
    if (FUcObraz)
        FUcObraz->UlozFormProperty(GetFormProperty());
}

void TFmViewSlozka::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewSlozka(vlastnik); };
    // Discussions have a viewer of their own (FmeViewSlozKomun).
    RegistrujProhlizec(QStringLiteral("OBSL"), QStringLiteral("TFmViewSlozka"), QStringLiteral("Prohlížeč složky"), trida,
                       false, 0);
}

qint64 TFmViewSlozka::IdSlozky() const
{
    const TKDatObjekt* objekt = const_cast<TFmViewSlozka*>(this)->GetAktObj();
    return objekt ? objekt->Id().toLongLong() : 0;
}

void TFmViewSlozka::VytvorDetail()
{
    auto* rozvrh = new QVBoxLayout(TabShDetail());
    auto* hlavicka = new QGroupBox(QStringLiteral("Složka"), TabShDetail());
    auto* formular = new QFormLayout(hlavicka);
    FEdNazev = new TKDBEdit(hlavicka);
    FEdNazev->setObjectName(QStringLiteral("DBEditNazev"));
    FEdNazev->SetDataSource(DsObjekt());
    FEdNazev->SetDataField(QStringLiteral("NAZEV_OBJCT"));
    FOdkazNaOtce = new QLabel(hlavicka);
    FOdkazNaOtce->setObjectName(QStringLiteral("KLblOdkazNaOtce"));
    formular->addRow(QStringLiteral("Název složky"), FEdNazev);
    formular->addRow(QStringLiteral("Nadřazená složka"), FOdkazNaOtce);
    rozvrh->addWidget(hlavicka);
    rozvrh->addStretch(1);
    SetPrvniEdit(FEdNazev);
}

void TFmViewSlozka::VytvorZalozky()
{
    FTabObsah = new QWidget(PgCtrViewObjct());
    FTabObsah->setObjectName(QStringLiteral("TabShObsah"));
    auto* obsah = new QVBoxLayout(FTabObsah);
    obsah->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->insertTab(1, FTabObsah, QStringLiteral("Obsah"));

    FTabObrazek = new QWidget(PgCtrViewObjct());
    FTabObrazek->setObjectName(QStringLiteral("TabShObrazek"));
    auto* obrazek = new QVBoxLayout(FTabObrazek);
    auto* radek = new QFormLayout;
    FEdObrazek = new TKEditObjekt(FTabObrazek);
    FEdObrazek->setObjectName(QStringLiteral("KEdObjDokument"));
    FEdObrazek->SetKodTridy(TridaObrazku);
    FEdObrazek->Loaded();
    FEdObrazek->OnUserChange = [this](QObject*) { UkazObrazek(FEdObrazek->IdObjektu().toLongLong()); };
    radek->addRow(QStringLiteral("Dokument s obrázkem"), FEdObrazek);
    FObrazek = new QLabel(FTabObrazek);
    FObrazek->setObjectName(QStringLiteral("ImgObrazek"));
    FObrazek->setAlignment(Qt::AlignCenter);
    FObrazek->setMinimumSize(200, 150);
    obrazek->addLayout(radek);
    obrazek->addWidget(FObrazek, 1);
    PgCtrViewObjct()->insertTab(2, FTabObrazek, QStringLiteral("Obrázek"));

    FTabDodavka = VytvorDodavku();
    PgCtrViewObjct()->insertTab(3, FTabDodavka, QStringLiteral("Dodávka"));
    PgCtrViewObjct()->setTabVisible(3, false);

    FTabUcObraz = new QWidget(PgCtrViewObjct());
    FTabUcObraz->setObjectName(QStringLiteral("TabShUcObraz"));
    auto* ucObraz = new QVBoxLayout(FTabUcObraz);
    ucObraz->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->insertTab(4, FTabUcObraz, QStringLiteral("Účetní obraz"));
    PgCtrViewObjct()->setTabVisible(4, false);
    FActUcObraz = new QAction(QStringLiteral("Zobrazit kartu Účetní obraz"), this);
    FActUcObraz->setObjectName(QStringLiteral("KXItemZobrUcObraz"));
    FActUcObraz->setCheckable(true);
    connect(FActUcObraz, &QAction::triggered, this, &TFmViewSlozka::PrepniUcetniObraz);
    addAction(FActUcObraz);

    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] { ObnovZalozku(); });
}

QWidget* TFmViewSlozka::VytvorDodavku()
{
    auto* stranka = new QWidget(PgCtrViewObjct());
    stranka->setObjectName(QStringLiteral("KTabShDodavka"));
    auto* formular = new QFormLayout(stranka);
    const std::pair<const char*, const char*> pole[] = {
        {"Plán.předání přepravci", "DODAV_TS_PLAN_SLDOK"}, {"Skut.předání přepravci", "DODAV_TS_SKUT_SLDOK"},
        {"Číslo dodávky", "DODAV_CISLO_SLDOK"},           {"Druh dopravního prostředku", "DODAV_DP_DRUH_SLDOK"},
        {"Číslo dopravního prostředku", "DODAV_DP_CISLO_SLDOK"}, {"Exportováno kdy", "DODAV_EXP_TS_SLDOK"}};
    for (const auto& [popisek, sloupec] : pole) {
        auto* edit = new TKDBEdit(stranka);
        edit->SetDataSource(DsObjekt());
        edit->SetDataField(QLatin1String(sloupec));
        formular->addRow(QString::fromUtf8(popisek), edit);
    }
    FMetodaExportu = new QComboBox(stranka);
    FMetodaExportu->setObjectName(QStringLiteral("KLoCoMetodaExpDodav"));
    connect(FMetodaExportu, &QComboBox::currentIndexChanged, this, [this] {
        if (JeVEditaci(QueObjekt()))
            if (TField* pole = QueObjekt()->FindField(QStringLiteral("DODAV_EXP_DEF_SLDOK")))
                pole->SetAsString(FMetodaExportu->currentData().toString());
        RefrEnabEdit();
    });
    FBtnExportovat = new QPushButton(QStringLiteral("Exportovat"), stranka);
    FBtnExportovat->setObjectName(QStringLiteral("BtnExportovat"));
    connect(FBtnExportovat, &QPushButton::clicked, this,
            [this] { Exportovat(QGuiApplication::keyboardModifiers() & Qt::ControlModifier); });
    formular->addRow(QStringLiteral("Metoda exportu"), FMetodaExportu);
    formular->addRow(QString(), FBtnExportovat);
    return stranka;
}

void TFmViewSlozka::NaplnDodavku()
{
    const qint64 slozka = NovyObjekt() ? 0 : IdSlozky();
    const TKDatObjekt* objekt = NovyObjekt() ? nullptr : GetAktObj();
    // Any folder with document settings may be a delivery: the branch has
    // no class of its own for document folders.
    const bool dodavka = slozka && objekt && JeDodavka(SessionSlozky(), slozka);
    const int index = PgCtrViewObjct()->indexOf(FTabDodavka);
    const bool bylSkryt = !PgCtrViewObjct()->isTabVisible(index);
    PgCtrViewObjct()->setTabVisible(index, dodavka);
    if (!dodavka)
        return;
    QSignalBlocker ticho(FMetodaExportu);
    if (!FMetodyNacteny) {
        for (const auto& [id, nazev] : DefiniceExportuDodavky(SessionSlozky()))
            FMetodaExportu->addItem(nazev, id);
        FMetodyNacteny = true;
    }
    const QString ulozena = DejDefiniciExportuDodavky(SessionSlozky(), slozka);
    if (!ulozena.isEmpty() && FMetodaExportu->findData(ulozena) < 0)
        FMetodaExportu->addItem(NazevDefiniceExportu(SessionSlozky(), ulozena), ulozena);
    FMetodaExportu->setCurrentIndex(ulozena.isEmpty() ? -1 : FMetodaExportu->findData(ulozena));
    if (bylSkryt)
        PgCtrViewObjct()->setCurrentWidget(FTabDodavka);
}

void TFmViewSlozka::Exportovat(bool zadatCil)
{
    TKUserLumra& uzivatel = TDbZakl::Current().UserLumra();
    const TKDatObjekt* slozka = GetAktObj();
    if (!slozka)
        return;
    try {
        const TField* sablona = QueObjekt()->FindField(QStringLiteral("ID_SABLO_OBJCT"));
        if (!sablona || sablona->AsString().isEmpty()) {
            uzivatel.MsgError(QStringLiteral("Nelze zjistit použitou šablonu, export nebude proveden"), slozka->Id(), 0,
                              kve_Mala, QString());
            return;
        }
        const qint64 idSablony = sablona->AsString().toLongLong();
        TCilExportu cil = DejCilExportu(SessionSlozky(), idSablony);
        if (zadatCil || !cil.Uplny()) {
            TUserInteraction& ui = TAppContext::Current().UserInteraction();
            if (!ui.InputQuery(QStringLiteral("Cesta"), QStringLiteral("Zadejte cestu"), cil.Cesta)
                || !ui.InputQuery(QStringLiteral("Maska"), QStringLiteral("Zadejte masku"), cil.Maska))
                return;
            UlozCilExportu(SessionSlozky(), idSablony, cil);
        }
        if (!cil.Uplny()) {
            uzivatel.MsgError(QStringLiteral("Není určena cesta nebo maska, export nebude proveden"), slozka->Id(), 0,
                              kve_Mala, QString());
            return;
        }
        const TField* cislo = QueObjekt()->FindField(QStringLiteral("CISLO_OBJCT"));
        const QString soubor = SouborExportu(
            cil.Cesta.trimmed(), RozvinMaskuSouboru(cil.Maska.trimmed(), slozka->Id(), cislo ? cislo->AsString() : QString(),
                                                    QDateTime::currentDateTime()));
        // The file is named before anything is written over.
        if (uzivatel.MsgConfirm(QStringLiteral("Export bude uložen do souboru\r\n") + soubor, slozka->Id(),
                                mbYes | mbNo, 0, kve_Mala, QString())
            != mrYes)
            return;
        UlozExportDoSouboru(*QueObjekt(), FMetodaExportu->currentData().toString(), soubor);
        uzivatel.MsgInfo(QStringLiteral("Uloženo do souboru\r\n") + soubor, slozka->Id(), mbOK, 0, kve_Mala,
                         QString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnExportovatClick"));
    }
}

void TFmViewSlozka::ObnovZalozku()
{
    try {
        if (PgCtrViewObjct()->currentWidget() == FTabObsah)
            NaplnObsah();
        else if (PgCtrViewObjct()->currentWidget() == FTabObrazek)
            NaplnObrazek();
        else if (PgCtrViewObjct()->currentWidget() == FTabUcObraz)
            NaplnUcetniObraz();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShRefreshObsahu"));
    }
}

void TFmViewSlozka::NaplnObsah()
{
    const TKDatObjekt* slozka = NovyObjekt() ? nullptr : GetAktObj();
    if (!FObsah) {
        FObsah = new TFmManyViewObjct(FTabObsah);
        FObsah->setObjectName(QStringLiteral("FmManyViewObsah"));
        FTabObsah->layout()->addWidget(FObsah);
        FObsah->resize(FTabObsah->contentsRect().size());
        FObsah->show();
        FObsah->layout()->activate();
        FObsah->NactiIni(GetFormProperty());
    }
    // The content is that of the folder's own class.
    if (slozka && slozka->DatovaTrida()) {
        TKDatovaTrida* trida = slozka->DatovaTrida();
        if (!trida->KodTridyObsahu().isEmpty())
            FObsah->SetKodTridyAktual(trida->KodTridyObsahu());
        FObsah->SetTypVazby(trida->DejTypVazbyObsahu());
    }
    const QString id = slozka ? slozka->Id() : QString();
    if (FObsah->MasterObjekt()->Id() != id)
        FObsah->SetMasterObjekt(slozka);
}

void TFmViewSlozka::NaplnUcetniObraz()
{
    if (!FUcObraz) {
        FUcObraz = new TFrameUDenikObj(FTabUcObraz);
        FUcObraz->setObjectName(QStringLiteral("FrameUDenikObj"));
        FTabUcObraz->layout()->addWidget(FUcObraz);
        FUcObraz->NactiFormProperty(GetFormProperty());
    }
    const qint64 slozka = NovyObjekt() ? 0 : IdSlozky();
    if (slozka != FSlozkaUcObrazu) {
        FUcObraz->SetObjekt(slozka ? GetAktObj() : nullptr);
        FSlozkaUcObrazu = slozka;
    }
}

void TFmViewSlozka::PrepniUcetniObraz()
{
    const bool zobrazit = FActUcObraz->isChecked();
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabUcObraz), zobrazit);
    const qint64 slozka = NovyObjekt() ? 0 : IdSlozky();
    if (slozka == 0)
        return;
    try {
        NastavUcetniObraz(SessionSlozky(), slozka, zobrazit);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KXItemZobrUcObrazClick"));
    }
}

void TFmViewSlozka::NaplnObrazek()
{
    if (JeVEditaci(QueObjekt()))
        return;
    const qint64 slozka = NovyObjekt() ? 0 : IdSlozky();
    const qint64 dokument = slozka ? DejObrazekSlozky(SessionSlozky(), slozka) : 0;
    FSlozkaObrazku = slozka;
    FPuvodniObrazek = dokument;
    if (FEdObrazek->IdObjektu().toLongLong() != dokument || FObrazek->pixmap().isNull() != (dokument == 0)) {
        FEdObrazek->SetIdObjektu(dokument ? QString::number(dokument) : QString());
        UkazObrazek(dokument);
    }
}

void TFmViewSlozka::UkazObrazek(qint64 idDokumentu)
{
    FObrazek->clear();
    if (idDokumentu == 0)
        return;
    QImage obrazek;
    if (obrazek.loadFromData(DejObsahDokumentu(SessionSlozky(), idDokumentu)))
        FObrazek->setPixmap(QPixmap::fromImage(obrazek).scaled(FObrazek->size(), Qt::KeepAspectRatio,
                                                               Qt::SmoothTransformation));
}

bool TFmViewSlozka::LzeZalozitObjekt(QString& duvod)
{
    if (!TFmView::LzeZalozitObjekt(duvod))
        return false;
    TKBaseZadostOprohlizec* zadost = Zadost();
    const TKDatObjekt* zdroj = zadost ? zadost->Sablona() : nullptr;
    const bool zdrojDodavky = zdroj && !zdroj->Id().isEmpty()
        && JeDodavkaNeboIntrastat(SessionSlozky(), zdroj->Id().toLongLong());
    const TKDatObjekt* rodic = zadost ? zadost->DejRodic() : nullptr;
    const bool sRodicem = Modalni() && rodic && rodic->Stabilni();
    if (SmiZalozitSlozku(zdrojDodavky, sRodicem, TDbZakl::Current().UserLumra().GetVyvojar()))
        return true;
    PridejDuvod(duvod, QStringLiteral("Složka nemá nadřazenou složku"));
    return false;
}

void TFmViewSlozka::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    const TField* otec = QueObjekt() && QueObjekt()->Active() ? QueObjekt()->FindField(QStringLiteral("OTEC_OBJCT"))
                                                              : nullptr;
    QString nazevOtce;
    if (otec && !otec->IsNull()) {
        TKDatObjekt rodic;
        if (rodic.Stabilizuj(otec->AsString(), QString(), false))
            nazevOtce = rodic.Nazev();
    }
    FOdkazNaOtce->setText(nazevOtce);
    try {
        const qint64 slozka = NovyObjekt() ? 0 : IdSlozky();
        const bool ucetni = slozka && ZobrazujeUcetniObraz(SessionSlozky(), slozka);
        FActUcObraz->setChecked(ucetni);
        PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabUcObraz), ucetni);
        NaplnDodavku();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
    ObnovZalozku();
}

void TFmViewSlozka::QueObjektAfterPost(TDataSet* dataSet)
{
    // The choice as the user left it: the base's refresh reloads the tab.
    const qint64 zvoleny = FEdObrazek->IdObjektu().toLongLong();
    const qint64 puvodni = FPuvodniObrazek;
    const qint64 vyplnena = FSlozkaObrazku;
    const qint64 slozka = IdSlozky();
    if (slozka != 0 && vyplnena == slozka && zvoleny != puvodni) {
        try {
            UlozObrazekSlozky(SessionSlozky(), slozka, puvodni, zvoleny);
            FPuvodniObrazek = zvoleny;
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("QueObjektAfterPost"));
        }
    }
    TFmView::QueObjektAfterPost(dataSet);
}

void TFmViewSlozka::RefrEnabEdit()
{
    TFmView::RefrEnabEdit();
    const bool edituje = JeVEditaci(QueObjekt());
    FEdObrazek->setReadOnly(!edituje);
    FMetodaExportu->setEnabled(edituje);
    FBtnExportovat->setEnabled(!edituje && FMetodaExportu->currentIndex() >= 0);
}

#include "app/viewers/dialogs/FramAviZprac.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/help/TKHelp.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/dialogs/KOknaObjektu.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "report/KWQueryTisk.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKRichEdit.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString NeniKomentar = QStringLiteral("<Není komentář>");
constexpr int ObrazekInformovat = 39;

// Clicking the relation box or any of its labels opens the relation.
class TKlikaciFiltr : public QObject {
public:
    TKlikaciFiltr(QObject* parent, std::function<void()> klik) : QObject(parent), FKlik(std::move(klik)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            FKlik();
        return false;
    }

private:
    std::function<void()> FKlik;
};

QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

TFrameAviZprac::TFrameAviZprac(QWidget* parent)
    : QFrame(parent), FOdkVazba(std::make_unique<TKVazba>()), FKomentar(new TKStatTextComment(this)),
      FOdKoho(new QLabel(this)), FAviObjekt(new QLabel(this)), FDatum(new QLabel(this)),
      FPnlVazba(new QGroupBox(this)), FTypPropojeni(new QLabel(this)), FProtiObjekt(new QLabel(this)),
      FPnlAviTexty(new QWidget(this)), FTypAviza(new QLabel(this)), FVlastnost(new QLabel(this)),
      FReAviKoment(new TKRichEdit(this)), FMemAviKoment(new TKMemo(this)), FGrBoxODP(new QGroupBox(this)),
      FLblEtapaKoment(new QLabel(this)), FReEtapaKoment(new TKRichEdit(this)), FMemEtapaKoment(new TKMemo(this)),
      FPrijem(new QPushButton(this)), FOdmitnuti(new QPushButton(this)),
      FHelp(new QPushButton(QStringLiteral("Nápověda"), this)), FTisk(new QPushButton(QStringLiteral("Tisk"), this)),
      FHistorie(new QPushButton(QStringLiteral("Historie"), this))
{
    setObjectName(QStringLiteral("FrameAviZprac"));
    const std::pair<QObject*, const char*> jmena[] = {
        {FKomentar, "KStatTextCommAvi"}, {FOdKoho, "LblTextOdKoho"}, {FAviObjekt, "LblTextAviObjekt"},
        {FDatum, "LbAviDatumValue"}, {FPnlVazba, "PnlVazba"}, {FTypPropojeni, "LbTypPropojeniHodnota"},
        {FProtiObjekt, "LbProtiObjektHodnota"}, {FPnlAviTexty, "PnlAviTexty"}, {FTypAviza, "LbTextTypAviza"},
        {FVlastnost, "LbTextVlastnost"}, {FReAviKoment, "KReAviKoment"}, {FMemAviKoment, "KMemAviKoment"},
        {FGrBoxODP, "GrBoxODP"}, {FLblEtapaKoment, "LblEtapaKoment"}, {FReEtapaKoment, "KReEtapaKoment"},
        {FMemEtapaKoment, "KMemEtapaKoment"}, {FPrijem, "BtnAviPrijem"}, {FOdmitnuti, "BtnAviOdmitnuti"},
        {FHelp, "BitBtnHelp"}, {FTisk, "BitBtnAviTisk"}, {FHistorie, "BtnHistorie"}};
    for (const auto& [objekt, jmeno] : jmena)
        objekt->setObjectName(QLatin1String(jmeno));
    FKomentar->setText(Text("Tato karta je v prohlížeči proto, že jde o avizovaný objekt, který byl otevřen z "
                            "Inboxu.\r\nV levém dolním rohu je k dispozici podrobná nápověda k příslušnému typu avíza."));
    for (TKRichEdit* e : {FReAviKoment, FReEtapaKoment})
        e->SetReadOnly(true);
    for (TKMemo* m : {FMemAviKoment, FMemEtapaKoment}) {
        m->setReadOnly(true);
        m->setVisible(false);
    }
    FHistorie->setToolTip(QStringLiteral("Historie avízování"));

    auto* sloupec = new QVBoxLayout(this);
    sloupec->addWidget(FKomentar);
    auto* pnlObjekt = new QGroupBox(this);
    pnlObjekt->setObjectName(QStringLiteral("PnlObjekt"));
    auto* objekt = new QFormLayout(pnlObjekt);
    objekt->addRow(QStringLiteral("Od koho:"), FOdKoho);
    objekt->addRow(QStringLiteral("Avizovaný objekt:"), FAviObjekt);
    objekt->addRow(QStringLiteral("Vznik avíza:"), FDatum);
    sloupec->addWidget(pnlObjekt);
    auto* vazba = new QFormLayout(FPnlVazba);
    vazba->addRow(QStringLiteral("Typ propojení:"), FTypPropojeni);
    vazba->addRow(QStringLiteral("Protiobjekt:"), FProtiObjekt);
    auto* filtr = new TKlikaciFiltr(this, [this] { PropojeniClick(); });
    for (QWidget* w : {static_cast<QWidget*>(FPnlVazba), static_cast<QWidget*>(FTypPropojeni),
                       static_cast<QWidget*>(FProtiObjekt)})
        w->installEventFilter(filtr);
    FPnlVazba->setVisible(false);
    sloupec->addWidget(FPnlVazba);
    auto* texty = new QVBoxLayout(FPnlAviTexty);
    texty->setContentsMargins(0, 0, 0, 0);
    auto* typ = new QHBoxLayout;
    typ->addWidget(new QLabel(QStringLiteral("Typ avíza:"), FPnlAviTexty));
    typ->addWidget(FTypAviza, 1);
    texty->addLayout(typ);
    texty->addWidget(FVlastnost);
    auto* lbKoment = new QLabel(QStringLiteral("Komentář u avíza:"), FPnlAviTexty);
    lbKoment->setObjectName(QStringLiteral("LbAviKoment"));
    texty->addWidget(lbKoment);
    texty->addWidget(FReAviKoment, 1);
    texty->addWidget(FMemAviKoment, 1);
    auto* etapa = new QVBoxLayout(FGrBoxODP);
    etapa->addWidget(FLblEtapaKoment);
    etapa->addWidget(FReEtapaKoment, 1);
    etapa->addWidget(FMemEtapaKoment, 1);
    FGrBoxODP->setVisible(false);
    texty->addWidget(FGrBoxODP);
    sloupec->addWidget(FPnlAviTexty, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(FHelp);
    tlacitka->addWidget(FTisk);
    tlacitka->addWidget(FHistorie);
    tlacitka->addStretch(1);
    tlacitka->addWidget(FPrijem);
    tlacitka->addWidget(FOdmitnuti);
    sloupec->addLayout(tlacitka);

    connect(FHistorie, &QPushButton::clicked, this, [this] { BtnHistorieClick(); });
    connect(FHelp, &QPushButton::clicked, this, [this] { BitBtnHelpClick(); });
    connect(FTisk, &QPushButton::clicked, this, [this] { BitBtnAviTiskClick(); });
    connect(FPrijem, &QPushButton::clicked, this, [this] {
        if (FAkcePrijmout)
            FAkcePrijmout->trigger();
    });
    connect(FOdmitnuti, &QPushButton::clicked, this, [this] {
        if (FAkceOdmitnout)
            FAkceOdmitnout->trigger();
    });
}

TFrameAviZprac::~TFrameAviZprac() = default;

void TFrameAviZprac::SetObjekt(const TKDatObjekt* objekt)
{
    FObjekt = objekt && objekt->Nacten() ? objekt : nullptr;
    FAviObjekt->setText(FObjekt ? FObjekt->Nazev() : QString());
    // The history window comes with its own folder.
    FHistorie->setEnabled(FObjekt && TOknaObjektu::Current().Historie);
}

void TFrameAviZprac::SetVazba(const TKVazba* vazba)
{
    FVazba = vazba;
    if (vazba && vazba->Stabilni() && !vazba->Id().isEmpty() && vazba->Id() != QLatin1String("0")) {
        FOdKoho->setText(TDbZakl::Current().WDbLumravia().DejNazevObjektu(vazba->IdAutor()));
        FDatum->setText(QLocale(QLocale::Czech).toString(ToQDateTime(vazba->DtCreate()), QLocale::ShortFormat));
    } else {
        FOdKoho->clear();
        FDatum->clear();
    }
}

void TFrameAviZprac::VymazTexty()
{
    for (QLabel* l : {FTypAviza, FVlastnost, FTypPropojeni, FProtiObjekt})
        l->clear();
    for (TKRichEdit* e : {FReAviKoment, FReEtapaKoment})
        e->Clear();
    for (TKMemo* m : {FMemAviKoment, FMemEtapaKoment})
        m->clear();
    FNazevVlastnosti.clear();
    FPnlVazba->setVisible(false);
}

void TFrameAviZprac::SetAviVazbaApp(const TKAppVazbaAVI* avizo)
{
    FAvizo = avizo;
    VymazTexty();
    if (!avizo || !avizo->Nacteno()) {
        FGrBoxODP->setVisible(false);
        return;
    }
    NactiTypAVlastnost();
    if (avizo->IdVazby().isEmpty()) {
        FOdkVazba->Vymaz();
        FGrBoxODP->setVisible(false);
        return;
    }
    NactiKomentare();
    NactiOdkazanouVazbu();
}

void TFrameAviZprac::NactiTypAVlastnost()
{
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    const QString kod = FAvizo->TypAviza();
    const TKDatovySlovnik* slovnik = DejDatovySlovnik(&session);
    const TKStdCiselnik* ciselnik =
        slovnik && slovnik->SeznamCiselniku() ? slovnik->SeznamCiselniku()->DejCiselnik(QStringLiteral("TYP_AVIZA"))
                                              : nullptr;
    QString typ = kod;
    if (ciselnik) {
        typ = ciselnik->DejTextKlice(kod);
        FHelp->setToolTip(QStringLiteral("Nápověda k typu avíza \"%1\"").arg(typ));
    } else {
        FHelp->setToolTip(QStringLiteral("Nápověda k tomuto typu avíza"));
    }
    const QString kodTridy = FObjekt ? FObjekt->KodTridy() : QString();
    try {
        if (!FAvizo->ProcVlast().isEmpty()) {
            FNazevVlastnosti = session.DejSQLStr(
                QStringLiteral("SET :Result = (SELECT min(NAZEV_TRCIN) from TTRCIN where KOD_CINNOSTI_TRCIN = :<Kod "
                               "and :<KodTridy .= KOD_TRIDY_TRCIN)"),
                QString(), {SQLArgText(QStringLiteral("Kod"), FAvizo->ProcVlast()), SQLArgText(QStringLiteral("KodTridy"), kodTridy)});
            FVlastnost->setText(FNazevVlastnosti);
        }
        if (kod == QLatin1String("ODP") && FObjekt) {
            const QString etapa = session.DejSQLStr(
                QStringLiteral("SET :Result = (SELECT NAME_STAGE from TOBJCT, TSTAGE where ID_OBJCT = :<Id and "
                               "ID_STAGE = ID_STAGE_OBJCT)"),
                QString(), {SQLArgId(QStringLiteral("Id"), FObjekt->GetIdObjektu())});
            if (!etapa.isEmpty())
                typ += QStringLiteral(" za etapu ") + etapa;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetAviVazbaApp"));
    }
    FTypAviza->setText(typ);
}

void TFrameAviZprac::ZobrazText(const QString& text, TKRichEdit* rich, TKMemo* memo)
{
    const bool rtf = text.startsWith(QLatin1String("{\\rtf1\\ansi\\"));
    rich->setVisible(rtf);
    memo->setVisible(!rtf);
    if (text.isEmpty())
        memo->setPlainText(NeniKomentar);
    else if (rtf)
        rich->LoadFromStream(text.toUtf8());
    else
        memo->setPlainText(text);
}

void TFrameAviZprac::NactiKomentare()
{
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    const QString typ = FAvizo->TypAviza();
    // A comment that cannot be read leaves its editor cleared.
    try {
        ZobrazText(session.DejSQLStr(QStringLiteral("SET :Result = (SELECT POZNAMKA_VAZBY from TVAZBY where ID_VAZBY = :<Id)"),
                                     QString(), {SQLArgId(QStringLiteral("Id"), FAvizo->IdVazby())}),
                   FReAviKoment, FMemAviKoment);
    } catch (std::exception&) {
    }
    FGrBoxODP->setVisible(false);
    try {
        if (typ == QLatin1String("ODP")) {
            FLblEtapaKoment->setText(Text("Komentář k minulé etapě:"));
            FGrBoxODP->setVisible(true);
            ZobrazText(session.DejSQLStr(
                           QStringLiteral("SET :Result = (SELECT p.TXT_REF_VAODP from TVAODP p, TVAODP o where "
                                          "o.ID_VAODP = :<Id and p.ID_VAODP = o.ID_LAST_VAODP)"),
                           QString(), {SQLArgId(QStringLiteral("Id"), FAvizo->IdOdkVazby())}),
                       FReEtapaKoment, FMemEtapaKoment);
        } else if (typ == QLatin1String("ODE")) {
            FLblEtapaKoment->setText(Text("Text avíza, na které je zde odezva"));
            FGrBoxODP->setVisible(true);
            // The answered notice is the relation this response refers to.
            ZobrazText(session.DejSQLStr(QStringLiteral("SET :Result = (SELECT POZNAMKA_VAZBY from TVAZBY where "
                                                        "ID_VAZBY = :<Id)"),
                                         QString(), {SQLArgId(QStringLiteral("Id"), FAvizo->IdOdkVazby())}),
                       FReEtapaKoment, FMemEtapaKoment);
        }
    } catch (std::exception&) {
    }
    if (FGrBoxODP->isVisible())
        FGrBoxODP->setFixedHeight(FPnlAviTexty->height() / 5 * 2);
}

void TFrameAviZprac::NactiOdkazanouVazbu()
{
    FOdkVazba->Vymaz();
    const QString id = FAvizo->IdOdkVazby();
    if (!id.isEmpty() && id != QLatin1String("0")) {
        FOdkVazba->SetSpojeni(&TDbZakl::Current().WDbLumravia());
        if (!FOdkVazba->Stabilizuj(id, true)) {
            TDbZakl::Current().ZpravaVarovani(
                Text("Zřejmě zde je odkaz na propojení, které již neexistuje\r\nTato informace je proto ignorována"));
            FOdkVazba->Vymaz();
        }
    }
    if (!FOdkVazba->Stabilni() || !FObjekt) {
        FPnlVazba->setVisible(false);
        return;
    }
    const QString idObjektu = FObjekt->GetIdObjektu();
    FTypPropojeni->setText(FOdkVazba->DejNazevStrany(idObjektu));
    const QString proti = FOdkVazba->IdB() == idObjektu ? FOdkVazba->IdA() : FOdkVazba->IdB();
    FProtiObjekt->setText(TDbZakl::Current().WDbLumravia().DejNazevObjektu(proti));
    FPnlVazba->setVisible(true);
}

QString TFrameAviZprac::HintTlacitka(const QString& typ, bool prijmout, int rod, const QString& genitiv,
                                     const QString& akuzativ, const QString& lokal, const QString& vlastnost,
                                     bool informovat)
{
    QString gen, aku, lok;
    if (rod == 1) {
        gen = Text("této ");
        aku = Text("tuto ");
        lok = Text("této ");
    } else if (rod == 0 || rod == 2) {
        gen = Text("tohoto ");
        aku = Text("tento ");
        lok = Text("tomto ");
    }
    struct TRadek {
        const char* Typ;
        QString Prijmout, PrijmoutKonec, Odmitnout, OdmitnoutKonec;
    };
    const TRadek radky[] = {
        {"ODP", Text("Převezmete odpovědnost za ") + aku + akuzativ, Text("převzal odpovědnost"),
         Text("Vrátíte odpovědnost za ") + aku + akuzativ, Text("vrátil odpovědnost")},
        {"SPO", Text("Schválíte žádost o spolupráci u ") + gen + genitiv, Text("schválil žádost o spolupráci"),
         Text("Odmítnete žádost o spolupráci u ") + gen + genitiv, Text("odmítnul žádost o spolupráci")},
        {"UCA", Text("Schválíte účast na ") + lok + lokal, Text("schválil účast"), Text("Odmítnete účast na ") + lok + lokal,
         Text("odmítnul účast")},
        {"UKO", Text("Zavážete se ke splnění úkolu, který se týká objektu ") + lokal, Text("přijal úkol"),
         Text("Odmítnete přijetí úkolu, který se týká objektu ") + lokal, Text("odmítl přijetí úkolu")},
        {"NPV", Text("Nastavíte procesní vlastnost ") + vlastnost + Text(" u ") + gen + genitiv,
         Text("nastavil procesní vlastnost"), Text("NEnastavíte procesní vlastnost ") + vlastnost + Text(" u ") + gen + genitiv,
         Text("NEnastavil procesní vlastnost")},
        {"SHF", Text("Bude vyvolán dialog pro zařazení ") + gen + genitiv + Text(" do vlastních privátních složek"),
         Text("složku zařadil"), Text("NEzařadíte ") + aku + akuzativ + Text(" do vlastních privátních složek"),
         akuzativ + Text(" NEzařadil")},
        {"ODE", Text("Vezmete na vědomí odezvu u ") + gen + genitiv, Text("vzal odezvu na vědomí"),
         Text("NEvezmete na vědomí odezvu u ") + gen + genitiv, Text("NEvzal odezvu na vědomí")},
        {"", Text("Vezmete na vědomí informaci o ") + lok + lokal, Text("vzal informaci na vědomí"),
         Text("NEvezmete na vědomí informaci o ") + lok + lokal, Text("NEvzal informaci na vědomí")},
    };
    const TRadek* radek = &radky[std::size(radky) - 1];
    for (const TRadek& r : radky)
        if (typ == QLatin1String(r.Typ)) {
            radek = &r;
            break;
        }
    QString hint = prijmout ? radek->Prijmout : radek->Odmitnout;
    if (informovat)
        hint += QStringLiteral("\r\n") + Text("Autor avíza bude informován, že jste ")
                + (prijmout ? radek->PrijmoutKonec : radek->OdmitnoutKonec);
    return hint;
}

void TFrameAviZprac::NastavTlacitko(QPushButton* tlacitko, QAction* akce, bool prijmout)
{
    if (prijmout)
        FAkcePrijmout = akce;
    else
        FAkceOdmitnout = akce;
    tlacitko->setIcon(QIcon());
    if (!akce) {
        disconnect(prijmout ? FStavPrijmout : FStavOdmitnout);
        tlacitko->setText(QString());
        tlacitko->setEnabled(false);
        return;
    }
    const bool informovat = FAvizo && FAvizo->Nacteno() && (FAvizo->FeedBack() & (prijmout ? 2 : 4));
    akce->setProperty("ImageIndex", informovat ? ObrazekInformovat : -1);
    const TKDatovaTrida* trida = FObjekt ? FObjekt->DatovaTrida() : nullptr;
    const auto pad = [trida](int p) { return trida ? trida->DejNazevVPadu(p) : QString(); };
    akce->setToolTip(HintTlacitka(FAvizo ? FAvizo->TypAviza() : QString(), prijmout, trida ? trida->Rod() : -1, pad(2),
                                  pad(4), pad(6), FNazevVlastnosti, informovat));
    tlacitko->setText(akce->text());
    tlacitko->setToolTip(akce->toolTip());
    tlacitko->setEnabled(akce->isEnabled());
    QMetaObject::Connection& stav = prijmout ? FStavPrijmout : FStavOdmitnout;
    disconnect(stav);
    stav = connect(akce, &QAction::changed, tlacitko, [tlacitko, akce] { tlacitko->setEnabled(akce->isEnabled()); });
}

void TFrameAviZprac::SetAkcePrijmout(QAction* akce)
{
    NastavTlacitko(FPrijem, akce, true);
}

void TFrameAviZprac::SetAkceOdmitnout(QAction* akce)
{
    NastavTlacitko(FOdmitnuti, akce, false);
}

void TFrameAviZprac::PropojeniClick()
{
    if (!FOdkVazba->Stabilni() || FOdkVazba->Id().isEmpty())
        return;
    // The link windows come with the relation viewers; meanwhile the
    // counter-object's viewer shows what the relation is about.
    const QString idObjektu = FObjekt ? FObjekt->GetIdObjektu() : QString();
    TGlobAkce::Current().OtevriProhlizecId(FOdkVazba->IdB() == idObjektu ? FOdkVazba->IdA() : FOdkVazba->IdB(),
                                           window(), true);
}

void TFrameAviZprac::BitBtnHelpClick()
{
    if (!FAvizo || !FAvizo->Nacteno())
        return;
    if (TKHelp* napoveda = TAppContext::Current().Find<TKHelp>())
        napoveda->ZobrazTema(QStringLiteral("FUN_Avizo_") + FAvizo->TypAviza() + QStringLiteral("_H"));
}

void TFrameAviZprac::BtnHistorieClick()
{
    if (FObjekt && TOknaObjektu::Current().Historie)
        TOknaObjektu::Current().Historie(window(), *FObjekt, 2, FAvizo);
}

void TFrameAviZprac::BitBtnAviTiskClick()
{
    if (!FVazba || !FObjekt)
        return;
    try {
        TKWQueryTisk tisk;
        tisk.SetConnection(&TDbZakl::Current().WDbLumravia());
        PripravTisk(tisk);
        tisk.Tiskni(nullptr, true, QString(), nullptr, true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BitBtnAviTiskClick"));
    }
}

void TFrameAviZprac::PripravTisk(TKWQueryTisk& tisk) const
{
    tisk.NactiPopisTiskSest(QStringLiteral("X_AVIZO"), QStringLiteral("Pk_avizo"), QStringLiteral("Dk_avizo"));
    tisk.SetPrn(QStringLiteral("PrnIDVazby"), FVazba->Id());
    tisk.SetPrnID(FObjekt->GetIdObjektu());
}

void TFrameAviZprac::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (FGrBoxODP->isVisible())
        FGrBoxODP->setFixedHeight(FPnlAviTexty->height() / 5 * 2);
}

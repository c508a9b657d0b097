#include "app/calendar/FrmSpravceProcesu.h"

#include "app/shell/frame/KXHelpItem.h"
#include "app/shell/help/TKHelp.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/boxes/KBoxProcProperty.h"
#include "dbkit/TSQLQuovaEvent.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaEventAction.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "report/KWQueryTisk.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/controls/KEditTime.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString NazevOknaSpravce = QStringLiteral("Správce procesu");
const QString SekcePrechoduSpravce = QStringLiteral("PRECHODY");
const QString FormatCasuSpravce = QStringLiteral("d.M.yyyy H:mm");
// The pickers' lowest value stands for "no date".
const QDateTime BezDataSpravce(QDate(1900, 1, 1), QTime(0, 0));

// The item data roles of the lists' rows.
constexpr int RoleIdPolozky = Qt::UserRole;
constexpr int RoleRadkuPolozky = Qt::UserRole + 1;

TKUserLumra& UzivatelSpravce()
{
    return TDbZakl::Current().UserLumra();
}

TKSQLConnection& SessionSpravce()
{
    return TDbZakl::Current().WDbLumravia();
}

QString TextCasu(const QDateTime& cas)
{
    return cas.isValid() ? cas.toString(FormatCasuSpravce) : QStringLiteral("Neurčeno");
}

QDateTimeEdit* NovyVyberCasu(QWidget* rodic, const QString& jmeno)
{
    auto* edit = new QDateTimeEdit(rodic);
    edit->setObjectName(jmeno);
    edit->setDisplayFormat(FormatCasuSpravce);
    edit->setCalendarPopup(true);
    edit->setMinimumDateTime(BezDataSpravce);
    edit->setSpecialValueText(QStringLiteral("Neurčeno"));
    edit->setDateTime(BezDataSpravce);
    return edit;
}

void NastavVyberCasu(QDateTimeEdit* edit, const QDateTime& cas)
{
    edit->setDateTime(cas.isValid() ? cas : BezDataSpravce);
}

QDateTime CasVyberu(const QDateTimeEdit* edit)
{
    return edit->dateTime() == BezDataSpravce ? QDateTime() : edit->dateTime();
}

QTreeWidget* NovySeznamSpravce(QWidget* rodic, const QString& jmeno, const QStringList& sloupce)
{
    auto* seznam = new QTreeWidget(rodic);
    seznam->setObjectName(jmeno);
    seznam->setRootIsDecorated(false);
    seznam->setUniformRowHeights(true);
    seznam->setHeaderLabels(sloupce);
    seznam->header()->setStretchLastSection(true);
    return seznam;
}

QVariant HodnotaPole(TKWQuery& dotaz, const char* pole)
{
    TField* f = dotaz.FindField(QLatin1String(pole));
    return !f || f->IsNull() ? QVariant() : f->Value();
}

QString TextPole(TKWQuery& dotaz, const char* pole)
{
    TField* f = dotaz.FindField(QLatin1String(pole));
    return f ? f->AsString() : QString();
}

QString CasPoleText(TKWQuery& dotaz, const char* pole)
{
    TField* f = dotaz.FindField(QLatin1String(pole));
    return !f || f->IsNull() ? QString() : f->AsDateTime().toString(FormatCasuSpravce);
}

// Stored stage texts are rich text; an older plain text shows as it is.
void NactiRichText(QTextEdit* edit, const QString& ulozeny)
{
    edit->clear();
    if (ulozeny.startsWith(QLatin1String("{\\rtf"))) {
        QTextCursor kurzor(edit->document());
        VlozRtf(kurzor, ulozeny.toUtf8());
    } else {
        edit->setPlainText(ulozeny);
    }
}

QString UlozRichText(const QTextEdit* edit)
{
    return edit->document()->isEmpty() ? QString() : QString::fromUtf8(DokumentNaRtf(*edit->document()));
}

// A text as the body of rich text inside the overview's template: the
// control characters escaped, everything beyond ASCII as Unicode.
QString RtfHodnota(const QString& text)
{
    return QString::fromLatin1(TextNaRtf(text));
}

const QString TemaNapovedySpravce = QStringLiteral("FormSpravceProcesu_H");

QAction* NovaAkceSpravce(QWidget* rodic, const QString& text, const QString& jmeno)
{
    auto* akce = new QAction(text, rodic);
    akce->setObjectName(jmeno);
    return akce;
}

} // namespace

TFormSpravceProcesu::TFormSpravceProcesu(QWidget* owner) : TKForm(owner, k_mpsHiWiPos)
{
    FIdKonce = TDbZakl::Current().GlobInfo().IdStageEnd.toLongLong();
    Vytvor();
    FUdalost = std::make_unique<TKSQLQuovaEventAction>();
    FUdalost->OnExecute = [this](TObject*) { UdalostServeru(FUdalost->Event()->ReceivedParam()); };
    FUdalost->Event()->SetEventName(QStringLiteral("@UK_UPD_OBJCT"));
    FUdalost->Event()->SetParamExact(false);
}

TFormSpravceProcesu::~TFormSpravceProcesu()
{
    UvolniPoZanikuVlastnika(std::move(FUdalost));
    ZavriData();
    FVlastnosti->SetDataSource(nullptr);
}

void TFormSpravceProcesu::Vytvor()
{
    setObjectName(QStringLiteral("FormSpravceProcesu"));
    setWindowTitle(NazevOknaSpravce);
    FLblNazev = new QLabel(this);
    FLblNazev->setObjectName(QStringLiteral("LblNazev"));
    QFont tucne = FLblNazev->font();
    tucne.setBold(true);
    FLblNazev->setFont(tucne);
    FLblScenar = new QLabel(this);
    FLblScenar->setObjectName(QStringLiteral("LblScenar"));
    auto* hlavicka = new QHBoxLayout;
    hlavicka->addWidget(FLblNazev, 1);
    hlavicka->addWidget(new QLabel(QStringLiteral("Scénář:"), this));
    hlavicka->addWidget(FLblScenar, 1);
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("KXBarProces"));
    FMetodika = new TKXHelpItem(SessionSpravce(), this);
    FMetodika->setObjectName(QStringLiteral("KXHelpItemMetodika"));
    FMetodika->SetDruh(TKXHelpItem::khScenar);
    FMetodika->setText(QStringLiteral("Metodika scénáře"));
    FMetodika->setToolTip(QStringLiteral("Metodika scénáře"));
    lista->addAction(FMetodika);
    FActHelp = NovaAkceSpravce(this, QStringLiteral("Help"), QStringLiteral("ActHelp"));
    FActHelp->setToolTip(QStringLiteral("Nápověda k firemním procesům"));
    connect(FActHelp, &QAction::triggered, this, [] {
        if (TKHelp* napoveda = TAppContext::Current().Find<TKHelp>())
            napoveda->ZobrazTema(TemaNapovedySpravce);
    });
    lista->addAction(FActHelp);
    hlavicka->addWidget(lista);
    SetHelpKeyword(TemaNapovedySpravce);

    FStranky = new QTabWidget(this);
    FStranky->setObjectName(QStringLiteral("KPConSpravce"));
    FStrAktualni = VytvorAktualniStav();
    FStrDalsi = VytvorDalsiEtapu();
    FStrInicializace = VytvorInicializaci();
    FStrHistorie = VytvorHistorii();
    FStrPrechody = VytvorPrechody();
    FStranky->addTab(FStrAktualni, QStringLiteral("Aktuální stav"));
    FStranky->addTab(FStrDalsi, QStringLiteral("Přechod do další etapy"));
    FStranky->addTab(FStrInicializace, QStringLiteral("Inicializace procesu"));
    FStranky->addTab(FStrHistorie, QStringLiteral("Historie etap"));
    FStranky->addTab(FStrPrechody, QStringLiteral("Možnosti přechodů"));
    connect(FStranky, &QTabWidget::currentChanged, this, &TFormSpravceProcesu::NastavKlavesy);

    auto* sloupec = new QVBoxLayout(this);
    sloupec->addLayout(hlavicka);
    sloupec->addWidget(FStranky, 1);
    resize(760, 540);
}

QWidget* TFormSpravceProcesu::VytvorAktualniStav()
{
    auto* stranka = new QWidget(this);
    stranka->setObjectName(QStringLiteral("TbShAktStav"));
    auto* lista = new QToolBar(stranka);
    FActSave = NovaAkceSpravce(this, QStringLiteral("Uložit změny"), QStringLiteral("ActSaveAktEtapa"));
    connect(FActSave, &QAction::triggered, this, &TFormSpravceProcesu::UlozAktEtapu);
    FActTisk = NovaAkceSpravce(this, QStringLiteral("Tisk procesu"), QStringLiteral("ActTiskAktEtapa"));
    connect(FActTisk, &QAction::triggered, this, &TFormSpravceProcesu::TiskProcesu);
    lista->addAction(FActSave);
    lista->addAction(FActTisk);
    addAction(FActSave);

    FLbEtapa = new QLabel(stranka);
    FLbEtapa->setObjectName(QStringLiteral("LbAktStavEtapaValue"));
    FReferentEtapy = new TKComboUzivatel(stranka);
    FReferentEtapy->setObjectName(QStringLiteral("KComboUzivatelRefAktEt"));
    FZacatekEtapy = new QLabel(stranka);
    FKonecEtapy = NovyVyberCasu(stranka, QStringLiteral("DtPickEtapaKonec"));
    connect(FKonecEtapy, &QDateTimeEdit::dateTimeChanged, this, [this] { ObnovZbyva(); });
    FZbyva = new QLineEdit(stranka);
    FZbyva->setObjectName(QStringLiteral("KEditTimeAktStavZbyva"));
    FZbyva->setReadOnly(true);
    FVOse = new QCheckBox(QStringLiteral("Zobrazit v časové ose"), stranka);
    FZacatekProcesu = new QLabel(stranka);
    FKonecProcesu = NovyVyberCasu(stranka, QStringLiteral("DtPickProcesEndDate"));
    connect(FKonecProcesu, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!FPlni)
            FKonecZmenen = true;
    });

    auto* skupina = new QGroupBox(QStringLiteral("Aktuální etapa"), stranka);
    auto* formular = new QFormLayout(skupina);
    formular->addRow(QStringLiteral("Etapa:"), FLbEtapa);
    formular->addRow(QStringLiteral("Referent:"), FReferentEtapy);
    formular->addRow(QStringLiteral("Počátek etapy:"), FZacatekEtapy);
    formular->addRow(QStringLiteral("Požadovaný konec etapy:"), FKonecEtapy);
    formular->addRow(QStringLiteral("Zbývá (s):"), FZbyva);
    formular->addRow(QString(), FVOse);
    formular->addRow(QStringLiteral("Počátek procesu:"), FZacatekProcesu);
    formular->addRow(QStringLiteral("Předpokládaný konec procesu:"), FKonecProcesu);

    FQueProces = std::make_unique<TKWQueryTrida>();
    FQueProces->setObjectName(QStringLiteral("QueProces"));
    FQueProces->SetReadOnly(true);
    FDsProces = std::make_unique<TDataSource>();
    FDsProces->SetDataSet(FQueProces.get());
    FVlastnosti = new TKBoxProcProperty(stranka);
    FVlastnosti->setObjectName(QStringLiteral("KBoxProcPropAktStav"));
    FVlastnosti->setTitle(QStringLiteral("Vlastnosti"));
    FVlastnosti->setToolTip(QStringLiteral("Lze nastavovat hodnoty vlastností"));

    FTexty = new QTabWidget(stranka);
    FDokumentace = new TKRichEdit(stranka);
    FDokumentace->setObjectName(QStringLiteral("KDBRichEditDokumentace"));
    FPoznamka = new TKRichEdit(stranka);
    FPoznamka->setObjectName(QStringLiteral("KDBRichEditPoznamka"));
    FTexty->addTab(FDokumentace, QStringLiteral("Oficiální dokumentace k etapě"));
    FTexty->addTab(FPoznamka, QStringLiteral("Interní poznámky referenta"));

    auto* sloupec = new QVBoxLayout(stranka);
    sloupec->addWidget(lista);
    auto* vedle = new QHBoxLayout;
    vedle->addWidget(skupina, 3);
    vedle->addWidget(FVlastnosti, 1);
    sloupec->addLayout(vedle);
    sloupec->addWidget(FTexty, 1);
    return stranka;
}

QWidget* TFormSpravceProcesu::VytvorDalsiEtapu()
{
    auto* stranka = new QWidget(this);
    stranka->setObjectName(QStringLiteral("TbShNaslEtapa"));
    auto* lista = new QToolBar(stranka);
    FActPrejit = NovaAkceSpravce(this, QStringLiteral("Přejít do etapy"), QStringLiteral("ActNaslEtapaPrejitDo"));
    connect(FActPrejit, &QAction::triggered, this, &TFormSpravceProcesu::PrejitDoEtapy);
    FActTest = NovaAkceSpravce(this, QStringLiteral("Test přechodu"), QStringLiteral("ActNaslEtapaTest"));
    connect(FActTest, &QAction::triggered, this, &TFormSpravceProcesu::TestPrechodu);
    lista->addAction(FActPrejit);
    lista->addAction(FActTest);

    FDalsi = NovySeznamSpravce(stranka, QStringLiteral("DBGridNext"), {QStringLiteral("Etapa")});
    FDalsi->setToolTip(QStringLiteral("Seznam následujících etap"));
    connect(FDalsi, &QTreeWidget::currentItemChanged, this, [this] { PoVyberuDalsiEtapy(); });
    FDalsiReferent = new TKComboUzivatel(stranka);
    FDalsiReferent->setObjectName(QStringLiteral("ComboNextRefer"));
    FDalsiZacatek = NovyVyberCasu(stranka, QStringLiteral("DtPickNaslEtapaStart"));
    FDalsiKonec = NovyVyberCasu(stranka, QStringLiteral("DtPickNaslEtapaKonec"));
    FDalsiZbyva = new QLineEdit(stranka);
    FDalsiZbyva->setObjectName(QStringLiteral("KEditTimeNaslEtapaZbyva"));
    FDalsiZbyva->setReadOnly(true);
    connect(FDalsiKonec, &QDateTimeEdit::dateTimeChanged, this, [this] { ObnovZbyva(); });
    auto* vazba = new QGroupBox(QStringLiteral("Chci zpětnou vazbu"), stranka);
    FVazbaOtevreni = new QCheckBox(QStringLiteral("při otevření"), vazba);
    FVazbaSchvaleni = new QCheckBox(QStringLiteral("při schválení"), vazba);
    FVazbaOdmitnuti = new QCheckBox(QStringLiteral("při odmítnutí"), vazba);
    auto* radek = new QHBoxLayout(vazba);
    radek->addWidget(FVazbaOtevreni);
    radek->addWidget(FVazbaSchvaleni);
    radek->addWidget(FVazbaOdmitnuti);
    FLblPosledni = new QLabel(QStringLiteral("U poslední etapy nemá smysl určovat údaje"), stranka);
    FLblPosledni->setObjectName(QStringLiteral("LblPosledniEtapa"));
    FTextAviza = new QPlainTextEdit(stranka);
    FTextAviza->setObjectName(QStringLiteral("KMemoAktText"));

    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Referent:"), FDalsiReferent);
    formular->addRow(QStringLiteral("Počátek etapy:"), FDalsiZacatek);
    formular->addRow(QStringLiteral("Požadovaný konec:"), FDalsiKonec);
    formular->addRow(QStringLiteral("Zbývá (s):"), FDalsiZbyva);
    formular->addRow(vazba);
    formular->addRow(FLblPosledni);
    auto* vedle = new QHBoxLayout;
    vedle->addWidget(FDalsi, 1);
    vedle->addLayout(formular, 1);
    auto* sloupec = new QVBoxLayout(stranka);
    sloupec->addWidget(lista);
    sloupec->addLayout(vedle, 1);
    sloupec->addWidget(new QLabel(QStringLiteral("Text k avízu pro přechod do následující etapy (má pouze "
                                                 "informativní charakter, smazáním avíza zanikne)"),
                                  stranka));
    sloupec->addWidget(FTextAviza);
    return stranka;
}

QWidget* TFormSpravceProcesu::VytvorInicializaci()
{
    auto* stranka = new QWidget(this);
    stranka->setObjectName(QStringLiteral("TbShInicializace"));
    auto* lista = new QToolBar(stranka);
    FActStart = NovaAkceSpravce(this, QStringLiteral("Start procesu"), QStringLiteral("ActInicializace"));
    FActStart->setToolTip(QStringLiteral("Nastartovat možný proces"));
    connect(FActStart, &QAction::triggered, this, &TFormSpravceProcesu::StartProcesu);
    lista->addAction(FActStart);

    FScenare = NovySeznamSpravce(stranka, QStringLiteral("KDBGridInit"), {QStringLiteral("Scénář")});
    connect(FScenare, &QTreeWidget::currentItemChanged, this, [this] { PoVyberuScenare(); });
    FPopisScenare = new TKRichEdit(stranka);
    FPopisScenare->setReadOnly(true);
    FLbInitReferent = new QLabel(stranka);
    FLbInitReferent->setObjectName(QStringLiteral("LbInitReferent"));
    FInitKonecProcesu = NovyVyberCasu(stranka, QStringLiteral("DtPickInitKonecProcesu"));
    FInitZacatekEtapy = NovyVyberCasu(stranka, QStringLiteral("DtPickInitZacatekEtapy"));
    FInitZacatekEtapy->setEnabled(false);
    FInitKonecEtapy = NovyVyberCasu(stranka, QStringLiteral("DtPickInitKonecEtapy"));
    auto* vOse = new QCheckBox(QStringLiteral("Zobrazit v časové ose"), stranka);
    vOse->setChecked(true);
    vOse->setEnabled(false);

    auto* scenar = new QGroupBox(QStringLiteral("Scénář"), stranka);
    auto* f1 = new QFormLayout(scenar);
    f1->addRow(QStringLiteral("Referent:"), FLbInitReferent);
    f1->addRow(QStringLiteral("Požad. konec procesu:"), FInitKonecProcesu);
    auto* prvni = new QGroupBox(QStringLiteral("Zobrazení první etapy"), stranka);
    auto* f2 = new QFormLayout(prvni);
    f2->addRow(QStringLiteral("Datum počátku etapy:"), FInitZacatekEtapy);
    f2->addRow(QStringLiteral("Požad. konec etapy:"), FInitKonecEtapy);
    f2->addRow(QString(), vOse);
    auto* vpravo = new QVBoxLayout;
    vpravo->addWidget(new QLabel(QStringLiteral("Popis scénáře"), stranka));
    vpravo->addWidget(FPopisScenare, 1);
    vpravo->addWidget(scenar);
    vpravo->addWidget(prvni);
    auto* vedle = new QHBoxLayout;
    vedle->addWidget(FScenare, 1);
    vedle->addLayout(vpravo, 1);
    auto* sloupec = new QVBoxLayout(stranka);
    sloupec->addWidget(lista);
    sloupec->addLayout(vedle, 1);
    return stranka;
}

QWidget* TFormSpravceProcesu::VytvorHistorii()
{
    auto* stranka = new QWidget(this);
    stranka->setObjectName(QStringLiteral("TbShHistorie"));
    auto* lista = new QToolBar(stranka);
    FActOznacitEtapy = NovaAkceSpravce(this, QStringLiteral("Označit vše"), QStringLiteral("ActPredEtapyOznacit"));
    connect(FActOznacitEtapy, &QAction::triggered, this, &TFormSpravceProcesu::OznacVseEtapy);
    FActText = NovaAkceSpravce(this, QStringLiteral("Přehledný text"), QStringLiteral("ActPredEtapyText"));
    connect(FActText, &QAction::triggered, this, &TFormSpravceProcesu::PrehlednyText);
    lista->addAction(FActOznacitEtapy);
    lista->addAction(FActText);

    FMinule = NovySeznamSpravce(stranka, QStringLiteral("DBGridMinuleEtapy"),
                         {QStringLiteral("Výběr"), QStringLiteral("Etapa"), QStringLiteral("Referent"),
                          QStringLiteral("Vznik"), QStringLiteral("Požad. konec"), QStringLiteral("Skut. konec")});
    FMinule->setToolTip(QStringLiteral("Seznam všech použitých etap v tomto procesu (minulé a aktuální)"));
    connect(FMinule, &QTreeWidget::currentItemChanged, this, [this] { PoVyberuMinuleEtapy(); });
    connect(FMinule, &QTreeWidget::itemDoubleClicked, this, [](QTreeWidgetItem* polozka) {
        polozka->setCheckState(0, polozka->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    FMinulaDokumentace = new TKRichEdit(stranka);
    FMinulaDokumentace->setReadOnly(true);
    FMinulaPopis = new QLabel(stranka);
    auto* predchozi = new QGroupBox(QStringLiteral("Předcházející etapa"), stranka);
    auto* p = new QVBoxLayout(predchozi);
    p->addWidget(FMinulaPopis);
    auto* vpravo = new QVBoxLayout;
    vpravo->addWidget(FMinulaDokumentace, 1);
    vpravo->addWidget(predchozi);
    auto* vedle = new QHBoxLayout;
    vedle->addWidget(FMinule, 3);
    vedle->addLayout(vpravo, 2);
    auto* sloupec = new QVBoxLayout(stranka);
    sloupec->addWidget(lista);
    sloupec->addLayout(vedle, 1);
    return stranka;
}

QWidget* TFormSpravceProcesu::VytvorPrechody()
{
    auto* stranka = new QWidget(this);
    stranka->setObjectName(QStringLiteral("TbShPrechody"));
    auto* komentar = new QLabel(
        QStringLiteral("Zde jsou uvedeny všechny definované přechody pro scénář procesu. Změnou referenta "
                       "následující etapy definujete výchozího referenta při přechodu do dané etapy, změnou délky "
                       "ovlivňujete výchozí konec etapy."),
        stranka);
    komentar->setWordWrap(true);
    auto* lista = new QToolBar(stranka);
    FActVychozi = NovaAkceSpravce(this, QStringLiteral("Výchozí přechody"), QStringLiteral("ActPrechodyDflt"));
    FActVychozi->setCheckable(true);
    FActVychozi->setToolTip(QStringLiteral("Omezí seznam přechodů na výchozí přechody.\r\n(zobrazené modře)"));
    connect(FActVychozi, &QAction::triggered, this, &TFormSpravceProcesu::PrepniVychoziPrechody);
    FActOznac = NovaAkceSpravce(this, QStringLiteral("Vybere záznam"), QStringLiteral("ActPrechodyOznac"));
    connect(FActOznac, &QAction::triggered, this, &TFormSpravceProcesu::OznacPrechod);
    FActOznacVse = NovaAkceSpravce(this, QStringLiteral("Označit vše"), QStringLiteral("ActPrechodyOznacVse"));
    connect(FActOznacVse, &QAction::triggered, this, &TFormSpravceProcesu::OznacVsePrechody);
    FReferentPrechodu = new TKComboUzivatel(stranka);
    FReferentPrechodu->setObjectName(QStringLiteral("KComboUzRef"));
    connect(FReferentPrechodu, &QComboBox::currentIndexChanged, this, [this] { ObnovPovoleni(); });
    FActNastavRef = NovaAkceSpravce(this, QStringLiteral("Nastav referenta"), QStringLiteral("ActPrechodyNastavRef"));
    FActNastavRef->setToolTip(QStringLiteral("Označeným přechodům nastavit zvoleného referenta"));
    connect(FActNastavRef, &QAction::triggered, this, &TFormSpravceProcesu::NastavReferentaPrechodu);
    FActPrechodEdit = NovaAkceSpravce(this, QStringLiteral("Editovat přechod"), QStringLiteral("ActPrechodyEdit"));
    connect(FActPrechodEdit, &QAction::triggered, this, &TFormSpravceProcesu::EditujPrechod);
    FActPrechodCancel = NovaAkceSpravce(this, QStringLiteral("Zrušit změny"), QStringLiteral("ActPrechodyCancel"));
    connect(FActPrechodCancel, &QAction::triggered, this, &TFormSpravceProcesu::ZrusPrechod);
    FActPrechodSave = NovaAkceSpravce(this, QStringLiteral("Uložit změny"), QStringLiteral("ActPrechodySave"));
    connect(FActPrechodSave, &QAction::triggered, this, &TFormSpravceProcesu::UlozPrechod);
    addActions({FActPrechodEdit, FActPrechodCancel, FActPrechodSave});
    lista->addAction(FActPrechodEdit);
    lista->addAction(FActPrechodCancel);
    lista->addAction(FActPrechodSave);
    lista->addSeparator();
    lista->addAction(FActVychozi);
    lista->addAction(FActOznac);
    lista->addAction(FActOznacVse);
    lista->addWidget(FReferentPrechodu);
    lista->addAction(FActNastavRef);

    FPrechody = NovySeznamSpravce(stranka, QStringLiteral("DbGPrechody"),
                           {QStringLiteral("Výběr"), QStringLiteral("Z etapy"), QStringLiteral("Do etapy"),
                            QStringLiteral("Referent násl. etapy"), QStringLiteral("Délka etapy")});
    connect(FPrechody, &QTreeWidget::itemDoubleClicked, this, [this] { OznacPrechod(); });
    connect(FPrechody, &QTreeWidget::currentItemChanged, this, [this] { PoVyberuPrechodu(); });
    auto* skupina = new QGroupBox(QStringLiteral("Přechod"), stranka);
    auto* formular = new QFormLayout(skupina);
    FPrechodZ = new QLabel(skupina);
    FPrechodDo = new QLabel(skupina);
    FDelkaPrechodu = new TKEditTime(skupina);
    FDelkaPrechodu->setObjectName(QStringLiteral("KEditTimeDelkaEtapy"));
    FResitelPrechodu = new TKComboUzivatel(skupina);
    FResitelPrechodu->setObjectName(QStringLiteral("KComboUzivatel"));
    formular->addRow(QStringLiteral("Z etapy:"), FPrechodZ);
    formular->addRow(QStringLiteral("Do etapy:"), FPrechodDo);
    formular->addRow(QStringLiteral("Délka etapy:"), FDelkaPrechodu);
    formular->addRow(QStringLiteral("Referent násl. etapy:"), FResitelPrechodu);
    auto* sloupec = new QVBoxLayout(stranka);
    sloupec->addWidget(komentar);
    sloupec->addWidget(lista);
    sloupec->addWidget(FPrechody, 1);
    sloupec->addWidget(skupina);
    return stranka;
}

QStringList TFormSpravceProcesu::ViditelneStranky() const
{
    QStringList stranky;
    for (int i = 0; i < FStranky->count(); ++i)
        if (FStranky->isTabVisible(i))
            stranky << FStranky->tabText(i);
    return stranky;
}

void TFormSpravceProcesu::UkazStranku(QWidget* stranka, bool viditelna)
{
    FStranky->setTabVisible(FStranky->indexOf(stranka), viditelna);
}

bool TFormSpravceProcesu::Execute()
{
    bool vysledek = false;
    try {
        if (InicializaceSpravce()) {
            TKModalRunner::Current().Spust(*this);
            vysledek = true;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Execute"));
        vysledek = false;
    }
    ZavriData();
    return vysledek;
}

bool TFormSpravceProcesu::InicializaceSpravce()
{
    if (!FObjekt)
        return false;
    try {
        TKSQLConnection& session = SessionSpravce();
        const QString id = FObjekt->Id();
        FStav = DejStavProcesu(session, id);
        if (FStav.Zadny()) {
            UzivatelSpravce().MsgInfo(QStringLiteral("Objekt nebyl, není a ani nemůže být procesem"), id, mbOK, 0,
                               kve_Mala, QString());
            return false;
        }
        FVlastnik = JeVlastnikObjektu(session, id);
        FLblNazev->setText(FObjekt->Nazev());
        for (TKComboUzivatel* combo : {FReferentEtapy, FDalsiReferent, FReferentPrechodu, FResitelPrechodu}) {
            combo->SetDatabase(&session);
            combo->NaplnData();
        }
        if (FStav.JeProces) {
            FIdProcesu = DejIdProcesu(session, id);
            if (FIdProcesu == 0) {
                UzivatelSpravce().MsgError(QStringLiteral("Pro objekt \"%1\" nebyl nalezen proces").arg(FObjekt->Nazev()),
                                    id, 0, kve_Stredni, QString());
                return false;
            }
            PripravProces();
        } else {
            PripravNeproces();
        }
        FUdalost->SetActive(false);
        FUdalost->Event()->SetParamMask(QStringLiteral(":") + id + QLatin1Char(':'));
        FUdalost->SetConnection(&session);
        FUdalost->SetActive(true);
        ObnovPovoleni();
        if (FStav.JeProces && (FReferent || FVlastnik))
            EditujEtapu();
        return true;
    } catch (std::exception& e) {
        DoplnKontext(e, nullptr, QStringLiteral("InicializaceSpravce"), QString());
        throw;
    }
}

void TFormSpravceProcesu::PripravProces()
{
    TKSQLConnection& session = SessionSpravce();
    const QString id = FObjekt->Id();
    UkazStranku(FStrInicializace, false);
    UkazStranku(FStrAktualni, true);
    FStranky->setCurrentWidget(FStrAktualni);
    FQueProces->SetConnection(&session);
    FQueProces->SetKodTridy(FObjekt->KodTridy());
    FVlastnosti->SetKodTridy(FObjekt->KodTridy());
    FVlastnosti->SetDataSource(FDsProces.get());
    FQueProces->SetIdObjektu(id);
    if (!FQueProces->Active())
        FQueProces->Open();
    {
        QScopedValueRollback plni(FPlni, true);
        FZacatekProcesu->setText(TextCasu(DejZacatekProcesu(session, FIdProcesu)));
        NastavVyberCasu(FKonecProcesu, DejKonecProcesu(session, FIdProcesu));
    }
    FKonecZmenen = false;
    FEtapa = DejAktualniEtapu(session, id);
    FLblScenar->setText(FEtapa.NazevScenare);
    FMetodika->SetIdHelpu(QString::number(FEtapa.IdScenare));
    FLbEtapa->setText(FEtapa.NazevEtapy);
    FIdReferenta = session.DejIdReferEtapy(id);
    FReferent = !FIdReferenta.isEmpty() && FIdReferenta == UzivatelSpravce().IdUzivatele();
    FReferentEtapy->SetIdUzivatele(FIdReferenta);
    FTexty->setTabVisible(1, FReferent);
    FIdVazbyEtapy = session.DejIdVazbyEtapy(id).toLongLong();
    NactiAktualniEtapu();
    UkazStranku(FStrDalsi, true);
    NaplnDalsiEtapy();
    TKMemIniData* preference = UzivatelSpravce().Preference();
    const auto cti = [preference](const char* klic) {
        return preference && preference->ReadBool(QStringLiteral("AVPR"), QLatin1String(klic), false);
    };
    FVazbaOtevreni->setChecked(cti("AV_OTEV_REFERENTEM"));
    FVazbaSchvaleni->setChecked(cti("AV_PRIJETI_REFERENTEM"));
    FVazbaOdmitnuti->setChecked(cti("AV_ODMITNUTI_REFERENTEM"));
    UkazStranku(FStrHistorie, true);
    NaplnMinuleEtapy();
    UkazStranku(FStrPrechody, true);
    NaplnPrechody();
}

void TFormSpravceProcesu::PripravNeproces()
{
    FReferent = false;
    FIdProcesu = 0;
    FIdVazbyEtapy = 0;
    FEtapa = {};
    UkazStranku(FStrAktualni, false);
    UkazStranku(FStrDalsi, false);
    UkazStranku(FStrInicializace, true);
    FStranky->setCurrentWidget(FStrInicializace);
    FLbInitReferent->setText(UzivatelSpravce().CeleJmeno());
    NaplnScenare();
    UkazStranku(FStrHistorie, FStav.BylProces);
    if (FStav.BylProces)
        NaplnMinuleEtapy();
    FPrechody->clear();
}

void TFormSpravceProcesu::NactiAktualniEtapu()
{
    QScopedValueRollback plni(FPlni, true);
    FUlozene = DejUdajeEtapy(SessionSpravce(), FIdVazbyEtapy);
    FZacatekEtapy->setText(TextCasu(FUlozene.Zacatek));
    NastavVyberCasu(FKonecEtapy, FUlozene.PozadovanyKonec);
    FVOse->setChecked(FUlozene.ZobrazitVOse);
    NactiRichText(FDokumentace, FUlozene.Dokumentace);
    NactiRichText(FPoznamka, FUlozene.Poznamka);
    FDokumentace->document()->setModified(false);
    FPoznamka->document()->setModified(false);
    ObnovZbyva();
}

void TFormSpravceProcesu::NaplnDalsiEtapy()
{
    FQueDalsiEtapy = std::make_unique<TKWQuery>();
    FQueDalsiEtapy->SetConnection(&SessionSpravce());
    FQueDalsiEtapy->SetReadOnly(true);
    FQueDalsiEtapy->SetCommandText(SqlDalsiEtapy());
    FQueDalsiEtapy->ParamByName(QStringLiteral("PAR_PREVSTAGE"))->SetAsLargeInt(FEtapa.IdEtapy);
    FQueDalsiEtapy->ParamByName(QStringLiteral("PAR_ID_OBJCT"))->SetAsLargeInt(FObjekt->Id().toLongLong());
    FQueDalsiEtapy->Open();
    const qint64 navrzena = DejNavrzenouEtapu(SessionSpravce(), FObjekt->Id());
    QSignalBlocker ticho(FDalsi);
    FDalsi->clear();
    int radek = 0;
    for (FQueDalsiEtapy->First(); !FQueDalsiEtapy->Eof(); FQueDalsiEtapy->Next(), ++radek) {
        auto* polozka = new QTreeWidgetItem(FDalsi, {TextPole(*FQueDalsiEtapy, "NAME_STAGE")});
        const qint64 etapa = HodnotaPole(*FQueDalsiEtapy, "NEXTSTAGEID_RLTMP").toLongLong();
        polozka->setData(0, RoleIdPolozky, etapa);
        polozka->setData(0, RoleRadkuPolozky, radek);
        if (etapa == navrzena) {
            QFont tucne = polozka->font(0);
            tucne.setBold(true);
            polozka->setFont(0, tucne);
            polozka->setForeground(0, QColor(0, 0, 255));
        }
    }
    ticho.unblock();
    FDalsi->setCurrentItem(FDalsi->topLevelItem(0));
    PoVyberuDalsiEtapy();
}

void TFormSpravceProcesu::PoVyberuDalsiEtapy()
{
    QTreeWidgetItem* polozka = FDalsi->currentItem();
    if (!polozka || !FQueDalsiEtapy || !FQueDalsiEtapy->Active()) {
        ObnovPovoleni();
        return;
    }
    FQueDalsiEtapy->First();
    FQueDalsiEtapy->MoveBy(polozka->data(0, RoleRadkuPolozky).toInt());
    if (JeKoncovaEtapa(polozka->data(0, RoleIdPolozky).toLongLong())) {
        // The system's own user takes the end stage; a branch without it
        // in the user list shows nobody.
        const bool systemovy = FDalsiReferent->ItemsId().contains(TKComboUzivatel::IdLumraSystem);
        FDalsiReferent->SetIdUzivatele(systemovy ? TKComboUzivatel::IdLumraSystem : QString());
        NastavVyberCasu(FDalsiZacatek, QDateTime());
        NastavVyberCasu(FDalsiKonec, QDateTime());
    } else {
        FDalsiReferent->SetIdUzivatele(TextPole(*FQueDalsiEtapy, "SOLVER_RLTMP"));
        NastavVyberCasu(FDalsiZacatek, HodnotaPole(*FQueDalsiEtapy, "CURR_TMST").toDateTime());
        NastavVyberCasu(FDalsiKonec, HodnotaPole(*FQueDalsiEtapy, "LIMIT_KONEC").toDateTime());
    }
    ObnovPovoleni();
}

void TFormSpravceProcesu::NaplnMinuleEtapy()
{
    FQueMinuleEtapy = std::make_unique<TKWQuery>();
    FQueMinuleEtapy->SetConnection(&SessionSpravce());
    FQueMinuleEtapy->SetReadOnly(true);
    FQueMinuleEtapy->SetCommandText(SqlMinuleEtapy());
    FQueMinuleEtapy->ParamByName(QStringLiteral("PAR_ID_OBJCT"))->SetAsLargeInt(FObjekt->Id().toLongLong());
    FQueMinuleEtapy->Open();
    QSignalBlocker ticho(FMinule);
    FMinule->clear();
    int radek = 0;
    for (FQueMinuleEtapy->First(); !FQueMinuleEtapy->Eof(); FQueMinuleEtapy->Next(), ++radek) {
        auto* polozka = new QTreeWidgetItem(
            FMinule, {QString(), TextPole(*FQueMinuleEtapy, "NAME_STAGE"), TextPole(*FQueMinuleEtapy, "NAZEV_OBJCT"),
                      CasPoleText(*FQueMinuleEtapy, "DT_CREATE_VAZBY"), CasPoleText(*FQueMinuleEtapy, "DT_LIMIT_END_VAZBY"),
                      CasPoleText(*FQueMinuleEtapy, "DT_ACTUAL_END_VAZBY")});
        polozka->setCheckState(0, Qt::Unchecked);
        polozka->setData(0, RoleIdPolozky, HodnotaPole(*FQueMinuleEtapy, "ID_VAZBY"));
        polozka->setData(0, RoleRadkuPolozky, radek);
    }
    ticho.unblock();
    FMinule->setCurrentItem(FMinule->topLevelItem(0));
    PoVyberuMinuleEtapy();
}

void TFormSpravceProcesu::PoVyberuMinuleEtapy()
{
    QTreeWidgetItem* polozka = FMinule->currentItem();
    if (!polozka || !FQueMinuleEtapy || !FQueMinuleEtapy->Active()) {
        FMinulaDokumentace->clear();
        FMinulaPopis->clear();
        return;
    }
    FQueMinuleEtapy->First();
    FQueMinuleEtapy->MoveBy(polozka->data(0, RoleRadkuPolozky).toInt());
    NactiRichText(FMinulaDokumentace, TextPole(*FQueMinuleEtapy, "TXT_REF_VAODP"));
    FMinulaPopis->setText(QStringLiteral("%1\nReferent: %2\nPočátek: %3\nPředpokládaný konec: %4\nSkutečný konec: %5")
                              .arg(TextPole(*FQueMinuleEtapy, "NAME_STAGE"), TextPole(*FQueMinuleEtapy, "NAZEV_OBJCT"),
                                   CasPoleText(*FQueMinuleEtapy, "DT_ACTUAL_START_VAZBY"),
                                   CasPoleText(*FQueMinuleEtapy, "DT_LIMIT_END_VAZBY"),
                                   CasPoleText(*FQueMinuleEtapy, "DT_ACTUAL_END_VAZBY")));
}

void TFormSpravceProcesu::NaplnScenare()
{
    FQueScenare = std::make_unique<TKWQuery>();
    FQueScenare->SetConnection(&SessionSpravce());
    FQueScenare->SetReadOnly(true);
    FQueScenare->SetCommandText(SqlScenare());
    FQueScenare->ParamByName(QStringLiteral("PAR_TRIDA"))->SetAsString(FObjekt->KodTridy());
    FQueScenare->Open();
    QSignalBlocker ticho(FScenare);
    FScenare->clear();
    int radek = 0;
    for (FQueScenare->First(); !FQueScenare->Eof(); FQueScenare->Next(), ++radek) {
        auto* polozka = new QTreeWidgetItem(FScenare, {TextPole(*FQueScenare, "NAZEV_SCENA")});
        polozka->setData(0, RoleIdPolozky, HodnotaPole(*FQueScenare, "ID_SCENA"));
        polozka->setData(0, RoleRadkuPolozky, radek);
    }
    ticho.unblock();
    FScenare->setCurrentItem(FScenare->topLevelItem(0));
    PoVyberuScenare();
}

void TFormSpravceProcesu::PoVyberuScenare()
{
    QTreeWidgetItem* polozka = FScenare->currentItem();
    if (!polozka || !FQueScenare || !FQueScenare->Active()) {
        ObnovPovoleni();
        return;
    }
    FQueScenare->First();
    FQueScenare->MoveBy(polozka->data(0, RoleRadkuPolozky).toInt());
    FLblScenar->setText(TextPole(*FQueScenare, "NAZEV_SCENA"));
    if (!FStav.JeProces)
        FMetodika->SetIdHelpu(TextPole(*FQueScenare, "ID_SCENA"));
    NactiRichText(FPopisScenare, TextPole(*FQueScenare, "POPIS_SCENA"));
    NastavVyberCasu(FInitKonecProcesu, HodnotaPole(*FQueScenare, "LIMIT_END_PROCES").toDateTime());
    NastavVyberCasu(FInitKonecEtapy, HodnotaPole(*FQueScenare, "LIMIT_END_ETAPA").toDateTime());
    NastavVyberCasu(FInitZacatekEtapy, HodnotaPole(*FQueScenare, "CURR_TMST").toDateTime());
    ObnovPovoleni();
}

void TFormSpravceProcesu::NaplnPrechody()
{
    FEditujePrechod = false;
    FQuePrechody = std::make_unique<TKWQuery>();
    FQuePrechody->SetConnection(&SessionSpravce());
    FQuePrechody->SetReadOnly(true);
    FQuePrechody->SetCommandText(SqlPrechody());
    FQuePrechody->ParamByName(QStringLiteral("IdScenare"))->SetAsLargeInt(FEtapa.IdScenare);
    FQuePrechody->ParamByName(QStringLiteral("IdObjektu"))->SetAsLargeInt(FObjekt->Id().toLongLong());
    FQuePrechody->Open();
    const bool jenVychozi = FActVychozi->isChecked();
    FPrechody->clear();
    for (FQuePrechody->First(); !FQuePrechody->Eof(); FQuePrechody->Next()) {
        const bool vychozi = HodnotaPole(*FQuePrechody, "DFLTSTG").toBool();
        if (jenVychozi && !vychozi)
            continue;
        auto* polozka = new QTreeWidgetItem(
            FPrechody, {QString(), TextPole(*FQuePrechody, "PREV_NAME_RLTMP"), TextPole(*FQuePrechody, "NEXT_NAME_RLTMP"),
                        TextPole(*FQuePrechody, "SOLVER_NAME_RLTMP"), TextPole(*FQuePrechody, "DELKA_ETAPY_RLTMP")});
        polozka->setCheckState(0, Qt::Unchecked);
        polozka->setData(0, RoleIdPolozky, HodnotaPole(*FQuePrechody, "PREVSTAGEID_RLTMP"));
        polozka->setData(0, RoleRadkuPolozky, HodnotaPole(*FQuePrechody, "NEXTSTAGEID_RLTMP"));
        polozka->setData(1, RoleIdPolozky, vychozi);
        polozka->setData(3, RoleIdPolozky, TextPole(*FQuePrechody, "SOLVER_RLTMP"));
        polozka->setData(4, RoleIdPolozky, HodnotaPole(*FQuePrechody, "DEF_DURAT_SEC_RLTMP"));
        if (vychozi)
            for (int sloupec = 1; sloupec < FPrechody->columnCount(); ++sloupec) {
                QFont tucne = polozka->font(sloupec);
                tucne.setBold(true);
                polozka->setFont(sloupec, tucne);
                polozka->setForeground(sloupec, QColor(0, 0, 255));
            }
    }
    FPrechody->setCurrentItem(FPrechody->topLevelItem(0));
    ObnovPovoleni();
}

bool TFormSpravceProcesu::JeKoncovaEtapa(qint64 idEtapy) const
{
    return FIdKonce != 0 && idEtapy == FIdKonce;
}

void TFormSpravceProcesu::ObnovPovoleni()
{
    const bool proces = FStav.JeProces;
    const bool smi = proces && (FReferent || FVlastnik);
    FActStart->setEnabled(!proces && FVlastnik && FScenare->currentItem());
    FActSave->setEnabled(smi && FEdituje);
    FReferentEtapy->setEnabled(smi && FEdituje);
    for (QWidget* edit : std::initializer_list<QWidget*>{FKonecEtapy, FVOse, FDokumentace, FPoznamka})
        edit->setEnabled(smi && FEdituje);
    FKonecProcesu->setEnabled(proces && FVlastnik && FEdituje);
    QTreeWidgetItem* dalsi = FDalsi->currentItem();
    const bool konec = dalsi && JeKoncovaEtapa(dalsi->data(0, RoleIdPolozky).toLongLong());
    FActPrejit->setEnabled(smi && dalsi);
    FTextAviza->setEnabled(smi);
    for (QWidget* edit : std::initializer_list<QWidget*>{FDalsiReferent, FDalsiZacatek, FDalsiKonec, FVazbaOtevreni,
                                                         FVazbaSchvaleni, FVazbaOdmitnuti})
        edit->setEnabled(smi && !konec);
    FLblPosledni->setVisible(konec);
    FActTest->setEnabled(true);
    const bool prechody = proces && FPrechody->topLevelItemCount() > 0;
    // While a transition is edited the list stays on it.
    const bool prochazi = prechody && !FEditujePrechod;
    FPrechody->setEnabled(!FEditujePrechod);
    FActOznac->setEnabled(prochazi);
    FActOznacVse->setEnabled(prochazi);
    FActVychozi->setEnabled(!FEditujePrechod);
    FReferentPrechodu->setEnabled(prochazi && FVlastnik);
    const QString zvoleny = FReferentPrechodu->IdUzivatele();
    FActNastavRef->setEnabled(prochazi && FVlastnik && !zvoleny.isEmpty() && zvoleny != QLatin1String("0"));
    FActPrechodEdit->setEnabled(prochazi && FVlastnik && FPrechody->currentItem());
    FActPrechodCancel->setEnabled(FVlastnik && FEditujePrechod);
    FActPrechodSave->setEnabled(FVlastnik && FEditujePrechod);
    FResitelPrechodu->setEnabled(FEditujePrechod);
    FDelkaPrechodu->setReadOnly(!FEditujePrechod);
}

void TFormSpravceProcesu::EditujEtapu()
{
    if (!MaDokumentaciEtapy(SessionSpravce(), FIdVazbyEtapy)) {
        UzivatelSpravce().MsgError(
            QStringLiteral("Záznam v datových strukturách není kompletní. Chybí zápis v tabulce TVAODP."),
            FObjekt->Id(), 0, kve_Velka, QString());
        FEdituje = false;
    } else {
        FEdituje = true;
    }
    ObnovPovoleni();
}

void TFormSpravceProcesu::ZrusEditaci()
{
    FEdituje = false;
    FKonecZmenen = false;
    NactiAktualniEtapu();
    {
        QScopedValueRollback plni(FPlni, true);
        NastavVyberCasu(FKonecProcesu, DejKonecProcesu(SessionSpravce(), FIdProcesu));
    }
    FReferentEtapy->SetIdUzivatele(FIdReferenta);
}

bool TFormSpravceProcesu::EtapaZmenena() const
{
    return FEdituje
        && (CasVyberu(FKonecEtapy) != FUlozene.PozadovanyKonec || FVOse->isChecked() != FUlozene.ZobrazitVOse
            || FDokumentace->document()->isModified() || FPoznamka->document()->isModified());
}

void TFormSpravceProcesu::ObnovZbyva()
{
    const auto zbyva = [](const QDateTime& konec) {
        return konec.isValid() ? QString::number(std::max<qint64>(0, QDateTime::currentDateTime().secsTo(konec)))
                               : QString();
    };
    FZbyva->setText(zbyva(CasVyberu(FKonecEtapy)));
    FDalsiZbyva->setText(zbyva(CasVyberu(FDalsiKonec)));
}

void TFormSpravceProcesu::UlozAktEtapu()
{
    if (!FEdituje)
        return;
    TKSQLConnection& session = SessionSpravce();
    TUdajeEtapy udaje = FUlozene;
    udaje.PozadovanyKonec = CasVyberu(FKonecEtapy);
    udaje.ZobrazitVOse = FVOse->isChecked();
    udaje.Dokumentace = FDokumentace->document()->isModified() ? UlozRichText(FDokumentace) : FUlozene.Dokumentace;
    udaje.Poznamka = FPoznamka->document()->isModified() ? UlozRichText(FPoznamka) : FUlozene.Poznamka;
    UlozUdajeEtapy(session, FIdVazbyEtapy, udaje);
    FUlozene = udaje;
    FDokumentace->document()->setModified(false);
    FPoznamka->document()->setModified(false);
    const QString novy = FReferentEtapy->IdUzivatele();
    if (!novy.isEmpty() && novy != FIdReferenta) {
        try {
            ZmenReferentaEtapy(session, FIdProcesu, FEtapa.IdEtapy, novy);
        } catch (std::exception& e) {
            DoplnKontext(e, nullptr, QStringLiteral("QueAktualEtapaPostDependent"), QString());
            throw;
        }
        FIdReferenta = novy;
        FReferent = novy == UzivatelSpravce().IdUzivatele();
    }
    if (FKonecZmenen && FVlastnik) {
        UlozKonecProcesu(session, FIdProcesu, CasVyberu(FKonecProcesu));
        FKonecZmenen = false;
    }
    EditujEtapu();
}

bool TFormSpravceProcesu::LzeUkoncitSpravce()
{
    // An edited transition is saved; one the server refuses keeps the window.
    if (FEditujePrechod) {
        try {
            UlozPrechod();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("LzeUkoncitSpravce"));
            return false;
        }
    }
    const bool referentZmenen = FEdituje && !FReferentEtapy->IdUzivatele().isEmpty()
        && FReferentEtapy->IdUzivatele() != FIdReferenta;
    if (!EtapaZmenena() && !(FKonecZmenen && FVlastnik) && !referentZmenen)
        return true;
    const int odpoved = UzivatelSpravce().MsgConfirm(
        QStringLiteral("Nejsou uložená data aktuální etapy. Chcete je uložit?"), FObjekt->Id(),
        mbYes | mbNo | mbCancel, 0, kve_Mala, QString());
    if (odpoved == mrCancel)
        return false;
    if (odpoved == mrYes) {
        // A save the server refused keeps the window open with the data as
        // typed: the user may correct it or answer No.
        try {
            UlozAktEtapu();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("LzeUkoncitSpravce"));
            return false;
        }
        return true;
    }
    ZrusEditaci();
    EditujEtapu();
    return true;
}

void TFormSpravceProcesu::PrejitDoEtapy()
{
    QTreeWidgetItem* polozka = FDalsi->currentItem();
    if (!polozka)
        return;
    try {
        if (!LzeUkoncitSpravce())
            return;
        const QString etapa = polozka->text(0);
        if (UzivatelSpravce().MsgConfirm(QStringLiteral("Chcete přejít do etapy %1?").arg(etapa), FObjekt->Id(),
                                  mbYes | mbNo, 0, kve_Mala, QString())
            != mrYes)
            return;
        TPrechodEtapy prechod;
        prechod.IdObjektu = FObjekt->Id();
        prechod.IdEtapy = polozka->data(0, RoleIdPolozky).toLongLong();
        prechod.IdReferenta = FDalsiReferent->IdUzivatele();
        prechod.Zacatek = CasVyberu(FDalsiZacatek);
        prechod.PozadovanyKonec = CasVyberu(FDalsiKonec);
        prechod.ZpetnaVazba = (FVazbaOtevreni->isChecked() ? 1 : 0) | (FVazbaSchvaleni->isChecked() ? 2 : 0)
            | (FVazbaOdmitnuti->isChecked() ? 4 : 0);
        prechod.TextAviza = FTextAviza->toPlainText();
        if (PrejdiDoEtapy(SessionSpravce(), prechod)) {
            UzivatelSpravce().MsgInfo(QStringLiteral("Byla odeslána žádost o přechod do etapy %1").arg(etapa),
                               FObjekt->Id(), mbOK, 0, kve_Stredni, QString());
            FEdituje = false;
            reject();
        } else {
            UzivatelSpravce().MsgWarning(
                QStringLiteral("Proces %1 nemůže přejít do etapy %2").arg(FObjekt->Nazev(), etapa), FObjekt->Id(),
                0, kve_Stredni, QString());
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActNaslEtapaPrejitDoExecute"));
    }
}

void TFormSpravceProcesu::TestPrechodu()
{
    QTreeWidgetItem* polozka = FDalsi->currentItem();
    try {
        const TVysledekTestu test = polozka ? TestujPrechod(SessionSpravce(), FEtapa.IdScenare, FObjekt->Id(),
                                                            polozka->data(0, RoleIdPolozky).toLongLong())
                                            : TVysledekTestu{};
        QString zprava;
        switch (test.Vysledek) {
        case TTestPrechodu::BezTestu:
            zprava = QStringLiteral("Pro scénář %1 nelze provést test přechodu").arg(FLblScenar->text());
            break;
        case TTestPrechodu::Muze:
            zprava = QStringLiteral("Proces může přejít do etapy %1").arg(polozka->text(0));
            break;
        case TTestPrechodu::Nemuze:
            zprava = QStringLiteral("Proces nemůže přejít do etapy %1").arg(polozka->text(0));
            break;
        case TTestPrechodu::Odmitnuto:
            zprava = test.Zprava;
            break;
        }
        UzivatelSpravce().MsgInfo(zprava, FObjekt->Id(), mbOK, 0, kve_Mala, QString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActNaslEtapaTestExecute"));
    }
}

void TFormSpravceProcesu::StartProcesu()
{
    QTreeWidgetItem* polozka = FScenare->currentItem();
    if (!polozka)
        return;
    try {
        if (UzivatelSpravce().MsgConfirm(QStringLiteral("Chcete převést objekt %1 na proces?").arg(FObjekt->Nazev()),
                                  FObjekt->Id(), mbYes | mbNo, 0, kve_Mala, QString())
            != mrYes)
            return;
        TStartProcesu start;
        start.IdObjektu = FObjekt->Id();
        start.IdReferenta = UzivatelSpravce().IdUzivatele();
        start.IdScenare = polozka->data(0, RoleIdPolozky).toLongLong();
        start.KonecProcesu = CasVyberu(FInitKonecProcesu);
        start.ZacatekEtapy = CasVyberu(FInitZacatekEtapy);
        start.KonecEtapy = CasVyberu(FInitKonecEtapy);
        const bool spusten = SpustProces(SessionSpravce(), start);
        UzivatelSpravce().MsgInfo((spusten ? QStringLiteral("Objekt %1 se stal procesem")
                                    : QStringLiteral("Objekt %1 nebyl převeden na proces"))
                               .arg(FObjekt->Nazev()),
                           FObjekt->Id(), mbOK, 0, kve_Stredni, QString());
        reject();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActInicializaceExecute"));
    }
}

QString TFormSpravceProcesu::RtfEtapy(const QString& etapa, const QString& referent, const QString& zacatek,
                                      const QString& konec, const QString& skutecnyKonec, const QString& dokumentace)
{
    QString hlavicka = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 MS Sans Serif;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue100;}\r\n"
        "\\viewkind4\\uc1\\pard\\sb40\\cf1\\lang1029\\b\\f0\\fs24 Etapa: ET1\\par\r\n"
        "\\cf2\\b0\\fs16   Referent etapy: \\b ET2\\b0\\par\r\n"
        "  Po\\'e8\\'e1tek etapy: \\b ET3\\b0  P\\'f8edpokl\\'e1dan\\'fd konec: \\b ET4\\b0\\par\r\n"
        "  Skute\\'e8n\\'fd konec: \\b ET5\\b0\\par}");
    // One pass over the markers: a value that itself holds "ET4" stays as
    // written.
    const std::pair<QString, QString> hodnoty[] = {{QStringLiteral("ET1"), etapa},   {QStringLiteral("ET2"), referent},
                                                   {QStringLiteral("ET3"), zacatek}, {QStringLiteral("ET4"), konec},
                                                   {QStringLiteral("ET5"), skutecnyKonec}};
    QString text;
    for (int i = 0; i < hlavicka.size();) {
        bool nahrazeno = false;
        for (const auto& [znacka, hodnota] : hodnoty)
            if (QStringView(hlavicka).mid(i).startsWith(znacka)) {
                text += RtfHodnota(hodnota);
                i += znacka.size();
                nahrazeno = true;
                break;
            }
        if (!nahrazeno)
            text += hlavicka[i++];
    }
    if (!dokumentace.trimmed().isEmpty()) {
        const qsizetype konecDokumentu = dokumentace.lastIndexOf(u'}');
        text += (konecDokumentu >= 0 ? dokumentace.left(konecDokumentu) : dokumentace) + QStringLiteral("\\par}");
    }
    return text;
}

void TFormSpravceProcesu::PrehlednyText()
{
    if (!FQueMinuleEtapy || !FQueMinuleEtapy->Active())
        return;
    QTextDocument dokument;
    QTextCursor kurzor(&dokument);
    FPrehled.clear();
    int oznacenych = 0;
    for (int i = 0; i < FMinule->topLevelItemCount(); ++i) {
        QTreeWidgetItem* polozka = FMinule->topLevelItem(i);
        if (polozka->checkState(0) != Qt::Checked)
            continue;
        FQueMinuleEtapy->First();
        FQueMinuleEtapy->MoveBy(polozka->data(0, RoleRadkuPolozky).toInt());
        const QString kus = RtfEtapy(TextPole(*FQueMinuleEtapy, "NAME_STAGE"), TextPole(*FQueMinuleEtapy, "NAZEV_OBJCT"),
                                     CasPoleText(*FQueMinuleEtapy, "DT_CREATE_VAZBY"),
                                     CasPoleText(*FQueMinuleEtapy, "DT_LIMIT_END_VAZBY"),
                                     CasPoleText(*FQueMinuleEtapy, "DT_ACTUAL_END_VAZBY"),
                                     TextPole(*FQueMinuleEtapy, "TXT_REF_VAODP"));
        FPrehled += kus;
        kurzor.movePosition(QTextCursor::End);
        VlozRtf(kurzor, kus.toUtf8());
        ++oznacenych;
    }
    PoVyberuMinuleEtapy();
    if (oznacenych == 0) {
        UzivatelSpravce().MsgInfo(QStringLiteral("Není vybraná ani jedna předchozí etapa.\r\nDvojklikem v seznamu "
                                          "předchozích etap můžete etapu označit."),
                           FObjekt->Id(), mbOK, 0, kve_Mala, QString());
        return;
    }
    QDialog okno(this);
    okno.setWindowTitle(QStringLiteral("Přehledný text"));
    okno.resize(640, 480);
    auto* text = new QTextEdit(&okno);
    text->setObjectName(QStringLiteral("RichEditPrehled"));
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setDocument(dokument.clone(text));
    auto* sloupec = new QVBoxLayout(&okno);
    sloupec->addWidget(text);
    TKModalRunner::Current().Spust(okno);
}

void TFormSpravceProcesu::TiskProcesu()
{
    try {
        const TKDatovaTrida* trida = TKDatoveTridy::DejTriduPodleKodu(UzivatelSpravce().DatoveTridy(),
                                                                      FObjekt->KodTridy(), false);
        if (!trida || trida->StdIdDefpr().isEmpty()) {
            UzivatelSpravce().MsgInfo(QStringLiteral("Není definovaná výchozí tisková sestava"), FObjekt->Id(), mbOK, 0,
                                      kve_Mala, QString());
            return;
        }
        if (!FTiskQuery) {
            FTiskQuery = std::make_unique<TKWQueryTisk>();
            FTiskQuery->SetConnection(&SessionSpravce());
        }
        FTiskQuery->SetIdDefPrint(trida->StdIdDefpr());
        FTiskQuery->SetPrnID(FObjekt->Id());
        FTiskQuery->Tiskni(nullptr, false, QString(), nullptr, false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPrintStdExecute"));
    }
}

void TFormSpravceProcesu::OznacVseEtapy()
{
    for (int i = 0; i < FMinule->topLevelItemCount(); ++i)
        FMinule->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

void TFormSpravceProcesu::PrepniVychoziPrechody()
{
    FActVychozi->setToolTip(FActVychozi->isChecked()
                                ? QStringLiteral("Zruší omezení, zobrazí všechny přechody")
                                : QStringLiteral("Omezí seznam přechodů na výchozí přechody.\r\n(zobrazené modře)"));
    if (FStav.JeProces)
        NaplnPrechody();
}

void TFormSpravceProcesu::OznacPrechod()
{
    QTreeWidgetItem* polozka = FPrechody->currentItem();
    if (!polozka)
        return;
    const Qt::CheckState nova = polozka->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    polozka->setCheckState(0, nova);
    // A default transition marks every transition into the same stage.
    if (!polozka->data(1, RoleIdPolozky).toBool())
        return;
    const QVariant dalsi = polozka->data(0, RoleRadkuPolozky);
    for (int i = 0; i < FPrechody->topLevelItemCount(); ++i)
        if (FPrechody->topLevelItem(i)->data(0, RoleRadkuPolozky) == dalsi)
            FPrechody->topLevelItem(i)->setCheckState(0, nova);
}

void TFormSpravceProcesu::OznacVsePrechody()
{
    for (int i = 0; i < FPrechody->topLevelItemCount(); ++i)
        FPrechody->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

void TFormSpravceProcesu::PoVyberuPrechodu()
{
    const QTreeWidgetItem* polozka = FPrechody->currentItem();
    FPrechodZ->setText(polozka ? polozka->text(1) : QString());
    FPrechodDo->setText(polozka ? polozka->text(2) : QString());
    FDelkaPrechodu->SetSecs(polozka ? polozka->data(4, RoleIdPolozky).toInt() : 0);
    FResitelPrechodu->SetIdUzivatele(polozka ? polozka->data(3, RoleIdPolozky).toString() : QString());
    ObnovPovoleni();
}

void TFormSpravceProcesu::EditujPrechod()
{
    if (!FVlastnik || !FPrechody->currentItem())
        return;
    FEditujePrechod = true;
    ObnovPovoleni();
    FResitelPrechodu->setFocus();
}

void TFormSpravceProcesu::ZrusPrechod()
{
    FEditujePrechod = false;
    PoVyberuPrechodu();
}

// Saved, the list is read again on the same transition.
void TFormSpravceProcesu::UlozPrechod()
{
    const QTreeWidgetItem* polozka = FPrechody->currentItem();
    if (!FEditujePrechod || !polozka)
        return;
    const qint64 predchozi = polozka->data(0, RoleIdPolozky).toLongLong();
    const qint64 dalsi = polozka->data(0, RoleRadkuPolozky).toLongLong();
    ::UlozPrechod(SessionSpravce(), FIdProcesu, predchozi, dalsi, FResitelPrechodu->IdUzivatele(),
                  FDelkaPrechodu->Secs());
    NaplnPrechody();
    for (int i = 0; i < FPrechody->topLevelItemCount(); ++i) {
        QTreeWidgetItem* radek = FPrechody->topLevelItem(i);
        if (radek->data(0, RoleIdPolozky).toLongLong() == predchozi && radek->data(0, RoleRadkuPolozky).toLongLong() == dalsi)
            FPrechody->setCurrentItem(radek);
    }
}

// Ctrl+S saves what the shown tab edits; on the transitions' tab F2 edits
// the transition and Ctrl+Backspace cancels it.
void TFormSpravceProcesu::NastavKlavesy()
{
    const bool aktualni = FStranky->currentWidget() == FStrAktualni;
    const bool prechody = FStranky->currentWidget() == FStrPrechody;
    FActSave->setShortcut(aktualni ? QKeySequence(QStringLiteral("Ctrl+S")) : QKeySequence());
    FActPrechodSave->setShortcut(prechody ? QKeySequence(QStringLiteral("Ctrl+S")) : QKeySequence());
    FActPrechodEdit->setShortcut(prechody ? QKeySequence(Qt::Key_F2) : QKeySequence());
    FActPrechodCancel->setShortcut(prechody ? QKeySequence(QStringLiteral("Ctrl+Backspace")) : QKeySequence());
}

void TFormSpravceProcesu::NastavReferentaPrechodu()
{
    const QString referent = FReferentPrechodu->IdUzivatele();
    if (referent.isEmpty() || referent == QLatin1String("0"))
        return;
    for (int i = 0; i < FPrechody->topLevelItemCount(); ++i) {
        QTreeWidgetItem* polozka = FPrechody->topLevelItem(i);
        if (polozka->checkState(0) != Qt::Checked)
            continue;
        try {
            ::NastavReferentaPrechodu(SessionSpravce(), FIdProcesu, referent, polozka->data(0, RoleIdPolozky).toLongLong(),
                                      polozka->data(0, RoleRadkuPolozky).toLongLong(), FActVychozi->isChecked());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ActPrechodyNastavRefExecute"));
        }
    }
    NaplnPrechody();
}

void TFormSpravceProcesu::UdalostServeru(const QString& parametr)
{
    if (!FObjekt || parametr.section(u':', 1, 1) != FObjekt->Id())
        return;
    bool pripraven = false;
    try {
        ZavriData();
        pripraven = InicializaceSpravce();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueProcesSQLQuovaEvent"));
    }
    if (!pripraven && isVisible()) {
        UzivatelSpravce().MsgError(QStringLiteral("Správce procesu nebyl korektně zinicializován. Bude ukončen."),
                            FObjekt->Id(), 0, kve_Mala, QString());
        ZavriData();
        FEdituje = false;
        reject();
    }
}

void TFormSpravceProcesu::ZavriData()
{
    if (FQueProces)
        FQueProces->Close();
    for (TKWQuery* dotaz : {FQueDalsiEtapy.get(), FQueMinuleEtapy.get(), FQueScenare.get(), FQuePrechody.get()})
        if (dotaz)
            dotaz->Close();
}

void TFormSpravceProcesu::NactiFormProperty()
{
    TKForm::NactiFormProperty();
    if (TKIniFile* ini = GetFormProperty())
        FActVychozi->setChecked(ini->ReadBool(SekcePrechoduSpravce, QStringLiteral("ONLY_DFLT"), false));
}

void TFormSpravceProcesu::UlozFormProperty()
{
    TKForm::UlozFormProperty();
    if (TKIniFile* ini = GetFormProperty())
        ini->WriteBool(SekcePrechoduSpravce, QStringLiteral("ONLY_DFLT"), FActVychozi->isChecked());
}

void TFormSpravceProcesu::done(int result)
{
    if (!LzeUkoncitSpravce())
        return;
    FEdituje = false;
    TKForm::done(result);
}

void ZobrazSpravceProcesu(QWidget* vlastnik, const TKDatObjekt& objekt)
{
    TFormSpravceProcesu okno(vlastnik);
    okno.SetObjekt(&objekt);
    okno.Execute();
}

/*
 * Shows a database exception on tabbed pages and offers actions on it: opening the related object,
 * printing or mailing a report, and help. The constructor builds the pages; NastavVyjimku copies
 * the exception, looks up related links through the session and fills the pages; Spust then runs
 * the window. The copy in FVyjimka holds a current context level that the Detail page moves, and
 * FUrovenKontextu remembers the last level that had a context. Links and analysis found in
 * NastavVyjimku are reused by the click handlers, some of which need hooks that may be absent.
 */
#include "app/shell/errors/FrmSQLException.h"

#include "app/shell/errors/FrmTiskError.h"
#include "app/shell/errors/KHakyChybovychOken.h"
#include "app/shell/errors/OtevreniObjektu.h"
#include "app/shell/help/TKHelp.h"
#include "app/shell/start/DmDbZakl.h"
#include "kernel/KernelErrors.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KMemo.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

namespace {

// addRow also gives the field its parent through the layout, so the returned pointer is for access
// only and must not be deleted.
QLineEdit* Pole(QFormLayout* layout, const QString& popisek)
{
    auto* pole = new QLineEdit;
    pole->setReadOnly(true);
    layout->addRow(popisek, pole);
    return pole;
}

QPlainTextEdit* Memo()
{
    auto* memo = new QPlainTextEdit;
    memo->setReadOnly(true);
    return memo;
}

void Informace(const QString& text)
{
    TAppContext::Current().UserInteraction().MessageDlg(text, TMsgDlgType::mtInformation, mbOK);
}

} // namespace

TFormSQLException::TFormSQLException(QWidget* owner, TKSQLConnection& session) : TKForm(owner), FSession(session)
{
    Vytvor();
    Loaded();
}

// Defined where the exception type is complete, which deleting the owned copy in FVyjimka needs.
TFormSQLException::~TFormSQLException() = default;

void TFormSQLException::Vytvor()
{
    setObjectName(QStringLiteral("FormSQLException"));
    setWindowTitle(QStringLiteral("Komplexní chybový výpis"));
    setMinimumSize(492, 333);
    // The order of the tabs matters: NastavVyjimku returns to index 0, which has to stay the basic
    // page.
    FStranky = new QTabWidget;
    FStranky->addTab(StrankaZakladni(), QStringLiteral("Základní informace"));
    FStranky->addTab(StrankaTechnicka(), QStringLiteral("Technický popis"));
    FStranky->addTab(StrankaDetail(), QStringLiteral("Detail"));
    FMemoSql = Memo();
    FStranky->addTab(FMemoSql, QStringLiteral("SQL dotaz"));
    // The server log frame comes with the server administration; the page
    // stays empty until then.
    FStranky->addTab(new QWidget, QStringLiteral("Log serveru"));
    auto* layout = new QVBoxLayout(this);
    // The window keeps the size it is given: filling the pages must not
    // change the window's own limits while it is shown.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(FStranky);
    resize(620, 480);
}

QWidget* TFormSQLException::StrankaZakladni()
{
    auto* stranka = new QWidget;
    auto* vysvetleni = new QLabel(QStringLiteral(
        "Právě nastal problém, který pravděpodobně můžete sami vyřešit, pokud si pozorně přečtete níže uvedené "
        "chybové hlášení. Toto hlášení uvádí možné příčiny toho, proč se program dostal do nestandardního stavu. "
        "Tím také navádí ke způsobu jeho řešení. "));
    vysvetleni->setWordWrap(true);
    FMemoHlaseni = Memo();
    auto* info = new QGroupBox(QStringLiteral("Lumravianí informace"));
    auto* infoLayout = new QFormLayout(info);
    FEdVaznost = Pole(infoLayout, QStringLiteral("Vážnost"));
    auto* lista = new QToolBar;
    lista->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FKXItemObjekt = lista->addAction(QStringLiteral("Objekt související s tímto problémem"), this,
                                     &TFormSQLException::KXItemObjektClick);
    // Hidden until NastavSouvisejici finds records or a link to offer.
    FKXItemObjekt->setVisible(false);
    FBtnGenTisk = lista->addAction(QStringLiteral("Vygeneruj tisk"), this, &TFormSQLException::BtnGenTiskClick);
    FKXItemMail = lista->addAction(QStringLiteral("Odeslat e-mail"), this, &TFormSQLException::KXItemMailClick);
    const QString adresa = DejAdresuPodpory();
    FKXItemMail->setToolTip(QStringLiteral("Odeslat e-mail na ") + adresa);
    const TKHakyChybovychOken* haky = TKHakyChybovychOken::Najdi();
    // Disabled without an address or a hook; KXItemMailClick repeats the test, as the support link
    // reaches it without going through this action.
    FKXItemMail->setEnabled(!adresa.isEmpty() && haky && haky->OnPopisSituace);
    FKXItemHelp = lista->addAction(QStringLiteral("Nápověda"), this, &TFormSQLException::KXItemHelpClick);
    // The target is a bare # since the label opens nothing itself: a click only emits
    // linkActivated.
    auto* podpora = new QLabel(QStringLiteral("<a href=\"#\">Chci řešit problém s pracovištěm tech.podpory</a>"));
    podpora->setObjectName(QStringLiteral("LblPodpora"));
    connect(podpora, &QLabel::linkActivated, this, &TFormSQLException::LblPodporaClick);
    auto* layout = new QVBoxLayout(stranka);
    layout->addWidget(vysvetleni);
    layout->addWidget(new QLabel(QStringLiteral("Chybové hlášení")));
    layout->addWidget(FMemoHlaseni, 1);
    layout->addWidget(info);
    layout->addWidget(lista);
    layout->addWidget(podpora);
    return stranka;
}

QWidget* TFormSQLException::StrankaTechnicka()
{
    auto* stranka = new QWidget;
    FMemoCallStack = Memo();
    auto* info = new QGroupBox(QStringLiteral("Lumravianí informace"));
    auto* mrizka = new QGridLayout(info);
    // Builds one grid row with the caption in column 0 and the field in column 1 and returns the
    // field. Row 3 also asks for its label, because ZobrazUdaje changes that caption with the kind
    // of link.
    const auto radek = [&](int r, const QString& popisek, QLabel** lbl = nullptr) {
        auto* label = new QLabel(popisek);
        auto* pole = new QLineEdit;
        pole->setReadOnly(true);
        mrizka->addWidget(label, r, 0);
        mrizka->addWidget(pole, r, 1);
        if (lbl)
            *lbl = label;
        return pole;
    };
    FEdIdObjektu = radek(0, QStringLiteral("ID objektu"));
    FEdSubsystem = radek(1, QStringLiteral("Subsystém"));
    FEdRoutine = radek(2, QStringLiteral("Routine"));
    FEdHodnota = radek(3, QStringLiteral("Hodnota"), &FLblHodnota);
    FEdExceptCode = radek(4, QStringLiteral("ExceptCode"));
    FEdKodVaznosti = radek(5, QStringLiteral("Vážnost"));
    FImgObjekt = new QToolButton;
    FImgObjekt->setText(QStringLiteral("…"));
    FImgObjekt->setToolTip(QStringLiteral("Prohlížeč objektu"));
    FImgHodnota = new QToolButton;
    FImgHodnota->setText(QStringLiteral("…"));
    // The rows must match the fields above: 0 is the object's ID and 3 is the value, and each
    // button opens the link of its own row.
    mrizka->addWidget(FImgObjekt, 0, 2);
    mrizka->addWidget(FImgHodnota, 3, 2);
    connect(FImgObjekt, &QToolButton::clicked, this, &TFormSQLException::ImgObjektClick);
    connect(FImgHodnota, &QToolButton::clicked, this, &TFormSQLException::ImgHodnotaClick);
    auto* layout = new QVBoxLayout(stranka);
    layout->addWidget(new QLabel(QStringLiteral("CallStack")));
    layout->addWidget(FMemoCallStack, 1);
    layout->addWidget(info);
    return stranka;
}

QWidget* TFormSQLException::StrankaDetail()
{
    auto* stranka = new QWidget;
    auto* komponenta = new QGroupBox(QStringLiteral("Informace o komponentě"));
    auto* kLayout = new QFormLayout(komponenta);
    FEdComponentName = Pole(kLayout, QStringLiteral("ComponentName"));
    FEdComponentClass = Pole(kLayout, QStringLiteral("ComponentClass"));
    FEdOwnerName = Pole(kLayout, QStringLiteral("OwnerName"));
    FEdOwnerClass = Pole(kLayout, QStringLiteral("OwnerClass"));
    auto* kontext = new QGroupBox(QStringLiteral("Kontext výjimky"));
    auto* xLayout = new QFormLayout(kontext);
    FEdConLevel = new QSpinBox;
    FEdConLevel->setObjectName(QStringLiteral("EdConLevel"));
    FEdConLevel->setMinimum(0);
    // The range admits levels that have no context; EdConLevelChange rejects these and puts the
    // box back.
    FEdConLevel->setMaximum(99);
    xLayout->addRow(QStringLiteral("ContextLevel"), FEdConLevel);
    FEdContextType = Pole(xLayout, QStringLiteral("ContextType"));
    FEdContextName = Pole(xLayout, QStringLiteral("ContextName"));
    FMemoContext = Memo();
    xLayout->addRow(FMemoContext);
    connect(FEdConLevel, &QSpinBox::valueChanged, this, &TFormSQLException::EdConLevelChange);
    FGrOstatni = new QGroupBox(QStringLiteral("Ostatní informace"));
    auto* oLayout = new QGridLayout(FGrOstatni);
    // Each row holds one item as caption, name and number, filled by NastavOstatni and read back
    // by RadkyOstatnich.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            FOstatni[r][c] = new QLineEdit;
            FOstatni[r][c]->setReadOnly(true);
            oLayout->addWidget(FOstatni[r][c], r, c);
        }
    auto* popis = new QGroupBox(QStringLiteral("Popis výjimky"));
    auto* pLayout = new QFormLayout(popis);
    FEdError = Pole(pLayout, QStringLiteral("Error"));
    FEdSupplName = Pole(pLayout, QStringLiteral("SupplName"));
    FEdErrorText = Pole(pLayout, QString());
    auto* layout = new QGridLayout(stranka);
    layout->addWidget(komponenta, 0, 0);
    layout->addWidget(kontext, 0, 1, 2, 1);
    layout->addWidget(FGrOstatni, 1, 0);
    layout->addWidget(popis, 2, 0, 1, 2);
    return stranka;
}

// Null drops the held copy and returns, which turns off the level, print and mail handlers. For an
// exception the order is fixed: copy, level, look-ups, then the pages, as ZobrazUdaje reads the
// links found here.
void TFormSQLException::NastavVyjimku(const ELumraSQLException* vyjimka)
{
    FOdkazObjektu = FOdkazHodnoty = FOdkazSouvisejici = {};
    FAnalyza = {};
    FVyjimka.reset();
    if (!vyjimka)
        return;
    // The copy lets the caller's exception go away and keeps level changes off the caller's
    // object.
    FVyjimka = std::make_unique<ELumraSQLException>(*vyjimka);
    FVyjimka->SetContextLevel(0);
    FUrovenKontextu = 0;
    // setValue emits valueChanged synchronously; the flag keeps EdConLevelChange from filling the
    // Detail page before the look-ups are done. The max turns a negative level such as -1 into 0.
    FAktualizace = true;
    FEdConLevel->setValue(std::max(0, FVyjimka->ContextLevel()));
    FAktualizace = false;
    {
        // The look-ups below are statements of their own: their success must
        // not clear the server context that the pages still read.
        std::optional<TKeptLastError> kontext;
        // The guard needs a handle, so it is optional, yet it has to live to the end of the block:
        // NastavSouvisejici below also asks the session for a class name. It is released before
        // ZobrazUdaje reads the context.
        if (FSession.Handle())
            kontext.emplace(FSession.Handle());
        const TKDatovySlovnik* slovnik = DejDatovySlovnik(&FSession);
        // Without a filled dictionary the links and the analysis stay in their reset state.
        if (slovnik && slovnik->Naplneno()) {
            // The analysis reads the key from the context before its own statements.
            if (FVyjimka->SubSys() == QLatin1String("QV8") && FVyjimka->ExCode() == QLatin1String("175"))
                FAnalyza = AnalyzaRI(FSession, *FVyjimka);
            FOdkazObjektu = UrciOdkaz(FSession, FVyjimka->Objekt().Id());
            FOdkazHodnoty = UrciOdkaz(FSession, FVyjimka->Value());
            // The object's link goes first; the value's link serves only when the object gave
            // none.
            FOdkazSouvisejici = FOdkazObjektu.Druh != TKOdkazObjektu::Zadny ? FOdkazObjektu : FOdkazHodnoty;
        }
        NastavSouvisejici();
    }
    ZobrazUdaje();
    FStranky->setCurrentIndex(0);
}

// Call NastavVyjimku first: the pages are filled there and not here.
int TFormSQLException::Spust()
{
    PrehrajZvukUdalosti(10);
    return TKModalRunner::Current().Spust(*this);
}

// Chooses what the related-object action offers. Records from the analysis outrank a link, so with
// a Pocet of 4 the caption ends in (4) and the link is not considered; KXItemObjektClick follows
// the same order.
void TFormSQLException::NastavSouvisejici()
{
    if (FAnalyza.Pocet >= 2) {
        FKXItemObjekt->setText(QStringLiteral("Záznamy související s tímto problémem (%1)").arg(FAnalyza.Pocet));
        FKXItemObjekt->setVisible(true);
        return;
    }
    if (FAnalyza.Pocet == 1) {
        FKXItemObjekt->setText(QStringLiteral("Záznam související s tímto problémem"));
        FKXItemObjekt->setVisible(true);
        return;
    }
    FKXItemObjekt->setVisible(FOdkazSouvisejici.Druh != TKOdkazObjektu::Zadny);
    if (FOdkazSouvisejici.Druh == TKOdkazObjektu::Vazba) {
        FKXItemObjekt->setText(QStringLiteral("Propojení související s tímto problémem"));
    } else if (FOdkazSouvisejici.Druh == TKOdkazObjektu::Objekt && !FVyjimka->Objekt().KodTridy().isEmpty()) {
        QString trida;
        try {
            trida = FSession.DejNazevTridy(FVyjimka->Objekt().KodTridy(), 1);
        } catch (std::exception&) {
            // An unknown class leaves only the object's name.
        }
        const QString nazev = QStringLiteral("\"") + FVyjimka->Objekt().Nazev() + QStringLiteral("\"");
        // With class Zakázka and object A1 the tip reads Zakázka "A1"; without a class name it is
        // just "A1".
        FKXItemObjekt->setToolTip(trida.isEmpty() ? nazev : trida + QLatin1Char(' ') + nazev);
    }
}

// An entity's own name comes before a general label. Without a dictionary the result is empty, and
// ZobrazDetail then titles the group just Tabulka.
QString TFormSQLException::Popisek(const QString& nazev) const
{
    const TKDatovySlovnik* slovnik = DejDatovySlovnik(&FSession);
    if (!slovnik)
        return {};
    if (const TWbEntita* entita = slovnik->DejEntitu(nazev))
        return entita->Nazev;
    return slovnik->DejLabel(nazev);
}

// FVyjimka is dereferenced unchecked, so this may run only after NastavVyjimku has made its copy.
void TFormSQLException::ZobrazUdaje()
{
    ELumraSQLException& e = *FVyjimka;
    QString vaznost;
    // The call also fills vaznost, so the severity field has to be set after it.
    FMemoHlaseni->setPlainText(
        DejHlaseniSQLVyjimky(e, vaznost, [this](const QString& nazev) { return Popisek(nazev); }));
    FEdVaznost->setText(vaznost);
    FMemoCallStack->setPlainText(e.Message());
    FEdKodVaznosti->setText(KodVaznosti(DejZavaznostSQLVyjimky(e)));
    FEdIdObjektu->setText(e.Objekt().Id());
    FImgObjekt->setVisible(FOdkazObjektu.Druh != TKOdkazObjektu::Zadny);
    FEdSubsystem->setText(e.SubSys());
    FEdRoutine->setText(e.ExcptRoutine());
    FEdHodnota->setText(e.Value());
    FEdExceptCode->setText(e.ExCode());
    FImgHodnota->setVisible(FOdkazHodnoty.Druh != TKOdkazObjektu::Zadny);
    // Caption and tip follow the kind of link, so the button beside the value names the browser it
    // opens; with no link the button is hidden and needs no tip.
    switch (FOdkazHodnoty.Druh) {
    case TKOdkazObjektu::Zadny: FLblHodnota->setText(QStringLiteral("Hodnota")); break;
    case TKOdkazObjektu::Objekt:
        FLblHodnota->setText(QStringLiteral("Objekt"));
        FImgHodnota->setToolTip(QStringLiteral("Prohlížeč objektu"));
        break;
    case TKOdkazObjektu::Vazba:
        FLblHodnota->setText(QStringLiteral("Propojení"));
        FImgHodnota->setToolTip(QStringLiteral("Prohlížeč propojení"));
        break;
    }
    ZobrazDetail();
    FMemoSql->setPlainText(e.GetCommandText());
}

void TFormSQLException::ZobrazDetail()
{
    ELumraSQLException& e = *FVyjimka;
    // The context getters below answer for the exception's current level, so it is set first. This
    // also takes back a level that EdConLevelChange tried and found empty.
    e.SetContextLevel(FUrovenKontextu);
    FEdError->setText(QString::number(e.ErrorNum()));
    FEdSupplName->setText(e.GetErrorSuppl());
    FEdErrorText->setText(e.ErrorText());
    FEdComponentName->setText(e.ComponentName());
    FEdComponentClass->setText(e.ComponentClass());
    FEdOwnerName->setText(e.OwnerName());
    FEdOwnerClass->setText(e.OwnerClass());
    FEdContextType->setText(DejNazevTypuKontextu(e));
    FEdContextName->setText(e.GetContextTypeName());
    FMemoContext->setPlainText(e.GetContextDescription());
    const auto cislo = [](int n) { return QString::number(n); };
    // The context type decides which getters are read. A table KLIENT with number 5 gives
    // Tabulka|KLIENT|5: one string per row, one part per cell. Types without a case, 5 among them,
    // show Bez údajů.
    switch (e.GetContextType()) {
    case 1: {
        const QString popis = Popisek(e.GetTableName().toUpper());
        NastavOstatni(popis.isEmpty() ? QStringLiteral("Tabulka") : QStringLiteral("Tabulka ") + popis,
                      {QStringLiteral("Tabulka|") + e.GetTableName() + u'|' + cislo(e.GetTableNum()),
                       QStringLiteral("Sloupec|") + e.GetColumnName() + u'|' + cislo(e.GetColumnNum()),
                       QStringLiteral("Číslo záznamu|") + cislo(e.GetRecordNum()) + u'|'});
        break;
    }
    case 2:
        NastavOstatni(QStringLiteral("Ostatní informace"),
                      {QStringLiteral("Index|") + e.GetIndexName() + u'|' + cislo(e.GetIndexNum())});
        break;
    case 3:
        NastavOstatni(QStringLiteral("Ostatní informace"),
                      {QStringLiteral("Procedura|") + e.GetProcName() + u'|' + cislo(e.GetProcNum())});
        break;
    case 4:
        NastavOstatni(QStringLiteral("Ostatní informace"),
                      {QStringLiteral("Trigger|") + e.GetTriggerName() + u'|' + cislo(e.GetTriggerNum())});
        break;
    case 6:
        NastavOstatni(QStringLiteral("Ostatní informace"),
                      {QStringLiteral("Zámek|") + e.GetLockTypeName() + u'|' + cislo(e.GetLockType()),
                       QStringLiteral("Vlastník|") + e.GetLockUserName() + u'|' + cislo(e.GetLockUserNum())});
        break;
    default: NastavOstatni(QStringLiteral("Ostatní informace"), {QStringLiteral("Bez údajů||")}); break;
    }
}

void TFormSQLException::NastavOstatni(const QString& titulek, const QStringList& radky)
{
    FGrOstatni->setTitle(titulek);
    for (int r = 0; r < 3; ++r) {
        // A missing row gives an empty list, and value(c) returns an empty string past its end, so
        // unused cells are cleared as well as hidden. A fourth string in radky would be ignored.
        const QStringList casti = r < radky.size() ? radky[r].split(u'|') : QStringList();
        for (int c = 0; c < 3; ++c) {
            FOstatni[r][c]->setText(casti.value(c));
            FOstatni[r][c]->setVisible(r < radky.size());
        }
    }
}

QStringList TFormSQLException::RadkyOstatnich() const
{
    QStringList radky;
    // isHidden is used rather than isVisible because the cells are not visible while another tab
    // is current, though their row is in use. Column 0 speaks for the whole row, as NastavOstatni
    // shows or hides its three cells together.
    for (int r = 0; r < 3; ++r)
        if (!FOstatni[r][0]->isHidden())
            radky << FOstatni[r][0]->text() + u'|' + FOstatni[r][1]->text() + u'|' + FOstatni[r][2]->text();
    return radky;
}

// A new level is tried on the exception itself. From level 1, a step to 2 with context type 0 sets
// the box back to 1 and leaves FUrovenKontextu at 1; if 2 has a context, 2 is stored. ZobrazDetail
// then shows the remembered level.
void TFormSQLException::EdConLevelChange()
{
    // The flag also stops the correction of the box below from running this method again.
    if (!FVyjimka || FAktualizace)
        return;
    const int uroven = FEdConLevel->value();
    FVyjimka->SetContextLevel(uroven);
    if (FVyjimka->GetContextType() == 0) {
        // No context at that level: back to the one shown.
        FAktualizace = true;
        FEdConLevel->setValue(FUrovenKontextu);
        FAktualizace = false;
    } else {
        FUrovenKontextu = uroven;
    }
    ZobrazDetail();
}

void TFormSQLException::BtnGenTiskClick()
{
    if (!FVyjimka)
        return;
    TFormTiskError okno(this);
    okno.Memotisk()->setPlainText(PripravReport(*FVyjimka));
    okno.Spust();
}

void TFormSQLException::KXItemMailClick()
{
    const TKHakyChybovychOken* haky = TKHakyChybovychOken::Najdi();
    const QString adresa = DejAdresuPodpory();
    if (!FVyjimka || !haky || !haky->OnPopisSituace || adresa.isEmpty())
        return;
    TKHakyChybovychOken::TPopis popis;
    popis.Report = PripravReport(*FVyjimka);
    popis.Titulek = QStringLiteral("Odeslání popisu chybového hlášení na hotline Lumravie");
    popis.TlacitkoOk = QStringLiteral("Odeslat");
    popis.Popisek = QStringLiteral("Popis situace, ve které problém nastal :");
    // A false return ends here with nothing sent; otherwise the report and the user's text go out
    // as one body, report first.
    if (!haky->OnPopisSituace(this, popis))
        return;
    const QString odesilatel = FSession.DejDfltElAdr(QString(), FSession.LoginId(), QStringLiteral("E"));
    FSession.SendMail(odesilatel, adresa, QStringLiteral("Výpis chybového hlášení"), popis.Report + CrLf + popis.Text,
                      0, QString());
    // The mail goes into the system's outgoing mail; its transfer sends it.
    Informace(QStringLiteral("OK - mail byl zařazen k odeslání"));
}

void TFormSQLException::KXItemObjektClick()
{
    // With no analysed records the action stands for the single link. Otherwise the analysis
    // supplies its query and arguments to the hook that shows the records.
    if (FAnalyza.Pocet == 0) {
        OtevriOdkaz(FOdkazSouvisejici);
        return;
    }
    const TKHakyChybovychOken* haky = TKHakyChybovychOken::Najdi();
    if (!haky || !haky->OnUkazZaznamy)
        return;
    // A failure becomes a warning here, so it does not leave the click handler and the error
    // dialog stays usable.
    try {
        haky->OnUkazZaznamy(this, QStringLiteral("Záznamy související s problémem"),
                            QStringLiteral("Záznamy související s porušením referenční integrity"),
                            FAnalyza.SqlZaznamu(), FAnalyza.Argumenty());
    } catch (std::exception& chyba) {
        ZobrazVarovani(QStringLiteral("TFormSQLException.RIUkazKolizniObjekty: ") + CrLf
                       + QString::fromUtf8(chyba.what()));
    }
}

void TFormSQLException::ImgObjektClick()
{
    OtevriOdkaz(FOdkazObjektu);
}

void TFormSQLException::ImgHodnotaClick()
{
    OtevriOdkaz(FOdkazHodnoty);
}

// Follows a link by its kind; a kind that is neither Objekt nor Vazba does nothing. Hooks are
// optional, so each is tested before its call.
void TFormSQLException::OtevriOdkaz(const TKOdkazObjektu& odkaz)
{
    const TKHakyChybovychOken* haky = TKHakyChybovychOken::Najdi();
    try {
        const QString id = QString::number(odkaz.Id);
        if (odkaz.Druh == TKOdkazObjektu::Objekt) {
            QWidget* otevreny = nullptr;
            // An object already open is not opened twice: the user is told so and gets its
            // properties instead, provided the hook exists.
            if (NajdiOtevrenyProhlizec(id, otevreny)) {
                Informace(QStringLiteral("Neotevře se prohlížeč objektu, již je otevřen. Zobrazí se dialog Vlastnosti.")
                          + CrLf + id + QLatin1Char(' ') + FSession.DejNazevObjektu(id));
                if (haky && haky->OnVlastnostiObjektu)
                    haky->OnVlastnostiObjektu(this, odkaz.Id);
            } else {
                // The cast gives null when there is no main window or it is not a widget.
                OtevriProhlizecObjektu(id, dynamic_cast<QWidget*>(TAppContext::Current().MainWindow()), false);
            }
        } else if (odkaz.Druh == TKOdkazObjektu::Vazba && haky && haky->OnUkazVazbu) {
            haky->OnUkazVazbu(this, odkaz.Id);
        }
    } catch (std::exception&) {
        // The dialog stays whatever the link does.
    }
}

void TFormSQLException::KXItemHelpClick()
{
    // Without a registered help object the click does nothing.
    if (TKHelp* napoveda = TAppContext::Current().Find<TKHelp>())
        napoveda->ZobrazTema(QStringLiteral("K_PPChovaniChyba_H"));
}

void TFormSQLException::LblPodporaClick()
{
    TKRadioButtonDialog volba;
    volba.SetTitle(QStringLiteral("Volba činnosti"));
    volba.SetBarvaInfoTextu(Qt::red);
    volba.SetInfoText(QStringLiteral(
        "Pro efektivní řešení je nutno odeslat pracovníkům podpory\r\nkompletní TEXT chybového hlášení (NE kopii "
        "okénka).\r\n\r\nSeznamte se, prosím, s pokyny pro řešení problémů a potom\r\npopište situaci a odešlete vše "
        "mailem"));
    volba.SetItems({QStringLiteral("Zobrazit pokyny pro řešení problémů|H"),
                    QStringLiteral("Poslat e-mailem chybový report s mým vysvětlujícím komentářem|M"),
                    QStringLiteral("Zobrazit v textové podobě úplný popis chyby pro vložení do schránky ... |T")});
    volba.PozicujNadForm(this);
    // The selected item is compared with the letter after the | of its entry. Help comes back to
    // the choice, so the user can read the instructions and then pick mail or text; those two end
    // the loop, as does a false result of Execute.
    while (volba.Execute()) {
        if (volba.SelectedItem() == QLatin1String("H")) {
            KXItemHelpClick();
        } else if (volba.SelectedItem() == QLatin1String("M")) {
            KXItemMailClick();
            return;
        } else if (volba.SelectedItem() == QLatin1String("T")) {
            BtnGenTiskClick();
            return;
        }
    }
}

void TFormSQLException::keyPressEvent(QKeyEvent* event)
{
    // Plain Escape sets mrCancel and returns before the base sees the key; other combinations pass
    // on.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        SetModalResult(mrCancel);
        return;
    }
    TKForm::keyPressEvent(event);
}

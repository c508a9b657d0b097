/*
 * Builds the alarm window and keeps its recipient list, message types and send button in step with
 * each other. The check marks live only in the rows of the tree, so each reload collects the
 * checked IDs first and puts them back on the new rows. Changes of the text or of a check end in
 * ObnovOdeslat, which enables sending through MuzeOdeslat. CreateAlarm then reads the same widgets
 * and makes one call per checked recipient. The timer and the scope buttons both lead back to
 * NactiAdresaty.
 */
#include "app/shell/monitoring/FrmAlarmSend.h"

#include "app/shell/monitoring/FrameCiselnikTextu.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKIniFile.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/forms/KModalRunner.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Reading and writing of the form's settings share this section name, so both must change
// together.
const QString SekceOdeslaniAlarmu = QStringLiteral("TFormAlarmSend");
// The ID column is hidden; its text is the key that matches a recipient across reloads and goes to
// VytvorAlarm.
constexpr int SloupecId = 1;

// The status icon: green in the main client, amber in another program,
// grey otherwise.
QIcon IkonaStatutu(int statut)
{
    // Statut 0 gives green, 1 and 2 amber, 3 and above grey; the area around the circle stays
    // transparent.
    QPixmap obrazek(12, 12);
    obrazek.fill(Qt::transparent);
    QPainter malir(&obrazek);
    malir.setRenderHint(QPainter::Antialiasing);
    malir.setBrush(statut == 0 ? QColor(0, 160, 0) : statut < 3 ? QColor(230, 160, 0) : QColor(170, 170, 170));
    malir.setPen(Qt::NoPen);
    malir.drawEllipse(1, 1, 10, 10);
    return QIcon(obrazek);
}

} // namespace

// The widgets must exist before anything is loaded, as the loading methods and NactiFormProperty
// use them without a check. The preset priority "3" is the same value CreateAlarm falls back to
// when the combo is empty.
TFormAlarmSend::TFormAlarmSend(QWidget* owner, TKSQLConnection& spojeni)
    : TKForm(owner, k_mpsHiWiPos), FSpojeni(spojeni)
{
    Vytvor();
    NactiAdresaty();
    NactiTypyZprav();
    Loaded();
    FComPriorita->Loaded();
    FComPriorita->SetHodnota(QStringLiteral("3"));
}

// Stops the refresh first, so that no reload can start while the list it fills is being taken
// down.
TFormAlarmSend::~TFormAlarmSend()
{
    FCasovac->stop();
}

// Creates the widgets, lays them out and connects the signals last. The closing ObnovOdeslat sets
// the first state of the send button, which is disabled because the text is still empty.
void TFormAlarmSend::Vytvor()
{
    setObjectName(QStringLiteral("FormAlarmSend"));
    setWindowTitle(QStringLiteral("Tvorba alarmu"));
    setModal(false);
    FSeznam = new QTreeWidget(this);
    FSeznam->setColumnCount(2);
    FSeznam->setHeaderHidden(true);
    FSeznam->setRootIsDecorated(false);
    // A hidden column keeps its text, so text(SloupecId) still works on the rows.
    FSeznam->hideColumn(SloupecId);
    FSeznam->installEventFilter(this);
    // With this policy the context menu consists of the actions added to the list in the loop
    // below.
    FSeznam->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* rozsah = new QGroupBox(QStringLiteral("Rozsah"), this);
    auto* rozsahSloupec = new QVBoxLayout(rozsah);
    FRozsah = new QButtonGroup(this);
    const QStringList volby{QStringLiteral("Pouze ti, kdo pracují v Lumravii"),
                            QStringLiteral("Ti, kdo mají spuštěn kterýkoliv program"),
                            QStringLiteral("Úplně všichni možní uživatelé Lumravie")};
    // The button's position becomes its ID, 0 to 2, and NactiAdresaty hands that ID to JeVRozsahu
    // as the scope. Reordering the texts would therefore change what each button means.
    for (int i = 0; i < volby.size(); ++i) {
        auto* volba = new QRadioButton(volby[i], rozsah);
        FRozsah->addButton(volba, i);
        rozsahSloupec->addWidget(volba);
    }
    FRozsah->button(0)->setChecked(true);
    FComTyp = new QComboBox(this);
    FComTyp->installEventFilter(this);
    FMemoText = new QPlainTextEdit(this);
    FComPriorita = new TKComboCiselnik(this);
    FComPriorita->SetJmenoCiselniku(QStringLiteral("PRIORITA5"));
    FChBoxZavrit = new QCheckBox(QStringLiteral("Zavřít po odeslání"), this);
    FBtnOdeslat = new QPushButton(QStringLiteral("Odeslat"), this);
    FBtnOdeslat->setObjectName(QStringLiteral("BtnOdeslat"));
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), this);

    auto* vyber = new QHBoxLayout;
    // Each command is offered twice, as a button under the list and as an entry of its context
    // menu, both bound to the same method.
    for (auto [text, akce] : {std::pair{QStringLiteral("Vybrat všechny"), &TFormAlarmSend::VybratVse},
                              std::pair{QStringLiteral("Zrušit výběr"), &TFormAlarmSend::ZrusitVyber},
                              std::pair{QStringLiteral("Invertovat výběr"), &TFormAlarmSend::InvertovatVyber}}) {
        auto* tlacitko = new QPushButton(text, this);
        connect(tlacitko, &QPushButton::clicked, this, akce);
        vyber->addWidget(tlacitko);
        auto* polozka = new QAction(text, FSeznam);
        connect(polozka, &QAction::triggered, this, akce);
        FSeznam->addAction(polozka);
    }
    auto* levy = new QVBoxLayout;
    levy->addWidget(FSeznam, 1);
    levy->addLayout(vyber);
    levy->addWidget(rozsah);
    auto* pravy = new QVBoxLayout;
    pravy->addWidget(new QLabel(QStringLiteral("Typ zprávy:"), this));
    pravy->addWidget(FComTyp);
    pravy->addWidget(new QLabel(QStringLiteral("Text:"), this));
    pravy->addWidget(FMemoText, 1);
    auto* priorita = new QHBoxLayout;
    priorita->addWidget(new QLabel(QStringLiteral("Priorita:"), this));
    priorita->addWidget(FComPriorita, 1);
    pravy->addLayout(priorita);
    pravy->addWidget(FChBoxZavrit);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(FBtnOdeslat);
    tlacitka->addWidget(zavrit);
    pravy->addLayout(tlacitka);
    auto* radek = new QHBoxLayout(this);
    radek->addLayout(levy, 1);
    radek->addLayout(pravy, 1);
    resize(720, 460);

    // The timer is only prepared here; NactiAdresaty starts it at its end, so the 20 seconds run
    // from the last finished reload, whatever caused that reload.
    FCasovac = new QTimer(this);
    FCasovac->setInterval(20000);
    connect(FCasovac, &QTimer::timeout, this, &TFormAlarmSend::NactiAdresaty);
    connect(FRozsah, &QButtonGroup::idClicked, this, &TFormAlarmSend::NactiAdresaty);
    // The activated signal comes only from the user's choice. Filling the combo or setting its
    // index in code therefore does not run TypZpravyClick and does not wipe a typed text.
    connect(FComTyp, &QComboBox::activated, this, &TFormAlarmSend::TypZpravyClick);
    connect(FMemoText, &QPlainTextEdit::textChanged, this, &TFormAlarmSend::ObnovOdeslat);
    connect(FSeznam, &QTreeWidget::itemChanged, this, &TFormAlarmSend::ObnovOdeslat);
    // The exception is handled inside the slot, since Qt does not support exceptions leaving a
    // slot through the event loop.
    connect(FBtnOdeslat, &QPushButton::clicked, this, [this] {
        try {
            CreateAlarm();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("TFormAlarmSend.actSendExecute"));
        }
    });
    connect(zavrit, &QPushButton::clicked, this, &QWidget::close);
    ObnovOdeslat();
}

void TFormAlarmSend::NactiFormProperty()
{
    TKForm::NactiFormProperty();
    // Without a settings store the box keeps its state; with a store that lacks the key it is
    // unchecked.
    if (TKIniFile* ini = GetFormProperty())
        FChBoxZavrit->setChecked(ini->ReadBool(SekceOdeslaniAlarmu, QStringLiteral("AUTOCLOSE"), false));
}

void TFormAlarmSend::UlozFormProperty()
{
    TKForm::UlozFormProperty();
    if (TKIniFile* ini = GetFormProperty())
        ini->WriteBool(SekceOdeslaniAlarmu, QStringLiteral("AUTOCLOSE"), FChBoxZavrit->isChecked());
}

// Handles F5 and Ctrl+A on the list and the right button on the type combo. Returning true stops
// the event there; whatever else arrives goes on to the base class.
bool TFormAlarmSend::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == FSeznam && udalost->type() == QEvent::KeyPress) {
        const auto* klavesa = static_cast<QKeyEvent*>(udalost);
        if (klavesa->key() == Qt::Key_F5) {
            NactiAdresaty();
            return true;
        }
        // The modifiers must equal Ctrl exactly, so Ctrl+Shift+A is not taken as "select all".
        if (klavesa->key() == Qt::Key_A && klavesa->modifiers() == Qt::ControlModifier) {
            VybratVse();
            return true;
        }
    }
    if (objekt == FComTyp && udalost->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(udalost)->button() == Qt::RightButton) {
        EditujTexty();
        return true;
    }
    return TKForm::eventFilter(objekt, udalost);
}

// Rebuilds the list from the database within the chosen scope. Checks and the current row are
// carried over by ID, because the old items are deleted on the way.
void TFormAlarmSend::NactiAdresaty()
{
    FCasovac->stop();
    const QStringList predtim = OznaceneId();
    const QSet<QString> oznacene(predtim.begin(), predtim.end());
    const QTreeWidgetItem* vybrana = FSeznam->currentItem();
    // The ID is copied before clear() deletes the item that vybrana points to.
    const QString idVybraneho = vybrana ? vybrana->text(SloupecId) : QString();
    // Filling the rows would otherwise emit itemChanged and run ObnovOdeslat again and again over
    // a half-built list; the one call at the end replaces that.
    const QSignalBlocker blokace(FSeznam);
    FSeznam->clear();
    const int rozsah = FRozsah->checkedId();
    // The leading :: is needed, because inside the class the plain name means this method and not
    // the free function.
    for (const TKAdresat& adresat : ::NactiAdresaty(FSpojeni)) {
        // A recipient left out here also loses the check, as it is remembered nowhere but in the
        // rows: widening the scope later brings the person back unchecked.
        if (!JeVRozsahu(rozsah, adresat.Statut))
            continue;
        auto* polozka = new QTreeWidgetItem(FSeznam, {adresat.Jmeno, adresat.Id});
        polozka->setIcon(0, IkonaStatutu(adresat.Statut));
        polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
        polozka->setCheckState(0, oznacene.contains(adresat.Id) ? Qt::Checked : Qt::Unchecked);
        if (adresat.Id == idVybraneho)
            FSeznam->setCurrentItem(polozka);
    }
    FCasovac->start();
    ObnovOdeslat();
}

// Row i of the combo always stands for FTypy[i], which TypZpravyClick relies on; both are refilled
// together and nothing may be inserted into just one of them.
void TFormAlarmSend::NactiTypyZprav()
{
    FTypy = NactiTypyAlarmu(FSpojeni);
    FComTyp->clear();
    for (const TKTypAlarmu& typ : FTypy)
        FComTyp->addItem(typ.Popis, typ.Klic);
    FComTyp->setCurrentIndex(0);
}

// An empty key clears the memo for a text of the user's own, "CFG" clears it and opens the code
// list, "SEP" leaves it as it is, and another key replaces it with that type's text.
void TFormAlarmSend::TypZpravyClick()
{
    const QString klic = FComTyp->currentData().toString();
    if (klic == QLatin1String("CFG")) {
        FMemoText->clear();
        EditujTexty();
        // EditujTexty has already refilled the types and returned the combo to its first row, so
        // the old choice must not be used further.
        return;
    }
    // The separator only divides the list.
    if (klic == QLatin1String("SEP"))
        return;
    FMemoText->clear();
    if (!klic.isEmpty())
        FMemoText->setPlainText(FTypy.at(FComTyp->currentIndex()).Text);
}

// The filter is set before Pripojit, so the first read is already limited to "TXA". Odpojit comes
// while the frame still exists; the frame is a child of the local window and goes with it.
void TFormAlarmSend::EditujTexty()
{
    try {
        TKForm okno(this);
        okno.setWindowTitle(QStringLiteral("Číselník textů"));
        okno.SetPosition(TPosition::poOwnerFormCenter);
        auto* ramec = new TFrameCiselnikTextu(&okno);
        ramec->NastavFiltr({QStringLiteral("TXA")});
        auto* sloupec = new QVBoxLayout(&okno);
        sloupec->addWidget(ramec);
        ramec->Pripojit();
        TKModalRunner::Current().Spust(okno);
        ramec->Odpojit();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActCiselnikTextuExecute"));
    }
    // Runs after a failure too, so that the combo shows the stored texts and does not stay on the
    // "CFG" row.
    NactiTypyZprav();
}

QStringList TFormAlarmSend::OznaceneId() const
{
    QStringList id;
    for (int i = 0; i < FSeznam->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* polozka = FSeznam->topLevelItem(i);
        if (polozka->checkState(0) == Qt::Checked)
            id << polozka->text(SloupecId);
    }
    return id;
}

// An ID that is not in the list, for instance one outside the current scope, changes nothing.
void TFormAlarmSend::OznacAdresata(const QString& idUzivatele)
{
    for (int i = 0; i < FSeznam->topLevelItemCount(); ++i) {
        QTreeWidgetItem* polozka = FSeznam->topLevelItem(i);
        if (polozka->text(SloupecId) == idUzivatele) {
            polozka->setCheckState(0, Qt::Checked);
            return;
        }
    }
}

// Replaces each row's check state with what stav returns for the old one. It takes a plain
// function pointer, so the lambdas passed in cannot capture anything. Signals are not blocked
// here, so a changed row refreshes the send button.
void TFormAlarmSend::Oznac(Qt::CheckState (*stav)(Qt::CheckState))
{
    for (int i = 0; i < FSeznam->topLevelItemCount(); ++i) {
        QTreeWidgetItem* polozka = FSeznam->topLevelItem(i);
        polozka->setCheckState(0, stav(polozka->checkState(0)));
    }
}

void TFormAlarmSend::VybratVse()
{
    Oznac([](Qt::CheckState) { return Qt::Checked; });
}

void TFormAlarmSend::ZrusitVyber()
{
    Oznac([](Qt::CheckState) { return Qt::Unchecked; });
}

void TFormAlarmSend::InvertovatVyber()
{
    Oznac([](Qt::CheckState s) { return s == Qt::Checked ? Qt::Unchecked : Qt::Checked; });
}

// Spaces alone count as text. CreateAlarm itself is less strict: with a type chosen from the
// catalogue it accepts an empty text.
bool TFormAlarmSend::MuzeOdeslat() const
{
    return !FMemoText->toPlainText().isEmpty() && !OznaceneId().isEmpty();
}

void TFormAlarmSend::ObnovOdeslat()
{
    FBtnOdeslat->setEnabled(MuzeOdeslat());
}

void TFormAlarmSend::CreateAlarm()
{
    const QString odesilatel = FSpojeni.LoginId();
    // Without its code list the combo has no value: the default priority.
    const QString priorita = FComPriorita->Hodnota().isEmpty() ? QStringLiteral("3") : FComPriorita->Hodnota();
    const QString klic = FComTyp->currentData().toString();
    const QString text = FMemoText->toPlainText();
    // The key goes out only when it names a real message type; the separator, the "CFG" command
    // and the empty key are sent as an alarm with text alone.
    const bool kod = !klic.isEmpty() && klic != QLatin1String("SEP") && klic != QLatin1String("CFG");
    for (const QString& prijemce : OznaceneId()) {
        if (!kod && text.isEmpty())
            throw ExceptLumravia(QStringLiteral("Prázdný alarm nemá smysl..."), {}, kve_Mala, nullptr,
                                 QStringLiteral("CreateAlarm"), QStringLiteral("*DLG*"));
        // A failed call ends the sending; the typed text stays to be sent again.
        VytvorAlarm(FSpojeni, prijemce, odesilatel, kod ? klic : QString(), text, priorita);
    }
    // Reached only when every call succeeded. Clearing the text also disables the send button
    // through textChanged, so a second click cannot repeat the alarm.
    FMemoText->clear();
    if (FChBoxZavrit->isChecked())
        close();
    else
        FComTyp->setCurrentIndex(0);
}

#include "app/mail/FrmDialogAdresati.h"

#include "app/mail/model/KOdesilatelZasilky.h"
#include "app/mail/model/KSeznamAdres.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/dialogs/KVolbaSlozky.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/filters/TFormPanelFiltry.h"
#include "visual/forms/IViewObjct.h"
#include "visual/forms/KModalRunner.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKDBTreeKontakty.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr const char* PismenaTypuAdresatu = "EFMTD";
// The folder tree's node of the contacts.
constexpr TKFolderType DruhUzluKontaktu = 13;

TDruhKopieZasilky DruhKopie(int druh)
{
    return druh == 1 ? k_dkCopy : druh == 2 ? k_dkSlepa : k_dkOrig;
}

} // namespace

TFormDialogAdresati::TFormDialogAdresati(QWidget* owner, TKSQLConnection& session)
    : TKForm(owner),
      FSession(session),
      FSeznam(&session),
      FEdKontakt(new TKEditObjekt(this)),
      FSlozky(new TKDBTreeFolders(this)),
      FStrom(new TKDBTreeKontakty(this)),
      FVcetnePrazdnych(new QToolButton(this))
{
    setObjectName(QStringLiteral("FormDialogAdresati"));
    setWindowTitle(QStringLiteral("Adresáti zásilky"));
    auto* hlavni = new QVBoxLayout(this);
    FDelic = new QSplitter(this);
    auto* delic = FDelic;
    hlavni->addWidget(delic, 1);

    auto* vlevo = new QWidget(delic);
    auto* levy = new QVBoxLayout(vlevo);
    levy->setContentsMargins(0, 0, 0, 0);
    FEdKontakt->setObjectName(QStringLiteral("KEdObjKontakt"));
    FEdKontakt->SetKodTridy(QStringLiteral("OBSU"));
    FEdKontakt->setToolTip(QStringLiteral("Vyberte běžným způsobem kontakt nebo\r\npřímo zadejte elektronickou adresu"));
    levy->addWidget(FEdKontakt);
    NastavStromSlozekKontaktu(*FSlozky, FSession);
    FSlozky->setMaximumHeight(140);
    levy->addWidget(FSlozky);
    auto* typy = new QHBoxLayout;
    const char* jmena[] = {"TypElAdr_Email", "TypElAdr_Fax", "TypElAdr_Mobil", "TypElAdr_T", "TypElAdr_D"};
    for (int i = 0; i < 5; ++i) {
        FTypyTlacitka[i] = new QToolButton(vlevo);
        FTypyTlacitka[i]->setObjectName(QString::fromLatin1(jmena[i]));
        FTypyTlacitka[i]->setText(QString(QLatin1Char(PismenaTypuAdresatu[i])));
        FTypyTlacitka[i]->setCheckable(true);
        connect(FTypyTlacitka[i], &QToolButton::clicked, this, [this] {
            FStrom->SetActive(false);
            FTypy = TypyZTlacitek();
            FStrom->SetTypyEladr(FTypy);
            FStrom->SetActive(true);
        });
        typy->addWidget(FTypyTlacitka[i]);
    }
    FVcetnePrazdnych->setObjectName(QStringLiteral("MnItemVcetnePrazdnych"));
    FVcetnePrazdnych->setText(QStringLiteral("Včetně prázdných"));
    FVcetnePrazdnych->setCheckable(true);
    connect(FVcetnePrazdnych, &QToolButton::clicked, this, [this](bool zapnuto) {
        FStrom->SetActive(false);
        FStrom->VcetnePrazdnych = zapnuto;
        FStrom->SetActive(true);
    });
    typy->addWidget(FVcetnePrazdnych);
    typy->addStretch(1);
    levy->addLayout(typy);
    FNadpis = new QLabel(QStringLiteral("Seznam kontaktů (adres)"), vlevo);
    FNadpis->setObjectName(QStringLiteral("lbNadpisSeznamu"));
    auto* radekNadpisu = new QHBoxLayout;
    radekNadpisu->addWidget(FNadpis, 1);
    FButFiltr = new QToolButton(vlevo);
    FButFiltr->setObjectName(QStringLiteral("ButFiltr"));
    FButFiltr->setText(QStringLiteral("Filtr"));
    FButFiltr->setCheckable(true);
    connect(FButFiltr, &QToolButton::clicked, this, [this] { ActFiltrExecute(); });
    radekNadpisu->addWidget(FButFiltr);
    levy->addLayout(radekNadpisu);
    FStrom->setObjectName(QStringLiteral("KDBTreeKontakty"));
    FStrom->SetConnection(&FSession);
    FStrom->setSelectionMode(QAbstractItemView::ExtendedSelection);
    levy->addWidget(FStrom, 1);
    FActViewKontakt = new QAction(QStringLiteral("Prohlížeč kontaktu"), this);
    FActViewKontakt->setObjectName(QStringLiteral("ActViewKontakt"));
    connect(FActViewKontakt, &QAction::triggered, this, &TFormDialogAdresati::ActViewKontaktExecute);
    FActNastavDefault = new QAction(QStringLiteral("Nastavit jako výchozí"), this);
    FActNastavDefault->setObjectName(QStringLiteral("ActNastavDefault"));
    connect(FActNastavDefault, &QAction::triggered, this, &TFormDialogAdresati::ActNastavDefaultExecute);
    auto* novyKontakt = new QMenu(QStringLiteral("Nový kontakt"), this);
    connect(novyKontakt->addAction(QStringLiteral("Nová osoba")), &QAction::triggered, this,
            [this] { ActNewKontaktExecute(QStringLiteral("OBSUOS")); });
    connect(novyKontakt->addAction(QStringLiteral("Nová organizace")), &QAction::triggered, this,
            [this] { ActNewKontaktExecute(QStringLiteral("OBSUOR")); });
    auto* popupStromu = new QMenu(this);
    popupStromu->setObjectName(QStringLiteral("PopMnTreeKontakty"));
    popupStromu->addActions({FActViewKontakt, FActNastavDefault});
    popupStromu->addMenu(novyKontakt);
    FStrom->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FStrom, &QWidget::customContextMenuRequested, this, [this, popupStromu](const QPoint& bod) {
        PopMnTreeKontaktyPopup();
        popupStromu->popup(FStrom->viewport()->mapToGlobal(bod));
    });
    auto* tlacitkaKontaktu = new QHBoxLayout;
    auto* btnNovy = new QToolButton(vlevo);
    btnNovy->setObjectName(QStringLiteral("BtnNovyKontakt"));
    btnNovy->setText(QStringLiteral("Nový kontakt"));
    btnNovy->setMenu(novyKontakt);
    btnNovy->setPopupMode(QToolButton::InstantPopup);
    tlacitkaKontaktu->addWidget(btnNovy);
    auto* btnVlastnosti = new QToolButton(vlevo);
    btnVlastnosti->setObjectName(QStringLiteral("BtnVlastnosti"));
    btnVlastnosti->setDefaultAction(FActViewKontakt);
    tlacitkaKontaktu->addWidget(btnVlastnosti);
    tlacitkaKontaktu->addStretch(1);
    levy->addLayout(tlacitkaKontaktu);

    auto* vpravo = new QWidget(delic);
    auto* pravy = new QGridLayout(vpravo);
    pravy->setContentsMargins(0, 0, 0, 0);
    const QString vlozit[] = {QStringLiteral("Komu ->"), QStringLiteral("Kopie ->"), QStringLiteral("Slepa ->")};
    const char* listy[] = {"KLBAdresatiOrig", "KLBAdresatiKopie", "KLBAdresatiSlepa"};
    const char* tlacitka[] = {"BtnVlozAdrOrig", "BtnVlozAdrKopie", "BtnVlozAdrSlepa"};
    auto* menu = new QMenu(this);
    for (int druh = 0; druh < 3; ++druh) {
        FVlozit[druh] = new QPushButton(vlozit[druh], vpravo);
        FVlozit[druh]->setObjectName(QString::fromLatin1(tlacitka[druh]));
        // The hint names what the button would insert, found when it shows.
        FVlozit[druh]->installEventFilter(this);
        connect(FVlozit[druh], &QPushButton::clicked, this, [this, druh] {
            SetVychoziSeznam(druh);
            Vloz();
        });
        auto* odebrat = new QPushButton(QStringLiteral("<<<"), vpravo);
        connect(odebrat, &QPushButton::clicked, this, [this, druh] { Odeber(druh); });
        FListy[druh] = new QListWidget(vpravo);
        FListy[druh]->setObjectName(QString::fromLatin1(listy[druh]));
        FListy[druh]->setSelectionMode(QAbstractItemView::ExtendedSelection);
        FListy[druh]->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(FListy[druh], &QWidget::customContextMenuRequested, this,
                [this, menu, druh](const QPoint& bod) {
                    FMenuSeznam = druh;
                    const bool vybrano = !FListy[druh]->selectedItems().isEmpty();
                    for (QAction* a : {FActVymazat, FActViewKontFromAdresati})
                        a->setEnabled(vybrano);
                    menu->popup(FListy[druh]->viewport()->mapToGlobal(bod));
                });
        auto* tlacitkaSloupec = new QVBoxLayout;
        tlacitkaSloupec->addWidget(FVlozit[druh]);
        tlacitkaSloupec->addWidget(odebrat);
        tlacitkaSloupec->addStretch(1);
        pravy->addLayout(tlacitkaSloupec, druh, 0);
        pravy->addWidget(FListy[druh], druh, 1);
    }
    FActVymazat = menu->addAction(QStringLiteral("Vymazat"));
    connect(FActVymazat, &QAction::triggered, this, [this] { Odeber(FMenuSeznam); });
    FActViewKontFromAdresati = menu->addAction(QStringLiteral("Prohlížeč kontaktu"));
    FActViewKontFromAdresati->setObjectName(QStringLiteral("ActViewKontFromAdresati"));
    connect(FActViewKontFromAdresati, &QAction::triggered, this, [this] { ActViewKontFromAdresatiExecute(FMenuSeznam); });
    const auto polozka = [this, menu](const QString& text, const QKeySequence& klavesa, void (TFormDialogAdresati::*metoda)()) {
        QAction* a = menu->addAction(text);
        a->setShortcut(klavesa);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, metoda] { (this->*metoda)(); });
    };
    polozka(QStringLiteral("Vložit ze souboru"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
            &TFormDialogAdresati::ActVlozitZeSouboruExecute);
    polozka(QStringLiteral("Vložit ze schránky"), QKeySequence(Qt::CTRL | Qt::Key_V),
            &TFormDialogAdresati::ActVlozZClipBoarduExecute);
    polozka(QStringLiteral("Uložit do souboru"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
            &TFormDialogAdresati::ActUlozitDoSouboruExecute);
    polozka(QStringLiteral("Uložit do schránky"), QKeySequence(Qt::CTRL | Qt::Key_C),
            &TFormDialogAdresati::ActUlozitDoClipboarduExecute);
    delic->setSizes({280, 360});
    connect(delic, &QSplitter::splitterMoved, this, [this] {
        if (const int levy = FDelic->sizes().value(0); levy != 0)
            FPomerSirky = static_cast<double>(width()) / levy;
    });

    auto* dole = new QHBoxLayout;
    dole->addStretch(1);
    FOk = new QPushButton(QStringLiteral("Ok"), this);
    auto* ok = FOk;
    ok->setObjectName(QStringLiteral("ButtonOk"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("BtnStorno"));
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    dole->addWidget(ok);
    dole->addWidget(storno);
    hlavni->addLayout(dole);

    FKlicSeznamu = FSeznam.Pripoj([this] { NaplnListy(); });
    FSlozky->setCurrentItem(nullptr);
    connect(FSlozky, &QTreeWidget::currentItemChanged, this, [this] {
        TKDatObjekt* slozka = FSlozky->DejAktObjekt();
        FStrom->SetActive(false);
        FStrom->SetIdSlozky(slozka ? slozka->Id() : QString());
        FStrom->SetActive(true);
        FPosledniEdit = false;
    });
    connect(FStrom, &QTreeWidget::itemSelectionChanged, this, [this] { FPosledniEdit = false; });
    connect(FEdKontakt, &QLineEdit::textEdited, this, [this] { FPosledniEdit = true; });
    connect(FEdKontakt, &QLineEdit::textChanged, this, &TFormDialogAdresati::ObnovVychoziTlacitko);
    connect(qApp, &QApplication::focusChanged, this, &TFormDialogAdresati::ObnovVychoziTlacitko);
    // Enter in a filled contact edit inserts (Ok is then no default button).
    connect(FEdKontakt, &QLineEdit::returnPressed, this, [this] {
        if (!FEdKontakt->text().isEmpty())
            Vloz();
    });
    connect(FStrom, &QTreeWidget::itemDoubleClicked, this, [this] {
        FPosledniEdit = false;
        Vloz();
    });
    SetVychoziSeznam(0);
    SetTypyAdres(QStringLiteral("E"));
    resize(640, 480);
}

TFormDialogAdresati::~TFormDialogAdresati()
{
    FSeznam.Odpoj(FKlicSeznamu);
}

void TFormDialogAdresati::SetVychoziSeznam(int druh)
{
    FVychozi = druh >= 0 && druh <= 2 ? druh : FVychozi;
    for (int i = 0; i < 3; ++i) {
        QFont pismo = FVlozit[i]->font();
        pismo.setBold(i == druh);
        FVlozit[i]->setFont(pismo);
    }
}

void TFormDialogAdresati::SetTypyAdres(const QString& typy)
{
    if (typy == FTypy)
        return;
    FTypy = typy;
    const bool aktivni = FStrom->Active();
    FStrom->SetActive(false);
    for (int i = 0; i < 5; ++i)
        FTypyTlacitka[i]->setChecked(typy.toUpper().contains(QLatin1Char(PismenaTypuAdresatu[i])));
    FStrom->SetTypyEladr(typy);
    FStrom->SetActive(aktivni);
}

QString TFormDialogAdresati::TypyZTlacitek() const
{
    QString pismena;
    for (int i : {0, 1, 2, 3, 4})
        if (FTypyTlacitka[i]->isChecked())
            pismena += QLatin1Char("EFMTD"[i]);
    return pismena;
}

bool TFormDialogAdresati::Execute(TSeznamAdresatu& seznam)
{
    FSeznam.Assign(seznam);
    FZmeneno = false;
    FEdKontakt->SetIdObjektu(QString());
    FEdKontakt->clear();
    FEdKontakt->setFocus();
    FSlozky->SetActive(true);
    // The folder chosen the last time, else the contacts.
    const QString cesta = NactiCestuSlozky(*this, FSlozky->objectName());
    if (cesta.isEmpty())
        FSlozky->SelectDruhUzlu(DruhUzluKontaktu);
    else
        FSlozky->SelectNodePath(cesta);
    FStrom->SetActive(true);
    NaplnListy();
    const bool ok = TKModalRunner::Current().Spust(*this) == mrOk;
    FStrom->SetActive(false);
    if (ok) {
        seznam.Assign(FSeznam);
        UlozCestuSlozky(*this, FSlozky->objectName(), FSlozky->GetNodePath());
    }
    return ok;
}

void TFormDialogAdresati::NaplnListy()
{
    for (int druh = 0; druh < 3; ++druh) {
        FListy[druh]->clear();
        for (int i = 0; i < FSeznam.Count(); ++i) {
            const TAdresatZasilky& a = FSeznam.Item(i);
            if (a.DruhKopie != DruhKopie(druh))
                continue;
            auto* radek = new QListWidgetItem(a.Adresa, FListy[druh]);
            radek->setData(Qt::UserRole, i);
        }
    }
}

void TFormDialogAdresati::Odeber(int druh)
{
    std::vector<int> indexy;
    for (const QListWidgetItem* radek : FListy[druh]->selectedItems())
        indexy.push_back(radek->data(Qt::UserRole).toInt());
    std::sort(indexy.rbegin(), indexy.rend());
    FSeznam.Podrz();
    for (int i : indexy)
        FSeznam.Smaz(i);
    FSeznam.Uvolni();
    FZmeneno = FZmeneno || !indexy.empty();
}

bool TFormDialogAdresati::VlozZEditu()
{
    TAdresatZasilky adresat;
    try {
        if (FEdKontakt->JeUrcen() && !FEdKontakt->IdObjektu().isEmpty()) {
            // A contact with several addresses of the types lets the user choose;
            // what the choice inserted counts as inserted.
            const auto& vyber = TOknaSluzeb::Current().VyberElAdresKontaktu;
            const int pred = FSeznam.Count();
            if (vyber && PocetElAdresKontaktu(FSession, FEdKontakt->IdObjektu(), FTypy) >= 2) {
                vyber(this, FTypy, FEdKontakt->IdObjektu(), FSeznam, DruhKopie(FVychozi));
                if (FSeznam.Count() > pred) {
                    FZmeneno = true;
                    FEdKontakt->SetIdObjektu(QString());
                    FEdKontakt->clear();
                    FEdKontakt->setFocus();
                    return true;
                }
            }
            adresat.NactiDfltElAdr(&FSession, FEdKontakt->IdObjektu(), QString(), FTypy);
        }
        else if (FEdKontakt->text().contains(u'@'))
            adresat.NactiZAdresy(&FSession, FEdKontakt->text().trimmed(), QStringLiteral("E"));
        else
            FEdKontakt->clear();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KEdObjKontaktChangeOnExit"));
    }
    if (adresat.JePrazdny())
        return false;
    adresat.DruhKopie = DruhKopie(FVychozi);
    const int pred = FSeznam.Count();
    FSeznam.AddAdresa(adresat);
    FZmeneno = true;
    FEdKontakt->SetIdObjektu(QString());
    FEdKontakt->clear();
    FEdKontakt->setFocus();
    return FSeznam.Count() > pred;
}

void TFormDialogAdresati::VlozZeStromu()
{
    std::vector<QTreeWidgetItem*> uzly;
    for (QTreeWidgetItemIterator it(FStrom, QTreeWidgetItemIterator::Selected); *it; ++it)
        uzly.push_back(*it);
    FSeznam.Podrz();
    for (QTreeWidgetItem* polozka : uzly)
        if (TKTreeNodeKont* uzel = FStrom->Uzel(polozka); uzel && uzel->MaAdresu()) {
            TAdresatZasilky adresat = uzel->Adresat();
            adresat.DruhKopie = DruhKopie(FVychozi);
            FSeznam.AddAdresa(adresat);
            FZmeneno = true;
        }
    FSeznam.Uvolni();
}

void TFormDialogAdresati::Vloz()
{
    if (FPosledniEdit || FEdKontakt->hasFocus())
        VlozZEditu();
    else
        VlozZeStromu();
}

QString TFormDialogAdresati::NapovedaVlozeni(int druh)
{
    static const char* const formaty[] = {"Vložit %1 jako el. adresu \"komu\"", "Vložit %1 jako el. adresu \"kopie\"",
                                          "Vložit %1 jako el. adresu \"slepá\""};
    const QString format = QString::fromUtf8(formaty[std::clamp(druh, 0, 2)]);
    const QString neurcena = QStringLiteral("Není určená el. adresa pro vložení.");
    if (FPosledniEdit) {
        QString adresa;
        if (FEdKontakt->JeUrcen() && !FEdKontakt->IdObjektu().isEmpty()) {
            TAdresatZasilky adresat;
            try {
                adresat.NactiDfltElAdr(&FSession, FEdKontakt->IdObjektu(), QString(), FTypy);
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, QStringLiteral("ActVlozHint"));
            }
            adresa = adresat.Adresa;
        } else if (FEdKontakt->text().contains(u'@')) {
            adresa = FEdKontakt->text().trimmed();
        }
        return adresa.isEmpty() ? neurcena : format.arg(adresa);
    }
    QStringList adresy;
    for (QTreeWidgetItemIterator it(FStrom, QTreeWidgetItemIterator::Selected); *it; ++it) {
        TKTreeNodeKont* uzel = FStrom->Uzel(*it);
        adresy << (uzel && uzel->MaAdresu() ? uzel->Adresat().Adresa : QString());
    }
    if (adresy.isEmpty())
        return QString();
    if (adresy.size() == 1)
        return adresy.first().isEmpty() ? neurcena : format.arg(adresy.first());
    QString text = QStringLiteral("\r\n");
    for (const QString& adresa : adresy)
        if (!adresa.isEmpty() && !text.contains(adresa))
            text += adresa + QStringLiteral("\r\n");
    return format.arg(text);
}

void TFormDialogAdresati::ObnovVychoziTlacitko()
{
    // The dialog's own focus child: the one that gets the keys once it is active.
    const QWidget* fokus = focusWidget();
    const bool vEditu = fokus && (fokus == FEdKontakt || FEdKontakt->isAncestorOf(fokus));
    FOk->setDefault(vEditu ? FEdKontakt->text().isEmpty()
                           : !(fokus && (fokus == FStrom || FStrom->isAncestorOf(fokus))));
}

bool TFormDialogAdresati::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (udalost->type() == QEvent::ToolTip)
        for (int druh = 0; druh < 3; ++druh)
            if (objekt == FVlozit[druh]) {
                const QString napoveda = NapovedaVlozeni(druh);
                if (napoveda.isEmpty())
                    QToolTip::hideText();
                else
                    QToolTip::showText(static_cast<QHelpEvent*>(udalost)->globalPos(), napoveda, FVlozit[druh]);
                return true;
            }
    return TKForm::eventFilter(objekt, udalost);
}

void TFormDialogAdresati::resizeEvent(QResizeEvent* event)
{
    TKForm::resizeEvent(event);
    if (FPomerSirky != 0) {
        const int levy = qRound(width() / FPomerSirky);
        FDelic->setSizes({levy, std::max(FDelic->width() - levy - FDelic->handleWidth(), 0)});
    }
}

int TFormDialogAdresati::DruhSeznamuSFokusem() const
{
    for (int druh : {2, 1, 0})
        if (FListy[druh]->hasFocus())
            return druh;
    return -1;
}

int TFormDialogAdresati::VlozAdresyDo(int druh, const QStringList& radky)
{
    int pridano = 0;
    try {
        pridano = VlozAdresy(FSession, FSeznam, radky, DruhKopie(druh));
        FZmeneno = true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("VlozAdresy"));
    }
    return pridano;
}

QStringList TFormDialogAdresati::AdresyZ(int druh) const
{
    return DejAdresyDruhu(FSeznam, DruhKopie(druh));
}

void TFormDialogAdresati::ActVlozZClipBoarduExecute()
{
    if (const int druh = DruhSeznamuSFokusem(); druh >= 0)
        VlozAdresyDo(druh, RadkySeznamuAdres(QApplication::clipboard()->text()));
}

void TFormDialogAdresati::ActUlozitDoClipboarduExecute()
{
    if (const int druh = DruhSeznamuSFokusem(); druh >= 0)
        QApplication::clipboard()->setText(AdresyZ(druh).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void TFormDialogAdresati::ActVlozitZeSouboruExecute()
{
    const int druh = DruhSeznamuSFokusem();
    if (druh < 0)
        return;
    QFileDialog dialog(this, QStringLiteral("Načíst elektronické adresy ze souboru..."));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Všechny soubory (*.*)"), QStringLiteral("Textové soubory (*.txt)")});
    if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return;
    QFile soubor(dialog.selectedFiles().constFirst());
    if (!soubor.open(QIODevice::ReadOnly)) {
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("Soubor %1 nelze otevřít.").arg(soubor.fileName()));
        return;
    }
    VlozAdresyDo(druh, DekodujSeznamAdres(soubor.readAll()));
}

void TFormDialogAdresati::ActUlozitDoSouboruExecute()
{
    const int druh = DruhSeznamuSFokusem();
    if (druh < 0)
        return;
    QFileDialog dialog(this, QStringLiteral("Uložit seznam elektronických adres jako..."));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("Textové soubory (*.txt)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return;
    QFile soubor(dialog.selectedFiles().constFirst());
    if (!soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) || soubor.write(ZakodujSeznamAdres(AdresyZ(druh))) < 0)
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("Do souboru %1 nelze zapisovat.").arg(soubor.fileName()));
}

QString TFormDialogAdresati::IdSlozky() const
{
    return FStrom->IdSlozky();
}

void TFormDialogAdresati::ActFiltrExecute()
{
    if (!FFiltry)
        FFiltry = std::make_unique<TFormPanelFiltry>(this);
    FFiltry->Execute(QStringLiteral("OBSU"), nullptr);
    // Whatever the answer, the tree takes the panel's filters as they are.
    FStrom->SetActive(false);
    FFiltry->PredejFiltry(*FStrom);
    FStrom->SetActive(true);
    const bool filtr = !FStrom->JsouFiltryPrazdne();
    FNadpis->setText(filtr ? QStringLiteral("Seznam kontaktů (adres) aplikován filtr.")
                           : QStringLiteral("Seznam kontaktů (adres)"));
    FButFiltr->setChecked(filtr);
}

void TFormDialogAdresati::PopMnTreeKontaktyPopup()
{
    TKTreeNodeKont* uzel = FStrom->Uzel(FStrom->currentItem());
    FActViewKontakt->setEnabled(uzel != nullptr);
    const bool adresa = uzel && uzel->Adresat().IdElAdr > 0;
    FActNastavDefault->setEnabled(adresa);
    FActNastavDefault->setText(adresa ? QStringLiteral("Nastavit <%1> jako výchozí").arg(uzel->Adresat().Adresa)
                                      : QStringLiteral("Nastavit jako výchozí"));
}

void TFormDialogAdresati::ActNastavDefaultExecute()
{
    QTreeWidgetItem* polozka = FStrom->currentItem();
    TKTreeNodeKont* uzel = FStrom->Uzel(polozka);
    if (!uzel || uzel->Adresat().IdElAdr <= 0)
        return;
    try {
        QTreeWidgetItem* horni = polozka;
        while (horni->parent())
            horni = horni->parent();
        const QString idKontaktu = FStrom->Uzel(horni)->Id;
        const QString adresa = uzel->Adresat().Adresa;
        const QString kontakt = QStringLiteral("%1 \"%2\"")
                                    .arg(NazevTridyVPadu(idKontaktu, 4), FSession.DejNazevObjektu(idKontaktu));
        const TKDatObjekt* slozka = IdSlozky().isEmpty() ? nullptr : FSlozky->DejAktObjekt();
        const QString otazka =
            slozka && !JeVyhledavaciSlozka(FSession, slozka->Id())
                ? QStringLiteral("Nastavit adresu <%1>\r\npro %2\r\njako výchozí v rámci %3 \"%4\"")
                      .arg(adresa, kontakt,
                           slozka->DatovaTrida() ? slozka->DatovaTrida()->DejNazevVPadu(2).toLower() : QString(),
                           slozka->Nazev())
                : QStringLiteral("Nastavit adresu <%1>\r\njako výchozí pro %2").arg(adresa, kontakt);
        if (PotvrdiUzivatel(FSession, otazka))
            FStrom->NastavVychoziElAdr(uzel);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActNastavDefaultExecute"));
    }
}

void TFormDialogAdresati::ActViewKontaktExecute()
{
    // The nearest contact above the selected node (address nodes have no ID).
    QTreeWidgetItem* polozka = FStrom->currentItem();
    TKTreeNodeKont* uzel = nullptr;
    for (; polozka; polozka = polozka->parent()) {
        uzel = FStrom->Uzel(polozka);
        if (uzel && uzel->Id.toLongLong() > 0 && uzel->JeKontakt)
            break;
    }
    if (!polozka)
        return;
    TKDatObjekt objekt;
    if (!objekt.Stabilizuj(uzel->Id))
        return;
    TKZadostOprohlizec zadost;
    zadost.SetObjekt(&objekt);
    zadost.SetRezim(kzp_Zobrazit);
    if (IViewObjct* prohlizec = CreateProhlizec(this, zadost))
        prohlizec->ShowProhlizec(true);
    QTreeWidgetItem* horni = polozka;
    while (horni->parent())
        horni = horni->parent();
    const bool rozbaleno = horni->isExpanded();
    FStrom->NaplnUzel(FStrom->Uzel(horni), true, QString());
    horni->setExpanded(rozbaleno);
}

void TFormDialogAdresati::ActNewKontaktExecute(const QString& kodTridy)
{
    TKZadostOprohlizec zadost;
    TKDatObjekt objekt;
    objekt.SetKodTridy(kodTridy);
    zadost.SetObjekt(&objekt);
    zadost.SetRezim(kzp_Novy);
    TKDatObjekt slozka;
    TKVazba vazba;
    if (const QString id = IdSlozky(); !id.isEmpty() && slozka.Stabilizuj(id)) {
        // The new contact is placed into the folder listed.
        zadost.SetMasterObjekt(&slozka);
        vazba.SetStabilni(true);
        zadost.SetVazba(&vazba);
    }
    if (IViewObjct* prohlizec = CreateProhlizec(this, zadost)) {
        prohlizec->ShowProhlizec(true);
        FStrom->Refresh();
    }
}

void TFormDialogAdresati::ActViewKontFromAdresatiExecute(int druh)
{
    const QList<QListWidgetItem*> vybrane = FListy[druh]->selectedItems();
    if (vybrane.isEmpty()) {
        InformujUzivatele(FSession, QStringLiteral("Funkce je dostupná pouze v případě, že je vybraná jediná adresa"));
        return;
    }
    const TAdresatZasilky& adresat = FSeznam.Item(vybrane.constFirst()->data(Qt::UserRole).toInt());
    QString kontakt = adresat.IdOsoby.isEmpty() ? adresat.IdOrganizace : adresat.IdOsoby;
    if (kontakt.isEmpty()) {
        InformujUzivatele(FSession, QStringLiteral("Adresa <%1> není přiřazena žádnému kontaktu.\r\nProhlížeč nebude "
                                                   "zobrazen.")
                                        .arg(adresat.Adresa));
        return;
    }
    if (!adresat.IdOsoby.isEmpty() && !adresat.IdOrganizace.isEmpty()) {
        TKRadioButtonDialog volba(nullptr);
        volba.PozicujNadForm(this);
        volba.SetTitle(QStringLiteral("Volba kontaktu"));
        volba.SetRadioGroupTitle(QStringLiteral("Možnosti"));
        volba.SetItems(QStringList{FSession.DejNazevObjektu(adresat.IdOsoby) + QStringLiteral("|1"),
                                   FSession.DejNazevObjektu(adresat.IdOrganizace) + QStringLiteral("|2")});
        volba.SetSelectedItem(QStringLiteral("1"));
        if (!volba.Execute())
            return;
        kontakt = volba.SelectedItem() == QLatin1String("2") ? adresat.IdOrganizace : adresat.IdOsoby;
    }
    TGlobAkce::Current().OtevriProhlizecId(kontakt, this, true);
}

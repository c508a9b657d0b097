#include "app/mail/FrmDialogAdresati.h"

#include "app/mail/model/KSeznamAdres.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/dialogs/KVolbaSlozky.h"
#include "visual/forms/KModalRunner.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKDBTreeKontakty.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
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
    auto* delic = new QSplitter(this);
    hlavni->addWidget(delic, 1);

    auto* vlevo = new QWidget(delic);
    auto* levy = new QVBoxLayout(vlevo);
    levy->setContentsMargins(0, 0, 0, 0);
    FEdKontakt->setObjectName(QStringLiteral("KEdObjKontakt"));
    FEdKontakt->SetKodTridy(QStringLiteral("OBSU"));
    FEdKontakt->setToolTip(QStringLiteral("Vyberte běžným způsobem kontakt nebo\r\npřímo zadejte elektronickou adresu"));
    levy->addWidget(FEdKontakt);
    FSlozky->setObjectName(QStringLiteral("KDBTrViSlozky"));
    // The tree is built when the dialog runs, once it knows its kinds.
    FSlozky->SetActive(false);
    FSlozky->SetDataBase(&FSession);
    // The folders that list contacts.
    TKFolderTypes druhy;
    for (TKFolderType druh : {2, 13, 14, 20})
        druhy.set(druh);
    FSlozky->SetDruhyUzlu(druhy);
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
    auto* nadpis = new QLabel(QStringLiteral("Seznam kontaktů (adres)"), vlevo);
    nadpis->setObjectName(QStringLiteral("lbNadpisSeznamu"));
    levy->addWidget(nadpis);
    FStrom->setObjectName(QStringLiteral("KDBTreeKontakty"));
    FStrom->SetConnection(&FSession);
    FStrom->setSelectionMode(QAbstractItemView::ExtendedSelection);
    levy->addWidget(FStrom, 1);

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
                [this, menu, druh](const QPoint& bod) { menu->popup(FListy[druh]->viewport()->mapToGlobal(bod)); });
        auto* tlacitkaSloupec = new QVBoxLayout;
        tlacitkaSloupec->addWidget(FVlozit[druh]);
        tlacitkaSloupec->addWidget(odebrat);
        tlacitkaSloupec->addStretch(1);
        pravy->addLayout(tlacitkaSloupec, druh, 0);
        pravy->addWidget(FListy[druh], druh, 1);
    }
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

    auto* dole = new QHBoxLayout;
    dole->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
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
        if (FEdKontakt->JeUrcen() && !FEdKontakt->IdObjektu().isEmpty())
            adresat.NactiDfltElAdr(&FSession, FEdKontakt->IdObjektu(), QString(), FTypy);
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

/*
 * Shows the members of one distribution list and the users outside it, and lets a user with the
 * rights change membership, mail rights and data box login. NactiDistrListInfo sets the list,
 * reads its rights and fills both views. After a selection change NastavChecky copies the member
 * into the controls, and edits go back through Zapis, which stores them and reloads the members.
 * An optional panel of lists, built when first shown, drives the same path through ZmenaSeznamuDL.
 * The rows of the member tree and FCleny share their order, which is how AktClen finds the current
 * member.
 */
#include "app/contacts/FmeManyViewDListUsers.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/TKUlozisteCertifikatu.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace KClenoveDL;

namespace {

// The lists panel's height in the frame's settings, and its default.
const QString KlicVyskySeznamu = QStringLiteral("PanelSeznam_Height");
// Used without an ini, when the ini has no value yet, and when the splitter reports no sizes on
// saving.
constexpr int VyskaSeznamu = 157;

// Kod is what is stored for a member and also the data of the combo item, so NastavChecky can find
// the item by the member's right. Nazev is just the caption.
struct TPravoClena {
    char Kod;
    const char* Nazev;
};
const TPravoClena PravaClena[] = {{'R', "Prohlížet"}, {'W', "Editovat"}, {'D', "Mazat"}};

// The position is the button id in PostavPanelDS, and that id is cast straight to
// TZpusobPrihlaseni. The order here must therefore follow the enum, and a fifth entry also needs
// the loop there extended.
const char* const ZpusobyPrihlaseni[] = {"Jménem a heslem", "Osobním certifikátem", "Systémovým certifikátem",
                                         "Certifikátem host. spis. sl."};

// A code outside the table is shown as the bare letter, so a member with an unknown right still
// has something in the column: 'W' gives "Editovat", 'X' would give "X".
QString NazevPrava(QChar kod)
{
    for (const TPravoClena& p : PravaClena)
        if (kod == QLatin1Char(p.Kod))
            return QString::fromUtf8(p.Nazev);
    return QString(kod);
}

} // namespace

TFmManyViewDListUsers::TFmManyViewDListUsers(QWidget* parent, TKSQLConnection& session)
    : QFrame(parent), FSession(session)
{
    // The name is also the ini section under which NactiIni and UlozIni keep the panel height, so
    // renaming the frame loses the saved value.
    setObjectName(QStringLiteral("FmManyViewDListUsers"));
    Postav();
    // No list is set yet, so this puts the controls into their empty, locked state. It must follow
    // Postav, which creates them.
    NastavChecky();
}

TFmManyViewDListUsers::~TFmManyViewDListUsers() = default;

void TFmManyViewDListUsers::Postav()
{
    FZalozky = new QTabWidget(this);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->addWidget(FZalozky);

    auto* uzivatel = new QWidget;
    auto* rozvrhUzivatele = new QHBoxLayout(uzivatel);
    FListCleny = new QTreeWidget;
    FListCleny->setObjectName(QStringLiteral("DBGridCleny"));
    FListCleny->setHeaderLabels({QStringLiteral("Uživatel"), QStringLiteral("Právo"), QStringLiteral("Smí odesílat"),
                                 QStringLiteral("Delegát")});
    FListCleny->setRootIsDecorated(false);
    rozvrhUzivatele->addWidget(FListCleny, 3);

    auto* nastaveni = new QVBoxLayout;
    FPanelClen = new QWidget;
    auto* clen = new QFormLayout(FPanelClen);
    FLoCoPravo = new QComboBox;
    FLoCoPravo->setObjectName(QStringLiteral("LoCoPravo"));
    for (const TPravoClena& p : PravaClena)
        FLoCoPravo->addItem(QString::fromUtf8(p.Nazev), QString(QLatin1Char(p.Kod)));
    FChBSmiOdesilat = new QCheckBox(QStringLiteral("Smí odesílat jménem seznamu"));
    FChBSmiOdesilat->setObjectName(QStringLiteral("ChBSmiOdesilat"));
    FChBTrvalyDelegat = new QCheckBox(QStringLiteral("Trvalý delegát"));
    FChBTrvalyDelegat->setObjectName(QStringLiteral("ChBTrvalyDelegat"));
    clen->addRow(QStringLiteral("Právo k poště"), FLoCoPravo);
    clen->addRow(FChBSmiOdesilat);
    clen->addRow(FChBTrvalyDelegat);
    nastaveni->addWidget(FPanelClen);
    nastaveni->addWidget(PostavPanelDS());
    nastaveni->addStretch(1);
    rozvrhUzivatele->addLayout(nastaveni, 2);
    FZalozky->addTab(uzivatel, QStringLiteral("Uživatel"));

    auto* mimo = new QWidget;
    auto* rozvrhMimo = new QHBoxLayout(mimo);
    auto* tlacitka = new QVBoxLayout;
    FBtnZaradit = new QPushButton(QStringLiteral("<"));
    FBtnZaradit->setObjectName(QStringLiteral("IncludeBtn"));
    FBtnZaradit->setToolTip(QStringLiteral("Zařazení uživatele do distribučního seznamu"));
    FBtnVyradit = new QPushButton(QStringLiteral(">"));
    FBtnVyradit->setObjectName(QStringLiteral("ExcludeBtn"));
    FBtnVyradit->setToolTip(QStringLiteral("Vyřazení uživatele z distribučního seznamu"));
    tlacitka->addStretch(1);
    tlacitka->addWidget(FBtnZaradit);
    tlacitka->addWidget(FBtnVyradit);
    tlacitka->addStretch(1);
    FListNecleny = new QListWidget;
    FListNecleny->setObjectName(QStringLiteral("ListMimoSeznam"));
    rozvrhMimo->addLayout(tlacitka);
    rozvrhMimo->addWidget(FListNecleny, 1);
    FZalozky->addTab(mimo, QStringLiteral("Uživatelé mimo seznam"));
    FZalozky->setTabToolTip(1, QStringLiteral("Uživatelé mimo distribuční seznam"));

    connect(FListCleny, &QTreeWidget::currentItemChanged, this, [this] { NastavChecky(); });
    // The combo's activated and the check boxes' clicked come from the user's actions and not from
    // setCurrentIndex or setChecked. Filling the controls in NastavChecky thus writes nothing
    // back. The lambdas use AktClen() without a test because Zapis has checked it before calling
    // them.
    connect(FLoCoPravo, &QComboBox::activated, this, [this](int i) {
        Zapis("LoCoPravoChange", [&] { NastavPravo(FSession, AktClen()->IdVazby, FLoCoPravo->itemData(i).toString().at(0)); });
    });
    connect(FChBSmiOdesilat, &QCheckBox::clicked, this, [this](bool smi) {
        Zapis("ChBSmiOdesilatClick", [&] { NastavSmiOdesilat(FSession, AktClen()->IdVazby, smi); });
    });
    connect(FChBTrvalyDelegat, &QCheckBox::clicked, this, [this](bool trvaly) {
        Zapis("ChBTrvalyDelegatClick", [&] { NastavTrvalehoDelegata(FSession, AktClen()->IdVazby, trvaly); });
    });
    // Shared by the button and by activating a row. The id is read from the item as a copy, which
    // matters because IncludeBtnClick ends by clearing this list.
    const auto zarad = [this] {
        if (QListWidgetItem* polozka = FListNecleny->currentItem())
            IncludeBtnClick(polozka->data(Qt::UserRole).toString());
    };
    connect(FBtnZaradit, &QPushButton::clicked, this, zarad);
    connect(FListNecleny, &QListWidget::itemActivated, this, zarad);
    connect(FBtnVyradit, &QPushButton::clicked, this, &TFmManyViewDListUsers::ExcludeBtnClick);
}

QWidget* TFmManyViewDListUsers::PostavPanelDS()
{
    FPanelDS = new QGroupBox(QStringLiteral("Datová schránka"));
    FPanelDS->setObjectName(QStringLiteral("PanelDatovaSchranka"));
    auto* rozvrh = new QVBoxLayout(FPanelDS);
    FRgPrihlaseni = new QGroupBox(QStringLiteral("Způsob přihlášení systému Lumravia"));
    FRgPrihlaseni->setObjectName(QStringLiteral("RgPrihlaseni"));
    auto* mrizka = new QGridLayout(FRgPrihlaseni);
    // The group gives the buttons their ids, which come back in idClicked. Buttons fill the grid
    // two to a row: id 2 lands in row 1, column 0.
    FSkupinaPrihlaseni = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* volba = new QRadioButton(QString::fromUtf8(ZpusobyPrihlaseni[i]));
        FSkupinaPrihlaseni->addButton(volba, i);
        mrizka->addWidget(volba, i / 2, i % 2);
    }
    rozvrh->addWidget(FRgPrihlaseni);
    auto* pole = new QFormLayout;
    FEdLogin = new QLineEdit;
    FEdLogin->setObjectName(QStringLiteral("KEdtISDSLogin"));
    FEdHeslo = new QLineEdit;
    FEdHeslo->setObjectName(QStringLiteral("KEdtISDSHeslo"));
    FEdHeslo->setEchoMode(QLineEdit::Password);
    FEdCertifikat = new QLineEdit;
    FEdCertifikat->setObjectName(QStringLiteral("KEdtISDSCert"));
    // The certificate is chosen through the button, never typed. The box shows its name, while the
    // value to be stored is kept in FIdentCert.
    FEdCertifikat->setReadOnly(true);
    FBtnCertifikat = new QPushButton(QStringLiteral("..."));
    FBtnCertifikat->setObjectName(QStringLiteral("KBBtnPrihlDSCertSelect"));
    auto* certifikat = new QHBoxLayout;
    certifikat->addWidget(FEdCertifikat, 1);
    certifikat->addWidget(FBtnCertifikat);
    pole->addRow(QStringLiteral("Přihlašovací jméno"), FEdLogin);
    pole->addRow(QStringLiteral("Heslo"), FEdHeslo);
    pole->addRow(QStringLiteral("Certifikát"), certifikat);
    rozvrh->addLayout(pole);

    connect(FSkupinaPrihlaseni, &QButtonGroup::idClicked, this,
            [this](int id) { ZmenZpusobPrihlaseni(static_cast<TZpusobPrihlaseni>(id)); });
    // editingFinished also comes when the focus merely leaves the box, so the modified flag
    // decides whether there is something to store. Without it, tabbing through the fields would
    // write and reload the members.
    for (QLineEdit* edit : {FEdLogin, FEdHeslo})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            if (edit->isModified())
                UlozPrihlaseni();
        });
    connect(FBtnCertifikat, &QPushButton::clicked, this, &TFmManyViewDListUsers::VyberCertifikat);
    return FPanelDS;
}

// Changes just the flag and the panel's visibility. The fields in the panel are filled by the next
// NastavChecky, so callers set this before loading the members.
void TFmManyViewDListUsers::SetDatovaSchranka(bool datovaSchranka)
{
    FDatovaSchranka = datovaSchranka;
    FPanelDS->setVisible(datovaSchranka);
}

// Everything is reset before reading, so a failed query leaves the frame without rights instead of
// with those of the previous list. Adding and removing members needs write access to the list and
// the global right CFG_GRPUSR; editing a member needs the write access alone. An empty id empties
// both views.
void TFmManyViewDListUsers::NactiDistrListInfo(const QString& idSeznamu, bool smiOdstranit)
{
    FIdSeznamu = idSeznamu;
    FSmiOdstranit = smiOdstranit;
    FInfo = {};
    FSmiMenit = false;
    FSmiZaradit = false;
    try {
        if (!idSeznamu.isEmpty()) {
            FInfo = NactiInfo(FSession, idSeznamu);
            FSmiMenit = FSession.PravoObjctUziv(idSeznamu, TKSQLConnection::PristupZapis, QString());
            FSmiZaradit = FSmiMenit && FSession.PravoUzivCinnGlob(QStringLiteral("CFG_GRPUSR"), QString());
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDistrListInfo"));
    }
    // The flag can be raised here but not lowered. Whoever moves from a data box list to an e-mail
    // list has to lower it first through SetDatovaSchranka, as ZmenaSeznamuDL does.
    SetDatovaSchranka(FDatovaSchranka || FInfo.DatovaSchranka);
    NactiCleny(QString());
    NactiNecleny();
}

// Rebuilds FCleny and the rows together, in the same order. Pointers got from AktClen() earlier
// are invalid afterwards.
void TFmManyViewDListUsers::NactiCleny(const QString& vybrat)
{
    // While the rows are being filled the tree can report a current item change. The flag makes
    // NastavChecky ignore it until FCleny and the rows agree again.
    FNacita = true;
    FCleny.clear();
    FListCleny->clear();
    try {
        if (!FIdSeznamu.isEmpty())
            FCleny = KClenoveDL::NactiCleny(FSession, FIdSeznamu);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDistrListInfo"));
    }
    QTreeWidgetItem* vybrany = nullptr;
    for (const TClen& c : FCleny) {
        auto* radek = new QTreeWidgetItem(FListCleny);
        radek->setText(0, c.Nazev);
        radek->setText(1, NazevPrava(c.Pravo));
        // The list's own rule comes first: 'P' leaves the decision to the member's flag, 'V'
        // allows everybody, and another value allows nobody whatever the member's flag says.
        const bool smi = FInfo.OdesilatSmi == u'P' ? c.SmiOdesilat : FInfo.OdesilatSmi == u'V';
        radek->setText(2, smi ? QStringLiteral("Ano") : QString());
        // Delegat is -1 for a permanent delegate, a positive number for another delegate and 0 for
        // none.
        radek->setText(3, c.Delegat == -1 ? QStringLiteral("trvalý") : c.Delegat > 0 ? QStringLiteral("Ano") : QString());
        if (c.IdUzivatele == vybrat || !vybrany)
            vybrany = radek;
    }
    FNacita = false;
    FListCleny->setCurrentItem(vybrany);
    // Called directly because an empty list has no current item to change to, and the controls
    // must still be cleared and locked.
    NastavChecky();
}

void TFmManyViewDListUsers::NactiNecleny()
{
    FListNecleny->clear();
    try {
        // The namespace is spelled out in the loop because inside the class the method of the same
        // name hides the free function.
        if (!FIdSeznamu.isEmpty())
            for (const auto& [id, nazev] : KClenoveDL::NactiNecleny(FSession, FIdSeznamu)) {
                auto* polozka = new QListWidgetItem(nazev, FListNecleny);
                polozka->setData(Qt::UserRole, id);
            }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDistrListInfo"));
    }
    FBtnZaradit->setEnabled(FSmiZaradit);
}

// Returns false when the user is not among the loaded members, and then leaves the selection as it
// was. Row i belongs to FCleny[i].
bool TFmManyViewDListUsers::VyberUzivatele(const QString& idUzivatele)
{
    for (int i = 0; i < static_cast<int>(FCleny.size()); ++i)
        if (FCleny[i].IdUzivatele == idUzivatele) {
            FListCleny->setCurrentItem(FListCleny->topLevelItem(i));
            return true;
        }
    return false;
}

// The position of the current row is the index into FCleny, so the tree must not be sorted on its
// own. With no current row the index is -1 and the result is null. The pointer is valid until the
// next NactiCleny.
const TClen* TFmManyViewDListUsers::AktClen() const
{
    const int radek = FListCleny->indexOfTopLevelItem(FListCleny->currentItem());
    return radek >= 0 && radek < static_cast<int>(FCleny.size()) ? &FCleny[radek] : nullptr;
}

void TFmManyViewDListUsers::NastavChecky()
{
    if (FNacita)
        return;
    const TClen* clen = AktClen();
    const QSignalBlocker b1(FChBSmiOdesilat), b2(FChBTrvalyDelegat), b3(FLoCoPravo);
    const bool system = clen && clen->IdUzivatele == QLatin1String(IdUzivateleSystemu);
    FPanelClen->setEnabled(clen != nullptr);
    FChBTrvalyDelegat->setVisible(!FInfo.AvizoVsem);
    // Three conditions and an exception: the right to change membership, the caller's permission
    // to remove, a selected member, and not the system user. ExcludeBtnClick relies on this state
    // and does not repeat the test.
    FBtnVyradit->setEnabled(clen && FSmiZaradit && FSmiOdstranit && !system);
    if (!clen) {
        FChBSmiOdesilat->setChecked(false);
        FChBTrvalyDelegat->setChecked(false);
        for (QLineEdit* edit : {FEdLogin, FEdHeslo, FEdCertifikat})
            edit->clear();
        FEdLogin->setReadOnly(true);
        FEdHeslo->setReadOnly(true);
        FBtnCertifikat->setEnabled(false);
        FRgPrihlaseni->setVisible(false);
        return;
    }
    // The list's rule for everybody leaves nothing to set per member.
    const bool podleClena = FInfo.OdesilatSmi == u'P';
    FChBSmiOdesilat->setChecked(podleClena ? clen->SmiOdesilat : FInfo.OdesilatSmi == u'V');
    FChBSmiOdesilat->setEnabled(podleClena && FSmiMenit);
    FChBTrvalyDelegat->setChecked(clen->Delegat == -1);
    FChBTrvalyDelegat->setEnabled(FSmiMenit);
    // A right missing from the combo gives index -1, which shows the combo empty rather than with
    // a wrong right.
    FLoCoPravo->setCurrentIndex(FLoCoPravo->findData(QString(clen->Pravo)));
    FLoCoPravo->setEnabled(FSmiMenit);
    // The panel may still be hidden from the system member of a data box list. It has to come back
    // here, before the return below, or it would stay hidden after moving to an e-mail list.
    FPanelClen->setVisible(true);
    if (!FDatovaSchranka)
        return;
    // Kept beside the box because UlozPrihlaseni stores login, password and certificate in one
    // call. Changing the login alone thus sends the member's present certificate along.
    FIdentCert = clen->IdentCert;
    FEdLogin->setText(clen->Login);
    FEdHeslo->setText(QString());
    // What was read is no change of the user's.
    FEdLogin->setModified(false);
    FEdHeslo->setModified(false);
    // The stored password is not put into the box; the placeholder just tells that one exists.
    FEdHeslo->setPlaceholderText(clen->MaHeslo ? QStringLiteral("********") : QString());
    FEdCertifikat->setText(NazevCertifikatu(clen->IdentCert));
    FEdLogin->setReadOnly(!FSmiMenit);
    FEdHeslo->setReadOnly(!FSmiMenit);
    FBtnCertifikat->setEnabled(FSmiMenit);
    // Must precede NastavZpusobPrihlaseni, which reads the visibility of this group to decide
    // whether to show every field or those of one login kind.
    FRgPrihlaseni->setVisible(system);
    FPanelClen->setVisible(!system);
    NastavZpusobPrihlaseni(DejZpusobPrihlaseni(clen->Login, clen->IdentCert, clen->MaHeslo));
}

// Shows the fields the login kind needs. For the system member, name and password shows login and
// password, the personal certificate shows all three fields, the system certificate shows the
// certificate alone, and the host certificate shows login and certificate. For other members
// nothing is hidden.
void TFmManyViewDListUsers::NastavZpusobPrihlaseni(TZpusobPrihlaseni zpusob)
{
    FZpusob = zpusob;
    if (QAbstractButton* volba = FSkupinaPrihlaseni->button(zpusob))
        volba->setChecked(true);
    // Without the choice shown (another member than the system) every field is there.
    const bool vse = FRgPrihlaseni->isHidden();
    const bool login = vse || zpusob != zpSystemovyCertifikat;
    const bool heslo = vse || zpusob == zpJmenoHeslo || zpusob == zpOsobniCertifikat;
    const bool certifikat = vse || zpusob != zpJmenoHeslo;
    FEdLogin->setVisible(login);
    FEdHeslo->setVisible(heslo);
    FEdCertifikat->setVisible(certifikat);
    FBtnCertifikat->setVisible(certifikat);
    // The form layout is taken as item 1 of the panel, after the group of login kinds added first
    // in PostavPanelDS. If that order changes, the cast gives null and the labels are left as they
    // are.
    for (QWidget* pole : {static_cast<QWidget*>(FEdLogin), static_cast<QWidget*>(FEdHeslo),
                          static_cast<QWidget*>(FEdCertifikat)})
        if (auto* formular = qobject_cast<QFormLayout*>(FPanelDS->layout()->itemAt(1)->layout()))
            if (QWidget* popisek = formular->labelForField(pole))
                popisek->setVisible(pole->isVisibleTo(FPanelDS));
    if (zpusob != zpCertifikatHostitele) {
        FEdLogin->setReadOnly(!FSmiMenit);
        return;
    }
    // With the host certificate the login is not the user's to type: it is the list's own address,
    // read from the database. It is written when it differs from the member's stored login and the
    // user may change the list.
    FEdLogin->setReadOnly(true);
    try {
        const QString schranka = NactiAdresu(FSession, FIdSeznamu, u'D', 1).Text;
        if (const TClen* clen = AktClen(); clen && FSmiMenit && clen->Login != schranka) {
            FEdLogin->setText(schranka);
            UlozPrihlaseni();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NastavZpusobPrihlaseni"));
    }
}

// Switching the kind discards the stored credentials, since those of one kind mean nothing for
// another. Clicking the kind already set does nothing, so it does not wipe them.
void TFmManyViewDListUsers::ZmenZpusobPrihlaseni(TZpusobPrihlaseni zpusob)
{
    if (zpusob == FZpusob || !AktClen())
        return;
    for (QLineEdit* edit : {FEdLogin, FEdHeslo, FEdCertifikat}) {
        edit->setText(QString());
        edit->setModified(false);
    }
    FIdentCert.clear();
    Zapis("KEdtISDSChangeOnExit", [&] { KClenoveDL::UlozPrihlaseni(FSession, AktClen()->IdVazby, QString(), QString(), QString()); });
    FZpusob = zpusob;
    // The reload inside Zapis has just derived a kind from the emptied credentials and set the
    // buttons by it. The chosen kind is put back so that its fields are there to fill in.
    NastavZpusobPrihlaseni(zpusob);
}

void TFmManyViewDListUsers::UlozPrihlaseni()
{
    // An untouched box passes no value at all, because its empty text would look the same as a
    // password the user has deleted. The modified flag tells the two apart.
    const std::optional<QString> heslo =
        FEdHeslo->isModified() ? std::optional<QString>(FEdHeslo->text()) : std::nullopt;
    // The kind the user chose stays while he fills it in.
    const TZpusobPrihlaseni zpusob = FZpusob;
    // The lambda reads the boxes before Zapis reloads the members, which overwrites them. The
    // reload also sets FZpusob anew, hence the copy above and the call at the end.
    Zapis("KEdtISDSChangeOnExit",
          [&] { KClenoveDL::UlozPrihlaseni(FSession, AktClen()->IdVazby, FEdLogin->text().trimmed(), heslo, FIdentCert); });
    FEdLogin->setModified(false);
    FEdHeslo->setModified(false);
    if (FRgPrihlaseni->isVisibleTo(FPanelDS))
        NastavZpusobPrihlaseni(zpusob);
}

void TFmManyViewDListUsers::VyberCertifikat()
{
    if (!AktClen() || !FSmiMenit)
        return;
    try {
        const TKUlozisteCertifikatu uloziste(TKUlozisteCertifikatu::DejSlozku(FSession));
        const std::vector<TKCertifikat> certifikaty = uloziste.OsobniCertifikaty();
        if (certifikaty.empty()) {
            TDbZakl::Current().ZpravaInfo(QStringLiteral("Ve vašem systému nejsou nainstalovány žádné certifikáty.\r\n"
                                                         "Nainstalujte potřebné certifikáty do osobního úložiště."));
            return;
        }
        // A single certificate is taken without asking.
        std::size_t vybrany = 0;
        if (certifikaty.size() > 1) {
            // Two certificates may share a name: the choice goes by position.
            TKRadioButtonDialog volba;
            volba.SetTitle(QStringLiteral("Seznam osobních certifikátů"));
            volba.SetInfoText(QStringLiteral("Vyberte certifikát pro vybraný\r\nzpůsob přihlášení:"));
            // The position follows the bar: two certificates named "A" become "A|0" and "A|1", and
            // choosing the second gives index 1. The index is checked against the count before
            // use.
            QStringList polozky;
            for (std::size_t i = 0; i < certifikaty.size(); ++i)
                polozky << certifikaty[i].Nazev + u'|' + QString::number(i);
            volba.SetItems(polozky);
            volba.SetSelectedItem(QStringLiteral("0"));
            volba.SetPovinnyVyber(true);
            if (!volba.Execute())
                return;
            vybrany = volba.SelectedItem().toULongLong();
            if (vybrany >= certifikaty.size())
                return;
        }
        // FIdentCert has to be set before UlozPrihlaseni, which stores it. An error above returns
        // without storing, so the member's certificate stays.
        FIdentCert = TKUlozisteCertifikatu::Identifikace(certifikaty[vybrany]);
        FEdCertifikat->setText(certifikaty[vybrany].Nazev);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KBBtnPrihlDSCertSelectClick"));
        return;
    }
    UlozPrihlaseni();
}

void TFmManyViewDListUsers::IncludeBtnClick(const QString& idUzivatele)
{
    if (!FSmiZaradit || idUzivatele.isEmpty())
        return;
    try {
        PridejClena(FSession, FIdSeznamu, idUzivatele);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("IncludeBtnClick"));
    }
    // Both views are read again even after a failure, so they show what is really stored. A user
    // who was added becomes the current member.
    NactiCleny(idUzivatele);
    NactiNecleny();
}

void TFmManyViewDListUsers::ExcludeBtnClick()
{
    // The pointer leads into FCleny and is not used after NactiCleny below.
    const TClen* clen = AktClen();
    if (!clen || !FBtnVyradit->isEnabled())
        return;
    try {
        OdeberClena(FSession, clen->IdVazby);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ExcludeBtnClick"));
    }
    NactiCleny(QString());
    NactiNecleny();
}

// The common frame of the edits: write, report an error under the routine's name, then reload. The
// reload runs after a failed write too and so returns the controls to the stored values. Without a
// current member nothing happens.
void TFmManyViewDListUsers::Zapis(const char* rutina, const std::function<void()>& zapis)
{
    if (!AktClen())
        return;
    try {
        zapis();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    // A copy, because the reload clears FCleny, which holds the original, before it looks for the
    // member to select.
    const QString clen = AktClen()->IdUzivatele;
    NactiCleny(clen);
}

void TFmManyViewDListUsers::NactiIni(TKIniFile* ini)
{
    // The pointer is kept and used again whenever the user moves the splitter, so the ini must
    // outlive that use.
    FIni = ini;
    FVyskaSeznamu = ini ? ini->ReadInteger(objectName(), KlicVyskySeznamu, VyskaSeznamu) : VyskaSeznamu;
    // The height is just remembered here. It is applied once the splitter exists and is tall
    // enough, perhaps in a later resize.
    FVyskaCeka = true;
    NastavVyskuSeznamu();
}

void TFmManyViewDListUsers::UlozIni(TKIniFile* ini) const
{
    if (FSplitterSeznam && ini)
        ini->WriteInteger(objectName(), KlicVyskySeznamu, FSplitterSeznam->sizes().value(0, VyskaSeznamu));
}

// Before the frame is laid out the splitter would only keep the ratio.
void TFmManyViewDListUsers::NastavVyskuSeznamu()
{
    if (!FSplitterSeznam || !FVyskaCeka)
        return;
    // With a saved height of 157, a splitter 600 high and a handle of 5, the parts get 157 and
    // 438. At a height of 100 there are 95 to divide, too few, so the request stays pending for
    // the next resize.
    const int vyska = std::max(FVyskaSeznamu, FPanelSeznam->minimumHeight());
    const int celkem = FSplitterSeznam->height() - FSplitterSeznam->handleWidth();
    if (celkem <= vyska)
        return;
    // Cleared before setting the sizes: the saved height is applied once, and later resizes leave
    // alone what the user has dragged.
    FVyskaCeka = false;
    FSplitterSeznam->setSizes({vyska, celkem - vyska});
}

bool TFmManyViewDListUsers::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FSplitterSeznam && event->type() == QEvent::Resize)
        NastavVyskuSeznamu();
    return QFrame::eventFilter(watched, event);
}

// The panel is built on the first request, so a frame that never shows it has no splitter and
// saves no height. Hiding before that does nothing.
void TFmManyViewDListUsers::ZobrazSeznamDL(bool zobrazit)
{
    if (zobrazit && !FPanelSeznam)
        PostavSeznamy();
    if (!FPanelSeznam)
        return;
    FPanelSeznam->setVisible(zobrazit);
    if (zobrazit)
        NactiSeznamyDL(FIdSeznamu);
    else
        FGridSeznamy->clear();
}

// Above the members: the lists with their commands and the current list's
// name, divided from the members by a splitter.
void TFmManyViewDListUsers::PostavSeznamy()
{
    auto* rozdel = new QSplitter(Qt::Vertical, this);
    FSplitterSeznam = rozdel;
    rozdel->setObjectName(QStringLiteral("SplitterSeznam"));
    rozdel->setHandleWidth(5);
    rozdel->setChildrenCollapsible(false);
    // replaceWidget returns the layout item of the replaced widget, which the caller must delete.
    // The tabs themselves survive and move into the splitter below.
    delete layout()->replaceWidget(FZalozky, rozdel);
    FPanelSeznam = new QWidget(rozdel);
    FPanelSeznam->setObjectName(QStringLiteral("PanelSeznam"));
    FPanelSeznam->setMinimumHeight(80);
    auto* sloupec = new QVBoxLayout(FPanelSeznam);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    const auto akce = [this](const char* jmeno, const QString& text, const QString& napoveda, auto provedeni) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(jmeno));
        a->setToolTip(napoveda);
        a->setStatusTip(napoveda);
        connect(a, &QAction::triggered, this, provedeni);
        return a;
    };
    FActNovySeznam = akce("ActNovySeznam", QStringLiteral("Nový distribuční seznam"),
                          QStringLiteral("Založit nový distribuční seznam"), [this] { NovySeznamDL(); });
    FActProhlizecSeznamu = akce("ActProhlizecSeznamu", QStringLiteral("Prohlížeč distribučního seznamu"),
                                QStringLiteral("Zobrazit prohlížeč distribučního seznamu"),
                                [this] { ProhlizecSeznamuDL(); });
    FActOdstranSeznam = akce("ActOdstranSeznam", QStringLiteral("Odstranit distribuční seznam"),
                             QStringLiteral("Odstranit distribuční seznam"), [this] { OdstranSeznamDL(); });
    auto* lista = new QToolBar(FPanelSeznam);
    lista->setObjectName(QStringLiteral("ToolBarSeznam"));
    lista->setToolButtonStyle(Qt::ToolButtonTextOnly);
    lista->addActions({FActNovySeznam, FActProhlizecSeznamu, FActOdstranSeznam});
    sloupec->addWidget(lista);
    FGridSeznamy = new QTreeWidget(FPanelSeznam);
    FGridSeznamy->setObjectName(QStringLiteral("GridSeznamy"));
    FGridSeznamy->setHeaderLabels({QStringLiteral("Distribuční seznam"), QStringLiteral("Druh")});
    FGridSeznamy->setRootIsDecorated(false);
    // With this policy the grid's own actions form its context menu, so the same three commands
    // serve toolbar and menu.
    FGridSeznamy->setContextMenuPolicy(Qt::ActionsContextMenu);
    FGridSeznamy->addActions({FActNovySeznam, FActProhlizecSeznamu, FActOdstranSeznam});
    sloupec->addWidget(FGridSeznamy, 1);
    FLblSeznam = new QLabel(FPanelSeznam);
    FLblSeznam->setObjectName(QStringLiteral("LblSeznam"));
    FLblSeznam->setFixedHeight(20);
    QFont tucne = FLblSeznam->font();
    tucne.setBold(true);
    FLblSeznam->setFont(tucne);
    FLblSeznam->setAutoFillBackground(true);
    FLblSeznam->setBackgroundRole(QPalette::Highlight);
    FLblSeznam->setForegroundRole(QPalette::HighlightedText);
    sloupec->addWidget(FLblSeznam);
    // The lists go first and the members second. The stretch factors, NastavVyskuSeznamu and
    // UlozIni all count on index 0 being the lists.
    rozdel->addWidget(FPanelSeznam);
    rozdel->addWidget(FZalozky);
    // A resized frame gives or takes the space of the members, not the lists.
    rozdel->setStretchFactor(0, 0);
    rozdel->setStretchFactor(1, 1);
    rozdel->installEventFilter(this);
    // A height read earlier still waits for the splitter; otherwise it is read now, which also
    // marks it as pending. If there is no room yet, the event filter tries again on resize.
    if (FVyskaCeka)
        NastavVyskuSeznamu();
    else
        NactiIni(FIni);
    connect(rozdel, &QSplitter::splitterMoved, this, [this] { UlozIni(FIni); });
    connect(FGridSeznamy, &QTreeWidget::currentItemChanged, this, [this] { ZmenaSeznamuDL(); });
    connect(FGridSeznamy, &QTreeWidget::itemDoubleClicked, this, [this] { ProhlizecSeznamuDL(); });
}

QString TFmManyViewDListUsers::IdAktSeznamuDL() const
{
    const QTreeWidgetItem* radek = FGridSeznamy ? FGridSeznamy->currentItem() : nullptr;
    return radek ? radek->data(0, Qt::UserRole).toString() : QString();
}

void TFmManyViewDListUsers::NactiSeznamyDL(const QString& vybrat)
{
    QTreeWidgetItem* vybrany = nullptr;
    {
        // Clearing and filling would otherwise call ZmenaSeznamuDL on the way and load the members
        // of passing rows. One call after the block does it once.
        const QSignalBlocker ticho(FGridSeznamy);
        FGridSeznamy->clear();
        try {
            for (const TSeznam& s : NactiSeznamy(FSession)) {
                auto* radek = new QTreeWidgetItem(FGridSeznamy);
                radek->setText(0, s.Nazev);
                radek->setText(1, s.DatovaSchranka ? QStringLiteral("Datová schránka") : QStringLiteral("E-mail"));
                radek->setData(0, Qt::UserRole, s.Id);
                radek->setData(1, Qt::UserRole, s.DatovaSchranka);
                // The first list is the fallback and gives way to the wanted one when it comes, so
                // an empty or vanished id selects the first row.
                if (!vybrany || s.Id == vybrat)
                    vybrany = radek;
            }
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazSeznamDL"));
        }
        FGridSeznamy->setCurrentItem(vybrany);
    }
    ZmenaSeznamuDL();
}

// The current list becomes the members' master.
void TFmManyViewDListUsers::ZmenaSeznamuDL()
{
    const QTreeWidgetItem* radek = FGridSeznamy->currentItem();
    const QString id = IdAktSeznamuDL();
    FLblSeznam->setText(QStringLiteral("Uživatelé v seznamu \"%1\"").arg(radek ? radek->text(0) : QString()));
    FActProhlizecSeznamu->setEnabled(!id.isEmpty());
    FActOdstranSeznam->setEnabled(!id.isEmpty());
    bool smiOdstranit = false;
    try {
        smiOdstranit = !id.isEmpty() && FSession.PravoObjctUziv(id, TKSQLConnection::PristupZapis, QString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazSeznamDL"));
    }
    // Set before the call below, which can raise the flag but not lower it. This is what hides the
    // data box panel when an e-mail list follows a data box.
    SetDatovaSchranka(radek && radek->data(1, Qt::UserRole).toBool());
    NactiDistrListInfo(id, smiOdstranit);
}

void TFmManyViewDListUsers::NovySeznamDL()
{
    try {
        // The refusal is thrown so that it reaches the user the same way as other errors, through
        // the handler below.
        if (!FSession.PravoUzivCinnGlob(QStringLiteral("CFG_GRPUSR"), QString()))
            throw ExceptLumravia(QStringLiteral("Nemáte právo zakládat distribuční seznamy."));
        TKZadostOprohlizec zadost;
        TKDatObjekt objekt;
        objekt.SetKodTridy(QStringLiteral("OBSUDL"));
        zadost.SetObjekt(&objekt);
        zadost.SetRezim(kzp_Novy);
        // Handed over, so that the viewer writes the saved list back here.
        zadost.SetPredatZadost(1);
        const QString id = ZobrazProhlizecModalne(window(), zadost);
        // An empty id means there is no new list to select, so the current one stays selected.
        NactiSeznamyDL(id.isEmpty() ? IdAktSeznamuDL() : id);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActNovySeznamExecute"));
    }
}

void TFmManyViewDListUsers::ProhlizecSeznamuDL()
{
    const QString id = IdAktSeznamuDL();
    if (id.isEmpty())
        return;
    TGlobAkce::Current().OtevriProhlizecId(id, window(), true);
    NactiSeznamyDL(id);
}

void TFmManyViewDListUsers::OdstranSeznamDL()
{
    const QString id = IdAktSeznamuDL();
    if (id.isEmpty())
        return;
    try {
        if (!FSession.PravoUzivCinnGlob(QStringLiteral("CFG_GRPUSR"), QString()))
            throw ExceptLumravia(QStringLiteral("Nemáte právo odstraňovat distribuční seznamy."));
        TKDatObjekt seznam;
        if (!seznam.Stabilizuj(id, QString(), false))
            return;
        TDeleteDialog dialog;
        dialog.SetUserLumra(&TDbZakl::Current().UserLumra());
        dialog.SetOptions(TDeleteOptions(dePovolDelObjekt) | deVzdyDotaz);
        dialog.SetObjekt(&seznam);
        dialog.Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActOdstranSeznamExecute"));
    }
    // The dialog's result is not examined: reading the lists again shows whether the list is gone.
    // The empty id moves the selection to the first list.
    NactiSeznamyDL(QString());
}

/*
 * Decides whether a dropped object is copied, linked to the target or moved there, asks the user
 * when the answer is open, and passes the link or move on to the server calls. Execute narrows the
 * caller's options through ZjistiTypy and OverVazbu, then either takes the single action left or
 * lets Zeptej show the form, and ends in Proved unless only the question was wanted. The form
 * works on its own copies of the objects, which Zeptej must set in a fixed order before showing
 * it. The last confirmed pair of classes and its type are shared by all dialogs in the process and
 * preselect the type next time.
 */
#include "visual/dialogs/TCopyMoveDialog.h"

#include "visual/controls/KHlaseni.h"
#include "visual/dialogs/KObjektoveDialogy.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektoveOperace.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KPanely.h"
#include "visual/dialogs/TFormSearchStranaVazby.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Item 0 of the type combo, so a current index above 0 means a real type.
const QString NeniZvoleno = QStringLiteral("<Není zvoleno>");

// The last pair of classes the form linked and the type chosen for it,
// for the whole run of the program.
struct TPosledniVolba {
    // Class codes are kept in the order source, target; the same two classes dragged the other way
    // do not match.
    QString KodObjektu;
    QString KodCile;
    int IdTypu = 0;
};

TPosledniVolba& PosledniVolba()
{
    // Built on the first call and returned by reference, so Zeptej both reads and overwrites the
    // one shared record.
    static TPosledniVolba volba;
    return volba;
}

// The type's classes are matched as prefixes: a TridaA of "OB" would fit the class "OBDM", and an
// empty side fits every class. The order of the codes matters, so a caller that accepts either
// direction has to test twice.
bool PasujeNaStrany(const TKTypVazby& typ, const QString& kodA, const QString& kodB)
{
    return kodA.startsWith(typ.TridaA) && kodB.startsWith(typ.TridaB);
}

} // namespace

// ---- the form

TFormCopyMoveDialog::TFormCopyMoveDialog(QWidget* owner)
    : TKForm(owner), FObjekt(std::make_unique<TKBaseDatObjekt>()),
      FProtiObjekt(std::make_unique<TKBaseDatObjekt>()), FPuvodni(std::make_unique<TKBaseDatObjekt>()),
      FMain(new QGroupBox(this)), FKopie(new QRadioButton(FMain)), FPresunout(new QRadioButton(FMain)),
      FPropojit(new QRadioButton(FMain)), FLbTypVazby(new QLabel(QStringLiteral("Typ propojení"), FMain)),
      FCombo(new QComboBox(FMain)), FLblDocName(new QLabel(QStringLiteral("Název"), this)),
      FDocName(new TKEdit(this)), FOk(new TKBitBtn(QStringLiteral("OK"), this)),
      FStorno(new TKBitBtn(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("FormCopyMoveDialog"));
    setWindowTitle(QStringLiteral("Kopírování / přesun objektu"));
    SetHelpKeyword(QStringLiteral("FormCopyMoveDialog_H"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    auto* sloupec = new QVBoxLayout(this);
    // Parts shown and hidden while the form is open leave its size to the form.
    sloupec->setSizeConstraint(QLayout::SetNoConstraint);
    FMain->setObjectName(QStringLiteral("GrBoxMain"));
    FKopie->setObjectName(QStringLiteral("RBtnKopie"));
    FPresunout->setObjectName(QStringLiteral("RBtnPresunout"));
    FPropojit->setObjectName(QStringLiteral("RBtnPropojit"));
    FLbTypVazby->setObjectName(QStringLiteral("LbTypVazby"));
    FCombo->setObjectName(QStringLiteral("ComboTypyVazeb"));
    // The radio buttons share one parent and exclude each other, so with one checked from the
    // start exactly one stays checked.
    FKopie->setChecked(true);
    auto* mrizka = new QGridLayout(FMain);
    mrizka->addWidget(FKopie, 0, 0, 1, 2);
    mrizka->addWidget(FPresunout, 1, 0, 1, 2);
    mrizka->addWidget(FPropojit, 2, 0, 1, 2);
    mrizka->addWidget(FLbTypVazby, 3, 0);
    mrizka->addWidget(FCombo, 3, 1);
    mrizka->setColumnStretch(1, 1);
    sloupec->addWidget(FMain, 1);

    auto* radek = new QHBoxLayout;
    FLblDocName->setObjectName(QStringLiteral("LblDocName"));
    FDocName->setObjectName(QStringLiteral("KEditDocName"));
    FOk->setObjectName(QStringLiteral("BtnOK"));
    FStorno->setObjectName(QStringLiteral("BtnStorno"));
    FOk->SetHint(QStringLiteral("Provést Kopírování / přesun / propojení"));
    radek->addWidget(FLblDocName);
    radek->addWidget(FDocName, 1);
    PridejOkZrusit(*this, *radek, FOk, FStorno);
    sloupec->addLayout(radek);
    // The signal also comes from changes made by code, not just by the user; NaplnTypy blocks it
    // for that reason.
    connect(FCombo, &QComboBox::currentIndexChanged, this, [this] { ComboTypyVazebChange(); });
    resize(492 + 20, 165 + 20);
}

// Defined here because the header only forward-declares TKBaseDatObjekt, and unique_ptr needs the
// complete type to delete it.
TFormCopyMoveDialog::~TFormCopyMoveDialog() = default;

void TFormCopyMoveDialog::SetObjekt(const TKBaseDatObjekt* objekt)
{
    KopirujObjekt(*FObjekt, objekt);
    const QString nazev = VUvozovkach(FObjekt->Nazev());
    FMain->setTitle(QStringLiteral("Volba činnosti pro ") + nazev);
    FKopie->setText(QStringLiteral("Nový objekt kopií ") + nazev);
}

void TFormCopyMoveDialog::SetProtiObjekt(const TKBaseDatObjekt* objekt)
{
    KopirujObjekt(*FProtiObjekt, objekt);
    FPropojit->setText(QStringLiteral("Propojit s ") + VUvozovkach(FProtiObjekt->Nazev()));
}

// Reads FUser and the target's name, so SetUserLumra and SetProtiObjekt have to run first;
// otherwise the caption shows the previous target.
void TFormCopyMoveDialog::SetPuvodniProtiObjekt(const TKBaseDatObjekt* objekt)
{
    KopirujObjekt(*FPuvodni, objekt);
    const QString cil = VUvozovkach(FProtiObjekt->Nazev());
    // A relation from the user's own InBox-like place names only the target.
    if (FUser && !FPuvodni->Id().isEmpty() && FPuvodni->Id() == FUser->IdUzivatele())
        FPresunout->setText(QStringLiteral("Přesunout k/do ") + cil);
    else
        FPresunout->setText(QStringLiteral("Přesunout z/od ") + VUvozovkach(FPuvodni->Nazev()) +
                            QStringLiteral(" k/do ") + cil);
}

int TFormCopyMoveDialog::IdTypuVazbyCombo() const
{
    // Index 0 is the placeholder and -1 an empty combo; both give 0.
    return FCombo->currentIndex() > 0 ? FCombo->currentData().toInt() : 0;
}

// Types allowed for the pair in either order, the kept one too even when
// users are not offered it (a caller's preset system type).
void TFormCopyMoveDialog::NaplnTypy()
{
    // Clearing and adding the first item change the current index. Unblocked, ComboTypyVazebChange
    // would write "0" into FIdTypVazby before the held type is read below.
    const QSignalBlocker blokace(FCombo);
    FCombo->clear();
    FCombo->addItem(NeniZvoleno, 0);
    // Without both objects there is no pair to match, and the combo offers just the placeholder.
    if (!FObjekt->Nacten() || !FProtiObjekt->Nacten())
        return;
    TKTypyVazeb* typy = DejTypyVazeb(FUser ? FUser->Connection() : DejKSQLConnection());
    if (!typy)
        return;
    const QString a = FObjekt->KodTridy();
    const QString b = FProtiObjekt->KodTridy();
    // Empty or non-numeric text gives 0, which stands for no held type.
    const int drzeny = FIdTypVazby.toInt();
    for (int i = 0; i < typy->PocetTypu(); ++i) {
        const TKTypVazby& typ = *typy->DejTypIndex(i);
        const bool pasuje = PasujeNaStrany(typ, a, b) || PasujeNaStrany(typ, b, a);
        if ((pasuje && typ.JeViditelna()) || typ.IdRoles == drzeny)
            FCombo->addItem(typ.Nazev, typ.IdRoles);
    }
}

void TFormCopyMoveDialog::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    const QString drzeny = FIdTypVazby;
    // Refilled on every showing, because the form is reused and the pair of classes may have
    // changed.
    NaplnTypy();
    FOk->setEnabled(true);
    if (!drzeny.isEmpty() && drzeny != QLatin1String("0")) {
        // findData gives -1 for a type that is not in the list; the combo then stays on the
        // placeholder, and done refuses a link until the user picks a type.
        const int index = FCombo->findData(drzeny.toInt());
        if (index > 0)
            FCombo->setCurrentIndex(index);
    }
}

void TFormCopyMoveDialog::ComboTypyVazebChange()
{
    // Keeps the text id in step with the combo, also when showEvent preselects the item; going
    // back to the placeholder stores "0".
    FIdTypVazby = QString::number(IdTypuVazbyCombo());
    FOk->setEnabled(true);
}

void TFormCopyMoveDialog::done(int result)
{
    // Only a confirmed link needs a type; copy, move and cancel pass through. Returning without
    // the base call keeps the form open.
    if (result == mrOk && FPropojit->isChecked() && FCombo->currentIndex() <= 0) {
        if (FUser)
            FUser->MsgError(QStringLiteral("Není určen typ propojení - nelze pokračovat.\r\nVyberte nejprve typ "
                                           "propojení a potom pokračujte."),
                            FObjekt->Id(), 0, kve_0, FObjekt->Nazev());
        return;
    }
    TKForm::done(result);
}

// ---- the component

TCopyMoveDialog::TCopyMoveDialog(TComponent* owner)
    : TComponent(owner), FObjekt(std::make_unique<TKBaseDatObjekt>()),
      FPuvodni(std::make_unique<TKBaseDatObjekt>()), FProtiObjekt(std::make_unique<TKBaseDatObjekt>())
{
}

TCopyMoveDialog::~TCopyMoveDialog() = default;

QString TCopyMoveDialog::IdTypVazby() const
{
    return FIdTypVazby.isEmpty() ? QStringLiteral("0") : FIdTypVazby;
}

void TCopyMoveDialog::SetObjekt(const TKBaseDatObjekt* objekt)
{
    KopirujObjekt(*FObjekt, objekt);
}

void TCopyMoveDialog::SetPuvodniProtiObjekt(const TKBaseDatObjekt* objekt)
{
    KopirujObjekt(*FPuvodni, objekt);
}

void TCopyMoveDialog::SetProtiObjekt(const TKBaseDatObjekt* objekt)
{
    KopirujObjekt(*FProtiObjekt, objekt);
}

QString TCopyMoveDialog::DejNazevDokumentu() const
{
    // The form outlives its closing, so the typed name can still be read after Execute.
    return FForm ? FForm->KEditDocName()->text() : QString();
}

bool TCopyMoveDialog::Execute()
{
    // Cleared first so that an early return does not leave the previous run's choice in Volba.
    FVolba = 0;
    FPocetTypu = 0;
    if (!FObjekt->Nacten()) {
        Zprava(QStringLiteral("TCopyMoveDialog.Execute - Není ZDROJ!!"));
        return false;
    }
    // Thrown outside the try block, so a missing user reaches the caller, while exceptions from
    // the steps below are reported and turned into false.
    if (!FUser)
        throw ExceptLumravia(QStringLiteral("Není nastavena property UserLumra"), {}, kve_Stredni, this,
                             QStringLiteral("Execute"), QStringLiteral("12"));
    try {
        // ZjistiTypy runs first, as the argument. From here on flags are only removed, so an
        // action the caller did not allow can never appear.
        TCopyMoveOptions volby = OverVazbu(ZjistiTypy(FOptions));
        if (!FProtiObjekt->Nacten())
            volby &= ~TCopyMoveOptions(cmPovolPropojit | cmPovolPresunout);
        // A move needs the old other side as well as the target.
        if (!FPuvodni->Nacten())
            volby &= ~TCopyMoveOptions(cmPovolPresunout);
        int pocet = 0;
        quint8 jedina = 0;
        // Pairs each flag with its Volba number, which differs from the flag order. With only
        // cmPovolPropojit left, pocet is 1 and jedina 2; with copy and move left, pocet is 2 and
        // jedina is not used.
        for (const auto& [volba, cislo] : {std::pair{cmPovolKopii, 1}, {cmPovolPresunout, 3}, {cmPovolPropojit, 2}})
            if (volby.testFlag(volba)) {
                ++pocet;
                jedina = static_cast<quint8>(cislo);
            }
        if (pocet == 0) {
            // The flag silences the message only; the result is false either way.
            if (!volby.testFlag(cmPovolZadnouVolbu))
                Zprava(QStringLiteral("TCopyMoveDialog.Execute - Není žádná možná volba"));
            return false;
        }
        // Several types force the question even for a single action: link alone with three types
        // gives pocet 1, but FVybratTyp is true and the form opens.
        if (pocet > 1 || FVybratTyp || volby.testFlag(cmVzdyDotaz))
            Zeptej(volby);
        else
            FVolba = jedina;
        // A cancelled form has left FVolba at 0, so this reports false.
        if (FOnlyDialog)
            return FVolba != 0;
        return Proved();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("Execute"));
        return false;
    }
}

TCopyMoveOptions TCopyMoveDialog::ZjistiTypy(TCopyMoveOptions volby)
{
    // A preset type counts as exactly one, so the allowed types are not looked up and the type
    // alone gives no reason to ask.
    if (IdTypVazby() != QLatin1String("0")) {
        FPocetTypu = 1;
        FVybratTyp = false;
        return volby;
    }
    TKSQLConnection& spojeni = *FUser->Connection();
    const bool vcetneSys = volby.testFlag(cmVcetneSysVazby);
    const TTypyVazebTrid typy = TypyVazebTrid(spojeni, FObjekt->KodTridy(), FProtiObjekt->KodTridy(), vcetneSys);
    FPocetTypu = typy.Pocet;
    FVybratTyp = FPocetTypu > 1;
    // With no type for the pair the link is dropped while a move stays possible; a single type is
    // taken without asking.
    if (FPocetTypu == 0)
        volby &= ~TCopyMoveOptions(cmPovolPropojit);
    else if (FPocetTypu == 1)
        FIdTypVazby = typy.Jediny;
    return volby;
}

// A relation of a system type moves only with the system types allowed,
// except a notice.
TCopyMoveOptions TCopyMoveDialog::OverVazbu(TCopyMoveOptions volby)
{
    if (FIdVazby.isEmpty())
        return volby;
    TKSQLConnection& spojeni = *FUser->Connection();
    // The flag is tested first, so with system types allowed neither lookup is made.
    if (!volby.testFlag(cmVcetneSysVazby) && TypVazby(spojeni, FIdVazby) != 171
        && JeVazbaSystemova(spojeni, FIdVazby))
        volby &= ~TCopyMoveOptions(cmPovolPresunout);
    return volby;
}

void TCopyMoveDialog::Zeptej(TCopyMoveOptions volby)
{
    // Created at the first question and reused, so everything that depends on the options or
    // objects must be set again below.
    if (!FForm) {
        FForm = std::make_unique<TFormCopyMoveDialog>();
        FForm->Loaded();
    }
    TFormCopyMoveDialog& form = *FForm;
    form.SetUserLumra(FUser);
    // A name can be entered only when copying is allowed and the OBDM object has no id yet.
    const bool nazev = volby.testFlag(cmPovolKopii) && FObjekt->KodTridy() == QLatin1String("OBDM") &&
                       FObjekt->Id().isEmpty();
    form.KEditDocName()->setVisible(nazev);
    form.KEditDocName()->setText(nazev ? FObjekt->Nazev() : QString());
    form.LblDocName()->setVisible(nazev);
    form.RBtnKopie()->setEnabled(volby.testFlag(cmPovolKopii));
    form.RBtnPropojit()->setEnabled(volby.testFlag(cmPovolPropojit));
    form.ComboTypyVazeb()->setEnabled(volby.testFlag(cmPovolPropojit));
    form.RBtnPresunout()->setEnabled(volby.testFlag(cmPovolPresunout));
    // Preselects link, then move, then copy, taking the first one allowed so that the checked
    // button is an enabled one.
    QRadioButton* vychozi = volby.testFlag(cmPovolPropojit)    ? form.RBtnPropojit()
                            : volby.testFlag(cmPovolPresunout) ? form.RBtnPresunout()
                                                               : form.RBtnKopie();
    vychozi->setChecked(true);
    form.SetObjekt(FObjekt.get());
    form.SetProtiObjekt(FProtiObjekt.get());
    form.SetPuvodniProtiObjekt(FPuvodni.get());
    // Overwrites the type left from the previous question, also when there is no preset and the
    // value is "0".
    form.SetIdTypVazby(IdTypVazby());
    const TPosledniVolba& posledni = PosledniVolba();
    // The remembered type is only a suggestion: a preset type wins, and both classes must match in
    // the same order.
    if (IdTypVazby() == QLatin1String("0") && posledni.KodObjektu == FObjekt->KodTridy() &&
        posledni.KodCile == FProtiObjekt->KodTridy())
        form.SetIdTypVazby(QString::number(posledni.IdTypu));
    // Leaves before the remembered choice is written, so a cancelled question does not change it.
    if (ZobrazFormular(&form, true) != mrOk) {
        FVolba = 0;
        return;
    }
    FVolba = form.RBtnKopie()->isChecked() ? 1 : form.RBtnPropojit()->isChecked() ? 2 : 3;
    // With exactly one type FIdTypVazby was settled before the question; otherwise the form
    // supplies it, and done has made sure a link has one.
    if (FVolba == 2 && FPocetTypu != 1)
        FIdTypVazby = form.IdTypVazby();
    PosledniVolba() = {FObjekt->KodTridy(), FProtiObjekt->KodTridy(), form.IdTypuVazbyCombo()};
}

// A type with different sides decides them by the classes (the target on
// side A when it fits there); a type with the same class on both asks.
bool TCopyMoveDialog::Proved()
{
    TKSQLConnection* spojeni = FUser->Connection();
    switch (FVolba) {
    case 1:
        Zprava(QStringLiteral("Výkonná akce cmaKopii"));
        return false;
    case 2: {
        const int idTypu = IdTypVazby().toInt();
        // The target's name goes first, and true puts the target on side B. For a type that is not
        // ambiguous the answer is replaced below, provided the type is found.
        bool cilNaStraneB = UrciStranyVazby(idTypu, FProtiObjekt->Nazev(), FObjekt->Nazev(), nullptr);
        if (!JeNejednoznacnaVazba(idTypu))
            if (TKTypyVazeb* typy = DejTypyVazeb(spojeni))
                if (const TKTypVazby* typ = typy->DejTypVazby(idTypu))
                    cilNaStraneB = !PasujeNaStrany(*typ, FProtiObjekt->KodTridy(), FObjekt->KodTridy());
        const QString& idObjektu = FObjekt->Id();
        const QString& idCile = FProtiObjekt->Id();
        PropojObjekty(*spojeni, cilNaStraneB ? idObjektu : idCile, cilNaStraneB ? idCile : idObjektu, IdTypVazby());
        return true;
    }
    case 3:
        // Changes the existing relation FIdVazby instead of creating one. An exception here skips
        // the return and makes Execute report false.
        PresunVazbu(*spojeni, FIdVazby, FObjekt->Id(), FProtiObjekt->Id());
        return true;
    default:
        // Reached with FVolba 0, as after a cancelled form.
        Zprava(QStringLiteral("Výkonná akce není určena - nic se nezapisuje"));
        return false;
    }
}

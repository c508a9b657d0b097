/*
 * Turns a request to delete an object or end its relation into one permitted operation. Execute
 * checks the copied objects, drops the relation option when OverVazbu refuses it, asks through the
 * form when a choice remains or a question is always wanted, and passes the chosen number to
 * Proved. That number is 1 for the object, 2 for the relation and 3 for several relations, while 0
 * means cancelled. FVolba is set only once an operation has gone through, so it can differ from
 * what the user picked. The form is made once and filled anew for each question, in an order its
 * captions depend on.
 */
#include "visual/dialogs/TDeleteDialog.h"

#include "visual/dialogs/KObjektoveDialogy.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektoveOperace.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KPanely.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Form heights in pixels with and without the box of several relations. SetVicePropojeni switches
// between them.
constexpr int VyskaSVice = 350;
constexpr int VyskaBezVice = 165;

// Relations of these two types are ended through OdeberZeSchranky, which checks the right to the
// mailbox, and not through UkonciVazbu.
bool JeSchrankova(int typ)
{
    return typ == 4 || typ == 5;
}

} // namespace

// ---- the form

TFormDeleteDialog::TFormDeleteDialog(QWidget* owner)
    : TKForm(owner), FMain(new QGroupBox(QStringLiteral("Odstranit"), this)),
      FObjekt(new QRadioButton(QStringLiteral("Objekt :"), FMain)),
      FPropojeni(new QRadioButton(QStringLiteral("Propojení "), FMain)),
      FVicePropojeni(new QRadioButton(QStringLiteral("Více propojení"), FMain)), FViceVyskytu(new QGroupBox(FMain)),
      FErrEnd(new QRadioButton(QStringLiteral("Při chybě neodstranit nic"), FViceVyskytu)),
      FErrContinue(new QRadioButton(QStringLiteral("Při chybě odstranit to, co lze"), FViceVyskytu)),
      FSelectAll(new TKCheckBox(FViceVyskytu)), FList(new QListWidget(FViceVyskytu)),
      FOk(new TKBitBtn(QStringLiteral("OK"), this)), FStorno(new TKBitBtn(QStringLiteral("Storno"), this)),
      FKos(new TKCheckBox(this))
{
    setObjectName(QStringLiteral("FormDeleteDialog"));
    setWindowTitle(QStringLiteral("Odstranění objektu / propojení"));
    SetHelpKeyword(QStringLiteral("FormDeleteDialog_H"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    auto* sloupec = new QVBoxLayout(this);
    // Parts shown and hidden while the form is open leave its size to the form.
    sloupec->setSizeConstraint(QLayout::SetNoConstraint);
    FMain->setObjectName(QStringLiteral("GrBoxMain"));
    FMain->setStyleSheet(QStringLiteral("QGroupBox#GrBoxMain::title { color: red; }"));
    FObjekt->setObjectName(QStringLiteral("RBtnObjekt"));
    FPropojeni->setObjectName(QStringLiteral("RBtnPropojeni"));
    FVicePropojeni->setObjectName(QStringLiteral("RBtnVicePropojeni"));
    FViceVyskytu->setObjectName(QStringLiteral("GrBoxViceVyskytu"));
    FErrEnd->setObjectName(QStringLiteral("RBtnErrEnd"));
    FErrContinue->setObjectName(QStringLiteral("RBtnErrContinue"));
    FSelectAll->setObjectName(QStringLiteral("ChBoxSelectAll"));
    FSelectAll->setText(QStringLiteral("Označit vše"));
    FList->setObjectName(QStringLiteral("ListBox1"));
    // Qt makes radio buttons exclusive among those with the same parent. This pair lives in
    // FViceVyskytu, so checking one of them leaves the three main choices in FMain alone.
    FErrEnd->setChecked(true);
    auto* hlavni = new QVBoxLayout(FMain);
    hlavni->addWidget(FObjekt);
    hlavni->addWidget(FPropojeni);
    hlavni->addWidget(FVicePropojeni);
    auto* vice = new QVBoxLayout(FViceVyskytu);
    vice->addWidget(FErrEnd);
    vice->addWidget(FErrContinue);
    vice->addWidget(FSelectAll);
    vice->addWidget(FList, 1);
    hlavni->addWidget(FViceVyskytu, 1);
    sloupec->addWidget(FMain, 1);

    auto* radek = new QHBoxLayout;
    FKos->setObjectName(QStringLiteral("KChBoxKos"));
    FKos->setText(QStringLiteral("Pouze přesunout do koše"));
    FOk->setObjectName(QStringLiteral("BtnOK"));
    FStorno->setObjectName(QStringLiteral("BtnStorno"));
    radek->addWidget(FKos);
    PridejOkZrusit(*this, *radek, FOk, FStorno);
    // Enter alone does not delete.
    FOk->setDefault(false);
    FStorno->setDefault(true);
    sloupec->addLayout(radek);
    // A change of choice emits toggled twice, once for the button going off and once for the one
    // going on. NastavVolbu works from the current state of the buttons, so the repeated call does
    // no harm.
    for (QRadioButton* volba : {FObjekt, FPropojeni, FVicePropojeni})
        connect(volba, &QRadioButton::toggled, this, [this] { NastavVolbu(); });
    // Gives 512 by 343. SetVicePropojeni later replaces the height with 165 or 350 and keeps the
    // width, so 512 is the part that lasts.
    resize(492 + 20, 323 + 20);
}

TFormDeleteDialog::~TFormDeleteDialog() = default;

void TFormDeleteDialog::SetVicePropojeni(bool value)
{
    FViceVyskytu->setVisible(value);
    resize(width(), value ? VyskaSVice : VyskaBezVice);
}

// Runs on each change of the main choice and brings the box and the recycle bin into line with it.
void TFormDeleteDialog::NastavVolbu()
{
    SetVicePropojeni(FVicePropojeni->isChecked());
    FKos->setEnabled(FObjekt->isChecked());
    // Zeptej reads this tick back whatever was chosen, so it must not survive a move away from the
    // object. Going from the object to the relation and back leaves the check box enabled but
    // empty.
    if (!FObjekt->isChecked())
        FKos->setChecked(false);
}

// The class's name in the case; a branch that has no such form of it gets
// the class's own name, so no text starts or ends with a bare blank.
QString TFormDeleteDialog::NazevTridyVPadu(const QString& kodTridy, int pad) const
{
    // The number is the grammatical case handed to the connection. This form uses 2, 4 and 7, with
    // 1 as the fallback.
    const QString vPadu = FConnection->DejNazevTridy(kodTridy, pad);
    if (!vPadu.trimmed().isEmpty())
        return vPadu;
    const QString nazev = FConnection->DejNazevTridy(kodTridy, 1);
    // Case 4 opens a radio button's caption, so the name keeps its capital. The other cases stand
    // inside a sentence and are lowered: a class named "Kontakt" without a form for case 2 gives
    // "Odstranění kontakt".
    return pad == 4 ? nazev : nazev.toLower();
}

void TFormDeleteDialog::SetObjekt(const TKBaseDatObjekt* objekt)
{
    // The class names come from the connection, so SetConnection has to be called before this.
    if (!objekt || !objekt->Nacten() || !FConnection)
        return;
    // Kept for SetProtiObjekt, which builds the relation's caption from it. SetObjekt therefore
    // has to run first.
    FNazevTridy2 = NazevTridyVPadu(objekt->KodTridy(), 2);
    setWindowTitle(QStringLiteral("Odstranění ") + FNazevTridy2);
    FObjekt->setText(NazevTridyVPadu(objekt->KodTridy(), 4) + QStringLiteral(": ") + objekt->Nazev());
}

// Reads FNazevTridy2 and FIdTypVazby, so SetObjekt and SetIdTypVazby must come earlier. The usual
// caption is built as "Propojení", the object's class in case 2, "s", the other class in case 7,
// then a colon and the other object's name; the RoleAviza type gets fixed wording with the name in
// brackets.
void TFormDeleteDialog::SetProtiObjekt(const TKBaseDatObjekt* objekt)
{
    if (!objekt || !objekt->Nacten() || !FConnection)
        FPropojeni->setText(QStringLiteral("Propojení"));
    else if (FIdTypVazby == TKTypVazby::RoleAviza)
        FPropojeni->setText(QStringLiteral("Propojení ") + FNazevTridy2 + QStringLiteral(" s InBoxem (") +
                            objekt->Nazev() + u')');
    else
        FPropojeni->setText(QStringLiteral("Propojení ") + FNazevTridy2 + QStringLiteral(" s ") +
                            NazevTridyVPadu(objekt->KodTridy(), 7) + QStringLiteral(": ") +
                            objekt->Nazev());
}

void TFormDeleteDialog::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    SetVicePropojeni(false);
    // Children report isVisible only once the window is being shown, so this test cannot move to
    // the constructor. The relation is tried before the object, the same preference as in Zeptej,
    // and the chosen button also gets the keyboard focus.
    for (QRadioButton* volba : {FPropojeni, FObjekt})
        if (volba->isVisible() && volba->isEnabled()) {
            volba->setChecked(true);
            volba->setFocus();
            break;
        }
}

// ---- the component

TDeleteDialog::TDeleteDialog(TComponent* owner)
    : TComponent(owner), FObjekt(std::make_unique<TKBaseDatObjekt>()),
      FProtiObjekt(std::make_unique<TKBaseDatObjekt>()), FVazba(std::make_unique<TKVazba>())
{
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and destroying them needs the complete types.
TDeleteDialog::~TDeleteDialog() = default;

void TDeleteDialog::SetObjekt(const TKBaseDatObjekt* objekt)
{
    KopirujObjekt(*FObjekt, objekt);
}

void TDeleteDialog::SetProtiObjekt(const TKBaseDatObjekt* objekt)
{
    KopirujObjekt(*FProtiObjekt, objekt);
}

// The constructor makes FVazba and null merely empties it, so the pointer itself stays valid.
// OverVazbu and Zeptej rely on that and use it without a check.
void TDeleteDialog::SetVazba(const TKVazba* vazba)
{
    if (vazba)
        FVazba->Assign(vazba);
    else
        FVazba->Vymaz();
}

// Needs FUser. Its callers run only after Execute has checked that the user is set.
void TDeleteDialog::Informuj(const QString& text)
{
    FUser->MsgInfo(text, FObjekt->Id(), 0, 0, kve_0, FObjekt->Nazev());
}

// Rejects a missing or inactive query before touching its row. Without a user the reason cannot be
// shown and the result is simply false.
bool TDeleteDialog::ExecQueSezDO(TKWQuerySezDO* que)
{
    QString chyba;
    if (!que)
        chyba = QStringLiteral("TDeleteDialog.ExecQueSezDO - Que = NIL");
    else if (!que->Active())
        chyba = QStringLiteral("TDeleteDialog.ExecQueSezDO - Que.Active = FALSE");
    if (!chyba.isEmpty()) {
        if (FUser)
            FUser->MsgError(chyba, FObjekt->Id(), 0, kve_0, FObjekt->Nazev());
        return false;
    }
    // All three are replaced together, so nothing from an earlier call mixes with the current row.
    // A null from the query clears the matching part.
    SetObjekt(que->AktObjekt);
    SetProtiObjekt(que->MasterObjekt);
    SetVazba(que->DejVazbu());
    return Execute();
}

// Returns the options, without the relation if a check fails, and puts the reason into odmitnuti.
// The first failing check decides the text. The order matters: the relation's type is tested for
// null before the last branch reads its name. With FVcetneSysVazby set, both type checks are
// skipped.
TDeleteOptions TDeleteDialog::OverVazbu(TDeleteOptions volby, QString& odmitnuti) const
{
    const QString uvod = QStringLiteral("Možnost odstranění propojení odmítnuta - ");
    if (!FVazba->Stabilni() || !FProtiObjekt->Nacten())
        odmitnuti = uvod + QStringLiteral("není stabilizovaný stav");
    else if (!FVazba->JeMezi(FObjekt->Id(), FProtiObjekt->Id()))
        odmitnuti = uvod + QStringLiteral("strany propojení nesouhlasí s ID objektů A a B");
    else if (!FVcetneSysVazby && !FVazba->DejTypVazby())
        odmitnuti = uvod + QStringLiteral("AktVazba.TypVazby = nil");
    else if (!FVcetneSysVazby && !FVazba->JeStabilniTypVazby())
        odmitnuti = uvod + QStringLiteral("jde o systémové propojení\r\nTyp propojení: %1 (%2)")
                               .arg(FVazba->DejTypVazby()->Nazev)
                               .arg(FVazba->IdTypu());
    // Only the relation's bit goes. Object and relation allowed together make 1 | 2 = 3, and a
    // refusal leaves 1, the object alone.
    if (!odmitnuti.isEmpty())
        volby &= ~TDeleteOptions(dePovolDelPropojeni);
    return volby;
}

bool TDeleteDialog::Execute()
{
    // Cleared first, so that each early return below reports that nothing was carried out.
    FVolba = 0;
    // Reported through the application's own interaction because FUser has not been checked yet.
    if (!FObjekt->Nacten()) {
        TAppContext::Current().UserInteraction().ShowMessage(QStringLiteral("TDeleteDialog.Execute - Není základní "
                                                                            "objekt!!"));
        return false;
    }
    // Thrown outside the try block below, so it reaches the caller, whereas errors from Proved are
    // reported here and become false.
    if (!FUser)
        throw ExceptLumravia(QStringLiteral("Není nastavena property UserLumra"), {}, kve_Stredni, this,
                             QStringLiteral("Execute"), QStringLiteral("12"));
    QString odmitnuti;
    TDeleteOptions volby = FOptions;
    if (volby.testFlag(dePovolDelPropojeni))
        volby = OverVazbu(volby, odmitnuti);
    // Counts the real choices; deVzdyDotaz and dePouzeDoKose are only modifiers. Object and
    // relation give 2 and the form opens. If the relation was refused, the count is 1 and the
    // object is taken without this form unless deVzdyDotaz is set.
    const int pocet = int(volby.testFlag(dePovolDelObjekt)) + int(volby.testFlag(dePovolDelPropojeni)) +
                      int(volby.testFlag(dePovolDelVicePropojeni));
    if (pocet == 0) {
        Informuj((odmitnuti.isEmpty() ? QString() : odmitnuti + QStringLiteral("\r\n\r\n")) +
                 QStringLiteral("Není žádná možná volba\r\n\r\nFunkce TDeleteDialog.Execute"));
        return false;
    }
    // Other choices remain, so the refusal is only announced and the run goes on.
    if (!odmitnuti.isEmpty())
        Informuj(odmitnuti);
    // Starts from the caller's option. Zeptej may overwrite it with the user's tick; without a
    // question it is used as it is.
    bool doKose = volby.testFlag(dePouzeDoKose);
    quint8 volba = 0;
    if (pocet > 1 || volby.testFlag(deVzdyDotaz))
        volba = Zeptej(volby, doKose);
    else
        volba = volby.testFlag(dePovolDelObjekt) ? 1 : volby.testFlag(dePovolDelPropojeni) ? 2 : 3;
    if (volba == 0)
        return false;
    try {
        Proved(volba, doKose);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("Execute"));
        return false;
    }
    // Tests FVolba and not the local volba, because a chosen operation may still be declined, for
    // example when the right to a mailbox is missing.
    return FVolba != 0;
}

// Returns 0 on cancel, otherwise the number that Proved switches on. doKose is changed only when
// the user confirms.
quint8 TDeleteDialog::Zeptej(TDeleteOptions volby, bool& doKose)
{
    // The form is kept between runs, so whatever an earlier question left in it has to be set
    // again below.
    if (!FForm) {
        FForm = std::make_unique<TFormDeleteDialog>();
        FForm->Loaded();
    }
    TFormDeleteDialog& form = *FForm;
    form.SetConnection(FUser->Connection());
    form.SetVicePropojeni(false);
    VycentrujNaAktivnim(form);
    form.RBtnObjekt()->setEnabled(volby.testFlag(dePovolDelObjekt));
    form.RBtnPropojeni()->setEnabled(volby.testFlag(dePovolDelPropojeni));
    form.RBtnVicePropojeni()->setEnabled(volby.testFlag(dePovolDelVicePropojeni));
    QRadioButton* vychozi = volby.testFlag(dePovolDelPropojeni) ? form.RBtnPropojeni()
                            : volby.testFlag(dePovolDelObjekt)  ? form.RBtnObjekt()
                                                                : form.RBtnVicePropojeni();
    // Comes before the recycle bin is ticked: a change here runs NastavVolbu, which would clear
    // the tick when the object is not the choice.
    vychozi->setChecked(true);
    // The recycle bin is offered with the object and starts as the caller set it.
    form.KChBoxKos()->setChecked(doKose && form.RBtnObjekt()->isChecked());
    // These three calls keep this order, since the relation's caption uses both the class name and
    // the relation type stored by the first two. Null gives the plain caption when the relation is
    // not on offer.
    form.SetObjekt(FObjekt.get());
    form.SetIdTypVazby(FVazba->IdTypu());
    form.SetProtiObjekt(volby.testFlag(dePovolDelPropojeni) ? FProtiObjekt.get() : nullptr);
    if (ZobrazFormular(&form, true) != mrOk)
        return 0;
    doKose = form.KChBoxKos()->isChecked();
    return form.RBtnObjekt()->isChecked() ? 1 : form.RBtnPropojeni()->isChecked() ? 2 : 3;
}

// In each branch FVolba is set after the operation returns, so an exception from it leaves 0 and
// Execute gives false.
void TDeleteDialog::Proved(quint8 volba, bool doKose)
{
    TKSQLConnection* spojeni = FUser->Connection();
    switch (volba) {
    case 1:
        if (doKose)
            VlozObjektDoKose(*spojeni, FObjekt->Id());
        else
            SmazObjekt(*spojeni, FObjekt->Id());
        FVolba = 1;
        break;
    case 2:
        // OdeberZeSchranky sets FVolba itself, because it may refuse. Hence the return, which
        // skips the assignment below.
        if (JeSchrankova(FVazba->IdTypu())) {
            OdeberZeSchranky();
            return;
        }
        UkonciVazbu(*spojeni, FVazba->Id(), FVcetneSysVazby);
        FVolba = 2;
        break;
    default:
        // Nothing is defined for several relations: say so rather than
        // pretend something went.
        Informuj(QStringLiteral("Odstranění více propojení se neprovádí - nic se nezměnilo."));
        break;
    }
}

// The mail is the side of class OBKOEM; the other side holds it.
void TDeleteDialog::OdeberZeSchranky()
{
    // Compares only the start of the code, so longer class codes beginning this way count as mail
    // too. FObjekt is tried first and is taken as the mail if both sides match.
    const auto jeMail = [](const TKBaseDatObjekt& o) { return o.KodTridy().startsWith(QLatin1String("OBKOEM")); };
    const TKBaseDatObjekt* mail = jeMail(*FObjekt) ? FObjekt.get() : jeMail(*FProtiObjekt) ? FProtiObjekt.get() : nullptr;
    if (!mail) {
        FUser->MsgError(QStringLiteral("Nelze vyhodnotit práva, ObjMail=nil nebo ObjProtiMail=nil"), FObjekt->Id(), 0,
                        kve_0, FObjekt->Nazev());
        return;
    }
    const TKBaseDatObjekt& drzitel = mail == FObjekt.get() ? *FProtiObjekt : *FObjekt;
    TKSQLConnection* spojeni = FUser->Connection();
    const QString kod = drzitel.KodTridy();
    // A top administrator passes at once, and the || in each branch below then skips looking up
    // the right.
    bool pravo = FUser->GetTopAdmin();
    QString slovo = QStringLiteral("kontaktu");
    // Each kind of holder has its own test: type "D" for a distribution list, being that very user
    // for a user's mailbox, and write access for anything else. The word chosen here completes the
    // error message, as in "tohoto uživatele."
    if (kod.startsWith(QLatin1String("OBSUDL"))) {
        slovo = QStringLiteral("distribučního seznamu");
        pravo = pravo || spojeni->DejTypPravaVadlu(drzitel.Id()) == QLatin1String("D");
    } else if (kod.startsWith(QLatin1String("OBSUOSUZ"))) {
        slovo = QStringLiteral("uživatele");
        pravo = pravo || drzitel.Id() == FUser->IdUzivatele();
    } else {
        pravo = pravo || spojeni->PravoObjctUziv(drzitel.Id(), TKSQLConnection::PristupZapis, FUser->IdUzivatele());
    }
    if (!pravo) {
        FUser->MsgError(QStringLiteral("Nemáte právo odstranit zásilku ze \"schránky\" tohoto ") + slovo + u'.',
                        drzitel.Id(), 0, kve_0, drzitel.Nazev());
        return;
    }
    UkonciDrzeniEmailu(*spojeni, FVazba->Id());
    // Set before the offer below, because the mail has already left the mailbox. Answering no to
    // full deletion still counts as a relation ended.
    FVolba = 2;
    // Counted after the holding was ended, so the holder just released is left out. A mail that
    // had two holders gives 1 and no offer is made; only at 0 is a top administrator asked.
    const int drzitelu = PocetDrziteluEmailu(*spojeni, mail->Id());
    if (drzitelu == 0 && FUser->GetTopAdmin() &&
        FUser->MsgConfirm(QStringLiteral("Platnost propojení byla ukončena, zásilku lze zcela odstranit.\r\nJako "
                                         "vrcholový administrátor dostáváte nabídku k úplnému odstranění.\r\n\r\nMá "
                                         "se tedy zásilka nyní zcela odstranit z databáze?"),
                          mail->Id(), 0, 0, kve_0, mail->Nazev()) == mrYes)
        SmazObjekt(*spojeni, mail->Id());
}

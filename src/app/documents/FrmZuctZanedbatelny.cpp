/*
 * Builds a dialog that settles the small remaining balance of one document by adding a single
 * pairing row to an internal document, either a new one or one that exists. SetDoklad loads the
 * source and uses its pairing side to fix one of the two accounts, and the user supplies the other
 * account and the row text. RefreshAct is the gate in between: it enables OK only when those
 * inputs are present. OK runs Proved, which first obtains the ID of the target and then has
 * PridejRadek write the row there. The inputs are kept between uses in the form's property store,
 * keyed by the widgets' object names.
 */
#include "app/documents/FrmZuctZanedbatelny.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/viewers/base/FmeView.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/FormatUtils.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KEditCisObj.h"
#include "visual/dialogs/TFormCiselnikProHodnotu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The target field, the new document and both queries in PridejRadek share this class code, so
// they must change together.
const QString TridaCile = QStringLiteral("OBDOIN");
const QString KlicTextu = QStringLiteral("TEXT");
const QString KlicZatrzeni = QStringLiteral("Checked");

QGroupBox* Skupina(QWidget* rodic, const QString& titulek, QLayout* obsah)
{
    auto* skupina = new QGroupBox(titulek, rodic);
    // Setting the layout also reparents its widgets to the group box. The two radio buttons
    // therefore end up under the same parent, which is what makes them exclude each other.
    skupina->setLayout(obsah);
    return skupina;
}

QString Zatrzeni(bool ano)
{
    return ano ? QStringLiteral("T") : QStringLiteral("F");
}

TKSQLConnection& SessionOdpisu()
{
    return *DejKSQLConnection();
}

// Null when nobody is logged in or the user object is of another type, so callers test the result
// before using it.
TKUserLumra* Uzivatel()
{
    return dynamic_cast<TKUserLumra*>(SessionOdpisu().UserLumra());
}

// Counts as false when the global info is absent or of another type; the department fields are
// then hidden.
bool Strediskova()
{
    const auto* info = dynamic_cast<const TKGlobInfo*>(DejGlobInfo());
    return info && info->Strediskova;
}

} // namespace

TFormZuctZanedbatelny::TFormZuctZanedbatelny(QWidget* owner) : TKForm(owner, k_mpsNone)
{
    setObjectName(QStringLiteral("FormZuctZanedbatelny"));
    setWindowTitle(QStringLiteral("Zúčtování zanedbatelného zůstatku"));
    SetPosition(TPosition::poOwnerFormCenter);

    FLblCislo = new QLabel(this);
    FLblNazev = new QLabel(this);
    FLblTrida = new QLabel(this);
    auto* zdroj = new QFormLayout;
    zdroj->addRow(QStringLiteral("Doklad:"), FLblCislo);
    zdroj->addRow(QStringLiteral("Název:"), FLblNazev);
    zdroj->addRow(FLblTrida);

    FRbNovy = new QRadioButton(QStringLiteral("Vytvořit nový doklad podle šablony"), this);
    FRbNovy->setObjectName(QStringLiteral("RbNovy"));
    FRbNovy->setChecked(true);
    FCmbSablona = new QComboBox(this);
    FCmbSablona->setObjectName(QStringLiteral("CmbSablona"));
    FRbExistujici = new QRadioButton(QStringLiteral("Přidat do existujícího dokladu"), this);
    FRbExistujici->setObjectName(QStringLiteral("RbExistujici"));
    FEdCilovy = new TKEditCisObj(this);
    FEdCilovy->setObjectName(QStringLiteral("EdCilovy"));
    FEdCilovy->SetKodTridy(TridaCile);
    FEdCilovy->SetPovinny(false);
    FChkOtevrit = new QCheckBox(QStringLiteral("Otevřít doklad po doplnění řádku"), this);
    FChkOtevrit->setObjectName(QStringLiteral("ChkOtevrit"));
    auto* cil = new QGridLayout;
    cil->addWidget(FRbNovy, 0, 0);
    cil->addWidget(FCmbSablona, 0, 1);
    cil->addWidget(FRbExistujici, 1, 0);
    cil->addWidget(FEdCilovy, 1, 1);
    cil->addWidget(FChkOtevrit, 2, 0, 1, 2);

    FLblCastka = new QLabel(this);
    FLblCastka->setObjectName(QStringLiteral("LblCastka"));
    FEdUcetMd = NovyEdit("EdUcetMd");
    FEdUcetDal = NovyEdit("EdUcetDal");
    FEdText = NovyEdit("EdText");
    FEdText->SetButtonVisible(false);
    FEdStredMd = NovyEdit("EdStredMd");
    FEdStredDal = NovyEdit("EdStredDal");
    auto* radek = new QFormLayout;
    radek->addRow(QStringLiteral("Částka"), FLblCastka);
    radek->addRow(QStringLiteral("Účet MD"), FEdUcetMd);
    radek->addRow(QStringLiteral("Účet Dal"), FEdUcetDal);
    radek->addRow(QStringLiteral("Text"), FEdText);
    // Without departments the two edits are still created, because loading and saving walk over
    // them regardless. They are in no layout, so they have to be hidden explicitly or they would
    // show over the form.
    if (Strediskova()) {
        radek->addRow(QStringLiteral("Středisko MD"), FEdStredMd);
        radek->addRow(QStringLiteral("Středisko Dal"), FEdStredDal);
    } else {
        FEdStredMd->hide();
        FEdStredDal->hide();
    }

    FOk = new QPushButton(QStringLiteral("OK"), this);
    FOk->setObjectName(QStringLiteral("BtnOK"));
    FStorno = new QPushButton(QStringLiteral("Storno"), this);
    FStorno->setObjectName(QStringLiteral("BtnStorno"));
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(FOk);
    tlacitka->addWidget(FStorno);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(Skupina(this, QStringLiteral("Zdroj "), zdroj));
    hlavni->addWidget(Skupina(this, QStringLiteral("Cílový doklad pro vytvoření řádku "), cil));
    hlavni->addWidget(Skupina(this, QStringLiteral("Řádek "), radek));
    hlavni->addLayout(tlacitka);
    SetCancelButton(FStorno);

    for (QRadioButton* r : {FRbNovy, FRbExistujici})
        connect(r, &QRadioButton::toggled, this, [this] { RefreshAct(); });
    connect(FEdText, &QLineEdit::textChanged, this, [this] { RefreshAct(); });
    for (TKEdit* e : {FEdUcetMd, FEdUcetDal}) {
        // Validation waits until editing is finished, since a half-typed account would fail it,
        // while the OK button follows each change of the text.
        connect(e, &QLineEdit::editingFinished, this, [this, e] { OverUcet(e); });
        connect(e, &QLineEdit::textChanged, this, [this] { RefreshAct(); });
        e->OnClickButton = [this, e](QObject*) { Ciselnik(e, QStringLiteral("TUROZA")); };
    }
    for (TKEdit* e : {FEdStredMd, FEdStredDal}) {
        connect(e, &QLineEdit::editingFinished, this, [this, e] { OverStredisko(e); });
        e->OnClickButton = [this, e](QObject*) { Ciselnik(e, QStringLiteral("TSTRED")); };
    }
    connect(FOk, &QPushButton::clicked, this, [this] {
        Proved();
        SetModalResult(mrOk);
    });
    connect(FStorno, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // The default radio button was checked before the signals were connected, so the initial state
    // has to be applied by hand.
    RefreshAct();
}

TFormZuctZanedbatelny::~TFormZuctZanedbatelny() = default;

// The object name doubles as the key under which the text is saved, so renaming an edit loses its
// remembered value.
TKEdit* TFormZuctZanedbatelny::NovyEdit(const char* jmeno)
{
    auto* edit = new TKEdit(this);
    edit->setObjectName(QLatin1String(jmeno));
    edit->SetButtonVisible(true);
    return edit;
}

void TFormZuctZanedbatelny::SetDoklad(const QString& idDokladu)
{
    FIdZdroje = idDokladu;
    FZdroj = KZuctZanedbatelny::NactiZdroj(SessionOdpisu(), idDokladu);
    TKDatObjekt objekt;
    if (objekt.Stabilizuj(idDokladu) && objekt.DatovaTrida())
        FLblTrida->setText(objekt.DatovaTrida()->Nazev());
    FLblCislo->setText(FZdroj.Cislo);
    FLblNazev->setText(FZdroj.Nazev);
    // Unlocks both accounts first, so that calling this again for a source with the other side
    // does not leave the earlier account locked.
    for (TKEdit* e : {FEdUcetMd, FEdUcetDal})
        e->SetReadOnly(false);
    // With side 'X' neither account is filled or locked, the amount is zero and RefreshAct keeps
    // OK disabled, so the user can only read the message and cancel.
    if (FZdroj.Strana == u'X') {
        if (TKUserLumra* user = Uzivatel())
            user->MsgInfo(QStringLiteral("Není zadaná strana párování"), idDokladu, mbOK, 0, kve_Mala, QString());
    } else if (FZdroj.Strana == u'M') {
        // The pairing account is on the debit side: the row credits it.
        FEdUcetDal->setText(FZdroj.UcetMd);
        FEdUcetDal->SetReadOnly(true);
    } else {
        // The mirror case: the source's credit account goes to the debit side of the new row, and
        // the user enters the credit account.
        FEdUcetMd->setText(FZdroj.UcetDal);
        FEdUcetMd->SetReadOnly(true);
    }
    FLblCastka->setText(FormatCurr(QStringLiteral("#,##0.00"), Castka()));
    RefreshAct();
}

// Amount of the row, with its sign adjusted to the pairing side. For 'M' the balance is taken as
// it is, so 0.40 stays 0.40; for the credit side it is negated, so -0.40 becomes 0.40.
Currency TFormZuctZanedbatelny::Castka() const
{
    if (FZdroj.Strana == u'X')
        return Currency();
    return FZdroj.Strana == u'M' ? FZdroj.Zustatek : Currency() - FZdroj.Zustatek;
}

void TFormZuctZanedbatelny::RefreshAct()
{
    const bool text = !FEdText->text().trimmed().isEmpty();
    // Only the account the user has to enter is tested: debit for side 'M', credit for side 'D'.
    // The opposite one comes from the source and is read-only. Text made of spaces counts as
    // empty.
    FOk->setEnabled(text
                    && ((FZdroj.Strana == u'M' && !FEdUcetMd->text().trimmed().isEmpty())
                        || (FZdroj.Strana == u'D' && !FEdUcetDal->text().trimmed().isEmpty())));
    FCmbSablona->setEnabled(FRbNovy->isChecked());
    FCmbSablona->setVisible(FRbNovy->isChecked());
    FEdCilovy->setEnabled(FRbExistujici->isChecked());
    FEdCilovy->setVisible(FRbExistujici->isChecked());
}

// An empty account passes here because RefreshAct already blocks OK for it, and a read-only one
// passes because it came from the source. An account that fails validation brings the focus back
// and opens the code list at the typed value.
void TFormZuctZanedbatelny::OverUcet(TKEdit* edit)
{
    const QString ucet = edit->text().trimmed();
    TKUserLumra* user = Uzivatel();
    if (ucet.isEmpty() || edit->ReadOnly() || !user || user->ValidaceUctu(ucet, QStringLiteral("Zadejte platný účet.")))
        return;
    edit->setFocus();
    Ciselnik(edit, QStringLiteral("TUROZA"));
}

void TFormZuctZanedbatelny::OverStredisko(TKEdit* edit)
{
    const QString stredisko = edit->text().trimmed();
    TKUserLumra* user = Uzivatel();
    if (stredisko.isEmpty() || !user || user->ValidaceStrediska(stredisko, QString()))
        return;
    edit->setFocus();
    Ciselnik(edit, QStringLiteral("TSTRED"));
}

void TFormZuctZanedbatelny::Ciselnik(TKEdit* edit, const QString& tabulka)
{
    if (!edit->isEnabled() || edit->ReadOnly())
        return;
    // The variable carries the typed text in and the chosen value out; if the list is left without
    // a choice, the edit keeps its text. Setting the text fires textChanged but not
    // editingFinished, so a picked account refreshes OK without passing through OverUcet again.
    QString hodnota = edit->text().trimmed();
    if (DejCiselnikProHodnotu(tabulka, hodnota, this))
        edit->setText(hodnota);
}

void TFormZuctZanedbatelny::NaplnSablony(const QString& vybrana)
{
    FCmbSablona->clear();
    const TKUserLumra* user = Uzivatel();
    // Only the first letter of the preference matters, in upper case: "nazev" would be passed on
    // as 'N'. A missing user or an empty preference gives 'V'.
    const QString poradi = user ? user->Preference()->ReadString(QStringLiteral("PROB"), QStringLiteral("SABL_ORDER"),
                                                                  QStringLiteral("V"))
                                : QStringLiteral("V");
    for (const TKKodNazev& s :
         KZuctZanedbatelny::Sablony(SessionOdpisu(), poradi.isEmpty() ? u'V' : poradi.at(0).toUpper()))
        FCmbSablona->addItem(s.Nazev, s.Kod);
    const int index = FCmbSablona->findData(vybrana);
    // A remembered template that is no longer in the list falls back to the first one.
    FCmbSablona->setCurrentIndex(index >= 0 ? index : 0);
}

void TFormZuctZanedbatelny::NactiFormProperty()
{
    TKForm::NactiFormProperty();
    TKIniFile* ini = GetFormProperty();
    QString sablona;
    if (ini) {
        // A fixed account keeps the source's.
        for (TKEdit* e : {FEdText, FEdUcetMd, FEdUcetDal, FEdStredMd, FEdStredDal})
            if (!e->ReadOnly())
                e->setText(ini->ReadString(e->objectName(), KlicTextu, e->text()));
        FChkOtevrit->setChecked(ini->ReadString(FChkOtevrit->objectName(), KlicZatrzeni, QStringLiteral("F"))
                                == QLatin1String("T"));
        // Checking this button unchecks the other one. A saved "F" changes nothing, because
        // creating a new document is the default.
        if (ini->ReadString(FRbExistujici->objectName(), KlicZatrzeni, QStringLiteral("F")) == QLatin1String("T"))
            FRbExistujici->setChecked(true);
        const QString cil = ini->ReadString(FEdCilovy->objectName(), QStringLiteral("IdObjektu"), QString());
        // The remembered target is restored only if its ID is valid and the object can still be
        // loaded.
        TKDatObjekt objekt;
        if (JePlatneId(cil) && objekt.Stabilizuj(cil))
            FEdCilovy->SetIdObjektu(cil);
        sablona = ini->ReadString(FCmbSablona->objectName(), QStringLiteral("Hodnota"), QString());
    }
    // The remembered template can be selected only once the list is filled, so it is read first
    // and passed along. The list is filled even when there is no property store.
    NaplnSablony(sablona);
    RefreshAct();
}

void TFormZuctZanedbatelny::UlozFormProperty()
{
    TKForm::UlozFormProperty();
    TKIniFile* ini = GetFormProperty();
    if (!ini)
        return;
    // Keys and value formats must match those in NactiFormProperty, which compares the check
    // states with exactly "T".
    for (TKEdit* e : {FEdText, FEdUcetMd, FEdUcetDal, FEdStredMd, FEdStredDal})
        ini->WriteString(e->objectName(), KlicTextu, e->text());
    ini->WriteString(FChkOtevrit->objectName(), KlicZatrzeni, Zatrzeni(FChkOtevrit->isChecked()));
    ini->WriteString(FRbExistujici->objectName(), KlicZatrzeni, Zatrzeni(FRbExistujici->isChecked()));
    ini->WriteString(FEdCilovy->objectName(), QStringLiteral("IdObjektu"), FEdCilovy->IdObjektu());
    ini->WriteString(FCmbSablona->objectName(), QStringLiteral("Hodnota"), FCmbSablona->currentData().toString());
}

// Returns false without writing anything when there is no valid target, for example when the user
// closes the new document without storing it. The target is opened only after the row is posted,
// so the viewer shows it with the row.
bool TFormZuctZanedbatelny::Proved()
{
    const QString cil = FRbNovy->isChecked() ? NovyCilovyDoklad() : FEdCilovy->IdObjektu();
    if (!JePlatneId(cil))
        return false;
    PridejRadek(cil);
    if (FChkOtevrit->isChecked())
        TGlobAkce::Current().OtevriProhlizecId(cil, parentWidget(), false);
    return true;
}

// A new internal document from the chosen template through its viewer,
// named after the row's text; none unless the user stores it.
QString TFormZuctZanedbatelny::NovyCilovyDoklad()
{
    TKZadostOprohlizec zadost;
    TKDatObjekt novy;
    novy.SetKodTridy(TridaCile);
    zadost.SetObjekt(&novy);
    TKDatObjekt zdroj;
    zdroj.Stabilizuj(FIdZdroje);
    zadost.SetMasterObjekt(&zdroj);
    zadost.SetRezim(kzp_Novy);
    const QString sablona = FCmbSablona->currentData().toString();
    // Declared outside the condition because the request gets its address and the viewer runs
    // later; the same holds for the other objects handed to the request.
    TKDatObjekt predloha;
    if (JePlatneId(sablona) && predloha.Stabilizuj(sablona)) {
        zadost.SetSablona(&predloha);
        // Replaces the plain new mode set above, which remains in force when no usable template is
        // chosen.
        zadost.SetRezim(kzp_ZeSablony);
    }
    zadost.SetZavritPoUlozeni(true);
    zadost.SetPriznak(2);
    zadost.SetPredatZadost(1);
    TParam* nazev =
        zadost.DejParams()->CreateParam(TFieldType::ftString, QStringLiteral("NAZEV_OBJCT"), TParamType::ptInput);
    nazev->SetAsString(FEdText->text().trimmed());
    IViewObjct* prohlizec = CreateProhlizec(this, zadost);
    if (!prohlizec)
        return {};
    prohlizec->ShowProhlizec(true);
    // The stored document is read back from the request after the viewer returns, so the viewer
    // has to be shown modally.
    const TKDatObjekt* ulozeny = zadost.Objekt();
    return ulozeny && JePlatneId(ulozeny->Id()) ? ulozeny->Id() : QString();
}

// One pairing row settling the source's balance, on the two accounts.
void TFormZuctZanedbatelny::PridejRadek(const QString& idCile)
{
    TKSQLConnection& session = SessionOdpisu();
    TKWQueryTridaDokla doklad;
    doklad.SetConnection(&session);
    doklad.SetKodTridy(TridaCile);
    doklad.SetCommandText(KZuctZanedbatelny::SqlHlavickyCile());
    doklad.SetIdObjektu(idCile);
    doklad.Open();
    // The row query takes the target's header as its master through this source, so the header is
    // opened first. The declaration order also matters: locals are destroyed in reverse, so the
    // row query goes before the source and the header it refers to.
    TDataSource zdroj;
    zdroj.SetDataSet(&doklad);
    TKWQueryRadekObsahu radek;
    radek.SetConnection(&session);
    radek.SetDsDoklad(&zdroj);
    radek.SetKodTridy(TridaCile);
    radek.SetIdRadku(QString());
    radek.Open();
    try {
        radek.Insert();
        radek.SetTypPolozky(u'P');
        radek.SetIdParDokladu(FIdZdroje);
        radek.FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(FEdText->text().trimmed());
        // With a quantity of one, the unit price equals the whole amount: 1 × 0.40 settles 0.40.
        radek.SetMnozstvi(Currency(1));
        radek.SetCkJednBez(Castka().ToDouble());
        radek.NastavZaklPredkontaci(FEdUcetMd->text().trimmed(), FEdUcetDal->text().trimmed(), true);
        radek.PostWithoutAsking();
    } catch (...) {
        // Drops the half-filled row so the query does not stay in insert state, then lets the
        // caller see the original error.
        radek.Cancel();
        throw;
    }
}

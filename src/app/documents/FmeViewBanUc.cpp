/*
 * Builds the viewer window of a bank account and two menu activities: one switches the account's
 * operation off or on again, the other opens the central bank's exchange rate list. The object
 * query feeds most of the detail fields, but the currency, the IBAN and the balances come from
 * TKBanUcetFirmy and are carried to and from plain controls by hand. A change of the object loads
 * that data first and then refreshes the visible tab, while the payment orders and the payment
 * calendar are built when their tab is first shown. On saving, the checks run before the post, and
 * the currency and the IBAN are written in the dependent step after the base class's own.
 * RefrEnabEdit sets what can be edited from the state of the query.
 */
#include "app/documents/FmeViewBanUc.h"

#include "app/accounting/FmeManyChildPlatPrikaz.h"
#include "app/accounting/FramPlatebniKalendar.h"
#include "app/contacts/FrmDialogText.h"
#include "app/documents/FmeManyChildBanVyp.h"
#include "app/shell/catalogue/FramKurzMeny.h"
#include "app/shell/catalogue/FrmKurzovniListek.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuerySlozka.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/forms/KModalRunner.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The query, the window's registration, the search for a new account's parent and both activities
// rely on this one code, so they have to change together.
const QString KodBanUctu = QStringLiteral("OBSLDKBU");
// The host mode of the payment calendar for a bank account.
constexpr int RezimKalendareUctu = 3;

TKSQLConnection& SpojeniUctu()
{
    return TDbZakl::Current().WDbLumravia();
}

// A null data set, a missing field and a blank value all read as an empty string, so a caller
// can't tell them apart. The value is trimmed, which matters where it is compared with trimmed
// text from an edit.
QString Pole(TDataSet* data, const char* jmeno)
{
    TField* pole = data ? data->FindField(QLatin1String(jmeno)) : nullptr;
    return pole ? pole->AsString().trimmed() : QString();
}

TKLabel* Zustatek(QWidget* rodic, const char* jmeno)
{
    auto* label = new TKLabel(rodic);
    label->setObjectName(QLatin1String(jmeno));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Returns the edit it was given, so it can wrap a constructor call. Qt emits textEdited for the
// user's typing only and not for setText, so the handler doesn't call itself, and values loaded by
// code keep their case.
QLineEdit* VelkaPismena(QLineEdit* edit, int delka = 0)
{
    // A length of 0 leaves the edit's limit as it was.
    if (delka > 0)
        edit->setMaxLength(delka);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        // setText moves the cursor to the end, so the position is taken first and put back.
        // Without it, typing "b" into the middle of "AC" would give "ABC" with the next letter
        // landing after the "C".
        const int pozice = edit->cursorPosition();
        edit->setText(text.toUpper());
        edit->setCursorPosition(pozice);
    });
    return edit;
}

} // namespace

TFmViewBanUc::TFmViewBanUc(QWidget* owner)
    : TFmViewKnihaDokladu(owner, [](QWidget* rodic) -> TFmManyChild* { return new TFmManyChildBanVyp(rodic); })
{
    setObjectName(QStringLiteral("FmViewBanUc"));
    auto* query = new TKWQuerySlozka(nullptr);
    // The query is created without an owner, and the Qt parent set here is what deletes it
    // together with the window.
    query->setParent(this);
    query->setObjectName(QStringLiteral("QueObjekt"));
    query->SetConnection(&TDbZakl::Current().WDbLumravia());
    query->SetKodTridy(KodBanUctu);
    SetQueObjekt(query);
    PgCtrViewObjct()->setTabText(PgCtrViewObjct()->indexOf(TabShDoklady()), QStringLiteral("Bankovní výpisy"));
    VytvorDetail();
    VytvorZalozky();
    resize(920, 760);
}

void TFmViewBanUc::Registruj()
{
    // Only a factory is registered, so no window is built until it is called. It captures nothing
    // and can therefore be kept for as long as the registry needs it.
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewBanUc(vlastnik); };
    RegistrujProhlizec(KodBanUctu, QStringLiteral("TFmViewBanUc"), QStringLiteral("Prohlížeč bankovního účtu"), trida,
                       true, 0);
}

// Two kinds of controls are made here. Those from the edit helper and the check box are bound to
// the object query and follow it by themselves. FEditMena and FEditIban are plain edits:
// ZobrazBanku fills them, QueObjektNewRecord clears them and DoPostDependent stores them, so
// another unbound field would need a place in all three.
void TFmViewBanUc::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    TDataSource* zdroj = DsObjekt();
    const auto edit = [&](const char* jmeno, bool velka = false) {
        auto* prvek = new TKDBEdit(detail);
        // The object name is the field name with a prefix, for example DBCISLO_BANUC_SLBUC for
        // CISLO_BANUC_SLBUC.
        prvek->setObjectName(QLatin1String("DB") + QLatin1String(jmeno));
        prvek->SetDataSource(zdroj);
        prvek->SetDataField(QLatin1String(jmeno));
        if (velka)
            VelkaPismena(prvek);
        return prvek;
    };
    FEditCislo = edit("CISLO_BANUC_SLBUC");
    FEditSwift = edit("SWIFT_BANUC_SLBUC", true);
    FEditMena = VelkaPismena(new QLineEdit(detail), 3);
    FEditMena->setObjectName(QStringLiteral("KEditMena"));
    // editingFinished comes on Enter or on loss of focus, so the currency is looked up once it is
    // typed and not after each letter.
    connect(FEditMena, &QLineEdit::editingFinished, this, [this] { KEditMenaChangeOnExit(); });
    FLbMena = new QLabel(detail);
    FLbMena->setObjectName(QStringLiteral("LbMena"));
    FEditIban = VelkaPismena(new QLineEdit(detail), 40);
    FEditIban->setObjectName(QStringLiteral("KEditIban"));
    auto* faktury = new TKDBCheckBox(detail);
    faktury->setObjectName(QStringLiteral("DBNAB_VYD_FAKT_SLBUC"));
    faktury->SetDataSource(zdroj);
    faktury->SetDataField(QStringLiteral("NAB_VYD_FAKT_SLBUC"));
    faktury->setText(QStringLiteral("Nab.vyd.fakt."));
    TKDBEdit* maxPol = edit("MAX_POC_POLOZEK_SLBUC");
    maxPol->setToolTip(QStringLiteral("Maximální počet položek do příkazu"));

    auto* ucet = new QGroupBox(QStringLiteral("Nastavení"), detail);
    auto* formular = new QFormLayout(ucet);
    formular->addRow(QStringLiteral("Číslo"), FEditCislo);
    formular->addRow(QStringLiteral("Swift"), FEditSwift);
    // The edit and the label share one form row because RefrEnabEdit shows just one of them at a
    // time.
    auto* mena = new QWidget(ucet);
    auto* radekMeny = new QHBoxLayout(mena);
    radekMeny->setContentsMargins(0, 0, 0, 0);
    radekMeny->addWidget(FEditMena);
    radekMeny->addWidget(FLbMena, 1);
    formular->addRow(QStringLiteral("Měna"), mena);
    formular->addRow(QStringLiteral("IBAN"), FEditIban);
    formular->addRow(QStringLiteral("Povolený zůstatek"), edit("CASTKA_LIMIT_OPER_SLBUC"));
    formular->addRow(QStringLiteral("Max.pol."), maxPol);
    formular->addRow(QStringLiteral("Čís.řada pro výpisy"), edit("CRADA_BANVY_SLBUC", true));
    formular->addRow(QStringLiteral("pro příkazy"), edit("CRADA_PLAPR_SLBUC", true));
    formular->addRow(QStringLiteral("Evidenční účet"), edit("UCET_ZASOB_SLDKL"));
    formular->addRow(QString(), faktury);

    auto* import = new QGroupBox(QStringLiteral("Nastavení importu bankovního výpisu"), detail);
    auto* formImport = new QFormLayout(import);
    formImport->addRow(QStringLiteral("Std.cesta"), edit("IMP_PATH_SLDKL"));
    formImport->addRow(QStringLiteral("Procedura"), edit("IMP_PROC_NAME_SLDKL"));

    auto* export_ = new QGroupBox(QStringLiteral("Nastavení exportu platebního příkazu"), detail);
    auto* formExport = new QFormLayout(export_);
    formExport->addRow(QStringLiteral("Výchozí cesta"), edit("EXP_PATH_SLDKL"));
    FEditExpProc = edit("EXP_PROC_NAME_SLDKL");
    // The signal can also come when the text hasn't changed, so the handler compares it with
    // FProcedura itself.
    connect(FEditExpProc, &QLineEdit::editingFinished, this, [this] { EditExpProcChange(); });
    formExport->addRow(QStringLiteral("Procedura"), FEditExpProc);
    FEditMaska = edit("EXP_FILENAME_MASK_SLDKL");
    FEditMaska->setToolTip(QStringLiteral("Maska jména souboru pro export"));
    FBtnUkazat = new QPushButton(QStringLiteral("Ukázat"), export_);
    FBtnUkazat->setObjectName(QStringLiteral("BtnMaskaUkazat"));
    connect(FBtnUkazat, &QPushButton::clicked, this, [this] { BtnMaskaUkazatClick(); });
    auto* maska = new QWidget(export_);
    auto* radekMasky = new QHBoxLayout(maska);
    radekMasky->setContentsMargins(0, 0, 0, 0);
    radekMasky->addWidget(FEditMaska, 1);
    radekMasky->addWidget(FBtnUkazat);
    formExport->addRow(QStringLiteral("Maska jm. s."), maska);

    // The account's part scrolls below the object's common boxes, so that
    // a small window keeps every field reachable.
    auto* posuv = new QScrollArea(detail);
    posuv->setObjectName(QStringLiteral("ScrollBanUcet"));
    // Lets the content grow to the width of the window; otherwise it would stay at its own
    // preferred size inside the scrolled area.
    posuv->setWidgetResizable(true);
    posuv->setFrameShape(QFrame::NoFrame);
    auto* ucetni = new QWidget(posuv);
    auto* sloupce = new QHBoxLayout(ucetni);
    sloupce->setContentsMargins(0, 0, 0, 0);
    ucet->setParent(ucetni);
    sloupce->addWidget(ucet, 1);
    auto* sloupec = new QVBoxLayout;
    sloupec->addWidget(VytvorStav(ucetni));
    import->setParent(ucetni);
    export_->setParent(ucetni);
    sloupec->addWidget(import);
    sloupec->addWidget(export_);
    sloupec->addStretch();
    sloupce->addLayout(sloupec, 1);
    posuv->setWidget(ucetni);
    // The cast is unchecked, so the detail page must already have a grid layout at this point.
    auto* rozvrh = static_cast<QGridLayout*>(detail->layout());
    // The row count is also the index of the first row below the existing ones: with rows 0 to 2
    // it is 3. The area spans all columns there and takes the spare height through its stretch.
    const int radek = rozvrh->rowCount();
    rozvrh->addWidget(posuv, radek, 0, 1, rozvrh->columnCount());
    rozvrh->setRowStretch(radek, 1);
}

// The first three captions are kept in fields because their text contains a currency that is known
// only after the data is read; ZobrazBanku fills them. The caption of the last statement is fixed,
// so the layout alone keeps track of it.
QGroupBox* TFmViewBanUc::VytvorStav(QWidget* rodic)
{
    auto* stav = new QGroupBox(QStringLiteral("Stav účtu"), rodic);
    stav->setObjectName(QStringLiteral("GbStavUctu"));
    auto* mrizka = new QGridLayout(stav);
    FPopisMena = new QLabel(stav);
    FPopisNm = new QLabel(stav);
    FPopisUcto = new QLabel(stav);
    FZustMena = Zustatek(stav, "LbZustMena");
    FZustNm = Zustatek(stav, "LbZustNm");
    FZustUcto = Zustatek(stav, "LbZustUcto");
    FPosledniVypis = new QLabel(stav);
    FPosledniVypis->setObjectName(QStringLiteral("LbPosledniVypis"));
    const std::pair<QLabel*, QLabel*> radky[] = {{FPopisMena, FZustMena},
                                                 {FPopisNm, FZustNm},
                                                 {FPopisUcto, FZustUcto},
                                                 {new QLabel(QStringLiteral("Poslední výpis"), stav), FPosledniVypis}};
    int radek = 0;
    for (const auto& [popis, hodnota] : radky) {
        mrizka->addWidget(popis, radek, 0);
        // The row number grows only after the value is placed, so a caption and its value share a
        // row: the first pair goes to (0, 0) and (0, 1), the second to (1, 0) and (1, 1).
        mrizka->addWidget(hodnota, radek++, 1);
    }
    return stav;
}

// The pages are added empty, with just a layout for ObnovZalozky to put the content into.
void TFmViewBanUc::VytvorZalozky()
{
    const auto zalozka = [this](const char* jmeno, const QString& titulek) {
        auto* stranka = new QWidget(PgCtrViewObjct());
        stranka->setObjectName(QLatin1String(jmeno));
        (new QVBoxLayout(stranka))->setContentsMargins(0, 0, 0, 0);
        PgCtrViewObjct()->addTab(stranka, titulek);
        return stranka;
    };
    FTabShPrikazy = zalozka("TabShPlatPrikazy", QStringLiteral("Platební příkazy"));
    FTabShKalendar = zalozka("TabShPlatKalendar", QStringLiteral("Platební kalendář"));
    connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        // Tab changes that come before the window is initialized are ignored, as there may be no
        // object to show yet.
        if (Inicializovan())
            ObnovZalozky();
    });
}

// Brings only the current page up to date, both after a tab change and after a change of the
// object. A hidden page stays on its former account and catches up when shown: if the window goes
// from account A to B behind the orders tab, FIdPrikazu is still A, and the next visit sees the
// difference and sets the new parent.
void TFmViewBanUc::ObnovZalozky()
{
    QWidget* stranka = PgCtrViewObjct()->currentWidget();
    const TKDatObjekt* objekt = GetAktObj();
    const QString id = objekt ? objekt->Id() : QString();
    if (stranka == FTabShPrikazy) {
        if (!FPrikazy) {
            FPrikazy = new TFmManyChildPlatPrikaz(FTabShPrikazy);
            FTabShPrikazy->layout()->addWidget(FPrikazy);
            // The stored settings are read once, right after the list is created and before it
            // gets its parent. DoClose writes them back.
            FPrikazy->NactiIni(GetFormProperty());
        }
        // Setting the parent is kept for a real change of account; for the same one the list is
        // only refreshed.
        if (id != FIdPrikazu) {
            FIdPrikazu = id;
            FPrikazy->SetParentObjekt(objekt);
        } else {
            FPrikazy->RefreshSeznam();
        }
    } else if (stranka == FTabShKalendar) {
        if (!FKalendar) {
            FKalendar = new TFramePlatebniKalendar(FTabShKalendar);
            FKalendar->setObjectName(QStringLiteral("FramPlatebniKalendar"));
            FTabShKalendar->layout()->addWidget(FKalendar);
            // The mode is set once, before the calendar gets its first object.
            FKalendar->SetRezim(RezimKalendareUctu);
        }
        // The calendar is asked for its own object, so no separate id is kept for it as there is
        // for the orders.
        const TKDatObjekt* zobrazeny = FKalendar->GetAktObj();
        if (!zobrazeny || zobrazeny->Id() != id)
            FKalendar->SetAktObj(objekt);
        else
            FKalendar->Obnov();
    }
}

void TFmViewBanUc::NactiDataPoZmeneObjektu()
{
    // The order matters: the base class goes first, and the account's data is loaded before the
    // tabs are refreshed.
    TFmViewKnihaDokladu::NactiDataPoZmeneObjektu();
    NactiUdaje();
    ObnovZalozky();
}

void TFmViewBanUc::NactiUdaje()
{
    // The card id and the balances are dropped before anything is read, so those of the previous
    // account can't survive an early return or an error.
    FIdKarty.clear();
    FStav = TKStavBanUctu();
    TDataSet* data = QueObjekt();
    // A record being inserted has nothing stored to read, and reading would overwrite the currency
    // and the IBAN the user has typed.
    if (data->State() == TDataSetState::dsInsert) {
        ZobrazStav(false);
        return;
    }
    const TKDatObjekt* objekt = GetAktObj();
    const QString id = objekt ? objekt->Id() : QString();
    bool nacteno = false;
    try {
        const TKUdajeBanUctu udaje =
            TKBanUcetFirmy::Udaje(SpojeniUctu(), id, Pole(data, "SWIFT_BANUC_SLBUC"), Pole(data, "CISLO_BANUC_SLBUC"),
                                  Pole(data, "UCET_ZASOB_SLDKL"));
        // The bank fields are shown even without an object id; the balances then stay blank
        // because nacteno remains false.
        ZobrazBanku(udaje);
        if (!id.isEmpty()) {
            FIdKarty = udaje.IdKarty;
            FStav = udaje.Stav;
            nacteno = true;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, QueObjekt(), QStringLiteral("NactiUdaje"));
    }
    ZobrazStav(nacteno);
}

// Besides filling the controls it sets the two values later edits are compared with: FPuvodniIban
// for DoPostDependent and FProcedura for EditExpProcChange. With the currency EUR the first
// caption reads "Aktuální zůstatek [EUR]"; the other two carry the home currency.
void TFmViewBanUc::ZobrazBanku(const TKUdajeBanUctu& udaje)
{
    const TKBanUcet& ucet = udaje.Ucet;
    FEditMena->setText(ucet.Mena);
    FLbMena->setText(ucet.Mena);
    FEditIban->setText(ucet.Iban);
    FPuvodniIban = ucet.Iban;
    FProcedura = Pole(QueObjekt(), "EXP_PROC_NAME_SLDKL");
    FPopisMena->setText(QStringLiteral("Aktuální zůstatek [") + ucet.Mena + u']');
    FPopisNm->setText(QStringLiteral("Aktuální zůstatek [") + udaje.DomaciMena + u']');
    FPopisUcto->setText(QStringLiteral("Akt.zůst. ") + Pole(QueObjekt(), "UCET_ZASOB_SLDKL") + QStringLiteral(" [") +
                        udaje.DomaciMena + u']');
}

// With false it clears the values and doesn't look at FStav; with true FStav must already hold the
// balances of the current account.
void TFmViewBanUc::ZobrazStav(bool nacteny)
{
    if (!nacteny) {
        // The casts give the list one element type, since TKLabel pointers and a QLabel pointer
        // wouldn't deduce to a common one.
        for (QLabel* label : {static_cast<QLabel*>(FZustMena), static_cast<QLabel*>(FZustNm),
                              static_cast<QLabel*>(FZustUcto), FPosledniVypis})
            label->clear();
        return;
    }
    FPosledniVypis->setText(FStav.PosledniVypis.isNull() ? QString()
                                                         : FStav.PosledniVypis.toString(QStringLiteral("d.M.yyyy")));
    FZustMena->setText(TKStavBanUctu::Text(FStav.ZustatekMena));
    FZustNm->setText(TKStavBanUctu::Text(FStav.ZustatekNm));
    FZustUcto->setText(TKStavBanUctu::Text(FStav.ZustatekUcto));
    // Both home-currency balances take the same colour, purple when Souhlasi() holds and red when
    // it doesn't, so a mismatch shows on the two together. The balance in the account's currency
    // isn't coloured.
    const QString barva = FStav.Souhlasi() ? QStringLiteral("color: purple") : QStringLiteral("color: red");
    FZustNm->setStyleSheet(barva);
    FZustUcto->setStyleSheet(barva);
}

// Works only while a new account is being inserted, the one state in which the currency edit is
// visible. It warns and doesn't stop the user: a count of 0 or 2 gives the message, 1 passes. An
// empty currency is left to QueObjektBeforePost, which refuses it.
void TFmViewBanUc::KEditMenaChangeOnExit()
{
    if (QueObjekt()->State() != TDataSetState::dsInsert)
        return;
    const QString mena = FEditMena->text().trimmed();
    if (mena.isEmpty())
        return;
    try {
        if (TKBanUcetFirmy::PocetPlatidel(SpojeniUctu(), mena) != 1)
            TDbZakl::Current().ZpravaVarovani(QStringLiteral("Měna \"%1\" nemá v databázi platidlo.").arg(mena));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, QueObjekt(), QStringLiteral("KEditMenaChangeOnExit"));
    }
}

void TFmViewBanUc::EditExpProcChange()
{
    TDataSet* data = QueObjekt();
    const QString procedura = FEditExpProc->text().trimmed();
    // In the browse state the record isn't open for changes, so the mask field must not be set. An
    // unchanged procedure is skipped as well, which keeps a mask the user has typed by hand.
    if (data->State() == TDataSetState::dsBrowse || procedura == FProcedura)
        return;
    // Remembered before the lookup, so leaving the field again with the same name neither repeats
    // a failed lookup nor replaces the mask a second time.
    FProcedura = procedura;
    try {
        if (TField* maska = data->FindField(QStringLiteral("EXP_FILENAME_MASK_SLDKL")))
            maska->SetAsString(TKBanUcetFirmy::MaskaProcedury(SpojeniUctu(), procedura));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, QueObjekt(), QStringLiteral("DsObjektDataChange"));
    }
}

// Works from the mask in the query's field, not from the text of the edit, and needs an object
// with an id because the file name is made for that account.
void TFmViewBanUc::BtnMaskaUkazatClick()
{
    TDbZakl& zakl = TDbZakl::Current();
    const TKDatObjekt* objekt = GetAktObj();
    const QString maska = Pole(QueObjekt(), "EXP_FILENAME_MASK_SLDKL");
    if (maska.isEmpty()) {
        zakl.ZpravaInfo(QStringLiteral("Maska jména exportního souboru není zadána."));
        return;
    }
    if (!objekt || objekt->Id().isEmpty())
        return;
    try {
        QString rozliseni;
        // The user is asked for a text only when the mask calls for one. A cancelled dialog
        // returns no value and ends the preview silently, while an empty text that was confirmed
        // still goes on.
        if (TKBanUcetFirmy::MaskaChceText(maska)) {
            const std::optional<QString> zadane = TFormDialogText::RozliseniExportu(this);
            if (!zadane)
                return;
            rozliseni = *zadane;
        }
        const QString jmeno = TKBanUcetFirmy::JmenoSouboru(SpojeniUctu(), objekt->Id(), maska, rozliseni);
        zakl.ZpravaInfo(TKBanUcetFirmy::TextUkazky(maska, jmeno));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, QueObjekt(), QStringLiteral("BtnMaskaUkazatClick"));
    }
}

// The unbound controls don't follow the query to the new record, so they are cleared by hand,
// together with the values used for comparison. Otherwise the new account would start with the
// currency and the IBAN of the previous one.
void TFmViewBanUc::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmViewKnihaDokladu::QueObjektNewRecord(dataSet);
    FEditMena->clear();
    FLbMena->clear();
    FEditIban->clear();
    FPuvodniIban.clear();
    FProcedura.clear();
    FIdKarty.clear();
    FStav = TKStavBanUctu();
    ZobrazStav(false);
}

// A new account goes under its class, where the tree finds it, and needs
// its currency.
void TFmViewBanUc::QueObjektBeforePost(TDataSet* dataSet)
{
    TField* otec = dataSet->FindField(QStringLiteral("OTEC_OBJCT"));
    // Only a missing parent is filled in; one that is already set stays. When the class isn't
    // found, the field remains null.
    if (otec && otec->IsNull())
        if (const TKDatovaTrida* trida =
                TKDatoveTridy::DejTriduPodleKodu(TDbZakl::Current().UserLumra().DatoveTridy(), KodBanUctu, false))
            otec->SetAsString(trida->IdTridy());
    // Set on each post, for new and existing accounts alike, whatever value the field had.
    if (TField* spolecny = dataSet->FindField(QStringLiteral("SPOLECNY_UCET_SLDKL")))
        spolecny->SetAsBoolean(true);
    // The currency is required only on insert, since it can't be edited later. The check stands
    // before the call of the base class, so a refused record doesn't reach the base class's own
    // processing.
    if (dataSet->State() == TDataSetState::dsInsert && FEditMena->text().trimmed().isEmpty()) {
        QueObjekt()->ZpravaChyba(QStringLiteral("Musíte nejprve vyplnit údaj \"Měna\"."), 0);
        FEditMena->setFocus();
        Abort();
    }
    TFmViewKnihaDokladu::QueObjektBeforePost(dataSet);
}

// Stores what the object query doesn't hold. An insert creates the bank account with both the
// currency and the IBAN. An edit writes only the IBAN, and only when its trimmed text differs from
// the one loaded, so changing just the limit makes no such call. The data set must still be in its
// insert state here, as that is what selects the branch.
void TFmViewBanUc::DoPostDependent(TDataSet* dataSet)
{
    TFmViewKnihaDokladu::DoPostDependent(dataSet);
    try {
        const QString id = Pole(dataSet, "ID_OBJCT");
        if (dataSet->State() == TDataSetState::dsInsert)
            FIdKarty = TKBanUcetFirmy::Zaloz(SpojeniUctu(), id, FEditMena->text(), FEditIban->text());
        else if (FEditIban->text().trimmed() != FPuvodniIban)
            TKBanUcetFirmy::ZmenIban(SpojeniUctu(), id, FEditIban->text());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, QueObjekt(), QStringLiteral("QueObjektPostDependent"));
        // The error has been reported by now; Abort() stops the post as well, so the object isn't
        // taken as saved without its bank data.
        Abort();
    }
}

// The number, the SWIFT code and the currency can be entered only on insert, while the IBAN can
// also be changed in an edit. In the browse state all of them are read-only and the currency is
// shown by the label in place of the edit.
void TFmViewBanUc::RefrEnabEdit()
{
    TFmViewKnihaDokladu::RefrEnabEdit();
    const TDataSetState stav = QueObjekt()->State();
    const bool vkladani = stav == TDataSetState::dsInsert;
    FEditCislo->SetReadOnly(!vkladani);
    FEditSwift->SetReadOnly(!vkladani);
    FEditMena->setVisible(vkladani);
    FLbMena->setVisible(!vkladani);
    FEditIban->setReadOnly(stav != TDataSetState::dsEdit && !vkladani);
}

void TFmViewBanUc::DoClose(TCloseAction& action)
{
    // The list exists only if its tab was opened; otherwise there are no settings to save and the
    // stored ones stay as they are. They are saved while the list still has its parent, and both
    // children let go of the object before the base class closes the window.
    if (FPrikazy) {
        FPrikazy->UlozIni(GetFormProperty());
        FPrikazy->SetParentObjekt(nullptr);
    }
    if (FKalendar)
        FKalendar->SetAktObj(nullptr);
    TFmViewKnihaDokladu::DoClose(action);
}

// ---- Activities -------------------------------------------------------------

TKActCinnostUkonciProvozBU::TKActCinnostUkonciProvozBU(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(KodBanUctu);
    SetMenuProCinnost(mpcCinnosti);
    SetAkceptovatPrava(false);
    // The caption starts in its form for no account and is replaced as soon as SetAktObjekt gets
    // an object.
    SetCaption(TKBanUcetFirmy::TitulekProvozu(false, false));
    SetHint(Caption());
}

// The constructor sets the defaults first and the settings of this instance then replace them.
TKActCinnost* TKActCinnostUkonciProvozBU::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostUkonciProvozBU(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

// Either of the two administrator rights is enough. With no user, or one of another type, the cast
// gives null and the activity is disabled.
bool TKActCinnostUkonciProvozBU::GetEnabledPrava()
{
    const TKUserLumra* user = dynamic_cast<TKUserLumra*>(DejUzivatele());
    return user && (user->GetTopAdmin() || user->GetAccountAdmin());
}

// The base class must take the object first because the caption is read back through AktObjekt().
// An empty id, and not a null pointer, is what stands for no account here, and an end date above 0
// means that the operation has already ended.
void TKActCinnostUkonciProvozBU::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnost::SetAktObjekt(objekt);
    SetCaption(TKBanUcetFirmy::TitulekProvozu(!AktObjekt()->Id().isEmpty(), AktObjekt()->DejDatZaniku() > 0));
}

// Returns true only after the change has been made; a missing account, a refusal and an error all
// give false.
bool TKActCinnostUkonciProvozBU::ExecuteCinnost()
{
    TDbZakl& zakl = TDbZakl::Current();
    const QString id = AktObjekt()->Id();
    if (id.isEmpty())
        return false;
    try {
        // Read once, so that the question put to the user and the change that follows work from
        // the same state.
        const bool ukoncen = AktObjekt()->DejDatZaniku() > 0;
        // Any answer other than 6 leaves the account unchanged.
        if (zakl.DotazAnoNe(TKBanUcetFirmy::DotazProvozu(ukoncen), id, AktObjekt()->Nazev()) != 6)
            return false;
        TKBanUcetFirmy::ZmenProvoz(zakl.WDbLumravia(), id, ukoncen);
        zakl.ZpravaInfo(QStringLiteral("OK - provedeno"), id, AktObjekt()->Nazev());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

TKActCinnKurzListekCentral::TKActCinnKurzListekCentral(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(QStringLiteral("OBSLDK"));
    SetKodCinnosti(QStringLiteral("KURZ_LIST_NB"));
    SetCaption(QStringLiteral("Kurzovní lístek centrální banky"));
    SetHint(Caption());
    SetImageIndex(36);
    SetMenuProCinnost(mpcCinnosti);
    SetAkceptovatPrava(false);
    SetStateForEnabled(TDataSetState::dsBrowse);
}

TKActCinnKurzListekCentral::~TKActCinnKurzListekCentral()
{
    // The frame is disconnected while the form still exists; the form itself is destroyed after
    // this body, with the other members. If the activity was never run, there is no form.
    if (FForm)
        FForm->Frame()->Odpojit();
}

TKActCinnost* TKActCinnKurzListekCentral::NovaInstance(TComponent* owner) const
{
    // The form isn't handed over: each instance creates its own on its first run.
    auto* kopie = new TKActCinnKurzListekCentral(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

// Compares whole codes, so "OBSLDKBU" is accepted but "OBSLDK", the code set in the constructor,
// isn't. The second argument has no influence.
bool TKActCinnKurzListekCentral::JeProTridu(const QString& kodTridy, bool) const
{
    return kodTridy == KodBanUctu || kodTridy == QLatin1String("OBSLDKPO");
}

// The form is created and connected on the first run and then reused. Success means that the
// window was shown and closed, whatever the user did in it.
bool TKActCinnKurzListekCentral::ExecuteCinnost()
{
    TDbZakl& zakl = TDbZakl::Current();
    try {
        if (!FForm) {
            FForm = std::make_unique<TFormKurzovniListek>();
            FForm->setObjectName(QStringLiteral("CfgCentralBankKurz"));
            FForm->Frame()->Pripojit(zakl.WDbLumravia());
        }
        // Set on each run, so a reused form goes back to the central bank even if another bank was
        // shown in it before.
        FForm->Frame()->SetBanka(zakl.GlobInfo().IdCentralBank, true);
        TKModalRunner::Current().Spust(*FForm);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

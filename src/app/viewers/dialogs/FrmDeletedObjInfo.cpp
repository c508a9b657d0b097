/*
 * Looks up an id and shows either the stored details of a deleted object or a message saying why
 * there are none. NastavIdObjektu picks the outcome: UkazZpravu shows the message, VyplnSmazany
 * fills the labels from TOBJDE. The two message labels exclude each other, and the visibility of
 * FSmazan then decides whether the detail groups appear. FObjekt carries the deleted object on to
 * the history window.
 */
#include "app/viewers/dialogs/FrmDeletedObjInfo.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* Zprava(const char* jmeno, const QString& text, QWidget* rodic)
{
    auto* zprava = new QLabel(text, rodic);
    zprava->setObjectName(QLatin1String(jmeno));
    zprava->setAlignment(Qt::AlignCenter);
    zprava->setWordWrap(true);
    // A label does not paint its background by default; without this the palette colour set below
    // would not show.
    zprava->setAutoFillBackground(true);
    QPalette paleta = zprava->palette();
    paleta.setColor(QPalette::Window, QColor(255, 251, 240));
    zprava->setPalette(paleta);
    return zprava;
}

QString Datum(const TField* pole)
{
    // A null date gives an empty text. Day and month carry no leading zero: the fifth day of March
    // starts with 5.3.
    return pole->IsNull() ? QString() : pole->AsDateTime().date().toString(QStringLiteral("d.M.yyyy"));
}

bool JeCisloObjektu(const QString& id)
{
    bool ok = false;
    // The conversion runs first and sets ok before it is read. Text such as 12a, or a number too
    // large for 64 bits, yields 0 with ok false; zero and negative numbers fail the comparison.
    return id.toLongLong(&ok) > 0 && ok;
}

} // namespace

TFormDeletedObjInfo::TFormDeletedObjInfo(QWidget* owner)
    : TKForm(owner), FObjekt(std::make_unique<TKDatObjekt>()), FQueSmazObj(std::make_unique<TKWQuery>())
{
    setObjectName(QStringLiteral("FormDeletedObjInfo"));
    setWindowTitle(QStringLiteral("Informace o smazaném objektu"));
    SetPosition(TPosition::poOwnerFormCenter);
    FQueSmazObj->SetName(QStringLiteral("QueSmazObj"));
    FQueSmazObj->SetConnection(&Session());
    // The statement is set once; VyplnSmazany only changes the parameter and opens the query
    // again.
    FQueSmazObj->SetCommandText(QStringLiteral("Select * from TOBJDE where id_objct_objde = :IdObjct"));

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(10, 10, 10, 10);
    FInfo = new QGroupBox(QStringLiteral("Informace o smazaném objektu"), this);
    auto* info = new QFormLayout(FInfo);
    FDatum = Hodnota("LblDatum", FInfo);
    FDatum->setToolTip(QStringLiteral("DD.MM.RRRR"));
    FSmazal = Hodnota("LblSmazal", FInfo);
    info->addRow(QStringLiteral("Datum"), FDatum);
    info->addRow(QStringLiteral("Smazal"), FSmazal);
    FPuvodni = new QGroupBox(QStringLiteral("Původní data"), this);
    auto* puvodni = new QFormLayout(FPuvodni);
    FCislo = Hodnota("LblCislo", FPuvodni);
    FDruh = Hodnota("LblDruh", FPuvodni);
    FNazev = Hodnota("LblNazev", FPuvodni);
    FDatumVzniku = Hodnota("LblDatumVzniku", FPuvodni);
    puvodni->addRow(QStringLiteral("Číslo"), FCislo);
    puvodni->addRow(QStringLiteral("Druh"), FDruh);
    puvodni->addRow(QStringLiteral("Název"), FNazev);
    puvodni->addRow(QStringLiteral("Datum vzniku"), FDatumVzniku);

    FPanelTlac = new QWidget(this);
    FPanelTlac->setObjectName(QStringLiteral("PanelTlac"));
    auto* tlacitka = new QHBoxLayout(FPanelTlac);
    tlacitka->setContentsMargins(0, 0, 0, 0);
    auto* ok = new QPushButton(QStringLiteral("OK"), FPanelTlac);
    ok->setObjectName(QStringLiteral("BtnOK"));
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    FHistorie = new QPushButton(QStringLiteral("Historie"), FPanelTlac);
    FHistorie->setObjectName(QStringLiteral("BtnHistorie"));
    // Decided once, here: the history function has to be set before the window is built, as
    // setting it later does not bring the button up in an existing window.
    FHistorie->setVisible(bool(OknoHistorie()));
    connect(FHistorie, &QPushButton::clicked, this, [this] { BtnHistorieClick(); });
    tlacitka->addStretch(1);
    tlacitka->addWidget(ok);
    tlacitka->addWidget(FHistorie);

    FNeexist = Zprava("KStatTxtNeexist", QStringLiteral("Objekt s ID ????? v Lumravii nikdy neexistoval."), this);
    FSmazan = Zprava("KStatTxtCmntSmazObj",
                     QStringLiteral("Objekt byl již v Lumravii smazán. Zde jsou jeho základní informace."), this);
    rozvrh->addWidget(FNeexist);
    rozvrh->addWidget(FSmazan);
    rozvrh->addWidget(FInfo);
    rozvrh->addWidget(FPuvodni);
    rozvrh->addWidget(FPanelTlac);
    resize(341, 245);
}

TFormDeletedObjInfo::~TFormDeletedObjInfo()
{
    FQueSmazObj->Close();
}

std::function<void(QWidget*, const TKDatObjekt&)>& TFormDeletedObjInfo::OknoHistorie()
{
    // One function shared by all windows. A local static is built on the first call, so other code
    // may set it during program start without depending on the order of static initialisation.
    static std::function<void(QWidget*, const TKDatObjekt&)> okno;
    return okno;
}

QLabel* TFormDeletedObjInfo::Hodnota(const char* jmeno, QWidget* rodic)
{
    auto* hodnota = new QLabel(rodic);
    hodnota->setObjectName(QLatin1String(jmeno));
    // Lets the user select a value with the mouse and copy it.
    hodnota->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return hodnota;
}

void TFormDeletedObjInfo::UkazZpravu(const QString& text)
{
    // FSmazan has to be hidden here too, since NastavIdObjektu reads its visibility to decide
    // about the detail groups.
    FNeexist->setText(text);
    FNeexist->show();
    FSmazan->hide();
}

void TFormDeletedObjInfo::NastavIdObjektu(const QString& id)
{
    // Cleared before any check, so that when the window is filled again a refused id does not
    // leave the previous object behind.
    FObjekt->Clear();
    const QString cisty = id.trimmed();
    if (cisty.isEmpty()) {
        UkazZpravu(QStringLiteral("ID objektu nesmí být prázdné!"));
    } else if (!JeCisloObjektu(cisty)) {
        // Text that is no id names no object that ever was.
        UkazZpravu(QStringLiteral("Pokoušíte se zobrazit informace o objektu, \r\nkterý v Lumravii nikdy neexistoval."));
    } else {
        const TKSQLArgs args{SQLArgId(QStringLiteral("Id"), cisty)};
        const bool existuje =
            Session().DejSQLBool(QStringLiteral("SET :Result = Exists (SELECT * from TOBJCT where ID_OBJCT = :<Id)"), false, args);
        const bool smazan = Session().DejSQLBool(
            QStringLiteral("SET :Result = Exists (SELECT * from TOBJDE where ID_OBJCT_OBJDE = :<Id)"), false, args);
        // An existing object wins even if TOBJDE also has a row for the id. Only an id missing
        // from TOBJCT and present in TOBJDE is filled in as deleted.
        if (existuje)
            UkazZpravu(QStringLiteral("Objekt v Lumravii existuje a nebyl smazán"));
        else if (!smazan)
            UkazZpravu(QStringLiteral("Pokoušíte se zobrazit informace o objektu, \r\nkterý v Lumravii nikdy neexistoval."));
        else
            VyplnSmazany(cisty);
    }
    // The window is usually not shown yet, and isVisible would be false for every child then.
    // isVisibleTo tells whether the label would appear once the window does.
    const bool smazany = FSmazan->isVisibleTo(this);
    FInfo->setVisible(smazany);
    FPuvodni->setVisible(smazany);
    // Hiding or showing the groups changes the height needed, so the window is fitted again.
    adjustSize();
}

void TFormDeletedObjInfo::VyplnSmazany(const QString& id)
{
    // Expects an id that passed JeCisloObjektu and has a row in TOBJDE; the fields are read
    // without testing for an empty result.
    FObjekt->SetId(id);
    // Closed first, so that a second call reads the row of the new id and not the one still open.
    FQueSmazObj->Close();
    FQueSmazObj->ParamByName(QStringLiteral("IdObjct"))->SetAsLargeInt(id.toLongLong());
    FQueSmazObj->Open();
    const QString trida = FQueSmazObj->FieldByName(QStringLiteral("TRIDA_OBJDE"))->AsString();
    FObjekt->SetNazev(FQueSmazObj->FieldByName(QStringLiteral("NAZEV_OBJDE"))->AsString());
    FObjekt->SetCislo(FQueSmazObj->FieldByName(QStringLiteral("CISLO_OBJDE"))->AsString());
    FObjekt->SetKodTridy(trida);
    FNeexist->hide();
    FSmazan->show();
    FNazev->setText(FObjekt->Nazev());
    FCislo->setText(FObjekt->Cislo());
    FDatumVzniku->setText(Datum(FQueSmazObj->FieldByName(QStringLiteral("DAT_VZNIK_OBJDE"))));
    FDatum->setText(Datum(FQueSmazObj->FieldByName(QStringLiteral("DAT_DEL_OBJDE"))));
    const TField* kdo = FQueSmazObj->FieldByName(QStringLiteral("ID_DELETER_OBJDE"));
    // With no deleter recorded the label stays blank and no name is looked up.
    FSmazal->setText(kdo->IsNull() ? QString() : Session().DejNazevObjektu(kdo->AsString()));
    // The class lookup comes last; if it raises, the object and the other labels are already
    // filled.
    FDruh->setText(Session().DejNazevTridy(trida, 1));
}

void TFormDeletedObjInfo::BtnHistorieClick()
{
    // Tested again because this method is public and can be called without the button being
    // offered.
    if (OknoHistorie())
        OknoHistorie()(this, *FObjekt);
}

void TFormDeletedObjInfo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape is handled here and does not reach the base class.
        reject();
        return;
    }
    TKForm::keyPressEvent(event);
}

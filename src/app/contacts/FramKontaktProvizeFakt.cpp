/*
 * Lists one contact's commissions by invoice row, without any settlement. The role buttons and the
 * two check boxes shape the statement itself, so a change of them goes through ResetCommText,
 * while a change of period only binds new parameters in Otevri. SetKontakt also goes through
 * ResetCommText, because the contact's id is part of the text. The two check boxes can be kept in
 * an ini file.
 */
#include "app/contacts/FramKontaktProvizeFakt.h"

#include "app/contacts/model/KProvizeKontaktu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TParams.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The section for both reading and saving; a different name would lose the settings users already
// have.
const QString SekceProvizeFakt = QStringLiteral("TFrameKontaktProvizeFakt");

} // namespace

TFrameKontaktProvizeFakt::TFrameKontaktProvizeFakt(QWidget* owner)
    : QWidget(owner), FKontakt(std::make_unique<TKDatObjekt>()), FQue(std::make_unique<TKWQuery>()),
      FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameKontaktProvizeFakt"));
    FQue->SetName(QStringLiteral("QueProvize"));
    FQue->SetConnection(&TDbZakl::Current().WDbLumravia());
    FDs->SetDataSet(FQue.get());
    // The callbacks read the members when printing asks for them, so they see the contact and
    // range valid at that moment.
    FQue->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        text = KProvizeKontaktu::NadpisTisku(FKontakt->Nazev());
    };
    FQue->OnGetTiskSestFiltPopis = [this](TKWQuery*, QString& text) {
        text = KProvizeKontaktu::PopisFiltruTisku(TDbZakl::Current().GlobInfo().SeznamObdobi(), FIdiDucobOd, FIdiDucobDo, QString());
    };

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* volby = new QHBoxLayout;
    auto* zdroj = new QGroupBox(QStringLiteral("Volba zdrojových dat"), this);
    auto* zdrojRozvrh = new QVBoxLayout(zdroj);
    // The order is binding: Role() and RBRole() address the buttons by these positions, 0 for both
    // roles, 1 for the realiser and 2 for the seller.
    const char* role[] = {"Realizátor i prodejce", "Pouze realizátor", "Pouze prodejce"};
    for (int i = 0; i < 3; ++i) {
        FRole[i] = new QRadioButton(QString::fromUtf8(role[i]), zdroj);
        FRole[i]->setObjectName(QStringLiteral("RBRole%1").arg(i));
        zdrojRozvrh->addWidget(FRole[i]);
        // The clicked signal comes from the user, not from setChecked, so the preselection below
        // and the values loaded by NactiIni start no query.
        connect(FRole[i], &QRadioButton::clicked, this, [this] { ResetCommText(); });
    }
    FRole[0]->setChecked(true);
    volby->addWidget(zdroj);
    auto* zobrazeni = new QGroupBox(QStringLiteral("Volby zobrazení"), this);
    auto* zobrazeniRozvrh = new QVBoxLayout(zobrazeni);
    FOperMena = new QCheckBox(QStringLiteral("Zobrazit i sloupce s operativní měnou"), zobrazeni);
    FOperMena->setObjectName(QStringLiteral("KChBoxZobrOperMenu"));
    FVynosy = new QCheckBox(QStringLiteral("Zobrazit i sloupce s výpočtem výnosů a zisku"), zobrazeni);
    FVynosy->setObjectName(QStringLiteral("KChBoxZobrNV"));
    for (QCheckBox* box : {FOperMena, FVynosy}) {
        zobrazeniRozvrh->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this] { ResetCommText(); });
    }
    volby->addWidget(zobrazeni);
    volby->addStretch();
    rozvrh->addLayout(volby);
    FMrizka = new TKDBGrid(this);
    FMrizka->setObjectName(QStringLiteral("KDBGrKontaktProvize"));
    FMrizka->SetDataSource(FDs.get());
    FMrizka->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        ObnovObarveni(index, volby);
    };
    // This list settles nothing: the item is there, always disabled.
    auto* zuctovani = new QAction(QStringLiteral("Zúčtování provize"), FMrizka);
    zuctovani->setObjectName(QStringLiteral("ActZuctDoklad"));
    zuctovani->setEnabled(false);
    FMrizka->setContextMenuPolicy(Qt::ActionsContextMenu);
    FMrizka->addAction(zuctovani);
    rozvrh->addWidget(FMrizka, 1);
}

TFrameKontaktProvizeFakt::~TFrameKontaktProvizeFakt()
{
    // The grid outlives the query and the data source, since child widgets are deleted by the base
    // class after the members are gone. It is therefore unbound first, and the callbacks are
    // removed before the close.
    FMrizka->OnCustomDrawCell = nullptr;
    FMrizka->SetDataSource(nullptr);
    FQue->OnGetTiskSestNadpis = nullptr;
    FQue->OnGetTiskSestFiltPopis = nullptr;
    FQue->Close();
    FDs->SetDataSet(nullptr);
}

// Only where both roles are listed do the amount and the expected
// commission stand side by side.
void TFrameKontaktProvizeFakt::ObnovObarveni(const QModelIndex& index, QStyleOptionViewItem& volby) const
{
    const int castka = FMrizka->ColumnByFieldName(QStringLiteral("CAST_PROVIZ_NM_DOKOW"));
    const int ocekavana = FMrizka->ColumnByFieldName(QStringLiteral("CAST_PROVIZ_NMX_DOKOW"));
    // A negative index means that the grid lacks the column; without both values there is nothing
    // to compare and the cell keeps its colours.
    if (castka < 0 || ocekavana < 0)
        return;
    if (KProvizeKontaktu::RozdilRadkuFaktury(index.sibling(index.row(), castka).data(Qt::EditRole).toDouble(),
                                             index.sibling(index.row(), ocekavana).data(Qt::EditRole).toDouble()))
        volby.palette.setColor(QPalette::Text, QColor(Qt::red));
}

QChar TFrameKontaktProvizeFakt::Role() const
{
    // Any state other than button 1 or 2 checked reads as both roles, so a role is defined even if
    // no button were checked.
    return FRole[1]->isChecked() ? u'R' : FRole[2]->isChecked() ? u'P' : u'X';
}

void TFrameKontaktProvizeFakt::SetKontakt(const TKDatObjekt* kontakt)
{
    // The list is closed and the copy emptied before the new contact is looked at, so rows of the
    // previous contact do not remain when there is none.
    FQue->Close();
    FKontakt = std::make_unique<TKDatObjekt>();
    if (kontakt && !kontakt->Id().isEmpty()) {
        FKontakt->Assign(kontakt);
        ResetCommText();
    }
}

void TFrameKontaktProvizeFakt::SetIdiDucobOd(int idi)
{
    // An unchanged end of the range saves a query. A changed one is remembered while the list is
    // closed and used at the next opening.
    if (idi == FIdiDucobOd)
        return;
    FIdiDucobOd = idi;
    if (FQue->Active())
        Otevri();
}

void TFrameKontaktProvizeFakt::SetIdiDucobDo(int idi)
{
    if (idi == FIdiDucobDo)
        return;
    FIdiDucobDo = idi;
    if (FQue->Active())
        Otevri();
}

void TFrameKontaktProvizeFakt::Obnov()
{
    // Reopens with the existing statement; the choices need no new reading, as each click on them
    // has already rebuilt it.
    if (FQue->Active() && FQue->State() == TDataSetState::dsBrowse)
        Otevri();
}

void TFrameKontaktProvizeFakt::ResetCommText()
{
    FQue->Close();
    // Leaves before the cursor is changed, so the early return needs no restoring.
    if (FKontakt->Id().isEmpty())
        return;
    // Qt stacks override cursors, so each one set needs its own restore. Errors are handled inside
    // the try, which lets control reach the restore below after a failed query too.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The ID goes into the text as a number: the server functions of
        // the columns take it as a value, not as a host variable.
        FQue->SetCommandText(KProvizeKontaktu::SqlFaktur(QString::number(IdNaCislo(FKontakt->Id())), Role(),
                                                         FOperMena->isChecked(), FVynosy->isChecked()));
        Otevri();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ResetCommText"));
    }
    QApplication::restoreOverrideCursor();
}

// Relies on ResetCommText having set a statement, since the parameters are found by name in it.
// The period setters and Obnov keep to this by calling it only on an open query.
void TFrameKontaktProvizeFakt::Otevri()
{
    FQue->Close();
    FQue->ParamByName(QStringLiteral("IdiDucobOd"))->SetAsInteger(FIdiDucobOd);
    FQue->ParamByName(QStringLiteral("IdiDucobDo"))->SetAsInteger(FIdiDucobDo);
    FQue->Open();
}

void TFrameKontaktProvizeFakt::NactiIni(TKIniFile* ini)
{
    if (!ini)
        return;
    // The present state serves as the default, so a missing key changes nothing. An open list is
    // not rebuilt here; the loaded values enter the statement at the next ResetCommText.
    FOperMena->setChecked(ini->ReadBool(SekceProvizeFakt, QStringLiteral("KChBoxZobrOperMenu"), FOperMena->isChecked()));
    FVynosy->setChecked(ini->ReadBool(SekceProvizeFakt, QStringLiteral("KChBoxZobrNV"), FVynosy->isChecked()));
}

void TFrameKontaktProvizeFakt::UlozIni(TKIniFile* ini) const
{
    if (!ini)
        return;
    ini->WriteBool(SekceProvizeFakt, QStringLiteral("KChBoxZobrOperMenu"), FOperMena->isChecked());
    ini->WriteBool(SekceProvizeFakt, QStringLiteral("KChBoxZobrNV"), FVynosy->isChecked());
}

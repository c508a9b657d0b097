/*
 * Lists the fields of one entity in their stored order, with a read-only preview and commands to
 * move a field up or down or to mark it for deletion. The base frame loads the rows; each scroll
 * or refresh reaches PriPrazdnemRadku, which fills the parts of the preview that are not bound to
 * the data source. Moving and marking go through TKPoleModelu with the ID_OBJCT of the current
 * row, after which the list is reread and searched for the same field. FPosouva silences the
 * preview and the arrows while a move is running.
 */
#include "app/viewers/lists/FmeManyChildField.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "nonvisual/model/KPoleModelu.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString KodTridyPoleEntity = QStringLiteral("OBSMFL");
// Both the new query and DejPoradi use this column. Moving depends on it: the row above in the
// list has to be the neighbour in the stored order.
const QString PoradiPoli = QStringLiteral("PORADI_OBJCT");

// Returns the query closed; the frame takes ownership and SetParentObjekt opens it once the entity
// is known.
std::unique_ptr<TKWQuerySezDO> SeznamFielduEntity()
{
    auto seznam = std::make_unique<TKWQuerySezDO>();
    seznam->setObjectName(QStringLiteral("QueField"));
    seznam->SetConnection(&Session());
    // Every column of the field's tables: the preview reads the comments,
    // the marks and the typed field from the current row.
    seznam->SetSeznamKomplet(true);
    seznam->SetOrder(PoradiPoli);
    return seznam;
}

std::unique_ptr<TKWQuery> FieldEntity()
{
    auto field = std::make_unique<TKWQueryTrida>();
    field->setObjectName(QStringLiteral("QueObjekt"));
    field->SetConnection(&Session());
    return field;
}

// A missing list, a missing column and a NULL value all come back as an empty string, so callers
// test only isEmpty().
QString HodnotaRadku(const TKWQuerySezDO* seznam, const QString& pole)
{
    const TField* f = seznam ? seznam->FindField(pole) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

// The typed field's rows, in the order they are shown.
const std::pair<const char*, const char*> TypovaPole[] = {
    {"NAZEV_TECH_SMKOM", "FieldName"},
    {"TYP_SMTFL", "Datový typ"},
    {"SIRKA_SMTFL", "Šířka"},
    {"COLLATION_NAME_SMTFL", "Řazení"},
    {"IGNORE_CASE_SMTFL", "Ignorovat velikost písmen"},
    {"WIDE_CHAR_SMTFL", "UNICODE"},
};

} // namespace

// The base constructor has already built the toolbar, the grid and the empty preview panel, so the
// arrows land behind its buttons and VytvorNahled can fill the panel.
TFmManyChildField::TFmManyChildField(QWidget* owner)
    : TFmManyChild(owner, QStringLiteral("FmManyChildField"), KodTridyPoleEntity, SeznamFielduEntity(), FieldEntity())
{
    BarFunkce()->addSeparator();
    FActNahoru = NovaAkce("ActPosunNahoru", QStringLiteral("Posunout nahoru"), QStringLiteral("Posunout field nahoru"));
    FActNahoru->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    FActDolu = NovaAkce("ActPosunDolu", QStringLiteral("Posunout dolů"), QStringLiteral("Posunout field dolů"));
    FActDolu->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    BarFunkce()->addActions({FActNahoru, FActDolu});
    connect(FActNahoru, &QAction::triggered, this, [this] { ActPosunNahoruExecute(); });
    connect(FActDolu, &QAction::triggered, this, [this] { ActPosunDoluExecute(); });
    VytvorNahled();
}

TFmManyChildField::~TFmManyChildField() = default;

void TFmManyChildField::VytvorNahled()
{
    // The declaration is longer than the panel is high: it scrolls.
    auto* posuv = new QScrollArea(PanelQuickView());
    posuv->setObjectName(QStringLiteral("ScrollNahled"));
    // Lets the inner panel follow the width of the scroll area instead of staying at its own size.
    posuv->setWidgetResizable(true);
    posuv->setFrameShape(QFrame::NoFrame);
    auto* panel = new QWidget(posuv);
    auto* sloupec = new QVBoxLayout(panel);
    sloupec->setContentsMargins(0, 0, 0, 0);
    posuv->setWidget(panel);
    // Uses the layout the base frame has already given to the preview panel.
    PanelQuickView()->layout()->addWidget(posuv);

    auto* detail = new QWidget(panel);
    auto* formular = new QFormLayout(detail);
    formular->setContentsMargins(0, 0, 0, 0);
    // Binds a read-only edit to a column of the list, so it follows the current row by itself. The
    // object name is made from the column, for example DBNAZEV_OBJCT.
    const auto edit = [&](const char* pole, const QString& popisek) {
        auto* prvek = new TKDBEdit(detail);
        prvek->setObjectName(QLatin1String("DB") + QLatin1String(pole));
        prvek->SetDataSource(DsSeznamDO());
        prvek->SetDataField(QLatin1String(pole));
        prvek->SetReadOnly(true);
        formular->addRow(popisek, prvek);
    };
    edit("NAZEV_OBJCT", QStringLiteral("Název"));
    edit("NAZEV_TECH_SMKOM", QStringLiteral("FieldName"));
    edit("TYP_SMFLD", QStringLiteral("Datový typ"));
    edit("SIRKA_SMFLD", QStringLiteral("Šířka"));
    edit("DEFAULT_VALUE_SMFLD", QStringLiteral("Impl. hodn."));
    sloupec->addWidget(detail);

    auto* znaky = new QWidget(panel);
    auto* mrizka = new QGridLayout(znaky);
    mrizka->setContentsMargins(0, 0, 0, 0);
    const auto box = [&](const char* jmeno, const char* pole, const QString& popisek, const QString& napoveda = {}) {
        auto* prvek = new TKDBCheckBox(znaky);
        prvek->setText(popisek);
        prvek->setObjectName(QLatin1String(jmeno));
        prvek->SetDataSource(DsSeznamDO());
        prvek->SetDataField(QLatin1String(pole));
        prvek->SetReadOnly(true);
        prvek->setToolTip(napoveda);
        // The count before adding gives the cell, two boxes to a row: the third box sees 2 and
        // goes to row 1, column 0, the fourth sees 3 and goes to row 1, column 1.
        const int poradi = mrizka->count();
        mrizka->addWidget(prvek, poradi / 2, poradi % 2);
        return prvek;
    };
    box("DBChBxPovinny", "POVINNY_SMFLD", QStringLiteral("Povinný"));
    box("DBChBxLogovat", "LOGOVAT_SMFLD", QStringLiteral("Logovat"));
    box("DBChBxKopirovat", "KOPIROVAT_SMFLD", QStringLiteral("Kopírovatelný"));
    box("DBChBxSchvalen", "SCHVALEN_SMKOM", QStringLiteral("Schváleno analytikem"));
    box("DBChBxServisni", "SERVISNI_SMFLD", QStringLiteral("Db.servisní"),
        QStringLiteral("Db. servisní = všichni uživatelé jej mohou číst"));
    box("DBChBxPublic", "PUBLIC_SMFLD", QStringLiteral("Veřejný"),
        QStringLiteral("Chráněný = lze nastavovat práva\r\nNechráněný = uživatel, který má dostupnou vazbu, může "
                       "údaj číst i přepisovat"));
    FChVirtual = box("DBChBxVirtual", "VIRTUAL_SMFLD", QStringLiteral("Virtual"));
    FChSmaz = box("DBChBxSmaz", "DELETED_SMKOM", QStringLiteral("Ke smazání"));
    // The box is also the context of the connection, which therefore ends with it. The pointer is
    // captured by value because the loop variable does not outlive the pass.
    for (QCheckBox* zvyrazneny : {static_cast<QCheckBox*>(FChVirtual), static_cast<QCheckBox*>(FChSmaz)})
        connect(zvyrazneny, &QCheckBox::stateChanged, zvyrazneny, [zvyrazneny] { ZvyrazniZaskrtnuti(zvyrazneny); });
    sloupec->addWidget(znaky);

    FGrpTypovy = new QGroupBox(QStringLiteral("Typový field"), panel);
    FGrpTypovy->setObjectName(QStringLiteral("GrpTypovyField"));
    auto* typovy = new QFormLayout(FGrpTypovy);
    for (const auto& [pole, popisek] : TypovaPole) {
        auto* prvek = new QLineEdit(FGrpTypovy);
        // TypovyUdaj finds the edit by this name, for example EdTypSIRKA_SMTFL, so the prefix must
        // be the same in both places.
        prvek->setObjectName(QLatin1String("EdTyp") + QLatin1String(pole));
        prvek->setReadOnly(true);
        // The labels contain Czech letters and need fromUtf8; the column names are plain ASCII, so
        // QLatin1String is enough for them.
        typovy->addRow(QString::fromUtf8(popisek), prvek);
    }
    // Stays hidden until NactiTypovyField meets a row with a typed field.
    FGrpTypovy->hide();
    sloupec->addWidget(FGrpTypovy);

    auto* volba = new QWidget(panel);
    auto* radek = new QHBoxLayout(volba);
    radek->setContentsMargins(0, 0, 0, 0);
    FRbText = new QRadioButton(QStringLiteral("Technický koment"), volba);
    FRbText->setObjectName(QStringLiteral("RBText"));
    FRbHelp = new QRadioButton(QStringLiteral("Uživatelský koment"), volba);
    FRbHelp->setObjectName(QStringLiteral("RBHelp"));
    // Chosen before the signal is connected, so no comment is loaded while the panel is still
    // being built.
    FRbText->setChecked(true);
    radek->addWidget(FRbText);
    radek->addWidget(FRbHelp);
    sloupec->addWidget(volba);
    FKomentar = new QPlainTextEdit(panel);
    FKomentar->setObjectName(QStringLiteral("DBRichEdit"));
    FKomentar->setReadOnly(true);
    FKomentar->setMinimumHeight(80);
    sloupec->addWidget(FKomentar, 1);
    // The two buttons share a parent and exclude each other, so a switch in either direction
    // toggles FRbText and one connection covers both.
    connect(FRbText, &QRadioButton::toggled, this, [this] { ZobrazKomentar(); });
}

QString TFmManyChildField::DejPoradi() const
{
    // Fixed, whatever order the query holds, so the list returns to the stored order after a
    // change of parent or filter.
    return PoradiPoli;
}

void TFmManyChildField::RefrEnabAkce()
{
    // The base goes first because it sets the shared actions. The caption below is written on
    // every call: NastavPopisky puts the object's own caption on the same action, and
    // SetParentObjekt calls it just before this method.
    TFmManyChild::RefrEnabAkce();
    // Deleting only marks: the inherited caption would promise more.
    KActQueDelObjekt()->setText(QStringLiteral("Ke smazání"));
    KActQueDelObjekt()->setToolTip(QStringLiteral("Označit field ke smazání nebo označení zrušit"));
    // Until the constructor has made the arrows there is nothing more to set.
    if (!FActNahoru)
        return;
    const TKWQuerySezDO* seznam = GetQueSeznamDO();
    // During a move the arrows are off, so the refresh inside Posun does not enable them for a
    // passing row.
    const bool radky = seznam && seznam->Active() && !seznam->IsEmpty() && !FPosouva;
    // RecNo counts from 1: of five rows, the first can only go down and the fifth only up.
    FActNahoru->setEnabled(radky && seznam->RecNo() > 1);
    FActDolu->setEnabled(radky && seznam->RecNo() < seznam->RecordCount());
}

QString TFmManyChildField::DejPodminkuRodice(qint64 idRodice) const
{
    // A field belongs to its entity by its column, not by the object tree.
    return TKPoleModelu::PodminkaEntity(idRodice);
}

QLineEdit* TFmManyChildField::TypovyUdaj(const QString& pole) const
{
    // The name must come from TypovaPole; for any other, findChild returns null, and
    // NactiTypovyField uses the result without a test.
    return FGrpTypovy->findChild<QLineEdit*>(QStringLiteral("EdTyp") + pole);
}

void TFmManyChildField::ZvyrazniZaskrtnuti(QCheckBox* box)
{
    const bool zaskrtnuto = box->isChecked();
    QFont pismo = box->font();
    pismo.setBold(zaskrtnuto);
    box->setFont(pismo);
    QPalette paleta = box->palette();
    // The normal colour is taken from the application's palette, because the box's own palette may
    // still hold the red from an earlier call.
    paleta.setColor(QPalette::WindowText, zaskrtnuto ? QColor(Qt::red) : QApplication::palette().color(QPalette::WindowText));
    box->setPalette(paleta);
}

void TFmManyChildField::PriPrazdnemRadku()
{
    // The rows a move steps through are not the user's.
    if (FPosouva)
        return;
    // The typed field comes from a separate read, so it has to be loaded for each row.
    NactiTypovyField();
    const TKWQuerySezDO* seznam = GetQueSeznamDO();
    // The user comment is preferred only when the technical one is empty and the user one is not;
    // with both empty the technical one is shown. The choice is made anew for each row, so a
    // button picked by hand lasts until the next one.
    const bool uzivatelsky =
        HodnotaRadku(seznam, QStringLiteral("TEXT_OBJCT")).isEmpty() && !HodnotaRadku(seznam, QStringLiteral("HELP_SMKOM")).isEmpty();
    // Checking a button that is already checked sends no signal, so the text is then loaded
    // directly. In the other case the change of button triggers ZobrazKomentar through toggled.
    if (uzivatelsky == FRbHelp->isChecked())
        ZobrazKomentar();
    else
        (uzivatelsky ? FRbHelp : FRbText)->setChecked(true);
    // Sets the look from the present state too, since stateChanged stays silent when two rows have
    // the same value.
    for (QCheckBox* zvyrazneny : {static_cast<QCheckBox*>(FChVirtual), static_cast<QCheckBox*>(FChSmaz)})
        ZvyrazniZaskrtnuti(zvyrazneny);
}

void TFmManyChildField::NactiTypovyField()
{
    const TKWQuerySezDO* seznam = GetQueSeznamDO();
    // The column is looked up before it is read, so a list without it simply counts as having no
    // typed field.
    const bool typovy = seznam && seznam->Active() && !seznam->IsEmpty() &&
                        seznam->FindField(QStringLiteral("TYPOVY_SMFLD")) &&
                        seznam->FindField(QStringLiteral("TYPOVY_SMFLD"))->AsBoolean();
    FGrpTypovy->setVisible(typovy);
    // Stays empty for an ordinary field and after a failed read; the loop at the end then clears
    // the edits, so no values of the previous row remain.
    QMap<QString, QString> udaje;
    if (typovy) {
        try {
            udaje = TKPoleModelu::TypovyField(Session(), HodnotaRadku(seznam, QStringLiteral("ID_TYPPOLE_SMFLD")));
        } catch (std::exception& e) {
            // An error is reported but does not stop the rest of the preview from being filled.
            ZpracujVyjimku(e, nullptr, QStringLiteral("QueFieldAfterScroll"));
        }
    }
    for (const auto& [pole, popisek] : TypovaPole)
        TypovyUdaj(QLatin1String(pole))->setText(udaje.value(QLatin1String(pole)));
}

void TFmManyChildField::ZobrazKomentar()
{
    // Reads the current row directly, so an empty or missing comment clears the text.
    FKomentar->setPlainText(
        HodnotaRadku(GetQueSeznamDO(), FRbHelp->isChecked() ? QStringLiteral("HELP_SMKOM") : QStringLiteral("TEXT_OBJCT")));
}

void TFmManyChildField::ActPosunNahoruExecute()
{
    Posun(true);
}

void TFmManyChildField::ActPosunDoluExecute()
{
    Posun(false);
}

void TFmManyChildField::Posun(bool nahoru)
{
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    // The same limits as for the arrows, tested again here so that the first row cannot go up nor
    // the last one down, whatever called this.
    if (!seznam || !seznam->Active() || seznam->IsEmpty() || (nahoru ? seznam->RecNo() <= 1 : seznam->RecNo() >= seznam->RecordCount()))
        return;
    // Taken before the refresh, which may leave the list on another row.
    const QString id = HodnotaRadku(seznam, QStringLiteral("ID_OBJCT"));
    if (id.isEmpty())
        return;
    // The server swaps the two orders in one call, so a failure leaves
    // both as they were; the list is reread and stays on the moved field.
    FPosouva = true;
    try {
        // The list is reread only if the call reports that it moved something.
        if (TKPoleModelu::Posun(Session(), id, nahoru))
            seznam->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, seznam, nahoru ? QStringLiteral("ActPosunNahoruExecute") : QStringLiteral("ActPosunDoluExecute"));
    }
    // Cleared before Locate, and reached after a caught exception as well; if it stayed set, the
    // preview and the arrows would remain dead.
    FPosouva = false;
    // Of fields A, B, C with C moved up, the list reads A, C, B and the current row is again C,
    // now second.
    seznam->Locate(QStringLiteral("ID_OBJCT"), id.toLongLong(), {});
    // Called directly because the handlers were silenced during the refresh, and Locate need not
    // change the row if the list already stands on it.
    PriPrazdnemRadku();
    RefrEnabAkce();
}

// Replaces the deletion of the base frame: no delete dialog is opened, the mark on the field is
// only switched, so the same command also takes it back.
void TFmManyChildField::KActQueDelObjektExecute()
{
    const QString id = HodnotaRadku(GetQueSeznamDO(), QStringLiteral("ID_OBJCT"));
    if (id.isEmpty())
        return;
    try {
        TDbZakl& zakl = TDbZakl::Current();
        // The mark is asked for by id through the session, not read from the list row, and it
        // decides which way the question is put.
        const QString dotaz = TKPoleModelu::JeKeSmazani(Session(), id) ? QStringLiteral("Chcete field obnovit?")
                                                                       : QStringLiteral("Opravdu chcete smazat field?");
        // Any answer other than yes ends here, before anything is changed.
        if (zakl.DotazAnoNe(dotaz) != mrYes)
            return;
        TKPoleModelu::PrepniSmazani(Session(), id);
        GetQueSeznamDO()->Refresh();
        // Rereading may lose the position, so the list goes back to the field whose mark was
        // switched, and the user sees its new state.
        GetQueSeznamDO()->Locate(QStringLiteral("ID_OBJCT"), id.toLongLong(), {});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, GetQueSeznamDO(), QStringLiteral("KActQueDelObjektExecute"));
    }
}

/*
 * Shows the catalogue of texts beside those assigned to one object, with a rich text of the
 * object's own above them. Each grid mirrors a vector row for row, so a grid's current row is the
 * index that the assign, remove and move actions use; after a change they read both lists again
 * through Obnov. The object's id gates everything: while it is empty, nothing can be assigned or
 * edited. A host sets the groups, calls Otevri, gives the object, and then frames its own edit
 * with ZacniEditaciTextu and either UlozText or ZrusEditaciTextu.
 */
#include "app/stock/FramUpresTxt.h"

#include "app/shell/monitoring/FrameCiselnikTextu.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/TKForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Loading, cancelling and saving must use the same code, or a stored text would no longer be found
// for its object.
const QString KodVolnehoTextu = QStringLiteral("EXTD");
// Height of the free text panel when the ini file holds none for the window.
constexpr int VychoziVyskaVolnehoTextu = 52;

// Null when nobody is signed in or the user is of another class; both callers check for it.
TKUserLumra* UzivatelTextu()
{
    return dynamic_cast<TKUserLumra*>(DejUzivatele());
}

// An unlisted group gives an invalid colour, which NaplnMrizku takes as leave the cell's
// background alone.
QColor BarvaSkupiny(const QString& skupina)
{
    if (skupina == QLatin1String("TXT"))
        return QColor(248, 219, 201);
    if (skupina == QLatin1String("TXD"))
        return QColor(255, 255, 225);
    if (skupina == QLatin1String("TXP"))
        return QColor(240, 251, 255);
    return {};
}

// The user's own colours win; without a user an editable field is white and a locked one light
// grey. QColor built from a QRgb ignores the alpha byte, so values without one still come out
// opaque.
QColor BarvaUzivatele(bool editovatelne)
{
    const TKUserLumra* user = UzivatelTextu();
    const quint32 rgb = user ? (editovatelne ? user->BarvaEditable() : user->BarvaNonEdit())
                             : (editovatelne ? 0xFFFFFFu : 0xDFDFDFu);
    return QColor(QRgb(rgb));
}

// Cells cannot be edited and one whole row is selected at a time, because the actions work from
// currentRow(). Sorting stays off: a reordered grid would no longer match its vector.
QTableWidget* Mrizka(QWidget* rodic, const char* jmeno, const QStringList& sloupce)
{
    auto* mrizka = new QTableWidget(0, int(sloupce.size()), rodic);
    mrizka->setObjectName(QLatin1String(jmeno));
    mrizka->setHorizontalHeaderLabels(sloupce);
    mrizka->horizontalHeader()->setStretchLastSection(false);
    mrizka->verticalHeader()->hide();
    mrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
    mrizka->setSelectionMode(QAbstractItemView::SingleSelection);
    return mrizka;
}

QPushButton* Tlacitko(QWidget* rodic, const char* jmeno, const QString& text, const QString& napoveda)
{
    auto* tlacitko = new QPushButton(text, rodic);
    tlacitko->setObjectName(QLatin1String(jmeno));
    tlacitko->setToolTip(napoveda);
    return tlacitko;
}

} // namespace

// FObjekt exists from the start, empty, so IdObjektu can be called before the host gives an
// object.
TFrameUpresTxt::TFrameUpresTxt(QWidget* owner) : QWidget(owner), FObjekt(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FrameUpresTxt"));
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FDelic = new QSplitter(Qt::Vertical, this);
    FDelic->setObjectName(QStringLiteral("SplitterVolnyText"));
    rozvrh->addWidget(FDelic);

    // The free text above, the catalogue and the assigned texts below it.
    FPnlVolnyText = new QWidget(FDelic);
    FPnlVolnyText->setObjectName(QStringLiteral("PnlClobik"));
    auto* volny = new QVBoxLayout(FPnlVolnyText);
    volny->setContentsMargins(0, 0, 0, 0);
    auto* hlavicka = new QHBoxLayout();
    FLblVolnyText = new QLabel(FPnlVolnyText);
    FLblVolnyText->setObjectName(QStringLiteral("LblVolnyText"));
    FChBoxNahradit = new QCheckBox(FPnlVolnyText);
    FChBoxNahradit->setObjectName(QStringLiteral("ChBoxNahraditPolozky"));
    FChBoxNahradit->setEnabled(false);
    // The signal is clicked, not toggled: ObnovTitulekVolnehoTextu sets the box from the host's
    // value, and that must not be reported back as the user's choice.
    connect(FChBoxNahradit, &QCheckBox::clicked, this, [this](bool stav) {
        if (OnNahraditPolozky)
            OnNahraditPolozky(stav);
    });
    hlavicka->addWidget(FLblVolnyText, 1);
    hlavicka->addWidget(FChBoxNahradit);
    FLblVolnyBezId = new QLabel(QStringLiteral("Pro editaci volného textu je nutné nejprve doklad uložit."), FPnlVolnyText);
    FLblVolnyBezId->setObjectName(QStringLiteral("LblVolnyBezId"));
    FVolnyText = new TKRichEdit(FPnlVolnyText);
    FVolnyText->setObjectName(QStringLiteral("RiEdVolnyText"));
    FVolnyText->SetReadOnly(true);
    volny->addLayout(hlavicka);
    volny->addWidget(FLblVolnyBezId);
    volny->addWidget(FVolnyText, 1);
    // Matches the initial FUkazVolnyText of false; SetUkazVolnyText changes the visibility only
    // when the value differs.
    FPnlVolnyText->hide();

    auto* texty = new QWidget(FDelic);
    auto* radek = new QHBoxLayout(texty);
    radek->setContentsMargins(0, 0, 0, 0);
    auto* katalog = new QVBoxLayout();
    katalog->addWidget(new QLabel(QStringLiteral("Číselník textů"), texty));
    FKatalog = Mrizka(texty, "GridKatalog",
                      {QStringLiteral("Text"), QStringLiteral("Skupina"), QStringLiteral("Kód"), QStringLiteral("Jazyk"),
                       QStringLiteral("Vážnost"), QStringLiteral("ID helpu")});
    katalog->addWidget(FKatalog);
    auto* uprava = Tlacitko(texty, "BtnNovyTxt", QStringLiteral("Úprava číselníku"),
                            QStringLiteral("Upravit číselník textů"));
    connect(uprava, &QPushButton::clicked, this, [this] { BtnNovyTxtClick(); });
    katalog->addWidget(uprava, 0, Qt::AlignLeft);

    auto* stred = new QVBoxLayout();
    FBtnPriradit = Tlacitko(texty, "BtnPriraditText", QStringLiteral(">"), QStringLiteral("Přiřadit text"));
    FBtnVyradit = Tlacitko(texty, "BtnVyraditText", QStringLiteral("<"), QStringLiteral("Vyřadit text"));
    FBtnNahoru = Tlacitko(texty, "BtnUp", QStringLiteral("↑"), QStringLiteral("Posunout nahoru"));
    FBtnDolu = Tlacitko(texty, "BtnDown", QStringLiteral("↓"), QStringLiteral("Posunout dolů"));
    connect(FBtnPriradit, &QPushButton::clicked, this, [this] { ActPriraditTextExecute(); });
    connect(FBtnVyradit, &QPushButton::clicked, this, [this] { ActVyraditTextExecute(); });
    connect(FBtnNahoru, &QPushButton::clicked, this, [this] { PosunRadek(true); });
    connect(FBtnDolu, &QPushButton::clicked, this, [this] { PosunRadek(false); });
    stred->addStretch(1);
    for (QPushButton* t : {FBtnPriradit, FBtnVyradit, FBtnNahoru, FBtnDolu})
        stred->addWidget(t);
    stred->addStretch(1);

    auto* prirazene = new QVBoxLayout();
    FLblPrirazene = new QLabel(QStringLiteral("Přiřazené texty k"), texty);
    FLblPrirazene->setObjectName(QStringLiteral("LblPrirazene"));
    prirazene->addWidget(FLblPrirazene);
    FPrirazene = Mrizka(texty, "GridPrirazene",
                        {QStringLiteral("Text"), QStringLiteral("Pořadí"), QStringLiteral("Skupina "), QStringLiteral("Kód"),
                         QStringLiteral("Jazyk")});
    FLblBezId = new QLabel(QStringLiteral("Před prvním uložením objektu\r\nnelze texty přiřazovat."), texty);
    FLblBezId->setObjectName(QStringLiteral("LblBezId"));
    FLblBezId->setAlignment(Qt::AlignCenter);
    prirazene->addWidget(FPrirazene);
    prirazene->addWidget(FLblBezId);
    radek->addLayout(katalog, 1);
    radek->addLayout(stred);
    radek->addLayout(prirazene, 1);
    // Extra height goes to the grids (index 1), so enlarging the window leaves the free text panel
    // at its set height.
    FDelic->setStretchFactor(1, 1);
    // Both calls touch widgets from all parts of the frame, so they come after the last one is
    // created.
    ObnovPovoleni();
    ObnovTitulekVolnehoTextu();
}

// Defined here because the header only forward-declares TKDatObjekt, and unique_ptr needs the
// complete type to delete it.
TFrameUpresTxt::~TFrameUpresTxt() = default;

// The page owns the returned frame as its Qt parent. The groups are set before Otevri, so that
// setting them reads nothing yet. The object is still empty on return: the host has to pass it
// through NastavObjekt.
IRamecPrirazenychTextu* TFrameUpresTxt::VytvorNaStrance(QWidget* stranka, const QString& skupiny)
{
    auto* ramec = new TFrameUpresTxt(stranka);
    if (QLayout* rozvrh = stranka->layout())
        rozvrh->addWidget(ramec);
    ramec->SetSezSkup(skupiny);
    ramec->Otevri();
    ramec->SetUkazVolnyText(true);
    ramec->SetPrirazPovol(true);
    return ramec;
}

// Empty both for no object and for one not stored yet; the frame treats the two alike.
QString TFrameUpresTxt::IdObjektu() const
{
    return FObjekt->GetIdObjektu();
}

// Before Otevri the groups are just remembered; afterwards a change reads both lists at once.
void TFrameUpresTxt::SetSezSkup(const QString& skupiny)
{
    FSkupiny = TKUpresTxt::Skupiny(skupiny);
    if (FOtevreno)
        Obnov();
}

void TFrameUpresTxt::Otevri()
{
    FOtevreno = true;
    Obnov();
}

void TFrameUpresTxt::SetPrirazPovol(bool value)
{
    FPrirazPovol = value;
    ObnovPovoleni();
    if (FOtevreno)
        Obnov();
}

// The caller's pointer is not kept: the frame works on its own FObjekt, and null empties it. After
// a change to the host's object, such as a first save that gives it an id, the host must call this
// again.
void TFrameUpresTxt::SetAktObj(const TKDatObjekt* objekt)
{
    if (objekt)
        FObjekt->Assign(objekt);
    else
        FObjekt->Clear();
    ObnovPovoleni();
    if (FOtevreno)
        Obnov();
    TKSQLConnection* session = DejKSQLConnection();
    const QString kod = FObjekt->KodTridy();
    // The class in the third case, else its plain name.
    QString trida = session && !kod.isEmpty() ? session->DejNazevTridy(kod, 3) : QString();
    if (trida.isEmpty() && session && !kod.isEmpty())
        trida = session->DejNazevTridy(kod, 1);
    FLblPrirazene->setText(QStringLiteral("Přiřazené texty k ") + trida);
    // The free text is read here only while its panel is in use. SetUkazVolnyText loads nothing by
    // itself, so it has to be turned on before the object is given.
    if (FUkazVolnyText) {
        ObnovCteniVolnehoTextu();
        FVolnyText->LoadAsObjClob(IdObjektu(), KodVolnehoTextu);
    }
    ObnovTitulekVolnehoTextu();
}

// The title is refreshed even when the value stays the same, so a host that assigns the two
// callbacks later can call this again to get the check box shown.
void TFrameUpresTxt::SetUkazVolnyText(bool value)
{
    if (value != FUkazVolnyText) {
        FUkazVolnyText = value;
        FPnlVolnyText->setVisible(value);
    }
    ObnovTitulekVolnehoTextu();
}

// The four buttons need both the permission and an id. Without an id the grid of assigned texts
// gives way to the label explaining why.
void TFrameUpresTxt::ObnovPovoleni()
{
    const bool sId = !IdObjektu().isEmpty();
    FBtnPriradit->setEnabled(FPrirazPovol && sId);
    FBtnVyradit->setEnabled(FPrirazPovol && sId);
    FBtnNahoru->setEnabled(FPrirazPovol && sId);
    FBtnDolu->setEnabled(FPrirazPovol && sId);
    FPrirazene->setVisible(sId);
    FLblBezId->setVisible(!sId);
    FLblVolnyBezId->setVisible(!sId);
    ObnovCteniVolnehoTextu();
}

// Editing takes both a running host edit and an id. The background is set together with the lock,
// so the colour tells the user which state applies.
void TFrameUpresTxt::ObnovCteniVolnehoTextu()
{
    const bool editovatelny = FEdituje && !IdObjektu().isEmpty();
    FVolnyText->SetReadOnly(!editovatelny);
    QPalette paleta = FVolnyText->palette();
    paleta.setColor(QPalette::Base, BarvaUzivatele(editovatelny));
    FVolnyText->setPalette(paleta);
}

// A class code beginning with OBDMSMCP is worded as a price list, another one as a document, and
// without an id the noun is left out. The check box appears only with both callbacks set, since it
// needs one to read the value and the other to pass it on.
void TFrameUpresTxt::ObnovTitulekVolnehoTextu()
{
    const QString jmeno = FObjekt->KodTridy().left(8) == QLatin1String("OBDMSMCP") ? QStringLiteral("ceníku")
                                                                                      : QStringLiteral("dokladu");
    const QString zaklad = QStringLiteral("Volný text pro tisk ") + (IdObjektu().isEmpty() ? QString() : jmeno);
    const bool sVolbou = OnDejNahrPoloz && OnNahraditPolozky;
    FChBoxNahradit->setVisible(sVolbou);
    if (sVolbou) {
        FLblVolnyText->setText(zaklad + QStringLiteral(" (nahradí zcela položkový obsah     )"));
        FChBoxNahradit->setChecked(OnDejNahrPoloz());
    } else {
        FLblVolnyText->setText(zaklad);
    }
}

void TFrameUpresTxt::ZacniEditaciTextu()
{
    if (!FUkazVolnyText)
        return;
    FEdituje = true;
    ObnovCteniVolnehoTextu();
    FChBoxNahradit->setEnabled(true);
}

// The stored text is loaded over whatever was typed, and the check box goes back to the value the
// host reports.
void TFrameUpresTxt::ZrusEditaciTextu()
{
    if (!FUkazVolnyText)
        return;
    FVolnyText->LoadAsObjClob(IdObjektu(), KodVolnehoTextu);
    FEdituje = false;
    ObnovCteniVolnehoTextu();
    FChBoxNahradit->setEnabled(false);
    ObnovTitulekVolnehoTextu();
}

void TFrameUpresTxt::UlozText()
{
    if (!FUkazVolnyText)
        return;
    // Nothing is stored for an object without an id: the text waits for it.
    if (!IdObjektu().isEmpty())
        FVolnyText->SaveAsObjClob(IdObjektu(), KodVolnehoTextu);
    FEdituje = false;
    ObnovCteniVolnehoTextu();
    if (FChBoxNahradit->isVisible()) {
        FChBoxNahradit->setEnabled(false);
        // The choice is passed on again with the save, though each click has already reported it;
        // without an id it is held back like the text.
        if (!IdObjektu().isEmpty() && OnNahraditPolozky)
            OnNahraditPolozky(FChBoxNahradit->isChecked());
    }
}

// The section carries the window's object name: a window named FormSklad gives TFormSklad. Each
// window thus keeps its own panel height, and renaming it loses the saved one.
QString TFrameUpresTxt::Sekce() const
{
    const QWidget* okno = window();
    return okno ? QStringLiteral("T") + okno->objectName() : QStringLiteral("TFrameUpresTxt");
}

void TFrameUpresTxt::NactiFormProperty(TKIniFile* ini)
{
    if (!ini)
        return;
    const int vyska = ini->ReadInteger(Sekce(), QStringLiteral("PnlClobikHeight"), VychoziVyskaVolnehoTextu);
    // The grids get at least 100, as the frame may not have its real height yet. With height 400
    // and 52 saved the sizes are 52 and 348; with height 30 the difference is -22 and 100 is used.
    FDelic->setSizes({vyska, qMax(height() - vyska, 100)});
}

// The height is written only while the panel is in use, so a hidden panel does not overwrite the
// user's setting.
void TFrameUpresTxt::UlozFormProperty(TKIniFile* ini)
{
    if (ini && FUkazVolnyText)
        ini->WriteInteger(Sekce(), QStringLiteral("PnlClobikHeight"), FPnlVolnyText->height());
}

// The values must follow the column order given to Mrizka in the constructor; a new column has to
// be added in both places. The grid owns the items and deletes those that setItem replaces.
void TFrameUpresTxt::NaplnMrizku(QTableWidget* mrizka, const std::vector<TKUpresText>& texty, bool prirazene)
{
    mrizka->setRowCount(int(texty.size()));
    for (int r = 0; r < int(texty.size()); ++r) {
        const TKUpresText& t = texty[size_t(r)];
        const QStringList hodnoty =
            prirazene ? QStringList{t.Text, QString::number(t.Poradi), t.Skupina, t.Kod, t.Jazyk}
                      : QStringList{t.Text, t.Skupina, t.Kod, t.Jazyk, QString::number(t.Vaznost), t.IdHelpu};
        const QColor barva = BarvaSkupiny(t.Skupina);
        for (int s = 0; s < int(hodnoty.size()); ++s) {
            auto* bunka = new QTableWidgetItem(hodnoty.at(s));
            if (barva.isValid())
                bunka->setBackground(barva);
            mrizka->setItem(r, s, bunka);
        }
    }
    mrizka->resizeColumnsToContents();
}

// A negative argument keeps the current row of assigned texts. Without a connection it returns
// before touching anything, so grids and vectors still agree.
void TFrameUpresTxt::Obnov(int radekPrirazenych)
{
    TKSQLConnection* session = DejKSQLConnection();
    if (!session)
        return;
    // Has to be read before the grid is refilled, since shrinking the grid can move its current
    // row.
    const int radek = radekPrirazenych >= 0 ? radekPrirazenych : FPrirazene->currentRow();
    FSeznamKatalog = TKUpresTxt::NactiKatalog(*session, IdObjektu(), FSkupiny);
    FSeznamPrirazene = TKUpresTxt::NactiPrirazene(*session, IdObjektu(), FSkupiny);
    NaplnMrizku(FKatalog, FSeznamKatalog, false);
    NaplnMrizku(FPrirazene, FSeznamPrirazene, true);
    // The row is clamped to the new list: after removing the last of three texts, row 2 becomes
    // row 1, and -1 for no selection becomes 0.
    if (!FSeznamPrirazene.empty())
        FPrirazene->selectRow(qBound(0, radek, int(FSeznamPrirazene.size()) - 1));
    if (!FSeznamKatalog.empty())
        FKatalog->selectRow(0);
}

void TFrameUpresTxt::ActPriraditTextExecute()
{
    const int radek = FKatalog->currentRow();
    // Checked again despite the disabled button, because the method is public and can be called
    // directly.
    if (!FPrirazPovol || IdObjektu().isEmpty() || radek < 0 || radek >= int(FSeznamKatalog.size()))
        return;
    try {
        TKUpresTxt::Prirad(*DejKSQLConnection(), IdObjektu(), FSeznamKatalog[size_t(radek)]);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPriraditTextExecute"));
    }
    // Runs after a failure too, so the grids show what the database really holds.
    Obnov();
}

void TFrameUpresTxt::ActVyraditTextExecute()
{
    const int radek = FPrirazene->currentRow();
    if (!FPrirazPovol || IdObjektu().isEmpty() || radek < 0 || radek >= int(FSeznamPrirazene.size()))
        return;
    try {
        TKUpresTxt::Vyrad(*DejKSQLConnection(), IdObjektu(), FSeznamPrirazene[size_t(radek)], FSkupiny);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActVyraditTextExecute"));
    }
    // Keeping the row number selects the text that moved up into the gap, so several can be
    // removed in a row.
    Obnov(radek);
}

// Moves a text by exchanging it with its neighbour. Up from row 2 the neighbour is row 1, and
// Obnov(1) keeps the moved text selected; up from row 0 there is none and Posud gets null.
void TFrameUpresTxt::PosunRadek(bool nahoru)
{
    const int radek = FPrirazene->currentRow();
    if (IdObjektu().isEmpty() || radek < 0 || radek >= int(FSeznamPrirazene.size()))
        return;
    // Blocks further clicks until the move is done. The early return must stay above this line,
    // and the enabling below the catch, or the frame could stay disabled.
    setEnabled(false);
    try {
        const int soused = radek + (nahoru ? -1 : 1);
        const TKUpresText& text = FSeznamPrirazene[size_t(radek)];
        const TKUpresText* druhy =
            soused >= 0 && soused < int(FSeznamPrirazene.size()) ? &FSeznamPrirazene[size_t(soused)] : nullptr;
        const TPosunTextu posun = TKUpresTxt::Posud(text, druhy);
        if (posun == TPosunTextu::NaOkraji) {
            QApplication::beep();
        } else if (posun != TPosunTextu::Prohodit) {
            FPrirazene->selectRow(0);
            if (TKUserLumra* user = UzivatelTextu())
                user->MsgInfo(TKUpresTxt::ZpravaPosunu(posun), IdObjektu(), 0, 0, kve_Stredni, QString());
        } else {
            // druhy is dereferenced, so Posud may answer Prohodit only when there is a neighbour.
            // text and druhy point into FSeznamPrirazene, which Obnov replaces; neither may be
            // used after it.
            TKUpresTxt::Prohod(*DejKSQLConnection(), IdObjektu(), text, *druhy);
            Obnov(soused);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PosunRadek"));
    }
    setEnabled(true);
}

// The form lives on the stack and owns the frame, so Odpojit has to come before the block ends.
// The lists are read again afterwards, as the catalogue may have been edited.
void TFrameUpresTxt::BtnNovyTxtClick()
{
    try {
        TKForm okno(window());
        okno.setWindowTitle(QStringLiteral("Číselník textů"));
        okno.SetPosition(TPosition::poOwnerFormCenter);
        auto* ramec = new TFrameCiselnikTextu(&okno);
        ramec->NastavFiltr({QStringLiteral("TXT"), QStringLiteral("TXD"), QStringLiteral("TXP")});
        (new QVBoxLayout(&okno))->addWidget(ramec);
        ramec->Pripojit();
        TKModalRunner::Current().Spust(okno);
        ramec->Odpojit();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnNovyTxtClick"));
    }
    Obnov();
}

/*
 * Shows one application exception in read-only fields split between parameters, the user message
 * and the call stack text. NastavVyjimku stores a pointer to the exception and fills everything at
 * once through ZobrazUdaje; Spust then runs the window until OK or Escape sets a modal result. The
 * dictionary is consulted only to turn the subsystem code into a readable group name.
 */
#include "app/shell/errors/FrmLumraException.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "visual/forms/KModalRunner.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The field is created without a parent; the layout it is added to hands it to the window, which
// then owns it. The object name lets findChild locate it.
QLineEdit* Pole(const char* jmeno)
{
    auto* pole = new QLineEdit;
    pole->setObjectName(QLatin1String(jmeno));
    pole->setReadOnly(true);
    return pole;
}

QPlainTextEdit* Memo(const char* jmeno)
{
    auto* memo = new QPlainTextEdit;
    memo->setObjectName(QLatin1String(jmeno));
    memo->setReadOnly(true);
    return memo;
}

} // namespace

TFormLumraException::TFormLumraException(QWidget* owner)
    : TKForm(owner)
    , FEdVaznost(Pole("EdVaznost"))
    , FEdIdObjektu(Pole("EdIdObjektu"))
    , FEdObjekt(Pole("EdObjekt"))
    , FEdCisloObjektu(Pole("EdCisloObjektu"))
    , FEdSkupina(Pole("EdSkupina"))
    , FEdRutina(Pole("EdRutina"))
    , FEdHodnota(Pole("EdHodnota"))
    , FEdCisloChyby(Pole("EdCisloChyby"))
    , FMemoHlaseni(Memo("MemoHlaseni"))
    , FMemoCallStack(Memo("MemoCallStack"))
{
    setObjectName(QStringLiteral("FormLumraException"));
    setWindowTitle(QStringLiteral("Informace o chybovém stavu"));
    auto* parametry = new QGroupBox(QStringLiteral("Parametry"));
    auto* vlevo = new QFormLayout;
    vlevo->addRow(QStringLiteral("Vážnost"), FEdVaznost);
    vlevo->addRow(QStringLiteral("ID objektu"), FEdIdObjektu);
    vlevo->addRow(QStringLiteral("Objekt"), FEdObjekt);
    vlevo->addRow(QStringLiteral("Číslo obj."), FEdCisloObjektu);
    auto* vpravo = new QFormLayout;
    vpravo->addRow(QStringLiteral("Skupina"), FEdSkupina);
    vpravo->addRow(QStringLiteral("Rutina"), FEdRutina);
    vpravo->addRow(QStringLiteral("Hodnota"), FEdHodnota);
    vpravo->addRow(QStringLiteral("Číslo chyby"), FEdCisloChyby);
    auto* sloupce = new QHBoxLayout(parametry);
    sloupce->addLayout(vlevo);
    sloupce->addLayout(vpravo);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    auto* dole = new QHBoxLayout;
    dole->addStretch(1);
    dole->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    // The window keeps the size it is given: filling the pages must not
    // change the window's own limits while it is shown.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(parametry);
    layout->addWidget(new QLabel(QStringLiteral("Chybové hlášení")));
    layout->addWidget(FMemoHlaseni, 1);
    layout->addWidget(new QLabel(QStringLiteral("CallStack")));
    layout->addWidget(FMemoCallStack, 1);
    layout->addLayout(dole);
    resize(560, 440);
    Loaded();
}

// Only the pointer is kept and the texts are read now, so later changes to the exception show only
// after another call.
void TFormLumraException::NastavVyjimku(const ExceptLumravia* vyjimka)
{
    FVyjimka = vyjimka;
    ZobrazUdaje();
}

int TFormLumraException::Spust()
{
    PrehrajZvukUdalosti(10);
    return TKModalRunner::Current().Spust(*this);
}

// Needs a non-null FVyjimka. The result is the text from the MSGTX_KODY list, or the bare code
// when there is no dictionary, no list or no usable text. An empty code returns at once, before
// any look-up.
QString TFormLumraException::Skupina() const
{
    const QString kod = FVyjimka->SubSys();
    if (kod.isEmpty())
        return kod;
    const TKDatovySlovnik* slovnik = DejDatovySlovnik(DejKSQLConnection());
    const TKStdCiselnik* kody =
        slovnik && slovnik->SeznamCiselniku() ? slovnik->SeznamCiselniku()->DejCiselnik(QStringLiteral("MSGTX_KODY"))
                                              : nullptr;
    // A key the list lacks reads as "?": the code itself says more.
    const QString text = kody ? kody->DejTextKlice(kod) : QString();
    // The condition covers the whole or-expression: for code AB an empty text and "?" both give
    // AB, while a text such as "Sklad" is returned as it is.
    return text.isEmpty() || text == QLatin1String("?") ? kod : text;
}

void TFormLumraException::ZobrazUdaje()
{
    // Clearing returns before the dereference below, so Skupina is reached only with an exception
    // set.
    if (!FVyjimka) {
        for (QLineEdit* pole : {FEdVaznost, FEdIdObjektu, FEdObjekt, FEdCisloObjektu, FEdSkupina, FEdRutina,
                                FEdHodnota, FEdCisloChyby})
            pole->clear();
        FMemoHlaseni->clear();
        FMemoCallStack->clear();
        return;
    }
    const ExceptLumravia& e = *FVyjimka;
    FEdVaznost->setText(DejTextVaznosti(DejZavaznostVyjimky(e)));
    FEdIdObjektu->setText(e.Objekt().Id());
    FEdObjekt->setText(e.Objekt().Nazev());
    FEdCisloObjektu->setText(e.Objekt().Cislo());
    FEdSkupina->setText(Skupina());
    // RoutineName wins when it is filled; Routine is the fallback, so the field is empty only when
    // both are.
    FEdRutina->setText(e.RoutineName().isEmpty() ? e.Routine() : e.RoutineName());
    FEdHodnota->setText(e.IdObjct());
    FEdCisloChyby->setText(e.ExCode());
    FMemoHlaseni->setPlainText(e.MsgStd());
    FMemoCallStack->setPlainText(e.Message());
}

void TFormLumraException::keyPressEvent(QKeyEvent* event)
{
    // Plain Escape closes with mrCancel, so the result differs from the mrOk of the button; Escape
    // with a modifier goes to the base.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        SetModalResult(mrCancel);
        return;
    }
    TKForm::keyPressEvent(event);
}

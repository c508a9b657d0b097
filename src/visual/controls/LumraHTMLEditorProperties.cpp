/*
 * Builds a fixed-width panel of two group boxes stacked in a column, one with the positioning
 * choice and one with the margins. The constructor calls the two Postav methods, which create the
 * widgets, store them in the members behind the header's accessors and return the finished box for
 * the column. Qt's parent ownership deletes them all with the panel.
 */
#include "visual/controls/LumraHTMLEditorProperties.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The units of CSS lengths a margin is given in.
const char* const JednotkyDelky[] = {"px", "pt", "em", "%", "mm", "cm"};

struct TPopisOkraje {
    const char* Popisek;
    const char* Edit;
    const char* Combo;
};

// The order is the index into FOkraje, which the header's accessors read by number: row 1 must
// stay the right margin, or EdtMarginRight() would return another margin's edit.
const TPopisOkraje PopisyOkraju[] = {
    {"Nahoře :", "EdtMarginTop", "CBMarginTop"},
    {"Vpravo", "EdtMarginRight", "CBMarginRight"},
    {"Dole", "EdtMarginBottom", "CBMarginBottom"},
    {"Vlevo", "EdtMarginLeft", "CBMarginLeft"},
};

} // namespace

TFramLumraHTMLEditorProperties::TFramLumraHTMLEditorProperties(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FramLumraHTMLEditorProperties"));
    setFixedWidth(190);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(4, 4, 4, 4);
    sloupec->addWidget(PostavPolohu());
    sloupec->addWidget(PostavOkraje());
    sloupec->addStretch(1);
}

QWidget* TFramLumraHTMLEditorProperties::PostavPolohu()
{
    auto* poloha = new QGroupBox(QStringLiteral("Poloha prvku"), this);
    auto* zpusob = new QGroupBox(QStringLiteral(" Způsob určení souřadnic "), poloha);
    // Sharing the parent zpusob makes the two buttons exclude each other; neither starts checked.
    FAbsolutne = new QRadioButton(QStringLiteral("Absolutně"), zpusob);
    FRelativne = new QRadioButton(QStringLiteral("Relativně"), zpusob);
    auto* volby = new QVBoxLayout(zpusob);
    volby->addWidget(FAbsolutne);
    volby->addWidget(FRelativne);
    (new QVBoxLayout(poloha))->addWidget(zpusob);
    return poloha;
}

QWidget* TFramLumraHTMLEditorProperties::PostavOkraje()
{
    auto* okraje = new QGroupBox(QStringLiteral("Odsazení od rámečku ven "), this);
    auto* radky = new QFormLayout(okraje);
    for (int i = 0; i < 4; ++i) {
        const TPopisOkraje& popis = PopisyOkraju[i];
        // Has no parent yet; addRow below gives it to the form layout.
        auto* radek = new QHBoxLayout;
        FOkraje[i].Hodnota = new QLineEdit(okraje);
        FOkraje[i].Hodnota->setObjectName(QLatin1String(popis.Edit));
        FOkraje[i].Jednotka = new QComboBox(okraje);
        FOkraje[i].Jednotka->setObjectName(QLatin1String(popis.Combo));
        for (const char* jednotka : JednotkyDelky)
            FOkraje[i].Jednotka->addItem(QLatin1String(jednotka));
        radek->addWidget(FOkraje[i].Hodnota, 1);
        radek->addWidget(FOkraje[i].Jednotka);
        // The captions hold non-ASCII letters, so they are decoded as UTF-8, unlike the plain
        // ASCII object names.
        radky->addRow(QString::fromUtf8(popis.Popisek), radek);
    }
    return okraje;
}

/*
 * Fills a two-level tree with tables and their columns, and reads the answer back from the text of
 * the selected node. SetTrida looks the class up and fills the tree; a click on either radio
 * button refills it from the list that button stands for. Both lists arrive as one string, which
 * is split into names, and the names are assigned to tables purely by comparing characters. The
 * dictionary only adds descriptions, so the tree can be built without it.
 */
#include "visual/dialogs/TFormDialogVyberSloupec.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormDialogVyberSloupec::TFormDialogVyberSloupec(QWidget* owner) : TKForm(owner, k_mpsNone, true, QString())
{
    setObjectName(QStringLiteral("FormDialogVyberSloupec"));
    setWindowTitle(QStringLiteral("Výběr sloupce"));
    setMinimumSize(300, 461);
    resize(551, 461);
    auto* sloupec = new QVBoxLayout(this);
    FTree = new QTreeWidget(this);
    FTree->setObjectName(QStringLiteral("Tree"));
    FTree->setHeaderHidden(true);
    FTree->setIndentation(19);
    FTree->setFixedHeight(393);
    sloupec->addWidget(FTree);
    auto* radek = new QHBoxLayout;
    FZakladni = new QRadioButton(QStringLiteral("Základní seznam"), this);
    FZakladni->setObjectName(QStringLiteral("RBZakladni"));
    FZakladni->setChecked(true);
    FKompletni = new QRadioButton(QStringLiteral("Kompletní seznam"), this);
    FKompletni->setObjectName(QStringLiteral("RBKompletni"));
    radek->addWidget(FZakladni);
    radek->addWidget(FKompletni);
    radek->addStretch(1);
    FOk = new QPushButton(QStringLiteral("Zvolit"), this);
    FOk->setObjectName(QStringLiteral("BtnOK"));
    FOk->setFixedSize(68, 25);
    FCancel = new QPushButton(QStringLiteral("Zpět"), this);
    FCancel->setObjectName(QStringLiteral("BtnCancel"));
    FCancel->setFixedSize(67, 25);
    radek->addWidget(FOk);
    radek->addWidget(FCancel);
    sloupec->addLayout(radek);
    connect(FOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // The clicked signal comes once per user click, while toggled would come from both buttons and
    // fill the tree twice. Checking a button from code therefore does not refill the tree.
    connect(FZakladni, &QRadioButton::clicked, this, [this] { NaplnStrom(); });
    connect(FKompletni, &QRadioButton::clicked, this, [this] { NaplnStrom(); });
}

void TFormDialogVyberSloupec::SetTrida(const QString& kodTridy)
{
    FKodTridy = kodTridy;
    if (kodTridy.isEmpty())
        return;
    TKDatovaTrida* trida = TKDatoveTridy::DejTriduPodleKodu(DejDatoveTridy(), kodTridy, false);
    if (!trida)
        return;
    // Has to be set before NaplnStrom, which leaves the tree empty without a class.
    FTrida = trida;
    setWindowTitle(QStringLiteral("Sloupce druhu ") + trida->Nazev());
    NaplnStrom();
}

// The basic list comes from the class object, the complete one is fetched over the connection.
// FTrida is used unchecked here; NaplnStrom, the caller, has tested it.
QStringList TFormDialogVyberSloupec::SeznamSloupcu() const
{
    QString seznam;
    if (FKompletni->isChecked()) {
        try {
            if (TKSQLConnection* session = DejKSQLConnection())
                seznam = SeznamFielduKomplet(*session, FKodTridy);
        } catch (std::exception& e) {
            // After a reported error, as without a connection, the list stays empty and the tree
            // shows bare tables.
            ZpracujVyjimku(e, nullptr, QStringLiteral("SeznamFielduKomplet"));
        }
    } else {
        seznam = FTrida->SeznamFieldu();
    }
    // Commas, blanks and line breaks separate alike, in runs too: "A,  B" gives two names.
    static const QRegularExpression oddelovace(QStringLiteral("[,\\s]+"));
    return seznam.split(oddelovace, Qt::SkipEmptyParts);
}

void TFormDialogVyberSloupec::NaplnStrom()
{
    FTree->clear();
    if (!FTrida)
        return;
    const QStringList sloupce = SeznamSloupcu();
    TKDatovySlovnik* slovnik = DejDatovySlovnik(DejKSQLConnection());
    QTreeWidgetItem* posledni = nullptr;
    for (const QString& tabulka : FTrida->Tabulky()) {
        const TWbEntita* entita = slovnik ? slovnik->DejEntitu(tabulka) : nullptr;
        posledni = new QTreeWidgetItem(FTree, {entita ? tabulka + QStringLiteral(", ") + entita->Nazev : tabulka});
        // Characters two to six of the table name must equal the last five of the column name, in
        // either case. A table called TOBJCT would give OBJCT and so collect NAZEV_OBJCT. A column
        // that matches no table is left out, and one that matches two appears under both.
        const QString pripona = tabulka.mid(1, 5);
        for (const QString& nazev : sloupce) {
            if (nazev.right(5).compare(pripona, Qt::CaseInsensitive) != 0)
                continue;
            const TWbField* field = slovnik ? slovnik->DejField(nazev) : nullptr;
            // DejSloupec cuts at the first comma, so the technical name must stay in front of it.
            new QTreeWidgetItem(posledni, {field ? nazev + QStringLiteral(", ") + field->Nazev : nazev});
        }
    }
    // Only the last table's branch is opened.
    if (posledni)
        posledni->setExpanded(true);
}

QString TFormDialogVyberSloupec::DejSloupec() const
{
    const QTreeWidgetItem* vybrany = FTree->currentItem();
    // An item can be current without being selected, and that does not count as a choice.
    if (!vybrany || !vybrany->isSelected())
        return QString();
    const QString text = vybrany->text(0);
    const int carka = text.indexOf(u',');
    return carka < 0 ? text : text.left(carka);
}

/*
 * Shows the result of one SQL query as a read-only table, with the values of password-like
 * settings masked. The base constructor builds the window and runs the query at once, so a
 * subclass mostly supplies a title, headings and SQL. Cells are matched to headings by position,
 * which means that the SELECT list and the headings must keep the same order. TFormCfgGrpUser goes
 * further and can move the finished table into a tab beside a widget made by its caller.
 */
#include "app/shell/catalogue/FrmCfgNahled.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The mask has the same length for each value, an empty one included, so it tells nothing about
// what is hidden.
const QString SkrytaHodnota = QStringLiteral("********");

} // namespace

TFormCfgNahled::TFormCfgNahled(QWidget* owner, TKSQLConnection& spojeni, const QString& titulek,
                               const QStringList& sloupce, const QString& sql)
    : TKForm(owner, k_mpsHightWidthOnly)
{
    setWindowTitle(titulek);
    resize(760, 480);
    SetPosition(TPosition::poOwnerFormCenter);
    SetZavirejEsc(true);
    auto* sloupec = new QVBoxLayout(this);
    FSeznam = new QTableWidget(0, int(sloupce.size()), this);
    FSeznam->setObjectName(QStringLiteral("GridNastaveni"));
    FSeznam->setHorizontalHeaderLabels(sloupce);
    FSeznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FSeznam->setSelectionBehavior(QAbstractItemView::SelectRows);
    FSeznam->verticalHeader()->hide();
    FSeznam->horizontalHeader()->setStretchLastSection(true);
    sloupec->addWidget(FSeznam, 1);
    auto* tlacitka = new QDialogButtonBox(this);
    QPushButton* zavrit = tlacitka->addButton(QStringLiteral("Zavřít"), QDialogButtonBox::RejectRole);
    zavrit->setObjectName(QStringLiteral("BtnZavrit"));
    SetCancelButton(zavrit);
    connect(zavrit, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    sloupec->addWidget(tlacitka);
    // Comes last, because it fills the table created above.
    Napln(spojeni, sql);
}

// Looks for the words anywhere in the name and regardless of case: "DbPwd" becomes "DBPWD", which
// contains "PWD", so it counts as secret.
bool TFormCfgNahled::JeTajna(const QString& nazev)
{
    const QString velke = nazev.toUpper();
    return velke.contains(QLatin1String("HESLO")) || velke.contains(QLatin1String("PASSW"))
           || velke.contains(QLatin1String("PWD"));
}

// The first column names the row; a row whose name speaks of a password
// shows its value masked.
void TFormCfgNahled::Napln(TKSQLConnection& spojeni, const QString& sql)
{
    try {
        TKCteni cteni(&spojeni, sql);
        for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
            const int r = FSeznam->rowCount();
            FSeznam->insertRow(r);
            bool tajna = false;
            // Stops at the shorter of headings and fields: surplus fields are not shown, and with
            // three headings but two fields the third cell stays without an item.
            for (int s = 0; s < FSeznam->columnCount() && s < data.FieldCount(); ++s) {
                const QString text = data.Fields()[s]->AsString();
                // Only the first two columns are tested as names, and one hit holds for the rest
                // of the row. For "Mail", "Heslo", "abc" the flag turns true at s = 1, so "Heslo"
                // is still shown and "abc" at s = 2 is masked. A query with secret values must
                // therefore put the name in the first two columns and the value after them.
                tajna = tajna || (s < 2 && JeTajna(text));
                FSeznam->setItem(r, s, new QTableWidgetItem(tajna && s >= 2 ? SkrytaHodnota : text));
            }
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Napln"));
    }
    FSeznam->resizeColumnsToContents();
}

// Sql() is called while the base is still being constructed, which works because it is static and
// touches no member.
TFormCfgTop::TFormCfgTop(QWidget* owner, TKSQLConnection& spojeni)
    : TFormCfgNahled(owner, spojeni, QStringLiteral("Globální konfigurace"),
                     {QStringLiteral("Sekce"), QStringLiteral("Proměnná"), QStringLiteral("Hodnota")}, Sql())
{
}

QString TFormCfgTop::Sql()
{
    // Section and variable fill the two columns tested as names, so the value in the third can be
    // masked.
    return QStringLiteral("SELECT SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF FROM TGLINF ORDER BY SEKCE_GLINF, "
                          "PROMENNA_GLINF");
}

TFormCfgGrpUser::TFormCfgGrpUser(QWidget* owner, TKSQLConnection& spojeni, const TSeznamyDL& seznamyDL)
    : TFormCfgNahled(owner, spojeni, QStringLiteral("Konfigurace uživatelů a skupin"),
                     {QStringLiteral("Uživatel"), QStringLiteral("Přihlašovací jméno"), QStringLiteral("Skupina"),
                      QStringLiteral("Hlavní správce"), QStringLiteral("Vývojář"), QStringLiteral("Vedoucí"),
                      QStringLiteral("Správce pošty"), QStringLiteral("Správce uživatelů")},
                     Sql())
{
    // The base has already loaded the users here; without a factory the window stays a plain list
    // and both tab members stay null.
    if (!seznamyDL)
        return;
    auto* sloupec = qobject_cast<QVBoxLayout*>(layout());
    FZalozky = new QTabWidget(this);
    FZalozky->setObjectName(QStringLiteral("PgCtrCfgGrpUser"));
    // Must precede addTab, which gives the table a new parent and so takes it out of the layout,
    // where replaceWidget could no longer find it. The call returns the old layout item, owned by
    // the caller; deleting it does not delete the table.
    delete sloupec->replaceWidget(Seznam(), FZalozky);
    FZalozky->addTab(Seznam(), QStringLiteral("Uživatelé"));
    // The tab widget is passed as the owner, so it must exist before the factory is called.
    FSeznamyDL = seznamyDL(FZalozky);
    FZalozky->addTab(FSeznamyDL, QStringLiteral("Distribuční seznamy"));
    // Grows each dimension only where needed: 760 x 480 becomes 900 x 600, while a width of 1000
    // would be kept.
    resize(size().expandedTo(QSize(900, 600)));
}

QString TFormCfgGrpUser::Sql()
{
    // The left joins keep users without a readable object or home group; coalesce then puts the
    // login name in the first column. A flag that is null falls to ELSE and shows as empty, like
    // false. ORDER BY 1 sorts by the name shown, fallback included.
    return QStringLiteral(
        "SELECT coalesce(O.NAZEV_OBJCT, U.WBLOGNM_UZIVA) AS UZIVATEL, U.WBLOGNM_UZIVA, G.NAZEV_OBJCT AS SKUPINA, "
        "CASE WHEN U.TOP_ADMIN_UZIVA THEN 'ano' ELSE '' END AS TOP_ADMIN, "
        "CASE WHEN U.VYVOJAR_UZIVA THEN 'ano' ELSE '' END AS VYVOJAR, "
        "CASE WHEN U.TOP_MANAGER_UZIVA THEN 'ano' ELSE '' END AS TOP_MANAGER, "
        "CASE WHEN U.MAIL_ADMIN_UZIVA THEN 'ano' ELSE '' END AS MAIL_ADMIN, "
        "CASE WHEN U.GRPUSR_ADMIN_UZIVA THEN 'ano' ELSE '' END AS GRPUSR_ADMIN "
        "FROM TUZIVA U LEFT JOIN TOBJCT O ON O.ID_OBJCT = U.ID_UZIVA LEFT JOIN TOBJCT G ON G.ID_OBJCT = U.HOME_GRP_UZIVA "
        "ORDER BY 1");
}

TFormCfgTridy::TFormCfgTridy(QWidget* owner, TKSQLConnection& spojeni)
    : TFormCfgNahled(owner, spojeni, QStringLiteral("Konfigurace druhů (tříd)"),
                     {QStringLiteral("Kód"), QStringLiteral("Název"), QStringLiteral("Nadřízený druh"),
                      QStringLiteral("Tabulka")},
                     Sql())
{
}

QString TFormCfgTridy::Sql()
{
    // An inner join: a class without its TOBJCT row, the source of the name, is left out of the
    // list.
    return QStringLiteral("SELECT T.KOD_TRIDY_SMTRI, O.NAZEV_OBJCT, T.KOD_OTEC_SMTRI, T.TABULKA_SMTRI FROM TSMTRI T "
                          "JOIN TOBJCT O ON O.ID_OBJCT = T.ID_SMTRI ORDER BY T.KOD_TRIDY_SMTRI");
}

TFormTridyRole::TFormTridyRole(QWidget* owner, TKSQLConnection& spojeni)
    : TFormCfgNahled(owner, spojeni, QStringLiteral("Formulář s třídami a rolemi"),
                     {QStringLiteral("Typ"), QStringLiteral("Kód"), QStringLiteral("Název"), QStringLiteral("Druh A"),
                      QStringLiteral("Druh B"), QStringLiteral("Strana A"), QStringLiteral("Strana B")},
                     Sql())
{
}

QString TFormTridyRole::Sql()
{
    // The seven fields follow the headings: both classes come first, then the names of both sides.
    return QStringLiteral("SELECT ID_ROLES, KOD_ROLES, NAZEV_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES, NAZEV_A_ROLES, "
                          "NAZEV_B_ROLES FROM TROLES ORDER BY ID_ROLES");
}

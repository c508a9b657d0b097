/*
 * Runs one typed statement at a time and shows either its rows or its row count. Spust takes the
 * editor's text, drops the previous result, and lets VraciRadky choose between opening FQueData
 * and executing directly on the connection. Rows travel from the dataset through FZdroj and FModel
 * to the grid, and each outcome is reported through Hlaseni. Zavri undoes that chain before each
 * run and on destruction.
 */
#include "app/shell/catalogue/FrmSqlComm.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "visual/controls/KVzhledSeznamu.h"

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

TFormSqlComm::TFormSqlComm(QWidget* owner, TKSQLConnection& spojeni)
    : TKForm(owner, k_mpsHiWiPos)
    , FSpojeni(spojeni)
    , FQueData(std::make_unique<TSQLQuovaDataSet>())
    , FZdroj(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FormSqlComm"));
    setWindowTitle(QStringLiteral("Data Browser"));
    FQueData->SetName(QStringLiteral("QueData"));
    FQueData->SetConnection(&spojeni);
    FZdroj->SetDataSet(FQueData.get());

    auto* lista = new QToolBar(this);
    FActSpustit = lista->addAction(QStringLiteral("Spustit"), this, [this] { Spust(); });
    FActSpustit->setObjectName(QStringLiteral("ActSpustit"));
    // Both shortcuts work in the whole window, so a statement can be run again while the focus is
    // in the grid.
    FActSpustit->setShortcuts({QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return)});
    FActSpustit->setShortcutContext(Qt::WindowShortcut);
    FActSpustit->setToolTip(QStringLiteral("Spustit příkaz (F9)"));
    FEdSql = new QPlainTextEdit;
    FEdSql->setObjectName(QStringLiteral("EdSql"));
    FEdSql->setFont(QFont(QStringLiteral("monospace")));
    FEdSql->setPlaceholderText(QStringLiteral("SELECT ..."));
    FModel = new TDataSetModel(this);
    FMrizka = new QTableView;
    FMrizka->setObjectName(QStringLiteral("Mrizka"));
    ZobrazRadkyDat(*FMrizka, *FModel);
    FMrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FLbStav = new QLabel;
    FLbStav->setObjectName(QStringLiteral("LbStav"));
    FLbStav->setWordWrap(true);
    FLbStav->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* delic = new QSplitter(Qt::Vertical);
    delic->addWidget(FEdSql);
    delic->addWidget(FMrizka);
    // Index 1 is the grid: it takes the extra height when the window grows, while the editor keeps
    // its own.
    delic->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    // The window keeps the size it is given: what the window shows must not
    // change its own limits while it is shown.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setMenuBar(lista);
    layout->addWidget(delic, 1);
    layout->addWidget(FLbStav);
    resize(800, 600);
    Loaded();
}

// FModel is a child object and is deleted only by the QObject base, after the members FZdroj and
// FQueData are gone. Detaching it here keeps it from holding a pointer to a destroyed source.
TFormSqlComm::~TFormSqlComm()
{
    Zavri();
}

// Judges by the first keyword alone, in any letter case, after blanks and opening brackets. "
// (select 1)" matches; "UPDATE t ..." does not, and the word boundary keeps "SELECTED" out.
bool TFormSqlComm::VraciRadky(const QString& prikaz)
{
    static const QRegularExpression dotaz(QStringLiteral("^\\s*\\(*\\s*(SELECT|WITH|VALUES|TABLE|SHOW|EXPLAIN)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return dotaz.match(prikaz).hasMatch();
}

// The model lets go of the source before the dataset closes, so the grid does not look at a
// dataset that is being closed. It is also called before anything has been opened.
void TFormSqlComm::Zavri()
{
    FModel->SetDataSource(nullptr);
    FQueData->Close();
}

// Blank text returns false before Zavri, so the last result stays visible. Otherwise the old rows
// go first, and a failing statement does not leave them beside its error message.
bool TFormSqlComm::Spust()
{
    const QString prikaz = FEdSql->toPlainText().trimmed();
    if (prikaz.isEmpty())
        return false;
    Zavri();
    try {
        if (VraciRadky(prikaz)) {
            FQueData->SetCommandText(prikaz);
            FQueData->Open();
            // The model is attached only after Open has succeeded, so the column widths below are
            // measured on the new rows.
            FModel->SetDataSource(FZdroj.get());
            FMrizka->resizeColumnsToContents();
            Hlaseni(QStringLiteral("Počet řádků: %1").arg(FQueData->RecordCount()), false);
        } else {
            const int radku = FSpojeni.ProvedSQL(prikaz);
            Hlaseni(QStringLiteral("Příkaz byl proveden, počet řádků: %1").arg(radku), false);
        }
        // Catch order matters: the SQL exception has its own wording and must come before the
        // general std::exception handler. The severity it hands back is not used here.
        return true;
    } catch (ELumraSQLException& e) {
        QString vaznost;
        Hlaseni(DejHlaseniSQLVyjimky(e, vaznost), true);
    } catch (std::exception& e) {
        Hlaseni(QString::fromUtf8(e.what()), true);
    }
    return false;
}

void TFormSqlComm::Hlaseni(const QString& text, bool chyba)
{
    FLbStav->setText(text);
    // The empty style sheet removes the red left by an earlier failure.
    FLbStav->setStyleSheet(chyba ? QStringLiteral("color: #b00020;") : QString());
}

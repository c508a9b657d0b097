#include "app/assets/FrmCfgMajetKoefSkupin.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "visual/forms/KModalRunner.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

struct TKSloupecKoeficientu {
    const char* Pole;
    const char* Popisek;
    bool Cele;
};

// The group first (never changed), then what the runs read.
const TKSloupecKoeficientu Sloupce[] = {
    {"SKUPINA_MAJKS", "Skupina", true},
    {"DOBA_LET_MAJKS", "Doba odpisování (roky)", true},
    {"SAZBA_PRVNI_MAJKS", "Rovnoměrně 1. rok (%)", false},
    {"SAZBA_DALSI_MAJKS", "Rovnoměrně další roky (%)", false},
    {"KOEF_PRVNI_MAJKS", "Zrychleně 1. rok", true},
    {"KOEF_DALSI_MAJKS", "Zrychleně další roky", true},
};
constexpr int PocetSloupcu = int(std::size(Sloupce));

// A cell's number as the server takes it ("." decimals); empty when the
// text is no number of the column's kind.
QString CisloBunky(const QString& text, bool cele)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    if (cele) {
        const int n = t.toInt(&ok);
        return ok ? QString::number(n) : QString();
    }
    const double d = t.toDouble(&ok);
    return ok ? QString::number(d, 'f', 2) : QString();
}

} // namespace

TFormCfgMajetKoefSkupin::TFormCfgMajetKoefSkupin(QWidget* owner, TKSQLConnection& session)
    : TKForm(owner)
    , FSession(session)
{
    Vytvor();
    Nacti();
    Loaded();
}

void TFormCfgMajetKoefSkupin::Vytvor()
{
    setObjectName(QStringLiteral("FormCfgMajetKoefSkupin"));
    setWindowTitle(QStringLiteral("Koeficienty odpisových skupin"));
    FMrizka = new QTableWidget(0, PocetSloupcu);
    QStringList popisky;
    for (const TKSloupecKoeficientu& s : Sloupce)
        popisky << QString::fromUtf8(s.Popisek);
    FMrizka->setHorizontalHeaderLabels(popisky);
    FMrizka->verticalHeader()->hide();
    FMrizka->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* tlacitka = new QDialogButtonBox;
    FBtnUlozit = tlacitka->addButton(QStringLiteral("Uložit"), QDialogButtonBox::AcceptRole);
    tlacitka->addButton(QStringLiteral("Zavřít"), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FMrizka, 1);
    layout->addWidget(tlacitka);
    resize(720, 300);
    connect(tlacitka, &QDialogButtonBox::accepted, this, [this] {
        if (Uloz())
            SetModalResult(mrOk);
    });
    connect(tlacitka, &QDialogButtonBox::rejected, this, [this] { SetModalResult(mrCancel); });
}

void TFormCfgMajetKoefSkupin::Nacti()
{
    FLzeMenit = FSession.DejSQLVariant(QStringLiteral("SET :Result = Je_Admin_Uctu()")).toBool();
    TSQLQuovaDataSet dotaz;
    dotaz.SetConnection(&FSession);
    dotaz.SetCommandText(QStringLiteral("SELECT * FROM TMAJKS ORDER BY SKUPINA_MAJKS"));
    dotaz.Open();
    FMrizka->setRowCount(0);
    for (; !dotaz.Eof(); dotaz.Next()) {
        const int radek = FMrizka->rowCount();
        FMrizka->insertRow(radek);
        for (int s = 0; s < PocetSloupcu; ++s) {
            auto* bunka = new QTableWidgetItem(dotaz.FieldByName(QString::fromLatin1(Sloupce[s].Pole))->AsString());
            if (s == 0 || !FLzeMenit)
                bunka->setFlags(bunka->flags() & ~Qt::ItemIsEditable);
            FMrizka->setItem(radek, s, bunka);
        }
    }
    dotaz.Close();
    FBtnUlozit->setEnabled(FLzeMenit);
}

bool TFormCfgMajetKoefSkupin::Uloz()
{
    std::vector<TKSQLArgs> radky;
    for (int r = 0; r < FMrizka->rowCount(); ++r) {
        TKSQLArgs args;
        for (int s = 0; s < PocetSloupcu; ++s) {
            const QString text = FMrizka->item(r, s)->text();
            const QString cislo = CisloBunky(text, Sloupce[s].Cele);
            if (cislo.isEmpty()) {
                Chyba(QStringLiteral("Hodnota \"%1\" ve sloupci %2 není číslo.")
                          .arg(text, QString::fromUtf8(Sloupce[s].Popisek)));
                FMrizka->setCurrentCell(r, s);
                return false;
            }
            args.push_back(SQLArgText(QString::fromLatin1(Sloupce[s].Pole), cislo));
        }
        radky.push_back(std::move(args));
    }
    try {
        for (const TKSQLArgs& args : radky)
            if (FSession.ProvedSQL(QStringLiteral("UPDATE TMAJKS SET DOBA_LET_MAJKS = CAST(:<DOBA_LET_MAJKS AS INTEGER), "
                                                  "SAZBA_PRVNI_MAJKS = CAST(:<SAZBA_PRVNI_MAJKS AS NUMERIC(6,2)), "
                                                  "SAZBA_DALSI_MAJKS = CAST(:<SAZBA_DALSI_MAJKS AS NUMERIC(6,2)), "
                                                  "KOEF_PRVNI_MAJKS = CAST(:<KOEF_PRVNI_MAJKS AS INTEGER), "
                                                  "KOEF_DALSI_MAJKS = CAST(:<KOEF_DALSI_MAJKS AS INTEGER) "
                                                  "WHERE SKUPINA_MAJKS = CAST(:<SKUPINA_MAJKS AS INTEGER)"),
                                   args) == 0) {
                Chyba(QStringLiteral("Koeficienty odpisových skupin smí měnit jen administrátor účetnictví."));
                return false;
            }
    } catch (std::exception& e) {
        Chyba(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void TFormCfgMajetKoefSkupin::Chyba(const QString& text)
{
    TAppContext::Current().UserInteraction().MessageDlg(text, TMsgDlgType::mtError, mbOK);
}

int TFormCfgMajetKoefSkupin::Spust()
{
    return TKModalRunner::Current().Spust(*this);
}

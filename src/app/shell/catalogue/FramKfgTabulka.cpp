#include "app/shell/catalogue/FramKfgTabulka.h"

#include "app/shell/start/DmDbZakl.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using TDruh = TSloupecKfg::TDruh;

const QString FormatDataKfg = QStringLiteral("dd.MM.yyyy");
// Kept on the key cell: the row's saved key (empty for a new row) and whether it changed.
constexpr int RoleKlicKfg = Qt::UserRole;
constexpr int RoleZmenaKfg = Qt::UserRole + 1;

QString TextHodnoty(const TSloupecKfg& sloupec, const TField& pole)
{
    if (pole.IsNull())
        return {};
    switch (sloupec.Druh) {
    case TDruh::Datum:
        return pole.AsDateTime().date().toString(FormatDataKfg);
    case TDruh::Logicky:
        return pole.AsBoolean() ? QStringLiteral("A") : QStringLiteral("N");
    default:
        return pole.AsString().trimmed();
    }
}

} // namespace

TFrameKfgTabulka::TFrameKfgTabulka(TPopisKfg popis, QWidget* parent)
    : QWidget(parent)
    , FPopis(std::move(popis))
    , FRozvrh(new QVBoxLayout(this))
    , FMrizka(new QTableWidget(0, int(FPopis.Sloupce.size()), this))
    , FBtnPridat(new QPushButton(QStringLiteral("Přidat"), this))
    , FBtnSmazat(new QPushButton(QStringLiteral("Smazat"), this))
    , FBtnUlozit(new QPushButton(QStringLiteral("Uložit"), this))
{
    QStringList hlavicky;
    for (const TSloupecKfg& s : FPopis.Sloupce)
        hlavicky << s.Popis;
    FMrizka->setObjectName(QStringLiteral("GridKfg"));
    FMrizka->setHorizontalHeaderLabels(hlavicky);
    FMrizka->horizontalHeader()->setStretchLastSection(true);
    FMrizka->verticalHeader()->hide();
    FMrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
    FMrizka->setSelectionMode(QAbstractItemView::SingleSelection);
    FMrizka->setWordWrap(false);
    FBtnPridat->setObjectName(QStringLiteral("BtnPridat"));
    FBtnSmazat->setObjectName(QStringLiteral("BtnSmazat"));
    FBtnUlozit->setObjectName(QStringLiteral("BtnUlozit"));
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    for (QPushButton* b : {FBtnPridat, FBtnSmazat, FBtnUlozit})
        tlacitka->addWidget(b);
    FRozvrh->setContentsMargins(0, 0, 0, 0);
    FRozvrh->addWidget(FMrizka, 1);
    FRozvrh->addLayout(tlacitka);
    connect(FMrizka, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* bunka) { OznacZmenu(bunka->row()); });
    connect(FMrizka, &QTableWidget::currentCellChanged, this, [this](int radek, int, int predchozi) {
        if (radek == predchozi)
            return;
        ObnovTlacitka();
        Q_EMIT RadekZvolen(AktKlic());
    });
    connect(FMrizka, &QTableWidget::cellDoubleClicked, this, [this] {
        if (FVolba && !AktKlic().isEmpty())
            Q_EMIT Vybrano(AktKlic());
    });
    connect(FBtnPridat, &QPushButton::clicked, this, &TFrameKfgTabulka::PridejRadek);
    connect(FBtnSmazat, &QPushButton::clicked, this, &TFrameKfgTabulka::SmazRadek);
    connect(FBtnUlozit, &QPushButton::clicked, this, [this] { Uloz(); });
    ObnovTlacitka();
}

void TFrameKfgTabulka::Pripojit(TKSQLConnection& session)
{
    FSession = &session;
    Nacti();
}

void TFrameKfgTabulka::Odpojit()
{
    FSession = nullptr;
    FMrizka->setRowCount(0);
    ObnovTlacitka();
}

void TFrameKfgTabulka::NastavPodminku(const QString& podminka, const TKSQLArgs& args)
{
    FPodminka = podminka;
    FArgsPodminky = args;
    if (FSession)
        Nacti();
}

void TFrameKfgTabulka::NastavVolbu(bool volba)
{
    FVolba = volba;
    if (FSession)
        Nacti();
}

void TFrameKfgTabulka::Nacti()
{
    const QString klic = AktKlic();
    QStringList sloupce;
    for (const TSloupecKfg& s : FPopis.Sloupce)
        sloupce << s.Jmeno;
    FNacitani = true;
    FMrizka->setRowCount(0);
    try {
        FLzeMenit = !FVolba && FSession->DejSQLBool(QStringLiteral("SET :Result = ") + FPopis.Pravo);
        TKCteni cteni(FSession,
                      QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
                          .arg(sloupce.join(QStringLiteral(", ")), FPopis.Tabulka,
                               FPodminka.isEmpty() ? QString() : QStringLiteral(" WHERE ") + FPodminka,
                               FPopis.Razeni),
                      FArgsPodminky);
        for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
            QStringList hodnoty;
            for (const TSloupecKfg& s : FPopis.Sloupce)
                hodnoty << TextHodnoty(s, *data.FieldByName(s.Jmeno));
            VlozRadek(hodnoty, hodnoty.first());
        }
    } catch (std::exception& e) {
        Chyba(QString::fromUtf8(e.what()));
    }
    FNacitani = false;
    FMrizka->resizeColumnsToContents();
    if ((klic.isEmpty() || !NajdiKlic(klic)) && FMrizka->rowCount() > 0)
        FMrizka->setCurrentCell(0, 0);
    ObnovTlacitka();
}

void TFrameKfgTabulka::VlozRadek(const QStringList& hodnoty, const QString& klic)
{
    const int r = FMrizka->rowCount();
    FMrizka->insertRow(r);
    for (int s = 0; s < FPopis.Sloupce.size(); ++s) {
        const TSloupecKfg& sloupec = FPopis.Sloupce[s];
        auto* bunka = new QTableWidgetItem;
        Qt::ItemFlags priznaky = bunka->flags();
        // A saved row keeps its key; a numbered key is the server's.
        const bool klicovy = s == 0 && (!klic.isEmpty() || FPopis.KlicPoradim);
        if (!FLzeMenit || sloupec.JenCteni || klicovy)
            priznaky &= ~Qt::ItemIsEditable;
        if (sloupec.Druh == TDruh::Logicky) {
            priznaky &= ~Qt::ItemIsEditable;
            if (!FLzeMenit || sloupec.JenCteni)
                priznaky &= ~Qt::ItemIsUserCheckable;
            else
                priznaky |= Qt::ItemIsUserCheckable;
            bunka->setCheckState(hodnoty.value(s) == QLatin1String("A") ? Qt::Checked : Qt::Unchecked);
        } else {
            bunka->setText(hodnoty.value(s));
        }
        bunka->setFlags(priznaky);
        FMrizka->setItem(r, s, bunka);
    }
    FMrizka->item(r, 0)->setData(RoleKlicKfg, klic);
}

void TFrameKfgTabulka::OznacZmenu(int radek)
{
    if (FNacitani)
        return;
    if (QTableWidgetItem* klic = FMrizka->item(radek, 0))
        klic->setData(RoleZmenaKfg, true);
    ObnovTlacitka();
}

int TFrameKfgTabulka::Sloupec(const QString& jmeno) const
{
    for (int s = 0; s < FPopis.Sloupce.size(); ++s)
        if (FPopis.Sloupce[s].Jmeno.compare(jmeno, Qt::CaseInsensitive) == 0)
            return s;
    return -1;
}

bool TFrameKfgTabulka::MaNeulozeneZmeny() const
{
    for (int r = 0; r < FMrizka->rowCount(); ++r)
        if (const QTableWidgetItem* klic = FMrizka->item(r, 0); klic && klic->data(RoleZmenaKfg).toBool())
            return true;
    return false;
}

QString TFrameKfgTabulka::AktKlic() const
{
    const QTableWidgetItem* klic = FMrizka->item(FMrizka->currentRow(), 0);
    return klic ? klic->data(RoleKlicKfg).toString() : QString();
}

bool TFrameKfgTabulka::NajdiKlic(const QString& klic)
{
    for (int r = 0; r < FMrizka->rowCount(); ++r)
        if (FMrizka->item(r, 0)->data(RoleKlicKfg).toString() == klic) {
            FMrizka->setCurrentCell(r, 0);
            return true;
        }
    return false;
}

QString TFrameKfgTabulka::Hodnota(int radek, const QString& sloupec) const
{
    const int s = Sloupec(sloupec);
    const QTableWidgetItem* bunka = s < 0 ? nullptr : FMrizka->item(radek, s);
    if (!bunka)
        return {};
    if (FPopis.Sloupce[s].Druh == TDruh::Logicky)
        return bunka->checkState() == Qt::Checked ? QStringLiteral("A") : QStringLiteral("N");
    return bunka->text().trimmed();
}

void TFrameKfgTabulka::NastavHodnotu(int radek, const QString& sloupec, const QString& hodnota)
{
    const int s = Sloupec(sloupec);
    QTableWidgetItem* bunka = s < 0 ? nullptr : FMrizka->item(radek, s);
    if (!bunka)
        return;
    if (FPopis.Sloupce[s].Druh == TDruh::Logicky)
        bunka->setCheckState(hodnota == QLatin1String("A") ? Qt::Checked : Qt::Unchecked);
    else
        bunka->setText(hodnota);
}

void TFrameKfgTabulka::PridejRadek()
{
    if (FPopis.JenUpravy)
        return;
    if (!FLzeMenit) {
        Chyba(FPopis.Odmitnuti);
        return;
    }
    FNacitani = true;
    VlozRadek({}, QString());
    const int r = FMrizka->rowCount() - 1;
    FMrizka->item(r, 0)->setData(RoleZmenaKfg, true);
    FNacitani = false;
    FMrizka->setCurrentCell(r, FPopis.KlicPoradim && FPopis.Sloupce.size() > 1 ? 1 : 0);
    ObnovTlacitka();
}

void TFrameKfgTabulka::SmazRadek()
{
    const int r = FMrizka->currentRow();
    if (r < 0 || FPopis.JenUpravy)
        return;
    if (!FLzeMenit) {
        Chyba(FPopis.Odmitnuti);
        return;
    }
    const QString klic = AktKlic();
    if (klic.isEmpty()) {
        FMrizka->removeRow(r);
        ObnovTlacitka();
        return;
    }
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu chcete smazat řádek \"%1\" (%2)?").arg(klic, FPopis.Nazev))
        != mrYes)
        return;
    try {
        if (FSession->ProvedSQL(QStringLiteral("DELETE FROM %1 WHERE %2 = :<Klic")
                                    .arg(FPopis.Tabulka, FPopis.Sloupce.first().Jmeno),
                                {ArgumentKlice(klic)})
            == 0) {
            Chyba(FPopis.Odmitnuti);
            return;
        }
    } catch (std::exception& e) {
        Chyba(QStringLiteral("Řádek \"%1\" nelze smazat: %2").arg(klic, QString::fromUtf8(e.what())));
        return;
    }
    FMrizka->removeRow(r);
    ObnovTlacitka();
}

bool TFrameKfgTabulka::Uloz()
{
    if (!FSession || !MaNeulozeneZmeny())
        return true;
    if (!FLzeMenit) {
        Chyba(FPopis.Odmitnuti);
        return false;
    }
    for (int r = 0; r < FMrizka->rowCount(); ++r)
        if (FMrizka->item(r, 0)->data(RoleZmenaKfg).toBool() && !(ZkontrolujRadek(r) && UlozRadek(r))) {
            FMrizka->setCurrentCell(r, 0);
            return false;
        }
    Nacti();
    return true;
}

bool TFrameKfgTabulka::DataUlozena()
{
    if (!MaNeulozeneZmeny())
        return true;
    switch (TDbZakl::Current().DotazAnoNeStorno(
        QStringLiteral("Údaje na kartě \"%1\" byly změněny.\nChcete změny uložit?").arg(FPopis.Nazev))) {
    case mrYes:
        return Uloz();
    case mrNo:
        Nacti();
        return true;
    default:
        return false;
    }
}

bool TFrameKfgTabulka::ZkontrolujRadek(int radek)
{
    for (int s = 0; s < FPopis.Sloupce.size(); ++s) {
        const TSloupecKfg& sloupec = FPopis.Sloupce[s];
        if ((s == 0 && FPopis.KlicPoradim) || sloupec.JenCteni || sloupec.Druh == TDruh::Logicky)
            continue;
        const QString text = FMrizka->item(radek, s)->text().trimmed();
        const QString popis = sloupec.Popis;
        QString chyba;
        if (text.isEmpty()) {
            if (sloupec.Povinny || s == 0)
                chyba = QStringLiteral("Sloupec \"%1\" musí být vyplněn.").arg(popis);
        } else if (sloupec.Delka > 0 && text.size() > sloupec.Delka) {
            chyba = QStringLiteral("Sloupec \"%1\" přesahuje povolenou délku (%2).").arg(popis).arg(sloupec.Delka);
        } else if (sloupec.Druh == TDruh::Datum && !QDate::fromString(text, FormatDataKfg).isValid()) {
            chyba = QStringLiteral("Sloupec \"%1\" má datum ve tvaru DD.MM.RRRR.").arg(popis);
        } else if (sloupec.Druh == TDruh::Cislo) {
            bool ok = false;
            text.toLongLong(&ok);
            if (!ok)
                chyba = QStringLiteral("Sloupec \"%1\" má celé číslo.").arg(popis);
        }
        if (!chyba.isEmpty()) {
            Chyba(chyba);
            FMrizka->setCurrentCell(radek, s);
            return false;
        }
    }
    return true;
}

TKSQLArg TFrameKfgTabulka::Argument(int radek, int sloupec) const
{
    const TSloupecKfg& s = FPopis.Sloupce[sloupec];
    const QString jmeno = QStringLiteral("S%1").arg(sloupec);
    const QString text = Hodnota(radek, s.Jmeno);
    switch (s.Druh) {
    case TDruh::Logicky:
        return SQLArgBool(jmeno, text == QLatin1String("A"));
    case TDruh::Datum:
        return text.isEmpty() ? TKSQLArg{jmeno, QVariant(), KT_DATE} : SQLArgDate(jmeno, QDate::fromString(text, FormatDataKfg));
    case TDruh::Cislo:
        return text.isEmpty() ? TKSQLArg{jmeno, QVariant(), KT_INT64} : SQLArgInt(jmeno, text.toLongLong());
    default:
        return SQLArgTextNebNull(jmeno, s.VelkaPismena ? text.toUpper() : text);
    }
}

TKSQLArg TFrameKfgTabulka::ArgumentKlice(const QString& klic) const
{
    return FPopis.Sloupce.first().Druh == TDruh::Cislo ? SQLArgInt(QStringLiteral("Klic"), klic.toLongLong())
                                                      : SQLArgText(QStringLiteral("Klic"), klic);
}

bool TFrameKfgTabulka::UlozRadek(int radek)
{
    const QString klic = FMrizka->item(radek, 0)->data(RoleKlicKfg).toString();
    QStringList sloupce, hodnoty, prirazeni;
    TKSQLArgs args;
    for (int s = 0; s < FPopis.Sloupce.size(); ++s) {
        const TSloupecKfg& sloupec = FPopis.Sloupce[s];
        if (sloupec.JenCteni || (s == 0 && !klic.isEmpty()))
            continue;
        sloupce << sloupec.Jmeno;
        if (s == 0 && FPopis.KlicPoradim) {
            hodnoty << QStringLiteral("(SELECT coalesce(max(%1), 0) + 1 FROM %2)").arg(sloupec.Jmeno, FPopis.Tabulka);
            continue;
        }
        args.push_back(Argument(radek, s));
        hodnoty << QStringLiteral(":<") + args.back().Name;
        prirazeni << sloupec.Jmeno + QStringLiteral(" = :<") + args.back().Name;
    }
    try {
        if (klic.isEmpty()) {
            FSession->ProvedSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(FPopis.Tabulka, sloupce.join(QStringLiteral(", ")),
                                         hodnoty.join(QStringLiteral(", "))),
                                args);
            return true;
        }
        args.push_back(ArgumentKlice(klic));
        if (FSession->ProvedSQL(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :<Klic")
                                    .arg(FPopis.Tabulka, prirazeni.join(QStringLiteral(", ")),
                                         FPopis.Sloupce.first().Jmeno),
                                args)
            == 0) {
            Chyba(FPopis.Odmitnuti);
            return false;
        }
    } catch (std::exception& e) {
        Chyba(QStringLiteral("Řádek \"%1\" nelze uložit: %2")
                  .arg(klic.isEmpty() ? Hodnota(radek, FPopis.Sloupce.value(1).Jmeno) : klic, QString::fromUtf8(e.what())));
        return false;
    }
    return true;
}

void TFrameKfgTabulka::ObnovTlacitka()
{
    const bool lze = FSession && FLzeMenit;
    FBtnPridat->setVisible(!FVolba && !FPopis.JenUpravy);
    FBtnSmazat->setVisible(!FVolba && !FPopis.JenUpravy);
    FBtnUlozit->setVisible(!FVolba);
    FBtnPridat->setEnabled(lze);
    FBtnSmazat->setEnabled(lze && FMrizka->currentRow() >= 0);
    FBtnUlozit->setEnabled(lze && MaNeulozeneZmeny());
}

void TFrameKfgTabulka::Chyba(const QString& text) const
{
    TAppContext::Current().UserInteraction().MessageDlg(text, TMsgDlgType::mtError, mbOK);
}

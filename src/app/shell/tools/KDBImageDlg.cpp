/*
 * Lets the user replace or clear the picture held in a data set's field. Every way in ends in
 * Spust, which fills the dialog from the field or a file, runs it modally and writes the result
 * back as JPEG. The field is reached through a data link, so the source and field name must be set
 * before an edit starts. Spust leaves posting to its caller; UpravObrazekRadku wraps it in a full
 * open, edit, post or cancel, and close cycle.
 */
#include "app/shell/tools/KDBImageDlg.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/shell/tools/FrmKDBImageDlg.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/TFieldDataLink.h"
#include "visual/forms/KModalRunner.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QWidget>

// For a target of 590 x 445, a 300 x 600 portrait gives 300 * 445 / 600 = 222, so 222 x 445; an
// 800 x 600 landscape gives 590 x 442.
QSize VelikostProProhlizec(QSize obrazek, QSize cil)
{
    const int w = obrazek.width();
    const int h = obrazek.height();
    // An empty picture takes the target size too, which also keeps zero out of the divisions
    // below.
    if (w <= 0 || h <= 0 || w == h)
        return cil;
    if (w < h)
        return QSize(w * cil.height() / h, cil.height());
    return QSize(cil.width(), h * cil.width() / w);
}

TKDBImageSetDlg::TKDBImageSetDlg() : FLink(std::make_unique<TFieldDataLink>()) {}

// Defined here because the unique_ptr needs the complete TFieldDataLink to delete it, and the
// header only declares that class.
TKDBImageSetDlg::~TKDBImageSetDlg() = default;

TDataSource* TKDBImageSetDlg::DataSource() const
{
    return FLink->DataSource();
}

void TKDBImageSetDlg::SetDataSource(TDataSource* value)
{
    FLink->SetDataSource(value);
}

QString TKDBImageSetDlg::DataField() const
{
    return FLink->FieldName();
}

void TKDBImageSetDlg::SetDataField(const QString& value)
{
    FLink->SetFieldName(value);
}

TField* TKDBImageSetDlg::Field() const
{
    return FLink->Field();
}

void TKDBImageSetDlg::SetSizeFromImage(const QWidget* obrazek)
{
    if (obrazek)
        FVelikost = obrazek->size();
}

bool TKDBImageSetDlg::JeNacitelnySoubor(const QString& soubor)
{
    const QFileInfo info(soubor);
    const QString pripona = info.suffix().toLower();
    return info.isFile() && (pripona == QLatin1String("jpg") || pripona == QLatin1String("bmp"));
}

bool TKDBImageSetDlg::Execute()
{
    return Spust(QString(), true);
}

bool TKDBImageSetDlg::ExecuteSoubor(const QString& soubor)
{
    return Spust(soubor, false);
}

bool TKDBImageSetDlg::NactiZeSouboru()
{
    QFileDialog dialog(nullptr, QStringLiteral("Otevřít obrázek"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Všechny obrázky (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf)"),
                           QStringLiteral("JPEG Image File (*.jpg)"), QStringLiteral("JPEG Image File (*.jpeg)"),
                           QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("Icons (*.ico)"),
                           QStringLiteral("Enhanced Metafiles (*.emf)"), QStringLiteral("Metafiles (*.wmf)")});
    if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return false;
    const QString soubor = dialog.selectedFiles().constFirst();
    if (!JeNacitelnySoubor(soubor))
        return false;
    // A file that holds no picture of its kind would clear the stored one.
    const bool bitmapa = QFileInfo(soubor).suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
    if (QImage obrazek; !obrazek.load(soubor, bitmapa ? "BMP" : "JPEG")) {
        TDbZakl::Current().ZpravaVarovani(
            QStringLiteral("Soubor \"%1\" neobsahuje obrázek %2.").arg(QFileInfo(soubor).fileName(),
                                                                     bitmapa ? QStringLiteral("BMP") : QStringLiteral("JPEG")));
        return false;
    }
    return ExecuteSoubor(soubor);
}

bool TKDBImageSetDlg::Spust(const QString& soubor, bool zPole)
{
    TFrmKDBImageDlg dialog;
    if (!FDialogTitle.isEmpty())
        dialog.setWindowTitle(FDialogTitle);
    dialog.SetCilovaVelikost(FVelikost);
    TField* field = Field();
    if (zPole && field)
        dialog.NactiData(field->IsNull() ? QByteArray() : field->AsBytes());
    else if (!zPole)
        dialog.NactiSoubor(soubor);
    TDataSource* zdroj = DataSource();
    TDataSet* data = FLink->DataSet();
    // A data set already in edit or insert is accepted even when the source has AutoEdit off, and
    // Edit() is then not called again.
    const bool edituje = data && (data->State() == TDataSetState::dsEdit || data->State() == TDataSetState::dsInsert);
    if (!zdroj || !data || !field || (!zdroj->AutoEdit() && !edituje))
        return false;
    if (TKModalRunner::Current().Spust(dialog) != mrOk)
        return false;
    if (!edituje)
        data->Edit();
    // Clearing first means that a picture emptied in the dialog leaves the field null.
    field->Clear();
    if (!dialog.Obrazek().isNull()) {
        // The picture is encoded again whatever it was loaded from, so a bitmap file is also
        // stored as JPEG.
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        dialog.Obrazek().save(&buffer, "JPEG");
        field->SetAsBytes(jpeg);
    }
    data->UpdateRecord();
    return true;
}

bool UpravObrazekRadku(TKWQuery& dotaz, const QString& pole, const QString& titulek, bool zeSouboru)
{
    // Declared before the dialog so that it is destroyed after it; the dialog's data link points
    // to this source.
    TDataSource zdroj;
    zdroj.SetDataSet(&dotaz);
    dotaz.Open();
    dotaz.Edit();
    TKDBImageSetDlg dialog;
    dialog.SetDataSource(&zdroj);
    dialog.SetDataField(pole);
    dialog.SetDefaultWidth(590);
    dialog.SetDefaultHeight(445);
    dialog.SetDialogTitle(titulek);
    const bool zmena = zeSouboru ? dialog.NactiZeSouboru() : dialog.Execute();
    // Spust only updates the record, so the row is posted or its edit cancelled here, before the
    // query closes.
    if (zmena)
        dotaz.Post();
    else
        dotaz.Cancel();
    dotaz.Close();
    return zmena;
}

#pragma once

#include <QSize>
#include <QString>
#include <memory>

class QWidget;
class TDataSource;
class TField;
class TFieldDataLink;
class TKWQuery;

// The size a picture of the given size takes when fitted to the target: a
// square one becomes the target, a portrait one keeps the target height and
// a landscape one the target width, the other side shrunk in proportion
// (truncated).
QSize VelikostProProhlizec(QSize obrazek, QSize cil);

// Edits the picture stored in a blob field: shows the image dialog, in
// which the user loads a JPEG or bitmap file, shrinks it to the target
// size, saves or clears it; on "Pokračovat" the picture goes into the
// field as JPEG. Contact and product frames use it for their pictures.
class TKDBImageSetDlg {
public:
    TKDBImageSetDlg();
    ~TKDBImageSetDlg();

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* value);
    QString DataField() const;
    void SetDataField(const QString& value);
    TField* Field() const;
    int DefaultWidth() const { return FVelikost.width(); }
    void SetDefaultWidth(int value) { FVelikost.setWidth(value); }
    int DefaultHeight() const { return FVelikost.height(); }
    void SetDefaultHeight(int value) { FVelikost.setHeight(value); }
    // The target size taken from an image control's size.
    void SetSizeFromImage(const QWidget* obrazek);
    QString DialogTitle() const { return FDialogTitle; }
    void SetDialogTitle(const QString& value) { FDialogTitle = value; }

    // True when the user confirmed and the field was written.
    bool Execute();
    // The same, with the file loaded into the dialog first.
    bool ExecuteSoubor(const QString& soubor);
    // The same, with a file chosen first; only an existing ".jpg" or ".bmp"
    // that holds a picture of its kind goes on (one that does not is told
    // the user), anything else gives false and changes nothing.
    bool NactiZeSouboru();

    // Whether the file can be loaded: it exists and its extension is ".jpg"
    // or ".bmp" in any case.
    static bool JeNacitelnySoubor(const QString& soubor);

private:
    bool Spust(const QString& soubor, bool zPole);

    std::unique_ptr<TFieldDataLink> FLink;
    QSize FVelikost{128, 128};
    QString FDialogTitle;
};

// A picture activity's work on one stored row: the query (opened on that
// row, its key among its columns) is put into edit, the dialog edits the
// picture of the column, or first loads it from a file chosen by the user;
// a confirmed change is posted, anything else cancelled. True when the
// picture changed.
bool UpravObrazekRadku(TKWQuery& dotaz, const QString& pole, const QString& titulek, bool zeSouboru);

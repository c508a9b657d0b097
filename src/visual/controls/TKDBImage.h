#pragma once

#include "visual/controls/TKDataControl.h"

#include <QImage>
#include <QLabel>

// The format of a stored picture by its first two bytes: "JPEG" for the
// JPEG start-of-image marker, "BMP" for the "BM" of a Windows bitmap, null
// for anything else.
const char* FormatObrazku(const QByteArray& data);

// Shows the picture stored in a blob field of the current row, stored as
// JPEG or as a Windows bitmap and told apart by its first two bytes;
// anything else shows no picture. It only shows: writing a picture into
// the field is the business of the forms around it.
class TKDBImage : public QLabel, public TKDataControl {
    Q_OBJECT
public:
    explicit TKDBImage(QWidget* parent = nullptr);

    // Binding to a data source with an active dataset refreshes that dataset
    // so that the picture loads; to one without, clears the picture when
    // ClearOnDisconnect is set.
    void SetDataSource(TDataSource* value);
    bool ClearOnDisconnect() const { return FClearOnDisconnect; }
    void SetClearOnDisconnect(bool value) { FClearOnDisconnect = value; }
    // A JPEG or a bitmap was loaded from the field.
    bool MaObrazek() const { return FMaObrazek; }
    const QImage& Picture() const { return FPicture; }

    // Reloads the picture from the field. A picture that cannot be decoded
    // leaves the previous one on screen.
    void NactiObrazek();

private:
    void NastavObrazek(const QImage& obrazek, bool maObrazek);

    bool FClearOnDisconnect = false;
    bool FMaObrazek = false;
    QImage FPicture;
};

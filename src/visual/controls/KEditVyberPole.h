#pragma once

#include "visual/controls/KEdit.h"

#include <QPointer>

class QTimer;
class TDataSource;

// A search box that narrows a list while the user types: a pause of
// Zpozdeni milliseconds after the last key (the user's preference, 500
// by default; 0 at once) writes the text into the parameter ParamName of
// the data source's dataset and refreshes it, so that every control bound
// to the dataset shows the narrowed rows. Focused, it is coloured like a
// tooltip. A failure is told and the list
// stays as it was.
class TKEditVyberPole : public TKEdit {
    Q_OBJECT
public:
    explicit TKEditVyberPole(QWidget* parent = nullptr);

    // The filtered data source (not a binding of the edit).
    TDataSource* DataSource() const { return FZdroj; }
    void SetDataSource(TDataSource* value) { FZdroj = value; }
    QString ParamName() const { return FParamName; }
    void SetParamName(const QString& value) { FParamName = value; }
    int Zpozdeni() const { return FZpozdeni; }
    void SetZpozdeni(int value);

    // Applies the filter now.
    void ProcTimer();

protected:
    void Change() override;
    // Focused and editable, it takes the colour of tooltips.
    void NastavBarvu() override;

private:
    void Filtruj();

    QPointer<TDataSource> FZdroj;
    QString FParamName;
    int FZpozdeni = 0;
    QTimer* FTimer;
};

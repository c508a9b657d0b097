#pragma once

#include "visual/controls/KEdit.h"

// One long text kept in two columns of a row: a string column of fixed
// size and its long-text continuation (an object's name: NAZEV_OBJCT and
// NAZEV_EXT_OBJCT). The user edits one line; saving puts as much as the
// string column holds into it and the rest into the continuation, which
// is cleared when nothing is left. No character is lost at the seam: a
// character made of two UTF-16 units is never cut in two. The edit is
// editable exactly while the string column's link edits.
class TKDbEditLong : public TKEdit {
    Q_OBJECT
public:
    explicit TKDbEditLong(QWidget* parent = nullptr);
    ~TKDbEditLong() override;

    QString DataFieldString() const { return FRetezec.FieldName(); }
    void SetDataFieldString(const QString& value) { FRetezec.SetFieldName(value); }
    QString DataFieldClob() const { return FPokracovani.FieldName(); }
    void SetDataFieldClob(const QString& value) { FPokracovani.SetFieldName(value); }
    TDataSource* DataSource() const { return FRetezec.DataSource(); }
    void SetDataSource(TDataSource* value);
    // The string link's read-only flag.
    bool ReadOnly() const { return FRetezec.ReadOnly(); }
    void SetReadOnly(bool value) override;

    // Result 1 with the dataset and the string field.
    TKVazbaDat DejDataset() const override;

    // Where a text is cut: at most the size, never inside a character.
    static int DelkaPrvniCasti(const QString& text, int velikost);

protected:
    void DoEnter() override;
    bool DoExit() override;
    void Change() override;

private:
    void NactiText();
    void Uloz();

    TFieldDataLink FRetezec;
    TFieldDataLink FPokracovani;
    bool FNacitani = false;
};

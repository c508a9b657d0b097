#pragma once

#include "platform/data/TDataLink.h"
#include "visual/bars/TKXToolBar.h"

#include <array>

class TDataSource;
class TKXDBToolBar;
class TKXDesignItem;

// Tells the toolbar of every change of its dataset.
class TKXDBToolBarDataLink : public TDataLink {
public:
    explicit TKXDBToolBarDataLink(TKXDBToolBar* toolbar) : FToolbar(toolbar) {}

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled(int distance) override;

private:
    TKXDBToolBar* FToolbar;
};

// A toolbar that moves over a data source: four navigation buttons (first,
// prior, next, last) in front of its other items, enabled by where the
// dataset stands.
class TKXDBToolBar : public TKXToolBar {
    Q_OBJECT
public:
    enum TTlacitko { tbPrvni, tbPredchozi, tbDalsi, tbPosledni };

    explicit TKXDBToolBar(QWidget* parent = nullptr, int startImageIndex = 0);
    ~TKXDBToolBar() override;

    TDataSource* DataSource() const { return FLink.DataSource(); }
    void SetDataSource(TDataSource* value);
    int StartImageIndex() const { return FStartImageIndex; }
    bool StdButtons() const { return FStdButtons; }
    void SetStdButtons(bool value);
    bool TlacitkaVytvorena() const { return FTlacitka[0] != nullptr; }
    TKXDesignItem* Tlacitko(TTlacitko kde) const { return FTlacitka.at(kde); }

    // Enables the buttons by the dataset's place.
    void ObnovStav();
    // After the data source changed: the state, or all four disabled.
    void ObnovPoAktivaci();

protected:
    void changeEvent(QEvent* event) override;

private:
    void VytvorTlacitka();
    void PojmenujTlacitka();
    void Klik(TTlacitko kde);

    TKXDBToolBarDataLink FLink;
    int FStartImageIndex;
    bool FStdButtons = true;
    std::array<TKXDesignItem*, 4> FTlacitka{};
};

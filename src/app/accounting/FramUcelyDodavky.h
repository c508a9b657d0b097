#pragma once

#include <QWidget>
#include <memory>

class TDataSource;
class TKDBGrid;
class TKWQuery;

// The supply purposes with their switches, switched in the list itself.
// The code and the name stay; the system fixes the order and product
// switches of its own purposes; no purpose is added here.
class TFrameUcelyDodavky : public QWidget {
    Q_OBJECT
public:
    explicit TFrameUcelyDodavky(QWidget* parent = nullptr);
    ~TFrameUcelyDodavky() override;

    // Read the first time the tab is shown, then kept.
    void Otevri();
    void Zavri();

    TKWQuery* QueUcelyDodav() const { return FQue.get(); }
    TKDBGrid* Grid() const { return FGrid; }

private:
    void NastavZamceni();

    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    TKDBGrid* FGrid = nullptr;
};

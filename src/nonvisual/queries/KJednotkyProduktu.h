#pragma once

#include <QString>
#include <functional>

class TKSQLConnection;

// The alternative units of a product (TPROMJ) in the order of their
// coefficients.

// The statement (":<IdProdu").
QString PrikazJednotekProduktu();
// Hands each unit's code and name to jednotka; what was handed stays when
// the read fails and raises. A text that is no ID is refused with
// ELumraValidValue.
void CtiJednotkyProduktu(TKSQLConnection& session, const QString& idProduktu,
                         const std::function<void(const QString& kod, const QString& nazev)>& jednotka);

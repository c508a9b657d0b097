#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>

// A product's individual accounts per supply purpose and document class,
// beside the global (operative) ones, without a window.
namespace KUdoUcet {

// Every combination the trade documents' accounting needs, but delivery
// notes and the classes beginning with NeTridu, with the product's own
// account (parameters IdProdu and NeTridu).
extern const QString SqlSeznamu;
// The classes a product of the class does not list: a non-stockable one
// no warehouse documents.
QString NeTridu(const QString& kodTridyProduktu);
// Whether the account exists in the current accounting period.
TKDotaz DotazPlatnyUcet(const QString& ucet);
// Writes the product's account of the purpose and class; an empty account
// removes it.
TKDotaz PrikazZapisUctu(const QString& ucel, const QString& trida, const QString& idProduktu, const QString& ucet);

} // namespace KUdoUcet

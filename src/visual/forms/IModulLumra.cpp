/*
 * Holds the interface's destructor and a ZobrazDruhUzlu that does nothing by default.
 */
#include "visual/forms/IModulLumra.h"

IModulLumra::~IModulLumra() = default;

void IModulLumra::ZobrazDruhUzlu(int, const QString&) {}

#include "visual/forms/IModulLumra.h"

IModulLumra::~IModulLumra() = default;

#include "nonvisual/model/TKEveActChngAviBase.h"

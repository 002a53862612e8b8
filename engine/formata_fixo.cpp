#include "formata_fixo.h"

#include "cpe_telhado.h"
